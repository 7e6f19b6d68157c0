/*
 * Draws card faces and backs from the artwork on demand. Face finds the slot whose artwork stores
 * the card, renders it from the first SVG source listed for that slot, and falls back to a
 * composed deck only when no source is listed. Both lookups are cached by key, and a failed load
 * is cached as a null entry, so a bad file is not read again. Back needs no SVG folder and draws
 * the chosen back design, with a frame from 100 pixels wide. SetDeck clamps its inputs so later
 * lookups stay in range.
 */
#include "UVectorCards.h"

#include <algorithm>

#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "UAssetNames.h"
#include "UBackDesigns.h"
#include "UCardRender.h"
#include "UComposedFace.h"
#include "UDeckTable.h"

namespace dorvessa {

namespace {

constexpr int LastCardSet = 47;

// Suit 1..4 (hearts, diamonds, clubs, spades) and rank 2..14 of the decks' artwork.
int SuitOf(TCard card) {
  // Cards are numbered in rank order, four suits per rank: number 1 gives suit 1, rank 2; number 6
  // gives suit 2, rank 3.
  return (NumberOfCard(card) - 1) % 4 + 1;
}
int RankOf(TCard card) {
  return (NumberOfCard(card) - 1) / 4 + 2;
}

// The large back as the libraries store it: see-through rounded corners and a fine grey edge
// round its white margin.
QImage FramedBack(int style, int picture, QSize size) {
  QImage back = BackPicture(style, picture, size);
  // Below 100 pixels wide the plain small back is returned, matching the Face rule.
  if (size.width() < 100) return back;
  back = RoundCorners(back);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  // Line sizes scale with height: a 396-high back has unit 2, a pen of 2.4 and an inset of 1.2.
  const double unit = size.height() / 198.0;  // the stored large backs are 198 high
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.2 * unit));
  p.setBrush(Qt::NoBrush);
  const double r = CardCornerRadius(size);
  // The inset is half the pen width, so the stroke stays inside the image; the corner radius
  // shrinks by the same amount to follow the rounded corner.
  const double inset = 0.6 * unit;
  p.drawRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset),
                    r - inset, r - inset);
  return back;
}

}  // namespace

TVectorCards::TVectorCards(QString decks) : FDecks(std::move(decks)) {
  if (FDecks.isEmpty()) {
    // If no such folder exists, locate returns an empty string and Available() is false.
    FDecks = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                    QStringLiteral("carddecks"), QStandardPaths::LocateDirectory);
  }
}

TVectorCards::~TVectorCards() = default;

void TVectorCards::SetDeck(int cardSet, int deckBack, int backPicture) {
  FCardSet = std::clamp(cardSet, 0, LastCardSet);
  // The back style is stored first because the picture's upper bound depends on it.
  FDeckBack = std::clamp(deckBack, 0, BackStyleCount);
  FBackPicture = std::clamp(backPicture, 1, BackCount(FDeckBack));
}

int TVectorCards::StoringSet(TCard card) const {
  const TDeckCodes codes = DeckCodesOf(FCardSet);
  // Figure cards always come from the deck's own slot.
  if (card.IsFigure()) return FCardSet;
  const std::string& code = card.Rank == RankAce ? codes.Aces : codes.Numbers;
  if (code == codes.Own) return FCardSet;
  // The first slot whose own code matches the borrowed code stores the card; with no match the
  // deck's own slot is used.
  for (int set = 0; set <= LastCardSet; ++set) {
    if (DeckCodesOf(set).Own == code) return set;
  }
  return FCardSet;
}

QSvgRenderer* TVectorCards::Svg(const std::string& folder, const std::string& file) {
  const std::string key = folder + '/' + file;
  auto it = FSvg.find(key);
  if (it == FSvg.end()) {
    auto svg = std::make_unique<QSvgRenderer>(QDir(FDecks).filePath(QString::fromStdString(key)));
    // An unreadable file is stored as null so the failure is remembered.
    if (!svg->isValid()) svg.reset();
    it = FSvg.emplace(key, std::move(svg)).first;
  }
  return it->second.get();
}

TComposedDeck* TVectorCards::Composed(int cardSet) {
  auto it = FComposed.find(cardSet);
  if (it == FComposed.end()) {
    std::unique_ptr<TComposedDeck> deck;
    for (const TComposedLook& look : ComposedLooks()) {
      // Only the first look for the slot is tried; if it is not valid, the slot stays null without
      // trying further looks.
      if (look.CardSet != cardSet) continue;
      deck = std::make_unique<TComposedDeck>(look, FDecks.toStdString());
      if (!deck->Valid()) deck.reset();
      break;
    }
    it = FComposed.emplace(cardSet, std::move(deck)).first;
  }
  return it->second.get();
}

QImage TVectorCards::Face(TCard card, QSize size) {
  if (!Available() || NumberOfCard(card) == 0 || size.isEmpty()) return {};
  const int set = StoringSet(card);
  for (const TDeckSource& source : DeckSources()) {
    // The first matching source decides: a null renderer gives a null image without trying a
    // composed deck.
    if (source.CardSet != set) continue;
    QSvgRenderer* svg = Svg(source.Folder, source.File);
    return svg ? RenderFace(*svg, source, SuitOf(card), RankOf(card), size) : QImage();
  }
  TComposedDeck* deck = Composed(set);
  return deck ? deck->Face(SuitOf(card), RankOf(card), size) : QImage();
}

QImage TVectorCards::Back(QSize size) {
  if (size.isEmpty()) return {};
  // No Available() check: backs come from the drawn designs, not from the SVG folder.
  return FramedBack(FDeckBack, FBackPicture, size);
}

}  // namespace dorvessa
