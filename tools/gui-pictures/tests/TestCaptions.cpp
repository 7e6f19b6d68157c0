#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UCaptionPictures.h"

namespace dorvessa::pictures {
namespace {

TEST(Captions, EveryPictureLanguageHasItsCaptionAndBothBanners) {
  std::set<std::string> names;
  for (const auto& layout : CaptionLayouts()) names.insert(layout.FName);
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
    for (const char* family : {"Cap", "Elite", "Net__"})
      EXPECT_TRUE(names.count(std::string(family) + suffix)) << family << suffix;
  // Japanese and Korean use the English pictures: no further names.
  EXPECT_EQ(names.size(), 24u);
}

TEST(Captions, TextFitsBetweenTheOrnamentsAndStaysLegible) {
  for (const auto& layout : CaptionLayouts()) {
    SCOPED_TRACE(layout.FName + " " + layout.FText.toStdString());
    ASSERT_FALSE(layout.FText.isEmpty());
    const TCaptionText text = FitCaption(layout);
    const QRectF picture(0, 0, layout.FWidth, layout.FHeight);
    EXPECT_TRUE(picture.contains(layout.FTextArea));
    EXPECT_TRUE(layout.FTextArea.contains(text.FInkBox))
        << "ink " << text.FInkBox.left() << ".." << text.FInkBox.right() << " area "
        << layout.FTextArea.left() << ".." << layout.FTextArea.right();
    // Shrinking to fit must not make the name unreadable on the menu screen, where the
    // caption is shown at half its size.
    EXPECT_GE(text.FFont.pixelSize(), layout.FHeight * 0.3);
  }
}

TEST(Captions, AVeryLongNameIsShrunkToFit) {
  TCaptionLayout layout = CaptionLayouts().front();
  layout.FText = QString(60, QChar('W'));
  const TCaptionText text = FitCaption(layout);
  EXPECT_TRUE(layout.FTextArea.contains(text.FInkBox));
}

}  // namespace
}  // namespace dorvessa::pictures
