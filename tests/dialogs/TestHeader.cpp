// The dialog header follows the auxiliary design: which picture it asks for and how tall it is.

#include <gtest/gtest.h>

#include <QPainter>

#include "DialogTestKit.h"
#include "UDialogHeader.h"

namespace dorvessa {
namespace {

TEST(HeaderTest, RibbonAndBarForTheWidth) {
  struct TCase {
    int Width;
    const char* Ribbon;
    const char* Bar;  // the widest bar that fits, the narrowest when none does
  };
  const TCase cases[] = {{100, "GLenta200x100", "GCap150"}, {250, "GLenta200x100", "GCap150"},
                         {279, "GLenta200x100", "GCap150"}, {280, "GLenta200x100", "GCap280"},
                         {400, "GLenta380x120", "GCap300"}, {549, "GLenta380x120", "GCap430"},
                         {700, "GLenta590x116", "GCap610"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Width);
    EXPECT_EQ(RibbonFor(c.Width).Name(), c.Ribbon);
    EXPECT_EQ(CaptionBarName(CaptionBarWithin(c.Width)), c.Bar);
  }
}

TEST(HeaderTest, EachDesignPaintsItsOwnPicture) {
  struct TCase {
    int Design;
    bool RibbonThere;
    std::vector<std::string> Asked;
  };
  const TCase cases[] = {{1, true, {}},
                         {2, true, {"GCap430"}},
                         {3, true, {"GLenta380x120"}},
                         // the ribbon missing, the caption bar takes its place
                         {3, false, {"GLenta380x120", "GCap430"}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Design);
    test::TFakePictures pictures;
    pictures.Still = {{"GCap430", QSize(430, 50)}};
    if (c.RibbonThere) pictures.Still["GLenta380x120"] = QSize(380, 120);
    TDialogContext context;
    context.Pictures = &pictures;
    context.Look.AuxDesign = c.Design;
    TDialogHeader header(context);
    header.SetTitle(QStringLiteral("Speed"));
    header.resize(430, HeaderHeight(c.Design));
    QImage image(header.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    header.render(&image);
    EXPECT_EQ(pictures.Asked, c.Asked);
    EXPECT_EQ(header.sizeHint().height(), HeaderHeight(c.Design));
  }
  // The concise look holds a 64-pixel caption picture, the ribbons the tallest ribbon.
  EXPECT_GE(HeaderHeight(1), 64);
  EXPECT_GE(HeaderHeight(3), 120);
}

}  // namespace
}  // namespace dorvessa
