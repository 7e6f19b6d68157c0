/*
 * Shows the tournament top ten in one of three orders and the player's own place in that order.
 * Fill asks the reader callback for a TTourTopTen for the current order and hands a copy to the
 * private sheet widget, which paints it over the scroll picture on its next repaint. The order is
 * a reference to the caller's variable: the constructor clamps it to 0..2, and each click on
 * another radio button writes the new value there and calls Fill again. The sheet holds a
 * reference to the dialog's own context copy, so it lives no longer than the dialog.
 */
#include "FTourTop10.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "UAnimationBox.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

// The list area: the scroll "GSvitok" at 632 x 502 with the rows and the own place on it.
class TTourTopTenSheet : public QWidget {
 public:
  TTourTopTenSheet(const TDialogContext& context, QWidget* parent)
      : QWidget(parent), FContext(context) {
    // The fixed size is the box the scroll is stretched into; every row and place position below
    // is in these pixels.
    setFixedSize(632, 502);
  }
  // Only stores the list and schedules a repaint; paintEvent reads nothing but FShown.
  void Show(const TTourTopTen& t) {
    FShown = t;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QImage scroll = FContext.Picture("GSvitok");
    // Without the scroll picture the sheet is filled with a plain parchment colour, and the text
    // is still drawn.
    if (scroll.isNull()) {
      p.fillRect(rect(), QColor(0xF3, 0xE2, 0xB8));
    } else {
      p.drawImage(rect(), scroll);
    }
    QFont serif = FContext.RoleFont(2, 18, true);
    // The role font's size is replaced by explicit pixel sizes (18 here, then 24 and 48), so the
    // text fits the fixed pixel boxes of the rows.
    serif.setPixelSize(18);
    p.setFont(serif);
    // When the list could not be read, only the red no-connect line near the middle is drawn, and
    // no own place either.
    if (!FShown.ListOk) {
      p.setPen(QColor(0xFF, 0x00, 0x00));
      p.drawText(QRect(0, 188, width(), 24), Qt::AlignCenter, WordText(Words::NoConnect));
      return;
    }
    p.setPen(QColor(0xFF, 0x00, 0x00));
    // Row i sits at y = 20 * i + 50, so row 1 is at 70 and row 10 at 250, each 20 pixels high; a
    // row whose nick is "#" is skipped and leaves its gap without moving the others.
    for (int i = 1; i <= 10; ++i) {
      const TQelRecord& r = FShown.Rows[static_cast<std::size_t>(i - 1)];
      if (r.Nick == "#") continue;
      const int y = 20 * i + 50;
      p.drawText(QRect(40, y, 56, 20), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(r.Place) + QLatin1Char('.'));
      // R07 equal to "W" chooses the woman's face, and any other value the man's; a missing face
      // leaves the space empty.
      const QImage face = FContext.Picture(r.R07 == "W" ? "FaceWoman16" : "FaceMan16");
      if (!face.isNull()) p.drawImage(QPoint(130, y + 2), face);
      // Nick and city are converted from CP1251 text before drawing.
      p.drawText(QRect(160, y, 146, 20), Qt::AlignLeft | Qt::AlignVCenter, QtFromCp1251(r.Nick));
      p.drawText(QRect(310, y, 140, 20), Qt::AlignLeft | Qt::AlignVCenter, QtFromCp1251(r.City));
      p.drawText(QRect(450, y, 80, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(r.Score));
    }
    if (FShown.Medal()) {
      const QImage medal = FContext.Picture("GMedal");
      // The place number is padded to two digits, so place 3 asks for "GPlace03"; the place
      // picture is drawn after the medal at the same point, so it lies over it.
      const QImage place = FContext.Picture(QStringLiteral("GPlace%1")
                                                .arg(FShown.Place, 2, 10, QLatin1Char('0'))
                                                .toStdString());
      if (!medal.isNull()) p.drawImage(QPoint(280, 300), medal);
      if (!place.isNull()) p.drawImage(QPoint(280, 300), place);
    } else if (FShown.PlaceOk) {
      p.setPen(QColor(0x80, 0x00, 0x00));
      QFont small = serif;
      small.setPixelSize(24);
      p.setFont(small);
      p.drawText(QRect(0, 308, width(), 28), Qt::AlignCenter,
                 WordText(Words::YourPlace) + QLatin1Char(':'));
      QFont big = serif;
      big.setPixelSize(48);
      p.setFont(big);
      p.drawText(QRect(0, 330, width(), 56), Qt::AlignCenter, QString::number(FShown.Place));
    }
  }

 private:
  const TDialogContext& FContext;
  TTourTopTen FShown;
};

TFormTourTop10::TFormTourTop10(TReader reader, int& order, const TDialogContext& context,
                               QWidget* parent)
    : QDialog(parent), FReader(std::move(reader)), FOrder(order), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::TournamentTopTen));
  // The art has no icon word, so the header gets no icon strip.
  FHeader = new TDialogHeader(FContext, {"OnlineTopTen", ""}, this);
  FHeader->SetTitle(WordText(Words::OnlineTopTen));
  FSheet = new TTourTopTenSheet(FContext, this);

  auto* orders = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  // The button ids 0, 1, 2 follow this array and are the order values handed to the reader.
  const TWordRow names[3] = {Words::Score, Words::Rating, Words::Games};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(WordText(names[i]), this);
    b->setFont(FContext.RoleFont(2, 16, true));
    group->addButton(b, i);
    orders->addWidget(b);
    FOrders[static_cast<std::size_t>(i)] = b;
  }
  // An out-of-range order is replaced by 0, which is also written back into the caller's variable,
  // before a button is checked.
  if (FOrder < 0 || FOrder > 2) FOrder = 0;
  FOrders[static_cast<std::size_t>(FOrder)]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    // A click on the button already chosen neither rereads nor redraws the list.
    if (id == FOrder) return;
    FOrder = id;
    Fill();
  });

  auto* animation = new TAnimationBox(QSize(96, 96), this);
  auto frames = FContext.Frames("GClubE");
  // With no frames last is -1, and std::max keeps the stop frame at 0; otherwise the animation
  // stands on its last frame when not running.
  const int last = static_cast<int>(frames.size()) - 1;
  animation->SetFrames(std::move(frames), true, std::max(0, last), FContext.Look.GifAnimation);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(animation);
  bottom->addStretch(1);
  bottom->addLayout(orders);
  bottom->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addWidget(FSheet, 0, Qt::AlignHCenter);
  column->addLayout(bottom);
  FOk = AddOkRow(this, column, FContext);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  // The dialog takes exactly its layout's size and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Fill runs last because it needs FSheet made and FOrder clamped.
  Fill();
}

void TFormTourTop10::Fill() {
  // Without a reader a default TTourTopTen is shown; the copy in FShown is what Shown() returns.
  FShown = FReader ? FReader(FOrder) : TTourTopTen{};
  FSheet->Show(FShown);
}

}  // namespace dorvessa
