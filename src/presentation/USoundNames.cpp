#include "USoundNames.h"

#include <array>

#include "UAssetNames.h"
#include "UWords.h"

namespace dorvessa {

std::span<const TGameSound> GameSounds() {
  static constexpr std::array<TGameSound, 17> Sounds = {{
      {"WTasoKo", false},  // a new game laid out
      {"WHodsDo", true},   // a card dealt or played to the table
      {"WKoloNo", false},  // the deck is used up
      {"WKoGutX", false},  // a deal with 2 points or more
      {"WNichya", false},  // a deal with 1 point
      {"WKoBadX", false},  // a deal without points
      {"WPlMore", true},   // "No move"
      {"WKoGood", false},  // leaving with a positive game score
      {"WKoBads", false},  // leaving with a negative game score
      {"WFiBest", false},  // end of game: first place
      {"WFiGood", false},  // end of game: places 2 to 10
      {"WFiBads", false},  // end of game: any other result
      {"WOpenFo", false},  // a window opens
      {"WToMenK", false},  // a positive outcome
      {"WWrongs", false},  // a negative outcome
      {"STimerA", false},  // move clock tick, time enough
      {"STimerB", false},  // move clock tick, 1 to 7 units left
  }};
  return Sounds;
}

std::string VoiceResourceName(TCard card, int language) {
  const std::string asset = CardAssetName(card);
  if (asset.empty()) return {};
  return asset + "Voice" + LanguageInfo(language).FVoiceSuffix;
}

}  // namespace dorvessa
