// TForm1 as the options dialog's host: each change the dialog writes into the settings takes
// effect on the open window at once (captions, size, pictures, looks, sounds, recording).
#include <QAction>
#include <QDateTime>
#include <QScreen>

#include "FMain.h"
#include "UAssetNames.h"
#include "UHintBalloon.h"
#include "UStatusDecor.h"
#include "UWaitCursor.h"
#include "UWordsRows.h"

namespace dorvessa {

void TForm1::OnSoundChanged() {
  // PlaySound asks SoundOn each time; nothing plays on after it is switched off.
}

void TForm1::OnMusicChanged() {
  // The music plays on the menu screen only.
  if (FMusic) FMusic->SetMusic(FSettings.MusicOn && FMenuShown);
}

void TForm1::OnGifAnimationChanged() {
  for (std::size_t i = 0; i < FGifPictures.size(); ++i) {
    if (FMenuShown) FGifPictures[i]->Start(FSettings.GifAnimation, i == 0 ? 0 : 6);
  }
}

void TForm1::OnFlyCardsChanged() {
  FState.FlyCards = FSettings.FlyCards;
}

void TForm1::OnCursorChanged() {
  ApplyCursors();
  SetPointer(false);
}

void TForm1::OnNewButtonsChanged() {
  // The club header's text colour follows the look too.
  StyleButtons();
}

void TForm1::OnNetGameChanged() {
  // The next games are network games: the network club, its banner and its champions.
  if (!FState.GameRunning || FMenuShown) FState.NetGame = FSettings.NetGame;
  if (FMenuShown) LayoutMenuScreen();
}

void TForm1::ApplyCaptions() {
  setWindowTitle(WordText(Words::GameName));
  SetPopupForGame(FState.GameRunning && !FMenuShown);
  if (FMenuShown) LayoutMenuScreen();
  if (FState.GameRunning && !FMenuShown) {
    const TWordRow row = FButton7Caption == TButtonCaption::ToBegin ? Words::ToBegin
                         : FButton7Caption == TButtonCaption::Take  ? Words::Take
                                                                    : Words::NextGame;
    Button7->setText(WordText(row));
    Button8->setText(WordText(Words::ExitToMenu));
    FitButtonText(Button7);
    FitButtonText(Button8);
    RefreshTable();
  }
  if (FTitleShown) {
    FTitleImage = QImage();
    update();
  }
}

void TForm1::OnLanguageChanged() {
  ApplyCaptions();
}

void TForm1::OnWindowSizeChanged() {
  ApplyWindowSize();
  // Games are recorded in the small window only.
  if (FGifRecorder->Recording() && FSettings.WindowSize != SmallWindow) SaveGifRecording();
}

void TForm1::OnSpeedChanged() {
  // The flights ask Speed at every frame.
}

void TForm1::OpenPassport() {
  OpenPassportDialog();
}

bool TForm1::ReloadCards(bool faces) {
  FChoice.CardSet = FSettings.CardSet;
  FChoice.DeckBack = FSettings.DeckBack;
  FChoice.DeckAlwaysOne = FSettings.DeckAlwaysOne;
  const TAssetChoice wanted = FChoice;
  {
    const TWaitCursor wait(OwnCursorsFor(TCursorRole::Wait));
    if (faces) {
      FAssets->LoadCardFaces(FChoice);
    } else {
      FAssets->LoadCardBacks(FChoice);
    }
  }
  // Only a library this choice needs is reported; the others play no part in it.
  ReportMissingLibraries();
  ApplyPictures();
  return faces ? FChoice.CardSet == wanted.CardSet : FChoice.DeckBack == wanted.DeckBack;
}

bool TForm1::OnDeckChanged() {
  return ReloadCards(true);
}

bool TForm1::OnBacksChanged() {
  return ReloadCards(false);
}

bool TForm1::OnBackgroundChanged() {
  FChoice.Background = FSettings.Background;
  FChoice.BackgroundColour = FSettings.BackgroundColour;
  const TAssetChoice wanted = FChoice;
  LoadBackground(FState.GameRunning && !FMenuShown);
  ReportMissingLibraries();
  ApplyPictures();
  return FChoice.Background == wanted.Background &&
         FChoice.BackgroundColour == wanted.BackgroundColour;
}

bool TForm1::OnDesignChanged() {
  const bool purple =
      FSettings.MainMenuDesign == 1 || FSettings.TableDesign == 1 || FSettings.PurpleDesign;
  // The dialog names the missing library itself.
  if (purple && !CheckLibraries().FGraphOptionsEnabled) return false;
  LoadBackground(FState.GameRunning && !FMenuShown);
  ReportMissingLibraries();
  ApplyPictures();
  return true;
}

void TForm1::OnFiguresHavePointsChanged() {
  // A running game keeps the rule it was dealt with; the next one takes the setting.
  if (!FState.GameRunning) FState.FiguresHavePoints = FSettings.FiguresHavePoints;
}

void TForm1::OnFontsChanged() {
  SetInfoBalloonFontFace(QString::fromStdString(FSettings.FontName[1]));
  ApplyWindowSize();
  StyleButtons();
}

void TForm1::OnGifRecordingChanged() {
  if (!FSettings.SaveGamesAsGif) {
    SaveGifRecording();
  } else if (FState.GameRunning && !FMenuShown && !FGifRecorder->Recording()) {
    StartGifRecording();
  }
}

void TForm1::OnRadioListChanged() {
  if (!FSilent) FRadio->PrepareRadio(FOnline->LibraryWebFolder(), FSettings.RadioListFromServer);
  if (FMenuShown) LayoutRadio(true);
}

void TForm1::OnSaluteChanged() {
  // The firework asks the settings at every press.
}

// The samples are the pictures of the card mode in use: the other size may still hold the
// faces of a deck loaded before the last change of window size.
std::vector<QImage> TForm1::SampleCards() const {
  const bool small = FChoice.CardMode == 1;
  std::vector<QImage> cards;
  for (const TCard card : {TCard{RankAce, SuitHearts}, TCard{RankKing, SuitDiamonds},
                           TCard{RankQueen, SuitClubs}, TCard{RankJack, SuitSpades}}) {
    cards.push_back(small ? FPictures->SmallFace(card) : FAssets->LargeFace(card));
  }
  return cards;
}

QImage TForm1::SampleBack() const {
  return FChoice.CardMode == 1 ? FPictures->SmallBack() : FAssets->LargeBack();
}

QSize TForm1::ScreenSize() const {
  return screen() ? screen()->size() : QSize(1920, 1080);
}

TLibraryCheck TForm1::CheckLibraries() const {
  return CheckResourceLibraries();
}

std::string TForm1::LibraryWebFolder() const {
  return FOnline->LibraryWebFolder();
}

void TForm1::OnLibraryDownloaded(int) {
  // A library that came may be one a choice was missing, or the voices.
  FSound->ReleaseVoices();
  ApplyWindowSize();
}

void TForm1::StartGifRecording() {
  const bool started =
      FGifRecorder->Start(FSettings.WindowSize, FSettings.SaveGamesAsGif, FSettings.GifFrameDelay);
  // A recorded game is played on the plain background "GIFBackGr", which packs small.
  FPictures->SetBackgroundOverride(started ? FAssets->Picture("GIFBackGr") : QImage());
  RefreshTable();
}

void TForm1::SaveGifRecording() {
  if (!FGifRecorder->Recording()) return;
  // "Creating a GIF..." stands in the window's centre while the file is written.
  const QSize banner(175, 40);
  const QRect place(QPoint((width() - banner.width()) / 2, (height() - banner.height()) / 2),
                    banner);
  const QImage window = grab().toImage();
  FGifBanner =
      GifBannerPicture(window.copy(place), OwnPictures(), WordText(Words::CreatingGif),
                       QString::fromStdString(FSettings.FontName[1]), FSettings.FontScale[2]);
  FGifBannerAt = place.topLeft();
  if (isVisible() && !FSilent) repaint(place);
  FGifRecorder->Save(QDateTime::currentDateTime());
  FGifBanner = QImage();
  update(place);
}

QImage TForm1::CaptureGifFrame() {
  // Area 2: the whole window with its frame, as the screen shows it; area 1: the client area.
  if (FSettings.GifCaptureArea == 2 && screen() != nullptr) {
    const QRect frame = frameGeometry();
    return screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
  }
  return grab().toImage();
}

}  // namespace dorvessa
