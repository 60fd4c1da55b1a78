/*
 * Tests reading a recorded session back, from its encoding up to the replay command. The Base64
 * tests fix the strict form accepted for embedded files, the parser tests check that a written
 * start block survives a round trip and that other text is refused with a reason, and the command
 * tests replay a session file from a temporary folder. Text joins a start block made by the real
 * writer to commands given by a test, so writer and parser are checked against each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Base64.h"
#include "app/Recording.h"
#include "app/ReplayCommand.h"

namespace {

std::string Text(const app::RecordingStart& start, const std::string& commands) {
  std::ostringstream out;
  app::WriteRecordingStart(out, start);
  return out.str() + commands;
}

const std::string kArgs = "#! args: --scene Splash --seed 5\n#! locale: en\n";

}  // namespace

TEST(Base64Test, StandardFormOnly) {
  // The last pair is built with an explicit length, as a plain literal would end at its zero byte.
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(app::EncodeBase64(bytes), text);
    EXPECT_EQ(app::DecodeBase64(text), bytes) << text;
  }
  // Besides wrong length, padding and characters, this covers unused bits that are not zero. Two
  // padding signs leave four spare bits in the character before them: g is 32, whose low four bits
  // are zero, while h is 33 and is refused, although a lax decoder would read both as the same
  // byte.
  for (const char* bad : {"Zg=", "Zg", "Zh==", "Zm9=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm 9"})
    EXPECT_FALSE(app::DecodeBase64(bad)) << bad;
}

TEST(RecordingTest, TheStartBlockReadsBackAsWritten) {
  // The seed is the largest 64-bit unsigned value, which would not survive a trip through a signed
  // integer or a double.
  app::RecordingStart start{"hello", 18446744073709551615u, "uk", "C", {}, std::string("{\"World\": []}")};
  start.files["vardel.dat"] = std::string("\0\x01\x02 binary\n", 11);
  start.files["settings.json"] = "{\"Current Level\": 3}";
  // A lambda keeps the error text next to the parse that fills it and leaves the assertion on the
  // result to the test body, before anything is dereferenced.
  auto recording = [&] {
    std::string error;
    auto parsed = app::ParseRecording(
        Text(start,
             "frames 2\npress 1.5 2 screen\n# a note\n\nhold Jump down\nkey \"keypad enter\"\npad a down\n"
             "pad-axis leftx -0.7\npad a up\n"),
        error);
    EXPECT_TRUE(parsed) << error;
    return parsed;
  }();
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->start.scene, "hello");
  EXPECT_EQ(recording->start.seed, start.seed);
  EXPECT_EQ(recording->start.language, "uk");
  EXPECT_EQ(recording->start.locale, "C");
  EXPECT_EQ(recording->start.files, start.files);
  EXPECT_EQ(recording->start.world, start.world);
}

TEST(RecordingTest, AnythingTheRecorderDoesNotWriteIsRefused) {
  // One byte over the limit once decoded, so it is the size that is refused and not the encoding.
  const std::string big = app::EncodeBase64(std::string(app::kMaxRecordedFileBytes + 1, 'x'));
  // Each text is paired with part of the expected message, so a case cannot pass by being refused
  // for some other reason. Commands the runner may know, such as dump and screenshot, are refused
  // as well, and so are forms the recorder does not write, such as a press without screen.
  const std::pair<std::string, const char*> cases[] = {
      {"# a note\n", "no args or locale line"},
      {"#! args: --scene Splash --seed 5\nframes 3\n", "no args or locale line"},
      {"frames 3\n" + kArgs, "commands before the args line"},
      {kArgs + "#! file: vardel.dat Zm9v!A==\n", "not base64"},
      {kArgs + "#! file: vardel.dat " + big + "\n", "at most 1 MiB"},
      {kArgs + "#! world: " + big + "\n", "at most 1 MiB"},
      {kArgs + "#! file: ../../.bashrc Zm9v\n", "not a data file"},
      {kArgs + "#! file: vardel.dat.damaged-1 Zm9v\n", "not a data file"},
      {kArgs + "#! file: vardel.dat Zm9v\n#! file: vardel.dat Zm9v\n", "a second block"},
      {"#! args: --scene Splash --seed 5 --lang en --data-dir /tmp\n", "holds --scene, --seed and perhaps --lang"},
      {"#! args: --scene Splash --world /etc/passwd\n", "unexpected argument --world"},
      {"#! args: --scene Splash --lang en\n", "needs --scene and --seed"},
      {"#! args: --scene ../x --seed 5\n", "unexpected argument --scene"},
      {"#! args: --scene Splash --seed -5\n", "bad seed"},
      {"#! locale: ../x\n", "bad locale"},
      {kArgs + kArgs, "a second args line"},
      {kArgs + "#! exit: 1\n", "unknown start line"},
      {kArgs + "frames 1\n#! file: vardel.dat Zm9v\n", "start lines after the commands"},
      {kArgs + "dump /home/player/.profile\n", "not a recorded command"},
      {kArgs + "screenshot x.png\n", "not a recorded command"},
      {kArgs + "press 1 2\n", "not a recorded command"},
      {kArgs + "hold Jump 30\n", "not a recorded command"},
      {kArgs + "pad a 30\n", "not a recorded command"},
      {kArgs + "pad-axis leftx\n", "not a recorded command"},
      {kArgs + "key \"space\n", "unclosed quote"},
      {kArgs + "setting Full\xffscreen 1\n", "a setting key that is not UTF-8 text"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    // Cut to 80 characters, because two of the texts hold more than a megabyte.
    EXPECT_FALSE(app::ParseRecording(text, error)) << text.substr(0, 80);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

struct ReplayCommandTest : ::testing::Test {
  // The test's name is part of the path, so the tests of this fixture do not share a folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("replay-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path Write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(folder / "session.txt", std::ios::binary) << text;
    return folder / "session.txt";
  }
};

TEST_F(ReplayCommandTest, PlaysTheSessionFromTheFilesItCarriesAndPrintsTheFinalState) {
  app::RecordingStart start{"Splash", 3, "", "ru", {}, {}};
  start.files["settings.json"] = "{\"Current Level\": 4}";
  std::ostringstream out, err;
  ASSERT_EQ(app::RunReplayCommand(Write(Text(start, "frames 2\nmove 10 20 screen\n")), {}, out, err), 0) << err.str();
  auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["scene"], "Splash");
  // Two idle frames and the one the move plays.
  EXPECT_EQ(dump["frame"], 3);
  EXPECT_EQ(dump["settings"]["Current Level"], 4);
  // With no language in the start block, the system language follows the recorded locale, ru.
  EXPECT_EQ(dump["LocalizationManager"]["systemLanguage"], "Russian");
}

TEST_F(ReplayCommandTest, ABadFileIsRefusedBeforeAnythingRuns) {
  std::ostringstream out, err;
  EXPECT_EQ(app::RunReplayCommand(Write(kArgs + "frames 2\ndump " + (folder / "x.json").string() + "\n"),
                                  folder / "out.json", out, err),
            2);
  EXPECT_NE(err.str().find("line 4: not a recorded command"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(folder / "x.json"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.json"));
  // A file that cannot be read gives the same exit code as one that is refused.
  EXPECT_EQ(app::RunReplayCommand(folder / "absent.txt", {}, out, err), 2);
}
