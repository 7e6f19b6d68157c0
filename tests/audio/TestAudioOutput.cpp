// The players on a real (silent) audio device: synchronous sounds last about their length and
// never hang; asynchronous ones return at once; the music file is the user's own.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "MidiBytes.h"
#include "TMusicPlayer.h"
#include "TSoundOutput.h"
#include "UWavFile.h"

using namespace dorvessa;

namespace {

QByteArray Tone(int ms) {
  std::vector<int16_t> samples(static_cast<std::size_t>(22050 * ms / 1000));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
  }
  const std::vector<uint8_t> wav = MakeWav(samples, 1, 22050);
  return QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size()));
}

}  // namespace

class TestAudioOutput : public QObject {
  Q_OBJECT
 private slots:
  void SynchronousLastsItsLength() {
    if (!TSoundOutput::HaveDevice()) QSKIP("no audio device (start a PulseAudio null sink)");
    TSoundOutput out;
    QElapsedTimer t;
    t.start();
    QVERIFY(out.Play(Tone(400), true));
    QVERIFY2(t.elapsed() >= 300, qPrintable(QString::number(t.elapsed())));
    QVERIFY2(t.elapsed() < 400 + 1600, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!out.Playing());
  }
  void AsynchronousReturnsAtOnceAndIsReplaced() {
    if (!TSoundOutput::HaveDevice()) QSKIP("no audio device (start a PulseAudio null sink)");
    TSoundOutput out;
    QElapsedTimer t;
    t.start();
    QVERIFY(out.Play(Tone(2000), false));
    QVERIFY(out.Play(Tone(300), false));
    QVERIFY(t.elapsed() < 300);
    QSignalSpy finished(&out, &TSoundOutput::Finished);
    QVERIFY(finished.wait(3000));
  }
  void NoiseIsNotPlayed() {
    TSoundOutput out;
    QElapsedTimer t;
    t.start();
    QVERIFY(!out.Play(QByteArray("RIFF....WAVEjunk"), true));
    QVERIFY(!out.Play(QByteArray(), true));
    QVERIFY(t.elapsed() < 100);
  }
  // The music file lives in the user's own runtime folder under a name of its own: a file
  // left in the shared temporary folder under the old fixed name, or one in the runtime
  // folder, is never read; two players never share a file; removing it keeps the music.
  void MusicFileIsTheUsersOwnAndNeverTrusted() {
    QTemporaryDir temp;
    QTemporaryDir runtime;
    qputenv("TMPDIR", temp.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner));
    for (const QString& planted :
         {temp.filePath("temp68_25.mid"), runtime.filePath("temp68_25.mid")}) {
      QFile other(planted);
      QVERIFY(other.open(QIODevice::WriteOnly));
      other.write("another user's song");
    }
    const std::vector<uint8_t> midi = test::TinyMidi({60, 62}, 200);
    const QByteArray song(reinterpret_cast<const char*>(midi.data()),
                          static_cast<qsizetype>(midi.size()));
    TMusicPlayer player;
    TMusicPlayer second;
    QVERIFY(player.PrepareMusic(song));
    QVERIFY(second.PrepareMusic(song));
    const QString path = player.MusicFileName();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
    QVERIFY(path != runtime.filePath("temp68_25.mid"));
    QVERIFY(path != second.MusicFileName());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), song);
    QCOMPARE(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    for (const QString& planted :
         {temp.filePath("temp68_25.mid"), runtime.filePath("temp68_25.mid")}) {
      QFile other(planted);
      QVERIFY(other.open(QIODevice::ReadOnly));
      QCOMPARE(other.readAll(), QByteArray("another user's song"));
    }
    player.SetMusic(true);
    QCOMPARE(player.Playing(), TSoundOutput::HaveDevice());
    player.RemoveMusicFile();  // the settings are saved
    QVERIFY(!QFile::exists(path));
    QVERIFY(player.MusicFileName().isEmpty());
    QCOMPARE(player.Playing(), TSoundOutput::HaveDevice());
    player.SetMusic(false);
    QVERIFY(!player.Playing());

    qunsetenv("XDG_RUNTIME_DIR");
  }
};

QTEST_GUILESS_MAIN(TestAudioOutput)
#include "TestAudioOutput.moc"
