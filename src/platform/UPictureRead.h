#pragma once
// Picture decoders: pure functions from the stored bytes of a picture to a TPicture.
// Every one accepts any input: damaged, truncated or hostile data yields std::nullopt, never
// a crash, an abort or an allocation beyond MaxPicturePixels / MaxAnimationPixels.

#include <cstdint>
#include <optional>
#include <span>

#include "UPicture.h"

namespace dorvessa {

using TBytes = std::span<const uint8_t>;

// PNG of any colour type and bit depth; FColourType tells the stored one.
std::optional<TPicture> DecodePng(TBytes data);
// Baseline and progressive JPEG (grey, RGB, CMYK); always opaque.
std::optional<TPicture> DecodeJpeg(TBytes data);
// Windows bitmap: 1, 4 and 8 bits with a palette, 24 and 32 bits uncompressed (32 bits with
// BI_BITFIELDS too); bottom-up or top-down. A 32-bit picture whose fourth bytes are all 0
// counts as opaque, as the platform that wrote it treats them as unused.
std::optional<TPicture> DecodeBmp(TBytes data);
// GIF: every frame composed onto the logical screen as a viewer shows it (frame offsets,
// transparency, disposal), with its delay in milliseconds. A still GIF gives one frame.
std::optional<TAnimation> DecodeGif(TBytes data);
// The first frame of a GIF, or the picture of any of the formats above, chosen by its
// signature bytes.
std::optional<TPicture> DecodePicture(TBytes data);

}  // namespace dorvessa
