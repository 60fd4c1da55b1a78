// The save file reader on any bytes: it must never crash, and a record it accepts must survive
// writing and reading again unchanged.
#include <cstdint>
#include <cstdlib>

#include "game/save/NrbfFormat.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto first = game::DecodeSaveData({data, size});
  if (!first.record) return 0;
  auto bytes = game::EncodeSaveData(*first.record);
  // Arrays shared in the input are written once per field, so the output may outgrow the bound.
  if (bytes.size() > game::nrbf::kMaxFileBytes) return 0;
  auto second = game::DecodeSaveData(bytes);
  if (!second.record || game::EncodeSaveData(*second.record) != bytes) std::abort();
  return 0;
}
