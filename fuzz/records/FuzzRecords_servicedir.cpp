// Any text of the service directory is searched without a fault; what it gives is kept in the
// settings file without breaking its lines; scrambled text comes back exactly.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "UScramble.h"
#include "UServiceDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvessa;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TServiceKeys keys = ReadServiceDirectory(text, text, text);
  TSettings settings = DefaultSettings("Mr.X");
  ApplyServiceKeys(settings, keys);
  const TSettingsLoad back = ParseSettings(SettingsText(settings), "Mr.X");
  if (!back.ReadToEnd || !(back.Settings == settings)) std::abort();
  UnscrambleText(text);
  if (UnscrambleText(ScrambleText(text)) != text) std::abort();
  return 0;
}
