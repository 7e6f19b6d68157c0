/*
 * Connects the main window to the rated game. TRatedGame is built with the online client and with
 * this object as its UI, so its Wrongs, Pause and AskRepeat calls come back here. StartRatedGame
 * acts only in account state 3 and drops the account to state 1 when starting fails. SettleAtEnd
 * runs the settlement with the waiting banner on screen. The banner is a child label made on its
 * first show, then redrawn and shown again on later calls, and only hidden in between. Statistics
 * reports go to the free functions with the online session's client.
 */
#include "URatedWindow.h"

#include <cmath>

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "UDialogKit.h"
#include "UDorvInt.h"
#include "UOnlineSession.h"
#include "USession.h"
#include "UWindowDialogs.h"
#include "UWordsRows.h"

namespace dorvessa {

TRatedWindow::TRatedWindow(QWidget& window, TWindowDialogs& dialogs, TOnlineSession& online,
                           THooks hooks)
    : FWindow(window),
      FDialogs(dialogs),
      FOnline(online),
      FHooks(std::move(hooks)),
      FGame(online.Client(), *this) {}

TRatedWindow::~TRatedWindow() = default;

bool TRatedWindow::StartRatedGame(TGameState& s) {
  // Any state other than an account game returns false without touching the state.
  if (s.AccountState != 3) return false;
  if (FGame.Start()) return true;
  FDialogs.ShowError(&FWindow, WordText(Words::CouldNotConnect));
  // After the error box the player is logged out, so the window no longer treats this as an
  // account game.
  s.AccountState = 1;
  return false;
}

bool TRatedWindow::SettleAtEnd(const TGameState& s) {
  // With no account game or no open rated game, nothing is settled and no banner appears.
  if (s.AccountState != 3 || !FGame.RatedGameOpen()) return false;
  // The banner goes up before Settle and comes down after it; Settle may call back into Pause or
  // AskRepeat while it is shown.
  ShowWaitBanner(true);
  const TSettleResult result = FGame.Settle(s.GameScore, s.ShownScore);
  ShowWaitBanner(false);
  // A settled net or tournament game returns false, since only a local club-mode cycle is posted.
  return result == TSettleResult::Settled && FGame.CycleCompleted() && !s.NetGame &&
         !s.TourneyRunning;
}

TCyclePost TRatedWindow::PostCycle(int32_t shownScore) { return FGame.PostCompletedCycle(shownScore); }

void TRatedWindow::ShowWaitBanner(bool on) {
  if (!on) {
    // The label is kept for the next show; hiding before any show does nothing.
    if (FBanner) FBanner->hide();
    return;
  }
  if (!FBanner) {
    // Parented to the window, so Qt deletes it with the window.
    FBanner = new QLabel(&FWindow);
    // Clicks pass through the banner to the widgets under it.
    FBanner->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // 350 x 80 in the middle: the bar picture, "Please, wait..." in red over it.
  // The window's own background shows around the bar's rounded ends; without the picture a
  // plain plate stands in for it.
  QImage face(350, 80, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  const TDialogContext context = FHooks.Context ? FHooks.Context() : TDialogContext{};
  QPainter p(&face);
  const QImage bar = context.Picture("AdvBar3");
  if (bar.isNull()) {
    p.fillRect(face.rect(), QColor(0xF4, 0xE9, 0xCF));
  } else {
    p.drawImage(QRect(0, 0, 350, 80), bar);
  }
  QFont font = context.RoleFont(1, 32, true);
  p.setFont(font);
  p.setPen(QColor(0xFF, 0x00, 0x00));
  p.drawText(QRect(0, 0, 350, 80), Qt::AlignCenter, WordText(Words::PleaseWait));
  p.end();
  FBanner->setPixmap(QPixmap::fromImage(face));
  // Centred: a window of 800 x 600 gives x = 400 - 175 = 225 and y = 300 - 40 = 260; an odd width
  // of 801 gives 225.5, rounded to 226.
  FBanner->setGeometry(static_cast<int>(std::lround(FWindow.width() / 2.0 - 175)),
                       static_cast<int>(std::lround(FWindow.height() / 2.0 - 40)), 350, 80);
  FBanner->show();
  FBanner->raise();
  // repaint draws at once instead of queuing an update, so the banner is on screen even if the
  // caller blocks next.
  FBanner->repaint();
}

// False before the first show, when no label exists yet.
bool TRatedWindow::WaitBannerShown() const { return FBanner && FBanner->isVisible(); }

bool TRatedWindow::ReportStart(TSettings& settings, std::string_view editionLabel) {
  return dorvessa::ReportStart(FOnline.Client(), settings, editionLabel);
}

void TRatedWindow::ReportGame(const TGameState& s, int32_t dealsPlayed, bool cycleEnded) {
  TGameReportInput game;
  // A tournament takes priority over a net game, so a networked tournament game reports as
  // Tourney.
  game.Kind = s.TourneyRunning ? TReportKind::Tourney
              : s.NetGame      ? TReportKind::Net
                               : TReportKind::Computer;
  game.GameScore = s.GameScore;
  game.DealsPlayed = dealsPlayed;
  game.CycleEnded = cycleEnded;
  // Seat 1 is the host.
  game.Host = s.MySeat == 1;
  game.TourneyPlace = s.TourneySeat;
  dorvessa::ReportGame(FOnline.Client(), game);
}

void TRatedWindow::Wrongs() {
  if (FHooks.PlaySound) FHooks.PlaySound("WWrongs");
}

void TRatedWindow::Pause(int ms) {
  // The window keeps painting; clicks and keys wait, as during a request.
  QEventLoop loop;
  // The timer quits the local loop after ms; the loop is owned by this call, so it cannot outlive
  // it.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool TRatedWindow::AskRepeat(TRatedQuestion question) {
  // The settle failure puts the question on its own line; any other question follows on the same
  // line after a space.
  const QString text = question == TRatedQuestion::SettleFailed
                           ? WordText(Words::CouldNotConnect) + QLatin1Char('\n') +
                                 WordText(Words::RepeatQuestion)
                           : WordText(Words::CantWriteResult) + QLatin1Char(' ') +
                                 WordText(Words::RepeatQuestion);
  return FDialogs.AskRepeat(&FWindow, text);
}

}  // namespace dorvessa
