// Sounds come from resource libraries that may be damaged: no image may crash the WAV reader,
// and what it accepts lies inside the image.
#include <cstdint>
#include <cstdlib>

#include "UWavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto info = dorvessa::ParseWav(std::span<const uint8_t>(data, size));
  if (info && info->DataOffset + info->DataSize > size) std::abort();
  if (info) (void)info->DurationMs();
  return 0;
}
