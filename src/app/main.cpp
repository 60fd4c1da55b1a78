/*
 * Turns the command line into one action and returns its result as the process's exit status.
 * Options and subcommands are first bound to local variables, a single parse fills them, and a
 * chain of early returns then picks what runs: the list of script commands, a subcommand, or else
 * the game itself. The game's configuration is looked up here only on that last path, so the
 * options that feed it wait in locals until then.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ArtCommand.h"
#include "app/LevelsCommand.h"
#include "app/ReplayCommand.h"
#include "app/RunGame.h"
#include "app/SaveCommands.h"
#include "app/ScriptRunner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Olympus Forge: a match-3 battle of the Greek gods"};
  cli.set_version_flag("--version", "olympus-forge " OF_VERSION);
  app::RunOptions options;
  std::string dataDir, world;
  cli.add_option("--data-dir", dataDir, "persistent data folder");
  cli.add_option("--world", world, "level data instead of the shipped world");
  cli.add_option("--scene", options.firstScene, "first scene");
  cli.add_option("--lang", options.game.language, "device language override (en, ru, uk, de, fr, es)");
  // The callback runs only when the option is given, so `seeded` tells a chosen seed from the
  // default even if both are the same number.
  cli.add_option("--seed", options.seed, "seed of the random generator")->each([&](const std::string&) {
    options.seeded = true;
  });
  cli.add_flag("--headless", options.headless, "no window and no sound device; fixed 1/60 s frames");
  cli.add_option("--script", options.script, "run script commands, then exit (- for standard input)");
  cli.add_option("--screenshot-dir", options.screenshotDir,
                 "the folder for a script's screenshots with a relative file (default: the working folder)");
  bool helpScript = false;
  cli.add_flag("--help-script", helpScript, "list the script commands, then exit");
  cli.add_flag("--shuffle-sequences", options.shuffleSequences,
               "resume timed sequences in a random order each frame (a debug check)");
  cli.add_flag("--echo-log", options.echoLog, "copy the engine log to standard error");
  cli.add_option("--dump-file", options.dumpFile, "write the state dump to FILE on SIGUSR1 and when the game ends");
  cli.add_option("--record", options.record,
                 "windowed runs: write the session to FILE as a script, for a bug report (olympus-forge replay FILE)");
  std::vector<std::string> levelArgs;
  auto* levels = cli.add_subcommand("levels",
                                    "level data: levels check [FILE] | levels play [--runs N] [--bot novice|skilled] "
                                    "[--levels A-B] [--jobs J] [--csv FILE]");
  // Every word after `levels` goes to the command as it stands, the play options included.
  levels->prefix_command();
  std::vector<std::string> saveArgs;
  auto* save = cli.add_subcommand("save", "save files: save dump FILE | save new FILE | save from-json IN OUT");
  save->add_option("args", saveArgs, "dump FILE | new FILE | from-json IN OUT");

  std::vector<std::string> artArgs;
  auto* art = cli.add_subcommand("art", "the game's pictures: art icon SIZE FILE");
  art->add_option("args", artArgs, "icon SIZE FILE");

  std::string replayFile, replayDump;
  auto* replay =
      cli.add_subcommand("replay", "replay FILE [--dump OUT]: play a recorded session headless, print its final state");
  // Required only once `replay` is named; other command lines parse without it.
  replay->add_option("file", replayFile, "a recording made with --record")->required();
  replay->add_option("--dump", replayDump, "write the final state dump to OUT instead of printing it");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Prints the message; the library's own exit code is dropped in favour of 2.
    cli.exit(e);
    return 2;
  }
  if (helpScript) {
    app::ScriptRunner::WriteHelp(std::cout);
    return 0;
  }
  if (*levels) {
    // The parser leaves these words unread, so `levels play --runs 50` arrives as `play`,
    // `--runs`, `50`. For the same reason --world must stand before `levels` to reach `world`.
    levelArgs = levels->remaining();
    return app::RunLevelsCommand(levelArgs, world, std::cout, std::cerr);
  }
  if (*save) return RunSaveCommand(saveArgs, std::cout, std::cerr);
  if (*art) return app::RunArtCommand(artArgs, std::cerr);
  if (*replay) return app::RunReplayCommand(replayFile, replayDump, std::cout, std::cerr);
  options.dataDir = dataDir;
  // The next line replaces the whole of `options.game`, which would wipe the language the parse
  // stored there, so it is set aside and put back.
  std::string language = std::move(options.game.language);
  options.game = app::FindGameConfig(std::cerr);
  options.game.language = std::move(language);
  options.game.worldFile = world;
  return app::RunGame(options);
}
