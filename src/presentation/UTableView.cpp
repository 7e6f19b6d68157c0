/*
 * Paints the table window's elements as QImages in layout pixels, carrying a device pixel ratio of
 * at least 1 for dense screens. Each element starts from ElementPicture, its own piece of the
 * background, and layers glows, frames, texts and cards over it. DrawCard and DrawBack choose
 * among three card paths: stored small bitmaps, large pictures resampled once and kept in
 * FScaledCache, and device-size pictures kept in FDenseCache when the ratio is not 1. DrawWindow
 * composes every element at its layout place, with the hands last.
 */
#include "UTableView.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainterPath>

#include "UPictureQt.h"
#include "UPictureScale.h"

namespace dorvessa {

namespace {

const QColor Black(0, 0, 0);
const QColor Orange(0xFF, 0x80, 0x40);
const QColor Blue(0, 0, 0xFF);
// The mask is filled with this key colour first; pixels that still have it after the rounded
// rectangle is drawn lie outside the outline.
const QRgb CornerKey = qRgb(1, 2, 3);
// Each cache is cleared whole once it holds this many entries; no single entry is evicted.
constexpr std::size_t ScaledCacheLimit = 256;

bool IsSmallMode(const TTableLayout& l) {
  // Card mode 1 draws 69x94 faces inside a one-pixel frame of 71x96; the other modes use the
  // layout's CardW x CardH.
  return l.Card.CardMode == 1;
}

QRect ToQRect(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// The four corners outside a rounded outline of radius r (hard-edged, as the written mask
// draws it) become see-through.
void CutCorners(QImage& card, int r) {
  const int w = card.width();
  const int h = card.height();
  QImage mask(w, h, QImage::Format_RGB32);
  mask.fill(CornerKey);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Black);
    p.setBrush(Black);
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), r, r);
  }
  for (int y = 0; y < h; ++y) {
    const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    QRgb* c = reinterpret_cast<QRgb*>(card.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // The comparison ignores alpha; a matching card pixel is set to 0, fully transparent.
      if ((m[x] & 0xFFFFFFu) == (CornerKey & 0xFFFFFFu)) c[x] = 0;
    }
  }
}

// `picture` laid on `ground` (its see-through parts take that colour) as RGB32.
QImage LaidOn(const QImage& picture, const QColor& ground) {
  // RGB32 has no alpha, so the result is opaque, with see-through parts showing the ground colour.
  QImage out(picture.size(), QImage::Format_RGB32);
  out.fill(ground);
  QPainter p(&out);
  p.drawImage(0, 0, picture);
  return out;
}

// Any other letter gives nullptr, and the plate then shows only its text over the background.
const char* PlatePicture(char colour) {
  switch (colour) {
    case 'b':
      return "SPBlue";
    case 'g':
      return "SPGreen";
    case 'r':
      return "SPRed";
    case 'y':
      return "SPYellow";
    case 'o':
      return "SPFiolet";
    default:
      return nullptr;
  }
}

}  // namespace

// Each coordinate is multiplied by the ratio; e.g. QRect(10, 20, 30, 40) at 1.5 becomes (15, 30,
// 45, 60).
QRectF DevicePixels(const QRect& r, qreal ratio) {
  return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio};
}

TTableView::TTableView(const TTableLayout& layout, const TCardPictures& pictures, TFontRoles fonts,
                       qreal ratio)
    : FLayout(layout), FPictures(pictures), FFonts(std::move(fonts)),
      FRatio(ratio > 1.0 ? ratio : 1.0) {}

void TTableView::SmoothWhenDense(QPainter& p) const {
  // Pictures stretched onto device pixels are filtered; at ratio 1 they stay as drawn before.
  if (FRatio != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
}

int TTableView::Device(int layoutPixels) const {
  if (FRatio == 1.0) return layoutPixels;
  // Up, so a picture always covers its whole place.
  return static_cast<int>(std::ceil(layoutPixels * FRatio - 1e-6));
}

QImage TTableView::ElementPicture(const TRect& r) const {
  // At least one device pixel each way. The painter works in layout pixels because of the device
  // ratio, so shifting the background by -Left, -Top puts the element's own piece at 0, 0; with no
  // background it stays black.
  QImage image(Device(std::max(r.Width, 1)), Device(std::max(r.Height, 1)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(FRatio);
  image.fill(Black);
  const QImage background = FPictures.Background();
  if (!background.isNull()) {
    QPainter p(&image);
    SmoothWhenDense(p);
    p.drawImage(-r.Left, -r.Top, background);
  }
  return image;
}

QFont TTableView::RoleFont(int role, int base, bool bold) const {
  // Roles outside 1..4 are clamped into FFonts' range, and the pixel size is kept at least 1.
  const TFontRole& r = FFonts[static_cast<std::size_t>(std::clamp(role, 1, 4) - 1)];
  QFont font(r.Face);
  font.setPixelSize(std::max(1, FontPixelSize(base, r.Percentage)));
  font.setBold(bold);
  return font;
}

void TTableView::DrawSmallFrame(QPainter& p, int x, int y, const QColor& colour) const {
  // Four lines that leave the corner pixels open, which rounds the corners.
  p.fillRect(x + 2, y, 67, 1, colour);
  p.fillRect(x + 2, y + 95, 67, 1, colour);
  p.fillRect(x, y + 2, 1, 92, colour);
  p.fillRect(x + 70, y + 2, 1, 92, colour);
}

void TTableView::DrawCard(QPainter& p, int x, int y, TCard card) const {
  if (card.IsEmpty()) return;
  // In large modes a card whose NumberOfCard is 0 draws nothing; in small mode it still gets its
  // frame.
  const bool real = NumberOfCard(card) != 0;
  if (!IsSmallMode(FLayout)) {
    if (real && FRatio != 1.0) {
      p.drawImage(QPoint(x, y), DenseCard(card, FLayout.Card.CardW, FLayout.Card.CardH, false));
    } else if (real) {
      DrawScaledCard(p, x, y, FPictures.LargeFace(card), FLayout.Card.CardW, FLayout.Card.CardH,
                     true);
    }
    return;
  }
  DrawSmallFrame(p, x, y, Black);
  // The outline card puts black dots in the frame's four inner corners and has no face.
  if (card == OutlineCard) {
    for (const QPoint c : {QPoint(1, 1), QPoint(69, 1), QPoint(1, 94), QPoint(69, 94)}) {
      p.fillRect(x + c.x(), y + c.y(), 1, 1, Black);
    }
  } else if (real && FRatio != 1.0) {
    p.drawImage(QPoint(x + 1, y + 1), DenseCard(card, 69, 94, true));
  } else if (real) {
    const QImage face = FPictures.SmallFace(card);
    if (!face.isNull()) p.drawImage(x + 1, y + 1, face);
  }
}

void TTableView::DrawBack(QPainter& p, int x, int y) const {
  if (!IsSmallMode(FLayout)) {
    if (FRatio != 1.0) {
      p.drawImage(QPoint(x, y), DenseCard(BackCard, FLayout.Card.CardW, FLayout.Card.CardH, false));
      return;
    }
    // At ratio 1 the large back goes through DrawScaledCard with its corners cut.
    DrawScaledCard(p, x, y, FPictures.LargeBack(), FLayout.Card.CardW, FLayout.Card.CardH, true);
    return;
  }
  DrawSmallFrame(p, x, y, Black);
  if (FRatio != 1.0) {
    p.drawImage(QPoint(x + 1, y + 1), DenseCard(BackCard, 69, 94, true));
    return;
  }
  const QImage back = FPictures.SmallBack();
  if (!back.isNull()) p.drawImage(x + 1, y + 1, back);
}

void TTableView::DrawFlyingCard(QPainter& p, int x, int y, TCard card) const {
  if (card == BackCard) {
    DrawBack(p, x, y);
  } else {
    DrawCard(p, x, y, card);
  }
}

void TTableView::DrawSelection(QPainter& p, int x, int y, bool inverted) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  if (IsSmallMode(FLayout)) {
    if (inverted) {
      // RasterOp_NotDestination inverts whatever is there, so drawing the same selection twice
      // restores the card; in small mode the frame and interior are both inverted.
      p.setCompositionMode(QPainter::RasterOp_NotDestination);
      DrawSmallFrame(p, x, y, Black);
      p.fillRect(x + 1, y + 1, 69, 94, Black);
    } else {
      DrawSmallFrame(p, x, y, Orange);
      p.setPen(Orange);
      p.setBrush(Qt::NoBrush);
      p.drawRect(x + 1, y + 1, 68, 93);
    }
    p.restore();
    return;
  }
  const int w = FLayout.Card.CardW;
  const int h = FLayout.Card.CardH;
  // Card mode 2 uses a fixed radius of 16; the other large modes scale 8 design pixels.
  const int r = FLayout.Card.CardMode == 2 ? 16 : Scaled(FLayout.Scale, 8);
  QPainterPath rounded;
  // The rounded path is one pixel larger than the card; intersecting it with the card's rectangle
  // clips the inverted area to the card inside the rounded outline.
  rounded.addRoundedRect(QRectF(x, y, w + 1, h + 1), r, r);
  QPainterPath card;
  card.addRect(QRectF(x, y, w, h));
  if (inverted) {
    // Inside the rounded outline only, so the card's see-through corners stay as they were
    // and a second call restores the card exactly.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillPath(rounded.intersected(card), Black);
  } else {
    p.setPen(QPen(Orange, 2));
    p.setBrush(Qt::NoBrush);
    // The orange outline is two pixels wide and inset one pixel, so it stays within the card.
    p.drawRoundedRect(QRect(x + 1, y + 1, w - 2, h - 2), r, r);
  }
  p.restore();
}

const QImage& TTableView::ScaledCard(const QImage& picture, int w, int h, bool roundCorners) const {
  // The key includes the source picture's cacheKey, so the same picture at the same size and
  // corner choice is resampled only once.
  const auto key = std::make_tuple(picture.cacheKey(), w, h, roundCorners);
  if (const auto it = FScaledCache.find(key); it != FScaledCache.end()) return it->second;
  if (FScaledCache.size() >= ScaledCacheLimit) FScaledCache.clear();

  // Laid on black first: the filter sees the card as the table would without its alpha.
  const QImage onBlack = LaidOn(picture, Black);
  // Resampled with Spline36 through TPicture; corners are cut at the layout's scaled radius of 8.
  QImage scaled = PictureToImage(ResampleSpline36(PictureFromImage(onBlack), w, h));
  if (roundCorners) CutCorners(scaled, Scaled(FLayout.Scale, 8));
  // Kept in the painter's own format: drawn as it is, without a conversion on every frame.
  return FScaledCache.emplace(key, scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied))
      .first->second;
}

const QImage& TTableView::DenseCard(TCard card, int w, int h, bool small) const {
  // Returned when the source is missing; being static, the reference stays valid after return.
  static const QImage None;
  const bool back = card == BackCard;
  const QImage large = back ? FPictures.LargeBack() : FPictures.LargeFace(card);
  const QImage source = small ? (back ? FPictures.SmallBack() : FPictures.SmallFace(card)) : large;
  if (source.isNull()) return None;
  const int dw = Device(w);
  const int dh = Device(h);
  // Keyed by device size, so each ratio and layout size gets its own entry.
  const auto key = std::make_tuple(source.cacheKey(), dw, dh, small);
  if (const auto it = FDenseCache.find(key); it != FDenseCache.end()) return it->second;
  if (FDenseCache.size() >= ScaledCacheLimit) FDenseCache.clear();

  const QSize size(dw, dh);
  // SharpBack or SharpFace is asked for the exact device size; any other size returned counts as
  // having no artwork at that size.
  QImage made = back ? FPictures.SharpBack(size) : FPictures.SharpFace(card, size);
  if (made.size() != size) {
    // No artwork at this size: the largest picture there is, resampled like DrawScaledCard.
    const QImage from = large.isNull() ? source : large;
    made = PictureToImage(ResampleSpline36(PictureFromImage(LaidOn(from, Black)), dw, dh));
  }
  if (small) {
    made = LaidOn(made, Qt::white);  // small faces are opaque, like their bitmaps
  } else if (FLayout.Card.CardMode != 2 || !made.hasAlphaChannel()) {
    // Scaled as in card mode 0, with the corners of the layout's radius; at stored size
    // (card mode 2) the picture keeps its own see-through corners.
    made = LaidOn(made, Black);
    // The radius is turned into device pixels; e.g. Scaled 8 = 8 at ratio 1.5 gives 12.
    CutCorners(made, static_cast<int>(std::lround(Scaled(FLayout.Scale, 8) * FRatio)));
  }
  made = made.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The device ratio makes the painter draw the picture at its layout size.
  made.setDevicePixelRatio(FRatio);
  return FDenseCache.emplace(key, std::move(made)).first->second;
}

void TTableView::DrawScaledCard(QPainter& p, int x, int y, const QImage& picture, int w, int h,
                                bool roundCorners) const {
  if (picture.isNull() || w <= 0 || h <= 0) return;
  // A picture that already has the target size is drawn as is: no resampling and no corner
  // cutting, whatever roundCorners says.
  if (picture.width() == w && picture.height() == h) {
    p.drawImage(x, y, picture);
    return;
  }
  p.drawImage(x, y, ScaledCard(picture, w, h, roundCorners));
}

QImage TTableView::DrawHand(const TGameState& s, int seat, bool faceUp) const {
  const TRect area = HandPictureRect(FLayout, seat);
  // base is HandRaise for the local seat (HandPictureRect moved its top up by that much) and 0 for
  // the others.
  const int base = FLayout.Hand[seat].Top - area.Top;
  // The band above the hand (seat 4) stays see-through except for the raised card, so the
  // name plate it reaches into is not painted over.
  QImage image(Device(std::max(area.Width, 1)), Device(std::max(area.Height, 1)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(FRatio);
  image.fill(Qt::transparent);
  QPainter p(&image);
  SmoothWhenDense(p);
  // Only the hand's own rectangle gets its background piece, at base; the band above stays
  // transparent.
  p.drawImage(0, base, ElementPicture(FLayout.Hand[seat]));
  // The stored count is clamped to 0..TCardRow::High before it sizes the fan.
  const int count = std::clamp(int{s.HandCount[seat]}, 0, TCardRow::High);
  const int picked = seat == LocalSeat ? s.SelectedHandCard : 0;
  const std::vector<TPoint> cards = HandCardPositions(FLayout, seat, count, picked);
  for (int i = 1; i <= count; ++i) {
    const TCard card = s.Hands[seat][i];
    // An empty card is skipped but keeps its place in the fan.
    if (card.IsEmpty()) continue;
    const TPoint at = cards[static_cast<std::size_t>(i - 1)];
    if (faceUp) {
      DrawCard(p, at.X, base + at.Y, card);
    } else {
      DrawBack(p, at.X, base + at.Y);
    }
  }
  return image;
}

QImage TTableView::DrawTable(const TGameState& s, bool marks) const {
  QImage image = ElementPicture(FLayout.Table);
  QPainter p(&image);
  SmoothWhenDense(p);
  const QImage yellow = FPictures.Picture("LightY");
  const QImage red = FPictures.Picture("LightR");
  // Every glow first, then the cards: at a scale of exactly 2 the lower row's glows reach
  // into the upper row's cards and must not be drawn over them.
  for (int slot = 1; slot <= CentreSlot; ++slot) {
    const QImage& glow = slot == CentreSlot ? red : yellow;
    if (!glow.isNull()) p.drawImage(ToQRect(GlowRect(FLayout, slot)), glow);
  }
  for (int slot = 1; slot <= CentreSlot; ++slot) {
    const TCard card = s.Table[slot];
    if (card.IsEmpty()) continue;
    const TPoint at = SlotPosition(FLayout, slot);
    DrawCard(p, at.X, at.Y, card);
    // Selected slots are marked by inverting the drawn card; DrawWindow always passes marks true.
    if (marks && s.Selected.Contains(slot)) DrawSelection(p, at.X, at.Y, true);
  }
  return image;
}

QImage TTableView::DrawDeck(int deckLeft) const {
  QImage image = ElementPicture(FLayout.Deck);
  QPainter p(&image);
  SmoothWhenDense(p);
  // On a dense screen the small window takes the larger windows' pictures (twice the size).
  const bool small = FLayout.Scale.IsSmallWindow() && FRatio == 1.0;
  const TRect picture = DeckPictureRect(FLayout);
  const QImage deck = FPictures.Picture(small ? "GKolodaSmall" : "GKolodaSmallB");
  if (!deck.isNull()) {
    if (small) {
      p.drawImage(picture.Left, picture.Top, deck);
    } else {
      p.drawImage(ToQRect(picture), deck);
    }
  }
  // A fixed 20-pixel font, not scaled with the window, centred between DeckNumberLeft and
  // DeckNumberRight.
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Blue);
  const QFontMetrics metrics(font);
  const QString number = QString::number(deckLeft);
  const int x = CentredTextX(DeckNumberLeft(FLayout), DeckNumberRight(FLayout),
                             metrics.horizontalAdvance(number));
  p.drawText(x, DeckNumberTop(FLayout, metrics.height()) + metrics.ascent(), number);
  // Backs are drawn from 1 to deckLeft, each later one higher and over the ones before it; 0 or
  // fewer draws none.
  for (int i = 1; i <= deckLeft; ++i) {
    const TPoint at = PileBackPosition(FLayout, i);
    DrawBack(p, at.X, at.Y);
  }
  return image;
}

QImage TTableView::DrawPlate(int seat, const QString& text, char colour) const {
  const TRect& plate = FLayout.Plate[seat];
  QImage image = ElementPicture(plate);
  // An empty text leaves only the background, with no plate picture.
  if (text.isEmpty()) return image;
  QPainter p(&image);
  SmoothWhenDense(p);
  const bool small = FLayout.Scale.IsSmallWindow() && FRatio == 1.0;
  if (const char* name = PlatePicture(colour)) {
    // Larger windows, and every window on a dense screen, use the "B" picture resized by ResizePng
    // to the plate's device size.
    QImage picture = FPictures.Picture(std::string(name) + (small ? "" : "B"));
    if (!picture.isNull()) {
      if (!small) {
        TPicture pixels = PictureFromImage(picture);
        ResizePng(pixels, Device(plate.Width), Device(plate.Height));
        picture = PictureToImage(pixels);
        picture.setDevicePixelRatio(FRatio);
      }
      p.drawImage(0, 0, picture);
    }
  }
  // Measures the text with role 2 bold at each candidate base until one fits Scaled(150).
  const int base = PlateTextBase(
      FLayout, [&](int b) { return QFontMetrics(RoleFont(2, b, true)).horizontalAdvance(text); });
  const QFont font = RoleFont(2, base, true);
  const QFontMetrics metrics(font);
  p.setFont(font);
  p.setPen(Qt::white);
  const int x = CentredTextX(0, plate.Width, metrics.horizontalAdvance(text));
  // Centred vertically: the text's top is half the spare height down, and ascent moves it to the
  // baseline.
  p.drawText(x, (plate.Height - metrics.height()) / 2 + metrics.ascent(), text);
  return image;
}

QImage TTableView::DrawDealCounter(const QString& gameWord, int gameDealNo) const {
  const TRect& counter = FLayout.DealCounter;
  QImage image = ElementPicture(counter);
  QPainter p(&image);
  SmoothWhenDense(p);
  const bool small = FLayout.Scale.IsSmallWindow() && FRatio == 1.0;
  // In larger windows the frame is stretched to the counter's size; the small window draws it as
  // stored.
  const QImage frame = FPictures.Picture(small ? "RamkaCBSm" : "RamkaCBBg");
  if (!frame.isNull()) {
    if (small) {
      p.drawImage(0, 0, frame);
    } else {
      p.drawImage(QRect(0, 0, counter.Width, counter.Height), frame);
    }
  }
  const QFont font = RoleFont(1, DealCounterTextBase(FLayout), false);
  const QFontMetrics metrics(font);
  // E.g. a word of "Game" and deal 3 give "Game 3", centred horizontally at DealCounterTextTop.
  const QString text = gameWord + QLatin1Char(' ') + QString::number(gameDealNo);
  p.setFont(font);
  p.setPen(Blue);
  p.drawText(CentredTextX(0, counter.Width, metrics.horizontalAdvance(text)),
             DealCounterTextTop(FLayout) + metrics.ascent(), text);
  return image;
}

QImage TTableView::DrawTurnPointer(int seat, bool shown) const {
  const TRect& r = FLayout.Pointer[seat];
  QImage image = ElementPicture(r);
  if (!shown) return image;
  // The local seat's pointer uses Hand_Down and the others Hand_Up, each stretched to the
  // pointer's rectangle.
  const QImage hand = FPictures.Picture(seat == LocalSeat ? "Hand_Down" : "Hand_Up");
  if (!hand.isNull()) {
    QPainter p(&image);
    SmoothWhenDense(p);
    p.drawImage(QRect(0, 0, r.Width, r.Height), hand);
  }
  return image;
}

QImage TTableView::DrawWindow(const TGameState& s, const TTableTexts& texts) const {
  // The whole window's picture, covering TableWidth x TableHeight; each element is drawn at its
  // layout position from its own picture.
  const TRect all{0, 0, FLayout.Scale.TableWidth, FLayout.Scale.TableHeight};
  QImage image = ElementPicture(all);
  QPainter p(&image);
  SmoothWhenDense(p);
  const auto put = [&](const TRect& r, const QImage& element) {
    p.drawImage(r.Left, r.Top, element);
  };
  put(FLayout.Table, DrawTable(s, true));
  put(FLayout.Deck, DrawDeck(s.DeckLeft));
  put(FLayout.DealCounter, DrawDealCounter(texts.GameWord, s.GameDealNo));
  for (int seat = 1; seat <= PlayerCount; ++seat) {
    const auto i = static_cast<std::size_t>(seat - 1);
    put(FLayout.Plate[seat], DrawPlate(seat, texts.PlateText[i], texts.PlateColour[i]));
    put(FLayout.Pointer[seat], DrawTurnPointer(seat, texts.PointerSeat == seat));
  }
  // Hands come after the plates and pointers, so the local seat's raised card can cover the plate
  // it reaches into, while the rest of its transparent band leaves the plate showing.
  for (int seat = 1; seat <= PlayerCount; ++seat) {
    // The local seat is always face up; other seats only when OpenHands is set.
    const bool faceUp = seat == LocalSeat || texts.OpenHands;
    put(HandPictureRect(FLayout, seat), DrawHand(s, seat, faceUp));
  }
  return image;
}

}  // namespace dorvessa
