#pragma once
// The names of the game's sounds, its music and the spoken card names, as the program's own
// archive and the voice library store them. Shared by the player and by the asset build that
// makes the recordings, so both always agree.

#include <span>
#include <string>

#include "UCards.h"

namespace dorvessa {

struct TGameSound {
  const char* FName;  // "WTasoKo"
  bool FSynchronous;  // played while the game waits for it to end
};

// Every sound the game plays, in the order of its events.
std::span<const TGameSound> GameSounds();

inline constexpr const char* MusicResourceName = "MidiSong";
inline constexpr const char* VoiceLibraryFile = "QelCVoice3.dll";

// The recording of a card's name: asset name + "Voice" + the language's voice suffix, e.g.
// "Pi5AVoiceRus"; empty for no card. A language outside 0..9 speaks English.
std::string VoiceResourceName(TCard card, int language);

}  // namespace dorvessa
