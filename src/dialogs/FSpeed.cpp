#include "FSpeed.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "UDialogHeader.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

TFormSpeed::TFormSpeed(TSettings& settings, const TDialogContext& context, QWidget* parent)
    : QDialog(parent), FSettings(settings), FContext(context) {
  setModal(true);
  FHeader = new TDialogHeader(FContext, this);
  FPrompt = new QLabel(this);
  FPrompt->setFont(FContext.RoleFont(2, 17, true));
  FPrompt->setStyleSheet(QStringLiteral("color: #000080;"));
  FPrompt->setAlignment(Qt::AlignCenter);

  FBar = new QSlider(Qt::Horizontal, this);
  FBar->setRange(1, 6);
  FBar->setPageStep(1);
  FBar->setTickPosition(QSlider::TicksBelow);
  FBar->setTickInterval(1);
  FBar->setValue(std::clamp(int{FSettings.Speed}, 1, 6));
  FBar->setMinimumWidth(300);
  connect(FBar, &QSlider::valueChanged, this,
          [this](int value) { FSettings.Speed = static_cast<uint8_t>(value); });

  // The labels "1".."6" under the ticks: each centred in its sixth of the bar.
  auto* marks = new QGridLayout;
  marks->setContentsMargins(0, 0, 0, 0);
  for (int i = 1; i <= 6; ++i) {
    auto* mark = new QLabel(QString::number(i), this);
    mark->setFont(FContext.RoleFont(2, 15, true));
    mark->setStyleSheet(QStringLiteral("color: #800000;"));
    mark->setAlignment(i == 1 ? Qt::AlignLeft : i == 6 ? Qt::AlignRight : Qt::AlignHCenter);
    marks->addWidget(mark, 0, 2 * i - 2, 1, 2);
  }

  FOk = new QPushButton(this);
  FOk->setFont(FContext.RoleFont(1, 16, true));
  FOk->setMinimumWidth(110);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addStretch();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(10);
  column->addWidget(FHeader);
  column->addWidget(FPrompt);
  column->addWidget(FBar);
  column->addLayout(marks);
  column->addSpacing(6);
  column->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ApplyLanguage();
}

void TFormSpeed::ApplyLanguage() {
  setWindowTitle(WordText(Words::Speed));
  FHeader->SetTitle(WordText(Words::Speed));
  FPrompt->setText(WordText(Words::SelectFlightSpeed));
  FOk->setText(WordText(Words::OkButton));
}

}  // namespace dorvessa
