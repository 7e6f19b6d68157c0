/*
 * A fixed-size widget that shows either a timed frame sequence or a stack of still pictures, each
 * scaled into the box with its proportions kept. SetFrames and SetPictures each stop the timer and
 * clear the other's content. A single-shot timer drives Step, which advances the frame and rearms
 * the timer with that frame's own delay.
 */
#include "UAnimationBox.h"

#include <algorithm>

#include <QPainter>
#include <QTimer>

namespace dorvessa {

namespace {

void DrawFitted(QPainter& p, const QRect& box, const QImage& image) {
  if (image.isNull()) return;
  // A 60x30 picture in a 96x96 box scales to 96x48 and is drawn 24 pixels down, centred.
  const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
  const QRect target(box.left() + (box.width() - size.width()) / 2,
                     box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
  p.drawImage(target, image);
}

}  // namespace

TAnimationBox::TAnimationBox(QSize size, QWidget* parent) : QWidget(parent), FSize(size) {
  setFixedSize(size);
  FTimer = new QTimer(this);
  // A single-shot timer lets each frame wait its own delay, which Step passes when it rearms it.
  FTimer->setSingleShot(true);
  connect(FTimer, &QTimer::timeout, this, &TAnimationBox::Step);
}

void TAnimationBox::SetFrames(std::vector<TDialogPictures::TFrame> frames, bool loop, int stopFrame,
                              bool run) {
  FTimer->stop();
  FFrames = std::move(frames);
  FLayers.clear();
  FLoop = loop;
  const int last = static_cast<int>(FFrames.size()) - 1;
  // With no frames the stop frame is 0; a stop frame past the end becomes the last frame.
  FStop = std::clamp(stopFrame, 0, std::max(last, 0));
  if (FFrames.empty()) {
    FFrame = 0;
  } else if (run && FFrames.size() > 1) {
    FFrame = 0;
    FTimer->start(FFrames.front().DelayMs);
  } else {
    FFrame = FStop;
  }
  update();
}

void TAnimationBox::SetPictures(std::vector<QImage> layers) {
  FTimer->stop();
  FFrames.clear();
  FLayers.clear();
  for (QImage& layer : layers)
    if (!layer.isNull()) FLayers.push_back(std::move(layer));
  update();
}

void TAnimationBox::Step() {
  if (FFrames.empty()) return;
  const int count = static_cast<int>(FFrames.size());
  // A non-looping animation halts on the stop frame; a looping one wraps past the end (with 4
  // frames, 3 goes to 0) and does not halt on the stop frame while running.
  if (!FLoop && FFrame >= FStop) return;
  FFrame = FLoop ? (FFrame + 1) % count : FFrame + 1;
  update();
  if (FLoop || FFrame < FStop) FTimer->start(FFrames[static_cast<std::size_t>(FFrame)].DelayMs);
}

void TAnimationBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!FFrames.empty()) DrawFitted(p, rect(), FFrames[static_cast<std::size_t>(FFrame)].Image);
  // Layers are drawn after the frame and in order, each over the one before.
  for (const QImage& layer : FLayers) DrawFitted(p, rect(), layer);
}

}  // namespace dorvessa
