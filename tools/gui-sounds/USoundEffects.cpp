#include "USoundEffects.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "USynth.h"

namespace dorvessa {

namespace {

// Keys: C4 = 60.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81;
constexpr int C6 = 84, E6 = 88, G6 = 91, A6 = 93, C7 = 96;

void Note(TSignal& s, float at, int key, const std::vector<TPartial>& colour, float gain,
          float length) {
  AddStruck(s, at, KeyFrequency(key), colour, gain, length);
}

// A card laid on the cloth: a papery slap with a soft body under it.
void CardSlap(TSignal& s, TNoise& noise, float at, float gain) {
  AddNoise(s, noise, at, 0.09f, 2600, 1500, 0.8f, gain, 0.001f, 0.05f);
  AddNoise(s, noise, at, 0.02f, 6000, 6000, 1.2f, gain * 0.35f, 0.0005f, 0.012f);
  AddThump(s, at, 170, 95, gain * 0.45f, 0.06f);
}

// Cards falling into each other from the thumbs: the first few slowly, a flurry in the middle,
// the last ones slowly again.
void Riffle(TSignal& s, TNoise& noise, float at, float length, int cards) {
  for (int i = 0; i < cards; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(cards);
    const float t = at + length * (k + 0.1f * std::sin(6.2832f * k));
    AddNoise(s, noise, t, 0.02f, noise.Uniform(2500, 4500), 1800, 2.0f, noise.Uniform(0.45f, 0.8f),
             0.0008f, 0.012f);
  }
}

std::vector<int16_t> TasoKo() {  // a new game laid out
  TSignal s;
  TNoise noise(11);
  Riffle(s, noise, 0.0f, 0.55f, 34);
  AddNoise(s, noise, 0.56f, 0.18f, 900, 2200, 0.9f, 0.4f, 0.05f, 0.15f);  // the bridge
  CardSlap(s, noise, 0.74f, 0.8f);
  Note(s, 0.86f, G5, Glockenspiel, 0.18f, 0.7f);
  Note(s, 0.96f, C6, Glockenspiel, 0.2f, 0.8f);
  Reverb(s, 0.6f, 0.18f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> HodsDo() {  // each card dealt or played: short, the deal waits for it
  TSignal s;
  TNoise noise(23);
  CardSlap(s, noise, 0.0f, 1.0f);
  Reverb(s, 0.12f, 0.08f);
  return Finish(s, 0.55f);
}

std::vector<int16_t> KoloNo() {  // the deck is used up
  TSignal s;
  TNoise noise(37);
  AddNoise(s, noise, 0.0f, 0.14f, 1200, 500, 0.8f, 0.45f, 0.02f, 0.12f);
  Note(s, 0.05f, G4, Marimba, 0.5f, 0.6f);
  Note(s, 0.22f, C4, Marimba, 0.6f, 0.7f);
  Reverb(s, 0.5f, 0.15f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> KoGutX() {  // a good deal
  TSignal s;
  const int keys[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) Note(s, 0.075f * static_cast<float>(i), keys[i], Marimba, 0.5f, 0.7f);
  Note(s, 0.3f, E5, Marimba, 0.3f, 0.7f);
  Note(s, 0.3f, G5, Marimba, 0.3f, 0.7f);
  Note(s, 0.34f, C7, Glockenspiel, 0.15f, 0.6f);
  Reverb(s, 0.6f, 0.18f);
  return Finish(s, 0.65f);
}

std::vector<int16_t> Nichya() {  // one point: neither good nor bad
  TSignal s;
  Note(s, 0.0f, E5, Marimba, 0.5f, 0.4f);
  Note(s, 0.13f, D5, Marimba, 0.4f, 0.4f);
  Note(s, 0.26f, E5, Marimba, 0.45f, 0.5f);
  Note(s, 0.26f, C5, Marimba, 0.3f, 0.5f);
  Reverb(s, 0.5f, 0.15f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> KoBadX() {  // a deal without points
  TSignal s;
  const int keys[] = {A4, F4, D4};
  for (int i = 0; i < 3; ++i) Note(s, 0.14f * static_cast<float>(i), keys[i], Marimba, 0.5f, 0.7f);
  Note(s, 0.28f, A4 - 12, Marimba, 0.3f, 0.7f);
  LowPass(s, 2500);
  Reverb(s, 0.5f, 0.15f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> PlMore() {  // "No move": two knocks, the game waits for them
  TSignal s;
  TNoise noise(41);
  for (const float t : {0.0f, 0.16f}) {
    AddStruck(s, t, 420, WoodBlock, 0.7f, 0.12f, 0.001f);
    AddNoise(s, noise, t, 0.01f, 2500, 2500, 1.0f, 0.2f, 0.0005f, 0.006f);
  }
  Note(s, 0.3f, D4, Marimba, 0.4f, 0.25f);
  Reverb(s, 0.25f, 0.1f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> KoGood() {  // leaving with a positive game score: a little cadence
  TSignal s;
  const int chords[3][3] = {{F4, A4, C5}, {G4, B4, D5}, {C5, E5, G5}};
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < 3; ++i) {
      const float at = 0.28f * static_cast<float>(c) + 0.025f * static_cast<float>(i);
      Note(s, at, chords[c][i], Marimba, 0.35f, c == 2 ? 1.0f : 0.45f);
    }
  }
  Note(s, 0.62f, C6, Glockenspiel, 0.12f, 0.8f);
  Note(s, 0.7f, E6, Glockenspiel, 0.1f, 0.7f);
  Reverb(s, 0.7f, 0.2f);
  return Finish(s, 0.65f);
}

std::vector<int16_t> KoBads() {  // leaving with a negative score: a sighing horn
  TSignal s;
  const int keys[] = {G4 - 12, G4 - 13, G4 - 14, G4 - 15};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    AddWind(s, 0.3f * static_cast<float>(i), KeyFrequency(keys[i]), last ? 0.7f : 0.26f, 0.4f,
            0.55f, last ? 0.012f : 0.003f);
  }
  LowPass(s, 1800);
  Reverb(s, 0.6f, 0.18f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> FiBest() {  // first place: fanfare and applause
  TSignal s;
  TNoise noise(53);
  struct TBlow {
    float At, Length;
    int Key, Under;  // the note and the one a third or sixth below it
  };
  const TBlow blows[] = {{0.0f, 0.12f, G4, E4},  {0.14f, 0.12f, G4, E4}, {0.28f, 0.12f, G4, E4},
                         {0.42f, 0.4f, C5, G4},  {0.86f, 0.12f, G4, E4}, {1.0f, 0.12f, C5, G4},
                         {1.14f, 0.12f, E5, C5}, {1.28f, 1.1f, G5, E5}};
  for (const TBlow& b : blows) {
    AddWind(s, b.At, KeyFrequency(b.Key), b.Length, 0.35f, 0.7f);
    AddWind(s, b.At, KeyFrequency(b.Under), b.Length, 0.25f, 0.6f);
  }
  AddWind(s, 1.28f, KeyFrequency(C4), 1.1f, 0.25f, 0.5f);
  AddThump(s, 1.28f, 110, 80, 0.5f, 0.5f);  // a timpani stroke under the last chord
  AddNoise(s, noise, 1.28f, 1.4f, 7000, 5000, 0.7f, 0.12f, 0.003f, 1.2f);  // the cymbal
  AddApplause(s, noise, 1.6f, 2.6f, 130, 1.3f);
  LowPass(s, 6000);
  Reverb(s, 0.9f, 0.2f);
  return Finish(s, 0.7f);
}

std::vector<int16_t> FiGood() {  // places 2 to 10: applause and a bright arpeggio
  TSignal s;
  TNoise noise(59);
  const int keys[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i)
    Note(s, 0.09f * static_cast<float>(i), keys[i], Glockenspiel, 0.25f, 1.0f);
  AddApplause(s, noise, 0.25f, 2.4f, 110, 1.1f);
  Reverb(s, 0.8f, 0.2f);
  return Finish(s, 0.65f);
}

std::vector<int16_t> FiBads() {  // any other result: a soft, consoling fall
  TSignal s;
  const int keys[] = {A5, F5, D5, A4};
  for (int i = 0; i < 4; ++i) Note(s, 0.22f * static_cast<float>(i), keys[i], Marimba, 0.45f, 0.8f);
  AddWind(s, 0.66f, KeyFrequency(D4), 1.0f, 0.2f, 0.35f, 0.002f);
  AddWind(s, 0.66f, KeyFrequency(F4), 1.0f, 0.15f, 0.35f, 0.002f);
  AddWind(s, 0.66f, KeyFrequency(A4), 1.0f, 0.12f, 0.35f, 0.002f);
  LowPass(s, 3000);
  Reverb(s, 0.8f, 0.2f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> OpenFo() {  // a window opens: an airy whoosh and a small bell
  TSignal s;
  TNoise noise(61);
  AddNoise(s, noise, 0.0f, 0.24f, 400, 2600, 1.1f, 0.6f, 0.12f, 0.1f);
  Note(s, 0.17f, E6, Glockenspiel, 0.2f, 0.35f);
  Reverb(s, 0.35f, 0.12f);
  return Finish(s, 0.5f);
}

std::vector<int16_t> ToMenK() {  // a positive outcome: two rising bells
  TSignal s;
  Note(s, 0.0f, E6, Glockenspiel, 0.35f, 0.45f);
  Note(s, 0.11f, A6, Glockenspiel, 0.35f, 0.5f);
  Reverb(s, 0.4f, 0.12f);
  return Finish(s, 0.55f);
}

std::vector<int16_t> Wrongs() {  // a negative outcome: two low, muffled notes falling
  TSignal s;
  AddWind(s, 0.0f, KeyFrequency(A4 - 12), 0.14f, 0.4f, 0.5f, 0.0f);
  AddWind(s, 0.19f, KeyFrequency(F4 - 12), 0.2f, 0.4f, 0.5f, 0.0f);
  LowPass(s, 1200);
  Reverb(s, 0.25f, 0.1f);
  return Finish(s, 0.6f);
}

std::vector<int16_t> TimerA() {  // the move clock: a quiet tick
  TSignal s;
  TNoise noise(67);
  AddStruck(s, 0.0f, 1250, WoodBlock, 0.6f, 0.06f, 0.0005f);
  AddNoise(s, noise, 0.0f, 0.008f, 4000, 4000, 1.0f, 0.2f, 0.0003f, 0.004f);
  return Finish(s, 0.35f);
}

std::vector<int16_t> TimerB() {  // the move clock running out: a tock and a short beep
  TSignal s;
  TNoise noise(71);
  AddStruck(s, 0.0f, 1700, WoodBlock, 0.6f, 0.06f, 0.0005f);
  AddNoise(s, noise, 0.0f, 0.008f, 5000, 5000, 1.0f, 0.2f, 0.0003f, 0.004f);
  AddStruck(s, 0.05f, 1320, std::vector<TPartial>{{1.0f, 1.0f, 0.5f}, {2.0f, 0.15f, 0.3f}}, 0.35f,
            0.09f, 0.004f);
  return Finish(s, 0.45f);
}

}  // namespace

std::vector<int16_t> MakeSoundEffect(std::string_view name) {
  static const std::map<std::string, std::function<std::vector<int16_t>()>, std::less<>> Makers = {
      {"WTasoKo", TasoKo}, {"WHodsDo", HodsDo}, {"WKoloNo", KoloNo}, {"WKoGutX", KoGutX},
      {"WNichya", Nichya}, {"WKoBadX", KoBadX}, {"WPlMore", PlMore}, {"WKoGood", KoGood},
      {"WKoBads", KoBads}, {"WFiBest", FiBest}, {"WFiGood", FiGood}, {"WFiBads", FiBads},
      {"WOpenFo", OpenFo}, {"WToMenK", ToMenK}, {"WWrongs", Wrongs}, {"STimerA", TimerA},
      {"STimerB", TimerB}};
  const auto it = Makers.find(name);
  return it == Makers.end() ? std::vector<int16_t>{} : it->second();
}

}  // namespace dorvessa
