/*
 * Builds the modal speed dialog: a 1 to 6 slider that writes every value change straight into the
 * settings' Speed, a row of digit marks painted under it, and an Ok row. TSpeedMarks reads the
 * slider's range and style geometry each time it paints, so each digit sits under the handle's
 * centre for that value. The language is applied when the dialog is built and again on every show.
 * OpenSpeedDialog compares Speed before and after the modal run to report a change.
 */
#include "FSpeed.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The labels "1".."6" of the bar, each centred under the handle's place for its value.
class TSpeedMarks : public QWidget {
 public:
  TSpeedMarks(QSlider* bar, const TDialogHeader* header, const QFont& font, QWidget* parent)
      : QWidget(parent), FBar(bar), FHeader(header) {
    setFont(font);
    // One text line plus 2 pixels, so the digits are not clipped.
    setFixedHeight(QFontMetrics(font).height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Mirrors the bar's state in a style option, so the style reports the same groove and handle
    // rectangles the slider itself paints.
    QStyleOptionSlider option;
    option.initFrom(FBar);
    option.orientation = Qt::Horizontal;
    option.minimum = FBar->minimum();
    option.maximum = FBar->maximum();
    option.sliderPosition = FBar->value();
    option.sliderValue = FBar->value();
    option.tickPosition = FBar->tickPosition();
    option.tickInterval = FBar->tickInterval();
    const QRect groove =
        FBar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, FBar);
    const QRect handle =
        FBar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, FBar);
    // The handle's centre can travel only the groove width minus the handle width. For example, a
    // 300-pixel groove and a 20-pixel handle give a span of 280; value 1 maps to 0, value 6 to 280
    // and value 3 to 112.
    const int span = groove.width() - handle.width();
    // Turns the bar's coordinates into this widget's coordinates, so the digits line up under the
    // bar.
    const int offset = FBar->x() - x();  // the bar and the marks share the layout's column
    QPainter p(this);
    p.setPen(FHeader->Design() == TDialogDesign::Purple ? PurpleTextColour(ValueColour)
                                                        : ValueColour);
    for (int v = FBar->minimum(); v <= FBar->maximum(); ++v) {
      const int centre = offset + groove.left() + handle.width() / 2 +
                         QStyle::sliderPositionFromValue(FBar->minimum(), FBar->maximum(), v, span);
      // A 40-pixel cell centred on the handle's centre, with the digit centred inside it.
      const QRect cell(centre - 20, 0, 40, height());
      p.drawText(cell, Qt::AlignCenter, QString::number(v));
    }
  }

 private:
  QSlider* FBar;
  const TDialogHeader* FHeader;  // its look gives the marks' colour
};

}  // namespace

TFormSpeed::TFormSpeed(TSettings& settings, const TDialogContext& context, QWidget* parent)
    : QDialog(parent), FSettings(settings), FContext(context) {
  setModal(true);
  FHeader = new TDialogHeader(FContext, {"Speed", "Speed"}, this);
  FPrompt = new QLabel(this);
  FPrompt->setFont(FContext.RoleFont(2, 17, true));
  SetTextColour(FPrompt, LabelColour);
  FPrompt->setAlignment(Qt::AlignCenter);

  FBar = new QSlider(Qt::Horizontal, this);
  FBar->setRange(1, 6);
  FBar->setPageStep(1);
  FBar->setTickPosition(QSlider::TicksBelow);
  FBar->setTickInterval(1);
  // Clamps the stored Speed into range before showing it, so a stored 0 shows as 1. The connect
  // comes after, so the clamped value is written to the settings only once the bar is moved.
  FBar->setValue(std::clamp(int{FSettings.Speed}, 1, 6));
  FBar->setMinimumWidth(300);
  connect(FBar, &QSlider::valueChanged, this,
          [this](int value) { FSettings.Speed = static_cast<uint8_t>(value); });

  auto* marks = new TSpeedMarks(FBar, FHeader, FContext.RoleFont(2, 15, true), this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(10);
  column->addWidget(FHeader);
  column->addWidget(FPrompt);
  column->addWidget(FBar);
  column->addWidget(marks);
  column->addSpacing(6);
  FOk = AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ApplyLanguage();
}

void TFormSpeed::showEvent(QShowEvent* event) {
  ApplyLanguage();
  QDialog::showEvent(event);
}

void TFormSpeed::ApplyLanguage() {
  setWindowTitle(WordText(Words::Speed));
  FHeader->SetTitle(WordText(Words::Speed));
  FPrompt->setText(WordText(Words::SelectFlightSpeed));
}

bool OpenSpeedDialog(QWidget* parent, TSettings& settings, const TDialogContext& context) {
  const uint8_t before = settings.Speed;
  TFormSpeed form(settings, context, parent);
  form.exec();
  // Compares only the start and end values, so moving the bar away and back again returns false.
  return settings.Speed != before;
}

}  // namespace dorvessa
