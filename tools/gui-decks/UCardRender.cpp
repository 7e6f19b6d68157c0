#include "UCardRender.h"

#include <QPainter>
#include <algorithm>

namespace dorvessa {

namespace {

uint8_t Byte(double v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// Red ink becomes yellow: green is raised towards red, so anti-aliased edges stay smooth.
QRgb RedToYellow(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (r < g + 30 || r < b + 30) return p;
  return qRgba(r, Byte(g + (r - g) * 0.78), b, qAlpha(p));
}

// Black ink becomes green in proportion to its darkness; coloured pixels stay.
QRgb BlackToGreen(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi - lo > 30) return p;
  const double ink = 1.0 - hi / 255.0;
  return qRgba(r, Byte(g + ink * 135), Byte(b + ink * 45), qAlpha(p));
}

}  // namespace

QImage RenderFace(QSvgRenderer& svg, const TDeckSource& source, int suit, int rank, QSize size) {
  const bool small = size.width() < 100;
  QImage face(size, small ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  face.fill(small ? QColor(Qt::white) : QColor(Qt::transparent));
  {
    QPainter p(&face);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p, QString::fromStdString(CardElement(suit, rank)),
               QRectF(0, 0, size.width(), size.height()));
  }
  if (source.Look == TDeckLook::Tournament) TournamentColours(face, suit, rank >= 11 && rank <= 13);
  return small ? face : RoundCorners(face);
}

double CardCornerRadius(QSize size) {
  return size.width() * 0.075;
}

QImage RoundCorners(const QImage& picture) {
  const QSize size = picture.size();
  const double r = CardCornerRadius(size);
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  // White under the artwork, but not in the corners: an artwork with wider rounded corners
  // than ours keeps them, with nothing white outside its outline.
  const int c = static_cast<int>(r * 2);
  p.fillRect(QRect(c, 0, size.width() - 2 * c, size.height()), Qt::white);
  p.fillRect(QRect(0, c, size.width(), size.height() - 2 * c), Qt::white);
  p.drawImage(0, 0, picture);
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter m(&mask);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    m.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), r, r);
  }
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, mask);
  p.end();
  return out.convertToFormat(QImage::Format_ARGB32);
}

void TournamentColours(QImage& face, int suit, bool figure) {
  if (suit != 2 && suit != 4) return;
  const int w = face.width(), h = face.height();
  // The corner indexes of a figure: the outer strips beside its frame.
  const int cornerW = w * 22 / 100, cornerH = h * 30 / 100;
  // The card's outline keeps its colour.
  const int edge = std::max(2, w * 4 / 100);
  for (int y = edge; y < h - edge; ++y) {
    auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = edge; x < w - edge; ++x) {
      if (figure) {
        const bool topLeft = x < cornerW && y < cornerH;
        const bool bottomRight = x >= w - cornerW && y >= h - cornerH;
        if (!topLeft && !bottomRight) continue;
      }
      line[x] = suit == 2 ? RedToYellow(line[x]) : BlackToGreen(line[x]);
    }
  }
}

}  // namespace dorvessa
