#pragma once
// The service directory: a small text document from the maker's service whose keys are found
// by plain text search. A key's value is the text after the key and one separator character,
// up to the next "#" (or the end of the text). Fetching it is the online layer's job; this
// unit only reads a fetched text and applies what it found to the settings.

#include <optional>
#include <string>
#include <string_view>

#include "USettings.h"

namespace dorvessa {

// The value of `key` in `text`, nothing when the key is absent.
std::optional<std::string> FindServiceKey(std::string_view text, std::string_view key);

// What the directory says, read from up to three fetches (nothing for a failed fetch).
struct TServiceKeys {
  std::optional<std::string> TopTenService;   // "WTGamesPatt", scrambled
  bool TopTenPaused = false;                  // "WTGamesPause" present
  bool ChatAvailable = true;                  // false when "RIZevorPause" is present
  std::optional<std::string> StatService;     // "StatPath", scrambled
  std::optional<std::string> AccountService;  // "AccPath", scrambled (not kept in the file)
};

TServiceKeys ReadServiceDirectory(const std::optional<std::string>& topTenFetch,
                                  const std::optional<std::string>& chatFetch,
                                  const std::optional<std::string>& pathFetch);

// Replaces the stored and working service addresses with those the directory gave.
void ApplyServiceKeys(TSettings& s, const TServiceKeys& keys);

}  // namespace dorvessa
