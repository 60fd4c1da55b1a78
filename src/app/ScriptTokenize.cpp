// The script's tokens alone, so that the recording reader can be built without the rest of the
// runner (tests/fuzz).
#include "app/ScriptRunner.h"

namespace app {

bool ScriptRunner::Tokenize(const std::string& line, std::vector<Token>& tokens) {
  tokens.clear();
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n || line[i] == '#') break;
    Token t;
    t.begin = i;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      t.text = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    t.end = i;
    tokens.push_back(std::move(t));
  }
  return true;
}

}  // namespace app
