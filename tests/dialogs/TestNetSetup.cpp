// The set-up of a network game in the dialogs: the welcome dialog's network form (host or
// join, the typing filters, the checks of "Ok", the machine's addresses) and the waiting
// dialog that follows the network table until the game can start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "DialogTestKit.h"
#include "FPassword.h"
#include "FWait.h"
#include "UNetSetup.h"
#include "USession.h"

namespace dorvessa {
namespace {

using test::TBoxWatcher;

// A network table that does what the test tells it and remembers what it was asked.
class TFakeNetSetup : public TNetSetup {
 public:
  // Records the call; fails when ListenWorks is false, otherwise moves to phase 1 as a host
  // waiting for players.
  bool Listen(const std::string& port, const std::string& name) override {
    Calls.push_back("listen " + port + " " + name);
    if (!ListenWorks) return false;
    Phase = 1;
    return true;
  }
  // Join always moves to phase 1 with the error flag set, like a client that has had no answer
  // yet; CancelledWaitLeavesTheWelcomeOpen depends on that flag.
  void Join(const std::string& address, const std::string& port,
            const std::string& name) override {
    Calls.push_back("join " + address + ":" + port + " " + name);
    Phase = 1;
    Error = true;
  }
  // Giving up returns the table to phase 0, which the cancel test checks.
  void CancelSetup() override {
    Calls.push_back("cancel");
    Phase = 0;
  }
  int JoinPhase() const override { return Phase; }
  int RemoteCount() const override { return Remote; }
  bool WaitError() const override { return Error; }
  std::vector<std::string> InterfaceAddresses() override { return Interfaces; }
  std::string ExternalAddress() override { return External; }
  // A step of the set-up, announced as the table announces it.
  void Step(int phase, int remote, bool error) {
    // Sets the state first and only then calls Changed, the callback the waiting dialog installs,
    // so the dialog reads the new values; with no dialog listening, Changed is empty and nothing
    // is called.
    Phase = phase;
    Remote = remote;
    Error = error;
    if (Changed) Changed();
  }

  std::vector<std::string> Calls;
  bool ListenWorks = true;
  int Phase = 0;
  // -1 means no other player has joined yet.
  int Remote = -1;
  bool Error = false;
  std::vector<std::string> Interfaces{"192.168.0.5"};
  // These defaults fill the address boxes unless a test replaces them.
  std::string External = "198.51.100.7";
};

// Types as key presses, so the boxes' filters see every character.
void Type(QLineEdit* box, const QString& text) {
  // Each character is sent as its own key press, so the box's filters judge every character;
  // setText would get past them.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

// Runs `step` once the waiting dialog is the active modal window.
void WhenWaiting(std::function<void(TFormWait&)> step) {
  // The timer polls every 5 ms because the waiting dialog runs its own event loop and the click
  // that opens it does not return until it closes; once the dialog is found the timer stops and
  // deletes itself.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    if (auto* wait = qobject_cast<TFormWait*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      step(*wait);
    }
  });
  timer->start(5);
}

class NetSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage(0); }
  // A newcomer's setup that offers the network form through the fake table, with a stored server
  // address and port for the form to propose.
  TWelcomeSetup NewPlayer(const char* last = "Mr.X") {
    TWelcomeSetup setup;
    setup.Slot = SlotNewcomer;
    setup.LastName = last;
    setup.Net = &FNet;
    setup.ServerAddress = "10.0.0.9";
    setup.ServerPort = "25666";
    return setup;
  }
  TFakeNetSetup FNet;
  TDialogContext FContext;
};

TEST(ServerAddressTest, FourGroupsOfOneToThreeCharacters) {
  const struct {
    const char* Address;
    bool Accepted;
  } cases[] = {{"1.2.3.4", true},     {"192.168.100.200", true}, {"999.1.1.1", true},
               {"1.2.3", false},      {"1..2.3", false},         {"1.2.3.4.", false},
               {".1.2.3", false},     {"1234.1.1.1", false},     {"1.2.3.4.5", false},
               {"", false},           {"...", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Address);
    EXPECT_EQ(IsServerAddress(QString::fromLatin1(c.Address)), c.Accepted);
  }
}

TEST(AddressBoxesTest, InterfacesThenExternalThenLoopInSixBoxes) {
  // Joins the box texts, marking the loop box, so the order and the number of boxes show in one
  // string.
  const auto texts = [](const std::vector<TAddressBox>& boxes) {
    std::string joined;
    for (const TAddressBox& b : boxes)
      joined += b.Text.toStdString() + (b.Loop ? "(loop)" : "") + " ";
    return joined;
  };
  // Even an empty external address takes a box, shown here as the empty text before the loop.
  EXPECT_EQ(texts(AddressBoxes({}, "")), " 127.0.0.1(loop) ");
  // Empty interface entries are skipped, so three entries fill two boxes, followed by the external
  // address and the loop.
  EXPECT_EQ(texts(AddressBoxes({"10.0.0.1", "", "10.0.0.2"}, "203.0.113.1")),
            "10.0.0.1 10.0.0.2 203.0.113.1 127.0.0.1(loop) ");
  // Four interfaces fill the first four boxes, the external address the fifth and the loop the
  // sixth.
  EXPECT_EQ(texts(AddressBoxes({"a", "b", "c", "d"}, "x")), "a b c d x 127.0.0.1(loop) ");
  // More than four interfaces: the later entries go into the last box, which ends on the loop.
  EXPECT_EQ(texts(AddressBoxes({"a", "b", "c", "d", "e"}, "x")), "a b c d e 127.0.0.1(loop) ");
  // With six interfaces, the sixth one and the external address do not appear in the joined texts.
  EXPECT_EQ(texts(AddressBoxes({"a", "b", "c", "d", "e", "f"}, "x")),
            "a b c d e 127.0.0.1(loop) ");
}

// A new network form starts as the host in seat 1, with the address box disabled and empty, the
// stored port, four games fixed and names of at most four characters.
TEST_F(NetSetupTest, OpensOnHostingWithTheStoredPortAndFourDeals) {
  TFormPassword form(NewPlayer(), FContext);
  EXPECT_EQ(form.MySeat(), 1);
  EXPECT_TRUE(form.HostChoice()->isChecked());
  EXPECT_FALSE(form.AddressBox()->isEnabled());
  EXPECT_TRUE(form.AddressBox()->text().isEmpty());
  EXPECT_EQ(form.PortBox()->text(), QStringLiteral("25666"));
  EXPECT_EQ(form.GamesBox()->text(), QStringLiteral("4"));
  EXPECT_FALSE(form.GamesBox()->isEnabled());
  EXPECT_EQ(form.NameBox()->maxLength(), 4);
  // The machine's addresses stay hidden until they are asked for.
  for (int i = 0; i < AddressBoxCount; ++i) EXPECT_TRUE(form.OwnAddressBox(i)->isHidden());
}

TEST_F(NetSetupTest, ProposesTheLastNameOnlyWhenItFitsFourCharacters) {
  // A stored name of four characters is proposed; a longer one is replaced by "Mr.X".
  EXPECT_EQ(TFormPassword(NewPlayer("Olga"), FContext).NameBox()->text(), QStringLiteral("Olga"));
  EXPECT_EQ(TFormPassword(NewPlayer("Alexandra"), FContext).NameBox()->text(),
            QStringLiteral("Mr.X"));
  // A local game takes up to twenty.
  TWelcomeSetup local = NewPlayer("Alexandra");
  // Without a network table the form is a local one, so the host and join choices are not created.
  local.Net = nullptr;
  TFormPassword form(local, FContext);
  EXPECT_EQ(form.NameBox()->text(), QStringLiteral("Alexandra"));
  EXPECT_EQ(form.HostChoice(), nullptr);
}

TEST_F(NetSetupTest, JoiningFillsTheAddressAndTheFiltersKeepTheLastAcceptedText) {
  TFormPassword form(NewPlayer(), FContext);
  form.show();
  // Joining takes seat 2 and proposes the stored server address.
  form.JoinChoice()->click();
  EXPECT_EQ(form.MySeat(), 2);
  EXPECT_TRUE(form.AddressBox()->isEnabled());
  EXPECT_EQ(form.AddressBox()->text(), QStringLiteral("10.0.0.9"));

  // Each box is cleared first, so its filter judges the typed text from an empty start.
  form.AddressBox()->clear();
  Type(form.AddressBox(), QStringLiteral("192.168"));
  // "x" is refused and the text stays as it was after the last accepted key.
  Type(form.AddressBox(), QStringLiteral("x"));
  EXPECT_EQ(form.AddressBox()->text(), QStringLiteral("192.168"));
  form.PortBox()->clear();
  Type(form.PortBox(), QStringLiteral("2570"));
  Type(form.PortBox(), QStringLiteral("a"));
  EXPECT_EQ(form.PortBox()->text(), QStringLiteral("2570"));
  // Of "12" the 1 is taken as the fifth digit and the 2 is refused.
  Type(form.PortBox(), QStringLiteral("12"));
  EXPECT_EQ(form.PortBox()->text(), QStringLiteral("25701")) << "five digits at most";

  // Hosting empties the address; joining again brings back the last one accepted.
  form.HostChoice()->click();
  EXPECT_TRUE(form.AddressBox()->text().isEmpty());
  EXPECT_FALSE(form.AddressBox()->isEnabled());
  form.JoinChoice()->click();
  EXPECT_EQ(form.AddressBox()->text(), QStringLiteral("192.168"));
}

// Each bad case shows one error box, keeps the form open and unfinished, and puts the focus on the
// offending box; the table is asked to listen only when the port looks valid.
TEST_F(NetSetupTest, OkChecksTheAddressAndThePortBeforeAnythingStarts) {
  const struct {
    const char* What;
    bool Join;
    const char* Address;
    const char* Port;
    bool ListenWorks;
    const char* Error;
    bool FocusOnPort;
    const char* Call;
  } cases[] = {
      {"joining, three groups", true, "1.2.3", "25666", true, "Incorrect IP-address!", false, ""},
      {"joining, trailing dot", true, "1.2.3.4.", "25666", true, "Incorrect IP-address!", false,
       ""},
      {"joining, no port", true, "1.2.3.4", "", true, "Incorrect Port!", true, ""},
      {"hosting, no port", false, "", "", true, "Incorrect Port!", true, ""},
      {"hosting on a port that cannot be opened", false, "", "80", false, "Incorrect Port!", true,
       "listen 80 Mr.X"},
  };
  // Each case gets its own fake table, so Calls holds only that case's requests.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TFakeNetSetup net;
    net.ListenWorks = c.ListenWorks;
    TWelcomeSetup setup = NewPlayer();
    setup.Net = &net;
    TFormPassword form(setup, FContext);
    form.show();
    if (c.Join) {
      form.JoinChoice()->click();
      form.AddressBox()->setText(QString::fromLatin1(c.Address));
    }
    form.PortBox()->setText(QString::fromLatin1(c.Port));
    // The watcher is made just before the click, so it sees only the box that "Ok" opens.
    TBoxWatcher boxes;
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_EQ(boxes.Texts[0].toStdString(), c.Error);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Result().SetupDone);
    EXPECT_EQ(form.focusWidget(), c.FocusOnPort ? form.PortBox() : form.AddressBox());
    // An address or port refused before anything starts leaves the table untouched; a port that
    // fails to open is reported only after the listen call.
    EXPECT_EQ(net.Calls.empty() ? std::string() : net.Calls[0], c.Call);
  }
}

TEST_F(NetSetupTest, HostStartsOnceAPlayerHasJoined) {
  TFormPassword form(NewPlayer("Anna"), FContext);
  form.show();
  form.PortBox()->setText(QStringLiteral("25700"));
  bool checked = false;
  // This must be set up before the click, because "Ok" opens the waiting dialog modally and the
  // click returns only once it closes.
  WhenWaiting([&](TFormWait& wait) {
    EXPECT_EQ(wait.FirstLine()->text(),
              QStringLiteral("Expectation of connection of other players..."));
    EXPECT_FALSE(wait.OkButton()->isEnabled());
    EXPECT_TRUE(wait.CancelButton()->isEnabled());
    EXPECT_TRUE(wait.PlayerLine(1)->isHidden());
    // Once a client has joined, the host can start but can no longer cancel, and a line for the
    // joined player appears.
    FNet.Step(1, 0, false);  // the first client joined
    EXPECT_TRUE(wait.OkButton()->isEnabled());
    EXPECT_FALSE(wait.CancelButton()->isEnabled());
    EXPECT_FALSE(wait.PlayerLine(1)->isHidden());
    EXPECT_TRUE(wait.PlayerLine(2)->isHidden());
    FNet.Step(1, 1, false);
    EXPECT_FALSE(wait.PlayerLine(2)->isHidden());
    EXPECT_TRUE(wait.PlayerLine(3)->isHidden());
    // Esc no longer gives up once someone joined.
    QTest::keyClick(&wait, Qt::Key_Escape);
    EXPECT_TRUE(wait.isVisible());
    checked = true;
    // Pressing "Ok" in the waiting dialog accepts both dialogs as the host.
    QTest::mouseClick(wait.OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(form.Result().SetupDone);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.Result().MySeat, 1);
  EXPECT_EQ(form.Result().ServerPort, "25700");
  // The name and the typed port are passed to Listen exactly once.
  EXPECT_EQ(FNet.Calls, std::vector<std::string>{"listen 25700 Anna"});
  // Changed is empty again after the waiting dialog closes, so later steps reach no dialog that is
  // gone.
  EXPECT_FALSE(FNet.Changed) << "the waiting dialog let go of the table";
}

// A client's waiting dialog has no "Ok"; reaching phase 2 closes it and then the welcome form with
// the setup done.
TEST_F(NetSetupTest, ClientClosesBothDialogsWhenSeated) {
  TFormPassword form(NewPlayer("Bert"), FContext);
  form.show();
  form.JoinChoice()->click();
  form.AddressBox()->setText(QStringLiteral("127.0.0.1"));
  WhenWaiting([&](TFormWait& wait) {
    EXPECT_EQ(wait.FirstLine()->text(), QStringLiteral("Expectation of game..."));
    EXPECT_TRUE(wait.OkButton()->isHidden());
    FNet.Step(2, 0, false);
  });
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(form.Result().SetupDone);
  EXPECT_EQ(form.Result().MySeat, 2);
  EXPECT_EQ(form.Result().ServerAddress, "127.0.0.1");
  // The port was not edited, so the stored one is used to join.
  EXPECT_EQ(FNet.Calls, std::vector<std::string>{"join 127.0.0.1:25666 Bert"});
}

// Here no address is typed, so the client joins with the proposed stored one.
TEST_F(NetSetupTest, CancelledWaitLeavesTheWelcomeOpen) {
  TFormPassword form(NewPlayer("Bert"), FContext);
  form.show();
  form.JoinChoice()->click();
  WhenWaiting([&](TFormWait& wait) {
    EXPECT_EQ(wait.FirstLine()->text(), QStringLiteral("Expectation of game..."));
    // No answer within the second: the client still has its error flag set.
    wait.TimerTick();
    EXPECT_EQ(wait.FirstLine()->text(), QStringLiteral("There are no accessible games"));
    // Applying the language again keeps the "no games" text instead of going back to the waiting
    // text.
    wait.ApplyLanguage();
    EXPECT_EQ(wait.FirstLine()->text(), QStringLiteral("There are no accessible games"));
    // Cancel asks the table to give up, which returns it to phase 0, and leaves the welcome form
    // open with the setup not done.
    QTest::mouseClick(wait.CancelButton(), Qt::LeftButton);
  });
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(form.Result().SetupDone);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(FNet.Calls.back(), "cancel");
  EXPECT_EQ(FNet.Phase, 0);
}

TEST_F(NetSetupTest, ReceivingTheAddressesShowsTheBoxesUsed) {
  FNet.Interfaces = {"192.168.0.5", "10.1.1.1"};
  FNet.External = "";  // the echo page could not be reached
  TFormPassword form(NewPlayer(), FContext);
  form.show();
  // The button asks the fake for its interfaces and external address and fills the address boxes.
  QTest::mouseClick(form.AddressesButton(), Qt::LeftButton);
  // The empty external address still takes the third box, the loop comes fourth and the remaining
  // boxes stay hidden.
  const char* expected[] = {"192.168.0.5", "10.1.1.1", "", "127.0.0.1"};
  for (int i = 0; i < AddressBoxCount; ++i) {
    SCOPED_TRACE(i);
    QLineEdit* box = form.OwnAddressBox(i);
    // isVisible is true only because the form itself was shown above.
    EXPECT_EQ(box->isVisible(), i < 4);
    if (i < 4) {
      EXPECT_EQ(box->text().toStdString(), expected[i]);
    }
    // Every box, shown or hidden, is read-only, so the addresses can be copied but not edited.
    EXPECT_TRUE(box->isReadOnly());
  }
  // Only the loop box is checked for its tooltip, which names it "Loop".
  EXPECT_EQ(form.OwnAddressBox(3)->toolTip(), QStringLiteral("Loop"));
}

}  // namespace
}  // namespace dorvessa
