// The game's own radio as the service serves it: the files of the "radio" folder beside the
// libraries and of its "music" folder, and nothing outside them.
#include <QDir>
#include <QFile>

#include "ServiceFixture.h"

namespace {

// ASSERT_* in a void helper returns only from Put, not from the test, so the test goes on after a
// failed write.
void Put(const QString& file, const QByteArray& bytes) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
}

// Files under DataDir()/libraries/radio are served at /radio/. Folder listings, hidden files,
// encoded ".." steps, a doubled music folder and an embedded %00 must all give 404.
TEST_F(ServiceTest, ServesTheRadioFolderAndNothingBesideIt) {
  const QString radio = S.DataDir() + "/libraries/radio";
  Put(radio + "/QelRadio.ser", "RUS#QELWALZ#Qel Waltz Radio#Russian Federation#http://h/w.mp3#L\r\n");
  Put(radio + "/waltz.mp3", "ID3-stream");
  Put(radio + "/music/playlist.txt", "A~B.mp3\r\n");
  Put(radio + "/music/A~B.mp3", "ID3-track");
  Put(radio + "/.hidden", "secret");
  // This library sits outside the radio folder and is the target of the ".." requests below.
  Put(S.DataDir() + "/libraries/QelCards06A.dll", "library");
  const struct {
    const char* Path;
    long Status;
    QByteArray Body;
  } cases[] = {
      {"/radio/QelRadio.ser", 200, "RUS#QELWALZ#Qel Waltz Radio#Russian Federation#http://h/w.mp3#L\r\n"},
      {"/radio/waltz.mp3", 200, "ID3-stream"},
      {"/radio/music/playlist.txt", 200, "A~B.mp3\r\n"},
      {"/radio/music/A~B.mp3", 200, "ID3-track"},
      {"/radio/missing.mp3", 404, {}},
      {"/radio/", 404, {}},
      {"/radio/music/", 404, {}},
      {"/radio/.hidden", 404, {}},
      {"/radio/..%2FQelCards06A.dll", 404, {}},
      {"/radio/%2e%2e/QelCards06A.dll", 404, {}},
      {"/radio/music/..%2F..%2FQelCards06A.dll", 404, {}},
      {"/radio/music/music/A~B.mp3", 404, {}},
      {"/radio/waltz.mp3%00.txt", 404, {}},
  };
  for (const auto& c : cases) {
    const THttpAnswer answer = S.Get(c.Path);
    EXPECT_EQ(answer.Status, c.Status) << c.Path;
    if (c.Status == 200) EXPECT_EQ(answer.Body, c.Body) << c.Path;
    else EXPECT_FALSE(answer.Body.contains("ID3")) << c.Path;
  }
}

}  // namespace
