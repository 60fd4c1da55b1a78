/*
 * Plays one-line scripts and compares both the exit status and the full error text. Each line gets
 * a new engine with an empty scene and a headless platform, so no case sees the frames, held keys
 * or objects of another. Status 2 means a line that cannot be carried out, 1 an expectation that
 * did not hold, and 0 success.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

struct Outcome {
  int status;
  std::string err;
};

// One line played on an empty scene, as a script of its own.
Outcome Play(const std::string& line) {
  engine::Engine engine;
  // With no objects in the scene, any button name is unknown, which the click cases rely on.
  engine.RegisterScene("Empty", [](engine::Scene&) {});
  engine.LoadSceneNow("Empty");
  headless::HeadlessPlatform platform;
  std::ostringstream out, err;
  app::ScriptRunner runner(engine, platform, out, err);
  std::istringstream script(line + "\n");
  int status = runner.Run(script, "s");
  engine.Quit();
  return {status, err.str()};
}

}  // namespace

TEST(ScriptRunnerTest, EachBadLineIsToldWhatIsWrongWithItsStatus) {
  struct Case {
    const char* line;
    int status;
    const char* err;
  };
  // The frame limit matches the seconds limit at 60 frames a second: 86400 * 60 = 5184000, and one
  // more is refused. In the key that is not UTF-8, the escape ends before the L, which is no hex
  // digit.
  const Case cases[] = {
      {"jump 3", 2, "s:1: unknown command jump\n"},
      {"FRAMES 1", 2, "s:1: unknown command FRAMES\n"},
      {"key \"space", 2, "s:1: unclosed quote\n"},
      {"frames", 2, "s:1: usage: frames N (0 to 5184000)\n"},
      {"frames 5184001", 2, "s:1: usage: frames N (0 to 5184000)\n"},
      {"seconds 1e30", 2, "s:1: usage: seconds S (0 to 86400)\n"},
      {"scene", 2, "s:1: usage: scene NAME\n"},
      {"scene Nowhere", 2, "s:1: unknown scene Nowhere\n"},
      {"setting a b", 2, "s:1: usage: setting KEY VALUE\n"},
      {"setting \"Current\xffLevel\" 3", 2, "s:1: the setting key is not UTF-8 text\n"},
      {"press 1", 2, "s:1: usage: press|release|move|tap X Y [screen]\n"},
      {"tap 1 2 world", 2, "s:1: usage: press|release|move|tap X Y [screen]\n"},
      {"move 1 2 screen more", 2, "s:1: usage: press|release|move|tap X Y [screen]\n"},
      {"swipe 1 2 sideways", 2, "s:1: usage: swipe C R DIR [DIST]\n"},
      {"swipe 1 2 left 1 2", 2, "s:1: usage: swipe C R DIR [DIST]\n"},
      {"click A B", 2, "s:1: usage: click NAME [optional]\n"},
      {"click Nobody.Here", 2, "s:1: no active button Nobody.Here\n"},
      {"key a b", 2, "s:1: usage: key NAME\n"},
      {"hold Jump", 2, "s:1: usage: hold NAME N | hold NAME down|up\n"},
      {"hold Jump sideways", 2, "s:1: usage: hold NAME N | hold NAME down|up\n"},
      {"resume now", 2, "s:1: usage: pause | resume\n"},
      {"dump a b", 2, "s:1: usage: dump [FILE]\n"},
      {"expect /frame ==", 2, "s:1: usage: expect PATH OP VALUE\n"},
      {"expect /frame ~= 1", 2, "s:1: unknown comparison ~=\n"},
      {"expect /frame == 5 # a note", 1,
       "s:1: expect failed: /frame: got 0, expected == 5\n  expect /frame == 5 # a note\n"},
      {"screenshot a b", 2, "s:1: usage: screenshot FILE\n"},
      {"click Nobody.Here optional", 0, ""},
      {"hold Jump down", 0, ""},
      {"expect /frame == 0", 0, ""},
      {"  # a note", 0, ""},
  };
  for (const Case& c : cases) {
    Outcome got = Play(c.line);
    EXPECT_EQ(got.status, c.status) << c.line;
    // An exact match also proves that the lines with status 0 write nothing to the error stream.
    EXPECT_EQ(got.err, c.err) << c.line;
  }
}
