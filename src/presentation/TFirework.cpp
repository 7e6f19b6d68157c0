#include "TFirework.h"

#include <QBitmap>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace dorvessa {

TFirework::TFirework(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(Side, Side);
  FTimer.setInterval(FrameMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
}

void TFirework::SetStrip(QImage strip) {
  FStrip = std::move(strip);
}

int TFirework::FrameCount() const {
  if (FStrip.height() < Side) return 0;
  return std::min(FStrip.width() / Side, MaxFrames);
}

bool TFirework::Fire(QPoint globalPos) {
  if (FrameCount() == 0) return false;
  move(globalPos - QPoint(Side / 2, Side / 2));
  FFrame = 1;
  ShapeToFrame();
  show();
  raise();
  update();
  FTimer.start();
  return true;
}

void TFirework::Step() {
  if (FFrame == 0) return;
  if (FFrame >= FrameCount()) {
    FTimer.stop();
    FFrame = 0;
    hide();
    return;
  }
  ++FFrame;
  ShapeToFrame();
  update();
}

void TFirework::ShapeToFrame() {
  // The shape follows the frame's opaque pixels, so the show also looks right where the
  // desktop has no compositor to honour the see-through background.
  const QImage frame =
      FStrip.copy((FFrame - 1) * Side, 0, Side, Side).convertToFormat(QImage::Format_ARGB32);
  const QRegion shape(QBitmap::fromImage(frame.createAlphaMask()));
  // An empty region would clear the mask and show the whole square: keep one pixel outside.
  setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}

void TFirework::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(rect(), Qt::transparent);
  if (FFrame == 0) return;
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(QPoint(0, 0), FStrip, QRect((FFrame - 1) * Side, 0, Side, Side));
}

}  // namespace dorvessa
