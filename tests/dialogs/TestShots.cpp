// Every dialog renders offscreen in every language, at a size that shows all its texts whole.

#include <gtest/gtest.h>

#include <set>

#include "UDialogShots.h"
#include "UTextFit.h"
#include "UWords.h"

namespace dorvessa {
namespace {

// Number of distinct colours in a picture, up to a limit: a blank or one-colour picture is
// no picture of a dialog.
int Colours(const QImage& image, int limit) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      seen.insert(image.pixel(x, y));
      if (static_cast<int>(seen.size()) >= limit) return limit;
    }
  return static_cast<int>(seen.size());
}

TEST(ShotsTest, EveryDialogInEveryLanguage) {
  for (const std::string& name : DialogShotNames()) {
    for (int language = 0; language < LanguageCount; ++language) {
      SCOPED_TRACE(name + " " + std::to_string(language));
      std::string clipped = "(not inspected)";
      const QImage image = RenderDialogShot(name, language, nullptr, [&](const QWidget& dialog) {
        clipped = DescribeClippedTexts(FindClippedTexts(dialog));
      });
      EXPECT_EQ(clipped, "");
      ASSERT_FALSE(image.isNull());
      EXPECT_GE(image.width(), 150);
      EXPECT_GE(image.height(), 60);
      EXPECT_LE(image.width(), 1000);
      EXPECT_LE(image.height(), 900);
      EXPECT_GE(Colours(image, 20), 20);
    }
  }
  EXPECT_EQ(Language(), 0);
}

TEST(ShotsTest, LanguagesLookDifferentAndUnknownNamesGiveNothing) {
  EXPECT_NE(RenderDialogShot("count-aristocratic", 0), RenderDialogShot("count-aristocratic", 1));
  EXPECT_TRUE(RenderDialogShot("no-such-dialog", 0).isNull());
  EXPECT_TRUE(RenderDialogShot("count-plaid", 0).isNull());
}

}  // namespace
}  // namespace dorvessa
