#pragma once
// The chat window and the passport dialog for the dialog pictures: "chat" (ten sample
// messages, two of them new), "chat-noconnect" (the service away) and "passport".

#include <string>
#include <vector>

#include <QImage>

#include "UDialogKit.h"
#include "UDialogShots.h"

namespace dorvessa {

// The dialogs' names without their looks.
std::vector<std::string> ChatDialogShotNames();
// The dialog `name` (without its look) in the context; a null image for a name not its own.
// `shoot` lays a widget out and takes its picture.
using TShoot = std::function<QImage(QWidget&)>;
QImage RenderChatDialogShot(const std::string& name, const TDialogContext& context,
                            const TShoot& shoot);

}  // namespace dorvessa
