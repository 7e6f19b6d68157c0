#pragma once
// The small pieces the account dialogs' tabs are built from: captions in navy, values in
// maroon, command buttons with a word of the tables, the "No Connect" text.

#include <QLabel>
#include <QPushButton>

#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa::account {

inline QLabel* Value(QWidget* parent) {
  auto* label = new QLabel(parent);
  SetTextColour(label, ValueColour);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

inline QLabel* Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  SetTextColour(label, LabelColour);
  return label;
}

inline QPushButton* Command(QWidget* parent, const TDialogContext& context, TWordRow row) {
  QPushButton* button = MakeCommandButton(parent, context);
  button->setText(WordText(row));
  return button;
}

inline QString NoConnect() { return WordText(Words::NoConnect); }

}  // namespace dorvessa::account
