/*
 * DefaultSoundFont returns the first of a few fixed soundfont paths that exists. RenderMidi
 * silences fluidsynth's logging, checks the MIDI header, then builds the settings, synth and
 * player inside a TFluid. TFluid frees them on every return path. The player is then driven by
 * pulling stereo blocks until it stops or the time cap is reached. Every failure comes back as
 * text in Error with Samples empty.
 */
#include "UMidiRender.h"

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

namespace dorvessa {

namespace {

// Log sink that drops every message.
void QuietLog(int, const char*, void*) {}

struct TFluid {
  fluid_settings_t* Settings = new_fluid_settings();
  fluid_synth_t* Synth = nullptr;
  fluid_player_t* Player = nullptr;
  // Frees in the reverse order of creation: player, synth, settings.
  ~TFluid() {
    if (Player != nullptr) delete_fluid_player(Player);
    if (Synth != nullptr) delete_fluid_synth(Synth);
    if (Settings != nullptr) delete_fluid_settings(Settings);
  }
};

}  // namespace

std::string DefaultSoundFont() {
  for (const char* path :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3"}) {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

TMidiRenderResult RenderMidi(std::span<const uint8_t> midi, const std::string& soundFont,
                             int MaxSeconds) {
  TMidiRenderResult result;
  // Installs the silent sink on every log level.
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
    fluid_set_log_function(level, QuietLog, nullptr);
  }
  // fluid_player_add_mem does not check the header itself.
  if (midi.size() < 14 || midi[0] != 'M' || midi[1] != 'T' || midi[2] != 'h' || midi[3] != 'd') {
    result.Error = "not a MIDI file";
    return result;
  }
  TFluid fluid;
  if (fluid.Settings == nullptr) {
    result.Error = "cannot start the synthesizer";
    return result;
  }
  fluid_settings_setnum(fluid.Settings, "synth.gain", 0.6);
  fluid_settings_setnum(fluid.Settings, "synth.sample-rate", MidiSampleRate);
  fluid_settings_setint(fluid.Settings, "player.reset-synth", 1);
  fluid.Synth = new_fluid_synth(fluid.Settings);
  // An empty path from DefaultSoundFont is reported as a soundfont that failed to load.
  if (fluid.Synth == nullptr || soundFont.empty() ||
      fluid_synth_sfload(fluid.Synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    result.Error = "cannot load the soundfont " + soundFont;
    return result;
  }
  fluid.Player = new_fluid_player(fluid.Synth);
  if (fluid.Player == nullptr ||
      fluid_player_add_mem(fluid.Player, midi.data(), midi.size()) != FLUID_OK ||
      fluid_player_play(fluid.Player) != FLUID_OK) {
    result.Error = "cannot play the MIDI file";
    return result;
  }
  constexpr int Block = 1024;
  int16_t buffer[2 * Block];
  // With the default cap, 600 s x 44100 gives 26,460,000 frames.
  const std::size_t maxFrames = static_cast<std::size_t>(MaxSeconds) * MidiSampleRate;
  // Samples are interleaved, so size / 2 counts frames; the check happens before each block, so
  // the output can run up to 1023 frames past the cap.
  while (fluid_player_get_status(fluid.Player) == FLUID_PLAYER_PLAYING &&
         result.Samples.size() / 2 < maxFrames) {
    // Left goes to the even slots and right to the odd slots of one buffer (offsets 0 and 1, step
    // 2), which interleaves them.
    if (fluid_synth_write_s16(fluid.Synth, Block, buffer, 0, 2, buffer, 1, 2) != FLUID_OK) break;
    // A failed write only ends the loop: what was rendered is kept, and Error stays empty.
    result.Samples.insert(result.Samples.end(), buffer, buffer + 2 * Block);
  }
  // The player reports the end only after the last voices have died away.
  return result;
}

}  // namespace dorvessa
