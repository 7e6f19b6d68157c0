#pragma once
// The scrambled form of the service addresses kept in the settings file and handed out by
// the service directory. Each byte is mixed with a keyed stream and with the previous byte's
// result, then written as two letters of a 16-letter alphabet: the stored form is printable
// single-byte text without spaces or "#" (the directory's value terminator), and any byte
// sequence comes back exactly. Unscrambling refuses text that no scrambling could produce.
// Each kind of value has its own key; the service addresses use AddressScrambleKey.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr uint32_t AddressScrambleKey = 0x5D0E4A68u;

std::string ScrambleText(std::string_view plain, uint32_t key = AddressScrambleKey);
std::optional<std::string> UnscrambleText(std::string_view scrambled,
                                          uint32_t key = AddressScrambleKey);

}  // namespace dorvessa
