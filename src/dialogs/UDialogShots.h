#pragma once
// Pictures of the dialogs for review and documentation: the screenshot tool renders each
// dialog with prepared figures, offscreen, without sounds, in any language. Needs a
// QApplication.

#include <functional>
#include <string>
#include <vector>

#include <QImage>

class QWidget;

namespace dorvessa {

class TDialogPictures;

// The looks a dialog is shown in, by the names' endings: PurpleDesign, then AuxDesign 1..3.
inline constexpr const char* DialogShotLooks[] = {"purple", "concise", "aristocratic", "ribbons"};
// Every dialog in every look, "<dialog>-<look>": "password-member", "password-new",
// "password-net-host", "password-net-join" (the network form), "wait-host", "wait-client", "count",
// "speed", "endgame-best", "endgame-good", "endgame-bad", "endgame-account", "about", the
// options dialog on each tab ("options-general" ... "options-libraries"), "history",
// "history-empty", "topten-local", "topten-net", the account dialog logged out
// ("account-out") and on each tab ("account-in" ... "account-leader"), its card "account-data",
// the statistics ("stat", "stat-noconnect"), the world tables ("worldtop-desktop",
// "worldtop-accounts", "worldtop-noconnect"), the result offer ("serverwrite",
// "serverwrite-sent"), the tournament lobby "tour4" and "tour4-seated", its top ten
// "tourtop10" and "tourtop10-medal" (so "count-purple", "speed-ribbons"); and the message
// boxes "question-abandon", "box-name-changed", "box-missing-library".
std::vector<std::string> DialogShotNames();
// The dialog `name` in language 0..9, laid out at its own size; a null image for an unknown
// name. `pictures` may be null (no pictures drawn; the looks that need the dialog graphics
// library then show the aristocratic one). `inspect`, when given, sees the laid-out dialog
// before it closes. The current language is restored after.
using TShotInspection = std::function<void(const QWidget&)>;
QImage RenderDialogShot(const std::string& name, int language,
                        const TDialogPictures* pictures = nullptr,
                        const TShotInspection& inspect = {});

}  // namespace dorvessa
