#pragma once
// The two picture scalers of the table: ResizePng, the bilinear resize that the plates,
// titles and button pictures use, and the Spline36 resample of large card pictures
// (DrawScaledCard), plus the see-through rounded corners of a drawn card.

#include <string>

#include "UPicture.h"

namespace dorvessa {

inline constexpr const char* ResizeColourTypeError =
    "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

// Resizes an RGB or RGBA picture to width x height in place: target pixel (x, y) samples the
// source at (x * (sw - 1) / width, y * (sh - 1) / height), blending its 2x2 neighbours
// bilinearly and rounding each channel (alpha too when the picture has it). Nothing happens
// when width or height is 1 or less, or the picture is empty. Returns "" on success and
// ResizeColourTypeError (picture unchanged) for other colour types.
std::string ResizePng(TPicture& picture, int width, int height);

// Spline36 weight of a sample at distance t (support radius 3).
double Spline36(double t);

// The picture composed onto black, without alpha, resampled to width x height with a
// separable Spline36 filter, widened by the reduction factor when shrinking. Sizes below 1
// give an empty picture.
TPicture ResampleSpline36(const TPicture& picture, int width, int height);

// What DrawScaledCard draws before the corners: the picture itself (with its alpha) when it
// already has the size, otherwise ResampleSpline36.
TPicture ScaleCardPicture(const TPicture& picture, int width, int height);

// Makes the four corners outside a rounded rectangle of the picture's size see-through
// (alpha 0): a corner pixel is outside when its centre lies farther than `radius` from the
// centre of its corner's circle.
void MakeRoundCorners(TPicture& picture, int radius);

}  // namespace dorvessa
