#include "UDialogParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QPushButton>

#include "UWordsRows.h"

namespace dorvessa {

QPushButton* MakeCommandButton(QWidget* parent, const TDialogContext& context) {
  auto* button = new QPushButton(parent);
  button->setFont(context.RoleFont(1, 16, true));
  button->setMinimumWidth(110);
  button->setAutoDefault(false);
  return button;
}

QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

QFrame* MakeSheet(QWidget* parent) {
  auto* sheet = new QFrame(parent);
  sheet->setObjectName(QStringLiteral("DialogSheet"));
  sheet->setStyleSheet(
      QStringLiteral("#DialogSheet { background: #FFFDF0; border: 1px solid #B08A3C;"
                     " border-radius: 6px; }"));
  return sheet;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

QPushButton* AddOkRow(QDialog* dialog, QBoxLayout* column, const TDialogContext& context,
                      bool firework) {
  QPushButton* ok = MakeCommandButton(dialog, context);
  ok->setText(WordText(Words::OkButton));
  ok->setDefault(true);
  std::function<void()> effect = firework ? context.Firework : std::function<void()>{};
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, effect] {
    if (effect) effect();
    dialog->accept();
  });
  column->addLayout(CentredRow({ok}));
  return ok;
}

}  // namespace dorvessa
