#include "FEndGame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "UAnimationBox.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

const QColor Purple(0x80, 0x00, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);

QString Number(int64_t n) {
  return QString::number(n);
}

// The reward picture "GQelsT128" with the number written large over it.
QImage RewardPicture(const TDialogContext& context, int reward) {
  QImage picture = context.Picture("GQelsT128");
  if (picture.isNull()) return {};
  picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setFont(context.RoleFont(1, picture.height() / 2, true));
  p.setPen(QColor(0x20, 0x00, 0x00));
  p.drawText(picture.rect().translated(2, 2), Qt::AlignCenter, QString::number(reward));
  p.setPen(QColor(0xFF, 0xFF, 0x00));
  p.drawText(picture.rect(), Qt::AlignCenter, QString::number(reward));
  return picture;
}

}  // namespace

TEndOutcome EndOutcomeOf(const TEndGameInput& input) {
  if (input.ResultPlace == 1) return TEndOutcome::Best;
  if (input.ResultPlace >= 2 && input.ResultPlace <= 10) return TEndOutcome::Good;
  return TEndOutcome::Bad;
}

TEndGameContent EndGameContent(const TEndGameInput& input) {
  TEndGameContent c;
  c.Outcome = EndOutcomeOf(input);
  const QString result = WordText(Words::ResultColon) + Number(input.ResultScore);
  switch (c.Outcome) {
    case TEndOutcome::Best: {
      c.Sound = "WFiBest";
      c.Animation = "GEndBest";
      c.StillFrame = 25;
      c.Lines = {{WordText(Words::Congratulations), 32, Purple},
                 {WordText(Words::ResultTheBest), 28, Purple},
                 {result, 28, Green}};
      TWordRow title{};
      bool hasTitle = true;
      if (input.Mode == TPlayMode::Account)
        title = Words::BecomeVicePresident;
      else if (input.Mode == TPlayMode::Net)
        title = Words::BecomeBachelor;
      else if (input.Mode == TPlayMode::Club && !input.AccountLoggedIn)
        title = Words::BecomeMaster;
      else
        hasTitle = false;
      if (hasTitle) c.Lines.push_back({WordText(title), 22, Purple});
      break;
    }
    case TEndOutcome::Good:
      c.Sound = "WFiGood";
      c.Animation = "GEndGood";
      c.StillFrame = 24;
      c.Lines = {{WordText(Words::Congratulations), 32, Maroon},
                 {WordText(Words::GoodResult), 28, Maroon},
                 {result, 28, Green},
                 {WordText(Words::HitTopTen), 22, Maroon}};
      break;
    case TEndOutcome::Bad: {
      c.Sound = "WFiBads";
      c.Animation = "GEndBads";
      c.AnimationLoops = true;
      // A looping animation stands on frame 3 when animations are off; a world place above
      // ten is "another place" and shows frame 24.
      c.StillFrame = input.ResultPlace > 10 ? 24 : 3;
      QString line = result;
      if (input.ResultPlace > 10)
        line += QStringLiteral(" ; ") + WordText(Words::PlaceColon) + Number(input.ResultPlace);
      c.Lines = {{WordText(Words::OurRegrets), 32, Navy},
                 {WordText(Words::ResultCouldBeBetter), 20, Navy},
                 {line, 28, Green},
                 {WordText(Words::NotInTopTen), 20, Navy}};
      break;
    }
  }
  if (c.Outcome != TEndOutcome::Bad)
    c.PlacePicture =
        QStringLiteral("GPlace%1").arg(input.ResultPlace, 2, 10, QLatin1Char('0')).toStdString();
  if (input.Mode == TPlayMode::Account) {
    c.AccountIcon = true;
    if (input.RewardQels > 0)
      c.RewardLine = WordText(Words::YouGet) + QLatin1Char(' ') + Number(input.RewardQels) +
                     QLatin1Char(' ') + WordText(Words::Qels) + QStringLiteral("!!!");
  }
  switch (input.Mode) {
    case TPlayMode::Account:
      c.CornerAnimation = "GClubB";
      break;
    case TPlayMode::Club:
      if (!input.AccountLoggedIn) c.CornerAnimation = "GClubF";
      break;
    case TPlayMode::Net:
      c.CornerAnimation = "GClubG";
      break;
    case TPlayMode::Tourney:
      break;
  }
  return c;
}

TFormEndGame::TFormEndGame(const TEndGameInput& input, const TDialogContext& context,
                           QWidget* parent)
    : QDialog(parent), FInput(input), FContext(context), FContent(EndGameContent(input)) {
  setModal(true);
  setWindowTitle(WordText(Words::CompletionOfGame));
  auto* header = new TDialogHeader(FContext, {"EndG", "Tour"}, this);
  header->SetTitle(WordText(Words::CompletionOfGame));

  const bool run = FContext.Look.GifAnimation;
  FResult = new TAnimationBox(QSize(150, 150), this);
  FResult->SetFrames(FContext.Frames(FContent.Animation), FContent.AnimationLoops,
                     FContent.StillFrame - 1, run);
  FCorner = new TAnimationBox(QSize(60, 75), this);
  if (!FContent.CornerAnimation.empty())
    FCorner->SetFrames(CornerFrames(header->Design() == TDialogDesign::Purple), true, 0, run);
  FAccount = new TAnimationBox(QSize(32, 32), this);
  if (FContent.AccountIcon) FAccount->SetPictures({FContext.Picture("Account48")});

  FAccount->setVisible(FAccount->HasPicture());
  FCorner->setVisible(FCorner->HasPicture());
  auto* top = new QHBoxLayout;
  const bool purple = header->Design() == TDialogDesign::Purple;
  if (!purple) top->addWidget(FAccount, 0, Qt::AlignTop);  // purple: the icon's place
  top->addWidget(header, 1);
  if (purple) top->addWidget(FAccount, 0, Qt::AlignTop);
  top->addWidget(FCorner);

  // The texts on a sheet of warm paper with a gold edge.
  QFrame* sheet = MakeSheet(this);
  auto* texts = new QVBoxLayout(sheet);
  texts->setContentsMargins(16, 12, 16, 14);
  texts->setSpacing(8);
  for (const TEndLine& line : FContent.Lines) {
    auto* label = new QLabel(line.Text, sheet);
    label->setFont(FContext.RoleFont(2, line.Height, true));
    SetTextColour(label, line.Colour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(480);
    texts->addWidget(label);
  }
  if (!FContent.RewardLine.isEmpty()) {
    auto* reward = new QLabel(FContent.RewardLine, sheet);
    reward->setFont(FContext.RoleFont(2, 28, true));
    SetTextColour(reward, Green);
    reward->setAlignment(Qt::AlignCenter);
    texts->addWidget(reward);
  }

  // Pictures: the result animation, the medal with its place, the reward.
  FMedal = new TAnimationBox(QSize(120, 150), this);
  if (!FContent.PlacePicture.empty())
    FMedal->SetPictures({FContext.Picture("GMedal"), FContext.Picture(FContent.PlacePicture)});
  FReward = new TAnimationBox(QSize(128, 128), this);
  if (!FContent.RewardLine.isEmpty()) FReward->SetPictures({FContext.Picture("GQels128")});
  auto* rewardNumber = new TAnimationBox(QSize(128, 128), this);
  if (!FContent.RewardLine.isEmpty())
    rewardNumber->SetPictures({RewardPicture(FContext, FInput.RewardQels)});
  for (TAnimationBox* box : {FResult, FMedal, FReward, rewardNumber})
    box->setVisible(box->HasPicture());
  QHBoxLayout* pictures = CentredRow({FResult, FMedal, FReward, rewardNumber});

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 8, 14, 12);
  column->setSpacing(12);
  column->addLayout(top);
  column->addWidget(sheet);
  column->addLayout(pictures);
  FOk = AddOkRow(this, column, FContext, true);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<TDialogPictures::TFrame> TFormEndGame::CornerFrames(bool purple) const {
  // The purple look takes the mode animations of the dialog graphics library: "GClubB" is
  // "GifB" there, "GClubF" "GifF", "GClubG" "GifG".
  const TAssets* assets = FContext.Pictures ? FContext.Pictures->Assets() : nullptr;
  if (purple && assets && FContent.CornerAnimation.size() == 6) {
    const std::string name = "Gif" + FContent.CornerAnimation.substr(5);
    if (const auto animation = assets->LoadLibraryGif(name, DialogGraphicsLibrary))
      return DialogFrames(*animation);
  }
  return FContext.Frames(FContent.CornerAnimation);
}

int TFormEndGame::CurrentFrame() const {
  return FResult->CurrentFrame();
}

void TFormEndGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FSoundPlayed) return;
  FSoundPlayed = true;
  FContext.Play(FContent.Sound);
}

TEndGameInput ClubEndGameInput(const TCycleEntry& entry, bool netGame, bool accountLoggedIn) {
  TEndGameInput input;
  input.ResultPlace = entry.Place;
  input.ResultScore = entry.Score;
  input.Mode = netGame ? TPlayMode::Net : TPlayMode::Club;
  input.AccountLoggedIn = accountLoggedIn;
  return input;
}

void ShowEndGame(QWidget* parent, const TEndGameInput& input, const TDialogContext& context) {
  TFormEndGame form(input, context, parent);
  form.exec();
}

}  // namespace dorvessa
