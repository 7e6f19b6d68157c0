// TForm1 and keyboard play (KeyboardPlay): the arrow keys move a focus mark over the own hand
// (Down) and the table slots (Up, then Left and Right), Space makes the mouse's left click on
// what the mark is over, Enter presses the table button ("To Begin", "Take", "Next game").
// Every action goes through the mouse's own handlers, so the rules see the same calls.
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "FMain.h"
#include "UHitTest.h"
#include "UQelCardsButton.h"

namespace dorvessa {

namespace {

int HandCards(const TGameState& s) {
  return std::clamp(int{s.HandCount[LocalSeat]}, 0, TCardRow::High);
}

// One step of `index` within 1..count, wrapping at both ends.
int Step(int index, int count, int by) {
  if (count <= 0) return 1;
  return ((index - 1 + by) % count + count) % count + 1;
}

}  // namespace

bool TForm1::KeyboardPlayActive() const {
  return FSettings.KeyboardPlay && !FTitleShown && !FMenuShown && FState.GameRunning;
}

void TForm1::OnKeyboardPlayChanged() {
  FKeyFocus = {};
  update();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!KeyboardPlayActive() || FBusyDepth > 0 || !KeyboardPlayKey(event->key())) {
    QWidget::keyPressEvent(event);
  }
}

bool TForm1::KeyboardPlayKey(int key) {
  TKeyFocus& f = FKeyFocus;
  const int handCards = HandCards(FState);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int by = key == Qt::Key_Left ? -1 : 1;
      f.Index = Step(f.Index, f.OnTable ? CentreSlot : handCards, by);
      break;
    }
    case Qt::Key_Up:
      if (!f.OnTable) f = {true, CentreSlot};
      break;
    case Qt::Key_Down:
      if (f.OnTable) f = {false, 1};
      break;
    case Qt::Key_Space:
      if (f.OnTable) {
        const TRect r = SlotRect(FLayout, f.Index);
        ImageStolMouseUp(Qt::LeftButton, r.Left + r.Width / 2, r.Top + r.Height / 2);
      } else if (f.Index >= 1 && f.Index <= handCards) {
        const auto x = SpreadHand(FLayout.Hand[LocalSeat].Width, handCards, FLayout.Card.CardW);
        ImageCards4MouseUp(Qt::LeftButton, x[static_cast<std::size_t>(f.Index - 1)] + 1, 0);
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Button7->isVisible() && Button7->isEnabled()) Button7Click();
      break;
    default:
      return false;
  }
  if (!f.OnTable) f.Index = std::clamp(f.Index, 1, std::max(1, HandCards(FState)));
  update();
  return true;
}

QRect TForm1::KeyFocusRect() const {
  const int w = FLayout.Card.CardW;
  const int h = FLayout.Card.CardH;
  if (FKeyFocus.OnTable) {
    const TPoint at = SlotWindowPosition(FLayout, FKeyFocus.Index);
    return {at.X, at.Y, w, h};
  }
  const int n = HandCards(FState);
  if (FKeyFocus.Index < 1 || FKeyFocus.Index > n) return {};
  const auto cards = HandCardPositions(FLayout, LocalSeat, n, FState.SelectedHandCard);
  const TPoint at = cards[static_cast<std::size_t>(FKeyFocus.Index - 1)];
  const TRect& hand = FLayout.Hand[LocalSeat];
  return {hand.Left + at.X, hand.Top + at.Y, w, h};
}

void TForm1::DrawKeyFocus(QPainter& p) const {
  if (!KeyboardPlayActive()) return;
  const QRect r = KeyFocusRect();
  if (r.isEmpty()) return;
  // A bright ring between two dark lines shows on every table design and card face, and
  // apart from the slots' own glow.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.drawRect(r.adjusted(-6, -6, 5, 5));
  p.setPen(QPen(QColor(0, 235, 255), 4));
  p.drawRect(r.adjusted(-3, -3, 2, 2));
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.drawRect(r.adjusted(-1, -1, 0, 0));
}

}  // namespace dorvessa
