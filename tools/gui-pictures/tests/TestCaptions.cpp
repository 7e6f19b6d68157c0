#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UCaptionPictures.h"

namespace dorvessa::pictures {
namespace {

TEST(Captions, EveryPictureLanguageHasItsCaptionAndBothBanners) {
  std::set<std::string> names;
  for (const auto& spec : CaptionSpecs()) names.insert(spec.FName);
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
    for (const char* family : {"Cap", "Elite", "Net__"})
      EXPECT_TRUE(names.count(std::string(family) + suffix)) << family << suffix;
  // Japanese and Korean use the English pictures: no further names.
  EXPECT_EQ(names.size(), 24u);
}

TEST(Captions, TextFitsBetweenTheOrnamentsAndStaysLegible) {
  for (const auto& spec : CaptionSpecs()) {
    SCOPED_TRACE(spec.FName + " " + spec.FText.toStdString());
    ASSERT_FALSE(spec.FText.isEmpty());
    const TCaptionText text = FitCaption(spec);
    const QRectF picture(0, 0, spec.FWidth, spec.FHeight);
    EXPECT_TRUE(picture.contains(spec.FTextArea));
    EXPECT_TRUE(spec.FTextArea.contains(text.FInkBox))
        << "ink " << text.FInkBox.left() << ".." << text.FInkBox.right() << " area "
        << spec.FTextArea.left() << ".." << spec.FTextArea.right();
    // Shrinking to fit must not make the name unreadable on the menu screen, where the
    // caption is shown at half its size.
    EXPECT_GE(text.FFont.pixelSize(), spec.FHeight * 0.3);
  }
}

TEST(Captions, AVeryLongNameIsShrunkToFit) {
  TCaptionSpec spec = CaptionSpecs().front();
  spec.FText = QString(60, QChar('W'));
  const TCaptionText text = FitCaption(spec);
  EXPECT_TRUE(spec.FTextArea.contains(text.FInkBox));
}

}  // namespace
}  // namespace dorvessa::pictures
