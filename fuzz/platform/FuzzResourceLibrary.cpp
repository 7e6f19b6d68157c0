// A resource library from arbitrary bytes: open it, read every entry it lists and a few
// names it may not hold. A damaged archive must count as missing, never crash.
#include <cstddef>
#include <cstdint>

#include "UResourceLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto library = dorvessa::TResourceLibrary::OpenMemory({data, size});
  if (!library) return 0;
  for (const std::string& entry : library->EntryNames()) {
    const std::size_t slash = entry.find('/');
    if (slash == std::string::npos) continue;
    (void)library->Find(std::string_view(entry).substr(0, slash),
                        std::string_view(entry).substr(slash + 1));
  }
  (void)library->Find(dorvessa::ResRcData, "CH02B");
  (void)library->Contains(dorvessa::ResBitmap, "ch02");
  return 0;
}
