/*
 * Builds the picture names of the dialog looks by joining fixed prefixes with a dialog word, a
 * language suffix or sizes, and maps the design settings to a look.
 */
#include "UDialogLookNames.h"

#include <array>
#include <cstdio>

#include "UWords.h"

namespace dorvessa {

TDialogDesign DialogDesignOf(bool purpleDesign, int auxDesign) {
  if (purpleDesign) return TDialogDesign::Purple;
  // Any AuxDesign other than 1 or 3, including 2, gives the aristocratic look.
  switch (auxDesign) {
    case 1:
      return TDialogDesign::GreyConcise;
    case 3:
      return TDialogDesign::GreyRibbons;
    default:
      return TDialogDesign::GreyAristocratic;
  }
}

std::string PurpleBackgroundName(std::string_view dialog) {
  return "GForm" + std::string(dialog);
}

std::string DialogCaptionName(std::string_view dialog, int language) {
  return "GForm" + std::string(dialog) + LanguageInfo(language).FPictureSuffix;
}

std::string RibbonCaptionName(std::string_view dialog, int language) {
  static constexpr std::array<std::string_view, 8> WithRibbonCaption = {
      "Chat", "Count", "Pw", "Radio", "ServerW", "Stat", "TopTen", "Tour"};
  // Dialogs not in this list fall back to the ordinary caption name.
  for (std::string_view d : WithRibbonCaption) {
    if (d == dialog) return "GForm" + std::string(dialog) + "L";
  }
  return DialogCaptionName(dialog, language);
}

std::string IconStripName(std::string_view icon) {
  return "GIcon48" + std::string(icon);
}

std::string CaptionBarName(int width) {
  return "GCap" + std::to_string(width);
}

std::string RibbonName(int width, int height) {
  char name[32];
  // The height is padded to three digits and the width is not, so 280 and 90 give GLenta280x090.
  std::snprintf(name, sizeof name, "GLenta%dx%03d", width, height);
  return name;
}

}  // namespace dorvessa
