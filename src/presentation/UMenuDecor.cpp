/*
 * Draws the menu screen's decorations with QPainter from paths and gradients, and plays its
 * animated pictures. The picture builders (flame frames, candelabrum, help and tournament icons)
 * each return a fresh transparent image. PaintMenuDecorations lays these, the side icons, the
 * clock and the information display over pieces of the window background at layout time.
 * TMenuFlames keeps the six flame frames; each Refresh repaints every flame place from the
 * background, draws the frame FlameFrame picks for the phase, then advances the phase. TGifPicture
 * can lay its frames over a backdrop ahead of time, with a change rectangle per frame, and a
 * single-shot timer steps through them.
 */
#include "UMenuDecor.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "UPictureQt.h"

namespace dorvessa {

namespace {

// The transparent fill is needed because a new QImage's pixels are uninitialised.
QImage NewCanvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A horizontal ramp from x0 to x1. Callers pass the left and right edges of the shape they fill,
// so the stops spread across that shape rather than across the whole image.
QLinearGradient Gold(double x0, double x1) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0.0, QColor(0x7A, 0x58, 0x14));
  g.setColorAt(0.35, QColor(0xF8, 0xE0, 0x80));
  g.setColorAt(0.55, QColor(0xE0, 0xB0, 0x40));
  g.setColorAt(1.0, QColor(0x6E, 0x4C, 0x10));
  return g;
}

// A teardrop from the wick at (cx, base) up to the tip leaning by `lean`.
QPainterPath Drop(double cx, double base, double height, double half, double lean) {
  // Two cubic curves run from the wick to the tip and back. Their control points near the base
  // reach 1.3 x half outwards to round the bottom, and those at 55% of the height draw it in.
  // `lean` moves the tip sideways, and 30% of it is carried into the upper control points.
  QPainterPath path;
  path.moveTo(cx, base);
  path.cubicTo(cx - half * 1.3, base - 1, cx - half * 0.9 + lean * 0.3, base - height * 0.55,
               cx + lean, base - height);
  path.cubicTo(cx + half * 0.9 + lean * 0.3, base - height * 0.55, cx + half * 1.3, base - 1, cx,
               base);
  return path;
}

// A body 10 wide centred on cx from top to bottom, with a 3-pixel wick above top.
void Candle(QPainter& p, double cx, double top, double bottom) {
  QLinearGradient wax(cx - 5, 0, cx + 5, 0);
  wax.setColorAt(0.0, QColor(0xD8, 0xCC, 0xB0));
  wax.setColorAt(0.4, QColor(0xFF, 0xFC, 0xF0));
  wax.setColorAt(1.0, QColor(0xC0, 0xB0, 0x90));
  p.setPen(QPen(QColor(0x90, 0x80, 0x60), 0.8));
  p.setBrush(wax);
  p.drawRoundedRect(QRectF(cx - 5, top, 10, bottom - top), 2, 2);
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 1.4));
  p.drawLine(QPointF(cx, top), QPointF(cx, top - 3));
}

// A rim ellipse 22 x 7 centred on (cx, y), then a bowl curve hanging below it, both with the ramp
// across the rim's width.
void Cup(QPainter& p, double cx, double y) {
  p.setPen(QPen(QColor(0x5A, 0x40, 0x0C), 0.8));
  p.setBrush(Gold(cx - 11, cx + 11));
  p.drawEllipse(QRectF(cx - 11, y - 3, 22, 7));
  QPainterPath bowl;
  bowl.moveTo(cx - 9, y + 2);
  bowl.cubicTo(cx - 7, y + 10, cx + 7, y + 10, cx + 9, y + 2);
  p.drawPath(bowl);
}

}  // namespace

QImage FlamePicture(int frame) {
  struct TShape {
    double Height, Half, Lean;
  };
  // Each shape gives the flame's height, its half width at the base and the sideways lean of its
  // tip.
  static constexpr std::array<TShape, 6> Shapes = {{{22, 5.0, 0.0},
                                                    {24, 4.6, 1.5},
                                                    {26, 4.2, 2.5},
                                                    {23, 4.8, 0.8},
                                                    {25, 4.4, -1.8},
                                                    {21, 5.2, -0.8}}};
  // Out-of-range frames are clamped, not wrapped: frame 9 draws the last shape {21, 5.2, -0.8},
  // and -1 draws the first.
  const TShape& s = Shapes[static_cast<std::size_t>(std::clamp(frame, 0, 5))];
  QImage image = NewCanvas(20, 30);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The wick point is (10, 28) of the 20 x 30 canvas, so the flame rises from 2 pixels above the
  // bottom edge.
  const double cx = 10, base = 28;
  // A soft glow, then the flame, its bright core and the blue root at the wick.
  QRadialGradient glow(cx + s.Lean * 0.4, base - s.Height * 0.45, 10);
  glow.setColorAt(0.0, QColor(0xFF, 0xD0, 0x60, 110));
  glow.setColorAt(1.0, QColor(0xFF, 0xA0, 0x20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  // The glow sits 45% of the way up the flame and shifts with the lean, so it follows the flame
  // from frame to frame.
  p.drawEllipse(QPointF(cx + s.Lean * 0.4, base - s.Height * 0.45), 10, 14);
  QLinearGradient outer(0, base, 0, base - s.Height);
  outer.setColorAt(0.0, QColor(0xFF, 0x70, 0x10));
  outer.setColorAt(0.5, QColor(0xFF, 0xA8, 0x20));
  outer.setColorAt(1.0, QColor(0xFF, 0x50, 0x00, 200));
  p.setBrush(outer);
  p.drawPath(Drop(cx, base, s.Height, s.Half, s.Lean));
  QLinearGradient core(0, base, 0, base - s.Height * 0.7);
  core.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF0));
  core.setColorAt(1.0, QColor(0xFF, 0xF0, 0x90));
  p.setBrush(core);
  // The core is a smaller drop (62% as tall, 55% as wide, 60% of the lean) starting 1 pixel
  // higher, so the outer flame shows as a rim around it.
  p.drawPath(Drop(cx, base - 1, s.Height * 0.62, s.Half * 0.55, s.Lean * 0.6));
  p.setBrush(QColor(0x50, 0x70, 0xFF, 170));
  p.drawEllipse(QPointF(cx, base - 1.5), 2.2, 2.0);
  return image;
}

QImage CandelabrumPicture() {
  QImage image = NewCanvas(100, 200);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor edge(0x5A, 0x40, 0x0C);
  // Every path is stroked twice: first with a pen 2 wider in the edge colour, then with the gold
  // pen, which leaves a 1-pixel outline on each side. The gradient is fixed at image y 60..140, so
  // all strokes share one vertical shading.
  const auto goldStroke = [&](const QPainterPath& path, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QLinearGradient g(0, 60, 0, 140);
    g.setColorAt(0.0, QColor(0xFA, 0xE6, 0x90));
    g.setColorAt(0.5, QColor(0xD8, 0xA8, 0x3C));
    g.setColorAt(1.0, QColor(0xA0, 0x74, 0x1C));
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  };
  // Side -1 draws the left half and 1 mirrors it about x 50. Each arm leaves the stem at (50, 116)
  // and ends at (24, 76) or (76, 76).
  for (int side : {-1, 1}) {
    // The arm: out of the stem, round the elbow and up to the side candle's cup.
    QPainterPath arm;
    arm.moveTo(50, 116);
    arm.cubicTo(50 + side * 10, 134, 50 + side * 36, 128, 50 + side * 33, 100);
    arm.cubicTo(50 + side * 31, 88, 50 + side * 26, 84, 50 + side * 26, 76);
    goldStroke(arm, 5);
    // A scroll curling inwards under the elbow, and a small one by the stem.
    QPainterPath scroll;
    scroll.moveTo(50 + side * 31, 118);
    scroll.cubicTo(50 + side * 30, 134, 50 + side * 16, 136, 50 + side * 16, 127);
    scroll.cubicTo(50 + side * 16, 121, 50 + side * 23, 121, 50 + side * 23, 126);
    goldStroke(scroll, 2.5);
    QPainterPath leaf;
    leaf.moveTo(50, 96);
    leaf.cubicTo(50 + side * 12, 92, 50 + side * 15, 102, 50 + side * 9, 104);
    goldStroke(leaf, 2);
  }
  // The baluster stem: a column with swellings and rings.
  p.setPen(QPen(edge, 0.8));
  // The stem comes after the arms, so it covers their roots. Its sides bow out by a pixel between
  // y 60 and 176.
  p.setBrush(Gold(44, 56));
  QPainterPath stem;
  stem.moveTo(47, 60);
  stem.cubicTo(46, 80, 46, 96, 47, 176);
  stem.lineTo(53, 176);
  stem.cubicTo(54, 96, 54, 80, 53, 60);
  stem.closeSubpath();
  p.drawPath(stem);
  p.setBrush(Gold(40, 60));
  // A swelling at y 140 and rings at four heights, all drawn over the stem.
  p.drawEllipse(QPointF(50, 140), 7.5, 10);
  for (double y : {68.0, 116.0, 128.0, 156.0}) p.drawEllipse(QPointF(50, y), 8.5, 3.5);
  // The domed foot on a two-step plinth.
  QPainterPath foot;
  foot.moveTo(45, 170);
  foot.cubicTo(42, 182, 26, 184, 20, 190);
  foot.lineTo(80, 190);
  foot.cubicTo(74, 184, 58, 182, 55, 170);
  foot.closeSubpath();
  // The foot spans y 170..190. The two plinth steps below it widen downwards, and the last ends at
  // y 199, inside the 200-high image.
  p.setBrush(Gold(20, 80));
  p.drawPath(foot);
  p.drawRoundedRect(QRectF(16, 189, 68, 5), 2, 2);
  p.drawRoundedRect(QRectF(12, 193, 76, 6), 2.5, 2.5);
  // Cups and candles; each wick ends just under its flame place.
  Cup(p, 26, 74);
  Cup(p, 76, 74);
  Cup(p, 51, 58);
  Candle(p, 26, 45, 73);
  Candle(p, 76, 45, 73);
  Candle(p, 51, 31, 57);
  return image;
}

QImage HelpIconPicture() {
  QImage image = NewCanvas(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A radial gradient centred up and left at (18, 16) shades the ball under a light 2.5-pixel
  // ring.
  QRadialGradient ball(18, 16, 30);
  ball.setColorAt(0.0, QColor(0x7C, 0xB8, 0xFF));
  ball.setColorAt(0.6, QColor(0x1E, 0x5C, 0xD0));
  ball.setColorAt(1.0, QColor(0x0C, 0x24, 0x70));
  p.setPen(QPen(QColor(0xF0, 0xF0, 0xF8), 2.5));
  p.setBrush(ball);
  p.drawEllipse(QRectF(3, 3, 42, 42));
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(32);
  font.setBold(true);
  p.setFont(font);
  // The mark is drawn twice: first a translucent dark copy 1 pixel right and down as a shadow,
  // then the white one.
  p.setPen(QColor(0x00, 0x10, 0x40, 140));
  p.drawText(QRectF(1, 3, 48, 44), Qt::AlignCenter, QStringLiteral("?"));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 2, 48, 44), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

QImage TourneyIconPicture() {
  QImage image = NewCanvas(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor edge(0x5A, 0x40, 0x0C);
  // The handles, the bowl of the cup, its stem and base.
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree. The left handle is the left half of its ellipse,
  // starting at 90 degrees, and the right handle is the right half, starting at -90.
  p.setPen(QPen(QBrush(Gold(4, 44)), 3.5));
  p.drawArc(QRectF(4, 7, 14, 16), 90 * 16, 180 * 16);
  p.drawArc(QRectF(30, 7, 14, 16), -90 * 16, 180 * 16);
  QPainterPath bowl;
  bowl.moveTo(10, 5);
  bowl.lineTo(38, 5);
  bowl.cubicTo(38, 22, 32, 29, 24, 30);
  bowl.cubicTo(16, 29, 10, 22, 10, 5);
  p.setPen(QPen(edge, 1));
  p.setBrush(Gold(10, 38));
  p.drawPath(bowl);
  // The stem is 5 wide and centred under the bowl's lowest point (24, 30); the rounded base sits
  // below it.
  p.drawRect(QRectF(21.5, 30, 5, 7));
  p.drawRoundedRect(QRectF(13, 37, 22, 7), 2, 2);
  // A spade on the bowl.
  QPainterPath spade;
  spade.moveTo(24, 9);
  spade.cubicTo(29, 14, 32, 17, 28, 21);
  spade.cubicTo(26, 22.5, 24.8, 21.5, 24.5, 20.5);
  spade.lineTo(26, 25);
  spade.lineTo(22, 25);
  spade.lineTo(23.5, 20.5);
  spade.cubicTo(23.2, 21.5, 22, 22.5, 20, 21);
  spade.cubicTo(16, 17, 19, 14, 24, 9);
  // The spade is filled last, without a pen, so it lies over the bowl.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x14, 0x08));
  p.drawPath(spade);
  return image;
}

TMenuFlames::TMenuFlames() {
  // The frames are rendered once here and reused by every Refresh.
  for (int k = 0; k < 6; ++k) FFrames[static_cast<std::size_t>(k)] = FlamePicture(k);
}

void TMenuFlames::Refresh(QPainter& window, const TMenuDecorLayout& layout,
                          const QImage& background, QColor baseColour) {
  // Flames are numbered 1..6 as FlameFrame expects, while layout.Flame is indexed 0..5.
  for (int flame = 1; flame <= 6; ++flame) {
    const TRect& r = layout.Flame[static_cast<std::size_t>(flame - 1)];
    const QRect place(r.Left, r.Top, r.Width, r.Height);
    // Straight onto the window's picture: its background piece, then the flame. This runs
    // fifty times a second, so nothing is allocated on the way.
    window.fillRect(place, baseColour);
    if (!background.isNull()) window.drawImage(place.topLeft(), background, place);
    window.drawImage(place.topLeft(),
                     FFrames[static_cast<std::size_t>(FlameFrame(FPhase, flame))]);
  }
  FPhase = (FPhase + 1) % FlamePhases;
}

QImage SideIconPicture(const TSideIconPlace& icon, const QImage& piece, const TPictureSource& own,
                       int lampKind) {
  if (icon.Icon == TSideIcon::Account) return AccountLampPicture(piece, own, lampKind);
  // Other icons get a 48 x 48 canvas with the background piece stretched over it and their picture
  // drawn at the corner.
  QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  if (!piece.isNull()) p.drawImage(canvas.rect(), piece);
  if (icon.Icon == TSideIcon::Help) {
    p.drawImage(0, 0, HelpIconPicture());
  } else if (icon.Icon == TSideIcon::Tourney) {
    p.drawImage(0, 0, TourneyIconPicture());
  } else {
    // A null picture from the source leaves only the background piece.
    const QImage picture = own(icon.Picture);
    if (!picture.isNull()) p.drawImage(0, 0, picture);
  }
  return canvas;
}

void PaintMenuDecorations(QPainter& window, const TMenuDecorLayout& layout,
                          const QImage& background, QColor baseColour, const TPictureSource& own,
                          const TMenuDecorState& state) {
  const auto place = [](const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); };
  // One candelabrum image serves both places. Each copy is laid over its own background piece, so
  // the window gets one opaque draw per candelabrum.
  const QImage candelabrum = CandelabrumPicture();
  for (const TRect& c : layout.Candelabrum) {
    QImage piece = ElementBackground(background, place(c), baseColour);
    QPainter(&piece).drawImage(0, 0, candelabrum);
    window.drawImage(c.Left, c.Top, piece);
  }
  for (const TSideIconPlace& icon : layout.SideIcons) {
    const QRect r = place(icon.Rect);
    window.drawImage(
        r.topLeft(),
        SideIconPicture(icon, ElementBackground(background, r, baseColour), own, state.LampKind));
  }
  // With the clock hidden, neither the clock nor the information display is drawn.
  if (!layout.ClockShown) return;
  const QRect clock = place(layout.Clock), info = place(layout.Info);
  window.drawImage(clock.topLeft(),
                   ClockPicture(ElementBackground(background, clock, baseColour), own, state.Now));
  window.drawImage(info.topLeft(),
                   InfoDisplayPicture(ElementBackground(background, info, baseColour), own,
                                      state.InfoMode, state.Info, state.Language));
}

TGifPicture::TGifPicture(QWidget* parent) : QWidget(parent) {
  // Single-shot, because Next restarts it with the delay of the frame it has just shown, which
  // lets frames have different durations.
  FTimer.setSingleShot(true);
  connect(&FTimer, &QTimer::timeout, this, [this] { Next(); });
}

void TGifPicture::SetAnimation(TAnimation animation, QImage under) {
  // A playing animation stops here, and Start must be called again to play the new one.
  FTimer.stop();
  FFrames.clear();
  FDelays.clear();
  for (const TAnimationFrame& f : animation.FFrames) {
    FFrames.push_back(PictureToImage(f.FPicture));
    // Browsers treat delays under 20 ms as 100 ms; so do we, or a zero delay would spin.
    FDelays.push_back(f.FDelayMs < 20 ? 100 : f.FDelayMs);
  }
  FUnder = std::move(under);
  // The size is set before Compose, because Compose builds its frames at size().
  resize(animation.FWidth, animation.FHeight);
  Compose();
  ShowFrame(0);
}

void TGifPicture::SetBackdrop(QImage backdrop) {
  FBackdrop = std::move(backdrop);
  Compose();
  update();
}

void TGifPicture::Compose() {
  FShown.clear();
  FChanged.clear();
  // Only when frames are laid over a backdrop is the widget marked opaque. Each composed frame is
  // then an RGB32 image of the whole widget and covers every pixel. Without them, paintEvent draws
  // `under` and the raw frame over whatever lies beneath.
  const bool composed = !FBackdrop.isNull() && !FFrames.empty();
  setAttribute(Qt::WA_OpaquePaintEvent, composed);
  if (!composed) return;
  for (const QImage& frame : FFrames) {
    QImage shown(size(), QImage::Format_RGB32);
    QPainter p(&shown);
    p.drawImage(0, 0, FBackdrop);
    if (!FUnder.isNull()) p.drawImage(0, 0, FUnder);
    p.drawImage(0, 0, frame);
    FShown.push_back(std::move(shown));
  }
  // The bounding box of the pixels each frame changes against the one before it.
  const std::size_t count = FShown.size();
  for (std::size_t i = 0; i < count; ++i) {
    const QImage& now = FShown[i];
    // Frame 0 is compared with the last frame, because playing wraps back to 0. A single frame
    // compares with itself and gets an empty rectangle.
    const QImage& before = FShown[(i + count - 1) % count];
    // The bounds start inverted, so right < 0 afterwards means no pixel differed. bottom is simply
    // overwritten, because rows are scanned downwards.
    int left = now.width(), top = now.height(), right = -1, bottom = -1;
    for (int y = 0; y < now.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
      for (int x = 0; x < now.width(); ++x) {
        if (a[x] == b[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
    }
    // A QRect built from two points includes both corners: pixels differing only at (3, 4) and (5,
    // 4) give a rectangle 3 wide and 1 high.
    FChanged.push_back(right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)));
  }
}

QRect TGifPicture::ChangedBy(int frame) const {
  // An out-of-range frame, or any frame when nothing was composed and FChanged is empty, reports
  // the whole widget.
  if (frame < 0 || static_cast<std::size_t>(frame) >= FChanged.size()) return rect();
  return FChanged[static_cast<std::size_t>(frame)];
}

void TGifPicture::Start(bool animate, int stillFrame) {
  FTimer.stop();
  if (FFrames.empty()) return;
  if (!animate) {
    // A still frame past the end is cut to the last one: with 7 frames, stillFrame 9 shows frame
    // 6.
    ShowFrame(std::min(stillFrame, static_cast<int>(FFrames.size()) - 1));
    return;
  }
  ShowFrame(0);
  FTimer.start(FDelays[0]);
}

void TGifPicture::Next() {
  // The frame wraps from the last back to 0, and the timer restarts with the delay of the frame
  // now shown.
  ShowFrame((FFrame + 1) % static_cast<int>(FFrames.size()));
  FTimer.start(FDelays[static_cast<std::size_t>(FFrame)]);
}

void TGifPicture::ShowFrame(int frame) {
  const int count = static_cast<int>(FFrames.size());
  // Only a step to the frame right after the current one can use its change rectangle, since that
  // rectangle was measured against exactly this predecessor. Any other jump repaints the whole
  // widget. An empty change rectangle schedules no repaint at all.
  const bool next = count > 0 && frame == (FFrame + 1) % count;
  FFrame = std::max(frame, 0);
  if (next) {
    const QRect changed = ChangedBy(FFrame);
    if (!changed.isEmpty()) update(changed);
  } else {
    update();
  }
}

void TGifPicture::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // With composed frames, only the damaged region is copied, which suits the partial updates
  // ShowFrame requests.
  if (static_cast<std::size_t>(FFrame) < FShown.size()) {
    p.drawImage(event->rect(), FShown[static_cast<std::size_t>(FFrame)], event->rect());
    return;
  }
  if (!FUnder.isNull()) p.drawImage(0, 0, FUnder);
  if (static_cast<std::size_t>(FFrame) < FFrames.size()) {
    p.drawImage(0, 0, FFrames[static_cast<std::size_t>(FFrame)]);
  }
}

}  // namespace dorvessa
