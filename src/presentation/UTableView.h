#pragma once
// TTableView: draws the game table with QPainter from the layout, the game state and the
// pictures of a TCardPictures. Every element is drawn as its own picture of the element's
// size that starts with its piece of the table background, so elements blend with the table;
// the whole window can also be composed at once (the clean copy of a card flight, pictures
// of the game). Stateless between calls apart from a cache of scaled card pictures; the
// pictures given to the constructor must outlive the view. Make a new view when the window
// size or the deck changes.
//
// Element pictures are opaque RGB32 images, so inverting marks can be undone exactly (the
// local hand's picture alone has a see-through band, see DrawHand).
//
// Dense screens: with a device pixel ratio above 1 every picture is made with that many
// device pixels per layout pixel (QImage::devicePixelRatio), so text and lines are drawn at
// the screen's own resolution, and the cards are drawn from pictures made at their exact
// device size (TCardPictures::SharpFace, else the large picture resampled to it). All
// coordinates stay layout pixels. At ratio 1 nothing differs from a view without it.

#include <array>
#include <map>
#include <tuple>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "UCardPictures.h"
#include "UDorvInt.h"
#include "UTableLayout.h"

namespace dorvessa {

// A font role of the settings: face name and size percentage (roles 1..4: "decor",
// "serif", "fixed", "conew").
struct TFontRole {
  QString Face = QStringLiteral("Comic Sans MS");
  int Percentage = 100;
};
using TFontRoles = std::array<TFontRole, 4>;

// What the window shows besides the game state: plate texts and colours ('b', 'g', 'r',
// 'y', 'o'; empty text = no plate), the "Game" word of the deal counter, open hands, and
// the seat of the turn pointer (0 = none).
struct TTableTexts {
  std::array<QString, 4> PlateText;
  std::array<char, 4> PlateColour = {'y', 'y', 'y', 'y'};
  QString GameWord = QStringLiteral("Game");
  bool OpenHands = false;
  int PointerSeat = 0;
};

// A rectangle of layout pixels in the device pixels of a picture made at `ratio` (the source
// rectangle of a piece of such a picture).
QRectF DevicePixels(const QRect& r, qreal ratio);

// The pseudo-card "No": an outlined empty place.
inline constexpr TCard OutlineCard{'N', 'o'};
// The card code "00" of a flight: a card seen from its back.
inline constexpr TCard BackCard{'0', '0'};

class TTableView {
 public:
  TTableView(const TTableLayout& layout, const TCardPictures& pictures, TFontRoles fonts = {},
             qreal ratio = 1.0);

  const TTableLayout& Layout() const { return FLayout; }
  // Device pixels per layout pixel of the pictures this view makes.
  qreal Ratio() const { return FRatio; }
  const TFontRoles& Fonts() const { return FFonts; }

  // Primitives at (x, y) of a painter's device.
  void DrawCard(QPainter& p, int x, int y, TCard card) const;
  void DrawBack(QPainter& p, int x, int y) const;
  void DrawSelection(QPainter& p, int x, int y, bool inverted) const;
  void DrawScaledCard(QPainter& p, int x, int y, const QImage& picture, int w, int h,
                      bool roundCorners) const;
  // A flying card (a face, or BackCard) as the flights draw it.
  void DrawFlyingCard(QPainter& p, int x, int y, TCard card) const;

  // Elements, each as a picture of its element's size. A hand's picture covers
  // HandPictureRect; its band above the hand is transparent but for the raised card.
  QImage DrawHand(const TGameState& s, int seat, bool faceUp) const;
  // With `marks` every slot of s.Selected gets its inverted selection mark.
  QImage DrawTable(const TGameState& s, bool marks) const;
  QImage DrawDeck(int deckLeft) const;
  QImage DrawPlate(int seat, const QString& text, char colour) const;
  QImage DrawDealCounter(const QString& gameWord, int gameDealNo) const;
  QImage DrawTurnPointer(int seat, bool shown) const;
  // The whole table as the window shows it.
  QImage DrawWindow(const TGameState& s, const TTableTexts& texts) const;

 private:
  QImage ElementPicture(const TRect& r) const;
  QFont RoleFont(int role, int base, bool bold) const;
  void DrawSmallFrame(QPainter& p, int x, int y, const QColor& colour) const;
  const QImage& ScaledCard(const QImage& picture, int w, int h, bool roundCorners) const;
  // Dense screens: `card` (BackCard for the back) at w x h layout pixels, made at its device
  // size; null when there is no picture of it. Small mode lays it on white like its bitmap.
  const QImage& DenseCard(TCard card, int w, int h, bool small) const;
  int Device(int layoutPixels) const;
  void SmoothWhenDense(QPainter& p) const;

  TTableLayout FLayout;
  const TCardPictures& FPictures;
  TFontRoles FFonts;
  qreal FRatio = 1.0;
  mutable std::map<std::tuple<qint64, int, int, bool>, QImage> FScaledCache;
  mutable std::map<std::tuple<qint64, int, int, bool>, QImage> FDenseCache;
};

}  // namespace dorvessa
