// The names of the dialogs' look pictures.
#include <gtest/gtest.h>

#include "UDialogLookNames.h"

namespace dorvessa {
namespace {

// With true the look is purple; with false the number picks a grey look (1 concise, 2
// aristocratic, 3 ribbons), and 0 falls back to aristocratic.
TEST(DialogLook, SettingsChooseTheLook) {
  EXPECT_EQ(DialogDesignOf(true, 1), TDialogDesign::Purple);
  EXPECT_EQ(DialogDesignOf(false, 1), TDialogDesign::GreyConcise);
  EXPECT_EQ(DialogDesignOf(false, 2), TDialogDesign::GreyAristocratic);
  EXPECT_EQ(DialogDesignOf(false, 3), TDialogDesign::GreyRibbons);
  EXPECT_EQ(DialogDesignOf(false, 0), TDialogDesign::GreyAristocratic);
}

TEST(DialogLook, PictureNames) {
  EXPECT_EQ(PurpleBackgroundName("Opt"), "GFormOpt");
  EXPECT_EQ(DialogCaptionName("Opt", 1), "GFormOptRus");
  EXPECT_EQ(DialogCaptionName("Opt", 8), "GFormOptEng");
  // "Chat" and "ServerW" take the suffix "L" whatever the number. "Opt" and "Chatty" take a suffix
  // chosen by the number instead, so the whole name decides, not its start.
  EXPECT_EQ(RibbonCaptionName("Chat", 2), "GFormChatL");
  EXPECT_EQ(RibbonCaptionName("ServerW", 0), "GFormServerWL");
  EXPECT_EQ(RibbonCaptionName("Opt", 2), "GFormOptDeu");
  EXPECT_EQ(RibbonCaptionName("Chatty", 0), "GFormChattyEng");
  EXPECT_EQ(IconStripName("COunt"), "GIcon48COunt");
  EXPECT_EQ(CaptionBarName(430), "GCap430");
  // The height is padded to three digits, so 90 becomes "090".
  EXPECT_EQ(RibbonName(280, 90), "GLenta280x090");
  EXPECT_EQ(RibbonName(590, 116), "GLenta590x116");
}

}  // namespace
}  // namespace dorvessa
