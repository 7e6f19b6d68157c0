// Any content of the settings file reads without a fault, and what was read is written and
// read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "USettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvessa;
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const TSettingsLoad load = ParseSettings(content, "Mr.X");
  const TSettingsLoad again = ParseSettings(SettingsText(load.Settings), "Mr.X");
  if (!again.ReadToEnd || !(again.Settings == load.Settings)) std::abort();
  return 0;
}
