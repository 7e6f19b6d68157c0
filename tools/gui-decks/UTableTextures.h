#pragma once
// The table backgrounds: ten textures (sun, felt, gradient, cloth, carpet, tree, casino,
// pattern, silk, ornament) in seven colours (green, red, orange, yellow, light blue, dark
// blue, violet).
// Every texture is built from noise that repeats over the picture, so it tiles without seams,
// and its features scale with the picture, so the small and the large one look alike.

#include <QImage>
#include <QSize>
#include <vector>

namespace dorvessa {

// The brightness field of `style` 1..10 at `size`, values about 0..1, row by row.
struct TTextureField {
  QSize Size;
  std::vector<float> Light;
  std::vector<float> Detail;  // a second field for the styles that colour two parts apart
};
TTextureField TextureField(int style, QSize size);

// The field coloured in `colour` 0..6.
QImage ColourTexture(const TTextureField& field, int style, int colour);

}  // namespace dorvessa
