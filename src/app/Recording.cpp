/*
 * Writes and reads the recording format: a start block of `#!` lines (arguments, locale, data
 * files and perhaps a world, the last two as base64), then script commands. WriteRecordingStart
 * and ParseRecording share the same prefixes, so a change to one of them changes both sides. The
 * reader goes line by line, accepts only known start lines, file names and command shapes, and
 * stops at the first fault. ReadDataFiles collects the file contents that such a start block can
 * carry.
 */
#include "app/Recording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <ostream>

#include "app/Base64.h"
#include "app/ScriptRunner.h"
#include "engine/Utf8.h"

namespace app {

namespace {

const std::string kArgs = "#! args: ", kLocale = "#! locale: ", kFile = "#! file: ", kWorld = "#! world: ";

// Always returns false, so a failed check can set its reason and give up in one statement.
bool Refuse(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool IsWord(const std::string& s, size_t maxLength, bool (*allowed)(char)) {
  return !s.empty() && s.size() <= maxLength && std::all_of(s.begin(), s.end(), allowed);
}
// The cast is needed because isalnum is undefined for the negative values that a plain char may
// hold.
bool SceneChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool LanguageChar(char c) { return std::isalpha(static_cast<unsigned char>(c)); }

std::optional<std::string> DecodeBlock(const std::string& text) {
  // Tested before decoding, so that an oversized block is never unpacked. Base64 makes 4
  // characters of up to 3 bytes, so 1 MiB allows (1048576 + 2) / 3 * 4 = 1398104 characters.
  if (text.size() > (kMaxRecordedFileBytes + 2) / 3 * 4) return std::nullopt;
  auto bytes = DecodeBase64(text);
  // The length alone lets up to two bytes too many through: 349526 full groups hold 1048578 bytes.
  if (bytes && bytes->size() > kMaxRecordedFileBytes) return std::nullopt;
  return bytes;
}

bool ParseArgs(const std::string& text, RecordingStart& start, std::string& error) {
  std::vector<ScriptRunner::Token> tokens;
  ScriptRunner::Tokenize(text, tokens);
  bool scene = false, seed = false, language = false;
  // Options come as pairs of name and value, so 4 tokens are two options and 6 are three. The even
  // count also keeps `i + 1` in range below.
  if (tokens.size() != 4 && tokens.size() != 6)
    return Refuse(error, "the args line holds --scene, --seed and perhaps --lang");
  for (size_t i = 0; i < tokens.size(); i += 2) {
    const std::string &name = tokens[i].text, &value = tokens[i + 1].text;
    if (name == "--scene" && !scene && IsWord(value, 64, SceneChar)) {
      scene = true;
      start.scene = value;
    } else if (name == "--seed" && !seed) {
      auto res = std::from_chars(value.data(), value.data() + value.size(), start.seed);
      // The whole value has to be used up: `12x` stops at the x and is refused, as are an empty
      // value and a number too large for the seed.
      if (res.ec != std::errc() || res.ptr != value.data() + value.size())
        return Refuse(error, "bad seed " + value.substr(0, 32));
      seed = true;
    } else if (name == "--lang" && !language && IsWord(value, 16, LanguageChar)) {
      language = true;
      start.language = value;
    } else {
      return Refuse(error, "unexpected argument " + name.substr(0, 32));
    }
  }
  // Reached without a seed by `--scene` with `--lang`, which has the right number of tokens. A
  // repeated option never gets this far, because its branch wants the flag still unset.
  return scene && seed ? true : Refuse(error, "the args line needs --scene and --seed");
}

// One line of the start block; false with the reason in `error`.
bool ParseStartLine(const std::string& line, RecordingStart& start, bool& sawArgs, std::string& error) {
  if (StartsWith(line, kArgs)) {
    if (sawArgs) return Refuse(error, "a second args line");
    sawArgs = true;
    return ParseArgs(line.substr(kArgs.size()), start, error);
  }
  if (StartsWith(line, kLocale)) {
    // An empty locale can stand for "not seen yet" because the check below refuses an empty one.
    if (!start.locale.empty()) return Refuse(error, "a second locale line");
    start.locale = line.substr(kLocale.size());
    return IsWord(start.locale, 16, LanguageChar) ? true : Refuse(error, "bad locale");
  }
  if (StartsWith(line, kFile)) {
    std::string rest = line.substr(kFile.size());
    size_t space = rest.find(' ');
    std::string name = rest.substr(0, space);
    const auto& known = RecordedDataFiles();
    // Only listed names pass, so each key of start.files is a plain file name without a folder
    // part.
    if (space == std::string::npos || std::find(known.begin(), known.end(), name) == known.end())
      return Refuse(error, "not a data file the game keeps: " + name.substr(0, 64));
    if (start.files.count(name)) return Refuse(error, "a second block for " + name);
    auto bytes = DecodeBlock(rest.substr(space + 1));
    if (!bytes) return Refuse(error, "the block for " + name + " is not base64 of at most 1 MiB");
    start.files[name] = std::move(*bytes);
    return true;
  }
  if (StartsWith(line, kWorld)) {
    if (start.world) return Refuse(error, "a second world block");
    start.world = DecodeBlock(line.substr(kWorld.size()));
    if (!start.world) return Refuse(error, "the world block is not base64 of at most 1 MiB");
    return true;
  }
  return Refuse(error, "unknown start line");
}

// The commands the recorder writes, with their shapes; the runner checks the numbers.
bool IsRecordedCommand(const std::vector<ScriptRunner::Token>& t) {
  // Needs at least one token; ParseRecording calls it only for lines that have some.
  const std::string& cmd = t[0].text;
  if (cmd == "frames" || cmd == "key") return t.size() == 2;
  if (cmd == "press" || cmd == "release" || cmd == "move") return t.size() == 4 && t[3].text == "screen";
  if (cmd == "hold") return t.size() == 3 && (t[2].text == "down" || t[2].text == "up");
  if (cmd == "pad") return t.size() == 3 && (t[2].text == "down" || t[2].text == "up");
  if (cmd == "pad-axis") return t.size() == 3;
  if (cmd == "pause" || cmd == "resume") return t.size() == 1;
  if (cmd == "setting") return t.size() == 3;
  return false;
}

}  // namespace

const std::vector<std::string>& RecordedDataFiles() {
  static const std::vector<std::string> names = {"vardel.dat",       "vardel.dat.bak", "settings.json",
                                                 "leaderboard.json", "player.json",    "services.json"};
  return names;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, size_t maxBytes) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken fails the read, and one that grew still has a byte
  // to peek at; both give null. An empty file is no failure and gives an empty string.
  if (!in || in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  return bytes;
}

std::map<std::string, std::string> ReadDataFiles(const std::filesystem::path& folder,
                                                 std::vector<std::string>& problems) {
  std::map<std::string, std::string> files;
  for (const std::string& name : RecordedDataFiles()) {
    std::error_code ec;
    // An absent file is an ordinary case, as in a first session, and is not reported as a problem.
    if (!std::filesystem::exists(folder / name, ec)) continue;
    if (auto bytes = ReadSmallFile(folder / name, kMaxRecordedFileBytes))
      files[name] = std::move(*bytes);
    else
      problems.push_back(name + " is not in the recording: unreadable or larger than 1 MiB");
  }
  return files;
}

void WriteRecordingStart(std::ostream& out, const RecordingStart& start) {
  out << "# Olympus Forge session. Play it back with: olympus-forge replay FILE\n";
  out << kArgs << "--scene " << start.scene << " --seed " << start.seed;
  if (!start.language.empty()) out << " --lang " << start.language;
  out << "\n" << kLocale << start.locale << "\n";
  for (const auto& [name, bytes] : start.files) out << kFile << name << " " << EncodeBase64(bytes) << "\n";
  if (start.world) out << kWorld << EncodeBase64(*start.world) << "\n";
}

std::optional<Recording> ParseRecording(const std::string& text, std::string& error) {
  if (text.size() > kMaxRecordingBytes) {
    error = "larger than 256 MiB";
    return std::nullopt;
  }
  Recording recording;
  bool sawArgs = false, commands = false;
  std::vector<ScriptRunner::Token> tokens;
  size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    // On a last line without a line break find gives npos, which min turns into the end of the
    // text; `at` then lies past the end and the loop stops.
    size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // Drops what a CRLF line end leaves behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string& why) {
      // `why` may be `error` itself, as after a failed ParseStartLine; the new text is complete
      // before it is assigned.
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (StartsWith(line, "#!")) {
      if (commands) return fail("start lines after the commands");
      if (!ParseStartLine(line, recording.start, sawArgs, error)) return fail(error);
    } else {
      if (!ScriptRunner::Tokenize(line, tokens)) return fail("unclosed quote");
      // Lines without tokens, such as the comment that WriteRecordingStart puts first, may stand
      // even before the args line.
      if (!tokens.empty()) {
        if (!sawArgs) return fail("commands before the args line");
        // Checked here so that the key is known to be valid text before the script is run; the
        // shape check below looks only at the number of words.
        if (tokens[0].text == "setting" && tokens.size() > 1 && !engine::IsUtf8(tokens[1].text))
          return fail("a setting key that is not UTF-8 text");
        if (!IsRecordedCommand(tokens)) return fail("not a recorded command: " + line.substr(0, 80));
        commands = true;
      }
    }
    // Start lines and comments are kept as well, so script[n - 1] is line n of the recording.
    recording.script.push_back(std::move(line));
  }
  // A text of nothing but comments, or an empty one, gets through the loop without a fault and is
  // turned away here.
  if (!sawArgs || recording.start.locale.empty()) {
    error = "no args or locale line: not a recording";
    return std::nullopt;
  }
  return recording;
}

}  // namespace app
