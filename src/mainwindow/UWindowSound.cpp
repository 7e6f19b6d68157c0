/*
 * Plays the game's WAV sounds from the assets and spoken card names from the voice library through
 * one TSoundOutput. FLast records each enabled request even in silent mode, for LastSound. The
 * voice library is opened on first use through the opener and kept; it is dropped when a name
 * cannot be found, so the next card opens it again.
 */
#include "UWindowSound.h"

#include <QByteArray>

#include "UDirectories.h"
#include "USoundNames.h"
#include "UWords.h"

namespace dorvessa {

// Looks the name up in GameSounds; a name not listed counts as asynchronous.
bool IsSynchronousSound(std::string_view name) {
  for (const TGameSound& sound : GameSounds()) {
    if (name == sound.FName) return sound.FSynchronous;
  }
  return false;
}

TWindowSound::TWindowSound(const TAssets& assets, TLibraryOpener opener, QObject* parent)
    : QObject(parent), FAssets(assets), FOpener(std::move(opener)) {}

void TWindowSound::PlayResourceSound(std::string_view name, bool synchronous, bool enabled) {
  if (!enabled) return;
  FLast = std::string(name);
  // FLast is set before the silent check, so tests still see what was asked for.
  if (FSilent) return;
  const std::vector<uint8_t> wav = FAssets.OwnData(name);
  if (wav.empty()) return;
  FOutput.Play(
      QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())),
      synchronous);
}

bool TWindowSound::SpeakCard(TCard card, bool synchronous) {
  if (!FVoices) FVoices = FOpener(VoiceLibraryFile);
  // False only when no library could be opened; silent mode or an empty name still returns true.
  if (!FVoices) return false;
  const std::string name = VoiceResourceName(card, Language());
  FLast = name;
  if (FSilent || name.empty()) return true;
  if (const auto wav = FVoices->Find(ResRcData, name)) {
    FOutput.Play(
        QByteArray(reinterpret_cast<const char*>(wav->data()), static_cast<qsizetype>(wav->size())),
        synchronous);
  } else {
    // A damaged or incomplete copy: the next card looks for the library again.
    FVoices.reset();
  }
  return true;
}

}  // namespace dorvessa
