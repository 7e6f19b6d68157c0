#pragma once
// Finds the texts of a laid-out window that the person would not see whole: a label, button,
// check box, group title, tab or list entry narrower (or, when wrapped, lower) than its text,
// and a control that reaches outside its parent. The screenshot tool and the tests use it to
// keep every dialog readable in every language. Texts painted by hand (titles fitted to their
// bars, caption pictures) are not seen here: they fit themselves.

#include <string>
#include <vector>

class QWidget;

namespace dorvessa {

struct TClippedText {
  std::string Where;  // the control's class and object name, then its parents'
  std::string Text;   // the text that does not fit (UTF-8)
  int Needed = 0;     // the width (or height) it needs, in pixels
  int Given = 0;      // what it has
};

// Every clipped text among the visible descendants of `window`, which must be laid out
// (shown, offscreen is enough). One pixel of slack is allowed for rounding.
std::vector<TClippedText> FindClippedTexts(const QWidget& window);

// "Where: "text" needs N px, has M px" lines, for messages.
std::string DescribeClippedTexts(const std::vector<TClippedText>& clipped);

}  // namespace dorvessa
