#pragma once
// The card backs: the program's own style 0 and the library styles 1..12 ("Cl1" .. "Rus"),
// each with 7 pictures (10 for styles 8..11), drawn as vector pictures at any size.

#include <QImage>
#include <QSize>

namespace dorvessa {

// Back `picture` (1..10) of `style` (0..12): a white-margined card with its design.
QImage BackPicture(int style, int picture, QSize size);

}  // namespace dorvessa
