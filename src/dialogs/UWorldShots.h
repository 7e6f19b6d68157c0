#pragma once
// The pictures of the statistics window, the world record tables and the result offer for the
// screenshot tool, with prepared figures and no service: "stat", "stat-noconnect",
// "worldtop-desktop", "worldtop-accounts", "worldtop-noconnect", "serverwrite",
// "serverwrite-sent".

#include <string>

#include <QImage>

#include "UDialogKit.h"
#include "UDialogShots.h"

namespace dorvessa {

using TShootFunction = QImage (*)(QWidget& widget, const TShotInspection& inspect);
// A null image for a name that is not one of these.
QImage RenderWorldShot(const std::string& name, const TDialogContext& context,
                       TShootFunction shoot, const TShotInspection& inspect);

}  // namespace dorvessa
