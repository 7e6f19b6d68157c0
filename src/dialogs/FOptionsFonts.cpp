// The "Fonts" tab of the options dialog: face and scale of each of the four fonts, a sample
// line, and the way back to the defaults.
#include "FOptions.h"

#include <algorithm>

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "UDialogParts.h"
#include "UScaling.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

QWidget* TFormOptions::BuildFonts() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  FFontKind = new QComboBox(page);
  // Switching the font kind only shows that kind's face and scale; it writes nothing.
  connect(FFontKind, &QComboBox::currentIndexChanged, this, [this](int) { ShowFontKind(); });
  column->addWidget(FFontKind);

  FFontFace = new QComboBox(page);
  QStringList faces = QFontDatabase::families();
  // The default faces and the stored ones are added so a face not installed on this system can
  // still be shown and kept.
  for (const std::string& name : TSettings{}.FontName) faces << QString::fromStdString(name);
  for (const std::string& name : FSettings.FontName) faces << QString::fromStdString(name);
  // Duplicates go before sorting, so each face appears once, in case-insensitive order.
  faces.removeDuplicates();
  faces.sort(Qt::CaseInsensitive);
  FFontFace->addItems(faces);
  FFontFace->setMaxVisibleItems(16);
  connect(FFontFace, &QComboBox::currentTextChanged, this, [this](const QString& face) {
    // The face is stored for the kind currently chosen; no choice (-1) means kind 0.
    const int k = std::max(0, FFontKind->currentIndex());
    FSettings.FontName[static_cast<std::size_t>(k)] = face.toStdString();
    ShowFontSample();
    FHost.OnFontsChanged();
  });
  FFontScale = new QSpinBox(page);
  FFontScale->setRange(50, 150);
  FFontScale->setSuffix(QStringLiteral(" %"));
  connect(FFontScale, &QSpinBox::valueChanged, this, [this](int scale) {
    // Values outside the box's range are ignored.
    if (scale < 50 || scale > 150) return;
    const int k = std::max(0, FFontKind->currentIndex());
    FSettings.FontScale[static_cast<std::size_t>(k)] = scale;
    ShowFontSample();
    FHost.OnFontsChanged();
  });
  column->addLayout(
      LabelledRows(page, {{Words::OptFont, FFontFace}, {Words::OptScale, FFontScale}}));
  FFontSample = new QLabel(page);
  FFontSample->setAlignment(Qt::AlignCenter);
  // High enough for the sample at the top scale of 150, so the label does not grow as the scale
  // rises.
  FFontSample->setMinimumHeight(FontPixelSize(22, 150) + 12);
  SetTextColour(FFontSample, ValueColour);
  column->addWidget(FFontSample);

  FFontDefault = MakeCommandButton(page, FContext);
  FFontDefault->setFont(FContext.RoleFont(1, 14, true));
  Caption(FFontDefault, Words::OptDefault);
  connect(FFontDefault, &QPushButton::clicked, this, [this] {
    // A default-built settings record supplies the default faces and scales of all four kinds; the
    // controls are refreshed before the host is told once.
    const TSettings defaults;
    FSettings.FontName = defaults.FontName;
    FSettings.FontScale = defaults.FontScale;
    ShowFontKind();
    FHost.OnFontsChanged();
  });
  column->addLayout(CentredRow({FFontDefault}));
  column->addStretch();
  return page;
}

void TFormOptions::ShowFontKind() {
  const int k = std::max(0, FFontKind->currentIndex());
  const auto at = static_cast<std::size_t>(k);
  // Both boxes are blocked so showing the stored values neither writes them back nor calls the
  // host.
  const QSignalBlocker blockFace(FFontFace);
  const QSignalBlocker blockScale(FFontScale);
  const QString face = QString::fromStdString(FSettings.FontName[at]);
  // A face missing from the list is appended first, so findText then finds it and the box can show
  // it.
  if (FFontFace->findText(face) < 0) FFontFace->addItem(face);
  FFontFace->setCurrentIndex(FFontFace->findText(face));
  // A stored scale outside 50..150 is shown at the nearest bound without changing the setting.
  FFontScale->setValue(std::clamp(FSettings.FontScale[at], 50, 150));
  ShowFontSample();
}

void TFormOptions::ShowFontSample() {
  const auto at = static_cast<std::size_t>(std::max(0, FFontKind->currentIndex()));
  QFont font(QString::fromStdString(FSettings.FontName[at]));
  // Drawn from the settings rather than from the boxes, with the same 50..150 bound.
  font.setPixelSize(FontPixelSize(22, std::clamp(FSettings.FontScale[at], 50, 150)));
  FFontSample->setFont(font);
  FFontSample->setText(WordText(Words::GameName) + QStringLiteral("  AaBb 0123"));
}

}  // namespace dorvessa
