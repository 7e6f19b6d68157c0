#pragma once
// TFormOptions: the options dialog. It edits the window's settings record in place: every
// control writes its field at once and tells the window through TOptionsHost, which applies
// the change (music, language, window size, deck, backs, background, design, fonts ...).
// Where the window cannot load what was chosen (a deck, back, background or design whose
// library is missing) the host answers false and the dialog falls back to the first entry.
// "Ok" closes it after the button firework (when SaluteButtons is on); Escape closes it
// directly. Closing does not save the settings file. The last active tab is remembered while
// the program runs.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QSize>

#include "UDialogKit.h"
#include "ULibraryCheck.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace dorvessa {

class TDialogHeader;

// What the main window does for the options dialog. Each On...Changed is called after the
// dialog has written the field(s) into the settings record.
class TOptionsHost {
 public:
  virtual ~TOptionsHost() = default;
  virtual void OnSoundChanged() = 0;         // SoundOn
  virtual void OnMusicChanged() = 0;         // MusicOn: start or stop the music
  virtual void OnGifAnimationChanged() = 0;  // run or freeze the decorations
  virtual void OnFlyCardsChanged() = 0;      // FlyCards
  virtual void OnCursorChanged() = 0;        // OwnCursor: cursors reapplied
  virtual void OnNewButtonsChanged() = 0;    // NewButtons: buttons repainted
  virtual void OnNetGameChanged() = 0;       // NetGame: captions, club table reloaded
  virtual void OnLanguageChanged() = 0;      // Language (already current): captions
  virtual void OnWindowSizeChanged() = 0;    // WindowSize: ApplyWindowSize
  virtual void OnSpeedChanged() = 0;         // Speed, from the speed dialog
  virtual void OpenPassport() = 0;           // the passport dialog
  // CardSet / DeckBack / Background+BackgroundColour / the three designs: load what was
  // chosen; false when it is not in the resource libraries (the dialog then falls back and
  // calls again with the fallback).
  virtual bool OnDeckChanged() = 0;
  virtual bool OnBacksChanged() = 0;  // DeckBack or DeckAlwaysOne
  virtual bool OnBackgroundChanged() = 0;
  virtual bool OnDesignChanged() = 0;
  virtual void OnFiguresHavePointsChanged() = 0;
  virtual void OnFontsChanged() = 0;         // FontName / FontScale
  virtual void OnGifRecordingChanged() = 0;  // SaveGamesAsGif, area, delay
  virtual void OnRadioListChanged() = 0;     // RadioListFromServer: list re-read
  virtual void OnSaluteChanged() = 0;        // SaluteButtons / SaluteCards
  virtual void OnKeyboardPlayChanged() {}    // KeyboardPlay
  // Four sample cards of the current card set and a back of the current backs (null images
  // when there are none); drawn at 71 x 96.
  virtual std::vector<QImage> SampleCards() const = 0;
  virtual QImage SampleBack() const = 0;
  // The screen the main window is on (which window sizes are offered).
  virtual QSize ScreenSize() const = 0;
  // Which resource libraries are there; the web folder downloads come from (configuration).
  virtual TLibraryCheck CheckLibraries() const = 0;
  virtual std::string LibraryWebFolder() const = 0;
  // A library was downloaded: the window may reload what it offers.
  virtual void OnLibraryDownloaded(int kind) = 0;
};

// The graphics library the purple design needs.
inline constexpr const char* GraphicsLibraryName = "QelCGraph1.dll";

// The window sizes offered on a screen of that size, in their stored numbering: 1 and 2
// always, 3..5 when the screen holds the window with 20 pixels to spare below it.
std::vector<int> OfferedWindowSizes(QSize screen);
// The hint of a window size: "760 x 500", "990 x 650", "1290 x 850", "1520 x 1000"; empty for
// full screen.
QString WindowSizeHint(int windowSize);
// Backs 8..11 can only change at random; the others never do.
inline bool BacksAlwaysRandom(int deckBack) {
  return deckBack >= 8 && deckBack <= 11;
}

class TFormOptions : public QDialog {
  Q_OBJECT
 public:
  enum TTab { General, Cards, Decks, Game, Fonts, Background, SaveGames, Design, Libraries };
  // Back changing modes of the "Modification" group.
  enum TBackMode { ChangeDecks, AlwaysOne, Random };

  TFormOptions(TSettings& settings, TOptionsHost& host, const TDialogContext& context,
               QWidget* parent = nullptr);

  void ApplyLanguage();

  // The controls, for tests and the screenshot tool.
  QTabWidget* Tabs() const { return FTabs; }
  QCheckBox* SoundBox() const { return FSound; }
  QCheckBox* MusicBox() const { return FMusic; }
  QCheckBox* GifAnimationBox() const { return FGifAnimation; }
  QCheckBox* FlyCardsBox() const { return FFlyCards; }
  QCheckBox* CursorBox() const { return FCursor; }
  QCheckBox* NewButtonsBox() const { return FNewButtons; }
  QCheckBox* MultiplayerBox() const { return FMultiplayer; }
  QComboBox* LanguageBox() const { return FLanguage; }
  // The 100x68 flag of the chosen language beside the list.
  QLabel* LanguageFlag() const { return FLanguageFlag; }
  QComboBox* WindowSizeBox() const { return FWindowSize; }
  QPushButton* SpeedButton() const { return FSpeed; }
  QPushButton* PassportButton() const { return FPassport; }
  QComboBox* CardSetBox() const { return FCardSet; }
  QComboBox* BackBox() const { return FBack; }
  QRadioButton* BackModeButton(TBackMode mode) const { return FBackMode[mode]; }
  QCheckBox* FiguresBox() const { return FFigures; }
  QCheckBox* KeyboardPlayBox() const { return FKeyboardPlay; }
  QComboBox* FontKindBox() const { return FFontKind; }
  QComboBox* FontFaceBox() const { return FFontFace; }
  QSpinBox* FontScaleBox() const { return FFontScale; }
  QPushButton* FontDefaultButton() const { return FFontDefault; }
  QComboBox* BackgroundBox() const { return FBackground; }
  QComboBox* ColourBox() const { return FColour; }
  QCheckBox* SaveGifBox() const { return FSaveGif; }
  QComboBox* CaptureAreaBox() const { return FCaptureArea; }
  QSpinBox* FrameDelayBox() const { return FFrameDelay; }
  QCheckBox* RadioListBox() const { return FRadioList; }
  QComboBox* MainMenuDesignBox() const { return FMainMenuDesign; }
  QComboBox* TableDesignBox() const { return FTableDesign; }
  QComboBox* DialogDesignBox() const { return FDialogDesign; }
  QCheckBox* SaluteButtonsBox() const { return FSaluteButtons; }
  QCheckBox* SaluteCardsBox() const { return FSaluteCards; }
  QPushButton* CheckButton() const { return FCheck; }
  QPushButton* DownloadButton(int kind) const;
  QLabel* LibraryState(int kind) const;
  QPushButton* OkButton() const { return FOk; }

  // The entry of the dialog design box for the settings: 0..2 gray designs 1..3, 3 purple.
  static int DialogDesignIndex(const TSettings& s);

 protected:
  void done(int result) override;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildCards();
  QWidget* BuildDecks();
  QWidget* BuildGame();
  QWidget* BuildFonts();
  QWidget* BuildBackground();
  QWidget* BuildSaveGames();
  QWidget* BuildDesign();
  QWidget* BuildLibraries();
  // Caption helpers: the text follows the language.
  QLabel* Label(TWordRow row, QWidget* parent);
  void Caption(QAbstractButton* button, TWordRow row);
  // Rows of a caption and its control.
  QGridLayout* LabelledRows(QWidget* page,
                            std::initializer_list<std::pair<TWordRow, QWidget*>> rows);
  // A check box of a setting: shows the field, writes it when toggled and tells the window.
  QCheckBox* SettingBox(QWidget* parent, TWordRow row, bool TSettings::*field,
                        void (TOptionsHost::*notify)());
  void Caption(QGroupBox* box, TWordRow row);
  // Combo entries from word rows, the current one chosen, without signals.
  void FillBox(QComboBox* box, const std::vector<TWordRow>& rows, int current);

  void ShowFontKind();
  void ShowFontSample();
  void ShowBackMode();
  void ShowGifState();
  void ShowSamples();
  void ShowLibraries();
  void ShowDesigns();
  void ShowBackgroundState();
  void ChooseCardSet(int set);
  void ChooseBack(int back);
  void ChooseBackground(int style, int colour);
  void ChooseDesign();
  void FillWindowSizes();
  void Download(int kind);

  TSettings& FSettings;
  TOptionsHost& FHost;
  TDialogContext FContext;
  TLibraryCheck FLibraries;
  std::vector<std::function<void()>> FCaptions;  // re-run by ApplyLanguage

  TDialogHeader* FHeader = nullptr;
  QTabWidget* FTabs = nullptr;
  QCheckBox* FSound = nullptr;
  QCheckBox* FMusic = nullptr;
  QCheckBox* FGifAnimation = nullptr;
  QCheckBox* FFlyCards = nullptr;
  QCheckBox* FCursor = nullptr;
  QCheckBox* FNewButtons = nullptr;
  QCheckBox* FMultiplayer = nullptr;
  QComboBox* FLanguage = nullptr;
  QLabel* FLanguageFlag = nullptr;
  QComboBox* FWindowSize = nullptr;
  QPushButton* FSpeed = nullptr;
  QPushButton* FPassport = nullptr;
  QComboBox* FCardSet = nullptr;
  std::vector<QLabel*> FSampleCards;
  QComboBox* FBack = nullptr;
  QLabel* FSampleBack = nullptr;
  QRadioButton* FBackMode[3] = {};
  QCheckBox* FFigures = nullptr;
  QCheckBox* FKeyboardPlay = nullptr;
  QComboBox* FFontKind = nullptr;
  QComboBox* FFontFace = nullptr;
  QSpinBox* FFontScale = nullptr;
  QLabel* FFontSample = nullptr;
  QPushButton* FFontDefault = nullptr;
  QComboBox* FBackground = nullptr;
  QComboBox* FColour = nullptr;
  QCheckBox* FSaveGif = nullptr;
  QComboBox* FCaptureArea = nullptr;
  QLabel* FDelayLabel = nullptr;
  QSpinBox* FFrameDelay = nullptr;
  QCheckBox* FRadioList = nullptr;
  QComboBox* FMainMenuDesign = nullptr;
  QComboBox* FTableDesign = nullptr;
  QComboBox* FDialogDesign = nullptr;
  QCheckBox* FSaluteButtons = nullptr;
  QCheckBox* FSaluteCards = nullptr;
  QPushButton* FCheck = nullptr;
  std::vector<QLabel*> FLibraryStates;         // index = kind - 1
  std::vector<QPushButton*> FDownloadButtons;  // index = kind - 1
  QPushButton* FOk = nullptr;
};

// Opens the options dialog modally (the window-open sound is the window's).
void OpenOptionsDialog(QWidget* parent, TSettings& settings, TOptionsHost& host,
                       const TDialogContext& context);

}  // namespace dorvessa
