#pragma once
// Pictures of the dialogs for review and documentation: the screenshot tool renders each
// dialog with prepared figures, offscreen, without sounds, in any language. Needs a
// QApplication.

#include <string>
#include <vector>

#include <QImage>

namespace dorvessa {

class TDialogPictures;

// "password-member", "password-new", "count", "speed", "endgame-best", "endgame-good",
// "endgame-bad", "endgame-account", "about", "question-abandon", "box-name-changed",
// "box-missing-library", the options dialog on each tab ("options-general", "options-cards",
// "options-decks", "options-game", "options-fonts", "options-background", "options-savegames",
// "options-looks", "options-libraries"), "history", "history-empty", "history-purple",
// "topten-local", "topten-net", and a dialog name + "-design1" or "-design3" for the other grey
// designs ("count-design1").
std::vector<std::string> DialogShotNames();
// The dialog `name` in language 0..9, laid out at its own size; a null image for an unknown
// name. `pictures` may be null (no pictures drawn). The current language is restored after.
QImage RenderDialogShot(const std::string& name, int language,
                        const TDialogPictures* pictures = nullptr);

}  // namespace dorvessa
