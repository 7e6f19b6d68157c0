/*
 * Turns text into polished speech samples through espeak-ng's library in synchronous mode.
 * StartSpeech initializes espeak once and registers Collect as its synthesis callback. Speak
 * points the file-level Collected vector at a local buffer for the length of one espeak_Synth
 * call, so every chunk espeak produces is appended there, and then hands the raw samples to
 * PolishSpeech to be trimmed, low-passed and normalized. StartedRate and Collected are
 * process-wide state shared by these functions with no locking.
 */
#include "UVoiceSynth.h"

#include <algorithm>
#include <cmath>

#include <espeak-ng/speak_lib.h>

#include "USynth.h"

namespace dorvessa {

namespace {

// Non-null only while Speak's espeak_Synth call runs; chunks arriving at any other time are
// dropped.
std::vector<int16_t>* Collected = nullptr;

// A null or empty chunk adds nothing, so the end-of-synthesis call espeak makes leaves the buffer
// as it is.
int Collect(short* samples, int count, espeak_EVENT*) {
  if (Collected != nullptr && samples != nullptr && count > 0) {
    Collected->insert(Collected->end(), samples, samples + count);
  }
  return 0;  // go on
}

// The output rate espeak reported. It is 0 until a start succeeds and is reset to 0 on a rate
// mismatch, so a later call tries again.
int StartedRate = 0;

}  // namespace

bool StartSpeech(std::string& error) {
  if (StartedRate > 0) return true;
  // espeakINITIALIZE_DONT_EXIT stops espeak from ending the process when its data is missing, so
  // that failure shows up here as a non-positive rate.
  StartedRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (StartedRate <= 0) {
    error = "espeak-ng cannot start (is espeak-ng-data installed?)";
    return false;
  }
  // The samples are later written as WAV at SpeechRate, so speech at any other rate would play at
  // the wrong pitch and speed.
  if (static_cast<uint32_t>(StartedRate) != SpeechRate) {
    error = "espeak-ng speaks at " + std::to_string(StartedRate) + " Hz";
    StartedRate = 0;
    return false;
  }
  espeak_SetSynthCallback(Collect);
  return true;
}

std::optional<std::vector<int16_t>> Speak(const std::string& voice, const std::string& text,
                                          std::string& error) {
  if (StartedRate <= 0 && !StartSpeech(error)) return std::nullopt;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    error = "espeak-ng has no voice " + voice;
    return std::nullopt;
  }
  // A little slower than the default, so that short names are clear.
  espeak_SetParameter(espeakRATE, 145, 0);
  std::vector<int16_t> raw;
  Collected = &raw;
  // The buffer size counts the terminating null. Position 0 with POS_CHARACTER starts at the first
  // character, and end position 0 sets no end limit.
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  Collected = nullptr;
  if (result != EE_OK) {
    error = "espeak-ng could not speak \"" + text + "\"";
    return std::nullopt;
  }
  std::vector<int16_t> polished = PolishSpeech(raw, SpeechRate);
  if (polished.empty()) {
    error = "espeak-ng said nothing for \"" + text + "\" with " + voice;
    return std::nullopt;
  }
  return polished;
}

std::vector<int16_t> PolishSpeech(const std::vector<int16_t>& raw, uint32_t rate) {
  int peak = 0;
  for (const int16_t s : raw) peak = std::max(peak, std::abs(static_cast<int>(s)));
  if (peak < 64) return {};                       // silence
  // Example: a peak of 20000 gives max(64, 500) = 500; a peak of 1000 gives 25, which is raised to
  // 64.
  const int threshold = std::max(64, peak / 40);  // -32 dB of the peak
  const auto loud = [&](int16_t s) { return std::abs(static_cast<int>(s)) >= threshold; };
  const auto first = std::find_if(raw.begin(), raw.end(), loud);
  // base() of the reverse iterator points one past the last loud sample.
  const auto last = std::find_if(raw.rbegin(), raw.rend(), loud).base();
  const auto margin = static_cast<std::ptrdiff_t>(rate / 50);  // 20 ms
  const auto from = first - std::min(margin, first - raw.begin());
  // At 22050 Hz the margins are 441 samples before and 1323 after, each clamped to the ends of the
  // buffer.
  const auto to = last + std::min(margin * 3, raw.end() - last);
  TSignal s;
  s.reserve(static_cast<std::size_t>(to - from));
  // Dividing by 32768 maps int16 samples into -1..1.
  for (auto it = from; it != to; ++it) s.push_back(static_cast<float>(*it) / 32768.0f);
  LowPass(s, 7000);
  return Finish(std::move(s), 0.7f);
}

}  // namespace dorvessa
