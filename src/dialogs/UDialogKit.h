#pragma once
// What every dialog of the game is handed by the window that opens it: a sink for the sounds
// it plays (played by name, never directly), a look-up for its pictures, and the look of the
// settings (font roles, animation on or off, the auxiliary design). Also the shared helpers
// that turn word-table rows into Qt texts. A dialog keeps no pointer beyond its own life: the
// sink and the pictures must outlive it. Both may be absent (null): the dialog is then silent
// and draws no pictures, which is what tests and the screenshot tool use.

#include <functional>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>
#include <QString>

#include "TAssets.h"
#include "UDialogLook.h"
#include "UTableView.h"
#include "UWords.h"

class QWidget;

namespace dorvessa {

struct TSettings;

// Plays a sound of the game by its resource name ("WOpenFo", "WFiBest", ...). The window
// implements it with its sound output and the SoundOn setting.
class TDialogSounds {
 public:
  virtual ~TDialogSounds() = default;
  virtual void PlaySound(std::string_view name) = 0;
};

// A picture or an animation of the program's resources by name ("GMedal", "GEndBest").
// A null picture or an empty frame list means "not there": the dialog then draws nothing in
// its place.
class TDialogPictures {
 public:
  virtual ~TDialogPictures() = default;
  virtual QImage Picture(std::string_view name) const = 0;
  struct TFrame {
    QImage Image;
    int DelayMs = 100;
  };
  virtual std::vector<TFrame> Frames(std::string_view name) const = 0;
  // The loaded resource libraries, for the looks drawn from the dialog graphics library
  // (QelCGraph1.dll); null when there are none (the dialog then takes the look that needs
  // nothing from the library, without complaint).
  virtual const TAssets* Assets() const { return nullptr; }
  // Is this resource library file there? Tells a missing library from a missing picture.
  virtual bool LibraryPresent(std::string_view file) const;
};

// The pictures of the own archive through the asset loader: PNG, then JPEG; GIF frames.
class TAssetDialogPictures : public TDialogPictures {
 public:
  // `present` defaults to the program's folders (ResourceLibraryPresent).
  explicit TAssetDialogPictures(const TAssets& assets, TLibraryPresence present = {})
      : FAssets(assets), FPresent(std::move(present)) {}
  QImage Picture(std::string_view name) const override;
  std::vector<TFrame> Frames(std::string_view name) const override;
  const TAssets* Assets() const override { return &FAssets; }
  bool LibraryPresent(std::string_view file) const override;

 private:
  const TAssets& FAssets;
  TLibraryPresence FPresent;
};

// An animation of the resources as the dialogs' frames (each shown at least 20 ms).
std::vector<TDialogPictures::TFrame> DialogFrames(const TAnimation& animation);

// The settings a dialog's look depends on.
struct TDialogLook {
  TFontRoles Fonts;          // "decor", "serif", "fixed", "conew"
  bool GifAnimation = true;  // animations run; off: they stand on a fixed frame
  int AuxDesign = 2;         // 1 gray concise, 2 gray aristocratic, 3 gray with red ribbons
  bool PurpleDesign = false;
  bool NewButtons = false;  // the skinned buttons' new look
};
TDialogLook DialogLookOf(const TSettings& settings);

struct TDialogContext {
  TDialogSounds* Sounds = nullptr;
  const TDialogPictures* Pictures = nullptr;
  TDialogLook Look;
  // The button firework of the dialogs whose "Ok" closes with one (the options, the end of the
  // game); the window's goes off only while SaluteButtons is on. Empty: no firework.
  std::function<void()> Firework;
  // Called once by a dialog that needed the dialog graphics library and found it missing; the
  // dialog itself has already fallen back to the grey aristocratic look. The window clears
  // PurpleDesign, sets AuxDesign 2 and shows the attention box. Empty: the dialog shows the
  // attention box itself.
  std::function<void()> LibraryMissing;
  // Puts the mouse cursors on a dialog's buttons and edit fields: the program's own animated
  // ones while the setting asks for them, else the system's hand and text cursors. Called when
  // a dialog shows and when the options switch the setting. Empty: Qt's default cursors.
  std::function<void(QWidget* dialog)> ApplyCursors;

  void Play(std::string_view name) const;
  QImage Picture(std::string_view name) const;
  std::vector<TDialogPictures::TFrame> Frames(std::string_view name) const;
  // The font of a role (1 decor, 2 serif, 3 fixed, 4 conew) at a base pixel size scaled by
  // the role's percentage.
  QFont RoleFont(int role, int base, bool bold = false) const;
};

// A word-table row in the current language as a Qt text; LF CR line breaks become "\n".
QString WordText(TWordRow row);
// UTF-8 text (of the word tables) to Qt, with the same line-break rule.
QString QtText(std::string_view utf8);
// cp1251 bytes of the records (names) to Qt and back; characters Windows-1251 cannot hold
// have no way back (see IsCp1251Text).
QString QtFromCp1251(std::string_view bytes);
std::string Cp1251FromQt(const QString& text);
// Can every character of the text be stored in the records' code page?
bool IsCp1251Text(const QString& text);

// Lets the fonts named in the settings resolve to the free look-alikes installed with the
// game ("Comic Sans MS" to Comic Neue, "Courier New" to Liberation Mono, "FixedSys" to a fixed
// face). Safe to call more than once.
void SubstituteProgramFonts();

}  // namespace dorvessa
