/*
 * Builds the modal statistics dialog: ten caption and value label pairs on a sheet, a like button
 * and an Ok row. On the first show, Load passes the service's answer (or a default-constructed
 * answer when there is no client) to ShowTotals. ShowTotals fills the values and keeps the like
 * count in FLikes. LikeClick relies on that count and on the settings' passport nick. It may first
 * ask for a nick through the hooks, then sends the like, updates the likes and last-like figures,
 * and saves the settings.
 */
#include "FStat.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "USettings.h"
#include "UServiceClient.h"
#include "UStatReport.h"
#include "UWordsRows.h"
#include "UWorldRecords.h"

namespace dorvessa {

namespace {

// The order matches the value indices ShowTotals fills: 0 to 2 from Stat1 to Stat3, 3 from Stat4,
// and 4 to 9 from StatX[0] to StatX[5].
const TWordRow CaptionRows[10] = {Words::NumberOfStarts,    Words::NumberOfUniqueStarts,
                                  Words::Likes,             Words::LastLike,
                                  Words::GamesPlayedWithPc, Words::CyclesWithPc,
                                  Words::PeopleWinWithPc,   Words::PeopleLossWithPc,
                                  Words::GamesPlayedNet,    Words::GamesPlayedOnline};

}  // namespace

TFStat::TFStat(TServiceClient* client, TSettings& settings, THooks hooks,
               const TDialogContext& context, QWidget* parent)
    : QDialog(parent),
      FClient(client),
      FSettings(settings),
      FHooks(std::move(hooks)),
      FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::Statistics));
  FHeader = new TDialogHeader(FContext, {"Stat", "Stat"}, this);
  FHeader->SetTitle(WordText(Words::Statistics));

  QFrame* sheet = MakeSheet(this);
  auto* sheetColumn = new QVBoxLayout(sheet);
  sheetColumn->setContentsMargins(18, 10, 18, 12);
  sheetColumn->setSpacing(8);
  auto* heading = new QLabel(WordText(Words::WorldStats), sheet);
  heading->setFont(FContext.RoleFont(2, 17, true));
  SetTextColour(heading, ValueColour);
  heading->setAlignment(Qt::AlignHCenter);
  sheetColumn->addWidget(heading);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(3);
  const QFont captionFont = FContext.RoleFont(2, 14);
  const QFont valueFont = FContext.RoleFont(2, 14, true);
  for (int i = 0; i < 10; ++i) {
    const auto at = static_cast<std::size_t>(i);
    FCaptions[at] = new QLabel(WordText(CaptionRows[i]) + QLatin1Char(':'), sheet);
    FCaptions[at]->setFont(captionFont);
    SetTextColour(FCaptions[at], LabelColour);
    FValues[at] = new QLabel(sheet);
    FValues[at]->setFont(valueFont);
    SetTextColour(FValues[at], ValueColour);
    // Reserves the width of a 12-letter text, so values filled in after the first show fit the
    // fixed-size dialog.
    FValues[at]->setMinimumWidth(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("Mmmmmmmmmmmm")));
    grid->addWidget(FCaptions[at], i, 0, Qt::AlignRight);
    grid->addWidget(FValues[at], i, 1, Qt::AlignLeft);
  }
  sheetColumn->addLayout(grid);
  auto* note = new QLabel(WordText(Words::StatsSinceVersion), sheet);
  note->setFont(FContext.RoleFont(2, 12));
  SetTextColour(note, QColor(0x60, 0x60, 0x60));
  note->setAlignment(Qt::AlignHCenter);
  note->setWordWrap(true);
  sheetColumn->addWidget(note);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(sheet);
  auto* like = MakeCommandButton(this, FContext);
  like->setText(WordText(Words::ILikeThisGame));
  FLike = like;
  // The button stays disabled once the settings record a poll answer.
  FLike->setEnabled(!FSettings.PollAnswered);
  connect(FLike, &QPushButton::clicked, this, [this] { LikeClick(); });
  column->addLayout(CentredRow({FLike}));
  FOk = AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
}

void TFStat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Reads only on the first show; later shows keep the totals already shown.
  if (!FLoaded) {
    FLoaded = true;
    Load();
  }
}

void TFStat::Load() {
  FLoaded = true;
  ShowTotals(FClient ? FClient->StatsRead(ServiceGameId) : TAnswer<TQelStat>{});
}

void TFStat::ShowTotals(const TAnswer<TQelStat>& totals) {
  FLoaded = true;
  for (QLabel* value : FValues) value->clear();
  if (!totals.Ok) {
    // An unknown count (-1) stops LikeClick from adding one to a figure that was never read; only
    // the first value shows the no-connection text.
    FLikes = -1;
    FValues[0]->setText(WordText(Words::NoConnect));
    return;
  }
  const TQelStat& s = totals.Value;
  FLikes = s.Stat3;
  FValues[0]->setText(QString::number(s.Stat1));
  FValues[1]->setText(QString::number(s.Stat2));
  FValues[2]->setText(QString::number(s.Stat3));
  // A Stat4 of "#" is shown as an empty value.
  FValues[3]->setText(s.Stat4 == "#" ? QString() : QtFromCp1251(s.Stat4));
  for (std::size_t i = 0; i < 6; ++i) FValues[4 + i]->setText(QString::number(s.StatX[i]));
}

void TFStat::LikeClick() {
  if (FSettings.PollAnswered || !FClient) return;
  if (FSettings.PassportNick == "Incognito") {
    if (!FHooks.AskNick) return;
    // Asks again until a nick passes the check or the question is cancelled. The accepted nick is
    // saved at once, so it is kept even if the send then fails.
    for (;;) {
      const std::optional<std::string> nick = FHooks.AskNick();
      if (!nick) return;  // cancelled
      if (CheckPassportText(*nick, PassportNickLimit) != TPassportCheck::Invalid) {
        FSettings.PassportNick = *nick;
        if (FHooks.SaveSettings) FHooks.SaveSettings();
        break;
      }
    }
  }
  // SendLike gets the shown count, which may be -1. On failure the button stays enabled, so the
  // like can be tried again.
  if (!SendLike(*FClient, FSettings, FLikes)) return;  // the button stays enabled
  FLike->setEnabled(false);
  // Increments only a known count, for example 41 becomes 42.
  if (FLikes >= 0) {
    FLikes += 1;
    FValues[2]->setText(QString::number(FLikes));
  }
  FValues[3]->setText(QtFromCp1251(FSettings.PassportNick));
  // Saves again after a successful send.
  if (FHooks.SaveSettings) FHooks.SaveSettings();
}

}  // namespace dorvessa
