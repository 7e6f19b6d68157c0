#pragma once
// Renders a Standard MIDI File to 16-bit stereo PCM with libfluidsynth and a General MIDI
// soundfont. Rendering stops at the end of the song or after MaxSeconds, so a malformed or
// endlessly looping file can never hang the caller.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorvessa {

inline constexpr uint32_t MidiSampleRate = 44100;

struct TMidiRenderResult {
  std::vector<int16_t> Samples;  // interleaved left, right
  std::string Error;             // empty on success
};

// The General MIDI soundfont Debian installs (empty when none is found).
std::string DefaultSoundFont();
TMidiRenderResult RenderMidi(std::span<const uint8_t> midi, const std::string& soundFont,
                             int MaxSeconds = 600);

}  // namespace dorvessa
