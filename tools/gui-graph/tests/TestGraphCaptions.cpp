// The dialogs' caption pictures: one per dialog and picture language, the title readable and
// inside its picture, and the picture leaving the dialog's icon its place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UGraphContents.h"

namespace dorvessa::graph {
namespace {

const char* const DialogNames[] = {"About",   "Acc1", "Adv",   "Chat",   "Count", "EndG",
                                   "History", "Opt",  "Pass",  "Pw",     "Radio", "ServerW",
                                   "Speed",   "Stat", "Thank", "TopTen", "Tour",  "Wait"};

TEST(GraphCaptions, EveryDialogHasACaptionInEveryPictureLanguage) {
  std::set<std::string> names;
  for (const TGraphDialog& dialog : GraphDialogs())
    for (int language = 0; language < LanguageCount; ++language)
      names.insert(DialogCaptionLayout(dialog, language).FName);
  for (const char* dialog : DialogNames)
    for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
      EXPECT_TRUE(names.count(std::string("GForm") + dialog + suffix)) << dialog << suffix;
  // Japanese and Korean read the English pictures: no names beyond these.
  EXPECT_EQ(names.size(), std::size(DialogNames) * 8);
  EXPECT_EQ(PictureLanguages().size(), 8u);
}

TEST(GraphCaptions, TitleFitsAndStaysLegibleInEveryLanguage) {
  for (const TGraphDialog& dialog : GraphDialogs())
    for (const TPictureLanguage& language : PictureLanguages()) {
      const auto layout = DialogCaptionLayout(dialog, language.FLanguage);
      SCOPED_TRACE(layout.FName + " " + layout.FText.toStdString());
      ASSERT_FALSE(layout.FText.trimmed().isEmpty());
      const auto text = pictures::FitCaption(layout);
      EXPECT_TRUE(QRectF(0, 0, layout.FWidth, layout.FHeight).contains(layout.FTextArea));
      EXPECT_TRUE(layout.FTextArea.contains(text.FInkBox));
      // Shown at full size in the dialog: below 20 pixels a long title gets hard to read.
      EXPECT_GE(text.FFont.pixelSize(), 20);
    }
}

TEST(GraphCaptions, CaptionLeavesTheIconItsPlaceAndRibbonsExist) {
  std::set<std::string> ribbons = {"Chat",    "Count", "Pw",     "Radio",
                                   "ServerW", "Stat",  "TopTen", "Tour"};
  for (const TGraphDialog& dialog : GraphDialogs()) {
    SCOPED_TRACE(dialog.FName);
    // Centred at the top, the caption must clear the icon at (16, 18) and its gap.
    EXPECT_GE((dialog.FWidth - dialog.FCaptionWidth) / 2, 16 + IconSize + 8);
    EXPECT_EQ(dialog.FRibbonWidth > 0, ribbons.erase(dialog.FName) == 1);
  }
  EXPECT_TRUE(ribbons.empty());
}

}  // namespace
}  // namespace dorvessa::graph
