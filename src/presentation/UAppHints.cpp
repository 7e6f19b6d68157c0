/*
 * Sets up the application's hints: a proxy style that shortens the tooltip wake-up delay, red
 * tooltip text through the tooltip palette, and an application event filter that shows each
 * widget's own tooltip with a fixed hide delay. Separately, an event filter per control opens an
 * info balloon when the mouse enters and deletes it when the mouse leaves, the control is pressed,
 * disabled or hidden.
 */
#include "UAppHints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include "UHintBalloon.h"

namespace dorvessa {

namespace {

// The delay before a hint shows.
class THintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only the wake-up delay is changed; every other style hint goes to the wrapped style.
    if (hint == SH_ToolTip_WakeUpDelay) return HintShowDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Shows every widget's own hint for the fixed time; Qt's default grows with the text.
class THintDuration : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only tooltip events of widgets with their own text are taken over; returning true keeps Qt
    // from showing its own tooltip with the length-based time.
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
      return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const QString text = widget->toolTip();
    if (text.isEmpty()) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), text, widget, {}, HintHideDelayMs);
    return true;
  }
};

class TBalloonOnHover : public QObject {
 public:
  TBalloonOnHover(QWidget* control, std::function<QString()> title, std::function<QString()> text,
                  TALHintBalloonArrowPosition arrow)
      : QObject(control),
        FControl(control),
        FTitle(std::move(title)),
        FText(std::move(text)),
        FArrow(arrow) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FControl) {
      switch (event->type()) {
        case QEvent::Enter:
          if (FControl->isEnabled()) {
            // Other balloons are closed first so that only one stands at a time, and the title and
            // text functions are called at each entry so they give the texts of that moment.
            CloseHintBalloons();
            FShown = ShowInfoBalloon(FTitle(), FText(), FControl, FArrow);
          }
          break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::EnabledChange:
        case QEvent::Hide:
          // The QPointer turns null if the balloon is destroyed elsewhere, so delete only reaches
          // a living balloon.
          if (!FShown.isNull()) delete FShown.data();
          break;
        default:
          break;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* FControl;
  std::function<QString()> FTitle, FText;
  TALHintBalloonArrowPosition FArrow;
  QPointer<TALHintBalloon> FShown;
};

}  // namespace

void InstallApplicationHints(QApplication& app) {
  // The proxy wraps a new style of the current style's name; QApplication takes ownership of the
  // style.
  QApplication::setStyle(new THintStyle(QApplication::style()->name()));
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipText, HintTextColour);
  QToolTip::setPalette(palette);
  app.installEventFilter(new THintDuration(&app));
}

void AttachInfoBalloon(QWidget* control, std::function<QString()> title,
                       std::function<QString()> text, TALHintBalloonArrowPosition arrowPosition) {
  if (control == nullptr) return;
  control->installEventFilter(
      new TBalloonOnHover(control, std::move(title), std::move(text), arrowPosition));
}

}  // namespace dorvessa
