// TForm1: the menu screen between games: its layout at every window size, the club list, the
// command buttons and the animated pictures.
#include <QAction>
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
#include "UCp1251.h"
#include "UDialogMessages.h"
#include "UPictureQt.h"
#include "UPictureScale.h"
#include "URecolour.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

int RoundX(const TScale& s, int x) {
  return RoundToInt(s.ScaleX * TRatio{x, 1});
}
int RoundY(const TScale& s, int y) {
  return RoundToInt(s.ScaleY * TRatio{y, 1});
}
int ButtonHeight(const TScale& s) {
  return RoundToInt(TRatio{30, 1} * s.Scale);
}

// A picture of fixed size keeps its size and stays centred in its stretched place.
QPoint FixedPlace(const TScale& s, int x, int y, int w, int h) {
  return {RoundX(s, x) + RoundToInt((s.ScaleX - TRatio{1, 1}) * TRatio{w, 2}),
          RoundY(s, y) + RoundToInt((s.ScaleY - TRatio{1, 1}) * TRatio{h, 2})};
}

QString ButtonStyle(const QColor& face, const QColor& text, int pixels, bool header = false) {
  const QColor light = face.lighter(160);
  const QColor dark = face.darker(200);
  return QStringLiteral(
             "QPushButton { color: %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
             "stop:0 %2, stop:0.5 %3, stop:1 %4); border: 2px outset %2; border-radius: 4px; "
             "font-size: %5px; font-weight: bold; padding: 0px 4px; %6 }"
             "QPushButton:hover { color: #FFFF00; }"
             "QPushButton:pressed { border-style: inset; }"
             "QPushButton:disabled { color: %1; }")
      .arg(text.name(), light.name(), face.name(), dark.name())
      .arg(pixels)
      .arg(header ? QStringLiteral("text-align: left;") : QString());
}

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

QImage FitPicture(const QImage& picture, QSize size) {
  return picture.size() == size
             ? picture
             : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A title picture resized to its place and recoloured by the caption colour 1..7.
QImage CaptionPicture(const QImage& picture, QSize size, int captionColour) {
  TPicture pixels = PictureFromImage(picture);
  ResizePng(pixels, size.width(), size.height());
  RecolourCaption(pixels, captionColour);
  return PictureToImage(pixels);
}

}  // namespace

QRect TForm1::CaptionRect() const {
  return {PlaceX(FScale, 180, 400), PlaceY(FScale, 12, 70), Scaled(FScale, 400),
          Scaled(FScale, 70)};
}

void TForm1::ImCaptionClick() {
  if (!FMenuShown) return;
  FSettings.CaptionColour = static_cast<uint8_t>(FSettings.CaptionColour % 7 + 1);
  DrawMenuPicture();
  update();
}

void TForm1::ShowMenuControls(bool shown) {
  for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6, Button9, Button10,
                         Button11, BHistory, BMode, Panel4}) {
    b->setVisible(shown);
  }
}

void TForm1::LayoutMenuScreen() {
  setFixedSize(TableClientSize());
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
  const bool purple = FSettings.MainMenuDesign == 1;
  const QColor memberFace = purple ? QColor(0x50, 0x18, 0x50) : QColor(0x00, 0x00, 0x80);
  const QColor memberText = purple ? QColor(0xC8, 0xAF, 0x32) : QColor(0x00, 0xFF, 0xFF);
  const QColor commandFace = purple ? QColor(0x50, 0x18, 0x50) : QColor(0xA0, 0x10, 0x10);
  const QColor commandText = purple ? QColor(0xC8, 0xAF, 0x32) : QColor(0xFF, 0xFF, 0xFF);
  const QColor headerFace = purple ? QColor(0x50, 0x18, 0x50) : QColor(0x30, 0x60, 0xC0);
  const QColor headerText = purple                 ? QColor(0x80, 0x32, 0x32)
                            : FSettings.NewButtons ? QColor(0x00, 0x00, 0xFF)
                                                   : QColor(0xC8, 0xFF, 0xFF);
  const int memberPixels = Scaled(s, 15);
  const int commandPixels = Scaled(s, 14);
  QPushButton* members[5] = {Button1, Button2, Button3, Button4, Button5};
  const int top = RoundY(s, 265);
  for (int k = 0; k < 5; ++k) {
    members[k]->setGeometry(RoundX(s, 180), top + k * bh, RoundX(s, 400), bh);
    members[k]->setStyleSheet(ButtonStyle(memberFace, memberText, memberPixels, true) +
                              QStringLiteral("QPushButton { font-family: 'Courier New'; }"));
  }
  Panel4->setGeometry(RoundX(s, 180), top - bh - Scaled(s, 10), RoundX(s, 400), bh);
  Panel4->setEnabled(false);
  Panel4->setStyleSheet(ButtonStyle(headerFace, headerText, memberPixels, true) +
                        QStringLiteral("QPushButton { font-family: 'Courier New'; }"));
  Button6->setGeometry(RoundX(s, 280), top + 5 * bh + Scaled(s, 10), RoundX(s, 200), bh);
  Button6->setStyleSheet(ButtonStyle(memberFace, memberText, commandPixels));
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
    c.Button->setStyleSheet(ButtonStyle(commandFace, commandText, commandPixels));
  }
  Button6->setText(WordText(Words::NewPlayer));
  Button9->setText(WordText(Words::TopTen));
  BHistory->setText(WordText(Words::History));
  Button10->setText(WordText(Words::Options));
  BMode->setText(WordText(Words::Mode));
  Button11->setText(WordText(Words::Exit));
  // The club list: captions fitted in the unscaled list font, so every size shows the same.
  QFont listFont(QStringLiteral("Courier New"));
  listFont.setPixelSize(15);
  listFont.setBold(true);
  const QFontMetrics metrics(listFont);
  const TClubTable club = LoadClubTable(
      FSettings.ClubColumn, FState.NetGame ? FNetClub.Path : FLocalClub.Path,
      [&](std::string_view caption) {
        return metrics.horizontalAdvance(QString::fromStdString(Utf8FromCp1251(caption)));
      });
  Panel4->setText(RecordsMessageText(TRecordsMessage().Word(club.Header)));
  for (int k = 0; k < 5; ++k) {
    members[k]->setText(
        QString::fromStdString(Utf8FromCp1251(club.MemberCaptions[static_cast<std::size_t>(k)])));
  }
  // The menu's animations.
  FMenuGifs.clear();
  for (const char* name : {"GifMenu1", "GifMenu2"}) {
    TMenuGif gif;
    if (const auto animation = FAssets->LoadLibraryGif(name, "")) {
      for (const TAnimationFrame& frame : animation->FFrames) {
        gif.Frames.push_back(PictureToImage(frame.FPicture));
        gif.Delays.push_back(std::max(20, frame.FDelayMs));
      }
    }
    FMenuGifs.push_back(std::move(gif));
  }
  if (FMenuGifs.size() == 2 && !FSettings.GifAnimation && FMenuGifs[1].Frames.size() > 6) {
    FMenuGifs[1].Frame = 6;
  }
  for (int frame = 0; frame < 6; ++frame) {
    FFlames[static_cast<std::size_t>(frame)] = TWindowPictures::DrawnFlame(frame);
  }
  DrawMenuPicture();
  ShowTableControls(false);
  ShowMenuControls(true);
  update();
}

void TForm1::DrawMenuPicture() {
  const TScale& s = FScale;
  const int bh = ButtonHeight(s);
  FMenuImage = QImage(s.TableWidth, s.TableHeight, QImage::Format_RGB32);
  QPainter p(&FMenuImage);
  p.drawImage(0, 0, FitPicture(FPictures->Background(), FMenuImage.size()));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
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
  const QImage elite = FAssets->Picture((FState.NetGame ? "Net__" : "Elite") + suffix);
  if (!elite.isNull()) {
    p.drawImage(banner.topLeft(), CaptionPicture(elite, banner.size(), FSettings.CaptionColour));
  } else {
    QLinearGradient g(banner.topLeft(), banner.bottomLeft());
    g.setColorAt(0, QColor(0xB0, 0x20, 0x20));
    g.setColorAt(1, QColor(0x60, 0x08, 0x08));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x50), 2));
    p.drawRoundedRect(banner.adjusted(Scaled(s, 20), 2, -Scaled(s, 20), -2), 6, 6);
    QFont font(QString::fromStdString(FSettings.FontName[0]));
    font.setPixelSize(Scaled(s, 24));
    font.setBold(true);
    DrawOutlinedText(p, banner, WordText(FState.NetGame ? Words::KindNet : Words::KindLocal), font,
                     QColor(0xFF, 0xF0, 0xC0), QColor(0x30, 0x00, 0x00));
  }
  // The title picture over the place of the best-cycle panels.
  const QRect title(RoundX(s, 230), RoundY(s, 90) - Scaled(s, 5), RoundX(s, 300), 3 * bh);
  const QImage gtitle = FAssets->Picture("GTitle");
  if (!gtitle.isNull()) {
    p.drawImage(title, gtitle);
  } else {
    p.setBrush(QColor(0xF8, 0xF0, 0xD8));
    p.setPen(QPen(QColor(0x80, 0x50, 0x10), 3));
    p.drawRoundedRect(title.adjusted(2, 2, -2, -2), 10, 10);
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
  // The pictures under the animations.
  if (FSettings.Background != 0) {
    for (const auto& [name, x] : {std::pair{"PngMenu1", 7}, std::pair{"PngMenu2", 592}}) {
      const QImage png = FAssets->Picture(name);
      if (!png.isNull()) p.drawImage(FixedPlace(s, x, 290, 160, 200), png);
    }
  }
  // The candelabra, whose flames the timer lights.
  const QImage candelabrum = TWindowPictures::DrawnCandelabrum();
  p.drawImage(FixedPlace(s, 60, 30, 100, 200), candelabrum);
  p.drawImage(FixedPlace(s, 600, 30, 100, 200), candelabrum);
  // The side icons, where their pictures exist.
  const struct {
    const char* Name;
    bool Left;
    int Y;
  } icons[] = {{"AdvGiftR", true, 5},
               {"Android", true, 58},
               {"AdvGiftG", false, 5},
               {"Earth48", false, 58},
               {"Stats", false, 111}};
  for (const auto& icon : icons) {
    const QImage picture = FAssets->Picture(icon.Name);
    if (!picture.isNull()) p.drawImage(icon.Left ? 5 : s.TableWidth - 53, icon.Y, picture);
  }
}

namespace {

// The flame frame of flames 1..6 at phase 0..5: three on the left candelabrum from left to
// right, three on the right one.
constexpr int FlamePhases[6][6] = {{0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
                                   {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2}};

QPoint FlamePlace(const TScale& s, int flame) {
  static constexpr QPoint Offsets[3] = {{16, 15}, {41, 1}, {66, 15}};
  const QPoint candelabrum = FixedPlace(s, flame < 3 ? 60 : 600, 30, 100, 200);
  return candelabrum + Offsets[flame % 3];
}

}  // namespace

bool TForm1::ClockShown() const {
  return FSettings.WindowSize == AverageWindow2 || FSettings.WindowSize == LargeWindow ||
         (FSettings.WindowSize == FullScreen && FScale.TableWidth > 1290 &&
          FScale.TableHeight > 850);
}

// Under the left candelabrum, halfway down to the "Top Ten" button.
QRect TForm1::ClockRect() const {
  const QPoint candelabrum = FixedPlace(FScale, 60, 30, 100, 200);
  const int b = candelabrum.y() + 200;
  const int t = RoundY(FScale, 225);
  return {candelabrum.x() - 7, b + RoundToInt(TRatio{t - b, 2}) - 36, 115, 64};
}

// The digital clock: hours and minutes in the blue digits, the colon blinking.
void TForm1::DrawClock(QPainter& p, const QTime& now) const {
  const QRect r = ClockRect();
  const QImage panel = FAssets->Picture("GClockBG");
  if (panel.isNull()) return;
  p.drawImage(r.topLeft(), panel);
  const QString hhmm = now.toString(QStringLiteral("HHmm"));
  const int xs[4] = {14, 34, 61, 81};
  for (int i = 0; i < 4; ++i) {
    if (i == 0 && hhmm[0] == QLatin1Char('0')) continue;
    const QImage digit = FAssets->Picture("GBClock" + std::string(1, hhmm[i].toLatin1()));
    if (!digit.isNull()) p.drawImage(r.left() + xs[i], r.top() + 15, digit);
  }
  if (now.msec() > 500) {
    const QImage colon = FAssets->Picture("GBClockP");
    if (!colon.isNull()) p.drawImage(r.left() + 55, r.top() + 24, colon);
  }
}

void TForm1::RefreshMenuScreen() {
  if (ClockShown()) update(ClockRect());
  FFlamePhase = (FFlamePhase + 1) % 6;
  for (int flame = 0; flame < 6; ++flame) update(QRect(FlamePlace(FScale, flame), QSize(20, 30)));
  if (!FSettings.GifAnimation) return;
  for (std::size_t i = 0; i < FMenuGifs.size(); ++i) {
    TMenuGif& gif = FMenuGifs[i];
    if (gif.Frames.size() < 2) continue;
    gif.Elapsed += Timer1MenuMs;
    if (gif.Elapsed < gif.Delays[gif.Frame]) continue;
    gif.Elapsed = 0;
    gif.Frame = (gif.Frame + 1) % gif.Frames.size();
    update(QRect(FixedPlace(FScale, i == 0 ? 7 : 592, 290, 160, 200), QSize(160, 200)));
  }
}

void TForm1::PaintMenuGifs(QPainter& p) const {
  if (ClockShown()) DrawClock(p, QTime::currentTime());
  for (int flame = 0; flame < 6; ++flame) {
    const int frame = FlamePhases[FFlamePhase][flame];
    if (FFlames[static_cast<std::size_t>(frame)].isNull()) continue;
    p.drawImage(FlamePlace(FScale, flame), FFlames[static_cast<std::size_t>(frame)]);
  }
  for (std::size_t i = 0; i < FMenuGifs.size(); ++i) {
    const TMenuGif& gif = FMenuGifs[i];
    if (gif.Frames.empty()) continue;
    p.drawImage(FixedPlace(FScale, i == 0 ? 7 : 592, 290, 160, 200), gif.Frames[gif.Frame]);
  }
}

void TForm1::MemberButtonClick(int slot) {
  if (!FMenuShown || FBusyDepth > 0) return;
  const std::string clubPath = FState.NetGame ? FNetClub.Path : FLocalClub.Path;
  std::string name = FLastName;
  if (slot >= 1 && slot <= 5) {
    // An empty member row does nothing.
    const auto lines = ReadClubFile(clubPath);
    TSession probe;
    TGameState scratch;
    if (!lines || !StartMemberSession(probe, scratch, *lines, slot)) return;
    name = probe.PlayerName;
  }
  PlaySound("WOpenFo");
  const TWelcomeAnswer answer = FDialogs->OpenWelcome(this, slot, clubPath, name);
  if (!answer.SetupDone) return;
  FSession = TSession{};
  FSession.PlayerSlot = slot;
  FWelcome = answer;
  if (slot == SlotNewcomer) {
    FLastName = answer.Name;
    FSettings.PlayerName = answer.Name;
  }
  StartNewGame();
}

void TForm1::BModeClick() {
  if (!FMenuShown) return;
  FSettings.ClubColumn =
      FSettings.ClubColumn == ClubColumnRating ? ClubColumnScore : ClubColumnRating;
  LayoutMenuScreen();
}

}  // namespace dorvessa
