#pragma once
// The drawing kit shared by the picture families of the asset build: the game's palette, the
// fonts, and the few shapes every family builds on (bevelled plates, glossy balls, suit
// symbols, stars, outlined and shadowed text). All drawing is done with QPainter on
// premultiplied ARGB images; a family hands its finished images to a TPictureSink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace dorvessa::pictures {

// The palette: wine red and gold on green cloth, with navy as the cool counterpart.
namespace Palette {
inline const QColor Wine{0x8B, 0x14, 0x1E};
inline const QColor WineDark{0x4A, 0x06, 0x0C};
inline const QColor Gold{0xE8, 0xB8, 0x4A};
inline const QColor GoldLight{0xFF, 0xE9, 0xA8};
inline const QColor GoldDark{0x8A, 0x5E, 0x12};
inline const QColor Navy{0x1C, 0x2C, 0x5A};
inline const QColor NavyLight{0x4C, 0x6C, 0xB8};
inline const QColor Cloth{0x0E, 0x6B, 0x2E};
inline const QColor ClothDark{0x06, 0x38, 0x18};
inline const QColor Cream{0xFF, 0xF4, 0xD6};
inline const QColor Ink{0x18, 0x10, 0x10};
}  // namespace Palette

enum class TSuit { Hearts, Diamonds, Clubs, Spades };

// A transparent canvas of w x h.
QImage NewCanvas(int w, int h);
// A painter with antialiasing and smooth pixmap transforms on.
void Prepare(QPainter& p);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double t);  // towards white by t (0..1)
QColor Darker(const QColor& c, double t);   // towards black by t (0..1)

// Fonts: "decor" Comic Neue, "serif" Liberation Serif, "sans" Liberation Sans; each falls back
// to WenQuanYi Micro Hei for Chinese, Japanese and Korean letters. Sizes are in pixels.
QFont DecorFont(double px, bool bold = true);
QFont SerifFont(double px, bool bold = true);
QFont SansFont(double px, bool bold = true);

// A rounded plate: a vertical gradient from a light top to a dark bottom of `base`, a dark
// rim and a thin inner highlight, so it reads as raised.
void RaisedPlate(QPainter& p, const QRectF& r, double radius, const QColor& base, double rim = 1.5);
// The same shape pressed in: dark at the top, light at the bottom.
void SunkenPlate(QPainter& p, const QRectF& r, double radius, const QColor& base);
// A soft shadow under a shape: the path filled several times, growing and fading.
void SoftShadow(QPainter& p, const QPainterPath& path, const QPointF& offset, double spread,
                int alpha = 90);
// A raised plate with a soft shadow under it: the common tile of icons and panels.
void ShadowedPlate(QPainter& p, const QRectF& r, double radius, const QColor& base,
                   const QPointF& shadowOffset, double spread, int alpha, double rim = 1.5);
// A glossy ball (lamps, marbles) of colour `base` centred in r.
void GlossBall(QPainter& p, const QRectF& r, const QColor& base);
// A halo of `colour` fading to transparent within r.
void Glow(QPainter& p, const QRectF& r, const QColor& colour, double strength = 1.0);

// An opaque framed backdrop for animation frames: a vertical gradient from `top` to `bottom`
// inside a thin gold bevel (GIF frames cannot be see-through).
QImage Stage(int w, int h, const QColor& top, const QColor& bottom);
// `count` frames on such a backdrop, frame i drawn by draw(painter, i).
std::vector<QImage> AnimationFrames(int count, int w, int h, const QColor& top,
                                    const QColor& bottom,
                                    const std::function<void(QPainter&, int)>& draw);

QPainterPath SuitPath(TSuit suit, const QRectF& r);
QColor SuitColour(TSuit suit);
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points = 5);

// Text as a path whose box is centred on `centre` (baseline handled for you).
QPainterPath TextPath(const QString& text, const QFont& font, const QPointF& centre);
// Text with a drop shadow, an outline and a vertical two-colour gradient fill, centred in r.
void FancyText(QPainter& p, const QString& text, const QFont& font, const QRectF& r,
               const QColor& top, const QColor& bottom, const QColor& outline, double outlineWidth);
// Plain text with a one-pixel shadow, centred in r.
void ShadowText(QPainter& p, const QString& text, const QFont& font, const QRectF& r,
                const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 160));

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace dorvessa::pictures
