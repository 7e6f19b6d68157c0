// TForm1 at the table: the game rules' events turned into pictures, flights, sounds and
// holds, and the local player's mouse on the own hand and the table.
#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolTip>

#include "UHintBalloon.h"

#include "FMain.h"
#include "UAppHints.h"
#include "UCp1251.h"
#include "UDialogMessages.h"
#include "UHintBalloon.h"
#include "UHitTest.h"
#include "UHumanInput.h"
#include "TNetTable.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Treats the Left and Top edges as inside and the Right() and Bottom() edges as outside, so two
// rectangles that touch never both claim the same point.
bool Inside(const TRect& r, const QPoint& at) {
  return at.x() >= r.Left && at.x() < r.Right() && at.y() >= r.Top && at.y() < r.Bottom();
}

// Carries the rectangle over by its origin and size, not by its right and bottom edges.
QRect ToQRect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace

// The window's side of every rule event.
class TForm1::TWindowEvents : public TGameEvents {
 public:
  // Keeps only a reference to the form, so every event it gets must arrive while that form is
  // still alive.
  explicit TWindowEvents(TForm1& form) : F(form) {}

  // The session began when the player was chosen (BeginSession), its row read then.
  void LoadCounters(TGameState& s) override {
    // Gives the rule state the deal number and base score that the window recorded when the
    // session began.
    s.DealNo = F.FStartDealNo;
    s.BaseScore = F.FStartBaseScore;
  }
  // A new deal hides the hands again and clears the no-move mark, so the plates show names and
  // totals again before the table is redrawn.
  void DealLaidOut(const TGameState&) override {
    F.FTexts.OpenHands = false;
    F.FNoMoveSeat = 0;
    F.UpdatePlates();
    F.RefreshTable();
  }
  void SetButton(int button, TButtonCaption caption, bool enabled) override {
    // Only buttons 7 and 8 are handled; any other number is ignored. Button 8 always says "Exit to
    // menu", whatever caption comes with it.
    if (button == 7) {
      F.FButton7Caption = caption;
      // ToBegin and Take have their own words; every other caption shows as "Next game".
      const TWordRow row = caption == TButtonCaption::ToBegin ? Words::ToBegin
                           : caption == TButtonCaption::Take  ? Words::Take
                                                              : Words::NextGame;
      F.Button7->setText(WordText(row));
      FitButtonText(F.Button7);
      F.Button7->setEnabled(enabled);
    } else if (button == 8) {
      F.Button8->setText(WordText(Words::ExitToMenu));
      FitButtonText(F.Button8);
      F.Button8->setEnabled(enabled);
    }
  }
  // Any number other than 7 goes to Button8, unlike SetButton, which ignores unknown numbers.
  void SetButtonEnabled(int button, bool enabled) override {
    (button == 7 ? F.Button7 : F.Button8)->setEnabled(enabled);
  }
  void SetTimer1(int intervalMs, bool running) override {
    // The interval is set even when the timer is being stopped, so a later start uses it.
    F.Timer1->setInterval(intervalMs);
    if (running) {
      F.Timer1->start();
    } else {
      F.Timer1->stop();
    }
  }
  void PlaySound(std::string_view name) override { F.PlaySound(name); }
  void DeckChanged(int) override { F.RefreshTable(); }
  void HandChanged(int) override { F.RefreshTable(); }
  void TableChanged() override { F.RefreshTable(); }
  void PilesChanged() override {
    F.UpdatePlates();
    F.RefreshTable();
  }
  void SlotHighlighted(int, bool) override { F.RefreshTable(); }
  void ShowTurnPointer(int seat) override { F.ShowTurnPointer(seat); }
  // Opens all hands and marks the seat, so UpdatePlates writes "No move" in red on that seat's
  // plate.
  void ShowNoMove(int seat) override {
    F.FTexts.OpenHands = true;
    F.FNoMoveSeat = seat;
    F.UpdatePlates();
    F.RefreshTable();
  }
  void FlyDeckToHand(int seat, int handPlace) override {
    const TGameState& s = F.FState;
    // The start uses DeckLeft + 1, the deck count that still includes the flying card. The end
    // uses a zero-based hand place, hence handPlace - 1.
    F.FlyCard(DealFlightStart(F.FLayout, s.DeckLeft + 1),
              DealFlightEnd(F.FLayout, seat, handPlace - 1), true, BackCard, F.WindowPicture(s));
  }
  void FlyHandToSlot(int seat, int handPlace, int slot) override {
    // The state already holds the card in the slot. The background is therefore drawn from a copy
    // with that slot emptied, so the card is not shown twice.
    TGameState without = F.FState;
    const TCard card = without.Table[slot];
    without.Table[slot] = EmptyCard;
    // The card has already left the hand, so the start is laid out for one card more than the hand
    // now holds; a hand of 5 is placed as a hand of 6.
    const int before = F.FState.HandCount[seat] + 1;
    F.FlyCard(PlayFlightStart(F.FLayout, seat, handPlace, before), PlayFlightEnd(F.FLayout, slot),
              false, card, F.WindowPicture(without));
  }
  void FlyToPile(int seat, const std::vector<TFlyingCard>& cards) override {
    TGameState without = F.FState;
    // The background for the group flight is drawn from a copy with no selection, so no highlight
    // shows under the flying cards.
    without.Selected.Clear();
    F.FlyCardGroup(seat, cards, F.WindowPicture(without));
  }
  void HoldCapture(int ms) override {
    // Redraws first, so the captured cards are on screen for the whole hold.
    F.RefreshTable();
    F.Hold(ms);
  }
  // The game's own moves go to the other copies of a network game at once: the holds and
  // flights that follow leave the sockets alone.
  void SendDeck(const TGameState& s) override {
    F.FNet->SendDeck(s);
    F.FNet->FlushSockets();
  }
  void SendBegin() override {
    // In a tournament the move goes to the tournament table and the sockets are not flushed here;
    // otherwise it goes to the network partner and is flushed at once.
    if (F.FState.TourneyRunning) return F.FTour->SendBegin();
    F.FNet->SendBegin();
    F.FNet->FlushSockets();
  }
  void SendPut(int handPlace, int slot) override {
    if (F.FState.TourneyRunning) return F.FTour->SendPut(handPlace, slot);
    F.FNet->SendPut(handPlace, slot);
    F.FNet->FlushSockets();
  }
  void SendSelect(int slot) override {
    if (F.FState.TourneyRunning) return F.FTour->SendSelect(slot);
    F.FNet->SendSelect(slot);
    F.FNet->FlushSockets();
  }
  void SendTake() override {
    if (F.FState.TourneyRunning) return F.FTour->SendTake();
    F.FNet->SendTake();
    F.FNet->FlushSockets();
  }
  // The seat is ignored; the tournament's end clock starts whatever seat is given.
  void StartMoveClock(int) override { F.FTour->StartEndClock(); }
  void DealScored(const TGameState&, const std::array<int, 4>&) override {
    F.UpdatePlates();
    F.RefreshTable();
    F.SaveGifRecording();  // a recording holds one deal
  }

 private:
  TForm1& F;
};

std::unique_ptr<TGameEvents> TForm1::MakeEvents() {
  return std::make_unique<TWindowEvents>(*this);
}

void TForm1::ShowTurnPointer(int seat) {
  // Any seat outside 1..PlayerCount turns into 0, meaning no pointer is shown.
  FTexts.PointerSeat = seat >= 1 && seat <= PlayerCount ? seat : 0;
  RefreshTable();
}

QString TForm1::PlayerDisplayName() const {
  // The stored name is in CP1251. It is converted to UTF-8, then the surrounding spaces are
  // trimmed.
  return QString::fromStdString(Utf8FromCp1251(FSession.PlayerName)).trimmed();
}

void TForm1::UpdatePlates() {
  // Seats run from 1, plate arrays from 0, and GameTotal is indexed by seat. Seat 3 of a local
  // game with 42 points gets plate index 2 and the text "PC 3: 42" in yellow.
  for (int seat = 1; seat <= PlayerCount; ++seat) {
    const auto i = static_cast<std::size_t>(seat - 1);
    if (seat == FNoMoveSeat) {
      FTexts.PlateText[i] = WordText(Words::NoMove);
      FTexts.PlateColour[i] = 'r';
      continue;
    }
    // The name comes from the first source that applies, in this order: the tournament, then the
    // network game, then the local player, then a "PC n" label.
    const QString name = FState.TourneyRunning
                             ? QString::fromStdString(Utf8FromCp1251(FTour->PlayerName(seat)))
                         : NetworkGame()      ? NetPlayerName(seat)
                         : seat == LocalSeat ? PlayerDisplayName()
                                             : QStringLiteral("PC %1").arg(seat);
    FTexts.PlateText[i] = name + QStringLiteral(": ") + QString::number(FState.GameTotal[seat]);
    FTexts.PlateColour[i] = 'y';
  }
  FTexts.GameWord = WordText(Words::Game);
}

void TForm1::ShowFlightFrame(const QRect& rect) {
  ++FFlightFrames;
  // Repaints only the given part, clipped to the window, so a frame costs the card's area rather
  // than the whole window.
  repaint(rect.intersected(this->rect()));
  // Keep the window alive on long flights without taking input or a network partner's
  // message, which must not change the game in mid-flight.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Runs pending events at most once every 15 ms, so the processing does not slow the flight.
  if (now - FLastFlightEvents >= 15) {
    FLastFlightEvents = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
  }
}

void TForm1::FlightPause() {
  const int ms = FPace.PauseAfterFrame(FSettings.Speed);
  // Silent mode, or a pace of zero, gives flights no pause between frames.
  if (!FSilent && ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void TForm1::FlyCard(TPoint from, TPoint to, bool eraseAtEnd, TCard card, const QImage& clean) {
  // While this guard is held, FBusyDepth is above zero, so the mouse-up handlers ignore clicks
  // during the flight.
  TBusy busy(FBusyDepth);
  const int w = FLayout.Card.CardW;
  const int h = FLayout.Card.CardH;
  FFlightImage = clean.copy();
  FFlying = true;
  TPoint old = from;
  // Each frame first restores the card-sized area at the previous position from the clean picture,
  // then draws the card at the new position. This way only one copy of the card is ever visible.
  const auto draw = [&](TPoint pos) {
    QPainter p(&FFlightImage);
    p.drawImage(QPointF(old.X, old.Y), clean,
                DevicePixels(QRect(old.X, old.Y, w, h), clean.devicePixelRatio()));
    FView->DrawFlyingCard(p, pos.X, pos.Y, card);
    old = pos;
  };
  draw(from);
  ShowFlightFrame(ToQRect(SpriteFrameRect(from, w, h)));
  TFlightLine line(from, to);
  while (!line.Arrived()) {
    line.Step();
    draw(line.Position());
    ShowFlightFrame(ToQRect(SpriteFrameRect(line.Position(), w, h)));
    FlightPause();
  }
  // Without this step the card would stay painted at its end point. With it, that area is restored
  // from the clean picture so the card vanishes on arrival.
  if (eraseAtEnd) {
    const QRect erase = ToQRect(SpriteEraseRect(to, w, h));
    QPainter p(&FFlightImage);
    p.drawImage(QPointF(erase.topLeft()), clean, DevicePixels(erase, clean.devicePixelRatio()));
    p.end();
    ShowFlightFrame(erase);
  }
  FFlying = false;
  FFlightImage = QImage();
}

// Cards are added until the group refuses one, and the later cards do not fly. faces stays
// parallel to the group's indices, which frame.Drawn uses.
void TForm1::FlyCardGroup(int seat, const std::vector<TFlyingCard>& cards, const QImage& clean) {
  TBusy busy(FBusyDepth);
  TFlightGroup group(FLayout.Card.CardW, FLayout.Card.CardH);
  std::vector<TCard> faces;
  for (const TFlyingCard& c : cards) {
    if (!group.Add(SlotWindowPosition(FLayout, c.Slot), CaptureFlightEnd(FLayout, seat))) break;
    faces.push_back(c.Card);
  }
  FFlightImage = clean.copy();
  FFlying = true;
  // Each frame restores the whole box from the clean picture, then draws only the cards that frame
  // lists.
  while (!group.Done()) {
    const TGroupFrame frame = group.NextFrame();
    const QRect box = ToQRect(frame.Box);
    QPainter p(&FFlightImage);
    p.drawImage(QPointF(box.topLeft()), clean, DevicePixels(box, clean.devicePixelRatio()));
    for (const int i : frame.Drawn) {
      const TPoint at = group.Position(i);
      FView->DrawFlyingCard(p, at.X, at.Y, faces[static_cast<std::size_t>(i)]);
    }
    p.end();
    ShowFlightFrame(box);
    FlightPause();
  }
  FFlying = false;
  FFlightImage = QImage();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // On the title screen, any left click anywhere acts as a click on the title picture.
  if (FTitleShown) {
    if (event->button() == Qt::LeftButton) Image1Click();
    return;
  }
  if (FMenuShown) {
    if (event->button() != Qt::LeftButton) return;
    CloseMenuBalloon();  // a click closes an open balloon first
    // The caption and the side icons are all checked on the same click. On overlapping icons, each
    // of them fires.
    if (CaptionRect().contains(at)) ImCaptionClick();
    for (const TSideIconPlace& icon : FDecor.SideIcons) {
      if (!Inside(icon.Rect, at)) continue;
      if (icon.Icon == TSideIcon::Tourney) ImTRClick();
      if (icon.Icon == TSideIcon::Help) ImHpClick();
      if (icon.Icon == TSideIcon::Account) ImAcClick();
      if (icon.Icon == TSideIcon::Stats) ImageAdvR3Click();
      if (icon.Icon == TSideIcon::Earth) ImageAdvR2Click();
    }
    return;
  }
  if (!FState.GameRunning) return;
  const TRect hand = HandPictureRect(FLayout, LocalSeat);
  const bool onCards = Inside(hand, at) || Inside(FLayout.Table, at);
  // Coordinates are made relative to the hand or the table picture before the handlers run. The
  // hand is tested first.
  if (Inside(hand, at)) {
    ImageCards4MouseUp(event->button(), at.x() - hand.Left, at.y() - hand.Top);
  } else if (Inside(FLayout.Table, at)) {
    ImageStolMouseUp(event->button(), at.x() - FLayout.Table.Left, at.y() - FLayout.Table.Top);
  }
  // The firework after a card action.
  if (onCards && event->button() == Qt::LeftButton && FSettings.SaluteCards && !FSilent) {
    FFirework->Fire(event->globalPosition().toPoint());
  }
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  UpdateCursor(event->position().toPoint());
}

void TForm1::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // The deal picture lies at the window's edge: leaving the window leaves the picture too.
  if (FDealInfoShown) {
    CloseHintBalloons();
    FDealInfoShown = false;
  }
  CloseMenuBalloon();
}

void TForm1::UpdateCursor(const QPoint& at) {
  const bool inGame = !FMenuShown && !FTitleShown && FState.GameRunning;
  // Leaving the deal counter closes its balloon, as does leaving the game.
  if (FDealInfoShown && !(inGame && Inside(FLayout.DealCounter, at))) {
    // Leaving the deal picture, wherever to, closes its balloon.
    CloseHintBalloons();
    FDealInfoShown = false;
  }
  // During a game, the hand and the table decide the pointer on their own, and the rest of the
  // checks are skipped.
  if (!FMenuShown && !FTitleShown && FState.GameRunning) {
    const TRect hand = HandPictureRect(FLayout, LocalSeat);
    if (Inside(hand, at)) {
      ImageCards4MouseMove(at.x() - hand.Left, at.y() - hand.Top);
      return;
    }
    if (Inside(FLayout.Table, at)) {
      ImageStolMouseMove(at.x() - FLayout.Table.Left, at.y() - FLayout.Table.Top);
      return;
    }
  }
  // Resets the pointer first; later steps may turn it back to a hand.
  FormMouseMove();
  // Every side icon shows the hand and, while the mouse is over it, its balloon.
  int overIcon = -1;
  if (FMenuShown) {
    // If icons overlap, the last one in the list wins.
    for (std::size_t i = 0; i < FDecor.SideIcons.size(); ++i) {
      if (Inside(FDecor.SideIcons[i].Rect, at)) overIcon = static_cast<int>(i);
    }
  }
  // The balloon is rebuilt only when the icon under the mouse changes, not on every move over the
  // same icon.
  if (overIcon != FMenuBalloon) {
    CloseMenuBalloon();
    if (overIcon >= 0) ShowSideIconBalloon(overIcon);
  }
  if (FMenuShown) {
    if (overIcon >= 0) SetPointer(true);
    // The information display says what it shows.
    QString hint;
    if (FDecor.ClockShown && Inside(FDecor.Info, at)) {
      hint = QString::fromStdString(InfoFace(FInfoMode, FInfoValue, Language()).Hint);
    }
    if (!hint.isEmpty()) {
      QToolTip::showText(mapToGlobal(at), hint, this, {}, HintHideDelayMs);
      FPlateHintShown = true;
      return;
    }
  }
  if (!FMenuShown && !FTitleShown && FState.GameRunning && Inside(FLayout.DealCounter, at)) {
    ImageKonMouseEnter(mapToGlobal(at));
    return;
  }
  // The plate hint reads captured cards, clubs and bonus cards, e.g. "12:3:1".
  for (int seat = 1; seat <= PlayerCount; ++seat) {
    if (FMenuShown || FTitleShown || !FState.GameRunning || !Inside(FLayout.Plate[seat], at)) {
      continue;
    }
    // A plate's hint: the seat's captured cards, clubs and bonus cards of this deal.
    QToolTip::showText(mapToGlobal(at),
                       QStringLiteral("%1:%2:%3")
                           .arg(FState.TakenCards[seat])
                           .arg(FState.TakenClubs[seat])
                           .arg(FState.TakenBonus[seat]),
                       this, {}, HintHideDelayMs);
    FPlateHintShown = true;
    return;
  }
  // Hides a hint only when this code showed one, so tooltips from elsewhere are left alone.
  if (FPlateHintShown) {
    QToolTip::hideText();
    FPlateHintShown = false;
  }
}

// The deal counts of the current game, one line per figure, while the mouse is over the deal
// picture.
void TForm1::ImageKonMouseEnter(const QPoint&) {
  if (FDealInfoShown) return;  // shown once per visit of the deal picture
  QStringList lines;
  // The first call only reads labels and values from the state. Each label is turned into words
  // through the records message text.
  for (const auto& [label, value] : DealInfoLines(FState, false, 0)) {
    lines << RecordsMessageText(TRecordsMessage().Word(label)) + QLatin1Char(' ') +
                 QString::fromStdString(value);
  }
  // The balloon asks to stand above the deal picture to its left; near the screen's left edge
  // there is no room there and it takes the next side that has some (above to the right).
  const TRect& r = FLayout.DealCounter;
  // The anchor covers exactly the deal counter, so the balloon's arrow points at it.
  FDealAnchor->setGeometry(r.Left, r.Top, r.Width, r.Height);
  ShowInfoBalloon(WordText(Words::InformationAboutGame), lines.join(QLatin1Char('\n')), FDealAnchor,
                  TALHintBalloonArrowPosition::bapTopLeft);
  FDealInfoShown = true;
}

void TForm1::ImageCards4MouseUp(Qt::MouseButton button, int x, int) {
  // Clicks are dropped during flights and dialogs (FBusyDepth > 0), and when no game is running.
  if (FBusyDepth > 0 || !FState.GameRunning) return;
  const int p = HandCardAt(FState, FLayout, LocalSeat, x);
  // A return of 0 means the x position falls on no card.
  if (p == 0) return;
  // A right click only speaks the card and changes nothing, so it takes no busy guard.
  if (button == Qt::RightButton) {
    const TCard card = HandCardToSpeak(FState, p);
    if (!card.IsEmpty() && FSettings.SoundOn) FSound->SpeakCard(card, false);
    return;
  }
  if (button != Qt::LeftButton) return;
  TBusy busy(FBusyDepth);
  // Acceptance is checked before PickHandCard changes the state. The balloon closes only for a
  // real move.
  if (HandClickAccepted(FState, p)) CloseHintBalloons();  // a card move closes any balloon
  if (PickHandCard(FState, p)) RefreshTable();
  // Updates the pointer for the state after the move.
  ImageCards4MouseMove(x, 0);
}

void TForm1::ImageCards4MouseMove(int x, int) {
  const int p = HandCardAt(FState, FLayout, LocalSeat, x);
  const bool hand = p != 0 && HandClickAccepted(FState, p);
  SetPointer(hand);
  FCursorArea = QStringLiteral("ImageCards4");
}

void TForm1::ImageStolMouseUp(Qt::MouseButton button, int x, int y) {
  if (FBusyDepth > 0 || !FState.GameRunning) return;
  // The slot is looked up in table-picture coordinates, the ones passed in by mouseReleaseEvent.
  const int slot = SlotAt(FLayout, x, y);
  if (button == Qt::RightButton) {
    const TCard card = TableCardToSpeak(FState, slot);
    if (!card.IsEmpty() && FSettings.SoundOn) FSound->SpeakCard(card, false);
    return;
  }
  if (button != Qt::LeftButton) return;
  TBusy busy(FBusyDepth);
  // The check before ClickTable changes the state decides whether the balloons close.
  if (TableClickAt(FState, slot) != TTableClick::None) CloseHintBalloons();
  if (ClickTable(FState, slot) != TTableClick::None) RefreshTable();
  ImageStolMouseMove(x, y);
}

void TForm1::ImageStolMouseMove(int x, int y) {
  // Shows the hand pointer only where a left click would be accepted.
  const bool accepted = TableClickAt(FState, SlotAt(FLayout, x, y)) != TTableClick::None;
  SetPointer(accepted);
  FCursorArea = QStringLiteral("ImageStol");
}

void TForm1::FormMouseMove() {
  // Outside the hand and the table, the pointer is always the arrow.
  SetPointer(false);
  FCursorArea = QStringLiteral("Form");
}

}  // namespace dorvessa
