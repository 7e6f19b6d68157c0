/*
 * Renders the game's dialogs offscreen as images, chosen by name. DialogShotNames lists the names:
 * each dialog and each chat dialog combined with each look suffix, plus three message boxes
 * without a look. RenderDialogShot strips the look suffix into a TDialogLook and switches the
 * word-table language. It then builds the named dialog from sample data: temporary club and
 * history files, stub options host, network set-up and service transport. Shoot lays the dialog
 * out hidden and grabs it. An unrecognised name leaves the image null, and the previous language
 * is restored in every case.
 */
#include "UDialogShots.h"
#include "UDialogShotsChat.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "FAbout.h"
#include "FAcc1.h"
#include "FAcc2.h"
#include "FCount.h"
#include "FEndGame.h"
#include "FHistory.h"
#include "FOptions.h"
#include "FPassword.h"
#include "FSpeed.h"
#include "FTopTen.h"
#include "UWorldShots.h"
#include "FTour4.h"
#include "FTourTop10.h"
#include "FWait.h"
#include "UAssetNames.h"
#include "UClubFile.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "UDialogMessages.h"
#include "UHistory.h"
#include "UNetSetup.h"
#include "USettings.h"

namespace dorvessa {

namespace {

// Lays the widget out at its own size offscreen and takes its picture.
QImage Shoot(QWidget& widget, const TShotInspection& inspect) {
  // With this attribute, show() lays out and polishes the widget without putting a window on the
  // screen.
  widget.setAttribute(Qt::WA_DontShowOnScreen);
  widget.show();
  if (widget.layout()) widget.layout()->activate();
  widget.adjustSize();
  // Layout and size are settled first; processing events then lets pending layout and polish
  // requests finish before the grab.
  QApplication::processEvents();
  QImage image = widget.grab().toImage();
  // The inspection runs after the grab but before hide, so it sees the widget as it was laid out
  // and shown.
  if (inspect) inspect(widget);
  widget.hide();
  return image;
}

// A club file with one member, "Elena", in a temporary folder.
std::string WriteSampleClub(const QTemporaryDir& dir) {
  // The file lies in the caller's temporary folder and disappears with it, so the path is only
  // valid while that folder object lives.
  const std::string path = dir.filePath(QStringLiteral("Dorvessa4.clb")).toStdString();
  TClubLines lines = InitialClubLines(false);
  // Only the first of the initial club lines is replaced, with one member row; the other lines
  // stay as InitialClubLines built them.
  lines[0] = BuildMemberRow("Elena", 1.45, 57, 23, EncodePassword("rose"));
  WriteClubFile(TClubFile{path, true}, lines);
  return path;
}

// The window's side of the options dialog for the pictures: a large screen, the card and back
// pictures of the own archive (large pictures, name + "B") when there is one, the graphics library
// and two others missing.
class TShotOptionsHost : public TOptionsHost {
 public:
  explicit TShotOptionsHost(const TDialogPictures* pictures) : FPictures(pictures) {}
  void OnSoundChanged() override {}
  void OnMusicChanged() override {}
  void OnGifAnimationChanged() override {}
  void OnFlyCardsChanged() override {}
  void OnCursorChanged() override {}
  void OnNewButtonsChanged() override {}
  void OnNetGameChanged() override {}
  void OnLanguageChanged() override {}
  void OnWindowSizeChanged() override {}
  void OnSpeedChanged() override {}
  void OpenPassport() override {}
  // Each change handler accepts the change, so the options dialog never reverts a choice during a
  // shot.
  bool OnDeckChanged() override { return true; }
  bool OnBacksChanged() override { return true; }
  bool OnBackgroundChanged() override { return true; }
  bool OnDesignChanged() override { return true; }
  void OnFiguresHavePointsChanged() override {}
  void OnFontsChanged() override {}
  void OnGifRecordingChanged() override {}
  void OnRadioListChanged() override {}
  void OnSaluteChanged() override {}
  std::vector<QImage> SampleCards() const override {
    std::vector<QImage> cards;
    for (const TCard card : {TCard{RankAce, SuitHearts}, TCard{RankKing, SuitDiamonds},
                             TCard{RankQueen, SuitClubs}, TCard{RankJack, SuitSpades}})
      cards.push_back(FPictures ? FPictures->Picture(CardAssetName(card) + "B") : QImage());
    return cards;
  }
  QImage SampleBack() const override {
    return FPictures ? FPictures->Picture(BackResourceName(1, 0, 1, false) + "B") : QImage();
  }
  // A fixed screen size keeps the options pictures the same on every machine.
  QSize ScreenSize() const override { return {1920, 1080}; }
  TLibraryCheck CheckLibraries() const override {
    return CheckResourceLibraries([](std::string_view file) {
      // The presence check reports exactly these three files as missing and every other file as
      // present.
      return file != "QelCGraph1.dll" && file != "QelCVoice3.dll" && file != "QelRadio.rad";
    });
  }
  std::string LibraryWebFolder() const override { return {}; }
  void OnLibraryDownloaded(int) override {}

 private:
  const TDialogPictures* FPictures;
};

// Three sessions in history file 1 of a temporary program folder.
void WriteSampleHistory(const QTemporaryDir& dir) {
  const std::string root = dir.path().toStdString();
  const HisStr sessions[] = {{"Elena", 20, 104, 1.47, 0},
                             {"Elena/Katrin/Mr.X/Boris", 12, 41, 1.38, 3},
                             {"Elena", 20, -12, 1.29, 1}};
  const TStamp ends[] = {{2026, 12, 11, 9, 5}, {2026, 12, 11, 10, 12}, {2026, 12, 11, 21, 47}};
  // The sessions are appended in array order, each with its matching end stamp, to the history of
  // that folder.
  for (int i = 0; i < 3; ++i) AppendHistory(root, "Dorvessa4", sessions[i], ends[i]);
}

// A network table in the middle of its set-up: two clients joined the host, the client's
// connection failed; the machine has two interfaces and a known external address.
class TShotNetSetup : public TNetSetup {
 public:
  explicit TShotNetSetup(bool host) : FHost(host) {}
  bool Listen(const std::string&, const std::string&) override { return true; }
  void Join(const std::string&, const std::string&, const std::string&) override {}
  void CancelSetup() override {}
  int JoinPhase() const override { return 1; }
  // Host and client report different remote counts, and only the client reports a wait error, so
  // the two wait shots differ.
  int RemoteCount() const override { return FHost ? 1 : -1; }
  bool WaitError() const override { return !FHost; }
  std::vector<std::string> InterfaceAddresses() override { return {"192.168.1.34", "10.8.0.6"}; }
  std::string ExternalAddress() override { return "203.0.113.57"; }

 private:
  bool FHost;
};

TCount SampleCount() {
  return {"57", "17", "21", "4", "25", "  1,45", "  1,47"};
}

QImage ShootEndGame(const TDialogContext& context, int place, TPlayMode mode, int reward,
                    const TShotInspection& inspect) {
  TEndGameInput input;
  input.ResultPlace = place;
  // The score follows from the place: 1 gives 104, 0 gives -12, and any other place gives 41.
  input.ResultScore = place == 1 ? 104 : place == 0 ? -12 : 41;
  input.Mode = mode;
  input.RewardQels = reward;
  TFormEndGame form(input, context);
  return Shoot(form, inspect);
}

// A service that never answers: the account dialogs show figures prepared beforehand.
class TSilentTransport : public TServiceTransport {
 public:
  // Every request gets an empty answer, so the account dialogs show only the figures filled in
  // beforehand.
  THttpAnswer Exchange(const THttpRequest&) override { return {}; }
};

// An account with every tab filled: logged in (or not), a record, the top ten and cards.
void FillSampleAccount(TAccount& a, bool loggedIn) {
  // State 2 when logged in, 1 otherwise; the other fields are filled either way.
  a.State = loggedIn ? 2 : 1;
  a.User.Nick = "Elena_K";
  a.User.Pw = "rose12";
  a.User.City = "Novosibirsk";
  a.User.Country1 = "Russia";
  a.User.Country2 = "1-001";
  a.User.Sex = 'W';
  a.User.EMail = "elena@example.org";
  a.User.DateR = "13.12.2026";
  a.User.R04 = 250;
  a.Game = {true, {}};
  a.Game.Value.Kon = 184;
  a.Game.Value.Best = 57;
  a.Game.Value.Rating = 1.4725;
  a.Game.Value.Sessions = 9;
  a.Game.Value.KonL = 4;
  a.Game.Value.Score = 21;
  a.Place = {true, 3};
  a.ClubCount = {true, 1250};
  a.TopTen.Ok = true;
  const char* const nicks[] = {"Boris", "Katrin", "Elena_K", "Mr.Green", "Lukas", "Ana_M",
                               "Wei", "Jana", "Haruto", "Minjun"};
  const char* const countries[] = {"1-046", "1-018", "1-001", "3-034", "1-017",
                                   "4-003", "2-010", "1-010", "2-020", "2-040"};
  // Ten top-ten rows. Ratings fall by 0.07 from 1.9 (1.9, 1.83, down to 1.27), the two cities
  // alternate, and every row with i % 3 == 1 is marked 'W'.
  for (int i = 0; i < 10; ++i) {
    TQelTop10& t = a.TopTen.Value[static_cast<std::size_t>(i)];
    t.Nick = nicks[i];
    t.City = i % 2 == 0 ? "Kyiv" : "Hamburg";
    t.Country = countries[i];
    t.Sex = i % 3 == 1 ? 'W' : 'M';
    t.Rating = 1.9 - 0.07 * i;
  }
  TInfo14 card{"Elena", "Kuznetsova", "Cards since 1998", "+7 383 000 00 00",
               "elena@example.org", "https://example.org/elena", "elena.k", "-", "-",
               "@elena_k", "-", "-", "-", "-"};
  a.Card = {true, card};
  TInfo14 leader{"Boris", "Tkachenko", "Champion of the club", "-", "boris@example.org",
                 "https://example.org/boris", "-", "-", "-", "@boris", "-", "-", "-", "-"};
  a.LeaderCard = {true, leader};
}

QImage ShootAccount(const std::string& name, const TDialogContext& context,
                    const TShotInspection& inspect) {
  QTemporaryDir dir;
  TSilentTransport transport;
  TServiceClient client(TServiceAddresses{}, transport);
  TAccount account(client, UserFilePath(dir.path().toStdString()));
  const bool out = name == "account-out";
  FillSampleAccount(account, !out);
  // The data name uses its own form; every other account name uses the tabbed form below.
  if (name == "account-data") {
    TFAcc2 form(account, context, {});
    return Shoot(form, inspect);
  }
  TFAcc1 form(account, true, context, {}, "13.12.2026");
  static const std::vector<std::string> tabs = {"account-in", "account-results", "account-topten",
                                                "account-qels", "account-card", "account-leader"};
  // A name's position in this list is the tab index it selects. A name not in the list leaves the
  // form on its first tab.
  const auto tab = std::find(tabs.begin(), tabs.end(), name);
  // The logged-out shot fills the login fields instead of choosing a tab.
  if (out) {
    form.NickBox()->setText(QStringLiteral("Elena_K"));
    form.PasswordBox()->setText(QStringLiteral("rose12"));
    form.CityBox()->setText(QtText("Новосибирск"));
    form.EMailBox()->setText(QStringLiteral("elena@"));
  } else if (tab != tabs.end()) {
    form.Tabs()->setCurrentIndex(static_cast<int>(tab - tabs.begin()));
  }
  return Shoot(form, inspect);
}

// A lobby with players at three tables; `seated`: the player holds seat 2 of table 4.
TTourLobbyView SampleLobby(bool seated) {
  TTableList tables{};
  auto sit = [&](int table, int seat, const char* nick, int32_t score) {
    // Table and seat are 1-based in the calls and turned into 0-based array indices here.
    TQelClient& c = tables[static_cast<std::size_t>(table - 1)].Places[static_cast<std::size_t>(seat - 1)];
    c.Nick = nick;
    c.Score = score;
  };
  sit(1, 1, "Anastasia", 1284);
  sit(1, 2, "Bert", -36);
  sit(1, 3, "Chen", 412);
  sit(4, 1, "Dora", 77);
  if (seated) sit(4, 2, "Elena", 940);
  sit(7, 1, "Gustav", 5);
  TTourLobbyView v;
  v.ServerOnline = true;
  // When seated, seat 2 of table 4 is marked as the player's; otherwise 0, 0 marks no seat.
  v.Seats = LobbySeatButtons(tables, true, seated ? 4 : 0, seated ? 2 : 0);
  v.InfoOk = true;
  v.InfoText = "Welcome to the tournament!";
  v.Player.Nick = "Elena";
  v.Player.Score = 940;
  v.Player.Rating = 1523;
  v.Player.Kon = 38;
  v.Player.City = "Brno";
  v.Place = {true, 7};
  // While seated, the buttons are disabled and the lobby cannot be closed.
  v.ButtonsEnabled = !seated;
  v.Closable = !seated;
  return v;
}

// A top ten of the service; the player is 7th (medal) or 15th.
TTourTopTen SampleTopTen(bool medal) {
  static const char* const nicks[] = {"Anastasia", "Bert", "Chen", "Dora", "Elena",
                                      "Farid", "Gustav", "Hana", "Ivo", "Jana"};
  static const char* const cities[] = {"Kazan", "Lyon", "Xi'an", "Porto", "Brno",
                                       "Tunis", "Graz", "Osaka", "Split", "Plzen"};
  TTourTopTen t;
  t.ListOk = true;
  for (int i = 0; i < 10; ++i) {
    TQelRecord& r = t.Rows[static_cast<std::size_t>(i)];
    r.Place = i + 1;
    r.Nick = nicks[i];
    r.City = cities[i];
    r.R07 = i % 3 == 1 ? "W" : "M";
    // Scores fall by 137 per place: 2000, 1863, down to 767 for the tenth.
    r.Score = 2000 - 137 * i;
  }
  t.PlaceOk = true;
  t.Place = medal ? 7 : 15;
  return t;
}

QImage ShootBox(TBoxKind kind, const QString& text, const TShotInspection& inspect) {
  // A box with no parent, so it renders on its own at its own size.
  const auto box = MakeMessageBox(nullptr, kind, text);
  return Shoot(*box, inspect);
}

}  // namespace

std::vector<std::string> DialogShotNames() {
  static const char* const Dialogs[] = {"password-member",
                                        "password-new",
                                        "password-net-host",
                                        "password-net-join",
                                        "wait-host",
                                        "wait-client",
                                        "count",
                                        "speed",
                                        "endgame-best",
                                        "endgame-good",
                                        "endgame-bad",
                                        "endgame-account",
                                        "about",
                                        "options-general",
                                        "options-cards",
                                        "options-decks",
                                        "options-game",
                                        "options-fonts",
                                        "options-background",
                                        "options-savegames",
                                        "options-looks",
                                        "options-libraries",
                                        "history",
                                        "history-empty",
                                        "topten-local",
                                        "topten-net",
                                        "account-out",
                                        "account-in",
                                        "account-results",
                                        "account-topten",
                                        "account-qels",
                                        "account-card",
                                        "account-leader",
                                        "account-data",
                                        "stat",
                                        "stat-noconnect",
                                        "worldtop-desktop",
                                        "worldtop-accounts",
                                        "worldtop-noconnect",
                                        "serverwrite",
                                        "serverwrite-sent",
                                        "tour4",
                                        "tour4-seated",
                                        "tourtop10",
                                        "tourtop10-medal"};
  std::vector<std::string> names;
  for (const char* dialog : Dialogs)
    for (const char* look : DialogShotLooks) names.push_back(std::string(dialog) + "-" + look);
  for (const std::string& dialog : ChatDialogShotNames())
    for (const char* look : DialogShotLooks) names.push_back(dialog + "-" + look);
  // The message boxes have no look, so their names carry no suffix.
  for (const char* box : {"question-abandon", "box-name-changed", "box-missing-library"})
    names.emplace_back(box);
  return names;
}

QImage RenderDialogShot(const std::string& shot, int language, const TDialogPictures* pictures,
                        const TShotInspection& inspect) {
  // Substitutions are registered before any dialog font resolves, so the shots use the look-alike
  // faces.
  SubstituteProgramFonts();
  // "<dialog>-<look>": the dialog in that look (the message boxes have none).
  std::string name = shot;
  TDialogLook look;
  // Tries the four suffixes of DialogShotLooks. Index 0 means the purple look with AuxDesign 2;
  // any other index i gives AuxDesign i. The size check stops a bare suffix from leaving an empty
  // name.
  for (int i = 0; i < 4; ++i) {
    const std::string suffix = std::string("-") + DialogShotLooks[i];
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      name.resize(name.size() - suffix.size());
      look.PurpleDesign = i == 0;
      look.AuxDesign = i == 0 ? 2 : i;
    }
  }
  // The grey design chosen by the suffix, handed to the options settings below.
  const int design = look.AuxDesign;
  const int oldLanguage = Language();
  // The language is set before any dialog is built, so every word comes from it; it is restored at
  // the end.
  SetLanguage(language);
  TDialogContext context;
  context.Pictures = pictures;
  context.Look = look;
  context.Look.GifAnimation = false;  // pictures stand on their final frames
  context.LibraryMissing = [] {};     // a picture has no attention box

  QImage image;
  if (name == "password-member" || name == "password-new") {
    QTemporaryDir dir;
    TWelcomeSetup setup;
    setup.ClubPath = WriteSampleClub(dir);
    // A member shot uses slot 1 of the sample club. A newcomer shot also fills the confirmation
    // box.
    setup.Slot = name == "password-member" ? 1 : SlotNewcomer;
    setup.LastName = "Mr.X";
    TFormPassword form(setup, context);
    form.PasswordBox()->setText(QStringLiteral("rose"));
    if (setup.Slot == SlotNewcomer) form.ConfirmBox()->setText(QStringLiteral("rose"));
    image = Shoot(form, inspect);
  } else if (name == "password-net-host" || name == "password-net-join") {
    const bool join = name == "password-net-join";
    TShotNetSetup net(!join);
    TWelcomeSetup setup;
    setup.Slot = SlotNewcomer;
    setup.LastName = "Lena";
    setup.Net = &net;
    setup.ServerAddress = "192.168.1.20";
    TFormPassword form(setup, context);
    form.PasswordBox()->setText(QStringLiteral("rose"));
    form.ConfirmBox()->setText(QStringLiteral("rose"));
    // The join choice is clicked before the addresses arrive, so the form is in join mode when it
    // receives them.
    if (join) form.JoinChoice()->click();
    form.ReceiveAddresses();
    image = Shoot(form, inspect);
  } else if (name == "wait-host" || name == "wait-client") {
    const bool host = name == "wait-host";
    TShotNetSetup net(host);
    TFormWait form(net, host, context);
    // One tick is run by hand, since the picture is taken before any timer could fire.
    form.TimerTick();
    image = Shoot(form, inspect);
  } else if (name == "count") {
    TFormCount form(SampleCount(), "Elena", TPlayMode::Club, 1, context);
    image = Shoot(form, inspect);
  } else if (name == "speed") {
    TSettings settings = DefaultSettings("Mr.X");
    TFormSpeed form(settings, context);
    image = Shoot(form, inspect);
  } else if (name == "endgame-best") {
    image = ShootEndGame(context, 1, TPlayMode::Club, 0, inspect);
  } else if (name == "endgame-good") {
    image = ShootEndGame(context, 4, TPlayMode::Net, 0, inspect);
  } else if (name == "endgame-bad") {
    image = ShootEndGame(context, 0, TPlayMode::Club, 0, inspect);
  } else if (name == "endgame-account") {
    image = ShootEndGame(context, 3, TPlayMode::Account, 10, inspect);
  } else if (name.rfind("options-", 0) == 0) {
    static const std::vector<std::string> tabs = {"general",   "cards", "decks",
                                                  "game",      "fonts", "background",
                                                  "savegames", "looks", "libraries"};
    // substr(8) drops the "options-" prefix; an unknown tab name leaves the image null.
    const auto tab = std::find(tabs.begin(), tabs.end(), name.substr(8));
    if (tab != tabs.end()) {
      TSettings settings = DefaultSettings("Mr.X");
      settings.Language = static_cast<uint8_t>(language);
      settings.AuxDesign = static_cast<uint8_t>(design);
      settings.PurpleDesign = look.PurpleDesign;
      settings.DeckAlwaysOne = true;
      TShotOptionsHost host(pictures);
      TFormOptions form(settings, host, context);
      form.Tabs()->setCurrentIndex(static_cast<int>(tab - tabs.begin()));
      image = Shoot(form, inspect);
    }
  } else if (name == "history" || name == "history-empty") {
    QTemporaryDir dir;
    if (name != "history-empty") WriteSampleHistory(dir);
    // Called before and after the shot, so no remembered choice affects this picture or those that
    // follow.
    TFHistory::ForgetChoice();
    TFHistory form(dir.path().toStdString(), "Dorvessa4", context);
    image = Shoot(form, inspect);
    TFHistory::ForgetChoice();
  } else if (name == "topten-local" || name == "topten-net") {
    const bool net = name == "topten-net";
    // The table comes from the initial club lines, with no file, in the local or network variant.
    TFormTopTen form(InitialClubLines(net), net, context);
    image = Shoot(form, inspect);
  } else if (name.rfind("account-", 0) == 0) {
    image = ShootAccount(name, context, inspect);
  } else if (const QImage chat = RenderChatDialogShot(
                 name, context, [&](QWidget& w) { return Shoot(w, inspect); });
             !chat.isNull()) {
    image = chat;
  } else if (auto world = RenderWorldShot(name, context, Shoot, inspect); !world.isNull()) {
    image = world;
  } else if (name == "tour4" || name == "tour4-seated") {
    TFTour4 form(context);
    form.ShowLobby(SampleLobby(name == "tour4-seated"));
    image = Shoot(form, inspect);
  } else if (name == "tourtop10" || name == "tourtop10-medal") {
    const bool medal = name == "tourtop10-medal";
    int order = medal ? 1 : 0;
    // The fetch ignores its argument and always returns the same sample; order 1 goes with the
    // medal variant and 0 with the other.
    TFormTourTop10 form([medal](int) { return SampleTopTen(medal); }, order, context);
    image = Shoot(form, inspect);
  } else if (name == "about") {
    TFormAbout form(context);
    image = Shoot(form, inspect);
  } else if (name == "question-abandon") {
    image = ShootBox(TBoxKind::Question, AbandonQuestionText(), inspect);
  } else if (name == "box-missing-library") {
    image = ShootBox(TBoxKind::Attention, MissingLibraryText(QStringLiteral("QelCards06A.dll")),
                     inspect);
  } else if (name == "box-name-changed") {
    image = ShootBox(TBoxKind::Information, NameChangedText(QStringLiteral("Elena")), inspect);
  }
  // No branch returns early, so the earlier language is always restored, even for an unknown name.
  SetLanguage(oldLanguage);
  return image;
}

}  // namespace dorvessa
