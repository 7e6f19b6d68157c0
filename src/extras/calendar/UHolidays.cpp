// UHolidays: reading the table, choosing today's holidays and composing their hints.
#include "UHolidays.h"

#include <algorithm>
#include <set>

#include "UHolidayRules.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Splits on every "#" and keeps empty fields and the text after the last "#". For example, "a##b"
// gives "a", "", "b", and text with no "#" gives one field. The views point into `entry`, so they
// live only as long as its text.
std::vector<std::string_view> SplitFields(std::string_view entry) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t hash = entry.find('#');
    fields.push_back(entry.substr(0, hash));
    if (hash == std::string_view::npos) return fields;
    entry.remove_prefix(hash + 1);
  }
}

// The group's word; none for "ALL" and the private groups.
const TWordRow* GroupWord(std::string_view group) {
  // Built once. The pointer GroupWord returns points into this static array, so it stays valid for
  // the life of the program.
  static const struct {
    std::string_view Group;
    TWordRow Word;
  } words[] = {{"ENG", Words::GroupEng}, {"RUS", Words::GroupRus}, {"DEU", Words::GroupDeu},
               {"FRA", Words::GroupFra}, {"ISP", Words::GroupIsp}, {"USA", Words::GroupUsa},
               {"PRA", Words::GroupPra}, {"KAT", Words::GroupKat}};
  for (const auto& w : words)
    if (w.Group == group) return &w.Word;
  return nullptr;
}

}  // namespace

THoliday ReadHoliday(std::string_view entry) {
  const std::vector<std::string_view> fields = SplitFields(entry);
  THoliday h;
  if (fields.size() < 3 + LanguageCount) return h;
  h.Rule = fields[0];
  h.Group = fields[1];
  h.Picture = fields[2];
  for (std::size_t i = 0; i < LanguageCount; ++i) h.Names[i] = fields[3 + i];
  // The countries field is the fourteenth field; any fields after it are dropped.
  if (fields.size() > 3 + LanguageCount) h.Countries = fields[3 + LanguageCount];
  return h;
}

std::vector<THoliday> TodaysHolidays(const std::vector<THoliday>& table,
                                     const TCalendarDate& today) {
  std::vector<THoliday> shown;
  const TDayMonth day{today.Day, today.Month};
  for (const THoliday& h : table) {
    // The limit is checked before matching, so the loop stops once six entries are taken without
    // resolving the rest of the table.
    if (static_cast<int>(shown.size()) == MaxHolidaysShown) break;
    if (ResolveHolidayRule(h.Rule, today) == day) shown.push_back(h);
  }
  return shown;
}

std::string HolidayHint(const THoliday& holiday, int year, int language) {
  std::string hint = holiday.Names[static_cast<std::size_t>(InterfaceLanguage(language))];
  std::vector<std::string> parts;
  // A year still to come (or this one) counts no years.
  if (const auto since = HolidayRuleYear(holiday.Rule); since && year > *since)
    parts.push_back(std::to_string(year - *since) + Text(Words::YearsWord, language));
  if (const TWordRow* group = GroupWord(holiday.Group)) parts.push_back(Text(*group, language));
  if (parts.empty()) return hint;
  // With both parts the hint reads: name, " (", years part, ", ", group word, ")".
  hint += " (" + parts[0];
  if (parts.size() > 1) hint += ", " + parts[1];
  return hint + ")";
}

std::vector<std::string> HolidayPictures() {
  std::set<std::string> seen;
  std::vector<std::string> pictures;
  // Any year would do here, since only the picture names are collected. The set keeps each name
  // once, while `pictures` keeps the order in which names first appear in the table.
  for (const THoliday& h : HolidayTable(2000))
    if (seen.insert(h.Picture).second) pictures.push_back(h.Picture);
  return pictures;
}

}  // namespace dorvessa
