// Country codes come from the settings file and from the online service: any bytes must give
// either no country or a country whose code reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "UCountries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  const dorvessa::TCountry* country = dorvessa::CountryOfCode(code);
  if (country != nullptr && dorvessa::CountryCode(country->FContinent, country->FIndex) != code)
    std::abort();
  return 0;
}
