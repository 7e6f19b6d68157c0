// The radio switch and the music player's buttons on the main window: where they stand at each
// window size, when they show, and the message of a radio without its files.
#include <QAction>
#include <QMenu>

#include "WindowFixture.h"

namespace dorvessa::test {
namespace {

class WindowRadio : public TWindowFixture {};

std::vector<TTrack> FiveTracks() {
  return ReadPlaylist("A~One.mp3\nB~Two.mp3\nC~Three.mp3\nD~Four.mp3\nE~Five_Six.mp3\n");
}

TEST_F(WindowRadio, SwitchAndButtonsStandWhereTheWindowSizeAllows) {
  TForm1& form = Open();
  TWindowRadio& radio = form.RadioPart();
  radio.Radio().ShowPreview(false, FiveTracks());
  // The small window (1.0) and average window 1 (1.3) are too small; full screen (2, here
  // 1920 x 1080), average window 2 (1.7) and the large window (2.0) show both.
  for (const int size : {1, 2, 3, 4, 5}) {
    form.MutableSettings().WindowSize = static_cast<uint8_t>(size);
    form.ApplyWindowSize();
    const bool shown = size == 2 || size >= 4;
    EXPECT_EQ(radio.ImRadio()->isVisible(), shown) << size;
    for (QWidget* b : radio.PlayerButtons()) EXPECT_EQ(b->isVisible(), shown) << size;
    if (!shown) continue;
    const QRect r = radio.ImRadio()->geometry();
    EXPECT_EQ(r.size(), QSize(220, 125));
    const int gifRight = form.MenuDecor().GifPicture[0].Left + form.MenuDecor().GifPicture[0].Width;
    EXPECT_LE(std::abs((r.left() - gifRight) - (form.Button6->x() - r.right() - 1)), 1) << size;
    const int below = form.Button5->geometry().bottom() + 1;
    EXPECT_LE(std::abs((r.top() - below) - (form.height() - r.bottom() - 1)), 1) << size;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(radio.PlayerButtons()[static_cast<std::size_t>(i)]->geometry(),
                QRect(10 + 65 * i, form.height() - 70, 61, 61));
  }
  // The hints: the station on the switch, artist and title on the play button.
  EXPECT_EQ(radio.ImRadio()->toolTip(), "Qel Internet-Radio: Qel Waltz Radio");
  EXPECT_EQ(radio.PlayerButtons()[0]->toolTip(), "A  :  One");
  // A game hides them.
  FDialogs->Welcome.push_back({true, "Clara", "x"});
  form.MemberButtonClick(6);
  ASSERT_FALSE(form.MenuShown());
  EXPECT_FALSE(radio.ImRadio()->isVisible());
  EXPECT_FALSE(radio.PlayerButtons()[0]->isVisible());
  EXPECT_TRUE(form.MRadio->isEnabled());
}

TEST_F(WindowRadio, PlayerButtonsStayHiddenWithoutAPlaylist) {
  TForm1& form = Open(4);
  for (QWidget* b : form.RadioPart().PlayerButtons()) EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(form.RadioPart().ImRadio()->isVisible());
}

TEST_F(WindowRadio, RadioWithoutItsFilesSaysWhatIsMissing) {
  TForm1& form = Open(4);
  TWindowRadio& radio = form.RadioPart();
  ASSERT_FALSE(radio.Radio().Available());
  EXPECT_TRUE(form.MRadio->isEnabled());
  const QString message = "Can`t find QelRadio.rad + QelRadio02.dll";
  QTest::mouseClick(radio.ImRadio(), Qt::LeftButton);
  QTest::mouseClick(radio.ImRadio(), Qt::RightButton);
  form.MRadio->trigger();
  ASSERT_EQ(FDialogs->Texts.size(), 3u);
  for (const QString& text : FDialogs->Texts) EXPECT_EQ(text, message);
  EXPECT_FALSE(radio.Radio().State().RadioOn);
  // Player clicks without a player change nothing.
  radio.PlayerButtonClick(0, 30);
  EXPECT_FALSE(radio.Radio().PlayerOn());
}

}  // namespace
}  // namespace dorvessa::test
