#pragma once
// The game's sounds, synthesised: a card put down, a riffled deck, chimes for good results,
// falling figures for bad ones, a fanfare with applause, a window's whoosh and the move clock's
// ticks. Each is short mono 16-bit audio at SoundRate (USynth.h).

#include <cstdint>
#include <string_view>
#include <vector>

namespace dorvessa {

// The samples of the sound of that resource name; empty for a name the game does not play.
std::vector<int16_t> MakeSoundEffect(std::string_view name);

}  // namespace dorvessa
