#pragma once
// The main window driven like a person drives it: mouse clicks on the buttons, the own hand
// and the table, the main timer's ticks, and the answers of the dialogs. The fixture opens one
// window with its records in a fresh folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <sstream>

#include "FMain.h"
#include "FOptions.h"
#include "UClubTable.h"
#include "UComputer.h"
#include "UDialogKit.h"
#include "UHintBalloon.h"
#include "UHistory.h"
#include "UOwnArchive.h"
#include "UPictureWrite.h"
#include "URating.h"
#include "UScriptedDialogs.h"
#include "USoundNames.h"
#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa::test {

// One window with its records in a fresh folder, past the title screen, silent, no flights.
class TWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FHome.isValid());
    qputenv("XDG_DATA_HOME", FHome.path().toUtf8());
  }
  // `beforePaint` sees the window before its first paint (the start-up steps).
  TForm1& Open(int windowSize = SmallWindow,
               const std::function<void(TForm1&)>& beforePaint = {}) {
    auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
    EXPECT_TRUE(own.has_value());
    auto dialogs = std::make_unique<TScriptedDialogs>();
    FDialogs = dialogs.get();
    FForm = std::make_unique<TForm1>(std::move(*own), std::move(dialogs));
    FForm->SetSilent(true);
    FForm->SetFullScreenClient({1920, 1080});
    if (beforePaint) beforePaint(*FForm);
    FForm->FormPaint();
    FForm->MutableSettings().FlyCards = false;
    FForm->MutableSettings().WindowSize = static_cast<uint8_t>(windowSize);
    FForm->ApplyWindowSize();
    FForm->show();
    FForm->FormKeyUp();
    FForm->Timer1->stop();  // the test ticks the loop itself
    return *FForm;
  }
  std::string ProgramDir() const { return FHome.path().toStdString() + "/qel/dorvessa4"; }
  std::string ClubPath() const { return ProgramDir() + "/Dorvessa4.clb"; }

  // Clicks at a point of the window, as the mouse does.
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(FForm.get(), button, {}, at);
  }
  QPoint HandCardPoint(int place) const {
    const TTableLayout& l = FForm->Layout();
    const TGameState& s = FForm->State();
    const auto cards = HandCardPositions(l, LocalSeat, s.HandCount[LocalSeat], s.SelectedHandCard);
    const TRect& hand = l.Hand[LocalSeat];
    return {hand.Left + cards[static_cast<std::size_t>(place - 1)].X + 2,
            hand.Top + l.Card.CardH / 2};
  }
  QPoint SlotPoint(int slot) const {
    const TTableLayout& l = FForm->Layout();
    const TPoint at = SlotWindowPosition(l, slot);
    return {at.X + l.Card.CardW / 2, at.Y + l.Card.CardH / 2};
  }
  void Click(QPushButton* button) {
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The local player's move, made with the mouse: the best capture when there is one (pick
  // the card, play it to the centre, mark the cards, "Take"), else the first card on the
  // first free slot. A player who can do neither waits for the loop to end the deal.
  void HumanMove() {
    const TGameState& s = FForm->State();
    TByteSet canTake;
    TByteSet best;
    const int place = ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake,
                                    best, s.FiguresHavePoints, s.TableValue);
    if (place > 0) {
      ClickAt(HandCardPoint(place));
      ClickAt(SlotPoint(CentreSlot));
      for (int slot = 1; slot <= 8; ++slot) {
        if (best.Contains(slot)) ClickAt(SlotPoint(slot));
      }
      ASSERT_TRUE(FForm->Button7->isEnabled()) << "a valid capture enables Take";
      Click(FForm->Button7);
      ++FHumanCaptures;
    } else if (const int slot = LowestFreeSlot(s); slot != 0) {
      ClickAt(HandCardPoint(1));
      ClickAt(SlotPoint(slot));
      ++FHumanLays;
    }
  }

  // Plays deals until the window is back on the menu screen; Exit to menu only when Next
  // game is no longer offered. Returns the deals played.
  int PlayToMenu(int maxDeals = 40) {
    int deals = 0;
    for (int step = 0; step < 200000 && !FForm->MenuShown(); ++step) {
      const TGameState& s = FForm->State();
      if (s.PlayPhase == 1 && FForm->Button7->isEnabled()) {
        Click(FForm->Button7);
      } else if (s.Turn == TurnDealOver) {
        ++deals;
        if (FForm->Button7->isEnabled() && deals < maxDeals) {
          Click(FForm->Button7);
        } else {
          Click(FForm->Button8);
        }
      } else if (s.Turn == LocalSeat && s.PlayPhase == 2 && s.Table[CentreSlot].IsEmpty() &&
                 s.HandCount[LocalSeat] > 0) {
        const std::string before = Snapshot();
        HumanMove();
        if (Snapshot() == before) FForm->Timer1Timer();  // stuck: the loop ends the deal
      } else {
        FForm->Timer1Timer();
      }
    }
    return deals;
  }

  // The parts of the state a click may change.
  std::string Snapshot() const {
    const TGameState& s = FForm->State();
    std::ostringstream out;
    for (int seat = 1; seat <= 4; ++seat) {
      for (int p = 1; p <= 4; ++p) out << s.Hands[seat][p].Code();
      out << int(s.HandCount[seat]) << '|';
    }
    for (int slot = 1; slot <= 9; ++slot) {
      out << s.Table[slot].Code() << (s.Selected.Contains(slot) ? "*" : "");
    }
    out << '|' << int(s.Turn) << int(s.PlayPhase) << int(s.SelectedHandCard) << s.SelectedCanTake
        << int(s.TakenCards[4]) << s.DealOver;
    return out.str();
  }

  QTemporaryDir FHome;
  std::unique_ptr<TForm1> FForm;
  TScriptedDialogs* FDialogs = nullptr;
  int FHumanCaptures = 0;
  int FHumanLays = 0;
};

inline std::optional<std::string> MemberRow(const std::string& clubPath, const std::string& name) {
  const auto lines = ReadClubFile(clubPath);
  if (!lines) return std::nullopt;
  for (int i = 0; i < 5; ++i) {
    if ((*lines)[static_cast<std::size_t>(i)].rfind(name, 0) == 0) {
      return (*lines)[static_cast<std::size_t>(i)];
    }
  }
  return std::nullopt;
}

// A deal in the play phase with the local player on turn and a known hand and table.
class TRefusedClicks : public TWindowFixture {
 protected:
  static void Put(TCardRow& cards, TByteRow& ranks, TByteRow& values, int place, int number) {
    cards[place] = CardOfNumber(number);
    ranks[place] = RankOfNumber(number);
    values[place] = ValueOfNumber(number, false);
  }
  void SetUpDeal() {
    TForm1& form = Open();
    FDialogs->Welcome.push_back({true, "Clara", "x"});
    Click(form.Button6);
    TGameState& s = form.MutableState();
    // Hand of seat 4: a five, a seven, a king and an ace; on the table a two and a three.
    for (int p = 1; p <= 4; ++p) ClearPlace(s.Hands[4], s.HandRank[4], s.HandValue[4], p);
    const int hand[4] = {13, 21, 45, 49};
    for (int p = 1; p <= 4; ++p) Put(s.Hands[4], s.HandRank[4], s.HandValue[4], p, hand[p - 1]);
    s.HandCount[4] = 4;
    for (int slot = 1; slot <= 9; ++slot) ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
    Put(s.Table, s.TableRank, s.TableValue, 1, 1);
    Put(s.Table, s.TableRank, s.TableValue, 2, 5);
    s.Turn = LocalSeat;
    form.RefreshTable();
  }
  // The hand place of a card that captures and one that does not.
  std::pair<int, int> CapturingAndNot() const {
    const TGameState& s = FForm->State();
    TByteSet canTake;
    TByteSet best;
    ChooseCapture(s.Hands[4], s.HandValue[4], s.Table, canTake, best, false, s.TableValue);
    int yes = 0;
    int no = 0;
    for (int p = 1; p <= 4; ++p) (canTake.Contains(p) ? yes : no) = p;
    return {yes, no};
  }
};

}  // namespace dorvessa::test
