#pragma once
// The elliptical region of a library card face that is stored inverted: the loader inverts
// it after reading a face from a card library, and the library's builder inverts the same
// region before storing, so both must use these functions. Inverting twice restores a face.

#include "UPicture.h"

namespace dorvessa {

// A box from (FLeft, FTop) to (FRight, FBottom), the right and bottom edges excluded.
struct TBox {
  int FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
  friend bool operator==(const TBox&, const TBox&) = default;
};

// The ellipse's box in the face picture's own pixels: (10, 10)-(84, 59) for the small 69x94
// faces (clipped at their right edge), (10, 10)-(188, 136) for the large faces of a wide deck
// and (10, 10)-(188, 116) for those of a narrow deck.
TBox CardEllipseBox(bool smallFace, bool wideDeck);

// Whether pixel (x, y) belongs to the ellipse inscribed in `box`: its centre (x + 0.5,
// y + 0.5) lies inside the ellipse or on its outline. Computed exactly in integers.
bool InEllipse(const TBox& box, int x, int y);

// Complements red, green and blue of every pixel of the ellipse inside the picture; alpha
// stays. The pixels outside the picture are clipped.
void InvertEllipse(TPicture& picture, const TBox& box);

}  // namespace dorvessa
