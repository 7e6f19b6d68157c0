// The calendar library: the empty sheet of a tear-off calendar, the signs of the zodiac as
// gold glyphs on night-blue medals, and the animals of the year as the earthly branch's
// character on lacquer-red medals with a gold rim; then every holiday's motif.
#include <array>

#include "UCalendarPictures.h"
#include "UCalendarSheet.h"
#include "UHolidays.h"
#include "UPictureKit.h"

namespace dorvessa::pictures {

namespace {

QImage Sheet() {
  QImage image = NewCanvas(CardWidth, CardHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF paper(1, 2, CardWidth - 3, CardHeight - 4);
  // The pad's shadow and the sheets under the top one, seen at the lower right.
  QPainterPath outline;
  outline.addRoundedRect(paper, 4, 4);
  SoftShadow(p, outline, QPointF(1.5, 1.5), 1.5, 110);
  p.setPen(QPen(QColor(0xB8, 0xA8, 0x88), 1));
  p.setBrush(QColor(0xF2, 0xE8, 0xD0));
  p.drawRoundedRect(paper.translated(1.5, 1.5), 4, 4);
  QLinearGradient g(paper.topLeft(), paper.bottomLeft());
  g.setColorAt(0, QColor(0xFF, 0xFD, 0xF6));
  g.setColorAt(1, QColor(0xF6, 0xEE, 0xDA));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x9A, 0x86, 0x60), 1));
  p.drawRoundedRect(paper, 4, 4);
  // The band at the top, wine red with a gold edge.
  QPainterPath band;
  band.addRoundedRect(QRectF(paper.left(), paper.top(), paper.width(), BandHeight - 2 + 4), 4, 4);
  QPainterPath clip;
  clip.addRect(QRectF(0, 0, CardWidth, BandHeight));
  QLinearGradient bg(0, paper.top(), 0, BandHeight);
  bg.setColorAt(0, Lighter(Palette::Wine, 0.25));
  bg.setColorAt(1, Palette::WineDark);
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawPath(band.intersected(clip));
  p.setPen(QPen(Palette::Gold, 1));
  p.drawLine(QPointF(paper.left() + 0.5, BandHeight + 0.5),
             QPointF(paper.right() - 0.5, BandHeight + 0.5));
  // Two binding rings through the band.
  for (const double x : {14.0, CardWidth - 16.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x10, 0x10));
    p.drawEllipse(QPointF(x, 5.5), 2.2, 2.2);
    QLinearGradient ring(x - 2, 0, x + 2, 0);
    ring.setColorAt(0, QColor(0x80, 0x80, 0x88));
    ring.setColorAt(0.5, QColor(0xF0, 0xF0, 0xF4));
    ring.setColorAt(1, QColor(0x70, 0x70, 0x78));
    p.setPen(QPen(QBrush(ring), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 0.8), QPointF(x, 5.5));
  }
  // Faint ruling on the paper.
  p.setPen(QPen(QColor(0xE6, 0xD8, 0xB8), 0.6));
  for (double y = BandHeight + 10; y < paper.bottom() - 3; y += 8)
    p.drawLine(QPointF(paper.left() + 5, y), QPointF(paper.right() - 5, y));
  return image;
}

QImage Medal(const QColor& field, const QColor& rim, const QString& glyph, const QFont& font,
             const QColor& top, const QColor& bottom, int size, double glyphShift = 0) {
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(1, 1, size - 2.5, size - 2.5);
  QRadialGradient g(r.center() - QPointF(size * 0.15, size * 0.2), size * 0.7);
  g.setColorAt(0, Lighter(field, 0.35));
  g.setColorAt(1, Darker(field, 0.35));
  p.setBrush(g);
  p.setPen(QPen(rim, size > 40 ? 2.5 : 1.6));
  p.drawEllipse(r);
  p.setPen(QPen(Lighter(rim, 0.5), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r.adjusted(2.5, 2.5, -2.5, -2.5));
  FancyText(p, glyph, font, r.translated(0, glyphShift), top, bottom, Darker(field, 0.6), 0.8);
  return image;
}

QImage Zodiac(int sign) {
  const QString glyph = QString(QChar(static_cast<char16_t>(0x2648 + sign - 1)));
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSerif")});
  font.setPixelSize(17);
  font.setBold(true);
  return Medal(Palette::Navy, Palette::Gold, glyph, font, Palette::GoldLight, Palette::Gold,
               ZodiacSize);
}

// The animal's medal over its name plate.
QImage Animal(int index) {
  // Year mod 12 from 0: monkey, rooster, dog, pig, rat, ox, tiger, rabbit, dragon, snake,
  // horse, goat, by their earthly branches.
  static constexpr std::array<char16_t, 12> branches = {0x7533, 0x9149, 0x620C, 0x4EA5,
                                                        0x5B50, 0x4E11, 0x5BC5, 0x536F,
                                                        0x8FB0, 0x5DF3, 0x5348, 0x672A};
  // The ribbon's colour, one for each pair of neighbouring animals.
  static constexpr std::array<QRgb, 5> elements = {0xFFB8B8C8, 0xFF2850A0, 0xFF2E8A3C,
                                                   0xFFC02820, 0xFFB07830};
  const QColor field(elements[static_cast<std::size_t>(index / 2 % 5)]);
  QImage image = NewCanvas(PictureWidth, PictureHeight);
  QPainter p(&image);
  Prepare(p);
  QFont font;
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(30);
  const QImage medal = Medal(QColor(0xA8, 0x10, 0x18), Palette::Gold,
                             QString(QChar(branches[static_cast<std::size_t>(index)])), font,
                             Palette::GoldLight, Palette::Gold, 48, -1);
  p.drawImage((PictureWidth - 48) / 2, 6, medal);
  // Below it, a ribbon in the colour of the year's element.
  const QRectF ribbon(4, 58, PictureWidth - 8, 10);
  p.setPen(QPen(Darker(field, 0.4), 1));
  p.setBrush(field);
  p.drawRoundedRect(ribbon, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::Gold);
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(ribbon.left() + 5 + i * 9.5, ribbon.center().y()), 1.5, 1.5);
  return image;
}

}  // namespace

void DrawCalendarLibrary(TPictureSink& sink) {
  sink.Png(CalendarBase, Sheet());
  for (int sign = 1; sign <= 12; ++sign) sink.Png(ZodiacPicture(sign), Zodiac(sign));
  for (int year = 2016; year < 2028; ++year) sink.Png(YearAnimalPicture(year), Animal(year % 12));
  for (const std::string& name : HolidayPictures()) {
    const THolidayMotif motif = HolidayMotif(name);
    QImage image = NewCanvas(PictureWidth, PictureHeight);
    if (motif) {
      QPainter p(&image);
      Prepare(p);
      motif(p);
    } else {
      image = QImage();  // a holiday without a motif fails the build
    }
    sink.Png(name, image);
  }
}

}  // namespace dorvessa::pictures
