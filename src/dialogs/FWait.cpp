/*
 * Follows a network game's set-up while it waits, through two paths: the set-up's Changed hook
 * calls Refresh, and a timer looks at WaitError every WaitTickMs. On the host, Refresh shows the
 * joined players' lines and enables "Ok" while disabling "Cancel"; on a client it accepts the
 * dialog once the join phase reaches 2. FSetupDone marks an accepted dialog and makes later
 * changes, Cancel clicks and Refresh calls do nothing. The destructor clears the hook, so the
 * set-up must outlive the dialog.
 */
#include "FWait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FCount.h"
#include "UAnimationBox.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UNetSetup.h"
#include "UWordsRows.h"

namespace dorvessa {

TFormWait::TFormWait(TNetSetup& setup, bool host, const TDialogContext& context,
                     QWidget* parent)
    : QDialog(parent), FSetup(setup), FHost(host), FContext(context) {
  setModal(true);
  FHeader = new TDialogHeader(FContext, {"Wait", ""}, this);
  // The animation follows the header's actual design, which may be grey after a fall-back even
  // when the settings ask for purple.
  const bool purple = FHeader->Design() == TDialogDesign::Purple;
  // Cards travelling between two screens, the network game's animation.
  FAnimation = new TAnimationBox(QSize(60, 75), this);
  FAnimation->SetFrames(ModeAnimationFrames(FContext, "GClubG", purple), true, 0,
                        FContext.Look.GifAnimation);
  // A hidden box takes no room in the layout, so the lines move left when there is no animation.
  FAnimation->setVisible(FAnimation->HasPicture());

  auto* lines = new QVBoxLayout;
  lines->setSpacing(6);
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    FLines[i] = new QLabel(this);
    FLines[i]->setFont(FContext.RoleFont(2, 16, i == 0));
    SetTextColour(FLines[i], i == 0 ? ValueColour : LabelColour);
    lines->addWidget(FLines[i]);
    FLines[i]->setVisible(i == 0);
  }
  lines->addStretch();
  auto* middle = new QHBoxLayout;
  middle->setSpacing(16);
  middle->addWidget(FAnimation, 0, Qt::AlignTop);
  middle->addLayout(lines, 1);

  FOk = MakeCommandButton(this, FContext);
  FCancel = MakeCommandButton(this, FContext);
  // "Ok" stays disabled until Refresh sees a remote count of 0 or more.
  FOk->setEnabled(false);
  FOk->setVisible(FHost);  // only the host starts the game
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 14);
  column->setSpacing(12);
  column->addWidget(FHeader);
  column->addLayout(middle);
  column->addLayout(CentredRow({FOk, FCancel}));
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(FOk, &QPushButton::clicked, this, &TFormWait::OkClick);
  connect(FCancel, &QPushButton::clicked, this, &TFormWait::CancelClick);
  FTimer.setInterval(WaitTickMs);
  connect(&FTimer, &QTimer::timeout, this, &TFormWait::TimerTick);
  FTimer.start();
  // The hook is set after the buttons and lines exist, because Refresh touches them.
  FSetup.Changed = [this] { Refresh(); };
  ApplyLanguage();
  Refresh();
}

TFormWait::~TFormWait() {
  FSetup.Changed = nullptr;
}

void TFormWait::ApplyLanguage() {
  setWindowTitle(WordText(Words::PleaseWait));
  FHeader->SetTitle(WordText(Words::PleaseWait));
  // FErrorShown keeps the error text when the language is applied again at showing, instead of the
  // waiting text.
  FLines[0]->setText(FErrorShown ? WordText(Words::NoAccessibleGames)
                                 : WordText(FHost ? Words::WaitingForPlayers : Words::WaitingForGame));
  FLines[1]->setText(WordText(Words::SecondPlayerConnected));
  FLines[2]->setText(WordText(Words::ThirdPlayerConnected));
  FLines[3]->setText(WordText(Words::FourthPlayerConnected));
  FOk->setText(WordText(Words::OkButton));
  FCancel->setText(WordText(Words::CancelButton));
}

void TFormWait::showEvent(QShowEvent* event) {
  ApplyLanguage();
  QDialog::showEvent(event);
}

void TFormWait::TimerTick() {
  // The timer keeps running after the error is found; later ticks only set the same text again.
  if (!FSetup.WaitError()) return;
  FErrorShown = true;
  FLines[0]->setText(WordText(Words::NoAccessibleGames));
}

void TFormWait::Refresh() {
  // Once accepted, later set-up changes are ignored, so accept is not called a second time.
  if (FSetupDone) return;
  if (!FHost) {
    // A client does nothing before phase 2.
    if (FSetup.JoinPhase() >= 2) {
      FSetupDone = true;
      accept();
      return;
    }
    return;
  }
  const int joined = FSetup.RemoteCount();
  if (joined >= 0) {
    FOk->setEnabled(true);
    FCancel->setEnabled(false);
  }
  for (int k = 1; k <= 3; ++k) PlayerLine(k)->setVisible(joined >= k - 1);
}

void TFormWait::OkClick() {
  // Checked again here, because a click may come on a client or before anyone has joined.
  if (!FHost || FSetup.RemoteCount() < 0) return;
  FSetupDone = true;
  accept();
}

void TFormWait::CancelClick() {
  if (FSetupDone) return;
  // The set-up is given up first, then QDialog::reject closes the dialog directly, not through the
  // override below.
  FSetup.CancelSetup();
  QDialog::reject();
}

// Esc and the window's close box act as "Cancel" while it may be pressed; once a player has
// joined the host can only start the game.
void TFormWait::reject() {
  // While "Cancel" is disabled, Escape and the close box do nothing.
  if (FCancel->isEnabled()) CancelClick();
}

}  // namespace dorvessa
