/*
 * Shows hint balloons: frameless, always-on-top tool windows masked to a rounded body plus an
 * arrow. TALHintBalloonControl turns its fields into a style, measures the content and uses the
 * balloon layout functions to pick the arrow side, the panel size and the window place. It then
 * builds a TALHintBalloon, which masks itself and holds the content panel (inside a scroll area
 * when the text needs one). Each balloon is listed in a file-level registry from construction to
 * destruction, animates its reveal on first show, and closes on a click, on losing activation or
 * on its timer. Helpers for player pictures and info balloons fill the control with fixed
 * settings.
 */
#include "UHintBalloon.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

namespace dorvessa {

namespace {

// Each balloon adds itself here in its constructor and removes itself in its destructor. Open and
// CloseHintBalloons read this list.
std::vector<TALHintBalloon*>& Registry() {
  static std::vector<TALHintBalloon*> open;
  return open;
}

// Starts as Georgia. SetInfoBalloonFontFace changes it, and every later ShowInfoBalloon reads it.
QString& InfoFontFace() {
  static QString face = QStringLiteral("Georgia");
  return face;
}

QRect ToQRect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}
TRect FromQRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// `percent` of a and the rest of b.
QColor Mixed(const QColor& a, const QColor& b, int percent) {
  // Integer arithmetic per channel, with alpha left opaque. For example, 35 percent of 0x80 with
  // the rest of 0xFF is (128·35 + 255·65)/100 = 210.
  const auto mix = [percent](int x, int y) { return (x * percent + y * (100 - percent)) / 100; };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QFont BoldOf(QFont font) {
  font.setBold(true);
  return font;
}

// The content of the balloon's panel, painted in the background colour.
class TBalloonPanel : public QWidget {
 public:
  // Owns its content. The text rectangles come ready-made from LayOutBalloonText, so this widget
  // only paints them.
  TBalloonPanel(TBalloonContent content, const TBalloonStyle& style, QWidget* parent)
      : QWidget(parent), FContent(std::move(content)), FStyle(style) {}

 protected:
  // A picture is centred on its own and the text parts are skipped. Otherwise the icon, the bold
  // single-line title and the word-wrapped text each go in their precomputed rectangle.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), FStyle.Background);
    if (!FContent.Picture.isNull()) {
      p.drawImage((width() - FContent.Picture.width()) / 2,
                  (height() - FContent.Picture.height()) / 2, FContent.Picture);
      return;
    }
    const TBalloonTextLayout& l = FContent.Layout;
    if (!FContent.Icon.isNull()) p.drawImage(ToQRect(l.Icon), FContent.Icon);
    if (!FContent.Title.isEmpty()) {
      p.setFont(BoldOf(FStyle.Font));
      p.setPen(FStyle.TitleColour);
      p.drawText(ToQRect(l.Title), Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop,
                 FContent.Title);
    }
    p.setFont(FStyle.Font);
    p.setPen(FStyle.TextColour);
    p.drawText(ToQRect(l.Text), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FContent.Text);
  }

 private:
  TBalloonContent FContent;
  TBalloonStyle FStyle;
};

QRect ReferenceOf(QWidget* control, int left, int top) {
  // With no control, left and top are used as given and the reference is an empty rectangle there.
  // With a control, the reference is the control's rectangle in global coordinates.
  if (control == nullptr) return {left, top, 0, 0};
  return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

TRect ScreenOf(QWidget* control, const QRect& reference, const QRect& given) {
  // Fallbacks in order: a non-empty given rectangle, the control's screen, the screen under the
  // reference, the primary screen, and finally a fixed 1024x768.
  if (!given.isEmpty()) return FromQRect(given);
  QScreen* screen = control != nullptr ? control->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::screenAt(reference.topLeft());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? FromQRect(screen->availableGeometry()) : TRect{0, 0, 1024, 768};
}

TALHintBalloon* ShowBalloon(const QRect& reference, TSize panel, const TBalloonRoom& room,
                            TALHintBalloonArrowPosition requested, TBalloonContent content,
                            const TBalloonStyle& style) {
  // The arrow side may differ from the requested one when there is no room for it. The balloon has
  // no parent and deletes itself once closed, so the returned pointer is valid only until then.
  const TALHintBalloonArrowPosition position = ChooseBalloonPosition(room, panel, requested);
  const TBalloonWindow window = PlaceBalloon(FromQRect(reference), panel, position);
  auto* balloon = new TALHintBalloon(window, std::move(content), style);
  balloon->show();
  return balloon;
}

}  // namespace

QImage BalloonIcon(TALHintBalloonMsgType type) {
  // bmtNone gives a null image, which the text path measures as a 0x0 icon. Warnings get a yellow
  // triangle with an exclamation mark, info gets a blue circle with an "i", and errors get a red
  // circle with a cross.
  if (type == TALHintBalloonMsgType::bmtNone) return {};
  QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  QColor light, dark;
  QPainterPath shape;
  if (type == TALHintBalloonMsgType::bmtWarning) {
    light = QColor(0xFF, 0xD8, 0x40);
    dark = QColor(0xA8, 0x70, 0x00);
    shape.moveTo(16, 2);
    shape.lineTo(30.5, 29);
    shape.lineTo(1.5, 29);
    shape.closeSubpath();
  } else {
    const bool info = type == TALHintBalloonMsgType::bmtInfo;
    light = info ? QColor(0x5A, 0x9A, 0xF0) : QColor(0xF0, 0x50, 0x40);
    dark = info ? QColor(0x10, 0x3C, 0x9C) : QColor(0x90, 0x08, 0x08);
    shape.addEllipse(QRectF(1.5, 1.5, 29, 29));
  }
  QLinearGradient fill(0, 0, 0, 32);
  fill.setColorAt(0, light.lighter(130));
  fill.setColorAt(1, light.darker(115));
  p.setPen(QPen(dark, 1.2));
  p.setBrush(fill);
  p.drawPath(shape);
  const QColor ink =
      type == TALHintBalloonMsgType::bmtWarning ? QColor(0x30, 0x20, 0x00) : QColor(Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  switch (type) {
    case TALHintBalloonMsgType::bmtInfo:
      p.drawEllipse(QRectF(13.8, 6.5, 4.4, 4.4));
      p.drawRoundedRect(QRectF(13.9, 12.5, 4.2, 13), 1.2, 1.2);
      break;
    case TALHintBalloonMsgType::bmtError:
      p.setPen(QPen(ink, 3.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
      p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
      break;
    default:
      p.drawRoundedRect(QRectF(14.2, 10, 3.6, 11), 1.2, 1.2);
      p.drawEllipse(QRectF(14, 22.5, 4, 4));
      break;
  }
  return icon;
}

QRegion BalloonRegion(const TBalloonWindow& window) {
  // The body's curves are flattened to a polygon before becoming a region, and the arrow polygon
  // is then added to the body.
  QPainterPath body;
  body.addRoundedRect(QRectF(ToQRect(window.Body)), BalloonCornerSize / 2.0,
                      BalloonCornerSize / 2.0);
  QPolygon arrow;
  for (const TPoint& point : window.Arrow) arrow << QPoint(point.X, point.Y);
  return QRegion(body.toFillPolygon().toPolygon()).united(QRegion(arrow));
}

QRegion RegionFrame(const QRegion& region) {
  // inner holds the pixels whose four neighbours all lie in the region, so what is left is a
  // one-pixel outline. For a 3x3 square, inner is only the centre pixel and the frame is the other
  // 8.
  const QRegion inner = region.translated(1, 0)
                            .intersected(region.translated(-1, 0))
                            .intersected(region.translated(0, 1))
                            .intersected(region.translated(0, -1));
  return region.subtracted(inner);
}

TALHintBalloon::TALHintBalloon(const TBalloonWindow& window, TBalloonContent content,
                               const TBalloonStyle& style)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      FWindow(window),
      FStyle(style),
      FTitle(content.Title),
      FText(content.Text),
      FShape(BalloonRegion(window)) {
  // The balloon is shown without taking focus, and closing it deletes it. The mask limits the
  // window to the body and arrow.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(ToQRect(window.Window));
  setMask(FShape);
  // The layout is read before content is moved into the panel.
  const TBalloonTextLayout layout = content.Layout;
  const bool scroll = content.Picture.isNull() && layout.Scroll;
  auto* panel = new TBalloonPanel(std::move(content), style, nullptr);
  QRect panelRect = ToQRect(window.Panel);
  if (scroll) {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Flat scroll bars in the balloon's own colours.
    area->setStyleSheet(
        QStringLiteral("QScrollBar { background: %1; border: none; width: 12px; height: 12px; }"
                       "QScrollBar::handle { background: %2; border-radius: 4px;"
                       " min-height: 24px; min-width: 24px; margin: 2px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(style.Background.name(), Mixed(style.TitleColour, style.Background, 35).name()));
    // The panel is given the full content size so that the area scrolls over it, and the area's
    // palette matches the balloon so no default colour shows around it.
    panel->resize(layout.ContentWidth, layout.ContentHeight);
    area->setWidget(panel);
    area->setPalette(QPalette(style.Background));
    FPanel = area;
  } else {
    // Without scrolling, the panel itself is reparented into the balloon.
    panel->setParent(this);
    FPanel = panel;
  }
  FPanel->setGeometry(panelRect);
  // The panel stays inside the outline: a rounded rectangle inset by the border.
  QPainterPath clip;
  clip.addRoundedRect(QRectF(1, 1, panelRect.width() - 2, panelRect.height() - 2),
                      BalloonCornerSize, BalloonCornerSize);
  QRegion inside(clip.toFillPolygon().toPolygon());
  // The panel's rounded mask is inset one pixel, which leaves the outline that paintEvent draws
  // visible around it.
  FPanel->setMask(inside);
  Registry().push_back(this);
  // Giving the timer `this` as its context drops the timer if the balloon is destroyed first. A
  // Duration of zero or less means no automatic close.
  if (style.Duration > 0) QTimer::singleShot(style.Duration, this, [this] { close(); });
}

TALHintBalloon::~TALHintBalloon() {
  // Removing the balloon here means Open never lists a destroyed balloon.
  std::erase(Registry(), this);
}

const std::vector<TALHintBalloon*>& TALHintBalloon::Open() {
  return Registry();
}

void TALHintBalloon::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The animation is built only once, so later shows appear at once. No animation type, or a speed
  // of zero or less, also shows the balloon at once.
  if (FAnimation != nullptr || FStyle.Animation == TALHintBalloonAnimationType::batNone ||
      FStyle.AnimationSpeed <= 0)
    return;
  FAnimation = new QVariantAnimation(this);
  FAnimation->setStartValue(0.0);
  FAnimation->setEndValue(1.0);
  FAnimation->setDuration(FStyle.AnimationSpeed);
  QObject::connect(FAnimation, &QVariantAnimation::valueChanged, this,
                   [this](const QVariant& v) { Reveal(v.toDouble()); });
  // Applying progress 0 before starting means the first painted state is the start of the reveal.
  // AnimationSpeed is the duration in milliseconds.
  Reveal(0.0);
  FAnimation->start();
}

void TALHintBalloon::Reveal(double progress) {
  // Blend only fades the window. The other types get an offset and a visible rectangle from
  // BalloonReveal; the shape is moved by the offset and cut to that rectangle, and the panel moves
  // with it.
  if (FStyle.Animation == TALHintBalloonAnimationType::batBlend) {
    setWindowOpacity(progress);
    return;
  }
  const TBalloonReveal r =
      BalloonReveal(FStyle.Animation, progress, {FWindow.Window.Width, FWindow.Window.Height});
  FOffset = QPoint(r.Offset.X, r.Offset.Y);
  const QRegion visible = FShape.translated(FOffset).intersected(ToQRect(r.Visible));
  // An empty mask would show the whole window: keep one transparent-looking pixel instead.
  setMask(visible.isEmpty() ? QRegion(0, 0, 1, 1) : visible);
  FPanel->move(ToQRect(FWindow.Panel).topLeft() + FOffset);
  update();
}

void TALHintBalloon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The same offset as the mask, so the painting lines up with what is visible. The background is
  // painted first, then the one-pixel outline over it. A black border colour is shown as red.
  p.translate(FOffset);
  for (const QRect& r : FShape) p.fillRect(r, FStyle.Background);
  const QColor border =
      FStyle.BorderColour == QColor(Qt::black) ? QColor(0xFF, 0, 0) : FStyle.BorderColour;
  for (const QRect& r : RegionFrame(FShape)) p.fillRect(r, border);
}

void TALHintBalloon::mousePressEvent(QMouseEvent* event) {
  // Any press closes the balloon, and the event is accepted so it goes no further.
  event->accept();
  close();
}

void TALHintBalloon::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // A balloon that was shown without activation and never became active stays open. One that once
  // became active closes when it loses activation.
  if (isActiveWindow())
    FWasActive = true;
  else if (FWasActive)
    close();
}

TBalloonStyle TALHintBalloonControl::Style() const {
  TBalloonStyle s;
  // An empty font name falls back to the application font's family. FFSize is the point size.
  s.Font = QFont(FFontName.isEmpty() ? QGuiApplication::font().family() : FFontName, FFSize);
  s.TitleColour = FFColor1;
  s.TextColour = FFColor2;
  s.BorderColour = FBorderColor;
  s.Background = FBGColor;
  s.Animation = FAnimationType;
  s.AnimationSpeed = FAnimationSpeed;
  s.Duration = FDuration;
  return s;
}

TALHintBalloon* TALHintBalloonControl::ShowTextHintBalloon(
    TALHintBalloonMsgType blnMsgType, const QString& blnTitle,
    TALHintBalloonArrowPosition blnArrowPosition, QWidget* blnSourceControl, int blnTop,
    int blnLeft, int blnBestWidth, const QString& blnText) {
  const TBalloonStyle style = Style();
  const QRect reference = ReferenceOf(blnSourceControl, blnLeft, blnTop);
  const TBalloonRoom room =
      BalloonRoom(FromQRect(reference), ScreenOf(blnSourceControl, reference, FScreen));
  TBalloonContent content;
  content.Icon = BalloonIcon(blnMsgType);
  content.Title = blnTitle;
  content.Text = blnText;
  const QFontMetrics text(style.Font), title(BoldOf(style.Font));
  TBalloonTextInput in;
  in.Icon = {content.Icon.width(), content.Icon.height()};
  // The title's measured advance gets one extra pixel. With no title, in.Title keeps its default.
  if (!blnTitle.isEmpty()) in.Title = {title.horizontalAdvance(blnTitle) + 1, title.height()};
  in.BestWidth = blnBestWidth;
  in.MaxWidth = room.Max.Width;
  in.MaxHeight = room.Max.Height;
  content.Layout = LayOutBalloonText(in, [&](int width) {
    // The very tall rectangle (2^20 pixels) keeps the word-wrapped height from being cut off, so
    // LayOutBalloonText can try widths and read the true height each gives.
    return text.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, blnText).height();
  });
  const TSize panel{content.Layout.PanelWidth, content.Layout.PanelHeight};
  return ShowBalloon(reference, panel, room, blnArrowPosition, std::move(content), style);
}

TALHintBalloon* TALHintBalloonControl::ShowPictureHintBalloon(
    const QString& blnImageFileName, int blnLeft, TALHintBalloonArrowPosition blnArrowPosition,
    QWidget* blnSourceControl, int blnTop) {
  QImage picture(blnImageFileName);
  // An image that fails to load shows no balloon and returns nullptr.
  if (picture.isNull()) return nullptr;
  TBalloonStyle style = Style();
  // Picture balloons always use a pale yellow background, whatever FBGColor holds.
  style.Background = QColor(0xFF, 0xFF, 0xE1);
  const QRect reference = ReferenceOf(blnSourceControl, blnLeft, blnTop);
  const TBalloonRoom room =
      BalloonRoom(FromQRect(reference), ScreenOf(blnSourceControl, reference, FScreen));
  const TSize shown =
      FitBalloonPicture({picture.width(), picture.height()}, room.Max.Width, room.Max.Height);
  TBalloonContent content;
  // The stored image is used unscaled when it already fits the room. Otherwise it is smoothly
  // scaled to the size FitBalloonPicture gave.
  content.Picture = shown.Width == picture.width() && shown.Height == picture.height()
                        ? picture
                        : picture.scaled(shown.Width, shown.Height, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
  return ShowBalloon(reference, shown, room, blnArrowPosition, std::move(content), style);
}

TALHintBalloon* ShowPlayerPictureBalloon(const QString& historyFolder, const QString& playerName,
                                         QWidget* control,
                                         TALHintBalloonArrowPosition arrowPosition) {
  // The name comes from other players: it must stay a plain file name inside the folder.
  if (playerName.isEmpty() || playerName.contains(QLatin1Char('/')) ||
      playerName.contains(QLatin1Char('\\')) || playerName.startsWith(QLatin1Char('.')))
    return nullptr;
  // A local control is enough: the style is copied into the balloon. With no animation and no
  // timer, the balloon stays until a click, a loss of activation or CloseHintBalloons. The 100,
  // 100 position is used only when control is null.
  TALHintBalloonControl c;
  c.FAnimationType = TALHintBalloonAnimationType::batNone;
  c.FDuration = 0;
  return c.ShowPictureHintBalloon(
      historyFolder + QLatin1Char('/') + playerName + QStringLiteral(".bmp"), 100, arrowPosition,
      control, 100);
}

int CloseHintBalloons() {
  // The list is copied because each delete removes its balloon from the registry during the loop.
  // The balloons are deleted at once rather than closed, and the count deleted is returned.
  const std::vector<TALHintBalloon*> open = Registry();
  for (TALHintBalloon* balloon : open) delete balloon;
  return static_cast<int>(open.size());
}

void SetInfoBalloonFontFace(const QString& face) {
  InfoFontFace() = face;
}

namespace {

// Keeps a control's ordinary hint from showing once it shows balloons.
class THintSilencer : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true for ToolTip events swallows them, so a control that has shown an info balloon
    // never shows its ordinary hint again.
    return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
  }
};

}  // namespace

TALHintBalloon* ShowInfoBalloon(const QString& title, const QString& text, QWidget* control,
                                TALHintBalloonArrowPosition arrowPosition) {
  if (control != nullptr) {
    static QPointer<THintSilencer> silencer;
    // A single silencer, owned by the application, serves every control. QPointer recreates it if
    // it has been destroyed.
    if (silencer.isNull()) silencer = new THintSilencer(qApp);
    control->installEventFilter(silencer);
  }
  TALHintBalloonControl c;
  // Fixed info style: a centre reveal over 200 ms, an automatic close after 5 s, and dark red and
  // red text on pale yellow. Left 10 and top 0 are used only when control is null, and 300 is the
  // best width.
  c.FAnimationType = TALHintBalloonAnimationType::batCenter;
  c.FAnimationSpeed = 200;
  c.FDuration = 5000;
  c.FFontName = InfoFontFace();
  c.FFSize = 9;
  c.FBGColor = QColor(0xFF, 0xFF, 0xE1);
  c.FBorderColor = QColor(0xFF, 0x00, 0x00);
  c.FFColor1 = QColor(0x80, 0x00, 0x00);
  c.FFColor2 = QColor(0xFF, 0x00, 0x00);
  return c.ShowTextHintBalloon(TALHintBalloonMsgType::bmtInfo, title, arrowPosition, control, 0, 10,
                               300, text);
}

}  // namespace dorvessa
