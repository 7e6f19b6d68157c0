#pragma once
// The caption pictures and mode banners of the menu screen: the game's name ("Cap", 800x140)
// and the mode ("Elite" for local games, "Net__" for network games, 700x80), one picture per
// picture language, drawn in shades of red so that the menu screen's caption colours can
// recolour them. The text shrinks until it fits between the ornaments.

#include <string>
#include <vector>

#include <QFont>
#include <QRectF>
#include <QString>

namespace dorvessa::pictures {

struct TCaptionLayout {
  std::string FName;  // "CapRus"
  int FWidth = 0;
  int FHeight = 0;
  QString FText;
  QRectF FTextArea;  // where the text (with its outline and shadow) must stay
};

// Every caption picture and banner of every picture language.
std::vector<TCaptionLayout> CaptionLayouts();

// The font chosen for the layout's text and the box the drawn text covers (outline and shadow
// included), centred in the text area.
struct TCaptionText {
  QFont FFont;
  QRectF FInkBox;
};
TCaptionText FitCaption(const TCaptionLayout& layout);

}  // namespace dorvessa::pictures
