#pragma once
// Spoken card names with espeak-ng (its library, in this process): a phrase in a voice becomes
// mono 16-bit samples at SpeechRate, trimmed of the silence around it, softened (espeak's
// buzz is bright) and brought to a common loudness. espeak-ng keeps one global state: use
// from one thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dorvessa {

inline constexpr uint32_t SpeechRate = 22050;

// Starts espeak-ng; false with `error` set when it or its data cannot be found.
bool StartSpeech(std::string& error);
// The phrase spoken by `voice` (an espeak-ng voice name such as "ru" or "cmn-latn-pinyin");
// nothing, with `error` set, when the voice is missing or nothing was spoken.
std::optional<std::vector<int16_t>> Speak(const std::string& voice, const std::string& text,
                                          std::string& error);

// The finishing of a spoken phrase: cuts the silence before and after (keeping a short
// breath), removes the buzz above 7 kHz, sets the peak at -3 dB, fades both ends.
std::vector<int16_t> PolishSpeech(const std::vector<int16_t>& raw, uint32_t rate);

}  // namespace dorvessa
