// The save record's cost: it is rewritten whole at every score increase.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// Every catalogue slot filled and every array at full size, as late in a game.
game::SaveData FullRecord() {
  game::SaveData r = game::FirstRunSaveData();
  for (std::size_t i = 10; i < r.items.size(); ++i)
    r.items[i] = std::make_shared<game::SaveData::Items>("att", "Weapon" + std::to_string(i), 5, 0, true, false, false);
  for (std::size_t i = 0; i < r.isActive.size(); ++i) {
    r.isActive[i] = true;
    r.stars[i] = 3;
  }
  r.enemyTag = "Zeus";
  return r;
}

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "of-save-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Encode(benchmark::State& state) {
  game::SaveData record = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::EncodeSaveData(record));
  state.SetBytesProcessed(state.iterations() * game::EncodeSaveData(record).size());
}
BENCHMARK(Encode);

void Decode(benchmark::State& state) {
  auto bytes = game::EncodeSaveData(FullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(game::DecodeSaveData(bytes));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(Decode);

// Encoding and writing the file, without flushing it to the disk.
void EncodeAndWriteWithoutSync(benchmark::State& state) {
  Folder folder;
  game::SaveData record = FullRecord();
  for (auto _ : state) {
    auto bytes = game::EncodeSaveData(record);
    std::ofstream out(folder.path() / "vardel.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}
BENCHMARK(EncodeAndWriteWithoutSync);

// The game's save: temporary file, fsync, backup link, rename, folder fsync.
void Save(benchmark::State& state) {
  Folder folder;
  game::SaveData record = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::SaveFile::Save(folder.path(), record));
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

void ReadAndDecode(benchmark::State& state) {
  Folder folder;
  game::SaveFile::Save(folder.path(), FullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(game::SaveFile::ReadFile(folder.path() / "vardel.dat"));
}
BENCHMARK(ReadAndDecode);

}  // namespace
