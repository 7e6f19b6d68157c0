/*
 * Paints the status area's pictures. Each painter starts from Canvas, a transparent image with the
 * given piece stretched over it. It then layers pictures from the own archive through DrawPictures
 * in list order and draws text on top with QPainter. A name the TPictureSource cannot supply is
 * skipped. Sizes come from fixed panel constants or from the piece, and text sizes come from
 * RoleFont or from fixed pixel sizes.
 */
#include "UStatusDecor.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "UPictureQt.h"
#include "UPictureScale.h"
#include "URecolour.h"

namespace dorvessa {

namespace {

// The explicit length lets a string_view that is not null-terminated convert correctly.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage Canvas(const QImage& piece, QSize size) {
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  // A null piece leaves the canvas fully transparent.
  if (!piece.isNull()) p.drawImage(QRect(QPoint(0, 0), size), piece);
  return canvas;
}

// The picture resized bilinearly as the plates and titles are (an RGB or RGBA picture).
QImage Resized(const QImage& image, QSize size) {
  if (image.isNull() || image.size() == size) return image;
  TPicture picture = PictureFromImage(image);
  // The own bilinear resize is tried first; any non-empty return from ResizePng falls back to Qt's
  // smooth scaling of the original image.
  if (!ResizePng(picture, size.width(), size.height()).empty()) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return PictureToImage(picture);
}

// Text centred between x 0 and `width`, its top at `top`.
void CentredText(QPainter& p, const QString& text, int width, int top) {
  const QFontMetrics metrics(p.font());
  // Integer halving truncates, and a text wider than width gets a negative x; drawText takes the
  // baseline, hence top + ascent.
  const int x = (width - metrics.horizontalAdvance(text)) / 2;
  p.drawText(x, top + metrics.ascent(), text);
}

QImage Banner(const QImage& piece, const TPictureSource& own, QSize size, const QString& text,
              const QString& face, int base, int percentage, int textTop) {
  QImage canvas = Canvas(piece, size);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The bar is stretched over the piece, and the text goes over the bar.
  const QImage bar = own("AdvBar3");
  if (!bar.isNull()) p.drawImage(QRect(QPoint(0, 0), size), bar);
  p.setFont(RoleFont(face, base, percentage, false));
  p.setPen(RgbColour(0xFF0000));
  CentredText(p, text, size.width(), textTop);
  return canvas;
}

}  // namespace

QImage ElementBackground(const QImage& background, const QRect& place, QColor baseColour) {
  QImage piece(place.size(), QImage::Format_ARGB32_Premultiplied);
  // Filling first means any part of place outside the background, or transparent in it, shows
  // baseColour.
  piece.fill(baseColour);
  if (!background.isNull()) {
    QPainter p(&piece);
    p.drawImage(QPoint(0, 0), background, place);
  }
  return piece;
}

void DrawPictures(QImage& canvas, const TPictureSource& source,
                  const std::vector<TPictureDraw>& draws) {
  QPainter p(&canvas);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TPictureDraw& d : draws) {
    const QImage picture = source(d.Name);
    if (picture.isNull()) continue;
    // Stretching needs both W and H positive; a zero in either draws the picture at its own size.
    if (d.W > 0 && d.H > 0) {
      p.drawImage(QRect(d.X, d.Y, d.W, d.H), picture);
    } else {
      p.drawImage(QPoint(d.X, d.Y), picture);
    }
  }
}

QFont RoleFont(const QString& face, int base, int percentage, bool bold) {
  QFont font(face);
  // The floor of 1 keeps a tiny result usable: base 1 at 40 percent rounds to 0 and becomes 1.
  font.setPixelSize(std::max(1, FontPixelSize(base, percentage)));
  font.setBold(bold);
  return font;
}

QImage ClockPicture(const QImage& piece, const TPictureSource& own, QTime now) {
  QImage canvas = Canvas(piece, {ClockPanelWidth, ClockPanelHeight});
  DrawPictures(canvas, own, ClockDraws(now.hour(), now.minute(), now.msec()));
  return canvas;
}

QImage InfoDisplayPicture(const QImage& piece, const TPictureSource& own, int mode,
                          const TInfoValue& value, int language) {
  const TInfoMode& info = InfoMode(mode);
  const TInfoFace face = InfoFace(mode, value, language);
  QImage canvas = Canvas(piece, {ClockPanelWidth, ClockPanelHeight});
  // The background goes down first, then the mode's icon squeezed to 16 x 16 at (10, 10), then the
  // digits, each over the last.
  std::vector<TPictureDraw> draws{{"GClockBG", 0, 0, 0, 0}, {info.Icon, 10, 10, 16, 16}};
  const std::vector<TPictureDraw> digits = InfoDigitDraws(face.Digits, info.DigitSet);
  draws.insert(draws.end(), digits.begin(), digits.end());
  DrawPictures(canvas, own, draws);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Label and letter use fixed pixel sizes at x 90, the label's top at 10 and the letter's at 25,
  // whatever the scale.
  if (*info.Label != '\0') {
    QFont label("MS Sans Serif");
    label.setPixelSize(11);  // 8 points
    label.setBold(true);
    p.setFont(label);
    p.setPen(RgbColour(info.LabelColour));
    p.drawText(90, 10 + QFontMetrics(label).ascent(), QString::fromLatin1(info.Label));
  }
  if (!face.Letter.empty()) {
    QFont letter("MS Sans Serif");
    letter.setPixelSize(16);  // 12 points
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(RgbColour(0x00FFFF));
    p.drawText(90, 25 + QFontMetrics(letter).ascent(), FromUtf8(face.Letter));
  }
  return canvas;
}

QImage AccountLampPicture(const QImage& piece, const TPictureSource& own, int kind) {
  QImage canvas = Canvas(piece, {48, 48});
  DrawPictures(canvas, own, {{"Account48", 0, 0, 0, 0}, {AccountLampFace(kind).Lamp, 24, 0, 0, 0}});
  return canvas;
}

QImage MoveTimerPicture(const QImage& piece, const TPictureSource& own, int units,
                        const QFont& font) {
  QImage canvas = Canvas(piece, piece.size());
  // -1 leaves only the piece, without dial or number.
  if (units == -1) return canvas;
  const TMoveTimerFace face = MoveTimerFace(units);
  DrawPictures(canvas, own, {{face.Dial, 0, 0, canvas.width(), canvas.height()}});
  QPainter p(&canvas);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(RgbColour(face.TextColour));
  p.drawText(canvas.rect(), Qt::AlignCenter, QString::number(units));
  return canvas;
}

TMemoPanel::TMemoPanel(QFont font, const TScale& scale) : FFont(std::move(font)), FScale(scale) {}

void TMemoPanel::AddMemoLine(int kind, std::string_view text) {
  const QFontMetrics metrics(FFont);
  // The predicate tells Add whether a candidate line fits in 85 design pixels; at Scale 17/10 that
  // is round(144.5) = 144, the tie going to even.
  const int limit = Scaled(FScale, 85);
  FLines.Add(kind, text, [&](std::string_view line) {
    return metrics.horizontalAdvance(FromUtf8(line)) <= limit;
  });
}

QImage TMemoPanel::Picture(const QImage& piece, const TPictureSource& own) const {
  QImage canvas = Canvas(piece, piece.size());
  // The small frame keeps its own size; the large one is stretched over the whole canvas.
  DrawPictures(
      canvas, own,
      {FScale.IsSmallWindow() ? TPictureDraw{"RamkaERSm", 0, 0, 0, 0}
                              : TPictureDraw{"RamkaERBg", 0, 0, canvas.width(), canvas.height()}});
  QPainter p(&canvas);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(FFont);
  const int ascent = QFontMetrics(FFont).ascent();
  int j = 1;
  for (const TMemoLines::TLine& line : FLines.Lines()) {
    p.setPen(RgbColour(MemoLineColour(line.Kind)));
    // Line j has its top at Scaled(14 j + 3), so in the small window lines start at 17, 31, 45,
    // and at scale 2 at 34, 62, 90.
    p.drawText(Scaled(FScale, 20), Scaled(FScale, 14 * j + 3) + ascent, FromUtf8(line.Text));
    ++j;
  }
  return canvas;
}

QImage TitlePicture(const QImage& piece, const TPictureSource& own) {
  QImage canvas = Canvas(piece, piece.size());
  const QImage title = Resized(own("GTitle"), canvas.size());
  if (!title.isNull()) QPainter(&canvas).drawImage(0, 0, title);
  return canvas;
}

QImage CaptionPicture(const QImage& stored, QSize size, int captionColour) {
  if (stored.isNull()) return stored;
  TPicture picture = PictureFromImage(stored);
  // The stored picture is resized first, so RecolourCaption works on pixels of the final size.
  if (stored.size() != size) ResizePng(picture, size.width(), size.height());
  RecolourCaption(picture, captionColour);
  return PictureToImage(picture);
}

QImage WaitBannerPicture(const QImage& piece, const TPictureSource& own, const QString& text,
                         const QString& largeFace, int smallPercentage) {
  // The wait banner is 350 x 80 with base font 32; GifBannerPicture below is the half-size 175 x
  // 40 with base 20.
  return Banner(piece, own, {350, 80}, text, largeFace, 32, smallPercentage, 22);
}

QImage GifBannerPicture(const QImage& piece, const TPictureSource& own, const QString& text,
                        const QString& largeFace, int smallPercentage) {
  return Banner(piece, own, {175, 40}, text, largeFace, 20, smallPercentage, 10);
}

}  // namespace dorvessa
