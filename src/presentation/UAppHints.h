#pragma once
// The application's hints: every ordinary hint (tooltip) is shown in red, a quarter of a
// second after the mouse stops over its control, and hidden again after five seconds; and
// the program's info balloon for a control that shows one while the mouse is over it.
//
//   InstallApplicationHints(app);   // once, before the first window
//   AttachInfoBalloon(button, [] { return title; }, [] { return text; }, bapBottomRight);

#include <QColor>
#include <QString>
#include <functional>

#include "UHintBalloonGeometry.h"

class QApplication;
class QWidget;

namespace dorvessa {

inline constexpr int HintShowDelayMs = 250;
inline constexpr int HintHideDelayMs = 5000;
inline const QColor HintTextColour{0xFF, 0x00, 0x00};

void InstallApplicationHints(QApplication& app);

// While the mouse is over `control` the info balloon (ShowInfoBalloon) stands at it with the
// texts of the moment; leaving the control or pressing it closes the balloon. A disabled
// control shows none.
void AttachInfoBalloon(QWidget* control, std::function<QString()> title,
                       std::function<QString()> text, TALHintBalloonArrowPosition arrowPosition);

}  // namespace dorvessa
