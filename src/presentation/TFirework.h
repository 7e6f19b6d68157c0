#pragma once
// The firework at the mouse pointer after a button press (SaluteButtons) or a card action
// (SaluteCards): the frames of the strip "GTouch" (100x100 side by side, at most 30 shown)
// of the dialog graphics library play 12 ms apart in a 100x100 see-through window centred on
// the pointer, over any window. The window is see-through and shaped to each frame, so nothing
// of the screen is saved or restored, and it ignores the mouse; the show runs on a timer instead of
// holding the thread, and a new show restarts the running one. Without the strip nothing happens.
//
//   TFirework firework;             // one per main window
//   firework.SetStrip(assets.LoadLibraryPng("GTouch", DialogGraphicsLibrary));
//   firework.Fire(QCursor::pos());

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace dorvessa {

class TFirework : public QWidget {
 public:
  static constexpr int Side = 100;
  static constexpr int MaxFrames = 30;
  static constexpr int FrameMs = 12;

  explicit TFirework(QWidget* parent = nullptr);
  void SetStrip(QImage strip);
  int FrameCount() const;
  // Starts the show centred on `globalPos`; false (nothing shown) without a strip.
  bool Fire(QPoint globalPos);
  // The frame now shown, 1..FrameCount(); 0 when idle.
  int Frame() const { return FFrame; }
  // One step of the show (the timer's tick): the next frame, or the end.
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShapeToFrame();

  QImage FStrip;
  QTimer FTimer;
  int FFrame = 0;
};

}  // namespace dorvessa
