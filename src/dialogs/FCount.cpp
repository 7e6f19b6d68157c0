/*
 * A modal "information about game" dialog. It shows seven count fields under captions in the
 * current language, together with mode animations, an account lamp and, in the purple look, a
 * counter animation. The constructor places the parts by design: grey looks put the mode
 * animations beside the header, while the purple look puts them beside Ok together with the
 * counter. ApplyLanguage sets all texts at construction and again on every show.
 * ShowGameInformation runs the dialog and blocks until it closes.
 */
#include "FCount.h"

#include <QFrame>
#include <QGridLayout>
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

// Index i matches both CountField's row and the grid row built for value i.
constexpr std::array<TWordRow, 7> CountLabels = {
    Words::GeneralNumberOfGame, Words::NumberInCycle, Words::InitialScore, Words::CurrentScore,
    Words::TotalScore,          Words::InitialRating, Words::CurrentRating};

// Rows 0 to 5 map one to one. Every other row, including a negative one or one above 6, returns
// the current rating.
const std::string& CountField(const TCount& c, int row) {
  switch (row) {
    case 0:
      return c.Count_KonAll;
    case 1:
      return c.Count_KonCur;
    case 2:
      return c.Count_ScoBeg;
    case 3:
      return c.Count_ScoCur;
    case 4:
      return c.Count_ScoAll;
    case 5:
      return c.Count_ReiBeg;
    default:
      return c.Count_ReiCur;
  }
}

// The account icon with its lamp at (24, 0), as on the menu screen.
QImage LampPicture(const TDialogContext& context, int kind) {
  const QImage icon = context.Picture("Account48");
  const QImage lamp = context.Picture(AccountLampName(kind));
  // Returns an empty image only when both pictures are missing. Otherwise it draws whichever
  // exists onto a transparent 48 x 48 canvas, with the lamp in the top-right 24 x 24 quarter.
  if (icon.isNull() && lamp.isNull()) return {};
  QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  if (!icon.isNull()) p.drawImage(QRect(0, 0, 48, 48), icon);
  if (!lamp.isNull()) p.drawImage(QRect(24, 0, 24, 24), lamp);
  return picture;
}

}  // namespace

// Account and Club modes have two animations; Tourney and Net have one. An empty second name tells
// the constructor to leave the right box empty. Any mode not listed gives two empty names.
std::array<const char*, 2> CountAnimationNames(TPlayMode mode) {
  switch (mode) {
    case TPlayMode::Account:
      return {"GClubA", "GClubB"};
    case TPlayMode::Club:
      return {"GClubC", "GClubF"};
    case TPlayMode::Tourney:
      return {"GClubE", ""};
    case TPlayMode::Net:
      return {"GClubG", ""};
  }
  return {"", ""};
}

std::vector<TDialogPictures::TFrame> ModeAnimationFrames(const TDialogContext& context,
                                                         std::string_view name, bool purple) {
  const TAssets* assets = context.Pictures ? context.Pictures->Assets() : nullptr;
  constexpr std::string_view own = "GClub";
  // In the purple look, a name made of "GClub" plus exactly one character is first looked up as a
  // library GIF; for example "GClubA" becomes "GifA". If that GIF is missing, or the name has any
  // other form, context.Frames(name) is used.
  if (purple && assets && name.size() == own.size() + 1 && name.substr(0, own.size()) == own) {
    const std::string libraryName = "Gif" + std::string(name.substr(own.size()));
    if (const auto animation = assets->LoadLibraryGif(libraryName, DialogGraphicsLibrary))
      return DialogFrames(*animation);
  }
  return context.Frames(name);
}

// The purple look with a known background takes the background's size. Otherwise the width is
// CountGreyWidth and the height depends on AuxDesign: 510 for 1, 560 for 3, 525 for anything else.
// The constructor then widens this to fit the content.
QSize CountWindowSize(bool purple, QSize background, int auxDesign) {
  if (purple && !background.isEmpty()) return background;
  switch (auxDesign) {
    case 1:
      return {CountGreyWidth, 510};
    case 3:
      return {CountGreyWidth, 560};
    default:
      return {CountGreyWidth, 525};
  }
}

const char* AccountLampName(int kind) {
  // Kind 2 gives "LampY24", 3 gives "LampG24", and any other kind gives "LampR24".
  switch (kind) {
    case 2:
      return "LampY24";
    case 3:
      return "LampG24";
    default:
      return "LampR24";
  }
}

TFormCount::TFormCount(const TCount& count, const std::string& playerName, TPlayMode mode,
                       int accountLamp, const TDialogContext& context, QWidget* parent)
    : QDialog(parent),
      FCount(count),
      FPlayerName(QtFromCp1251(playerName).trimmed()),
      FContext(context) {
  setModal(true);
  FHeader = new TDialogHeader(FContext, {"Count", "COunt"}, this);

  // The mode animations stand beside the header in the grey looks. The purple background
  // keeps its caption band for the title and the dialog's own animated icon, so there they
  // flank "Ok" under the figures instead.
  const bool purple = FHeader->Design() == TDialogDesign::Purple;
  const auto names = CountAnimationNames(mode);
  FLeft = new TAnimationBox(QSize(60, 75), this);
  FRight = new TAnimationBox(QSize(60, 75), this);
  FLamp = new TAnimationBox(QSize(48, 48), this);
  const bool run = FContext.Look.GifAnimation;
  FLeft->SetFrames(ModeAnimationFrames(FContext, names[0], purple), true, 0, run);
  // The right box is filled only when the mode has a second name.
  if (*names[1]) FRight->SetFrames(ModeAnimationFrames(FContext, names[1], purple), true, 0, run);
  FLamp->SetPictures({LampPicture(FContext, accountLamp)});
  FCounter = new TAnimationBox(CountCounterSize, this);
  const TAssets* assets = FContext.Pictures ? FContext.Pictures->Assets() : nullptr;
  // The counter is filled only in the purple look with assets loaded. Otherwise it stays empty and
  // hidden.
  if (purple && assets)
    if (const auto counter = assets->LoadLibraryGif("GGenCount", DialogGraphicsLibrary))
      FCounter->SetFrames(DialogFrames(*counter), true, 0, run);
  // Boxes without a picture give their place to the others.
  FLeft->setVisible(FLeft->HasPicture());
  FRight->setVisible(FRight->HasPicture());
  FCounter->setVisible(FCounter->HasPicture());

  auto* top = new QHBoxLayout;
  if (!purple) top->addWidget(FLeft);
  top->addWidget(FHeader, 1);
  if (!purple) top->addWidget(FRight);
  // The caption bar is drawn as stored: the header takes no more room than a bar that fits
  // between the animations, so the bar and the title on it show whole.
  if (FHeader->Design() == TDialogDesign::GreyAristocratic)
    FHeader->setMaximumWidth(CaptionBarWithin(CountGreyWidth - 2 * 12 - 2 * (60 + 10)));

  QFrame* panel = MakeSheet(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(18, 12, 18, 12);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(6);
  int gridRow = 0;
  // Rows 0 and 1 are deal numbers, 2 to 4 are scores and 5 and 6 are ratings. A rule goes in
  // before rows 2 and 5, so the grid ends up with nine rows and gridRow runs ahead of i.
  for (int i = 0; i < 7; ++i) {
    // A rule between the deal numbers, the scores and the ratings.
    if (i == 2 || i == 5) {
      auto* rule = new QFrame(panel);
      rule->setFrameShape(QFrame::HLine);
      rule->setStyleSheet(QStringLiteral("color: #D8C08A;"));
      grid->addWidget(rule, gridRow++, 0, 1, 2);
    }
    auto& label = FLabels[static_cast<std::size_t>(i)];
    auto& value = FValues[static_cast<std::size_t>(i)];
    label = new QLabel(panel);
    value = new QLabel(panel);
    label->setFont(FContext.RoleFont(2, 17, false));
    SetTextColour(label, LabelColour);
    value->setFont(FContext.RoleFont(2, 18, true));
    SetTextColour(value, ValueColour);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(90);
    value->setText(QString::fromStdString(CountField(FCount, i)).trimmed());
    grid->addWidget(label, gridRow, 0);
    grid->addWidget(value, gridRow, 1);
    ++gridRow;
  }

  FOk = MakeCommandButton(this, FContext);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  // "Ok" in the middle whatever stands at the sides: the lamp (and in the purple look the
  // first animation) on the left, in the purple look the second animation and the counter on
  // the right.
  auto* bottom = new QGridLayout;
  bottom->setHorizontalSpacing(10);
  auto* left = new QHBoxLayout;
  left->setSpacing(10);
  left->addWidget(FLamp, 0, Qt::AlignBottom);
  if (purple) left->addWidget(FLeft, 0, Qt::AlignBottom);
  left->addStretch();
  bottom->addLayout(left, 0, 0);
  bottom->addWidget(FOk, 0, 1, Qt::AlignCenter);
  auto* right = new QHBoxLayout;
  right->setSpacing(10);
  right->addStretch();
  if (purple) {
    right->addWidget(FRight, 0, Qt::AlignBottom);
    right->addWidget(FCounter, 0, Qt::AlignBottom);
  }
  bottom->addLayout(right, 0, 2);
  bottom->setColumnStretch(0, 1);
  bottom->setColumnStretch(2, 1);
  // Both side columns get the same minimum width so Ok stays centred. In the purple look that is
  // one 60 px animation, 10 px spacing and the counter; in grey looks it is the 48 px lamp.
  const int side = purple ? 60 + 10 + CountCounterSize.width() : 48;
  bottom->setColumnMinimumWidth(0, side);
  bottom->setColumnMinimumWidth(2, side);

  auto* column = new QVBoxLayout(this);
  // The purple background's gold frame and corner flourishes stay clear of the controls.
  if (purple)
    column->setContentsMargins(PurpleSide, 8, PurpleSide, 2 * PurpleSide);
  else
    column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(10);
  column->addLayout(top);
  column->addWidget(panel, 1);
  column->addLayout(bottom);
  // Measured only after every part is in place. The window is then fixed to the larger of the
  // design size and this content size.
  const QSize content = column->sizeHint();
  setFixedSize(CountWindowSize(purple, FHeader->BackgroundSize(), FContext.Look.AuxDesign)
                   .expandedTo(content));
  ApplyLanguage();
}

void TFormCount::showEvent(QShowEvent* event) {
  // Applied on every show, so a window that is reused follows a change of language.
  ApplyLanguage();
  QDialog::showEvent(event);
}

void TFormCount::ApplyLanguage() {
  setWindowTitle(WordText(Words::ColumnPlayer) + QStringLiteral(":  ") + FPlayerName);
  FHeader->SetTitle(WordText(Words::InformationAboutGame));
  for (int i = 0; i < 7; ++i)
    FLabels[static_cast<std::size_t>(i)]->setText(
        WordText(CountLabels[static_cast<std::size_t>(i)]));
  FOk->setText(WordText(Words::OkButton));
}

QString TFormCount::ValueText(int row) const {
  // A row outside 0 to 6 returns an empty string instead of indexing the array.
  if (row < 0 || row > 6) return {};
  return FValues[static_cast<std::size_t>(row)]->text();
}

QString TFormCount::LabelText(int row) const {
  if (row < 0 || row > 6) return {};
  return FLabels[static_cast<std::size_t>(row)]->text();
}

void ShowGameInformation(QWidget* parent, const TCount& count, const std::string& playerName,
                         TPlayMode mode, int accountLamp, const TDialogContext& context) {
  // The form lives on the stack. exec() blocks until Ok or close, and the form is destroyed on
  // return.
  TFormCount form(count, playerName, mode, accountLamp, context, parent);
  form.exec();
}

}  // namespace dorvessa
