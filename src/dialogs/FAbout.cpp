/*
 * Builds the modal about box as one column: a header, the title picture when the resources hold
 * one, a run of centred labels whose texts come from the word tables and whose fonts come from the
 * dialog context, and an OK row. ShowAbout makes the box on the stack and runs it until the player
 * closes it.
 */
#include "FAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UAnimationBox.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

TFormAbout::TFormAbout(const TDialogContext& context, QWidget* parent)
    : QDialog(parent), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::About));
  auto* header = new TDialogHeader(FContext, {"About", ""}, this);
  header->SetTitle(WordText(Words::About));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 8, 14, 12);
  column->setSpacing(8);
  column->addWidget(header);

  // The game's title picture when the resources hold it.
  auto* title = new TAnimationBox(QSize(300, 90), this);
  title->SetPictures({FContext.Picture("GTitle")});
  // A hidden widget takes no room in the column, so a missing picture leaves no empty 300 by 90
  // gap.
  title->setVisible(title->HasPicture());
  column->addWidget(title, 0, Qt::AlignHCenter);

  // The role, base size and boldness go to the context's RoleFont. The colour is a "#rrggbb" name.
  // The minimum width of 470 makes long texts wrap at a steady width instead of narrowing the box.
  const auto add = [&](const QString& text, int role, int base, bool bold, const char* colour) {
    auto* label = new QLabel(text, this);
    label->setFont(FContext.RoleFont(role, base, bold));
    SetTextColour(label, QColor(QLatin1String(colour)));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(470);
    column->addWidget(label);
  };
  add(WordText(Words::GameName), 1, 30, true, "#800000");
  add(WordText(Words::AboutVersion) + QLatin1Char(' ') + QLatin1String(GameVersion), 2, 17, true,
      "#000080");
  add(WordText(Words::CreditsLine), 2, 17, false, "#000080");
  add(WordText(Words::ReleaseDateLine), 2, 15, false, "#000080");
  column->addSpacing(6);
  add(WordText(Words::AboutCardArt), 2, 14, false, "#404040");
  add(WordText(Words::AboutTuxArt), 2, 13, false, "#404040");
  add(WordText(Words::AboutSounds), 2, 14, false, "#404040");
  add(WordText(Words::AboutLicence), 2, 14, true, "#008000");

  column->addSpacing(4);
  FOk = AddOkRow(this, column, FContext);
  // The fixed size constraint holds the dialog at its layout's size hint, so the wrapped labels
  // decide its size and the player cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowAbout(QWidget* parent, const TDialogContext& context) {
  // The form lives on the stack: exec runs its own event loop until the form closes, and the form
  // is destroyed on return.
  TFormAbout form(context, parent);
  form.exec();
}

}  // namespace dorvessa
