#pragma once
// TVectorCards: the card faces and backs drawn afresh from the artwork the resource libraries
// were made from (Debian's SVG decks, the composed decks and the drawn back designs of the
// asset build), at any size. Dense screens use it to show every card at its exact device
// size instead of blowing up the stored pictures. A deck borrows its number cards and aces
// from the slot that stores them, as the libraries do. Anything whose artwork is not at hand
// (the SVG decks not installed, a slot without a source) yields a null picture, and the
// caller falls back to the stored pictures. SVG decks are read on first use and kept.
// Not thread-safe: the GUI thread only.
#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <memory>

#include "UCards.h"

class QSvgRenderer;

namespace dorvessa {

class TComposedDeck;

class TVectorCards {
 public:
  // `decks`: the folder of the SVG decks; empty finds "carddecks" in the system's data folders.
  explicit TVectorCards(QString decks = {});
  ~TVectorCards();
  TVectorCards(const TVectorCards&) = delete;
  TVectorCards& operator=(const TVectorCards&) = delete;

  bool Available() const { return !FDecks.isEmpty(); }
  // The face style (0..47), back style (0..12) and back picture (1..10) shown.
  void SetDeck(int cardSet, int deckBack, int backPicture);
  // Large look (see-through rounded corners) from 100 pixels wide, the small look below.
  QImage Face(TCard card, QSize size);
  QImage Back(QSize size);

 private:
  // The slot (0..47) whose library stores `card` of the current face style.
  int StoringSet(TCard card) const;
  QSvgRenderer* Svg(const std::string& folder, const std::string& file);
  TComposedDeck* Composed(int cardSet);

  QString FDecks;
  int FCardSet = 0;
  int FDeckBack = 0;
  int FBackPicture = 1;
  std::map<std::string, std::unique_ptr<QSvgRenderer>> FSvg;
  std::map<int, std::unique_ptr<TComposedDeck>> FComposed;
};

}  // namespace dorvessa
