/*
 * Reads values out of fetched directory text and copies the scrambled service addresses into the
 * settings, each with its unscrambled form. ReadServiceDirectory runs FindServiceKey on each fetch
 * that arrived. ApplyServiceKeys then takes over only values that exist and fit on one line.
 */
#include "UServiceDirectory.h"

#include "UScramble.h"

namespace dorvessa {

std::optional<std::string> FindServiceKey(std::string_view text, std::string_view key) {
  if (key.empty()) return std::nullopt;
  // Only the first occurrence counts, and the key matches anywhere in the text, even inside a
  // longer word.
  const auto at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + key.size() + 1;  // past the separator character
  // A key at the very end still counts as present, with an empty value.
  if (start >= text.size()) return std::string();
  const auto end = text.find('#', start);
  return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

TServiceKeys ReadServiceDirectory(const std::optional<std::string>& topTenFetch,
                                  const std::optional<std::string>& chatFetch,
                                  const std::optional<std::string>& pathFetch) {
  TServiceKeys keys;
  if (topTenFetch) {
    keys.TopTenService = FindServiceKey(*topTenFetch, "WTGamesPatt");
    // A pause key counts by presence alone, and its value is ignored.
    keys.TopTenPaused = FindServiceKey(*topTenFetch, "WTGamesPause").has_value();
  }
  // Without a chat fetch, ChatAvailable keeps its default of true.
  if (chatFetch) keys.ChatAvailable = !FindServiceKey(*chatFetch, "RIZevorPause").has_value();
  if (pathFetch) {
    keys.StatService = FindServiceKey(*pathFetch, "StatPath");
    keys.AccountService = FindServiceKey(*pathFetch, "AccPath");
  }
  return keys;
}

void ApplyServiceKeys(TSettings& s, const TServiceKeys& keys) {
  // A value with a line break would shift the settings file's later lines: such a value is
  // not an address and is ignored.
  auto usable = [](const std::optional<std::string>& v) {
    return v && !v->empty() && v->find_first_of("\r\n") == std::string::npos;
  };
  if (usable(keys.TopTenService)) {
    s.TopTenService = *keys.TopTenService;
    // A value that does not unscramble leaves the address empty, while the scrambled value is
    // still stored.
    s.TopTenAddress = UnscrambleText(s.TopTenService).value_or("");
  }
  if (usable(keys.StatService)) {
    s.StatService = *keys.StatService;
    s.StatAddress = UnscrambleText(s.StatService).value_or("");
  }
}

}  // namespace dorvessa
