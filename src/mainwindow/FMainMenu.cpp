// TForm1: the menu screen between games: its layout at every window size, the club list, the
// command buttons and the animated pictures.
#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include "FMain.h"
#include "UClubTable.h"
#include "UCalendarSheet.h"
#include "UCp1251.h"
#include "UDialogMessages.h"
#include "UHintBalloon.h"
#include "UPictureQt.h"
#include "UPictureScale.h"
#include "URecolour.h"
#include "UStatusRules.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Multiplies the design x by the horizontal scale ratio and rounds to whole pixels; with a ScaleX
// of 3/2, x = 180 becomes 270.
int RoundX(const TScale& s, int x) {
  return RoundToInt(s.ScaleX * TRatio{x, 1});
}
int RoundY(const TScale& s, int y) {
  return RoundToInt(s.ScaleY * TRatio{y, 1});
}
// The row height of the menu buttons is 30 design units at the overall scale; a Scale of 3/2 gives
// 45 pixels.
int ButtonHeight(const TScale& s) {
  return RoundToInt(TRatio{30, 1} * s.Scale);
}

// The table buttons' text: white on the red skin, dark red on the lightened disabled one.
QColor TableButtonText(bool enabled) {
  return enabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x80, 0x20, 0x20);
}

// The skin height nearest to a button height.
THeightSB SkinHeight(int height) {
  // Heights up to 37 take the 30 skin, 38 to 52 the 45 skin, and 53 and up the 60 skin, so a
  // 45-pixel button gets D45 and a 53-pixel one D60.
  return height < 38 ? THeightSB::D30 : height < 53 ? THeightSB::D45 : THeightSB::D60;
}

// Centres the text's outline path in r, horizontally by its advance and vertically by the font
// height, with the baseline one ascent below the top. The outline pen grows with the font: a
// 50-pixel font gives about 2.27, and below 33 pixels the 1.5 floor holds.
void DrawOutlinedText(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline) {
  QPainterPath path;
  const QFontMetrics metrics(font);
  const int x = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2;
  const int y = r.top() + (r.height() - metrics.height()) / 2 + metrics.ascent();
  path.addText(x, y, font, text);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(outline, std::max(1.5, font.pixelSize() / 22.0)));
  p.setBrush(fill);
  p.drawPath(path);
}

// A picture already at the wanted size is returned as it is; any other is stretched to it with its
// aspect ratio ignored.
QImage FitPicture(const QImage& picture, QSize size) {
  return picture.size() == size
             ? picture
             : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

// The 400×70 design area of the caption, placed by PlaceX and PlaceY at the window's scale;
// DrawMenuPicture draws the caption picture or text into it.
QRect TForm1::CaptionRect() const {
  return {PlaceX(FScale, 180, 400), PlaceY(FScale, 12, 70), Scaled(FScale, 400),
          Scaled(FScale, 70)};
}

void TForm1::ImCaptionClick() {
  if (!FMenuShown) return;
  // Cycles the colour through 1 to 7: 7 gives 1, 3 gives 4, and an out-of-range 0 also gives 1.
  FSettings.CaptionColour = static_cast<uint8_t>(FSettings.CaptionColour % 7 + 1);
  // The caption colour is painted into FMenuImage, so the whole menu picture is rebuilt before the
  // repaint.
  DrawMenuPicture();
  update();
}

// On hiding, the balloon and the menu's news chat are closed first, the animations are stopped as
// well as hidden, and the radio is laid out for the table. Showing only makes the buttons and
// pictures visible; the calendar is placed by LayoutMenuScreen.
void TForm1::ShowMenuControls(bool shown) {
  if (!shown) CloseMenuBalloon();
  if (!shown) NewsChatMenuLeft();
  for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6, Button9, Button10,
                         Button11, BHistory, BMode, Panel4}) {
    b->setVisible(shown);
  }
  for (TGifPicture* gif : FGifPictures) {
    gif->setVisible(shown);
    if (!shown) gif->Stop();
  }
  if (!shown) FCalendar->Hide();
  if (!shown && FRadio) LayoutRadio(false);
}

// Fits the radio between the first animated picture's right edge and Button6, below Button5. It
// reads FDecor and the button geometry, so LayoutMenuScreen calls it only after both are set.
void TForm1::LayoutRadio(bool menu) {
  FRadio->Layout(menu, FScale.Scale.AsDouble(), FDecor.GifPicture[0].Left + FDecor.GifPicture[0].Width,
                 Button6->x(), Button5->y() + Button5->height(), height());
}

// The order matters: geometry before StyleButtons, which picks skins from it; texts before
// FitButtonText, which measures them; FDecor before the animations, the picture and the radio;
// DrawMenuPicture before the backdrops, which are copied from FMenuImage.
void TForm1::LayoutMenuScreen() {
  setFixedSize(TableClientSize());
  // Full screen is used only while FFullScreenClient is invalid; otherwise the window is centred
  // in the screen's available area. An area of 1920×1040 at the origin and an 800×600 window give
  // a position of (560, 220).
  if (FSettings.WindowSize == FullScreen && !FFullScreenClient.isValid()) {
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else if (const QScreen* sc = screen()) {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    const QRect area = sc->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  const TScale& s = FScale;
  const int bh = ButtonHeight(s);
  Timer1->setInterval(Timer1MenuMs);
  SetPopupForGame(false);
  QPushButton* members[5] = {Button1, Button2, Button3, Button4, Button5};
  // The five member rows stack one button height apart from here. With ScaleY 1 and a height of 30
  // they sit at 265, 295, 325, 355 and 385. Panel4 sits one row plus a scaled gap above them, and
  // Button6 the same gap below the fifth row.
  const int top = RoundY(s, 265);
  for (int k = 0; k < 5; ++k) {
    members[k]->setGeometry(RoundX(s, 180), top + k * bh, RoundX(s, 400), bh);
  }
  Panel4->setGeometry(RoundX(s, 180), top - bh - Scaled(s, 10), RoundX(s, 400), bh);
  Button6->setGeometry(RoundX(s, 280), top + 5 * bh + Scaled(s, 10), RoundX(s, 200), bh);
  // Design positions of the command buttons, each 100 units wide and one row high.
  const struct {
    QPushButton* Button;
    int X, Y;
  } commands[] = {{Button9, 40, 225},
                  {BHistory, 40, 255},
                  {Button10, 620, 225},
                  {BMode, 620, 255},
                  {Button11, 330, 465}};
  for (const auto& c : commands) {
    c.Button->setGeometry(RoundX(s, c.X), RoundY(s, c.Y), RoundX(s, 100), bh);
  }
  // Styling comes after the geometry because each skin height is chosen from the height set above.
  StyleButtons();
  Button6->setText(WordText(Words::NewPlayer));
  Button9->setText(WordText(Words::TopTen));
  BHistory->setText(WordText(Words::History));
  Button10->setText(WordText(Words::Options));
  BMode->setText(WordText(Words::Mode));
  Button11->setText(WordText(Words::Exit));
  // Fitting comes after the texts are set, since it shrinks the font until the text fits.
  for (TQelCardsButton* b : {Button6, Button9, BHistory, Button10, BMode, Button11}) {
    FitButtonText(b);
  }
  // The club list: captions fitted in the font the member buttons draw them in (the table
  // font at the user's scale), unscaled by the window size, as the button grows with it.
  QFont listFont(QString::fromStdString(FSettings.FontName[3]));
  // Integer percent of 15 pixels with an 8-pixel floor: a FontScale of 120 gives 18, and one of 40
  // gives 6, which is raised to 8.
  listFont.setPixelSize(std::max(8, 15 * FSettings.FontScale[3] / 100));
  listFont.setBold(true);
  const QFontMetrics metrics(listFont);
  // The club file of the current game kind is read, and each caption is measured in listFont as it
  // will be drawn, after conversion from CP1251.
  const TClubTable club = LoadClubTable(
      FSettings.ClubColumn, FState.NetGame ? FNetClub.Path : FLocalClub.Path,
      [&](std::string_view caption) {
        return metrics.horizontalAdvance(QString::fromStdString(Utf8FromCp1251(caption)));
      });
  Panel4->setText(RecordsMessageText(TRecordsMessage().Word(club.Header)));
  // The table must hold at least five member captions, one for each member button.
  for (int k = 0; k < 5; ++k) {
    members[k]->setText(
        QString::fromStdString(Utf8FromCp1251(club.MemberCaptions[static_cast<std::size_t>(k)])));
  }
  // Called after the caption loop, so the loop's text for Button5 is in place before it runs.
  ShowAccountOnButton5(metrics);
  // The decorations: the animated pictures stand on the "PngMenu" panels while a background
  // picture is in use.
  // The holiday calendar shows when its library is there; the candelabra then stand further
  // out.
  const TAssets* assets = FAssets.get();
  // Whether the calendar loaded decides the decoration layout below.
  const bool calendarShown = FCalendar->Load(
      [assets](std::string_view name) { return assets->LoadLibraryPng(name, CalendarLibrary); },
      FToday(), Language());
  // FDecor is needed by the animated pictures, DrawMenuPicture, the calendar's place and
  // LayoutRadio that follow.
  FDecor = LayoutMenuDecor(s, calendarShown, false);
  // The information display starts in the mode for the current minute, and RefreshMenuScreen
  // switches it later.
  FInfoMode = InfoModeForMinute(FTimeOfDay().minute());
  ReadInfoDisplay(FInfoMode);
  const char* const gifs[2] = {"GifMenu1", "GifMenu2"};
  const char* const panels[2] = {"PngMenu1", "PngMenu2"};
  for (std::size_t i = 0; i < 2; ++i) {
    TGifPicture* gif = FGifPictures[i];
    const TRect& r = FDecor.GifPicture[i];
    gif->setGeometry(r.Left, r.Top, r.Width, r.Height);
    // A missing animation leaves an empty TAnimation. The panel picture under it is used only
    // while a background picture is chosen (Background not 0).
    const auto animation = FAssets->LoadLibraryGif(gifs[i], "");
    gif->SetAnimation(animation ? *animation : TAnimation{},
                      FSettings.Background != 0 ? FAssets->Picture(panels[i]) : QImage());
    // The two pictures start with different second arguments, 0 for the first and 6 for the
    // second.
    gif->Start(FSettings.GifAnimation, i == 0 ? 0 : 6);
  }
  DrawMenuPicture();
  FCalendar->Place(s, FMenuBackground, BaseColour());
  // The animated pictures lay their frames over the window's picture once, ahead.
  for (TGifPicture* gif : FGifPictures) gif->SetBackdrop(FMenuImage.copy(gif->geometry()));
  // The table controls are hidden before the menu controls are shown, then the news chat and radio
  // take their menu places.
  ShowTableControls(false);
  ShowMenuControls(true);
  NewsChatMenuLaidOut();
  LayoutRadio(true);
  update();
}

// Rebuilds FMenuImage at table size in layers: the fitted background, the caption, the mode
// banner, the title, then the decorations. Each picture layer falls back to drawn shapes and text
// when its picture is missing. FMenuBackground and FClockFace are kept for RefreshMenuScreen.
void TForm1::DrawMenuPicture() {
  const TScale& s = FScale;
  const int bh = ButtonHeight(s);
  // An opaque RGB32 image; the background covers all of it first.
  FMenuImage = QImage(s.TableWidth, s.TableHeight, QImage::Format_RGB32);
  // The fitted background is kept so later redraws of single elements can take their backgrounds
  // from it.
  FMenuBackground = FitPicture(FPictures->Background(), FMenuImage.size());
  QPainter p(&FMenuImage);
  p.drawImage(0, 0, FMenuBackground);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The suffix picks the language's own caption and banner pictures, such as "Cap" plus the
  // suffix.
  const std::string suffix = LanguageInfo(Language()).FPictureSuffix;
  // The caption picture.
  const QRect caption = CaptionRect();
  const QImage cap = FAssets->Picture("Cap" + suffix);
  if (!cap.isNull()) {
    p.drawImage(caption.topLeft(), CaptionPicture(cap, caption.size(), FSettings.CaptionColour));
  } else {
    QFont font(QString::fromStdString(FSettings.FontName[0]));
    font.setPixelSize(Scaled(s, 50));
    font.setBold(true);
    DrawOutlinedText(p, caption, WordText(Words::GameName), font, QColor(0xFF, 0xD0, 0x40),
                     QColor(0x40, 0x18, 0x00));
  }
  // The mode banner.
  const QRect banner(PlaceX(s, 205, 350), PlaceY(s, 183, 40), Scaled(s, 350), Scaled(s, 40));
  // Network games use the "Net__" banner picture and local games "Elite".
  const QImage elite = FAssets->Picture((FState.NetGame ? "Net__" : "Elite") + suffix);
  if (!elite.isNull()) {
    p.drawImage(banner.topLeft(), CaptionPicture(elite, banner.size(), FSettings.CaptionColour));
  } else {
    QLinearGradient g(banner.topLeft(), banner.bottomLeft());
    g.setColorAt(0, QColor(0xB0, 0x20, 0x20));
    g.setColorAt(1, QColor(0x60, 0x08, 0x08));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x50), 2));
    // The drawn banner is inset by 20 scaled units at each side and 2 pixels at the top and
    // bottom.
    p.drawRoundedRect(banner.adjusted(Scaled(s, 20), 2, -Scaled(s, 20), -2), 6, 6);
    QFont font(QString::fromStdString(FSettings.FontName[0]));
    font.setPixelSize(Scaled(s, 24));
    font.setBold(true);
    DrawOutlinedText(p, banner, WordText(FState.NetGame ? Words::KindNet : Words::KindLocal), font,
                     QColor(0xFF, 0xF0, 0xC0), QColor(0x30, 0x00, 0x00));
  }
  // The title picture over the place of the best-cycle panels.
  const QRect title(RoundX(s, 230), RoundY(s, 90) - Scaled(s, 5), RoundX(s, 300), 3 * bh);
  // The title picture is built from the background piece under it, so its edges blend in.
  if (!FAssets->Picture("GTitle").isNull()) {
    p.drawImage(title.topLeft(), TitlePicture(FMenuBackground.copy(title), OwnPictures()));
  } else {
    p.setBrush(QColor(0xF8, 0xF0, 0xD8));
    p.setPen(QPen(QColor(0x80, 0x50, 0x10), 3));
    p.drawRoundedRect(title.adjusted(2, 2, -2, -2), 10, 10);
    // Card width is 7/10 of the width a 69:94 card of full title height would have, capped at a
    // sixth of the title width. For a 300×90 title, 90·69/94 = 66 and 66·7/10 = 46, below the cap
    // of 50. The height is then 46·94/69 = 62, the step 34, and the fan 3·34 + 46 = 148 wide,
    // centred.
    const int cw = std::min(title.height() * 69 / 94 * 7 / 10, title.width() / 6);
    const int ch = cw * 94 / 69;
    const TCard fan[4] = {{RankAce, SuitHearts},
                          {RankKing, SuitSpades},
                          {RankQueen, SuitDiamonds},
                          {RankJack, SuitClubs}};
    const int step = cw * 3 / 4;
    const int x0 = title.center().x() - (3 * step + cw) / 2;
    const int y0 = title.top() + (title.height() - ch) / 2;
    for (int i = 0; i < 4; ++i) {
      p.drawImage(QRect(x0 + i * step, y0, cw, ch),
                  TWindowPictures::DrawnFace(fan[i], QSize(cw, ch)));
    }
  }
  // The candelabra, the side icons, the clock and the information display.
  TMenuDecorState state;
  // Snapshot of what the decorations show now; the same Now feeds FClockFace below.
  state.LampKind = FState.AccountState;
  state.Now = FTimeOfDay();
  state.InfoMode = FInfoMode;
  state.Info = FInfoValue;
  state.Language = Language();
  PaintMenuDecorations(p, FDecor, FMenuBackground, BaseColour(), OwnPictures(), state);
  // Stored so RefreshMenuScreen redraws the clock only when this value changes.
  FClockFace = ClockFace(state.Now);
  FFlames.Refresh(p, FDecor, FMenuBackground, BaseColour());  // the candles burn from the start
}

// The callable keeps a plain pointer to the assets, so it must not be used after FAssets is
// released.
TPictureSource TForm1::OwnPictures() const {
  const TAssets* assets = FAssets.get();
  return [assets](std::string_view name) { return assets->Picture(name); };
}

// The purple main menu design only affects the colour while the menu is shown.
QColor TForm1::BaseColour() const {
  return RgbColour(WindowBaseColour(FSettings.BackgroundColour, FSettings.Background,
                                    FSettings.MainMenuDesign == 1 && FMenuShown));
}

// Buttons whose basePixels is 0 or missing (the left-aligned list buttons) are left alone. Others
// shrink one pixel at a time from basePixels until the text fits the width minus 14, stopping at 8
// pixels even if it still does not fit. A 100-wide button has 86 pixels of room.
void TForm1::FitButtonText(TQelCardsButton* button) {
  const int base = button->property("basePixels").toInt();
  if (base <= 0) return;
  QFont font = button->font();
  const int room = button->width() - 14;  // inside the end caps
  int pixels = base;
  for (; pixels > 8; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(button->text()) <= room) break;
  }
  font.setPixelSize(pixels);
  button->setFont(font);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The table buttons show their disabled state through the text colour, since StyleButtons turns
  // their grey disabled look off. The event is passed on unchanged.
  if (event->type() == QEvent::EnabledChange && (watched == Button7 || watched == Button8)) {
    auto* button = static_cast<TQelCardsButton*>(watched);
    button->SetFontColor(TableButtonText(button->isEnabled()));
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::ShowSideIconBalloon(int index) {
  // An index outside the laid-out icons is ignored.
  if (index < 0 || index >= static_cast<int>(FDecor.SideIcons.size())) return;
  const TSideIconPlace& icon = FDecor.SideIcons[static_cast<std::size_t>(index)];
  QString title;
  // The gift icons keep this default text and no title; the Android and Google Play icons get a
  // text but no title either.
  TWordRow text = Words::HintGiftPicture;
  switch (icon.Icon) {
    case TSideIcon::GiftRed:
    case TSideIcon::GiftGreen:
      break;
    case TSideIcon::Android:
    case TSideIcon::GooglePlay:
      text = Words::HintAndroidPicture;
      break;
    case TSideIcon::Help:
      title = WordText(Words::Help);
      text = Words::HintHelpPicture;
      break;
    case TSideIcon::Tourney:
      title = WordText(Words::OnlineTournament);
      text = Words::HintTourneyPicture;
      break;
    case TSideIcon::Earth:
      title = WordText(Words::WorldTop10);
      text = Words::HintWorldTopPicture;
      break;
    case TSideIcon::Stats:
      title = WordText(Words::Statistics);
      text = Words::HintStatsPicture;
      break;
    case TSideIcon::Account:
      title = WordText(Words::LoginToAccount);
      text = AccountLampFace(FState.AccountState).Hint;
      break;
  }
  // The balloon stands towards the middle of the window, beside the column of its icon.
  const bool leftColumn = icon.Rect.Left < width() / 2;
  // FDealAnchor is moved onto the icon so the balloon points at it.
  FDealAnchor->setGeometry(icon.Rect.Left, icon.Rect.Top, icon.Rect.Width, icon.Rect.Height);
  ShowInfoBalloon(title, WordText(text), FDealAnchor,
                  leftColumn ? TALHintBalloonArrowPosition::bapBottomRight
                             : TALHintBalloonArrowPosition::bapBottomLeft);
  // Remembered so CloseMenuBalloon knows a menu balloon is open; -1 means none.
  FMenuBalloon = index;
}

void TForm1::CloseMenuBalloon() {
  if (FMenuBalloon < 0) return;
  CloseHintBalloons();
  FMenuBalloon = -1;
}

// What the clock shows at `now`: hours, minutes and the colon, as one number.
int TForm1::ClockFace(QTime now) {
  // Two steps per minute, with the low bit for the second half of each second. At 13:45 with 700
  // ms it gives (13·60 + 45)·2 + 1 = 1651; at exactly 500 ms the bit is still 0.
  return (now.hour() * 60 + now.minute()) * 2 + (now.msec() > 500 ? 1 : 0);
}

bool TForm1::ClockShown() const {
  return MenuClockShown(FScale);
}

void TForm1::RefreshMenuScreen() {
  // Nothing is drawn before DrawMenuPicture has built the image the first time.
  if (FMenuImage.isNull()) return;
  QPainter p(&FMenuImage);
  // The flames are redrawn on every tick, and only their rectangles are repainted.
  FFlames.Refresh(p, FDecor, FMenuBackground, BaseColour());
  for (const TRect& r : FDecor.Flame) update(r.Left, r.Top, r.Width, r.Height);
  if (!FDecor.ClockShown) return;
  const QTime now = FTimeOfDay();
  const auto element = [&](const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); };
  // The clock shows hours, minutes and a colon blinking each half second: it is drawn again
  // only when one of them changes, not on every tick.
  if (const int face = ClockFace(now); face != FClockFace) {
    FClockFace = face;
    const QRect clock = element(FDecor.Clock);
    p.drawImage(
        clock.topLeft(),
        ClockPicture(ElementBackground(FMenuBackground, clock, BaseColour()), OwnPictures(), now));
    update(clock);
  }
  // Each of the seven modes of the information display stays for one minute. Without the
  // online service every mode reads "00".
  if (const int mode = FInfoSwitch.Tick(now.minute(), now.second()); mode != 0) {
    FInfoMode = mode;
    ReadInfoDisplay(mode);
    const QRect info = element(FDecor.Info);
    p.drawImage(info.topLeft(),
                InfoDisplayPicture(ElementBackground(FMenuBackground, info, BaseColour()),
                                   OwnPictures(), FInfoMode, FInfoValue, Language()));
    update(info);
  }
}

// Every button is styled by the same lambda, then the panel and the two table buttons get their
// own changes.
void TForm1::StyleButtons() {
  const TScale& s = FScale;
  const bool purple = FSettings.MainMenuDesign == 1;
  const QString listFace = QString::fromStdString(FSettings.FontName[3]);
  const QString commandFace = QString::fromStdString(FSettings.FontName[0]);
  const auto style = [&](TQelCardsButton* b, TColorSB scheme, const QColor& text,
                         const QString& face, int pixels, bool left) {
    // The purple menu design draws every button in the cards' gold.
    b->SetColorSB(purple ? TColorSB::DCards : scheme);
    b->SetKLightSB(0);
    // The skin of the nearest standard height, stretched to the place the layout gave.
    const QRect place = b->geometry();
    b->SetHeightSB(SkinHeight(place.height()));
    b->setGeometry(place);
    b->SetFontColor(purple ? QColor(0xC8, 0xAF, 0x32) : text);
    b->SetLightFont(true);
    b->SetGrayDis(true);
    // Left-aligned buttons get a scaled margin; -1 is passed for the others.
    b->SetMargin(left ? Scaled(s, 10) : -1);
    QFont font(face);
    font.setPixelSize(std::max(8, pixels));
    font.setBold(true);
    b->setFont(font);
    // A base of 0 marks left-aligned buttons, so FitButtonText never shrinks the club list.
    b->setProperty("basePixels", left ? 0 : font.pixelSize());
    FitButtonText(b);
  };
  // The scaled 15 or 14 pixels are taken by the font's percent; the lambda then raises anything
  // below 8 to 8.
  const int memberPixels = Scaled(s, 15) * FSettings.FontScale[3] / 100;
  const int commandPixels = Scaled(s, 14) * FSettings.FontScale[0] / 100;
  for (TQelCardsButton* b : {Button1, Button2, Button3, Button4, Button5}) {
    style(b, TColorSB::DNavy, QColor(0x00, 0xFF, 0xFF), listFace, memberPixels, true);
  }
  style(Panel4, TColorSB::DBlue,
        FSettings.NewButtons ? QColor(0x00, 0x00, 0xFF) : QColor(0xC8, 0xFF, 0xFF), listFace,
        memberPixels, true);
  // The header panel drops the light font; in the purple design it is lightened by 50 and given a
  // dark red text.
  Panel4->SetLightFont(false);
  if (purple) {
    Panel4->SetKLightSB(50);
    Panel4->SetFontColor(QColor(0x80, 0x32, 0x32));
  }
  style(Button6, TColorSB::DNavy, QColor(0x00, 0xFF, 0xFF), commandFace, commandPixels, false);
  for (TQelCardsButton* b : {Button9, BHistory, Button10, BMode, Button11}) {
    style(b, TColorSB::DRed, QColor(0xFF, 0xFF, 0xFF), commandFace, commandPixels, false);
  }
  const int tablePixels = ButtonFontPixels(FLayout, FSettings.FontScale[0]);
  for (TQelCardsButton* b : {Button7, Button8}) {
    style(b, TColorSB::DRed, TableButtonText(b->isEnabled()), commandFace, tablePixels, false);
    // The table buttons follow the table design, not the menu design the lambda used, and keep the
    // grey disabled look off because eventFilter recolours their text instead.
    b->SetColorSB(FSettings.TableDesign == 1 ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColor(TableButtonText(b->isEnabled()));
    b->SetGrayDis(false);
  }
  ApplyNewButtons(this, FSettings.NewButtons);
}

void TForm1::MemberButtonClick(int slot) {
  // Clicks are ignored off the menu and while a dialog or other busy step is running.
  if (!FMenuShown || FBusyDepth > 0) return;
  if (slot == 5 && AccountOnButton5()) return AccountButtonClick();
  const std::string clubPath = FState.NetGame ? FNetClub.Path : FLocalClub.Path;
  std::string name = FLastName;
  // Slots 1 to 5 are club rows, read again at the click. Any other slot, such as the newcomer's,
  // starts from the last name used.
  if (slot >= 1 && slot <= 5) {
    // An empty member row does nothing.
    const auto lines = ReadClubFile(clubPath);
    TSession probe;
    TGameState scratch;
    if (!lines || !StartMemberSession(probe, scratch, *lines, slot)) return;
    name = probe.PlayerName;
  }
  PlaySound("WOpenFo");
  // The network part is passed to the welcome dialog only in a network game.
  TNetWelcome net{NetSetup(), FSettings.ServerAddress, FSettings.ServerPort, 0};
  const TWelcomeAnswer answer =
      FDialogs->OpenWelcome(this, slot, clubPath, name, FState.NetGame ? &net : nullptr);
  if (!answer.SetupDone) return;
  // The dialog can finish its set-up and still start nothing when the row can no longer be read.
  if (!BeginSession(slot, answer)) return;
  if (FState.NetGame) NetSetupDone(net);
  // Only a newcomer's name becomes the last and saved player name.
  if (slot == SlotNewcomer) {
    FLastName = answer.Name;
    FSettings.PlayerName = answer.Name;
  }
  StartNewGame();
}

// The session is built in locals and copied into FSession and the start counters only on success,
// so a failure leaves the running state as it was.
bool TForm1::BeginSession(int slot, const TWelcomeAnswer& answer) {
  TSession session;
  TGameState counters;
  if (slot == SlotNewcomer) {
    StartNewcomerSession(session, counters, answer.Name, answer.Password);
  } else {
    // The file may have changed since the click (another copy of the game, an editor): a row
    // that cannot be read any more must not start a session that would write a blank member.
    const TClubFile& club = FState.NetGame ? FNetClub : FLocalClub;
    const auto lines = ReadClubFile(club.Path);
    if (!lines || !StartMemberSession(session, counters, *lines, slot)) {
      ShowRecordsMessage(UnusableClubMessage(club.Path));
      return false;
    }
  }
  FSession = session;
  FStartDealNo = counters.DealNo;
  FStartBaseScore = counters.BaseScore;
  return true;
}

void TForm1::BModeClick() {
  if (!FMenuShown) return;
  // The rating column switches to the score column, and any other value switches to rating. The
  // relayout then reloads the club list in that column.
  FSettings.ClubColumn =
      FSettings.ClubColumn == ClubColumnRating ? ClubColumnScore : ClubColumnRating;
  LayoutMenuScreen();
}

}  // namespace dorvessa
