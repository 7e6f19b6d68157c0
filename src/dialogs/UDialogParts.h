#pragma once
// The shared pieces the dialogs are built from: command buttons (the skinned TQelCardsButton in
// the "decor" role), rows of them centred, the warm paper sheet their figures and texts stand
// on, and the colours of their texts. Kept in one place so that a change of the buttons' look
// reaches every dialog at once.

#include <initializer_list>

#include <QColor>

#include "UDialogKit.h"
#include "UQelCardsButton.h"

class QBoxLayout;
class QDialog;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace dorvessa {

inline const QColor LabelColour{0x00, 0x00, 0x80};  // navy: labels and prompts
inline const QColor ValueColour{0x80, 0x00, 0x00};  // maroon: figures

// A command button of the dialogs, without caption: 30 pixels high, in the scheme of the
// context's look (StyleCommandButton), the new look when NewButtons is set.
TQelCardsButton* MakeCommandButton(QWidget* parent, const TDialogContext& context);
// The colours of a command button: in the grey looks the red scheme with white text turning
// yellow under the mouse; in the purple look the violet scheme, the same texts.
void StyleCommandButton(TQelCardsButton* button, bool purple, bool newButtons);
// The same for every skinned button inside `window` (a dialog that changed its look).
void StyleCommandButtons(QWidget* window, bool purple, bool newButtons);
// The widgets side by side in the middle of a row.
QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets);
// The paper sheet (a frame with a gold edge); lay its contents out on it.
QFrame* MakeSheet(QWidget* parent);
void SetTextColour(QWidget* widget, const QColor& colour);
// The text colour a label takes on the purple face: navy labels turn light yellow, the rest
// white (the paper sheet, tab pages and tables keep their colours).
QColor PurpleTextColour(const QColor& colour);
// Gives every label standing on the window's own face its purple-look colour.
void UsePurpleTextColours(QWidget* window);
// "Ok" centred at the bottom of `column`: the dialog's default button, it accepts the dialog,
// after the context's firework when `firework` is set.
QPushButton* AddOkRow(QDialog* dialog, QBoxLayout* column, const TDialogContext& context,
                      bool firework = false);

}  // namespace dorvessa
