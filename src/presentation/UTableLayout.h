#pragma once
// The table's layout at one window size: where every element of the main window lies, the
// card slots of the table, the deck pile, the texts of the plates, the deal counter and the
// deck, and the fan of each hand. Pure geometry: the window draws and hit-tests with it.
//
// Element rectangles are in window coordinates. Positions inside an element (slots, pile,
// fan) are relative to that element's top-left corner, as the element is its own picture.

#include <functional>
#include <vector>

#include "Array1.h"
#include "UScaling.h"

namespace dorvessa {

struct TTableLayout {
  TScale Scale;
  TCardSlot Card;
  Array1<TRect, 4> Hand;     // by seat; height CardH
  Array1<TRect, 4> Plate;    // name plates
  Array1<TRect, 4> Pointer;  // turn pointers
  TRect Table;               // the eight slots and the centre
  TRect Deck;
  TRect DealCounter;
  TRect Memo;  // network play only
  TRect NextGameButton;
  TRect ExitButton;
  // How far the local human's picked card rises above the other cards of the hand.
  int HandRaise = 0;
};

// The picture a hand is drawn in: the hand's rectangle, for the local seat extended upwards
// by HandRaise so that the picked card rises inside it. Hand hit tests use only X, so the
// extension changes none of them.
TRect HandPictureRect(const TTableLayout& l, int seat);

// The whole layout of a window size (ApplyWindowSize and LayoutTable in one step).
TTableLayout LayoutTable(const TScale& scale, bool wideDeck);

// Table slot 1..9 (9 the centre): the card's top-left corner inside the table element, the
// card's rectangle there, and the glow stretched round it ("LightY" for 1..8, "LightR" for 9).
TPoint SlotPosition(const TTableLayout& l, int slot);
TRect SlotRect(const TTableLayout& l, int slot);
TRect GlowRect(const TTableLayout& l, int slot);
// Slot position in window coordinates (start and end of flights).
TPoint SlotWindowPosition(const TTableLayout& l, int slot);

// The deck element: the pile's rise in design pixels for back i (1-based, 2 pixels every six
// cards), the back's place, the deck picture's rectangle ("GKolodaSmall" unstretched in the
// small window) and the band the number of undealt cards is centred in.
int PileHeight(int i);
TPoint PileBackPosition(const TTableLayout& l, int i);
TRect DeckPictureRect(const TTableLayout& l);
int DeckNumberLeft(const TTableLayout& l);
int DeckNumberRight(const TTableLayout& l);
int DeckNumberTop(const TTableLayout& l, int textHeight);

// x of a text of width textWidth centred between left and right: left + trunc((right - left -
// width) / 2); it may lie left of `left` when the text is wider.
int CentredTextX(int left, int right, int textWidth);

// The name plate's text base: Scaled(18), or Scaled(16) / Scaled(14) while the text measured
// at that base (textWidth(base) in pixels) is wider than Scaled(150). Never smaller.
int PlateTextBase(const TTableLayout& l, const std::function<int(int base)>& textWidth);
// Deal counter text: base size and top.
int DealCounterTextBase(const TTableLayout& l);
int DealCounterTextTop(const TTableLayout& l);

// Pixel size of the command buttons' "decor" font with the role's percentage.
int ButtonFontPixels(const TTableLayout& l, int decorPercentage);
// The information panels' font: role 3 ("fixed") in the small window, else role 4 ("conew").
struct TPanelFont {
  int Role = 3;
  int Base = 11;
  bool Bold = false;
};
TPanelFont PanelFont(const TTableLayout& l);

// The fan rule: the x of each of n cards in a hand `width` pixels wide, relative to its left
// edge; cards of width cardW are spaced cardW + 3 apart and centred when they fit, else
// overlap evenly so the last ends about three pixels before the right edge.
std::vector<int> SpreadHand(int width, int n, int cardW);
// The cards of a seat's hand of `count` cards inside its element; the picked place (seat 4,
// 0 = none) is raised by HandRaise.
std::vector<TPoint> HandCardPositions(const TTableLayout& l, int seat, int count, int picked);

}  // namespace dorvessa
