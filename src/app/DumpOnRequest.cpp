#include "app/DumpOnRequest.h"

#include <csignal>

#include "engine/Dump.h"
#include "engine/DurableFile.h"
#include "engine/JsonText.h"

namespace app {

namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void OnDumpSignal(int) { requested = 1; }

}  // namespace

DumpOnRequest::DumpOnRequest(std::filesystem::path file) : file_(std::move(file)) {
  std::signal(SIGUSR1, OnDumpSignal);
}

DumpOnRequest::~DumpOnRequest() { std::signal(SIGUSR1, SIG_DFL); }

void DumpOnRequest::AfterFrame(engine::Engine& engine) {
  if (!requested) return;
  requested = 0;
  Write(engine);
}

void DumpOnRequest::Write(engine::Engine& engine) const {
  // Replaced whole, so a reader never sees half a dump. The log and sounds are not consumed: a
  // dump on request must not change what a later one shows.
  std::string error = engine::WriteFileDurably(file_, engine::JsonText(engine::StateDump(engine, false), 1) + "\n");
  if (!error.empty()) engine.log.Write("dump failed: " + error);
}

}  // namespace app
