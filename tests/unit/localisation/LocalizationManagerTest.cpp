/*
 * Covers the reading of language files, the lookup of texts by key and the text controls that show
 * them. Tests write XML files into their own folder, set the device language and labels, and then
 * call Start, which loads a scene with a new manager over those files. The device language selects
 * a language number, and lookups are answered from the files that carry that number. Problems in
 * files are observed through the engine's log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Dump.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LocalizationManager.h"
#include "game/localisation/LocalizationUIText.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A language document with one <Text key=...> element per entry; values are written as given.
std::string LanguageXml(const std::string& id, const std::string& name, const Entries& entries) {
  std::string xml = "<Language ID=\"" + id + "\" LANG=\"" + name + "\">";
  for (const auto& [key, value] : entries) xml += "<Text key=\"" + key + "\">" + value + "</Text>";
  return xml + "</Language>";
}

// An engine whose scene "Test" holds a manager over files written into a fresh folder, and a
// text control with a LocalizationUIText for each label key.
struct LocalizationTest : ::testing::Test {
  // The process id and the test's name together keep tests that run side by side from sharing
  // files.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("of-loc-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::Engine engine{engine::EngineOptions{1, {}, true}};
  // This field and the two below are read when the scene is built, so a test sets them before
  // Start.
  game::SystemLanguage language = game::SystemLanguage::English;
  std::vector<std::filesystem::path> files;
  std::vector<std::string> labels;

  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The builder reads the fixture's fields anew on each load, which lets one test go through
    // several languages or files with the same engine.
    engine.RegisterScene("Test", [this](engine::Scene& scene) {
      auto& manager = scene.CreateObject("LocalizationManager").AddComponent<game::LocalizationManager>();
      manager.systemLanguage = language;
      manager.languageFiles = files;
      for (const auto& key : labels) {
        auto& label = scene.CreateObject("Label " + key);
        label.AddComponent<engine::Text>().text = "scene text";
        label.AddComponent<game::LocalizationUIText>().key = key;
      }
    });
  }
  void TearDown() override {
    engine.Quit();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path Write(const std::string& name, const std::string& content) {
    auto path = dir / name;
    std::ofstream(path, std::ios::binary) << content;
    // The order of the Write calls becomes the manager's file order, and that decides which of two
    // equal keys is found.
    files.push_back(path);
    return path;
  }
  // Builds a fresh manager each time, so a reference from an earlier call must not be used after
  // the next one.
  game::LocalizationManager& Start() {
    engine.LoadSceneNow("Test");
    // The text controls fill in their text in their Start, so they need a frame before Shown is
    // asked.
    engine.Frame(1.f / 60.f);
    return *game::LocalizationManager::Instance();
  }
  std::string Shown(const std::string& key) const {
    // The key must be in labels when the scene is built; otherwise there is no such object to read
    // from.
    return engine.FindByName("Label " + key)->GetComponent<engine::Text>()->text;
  }
};

}  // namespace

using game::SystemLanguage;

TEST_F(LocalizationTest, LookupServesEveryFileOfTheCurrentNumberInFileOrder) {
  Write("en.xml", LanguageXml("0", "English", {{"hello", "Hello"}, {"dup", "first"}, {"dup", "second"}}));
  Write("ru.xml", LanguageXml("1", "Русский", {{"hello", "Привет"}}));
  // A second file with number 1 adds bye, while its hello loses to the one in ru.xml, which comes
  // earlier.
  Write("ru-more.xml", LanguageXml("1", "Русский", {{"bye", "Пока"}, {"hello", "Другое"}}));
  // Keys must match exactly, so a capital letter or a trailing space gives "Undefined". An Unknown
  // device language uses number 0. Ukrainian uses number 2, which no file has here, and does not
  // fall back to English.
  struct Case {
    SystemLanguage device;
    std::string key, text;
  } cases[] = {
      {SystemLanguage::English, "hello", "Hello"},     {SystemLanguage::English, "dup", "first"},
      {SystemLanguage::English, "Hello", "Undefined"}, {SystemLanguage::English, "hello ", "Undefined"},
      {SystemLanguage::English, "bye", "Undefined"},   {SystemLanguage::Unknown, "hello", "Hello"},
      {SystemLanguage::Russian, "hello", "Привет"},    {SystemLanguage::Russian, "bye", "Пока"},
      {SystemLanguage::Russian, "BYE", "Undefined"},   {SystemLanguage::Ukrainian, "hello", "Undefined"},
      {SystemLanguage::Ukrainian, "bye", "Undefined"},
  };
  for (const auto& c : cases) {
    language = c.device;
    auto& manager = Start();
    EXPECT_EQ(manager.GetText(c.key), c.text) << game::SystemLanguageName(c.device) << " \"" << c.key << "\"";
  }
}

TEST_F(LocalizationTest, TextControlsShowTheirKeysTextWhenTheyStart) {
  Write("en.xml", LanguageXml("0", "English", {{"tut1", "Welcome"}, {"on", "Sound: on"}}));
  Write("ru.xml", LanguageXml("1", "Русский", {{"tut1", "Привет"}, {"on", "Звук: вкл."}}));
  labels = {"tut1", "on", "missing"};
  struct Case {
    SystemLanguage device;
    int id;
    std::vector<std::string> shown;
  } cases[] = {
      {SystemLanguage::Russian, 1, {"Привет", "Звук: вкл.", "Undefined"}},
      {SystemLanguage::English, 0, {"Welcome", "Sound: on", "Undefined"}},
      // No file carries number 2: every text reads "Undefined".
      {SystemLanguage::Ukrainian, 2, {"Undefined", "Undefined", "Undefined"}},
  };
  for (const auto& c : cases) {
    language = c.device;
    EXPECT_EQ(Start().currentLanguageID, c.id);
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Shown(labels[i]), c.shown[i]) << labels[i];
  }
  auto dump = engine::StateDump(engine, false);
  ASSERT_TRUE(dump["LocalizationUIText"].is_array());
  // The last case was Ukrainian, so the second label, "on", is dumped as "Undefined".
  EXPECT_EQ(dump["LocalizationUIText"][1], (engine::Json{{"key", "on"}, {"text", "Undefined"}}));
}

TEST_F(LocalizationTest, AnEmptyLanguageAnswersUndefined) {
  Write("en.xml", "<Language ID=\"0\" LANG=\"English\"/>");
  auto& manager = Start();
  // A language without entries still counts as read; it just has nothing to answer with.
  ASSERT_EQ(manager.languages.size(), 1u);
  EXPECT_EQ(manager.GetText("tut1"), "Undefined");
  EXPECT_EQ(manager.GetText(""), "Undefined");
}

TEST_F(LocalizationTest, EntriesAreEveryChildElementWithItsWholeText) {
  Write("x.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Language ID=\"-3\" LANG=\"Test\">\n"
        "  <!-- not an entry -->\n"
        "  <Text key=\"a\">one</Text>\n"
        "  <entry key=\"b\">x <b>bold</b> y<![CDATA[ <z>]]></entry>\n"
        "  <Text key=\"c\">&lt;&amp;&gt; &#x0456;</Text>\n"
        "  <Text>no key</Text>\n"
        "  <Text key=\"a\"/>\n"
        "</Language>\n");
  auto& manager = Start();
  ASSERT_EQ(manager.languages.size(), 1u);
  const auto& read = manager.languages[0];
  // The number may be negative; it need only be a whole number that fits.
  EXPECT_EQ(read.languageID, -3);
  EXPECT_EQ(read.languageString, "Test");
  Entries entries;
  for (const auto& e : read.textKeyValueList) entries.emplace_back(e.key, e.value);
  // The element's name does not matter and the XML comment is no entry. For b the text of the
  // nested element and the CDATA are joined: "x ", "bold", " y" and " <z>". A missing key is kept
  // as an empty one, an empty element as an empty value, and the second a stays in the list.
  EXPECT_EQ(entries, (Entries{{"a", "one"}, {"b", "x bold y <z>"}, {"c", "<&> і"}, {"", "no key"}, {"a", ""}}));
}

TEST_F(LocalizationTest, ABadFileIsSkippedWithOneLineNamingItAndTheOthersServe) {
  // A valid document, padded with spaces below to exactly one byte over the bound, so that its
  // size is the only reason to refuse it.
  const std::string big = LanguageXml("1", "Big", {{"hello", "big"}});
  struct Case {
    std::string what, content;
  } cases[] = {
      {"not well-formed", "<Language ID=\"1\" LANG=\"x\"><Text key=\"hello\">x</Language>"},
      {"empty", ""},
      {"another root", "<Lang ID=\"1\" LANG=\"x\"><Text key=\"hello\">x</Text></Lang>"},
      {"no ID", "<Language LANG=\"x\"><Text key=\"hello\">x</Text></Language>"},
      {"empty ID", LanguageXml("", "x", {{"hello", "x"}})},
      {"word ID", LanguageXml("one", "x", {{"hello", "x"}})},
      {"ID with a tail", LanguageXml("1x", "x", {{"hello", "x"}})},
      {"ID out of range", LanguageXml("99999999999", "x", {{"hello", "x"}})},
      {"one byte too big", big + std::string(game::kMaxLanguageFileBytes + 1 - big.size(), ' ')},
  };
  language = SystemLanguage::Russian;
  for (const auto& c : cases) {
    // Write appends to the list, so without this the files of the previous case would be listed
    // again.
    files.clear();
    auto bad = Write("bad.xml", c.content);
    // The good file comes second, so a bad file taken by mistake would answer hello first wherever
    // it carries the same number and key.
    Write("ru.xml", LanguageXml("1", "Русский", {{"hello", "Привет"}}));
    // Empties the log of earlier lines, so the count below belongs to this load alone.
    engine.log.TakeNew();
    auto& manager = Start();
    auto lines = engine.log.TakeNew();
    // Exactly one line also means that the good file was read without complaint.
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find(bad.generic_string()), std::string::npos) << c.what << ": " << lines[0];
    EXPECT_EQ(manager.languages.size(), 1u) << c.what;
    EXPECT_EQ(manager.GetText("hello"), "Привет") << c.what;
  }
}

// A translator's slip in the encoding costs only the bad bytes, and the dump still writes.
TEST_F(LocalizationTest, TextThatIsNotUtf8ShowsReplacementCharactersWithOneLineNamingTheFile) {
  // Three texts are damaged: the language's name, the value of hello and the key k. The log counts
  // texts and not bytes, so the two bad bytes in hello add one to the three.
  auto file =
      Write("en.xml", LanguageXml("0", "Engl\xffish", {{"hello", "Hel\xc0\xaflo"}, {"k\x80y", "fine"}, {"on", "On"}}));
  auto& manager = Start();
  EXPECT_EQ(manager.GetText("hello"), "Hel\ufffd\ufffdlo");
  EXPECT_EQ(manager.GetText("k\ufffdy"), "fine");
  EXPECT_EQ(manager.GetText("on"), "On");
  EXPECT_EQ(manager.languages[0].languageString, "Engl\ufffdish");
  EXPECT_EQ(engine.log.TakeNew(),
            std::vector<std::string>{"language file " + file.generic_string() +
                                     ": 3 texts were not UTF-8 and show U+FFFD in their bad bytes"});
  // A plain JSON dump throws on ill-formed UTF-8, so this shows that the repaired texts are the
  // ones stored.
  EXPECT_NO_THROW((void)engine::StateDump(engine, false).dump());
}

TEST_F(LocalizationTest, AMissingFileIsSkippedAndAFileAtTheBoundIsRead) {
  const std::string small = LanguageXml("0", "English", {{"hello", "Hello"}});
  // Listed directly, because Write would create the file.
  files.push_back(dir / "absent.xml");
  // Padded to exactly the permitted size; newlines after the root element are valid XML, so the
  // file must still be read.
  Write("en.xml", small + std::string(game::kMaxLanguageFileBytes - small.size(), '\n'));
  auto& manager = Start();
  auto lines = engine.log.TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("absent.xml"), std::string::npos) << lines[0];
  EXPECT_EQ(manager.GetText("hello"), "Hello");
}

TEST_F(LocalizationTest, TheManagerCreatedLastIsInUseAndItsDumpShowsItsFields) {
  Write("uk.xml", LanguageXml("2", "Українська", {{"on", "Звук: увімк."}}));
  language = SystemLanguage::Ukrainian;
  Start();
  // This manager is given the files but no device language, so it stays at Unknown and number 0.
  // The only file has number 2, which is why "on" is not found although it was read.
  engine.RegisterScene("Later", [this](engine::Scene& scene) {
    auto& manager = scene.CreateObject("Later manager").AddComponent<game::LocalizationManager>();
    manager.languageFiles = files;
  });
  // Unlike LoadSceneNow in Start, this asks for the change and lets the next frame carry it out,
  // with the old manager still in place until then.
  engine.LoadScene("Later");
  engine.Frame(1.f / 60.f);
  auto* later = game::LocalizationManager::Instance();
  ASSERT_NE(later, nullptr) << "the old manager's removal must not clear the new one";
  EXPECT_EQ(later->gameObject().name, "Later manager");
  EXPECT_EQ(later->GetText("on"), "Undefined") << "a manager's language is its own device language";

  auto dump = engine::StateDump(engine, false)["LocalizationManager"];
  EXPECT_EQ(dump["instance"], (engine::Json{{"name", "Later manager"}, {"active", true}}));
  EXPECT_EQ(dump["systemLanguage"], "Unknown");
  EXPECT_EQ(dump["currentLanguageID"], 0);
  EXPECT_EQ(dump["languageFiles"], engine::Json::array({(dir / "uk.xml").generic_string()}));
  // The dump lists the languages that were read, including those whose number is not the current
  // one.
  EXPECT_EQ(dump["languages"], engine::Json::parse(R"([{"languageString": "Українська", "languageID": 2,
                                     "textKeyValueList": [{"key": "on", "value": "Звук: увімк."}]}])"));
  engine.Quit();
  // The instance is static and outlives the engine, so quitting has to clear it for the next test.
  EXPECT_EQ(game::LocalizationManager::Instance(), nullptr);
}
