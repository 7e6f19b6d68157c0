/*
 * Builds and restyles the shared dialog pieces. MakeCommandButton sizes a skinned button and takes
 * its colours from StyleCommandButton; StyleCommandButtons applies them again to every skinned
 * child when a dialog changes its look. SetTextColour records each colour in a widget property, so
 * UsePurpleTextColours can map it later. AddOkRow puts a centred OK button under a column, and
 * that button accepts the dialog.
 */
#include "UDialogParts.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "UWordsRows.h"

namespace dorvessa {

TQelCardsButton* MakeCommandButton(QWidget* parent, const TDialogContext& context) {
  auto* button = new TQelCardsButton(parent);
  // Role 1 at a base size of 16 pixels, bold, scaled by that role's percentage.
  button->setFont(context.RoleFont(1, 16, true));
  button->setMinimumWidth(110);
  button->setFixedHeight(30);  // the height whose middle is drawn from its gradient
  // With autoDefault off, Enter goes to the dialog's explicit default button, such as AddOkRow's
  // Ok, and not to whichever command button has focus.
  button->setAutoDefault(false);
  StyleCommandButton(button, context.Look.PurpleDesign, context.Look.NewButtons);
  return button;
}

void StyleCommandButton(TQelCardsButton* button, bool purple, bool newButtons) {
  // Only the scheme depends on the look: violet for purple, dark red otherwise. Text and hover
  // colours are the same in both.
  button->SetColorSB(purple ? TColorSB::DViolet : TColorSB::DRed);
  button->SetFontColor(QColor(0xFF, 0xFF, 0xFF));
  button->SetLightFont(true);
  button->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  button->SetGrayDis(true);
  button->SetNata(newButtons);
}

void StyleCommandButtons(QWidget* window, bool purple, bool newButtons) {
  // The skinned button declares no meta-object of its own: tell it apart by its C++ type.
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (auto* skinned = dynamic_cast<TQelCardsButton*>(button))
      StyleCommandButton(skinned, purple, newButtons);
}

QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  // Equal stretches on both sides keep the widgets centred at their own sizes.
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

QFrame* MakeSheet(QWidget* parent) {
  auto* sheet = new QFrame(parent);
  // The object name is what the ID selector and UsePurpleTextColours look for; the ID selector
  // keeps the paper style off the sheet's children.
  sheet->setObjectName(QStringLiteral("DialogSheet"));
  sheet->setStyleSheet(
      QStringLiteral("#DialogSheet { background: #FFFDF0; border: 1px solid #B08A3C;"
                     " border-radius: 6px; }"));
  return sheet;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  // The property keeps the colour in a form that can be read back, which the purple look needs to
  // pick a replacement.
  widget->setProperty("DialogTextColour", colour);
}

QColor PurpleTextColour(const QColor& colour) {
  // Only an exact match with LabelColour turns light yellow. Any other colour, and the invalid
  // colour of a label never coloured, turns white.
  return colour == LabelColour ? QColor(0xFF, 0xFF, 0x80) : QColor(0xFF, 0xFF, 0xFF);
}

void UsePurpleTextColours(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    bool onFace = true;
    // Walks the ancestors up to the window; a label inside a sheet, tab widget or scroll area
    // keeps its colour.
    for (QWidget* w = label->parentWidget(); w && w != window; w = w->parentWidget())
      if (w->objectName() == QStringLiteral("DialogSheet") || qobject_cast<QTabWidget*>(w) ||
          qobject_cast<QAbstractScrollArea*>(w))
        onFace = false;
    if (!onFace) continue;
    const QVariant colour = label->property("DialogTextColour");
    const QColor light = PurpleTextColour(colour.isValid() ? colour.value<QColor>() : QColor());
    // Replaces the label's whole style sheet, but its recorded property stays, so the original
    // colour can still be looked up.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(light.name()));
  }
}

QPushButton* AddOkRow(QDialog* dialog, QBoxLayout* column, const TDialogContext& context,
                      bool firework) {
  TQelCardsButton* ok = MakeCommandButton(dialog, context);
  ok->setText(WordText(Words::OkButton));
  ok->setDefault(true);
  // The firework is copied only when requested; otherwise an empty function makes the click just
  // accept the dialog.
  std::function<void()> effect = firework ? context.Firework : std::function<void()>{};
  // The dialog is the context object, so the connection ends with the dialog. The effect runs
  // before accept, while the dialog is still open.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, effect] {
    if (effect) effect();
    dialog->accept();
  });
  column->addLayout(CentredRow({ok}));
  return ok;
}

}  // namespace dorvessa
