#pragma once
// TWindowSound: the game's sounds and spoken card names as the main window plays them. Sounds
// are WAV resources of the program's own archive, played asynchronously (cutting off the one
// still playing) or synchronously (the window stays painted but takes no input meanwhile);
// card names come from the voice library QelCVoice3.dll, opened on first use and kept; while
// it cannot be opened it is looked for again at every card spoken (it may have been
// downloaded meanwhile).
// Everything obeys the enabled flag the caller passes (SoundOn); a missing sound or library
// plays nothing and says nothing. Silent mode (tests) plays and waits for nothing at all.
#include <QObject>
#include <optional>
#include <string_view>
#include "TAssets.h"
#include "TSoundOutput.h"
#include "UCards.h"
namespace dorvessa {
// Sounds that hold the window until they end (each card dealt or played, "No move").
bool IsSynchronousSound(std::string_view name);
class TWindowSound : public QObject {
 public:
  TWindowSound(const TAssets& assets, TLibraryOpener opener, QObject* parent = nullptr);
  void SetOpener(TLibraryOpener opener) { FOpener = std::move(opener); }
  // Lets go of the voice library, so that the next card spoken opens it anew.
  void ReleaseVoices() { FVoices.reset(); }
  void SetSilent(bool silent) { FSilent = silent; }
  bool Silent() const { return FSilent; }
  void PlayResourceSound(std::string_view name, bool synchronous, bool enabled);
  // False when the voice library cannot be opened.
  bool SpeakCard(TCard card, bool synchronous);
  // The last sound asked for while enabled (tests and the game picture recorder read it).
  const std::string& LastSound() const { return FLast; }

 private:
  const TAssets& FAssets;
  TSoundOutput FOutput;
  TLibraryOpener FOpener;
  std::optional<TResourceLibrary> FVoices;
  bool FSilent = false;
  std::string FLast;
};
}  // namespace dorvessa
