#pragma once
// TAnimationBox: a picture or an animation of the resources in a box of fixed size. Frames
// are drawn scaled into the box, keeping their proportions. The animation runs while the
// GifAnimation setting is on (looping or once, stopping on a chosen frame) and otherwise
// stands on that frame. Without frames the box stays empty and takes its place in the layout.

#include <vector>

#include <QWidget>

#include "UDialogKit.h"

class QTimer;

namespace dorvessa {

class TAnimationBox : public QWidget {
  Q_OBJECT
 public:
  TAnimationBox(QSize size, QWidget* parent = nullptr);

  // `stopFrame` is 0-based and clamped to the frames there are; `run` false shows it at once.
  void SetFrames(std::vector<TDialogPictures::TFrame> frames, bool loop, int stopFrame, bool run);
  // One picture, or several drawn over each other (a medal with its place number).
  void SetPictures(std::vector<QImage> layers);
  int CurrentFrame() const { return FFrames.empty() ? -1 : FFrame; }
  bool HasPicture() const { return !FFrames.empty() || !FLayers.empty(); }
  QSize sizeHint() const override { return FSize; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step();

  QSize FSize;
  std::vector<TDialogPictures::TFrame> FFrames;
  std::vector<QImage> FLayers;
  bool FLoop = false;
  int FStop = 0;
  int FFrame = 0;
  QTimer* FTimer = nullptr;
};

}  // namespace dorvessa
