// Renders the main window's screens to PNG files: title-<size>.png, menu-<size>.png and
// table-<size>.png for window sizes 1..5 (full screen as a 1920 x 1080 client), and
// menu-options.png: the small menu after the options switched it to Russian and the new
// buttons, and menu-purple.png: the purple menu design (when its library is there);
// table-purple.png: the table in the purple design; menu-<size>-<language>.png: the menu at
// sizes 1 and 5 in languages 1..9; menu-net.png and table-net-<size>.png: the menu with the
// Multiplayer option and a network game's table with chat lines (sizes 1 and 3);
// menu-sirens-<size>.png: the menu with the news and chat sirens (sizes 1 and 5);
// menu-radio-<size>.png: the menu with the radio on and the music player offered;
// table-tour-1.png, table-tour-3.png and table-tour-purple.png: a tournament table with its
// move clock. Then every
// dialog in each of its looks with the window's pictures: <dialog>-<look>.png in English and
// <dialog>-<look>-<language>.png in Russian (1), German (2), Chinese (5) and Korean (9);
// menu-calendar-<date>.png: the holiday calendar on notable days. The records live in a
// temporary folder, the sound is silent, and the dialogs answer by themselves.
// --ratio R renders as a screen with R device pixels per pixel shows it (every picture R times
// the size; QT_SCALE_FACTOR of the environment is overridden); --screens renders only the
// title, menu and table at the five sizes.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "FMain.h"
#include "TNetTable.h"
#include "TTourTable.h"
#include "UDeal.h"
#include "UDialogKit.h"
#include "UDialogShots.h"
#include "UOwnArchive.h"
#include "UPlaylist.h"
#include "UScriptedDialogs.h"
#include "UTextFit.h"
#include "UWindowNewsChat.h"
#include "UWords.h"

namespace dorvessa {
namespace {

TCard Card(char rank, char suit) {
  return {rank, suit};
}

void PutHand(TGameState& s, int seat, std::initializer_list<TCard> cards) {
  int place = 1;
  for (int p = 1; p <= 4; ++p) s.Hands[seat][p] = EmptyCard;
  for (const TCard c : cards) s.Hands[seat][place++] = c;
  s.HandCount[seat] = static_cast<uint8_t>(cards.size());
}

// A moment of a deal: the local player has played the eight of spades to the centre, marked
// the three of hearts and the five of clubs, and the table shows five more cards.
void SetMidDeal(TGameState& s) {
  PutHand(s, 1, {Card('2', SuitHearts), Card('4', SuitSpades), Card('6', SuitDiamonds)});
  PutHand(s, 2, {Card('7', SuitClubs), Card(RankJack, SuitHearts), Card('9', SuitSpades)});
  PutHand(s, 3, {Card(RankAce, SuitClubs), Card(RankTen, SuitSpades), Card('3', SuitDiamonds)});
  PutHand(s, 4, {Card(RankKing, SuitHearts), Card(RankTen, SuitDiamonds), Card('2', SuitClubs)});
  for (int slot = 1; slot <= 9; ++slot) s.Table[slot] = EmptyCard;
  s.Table[1] = Card('3', SuitHearts);
  s.Table[2] = Card('5', SuitClubs);
  s.Table[3] = Card('9', SuitDiamonds);
  s.Table[5] = Card(RankQueen, SuitSpades);
  s.Table[6] = Card('4', SuitHearts);
  s.Table[8] = Card('7', SuitDiamonds);
  s.Table[9] = Card('8', SuitSpades);
  s.Selected.Clear();
  s.Selected.Include(1);
  s.Selected.Include(2);
  s.Selected.Include(9);
  s.SelectedHandCard = 2;
  s.DeckLeft = 16;
  s.Turn = LocalSeat;
  s.GameTotal[1] = 3;
  s.GameTotal[2] = 1;
  s.GameTotal[3] = 4;
  s.GameTotal[4] = 6;
}

bool Save(QWidget& w, const QString& file) {
  const bool ok = w.grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
  return ok;
}

// Saves the window and fails when a text of it is not shown whole.
bool SaveWhole(QWidget& w, const QString& file) {
  const auto clipped = FindClippedTexts(w);
  if (!clipped.empty())
    std::fprintf(stderr, "%s:\n%s", qPrintable(file), DescribeClippedTexts(clipped).c_str());
  return Save(w, file) && clipped.empty();
}

// A window on the program's own archive, silent, on the title screen; with `member` the
// welcome dialog logs in "Alexandra".
std::unique_ptr<TForm1> OpenWindow(bool member) {
  auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  if (!own) return nullptr;
  auto dialogs = std::make_unique<TScriptedDialogs>();
  if (member) dialogs->Welcome.push_back({true, "Alexandra", "abc"});
  auto form = std::make_unique<TForm1>(std::move(*own), std::move(dialogs));
  form->SetSilent(true);
  form->SetFullScreenClient({1920, 1080});
  return form;
}

// From the menu into a game stopped in the middle of a deal, the player on turn.
void ShowMidDeal(TForm1& form) {
  form.MemberButtonClick(6);
  form.Button7Click();  // "To Begin": the button becomes "Take"
  form.Timer1->stop();
  SetMidDeal(form.MutableState());
  form.Button7->setEnabled(true);  // the marked three and five take the eight
  form.ShowTurnPointer(LocalSeat);
}

// A window past its title on the menu screen.
std::unique_ptr<TForm1> OpenMenu(bool member) {
  auto window = OpenWindow(member);
  if (!window) return nullptr;
  window->FormPaint();
  window->FormKeyUp();
  return window;
}

// The title, the menu and a table in the middle of a deal at each window size.
bool ShootScreens(const QString& out) {
  bool ok = true;
  for (int size = 1; size <= 5; ++size) {
    const auto window = OpenWindow(true);
    if (!window) return false;
    TForm1& form = *window;
    form.FormPaint();
    for (int tick = 0; tick < 37; ++tick) form.Timer1Timer();
    const QString suffix = QStringLiteral("-%1.png").arg(size);
    ok = SaveWhole(form, out + QStringLiteral("/title") + suffix) && ok;
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.MutableSettings().FlyCards = false;
    form.ApplyWindowSize();
    form.FormKeyUp();
    ok = SaveWhole(form, out + QStringLiteral("/menu") + suffix) && ok;
    ShowMidDeal(form);
    ok = SaveWhole(form, out + QStringLiteral("/table") + suffix) && ok;
  }
  return ok;
}

// The menu with the radio on and the music player offered, at each window size.
bool ShootRadio(const QString& out) {
  bool ok = true;
  for (int size = 1; size <= 5; ++size) {
    const auto window = OpenMenu(true);
    if (!window) return false;
    TForm1& form = *window;
    std::vector<TTrack> tracks;
    for (const char* t : {"A~One.mp3", "B~Two.mp3", "C~Three.mp3", "D~Four.mp3", "E~Five.mp3"})
      tracks.push_back(ReadPlaylist(t).front());
    form.RadioPart().Radio().ShowPreview(true, tracks);
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.ApplyWindowSize();
    ok = SaveWhole(form, out + QStringLiteral("/menu-radio-%1.png").arg(size)) && ok;
  }
  return ok;
}

// The table in the large window with library decks and backs, to look at their corners.
bool ShootLibraryDecks(const QString& out) {
  bool ok = true;
  for (const auto& [deck, back] : {std::pair{17, 3}, std::pair{38, 9}}) {
    const auto window = OpenMenu(true);
    if (!window) return false;
    TForm1& form = *window;
    form.MutableSettings().FlyCards = false;
    form.MutableSettings().CardSet = static_cast<uint8_t>(deck);
    form.MutableSettings().DeckBack = static_cast<uint8_t>(back);
    form.MutableSettings().WindowSize = 5;
    form.ApplyWindowSize();
    ShowMidDeal(form);
    ok = SaveWhole(form, out + QStringLiteral("/table-deck%1-5.png").arg(deck)) && ok;
  }
  return ok;
}

// The options dialog's changes on the open small menu screen.
bool ShootOptionChanges(const QString& out) {
  const auto window = OpenMenu(false);
  if (!window) return false;
  TForm1& form = *window;
  TSettings& settings = form.MutableSettings();
  settings.Language = LanguageRussian;
  SetLanguage(LanguageRussian);
  form.OnLanguageChanged();
  settings.NewButtons = true;
  form.OnNewButtonsChanged();
  bool ok = Save(form, out + QStringLiteral("/menu-options.png"));
  SetLanguage(LanguageEnglish);
  form.OnLanguageChanged();
  settings.MainMenuDesign = 1;
  if (form.OnDesignChanged()) ok = Save(form, out + QStringLiteral("/menu-purple.png")) && ok;
  return ok;
}

// The menu with the news and chat sirens raised, small and large.
bool ShootSirens(const QString& out) {
  bool ok = true;
  for (int size : {1, 5}) {
    const auto window = OpenMenu(false);
    if (!window) return false;
    TForm1& form = *window;
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.ApplyWindowSize();
    form.NewsChat().ShowPending(true, true);
    ok = SaveWhole(form, out + QStringLiteral("/menu-sirens-%1.png").arg(size)) && ok;
  }
  return ok;
}

// The waiting banner over the menu while a game's results are stored: menu-wait.png.
bool ShootWaitBanner(const QString& out) {
  const auto window = OpenMenu(false);
  if (!window) return false;
  window->Rated().ShowWaitBanner(true);
  const bool ok = Save(*window, out + QStringLiteral("/menu-wait.png"));
  window->Rated().ShowWaitBanner(false);
  return ok;
}

// The table in the purple design under the ordinary menu (when its library is there).
bool ShootPurpleTable(const QString& out) {
  const auto window = OpenMenu(true);
  if (!window) return false;
  TForm1& form = *window;
  form.MutableSettings().FlyCards = false;
  form.MutableSettings().TableDesign = 1;
  if (!form.OnDesignChanged()) return true;
  ShowMidDeal(form);
  return SaveWhole(form, out + QStringLiteral("/table-purple.png"));
}

// The menu in every other language at the smallest and the largest size.
bool ShootMenuLanguages(const QString& out) {
  const auto window = OpenMenu(true);
  if (!window) return false;
  TForm1& form = *window;
  form.MutableSettings().FlyCards = false;
  bool ok = true;
  for (const int size : {1, 5}) {
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.ApplyWindowSize();
    for (int language = 1; language < LanguageCount; ++language) {
      form.MutableSettings().Language = static_cast<uint8_t>(language);
      SetLanguage(language);
      form.OnLanguageChanged();
      const QString suffix = QStringLiteral("-%1-%2.png").arg(size).arg(language);
      ok = SaveWhole(form, out + QStringLiteral("/menu") + suffix) && ok;
    }
  }
  SetLanguage(LanguageEnglish);
  return ok;
}

// The menu with the Multiplayer option, and a network game of the host "Anna" with "Bert"
// (another copy's table in this process) and two computer seats, after a chat line each.
bool ShootNetTable(const QString& out) {
  bool ok = true;
  for (const int size : {1, 3}) {
    auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
    if (!own) return false;
    auto scripted = std::make_unique<TScriptedDialogs>();
    TScriptedDialogs& dialogs = *scripted;
    TForm1 form(std::move(*own), std::move(scripted));
    form.SetSilent(true);
    form.SetFullScreenClient({1920, 1080});
    form.FormPaint();
    form.MutableSettings().FlyCards = false;
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.MutableSettings().NetGame = true;
    form.OnNetGameChanged();
    form.ApplyWindowSize();
    form.FormKeyUp();
    if (size == 1) ok = SaveWhole(form, out + QStringLiteral("/menu-net.png")) && ok;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const std::string port = std::to_string(probe.serverPort());
    probe.close();
    TGameState other;
    TNetTable client(other);
    dialogs.Welcome.push_back({true, "Anna", ""});
    dialogs.NetWelcome.push_back({nullptr, "", port, 1});
    dialogs.WhileWaiting = [&] {
      client.Join(QStringLiteral("127.0.0.1"), static_cast<quint16>(std::stoi(port)), "Bert");
    };
    form.MemberButtonClick(6);
    if (form.MenuShown()) return false;
    form.Edit1->setText(QStringLiteral("Good luck!"));
    form.Edit1KeyPress();
    client.SendChat("Thanks, Anna");
    QElapsedTimer clock;
    clock.start();
    while (form.ChatLines().Lines().size() < 2 && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    form.Button7Click();  // "To Begin"
    form.Timer1->stop();
    SetMidDeal(form.MutableState());
    form.Button7->setEnabled(true);
    form.ShowTurnPointer(LocalSeat);
    ok = SaveWhole(form, out + QStringLiteral("/table-net-%1.png").arg(size)) && ok;
    client.Close();
    form.NetTable().Close();
  }
  return ok;
}

// A tournament table at sizes 1 and 3 and in the purple design: the window at place 1 of a
// table whose server (here a stand-in that deals at once) has dealt, the move clock at 18.
bool ShootTourTable(const QString& out) {
  bool ok = true;
  for (const int size : {1, 3, 0}) {
    const auto window = OpenMenu(false);
    if (!window) return false;
    TForm1& form = *window;
    form.MutableSettings().FlyCards = false;
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size == 0 ? 3 : size);
    if (size == 0) {
      form.MutableSettings().TableDesign = 1;
      if (!form.OnDesignChanged()) continue;  // the purple library is not there
    }
    form.ApplyWindowSize();
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
      QTcpSocket* s = server.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, [s] {
        s->readAll();
        TGameState dealer;
        dealer.ReseedFromClock = false;
        dealer.Random.Seed(3);
        ShuffleDeck(dealer);
        const std::string bytes = ComposeTourDeal(TourDealOf(dealer.Deck));
        s->write(bytes.data(), static_cast<qint64>(bytes.size()));
      });
    });
    TTourAccount account;
    account.Nick = "Elena";
    form.TourTable().SetPlaceNames({"Elena", "Bert", "Chen", "Dora"});
    form.JoinTourTable(account, QStringLiteral("127.0.0.1"), server.serverPort(), 1);
    QElapsedTimer clock;
    clock.start();
    while (form.MenuShown() && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (form.MenuShown()) return false;
    form.Timer1->stop();
    for (int tick = 0; tick < 8; ++tick) form.TourTable().TimerTimerTimer();
    form.TourTable().SetTickMs(3600 * 1000);
    const QString name = size == 0 ? QStringLiteral("/table-tour-purple.png")
                                   : QStringLiteral("/table-tour-%1.png").arg(size);
    ok = SaveWhole(form, out + name) && ok;
    form.TourTable().Close();
  }
  return ok;
}

// Every dialog in each look with the pictures the window gives them.
bool ShootDialogs(const QString& out) {
  const auto window = OpenWindow(false);
  if (!window) return false;
  bool ok = true;
  for (const int language : {0, 1, 2, 5, 9}) {
    for (const std::string& name : DialogShotNames()) {
      bool whole = true;
      const QImage image =
          RenderDialogShot(name, language, window->DialogPictures(), [&](const QWidget& dialog) {
            const auto clipped = FindClippedTexts(dialog);
            whole = clipped.empty();
            if (!whole) std::fputs(DescribeClippedTexts(clipped).c_str(), stderr);
          });
      QString file = out + QLatin1Char('/') + QString::fromStdString(name);
      if (language != 0) file += QLatin1Char('-') + QString::number(language);
      const bool saved = image.save(file + QStringLiteral(".png"));
      std::printf("%s %s.png%s\n", saved ? "wrote" : "FAILED", qPrintable(file),
                  whole ? "" : " (texts not shown whole)");
      ok = saved && whole && ok;
    }
  }
  return ok;
}

// The menu's holiday calendar on notable days, each at one window size, the right card
// stepped on to the day's first holiday: menu-calendar-<yyyy-mm-dd>.png.
bool ShootCalendar(const QString& out) {
  const struct {
    QDate Day;
    int Size;
  } days[] = {{QDate(2026, 1, 19), 1}, {QDate(2026, 4, 12), 2}, {QDate(2026, 3, 10), 3},
              {QDate(2026, 7, 4), 4},  {QDate(2024, 9, 12), 5}};
  bool ok = true;
  for (const auto& d : days) {
    const auto window = OpenWindow(true);
    if (!window) return false;
    TForm1& form = *window;
    form.SetToday([day = d.Day] { return day; });
    form.FormPaint();
    form.MutableSettings().WindowSize = static_cast<uint8_t>(d.Size);
    form.ApplyWindowSize();
    form.FormKeyUp();
    if (form.Calendar().Cards().size() > 2) form.MutableCalendar().Step();
    ok = SaveWhole(form, out + QStringLiteral("/menu-calendar-") +
                             d.Day.toString(QStringLiteral("yyyy-MM-dd")) +
                             QStringLiteral(".png")) &&
         ok;
  }
  return ok;
}

}  // namespace
}  // namespace dorvessa

int main(int argc, char* argv[]) {
  using namespace dorvessa;
  QByteArray ratio = "1";
  bool screensOnly = false;
  int arg = 1;
  for (; arg < argc - 1; ++arg) {
    const std::string option = argv[arg];
    if (option == "--ratio" && arg + 1 < argc - 1) {
      ratio = argv[++arg];
    } else if (option == "--screens") {
      screensOnly = true;
    } else {
      break;
    }
  }
  bool ratioOk = false;
  const double r = ratio.toDouble(&ratioOk);
  if (arg != argc - 1 || !ratioOk || r < 1.0 || r > 4.0) {
    std::fprintf(stderr, "usage: dorvessa4-shot [--ratio 1..4] [--screens] OUTDIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", ratio);
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  SubstituteProgramFonts();
  const QString out = QString::fromLocal8Bit(argv[arg]);
  QDir().mkpath(out);
  bool ok = ShootScreens(out);
  if (screensOnly) return ok ? 0 : 1;
  ok = ShootLibraryDecks(out) && ok;
  ok = ShootRadio(out) && ok;
  ok = ShootOptionChanges(out) && ok;
  ok = ShootPurpleTable(out) && ok;
  ok = ShootMenuLanguages(out) && ok;
  ok = ShootNetTable(out) && ok;
  ok = ShootSirens(out) && ok;
  ok = ShootWaitBanner(out) && ok;
  ok = ShootTourTable(out) && ok;
  ok = ShootDialogs(out) && ok;
  ok = ShootCalendar(out) && ok;
  return ok ? 0 : 1;
}
