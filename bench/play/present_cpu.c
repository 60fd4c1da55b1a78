// Preloaded beside the peers' frame counter: at every SDL_RenderPresent, writes the monotonic
// time and the process's CPU time so far (all threads), two doubles, to $PRESENT_CPU_LOG. The
// difference of two records is what one presented frame cost, the wait for the next included
// (which costs nothing).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double seconds(clockid_t clock) {
  struct timespec ts;
  clock_gettime(clock, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static FILE* out;

__attribute__((constructor)) static void open_log(void) {
  const char* path = getenv("PRESENT_CPU_LOG");
  if (path) out = fopen(path, "w");
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (!out) return;
  double record[2] = {seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID)};
  fwrite(record, sizeof record, 1, out);
  fflush(out);
}
