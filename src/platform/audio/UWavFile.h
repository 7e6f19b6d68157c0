#pragma once
// RIFF WAV images as the game's sounds and voices are stored: uncompressed PCM, 8 or 16 bits,
// one or two channels. ParseWav reads the header of an image from memory and never reads past
// it; MakeWav writes 16-bit PCM (the music renderer's output, tests).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dorvessa {

struct TWavInfo {
  uint16_t Channels = 0;
  uint32_t SampleRate = 0;
  uint16_t BitsPerSample = 0;
  std::size_t DataOffset = 0;  // of the sample data within the image
  std::size_t DataSize = 0;    // bytes of sample data, whole frames only

  int DurationMs() const;
};

// Nothing for anything that is not a playable PCM WAV image.
std::optional<TWavInfo> ParseWav(std::span<const uint8_t> image);
std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, uint16_t channels,
                             uint32_t sampleRate);

}  // namespace dorvessa
