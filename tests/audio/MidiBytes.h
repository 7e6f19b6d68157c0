#pragma once
// A small Standard MIDI File built in memory: one track, notes of `ms` milliseconds each.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dorvessa::test {

inline std::vector<uint8_t> TinyMidi(std::initializer_list<uint8_t> notes, int ms) {
  // 480 ticks per quarter at the default 120 bpm: 1 ms is 0.96 ticks.
  const int ticks = ms * 96 / 100;
  std::vector<uint8_t> track;
  auto delta = [&](int t) {
    uint8_t bytes[4];
    int n = 0;
    bytes[n++] = static_cast<uint8_t>(t & 0x7F);
    while ((t >>= 7) != 0) bytes[n++] = static_cast<uint8_t>(0x80 | (t & 0x7F));
    while (n > 0) track.push_back(bytes[--n]);
  };
  for (const uint8_t note : notes) {
    delta(0);
    track.insert(track.end(), {0x90, note, 100});
    delta(ticks);
    track.insert(track.end(), {0x80, note, 0});
  }
  delta(0);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> midi = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                               0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
  const auto size = static_cast<uint32_t>(track.size());
  for (int shift = 24; shift >= 0; shift -= 8) midi.push_back(static_cast<uint8_t>(size >> shift));
  midi.insert(midi.end(), track.begin(), track.end());
  return midi;
}

}  // namespace dorvessa::test
