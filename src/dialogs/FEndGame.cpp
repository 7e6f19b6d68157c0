/*
 * Turns a finished cycle's place, score, reward and mode into what the end-of-game dialog shows,
 * then lays that out in a window EndGameWidth pixels wide. ShowEndGame builds a TFormEndGame,
 * whose constructor gets its texts, sound and picture names from EndGameContent, which picks the
 * outcome through EndOutcomeOf. The constructor then stacks the content from top to bottom: the
 * header row, the sheet of text lines placed by EndGamePlaces, the result animation beside the
 * medal, an optional reward row and the Ok row, which sets the final height. The sound is played
 * on the first showEvent only, and ClubEndGameInput builds the input for club and network cycles.
 */
#include "FEndGame.h"

#include <algorithm>
#include <functional>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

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
  // The picture is converted to a 32-bit format first, because QPainter cannot draw on indexed or
  // palette images.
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

// Only place 1 is Best and only places 2 to 10 are Good. Every other value is Bad: 0, negative
// places and world places above ten, so an account world place of 57 counts as Bad.
TEndOutcome EndOutcomeOf(const TEndGameInput& input) {
  if (input.ResultPlace == 1) return TEndOutcome::Best;
  if (input.ResultPlace >= 2 && input.ResultPlace <= 10) return TEndOutcome::Good;
  return TEndOutcome::Bad;
}

TEndGameContent EndGameContent(const TEndGameInput& input) {
  TEndGameContent c;
  c.Outcome = EndOutcomeOf(input);
  // All three outcomes share this result text, which is the ResultColon word followed by the
  // decimal score.
  const QString result = WordText(Words::ResultColon) + Number(input.ResultScore);
  switch (c.Outcome) {
    case TEndOutcome::Best: {
      c.Sound = "WFiBest";
      c.Animation = "GEndBest";
      c.StillFrame = 25;
      c.Lines = {{WordText(Words::Congratulations), 32, Purple},
                 {WordText(Words::ResultTheBest), 28, Purple},
                 {result, 28, Green}};
      // The fourth, smaller line names a title only for Account, Net, or Club play with no account
      // logged in. Tournament play, and club play while logged in, leave Best with three lines.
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
      // For place 12 the green line becomes the result, then " ; ", then the place word and "12".
      if (input.ResultPlace > 10)
        line += QStringLiteral(" ; ") + WordText(Words::PlaceColon) + Number(input.ResultPlace);
      c.Lines = {{WordText(Words::OurRegrets), 32, Navy},
                 {WordText(Words::ResultCouldBeBetter), 20, Navy},
                 {line, 28, Green},
                 {WordText(Words::NotInTopTen), 20, Navy}};
      break;
    }
  }
  // Only Best and Good get a medal, so the place is 1 to 10 here. arg pads it to two digits, so
  // place 3 gives "GPlace03".
  if (c.Outcome != TEndOutcome::Bad)
    c.PlacePicture =
        QStringLiteral("GPlace%1").arg(input.ResultPlace, 2, 10, QLatin1Char('0')).toStdString();
  // Account play always shows the account icon. The reward line appears only for a positive
  // reward, so 0 and the failure value -1 show no reward row.
  if (input.Mode == TPlayMode::Account) {
    c.AccountIcon = true;
    if (input.RewardQels > 0)
      c.RewardLine = WordText(Words::YouGet) + QLatin1Char(' ') + Number(input.RewardQels) +
                     QLatin1Char(' ') + WordText(Words::Qels) + QStringLiteral("!!!");
  }
  // Tournament play gets no corner animation, and neither does club play while an account is
  // logged in.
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

// The purple look tells the result lines apart by comparing with the file's Green constant. Those
// lines become light green and every other line becomes yellow.
QColor EndLineColour(const TEndLine& line, bool purple) {
  if (!purple) return line.Colour;
  return line.Colour == Green ? QColor(0x66, 0xFF, 0x66) : QColor(0xFF, 0xFF, 0x00);
}

// With a reward and a shift of 23, the line tops are 103, 143, 183 and 223 and the medal top is
// 263. Without a reward, the same shift gives 123, 198, 273, 348 and 393.
TEndGamePlaces EndGamePlaces(bool reward, int shift) {
  TEndGamePlaces places =
      reward ? TEndGamePlaces{{80, 120, 160, 200}, 240} : TEndGamePlaces{{100, 175, 250, 325}, 370};
  for (int& top : places.LineTops) top += shift;
  places.MedalTop += shift;
  return places;
}

TFormEndGame::TFormEndGame(const TEndGameInput& input, const TDialogContext& context,
                           QWidget* parent)
    : QDialog(parent), FInput(input), FContext(context), FContent(EndGameContent(input)) {
  setModal(true);
  setWindowTitle(WordText(Words::CompletionOfGame));
  auto* header = new TDialogHeader(FContext, {"EndG", "Tour"}, this);
  header->SetTitle(WordText(Words::CompletionOfGame));
  const bool purple = header->Design() == TDialogDesign::Purple;
  const bool reward = !FContent.RewardLine.isEmpty();
  // The side margin differs between the purple background and the grey sheet.
  const int side = purple ? PurpleSide : EndGameSide;

  const bool run = FContext.Look.GifAnimation;
  FResult = new TAnimationBox(QSize(150, 150), this);
  // StillFrame is counted from 1, while the box takes a 0-based index, so the value is lowered by
  // one.
  FResult->SetFrames(FContext.Frames(FContent.Animation), FContent.AnimationLoops,
                     FContent.StillFrame - 1, run);
  FCorner = new TAnimationBox(QSize(60, 75), this);
  if (!FContent.CornerAnimation.empty())
    FCorner->SetFrames(ModeAnimationFrames(FContext, FContent.CornerAnimation, purple), true, 0,
                       run);
  FAccount = new TAnimationBox(QSize(32, 32), this);
  if (FContent.AccountIcon) FAccount->SetPictures({FContext.Picture("Account48")});
  FMedal = new TAnimationBox(QSize(120, 150), this);
  if (!FContent.PlacePicture.empty())
    FMedal->SetPictures({FContext.Picture("GMedal"), FContext.Picture(FContent.PlacePicture)});
  FReward = new TAnimationBox(QSize(128, 128), this);
  auto* rewardNumber = new TAnimationBox(QSize(128, 128), this);
  if (reward) {
    FReward->SetPictures({FContext.Picture("GQels128")});
    rewardNumber->SetPictures({RewardPicture(FContext, FInput.RewardQels)});
  }
  // A box is shown only if it received a picture. Every later layout step tests isHidden, so
  // missing resources simply drop out of the rows.
  for (TAnimationBox* box : {FResult, FCorner, FAccount, FMedal, FReward, rewardNumber})
    box->setVisible(box->HasPicture());

  // The top row: the header between the account icon and the mode animation.
  int headerLeft = side;
  int headerRight = EndGameWidth - side;
  int topBottom = EndGameTop + HeaderHeight(header->Design());
  // The purple background's corners carry gold flourishes and its band the caption picture
  // between them: the mode animation and the account icon flank "Ok" there (below).
  if (!FCorner->isHidden() && !purple) {
    FCorner->move(headerRight - 60, EndGameTop);
    headerRight -= 60 + 10;
    topBottom = std::max(topBottom, EndGameTop + 75);
  }
  if (!FAccount->isHidden() && !purple) {
    FAccount->move(headerLeft, EndGameTop);
    headerLeft += 32 + 10;
  }
  // The caption bar is drawn as stored: the header takes the widest bar that fits its room.
  int headerWidth = headerRight - headerLeft;
  // In the aristocratic design the header is narrowed to the widest caption bar that fits and is
  // centred in its room. A room of 500 with a bar of 480 moves it 10 pixels right.
  if (header->Design() == TDialogDesign::GreyAristocratic) {
    const int bar = CaptionBarWithin(headerWidth);
    headerLeft += (headerWidth - bar) / 2;
    headerWidth = bar;
  }
  header->setGeometry(headerLeft, EndGameTop, headerWidth, HeaderHeight(header->Design()));

  // The texts at their written places, moved down as a whole where the top row reaches
  // lower than the written header; with a reward the block closes up and moves up, and the
  // reward takes the room under the medal.
  const int shift = std::max(0, topBottom + 20 - EndGamePlaces(true, 0).LineTops[0]);
  const TEndGamePlaces places = EndGamePlaces(reward, shift);
  QFrame* sheet = MakeSheet(this);
  // The purple look writes straight on its background, in yellow and green.
  if (purple)
    sheet->setStyleSheet(QStringLiteral("#DialogSheet { background: transparent; border: none; }"));
  // The sheet starts 12 pixels above the first line and ends 10 pixels above the medal. Line
  // geometries are therefore relative to sheetTop.
  const int sheetTop = places.LineTops[0] - 12;
  sheet->setGeometry(side, sheetTop, EndGameWidth - 2 * side, places.MedalTop - 10 - sheetTop);
  const int textWidth = sheet->width() - 32;
  // At most four lines are placed, one per top. Every outcome produces three or four lines.
  const std::size_t shown = std::min(FContent.Lines.size(), places.LineTops.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const TEndLine& line = FContent.Lines[i];
    auto* label = new QLabel(line.Text, sheet);
    // A line too wide for the sheet is written smaller rather than cut.
    QFont font = FContext.RoleFont(2, line.Height, true);
    // Shrinks one pixel at a time and stops at 10 pixels, even if the text is still too wide.
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(line.Text) > textWidth)
      font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    SetTextColour(label, EndLineColour(line, purple));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Letters from a fall-back font (Cyrillic, Chinese) may stand taller than the font's own.
    const int height = std::max(QFontMetrics(font).height(), label->sizeHint().height());
    label->setGeometry(16, places.LineTops[i] - sheetTop, textWidth, height);
  }

  // The result animation and the medal side by side under the texts.
  const auto centreRow = [](std::initializer_list<QWidget*> widgets, int top, int gap) {
    int width = -gap;
    for (QWidget* w : widgets)
      if (!w->isHidden()) width += w->width() + gap;
    int x = (EndGameWidth - width) / 2;
    int bottom = top;
    for (QWidget* w : widgets) {
      if (w->isHidden()) continue;
      w->move(x, top);
      x += w->width() + gap;
      bottom = std::max(bottom, top + w->height());
    }
    return bottom;
  };
  int bottom = centreRow({FResult, FMedal}, places.MedalTop, 24);
  // Keeps the bottom at the medal's top even when both boxes are hidden.
  bottom = std::max(bottom, places.MedalTop);
  if (reward) {
    // The reward line between the two reward pictures.
    auto* line = new QLabel(FContent.RewardLine, this);
    FRewardLine = line;
    FRewardColour = EndLineColour({FContent.RewardLine, 28, Green}, purple);
    line->setFont(FContext.RoleFont(2, 28, true));
    SetTextColour(line, FRewardColour);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    // The text may use what is left between two 128-pixel pictures, each with a 12-pixel gap. In
    // the grey looks that is 600 − 28 − 280 = 292 pixels.
    const int room = EndGameWidth - 2 * side - 2 * (128 + 12);
    line->setFixedSize(
        std::min(room, QFontMetrics(line->font()).horizontalAdvance(FContent.RewardLine) + 24),
        128);
    bottom = centreRow({FReward, line, rewardNumber}, bottom + 10, 12);
  }

  FOk = MakeCommandButton(this, FContext);
  FOk->setText(WordText(Words::OkButton));
  FOk->setDefault(true);
  const std::function<void()> firework = FContext.Firework;
  // The context's firework callback, when one is set, runs before the dialog closes.
  connect(FOk, &QPushButton::clicked, this, [this, firework] {
    if (firework) firework();
    accept();
  });
  // Ok is at least 110 pixels wide and is centred across the window.
  const int okWidth = std::max(110, FOk->sizeHint().width());
  const int okLeft = (EndGameWidth - okWidth) / 2;
  const int okHeight = FOk->minimumHeight();
  // In the purple look the mode animation sits 20 pixels left of Ok on a 75-pixel row, with Ok
  // centred vertically in that row. The account icon sits 20 pixels right of Ok, centred on Ok's
  // middle.
  const bool cornerBelow = purple && !FCorner->isHidden();
  const int rowTop = bottom + 14;
  const int okTop = cornerBelow ? rowTop + (75 - okHeight) / 2 : rowTop;
  FOk->setGeometry(okLeft, okTop, okWidth, okHeight);
  if (cornerBelow) FCorner->move(okLeft - 20 - 60, rowTop);
  if (!FAccount->isHidden() && purple)
    FAccount->move(okLeft + okWidth + 20, okTop + okHeight / 2 - 16);
  const int rowBottom = cornerBelow ? rowTop + 75 : okTop + okHeight;
  // The height ends at the Ok row plus a bottom margin, which is the purple side width or 12
  // pixels.
  setFixedSize(EndGameWidth, rowBottom + (purple ? PurpleSide : 12));
}

int TFormEndGame::CurrentFrame() const {
  return FResult->CurrentFrame();
}

void TFormEndGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The purple look lightens the texts on its face when it is shown; the reward keeps green.
  if (FRewardLine) SetTextColour(FRewardLine, FRewardColour);
  // The flag makes the sound play once, even if the dialog is shown again.
  if (FSoundPlayed) return;
  FSoundPlayed = true;
  FContext.Play(FContent.Sound);
}

// The reward stays 0, so a club or network cycle never shows a reward row.
TEndGameInput ClubEndGameInput(const TCycleEntry& entry, bool netGame, bool accountLoggedIn) {
  TEndGameInput input;
  input.ResultPlace = entry.Place;
  input.ResultScore = entry.Score;
  input.Mode = netGame ? TPlayMode::Net : TPlayMode::Club;
  input.AccountLoggedIn = accountLoggedIn;
  return input;
}

// exec blocks until the dialog closes. The form lives on the stack and is destroyed on return.
void ShowEndGame(QWidget* parent, const TEndGameInput& input, const TDialogContext& context) {
  TFormEndGame form(input, context, parent);
  form.exec();
}

}  // namespace dorvessa
