// The window's news and chat: the sirens on the menu screen, the chat window (the popup
// menu's "Chat" and the red siren) and the passport (the options' passport button).
#include "FMain.h"
#include "UWindowNewsChat.h"

namespace dorvessa {

void TForm1::CreateNewsChat() {
  TNewsChatHost host;
  host.Window = this;
  host.Client = &FOnline->Client();
  host.Settings = &FSettings;
  host.MenuShown = [this] { return FMenuShown && !FTitleShown; };
  host.GameRunning = [this] { return FState.GameRunning; };
  host.ChatAvailable = [this] { return FOnline->ChatAvailable(); };
  host.Context = [this] { return DialogContext(); };
  host.PlaySound = [this](std::string_view name) { PlaySound(name); };
  host.ShowNotice = [this](const QString& text) { FDialogs->ShowError(this, text); };
  host.SaveSettings = [this] {
    if (!FClubBad) SaveSettings(SettingsPath(FDirs), FSettings, FClubBad);
  };
  FNewsChat = std::make_unique<TWindowNewsChat>(std::move(host));
}

void TForm1::StartNewsChat() { FNewsChat->Start(FDirs.FamilyDir); }

void TForm1::NewsChatMenuLaidOut() {
  // Left and right of the title picture, between it and the candelabra.
  const auto centre = [this](int x, int y) {
    return QPoint(PlaceX(FScale, x, 50) + Scaled(FScale, 50) / 2,
                  PlaceY(FScale, y, 60) + Scaled(FScale, 60) / 2);
  };
  FNewsChat->MenuLaidOut(centre(172, 110), centre(538, 110), Scaled(FScale, 100) >= 150);
}

void TForm1::NewsChatMenuLeft() {
  if (FNewsChat) FNewsChat->MenuLeft();
}

void TForm1::OpenPassportDialog() { FNewsChat->OpenPassport(); }

void TForm1::OpenChat() {
  if (FTitleShown || FStopped) return;
  FNewsChat->OpenChat();
}

}  // namespace dorvessa
