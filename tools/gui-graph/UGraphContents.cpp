/*
 * Holds the fixed tables of dialogs and icon strips that the picture families read through
 * GraphDialogs and IconStrips. It also derives, per language, each dialog's caption layout and the
 * list of distinct picture suffixes. Both tables live in static storage in an anonymous namespace,
 * so the returned spans stay valid for the whole run and give callers read-only access.
 */
#include "UGraphContents.h"

#include <set>

#include "UPictureKit.h"
#include "UWordsRows.h"

namespace dorvessa::graph {

namespace {

using enum TMotif;

// Each entry gives name, background width and height, caption width, title and motif. The two
// trailing numbers, where present, are the ribbon's width and height. Entries without them keep
// the default 0, which means no ribbon. The order here is the order GraphDialogs hands out, 18
// entries.
const TGraphDialog Dialogs[] = {
    {"About", 500, 400, 350, Words::About, Star},
    {"Acc1", 640, 560, 490, Words::Account, Account},
    {"Adv", 600, 450, 450, Words::QelNews, Adv},
    {"Chat", 700, 560, 550, Words::Chat, Chat, 360, 100},
    {"Count", 520, 560, 370, Words::InformationAboutGame, Count, 280, 90},
    {"EndG", 600, 450, 450, Words::CompletionOfGame, Tourney},
    {"History", 760, 520, 560, Words::HistoryOfGames, History},
    {"Opt", 700, 560, 550, Words::Options, Options},
    {"Pass", 520, 480, 370, Words::Passport, Passport},
    {"Pw", 480, 400, 330, Words::Welcome, Account, 300, 100},
    {"Radio", 520, 420, 370, Words::QelInternetRadio, Radio, 380, 120},
    {"ServerW", 600, 440, 450, Words::WorldTopTen, World, 590, 116},
    {"Speed", 460, 260, 310, Words::Speed, Speed},
    {"Stat", 600, 520, 450, Words::Statistics, Stats, 360, 100},
    {"Thank", 500, 400, 350, Words::ILikeThisGame, Thanks},
    {"TopTen", 640, 560, 490, Words::TopTen, Star, 300, 100},
    {"Tour", 760, 560, 560, Words::OnlineTournament, Tourney, 590, 116},
    {"Wait", 550, 360, 400, Words::PleaseWait, Hourglass},
};

// Each name is appended to "GIcon48" to name its strip picture. The preview code looks the Count
// strip up as "COunt", so the spelling here and there must stay the same.
const TIconStrip Strips[] = {
    {"Acc", Account},     {"Adv", Adv},      {"COunt", Count},   {"Chat", Chat},
    {"History", History}, {"Opt", Options},  {"Pass", Passport}, {"Speed", Speed},
    {"Stat", Stats},      {"Thank", Thanks}, {"Tour", Tourney},  {"WT", World},
};

}  // namespace

// The arrays convert to spans over their full length, 18 dialogs and 12 strips, without copying.
std::span<const TGraphDialog> GraphDialogs() {
  return Dialogs;
}
std::span<const TIconStrip> IconStrips() {
  return Strips;
}

// The ornament is 0.55 of the caption height, 35.2 for 64. The text rect starts 1.5 ornaments
// (52.8) from the left and is 3 ornaments (105.6) narrower than the caption. It is also inset 4
// from top and bottom, so it is 56 high. For Opt's 550-wide caption the text gets about 444.4.
pictures::TCaptionLayout DialogCaptionLayout(const TGraphDialog& dialog, int language) {
  const double ornament = CaptionHeight * 0.55;
  const int w = dialog.FCaptionWidth;
  // The picture name is "GForm" + dialog name + the language's picture suffix, so languages
  // sharing a suffix write the same picture name.
  return {std::string("GForm") + dialog.FName + LanguageInfo(language).FPictureSuffix, w,
          CaptionHeight, pictures::Q(Text(dialog.FTitle, language)),
          QRectF(ornament * 1.5, 4, w - ornament * 3.0, CaptionHeight - 8)};
}

// Languages are walked in index order, and set::insert returns false for a suffix already seen.
// Each suffix therefore appears once, tied to the lowest-indexed language that writes it.
std::vector<TPictureLanguage> PictureLanguages() {
  std::vector<TPictureLanguage> out;
  std::set<std::string> seen;
  for (int language = 0; language < LanguageCount; ++language) {
    const std::string suffix = LanguageInfo(language).FPictureSuffix;
    if (seen.insert(suffix).second) out.push_back({suffix, language});
  }
  return out;
}

}  // namespace dorvessa::graph
