// This emscripten starts a program at its `main`, which clang 16 names __main_argc_argv when it
// takes arguments; the program's main is reached under the name emscripten calls.
extern "C" int __main_argc_argv(int argc, char** argv);

extern "C" int EntryPoint(int argc, char** argv) __asm__("main");

extern "C" int EntryPoint(int argc, char** argv) { return __main_argc_argv(argc, argv); }
