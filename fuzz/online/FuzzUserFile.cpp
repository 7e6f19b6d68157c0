// The user file's reader over any bytes: it never crashes, and what it accepts holds a nick
// that passes the nick rule and is written back to the same account.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "UAccountRules.h"
#include "UUserFile.h"

using namespace dorvessa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto user = ParseUserFile(text);
  if (!user) return 0;
  if (CheckAccountField(TAccountField::Nick, user->Nick) != LampValid) std::abort();
  if (ParseUserFile(UserFileText(*user)) != user) std::abort();
  for (const TAccountField field : {TAccountField::Nick, TAccountField::Password,
                                    TAccountField::City, TAccountField::EMail})
    CheckAccountField(field, text);
  return 0;
}
