// The radio and the music player against a small local HTTP server: streams start, pause,
// resume where they stopped and move on; a stream that breaks off, a station that never
// answers and a radio without its files never hold the window and never play.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "TRadio.h"
#include "UWavFile.h"

using namespace dorvessa;

namespace {

// Makes a mono 22050 Hz WAV of ms milliseconds with a sine of amplitude 6000, pitch being radians
// per sample; 1500 ms gives 22050 × 1500 / 1000 = 33075 samples. The server sends these bytes
// under ".mp3" names.
QByteArray Tone(int ms, double pitch) {
  std::vector<int16_t> samples(static_cast<std::size_t>(22050 * ms / 1000));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(6000 * std::sin(static_cast<double>(i) * pitch));
  const std::vector<uint8_t> wav = MakeWav(samples, 1, 22050);
  return QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size()));
}

// Serves the radio folder: "QelRadio.ser", "music/playlist.txt", tones as tracks and station
// streams, "broken.mp3" (half its promised length, then the connection closes) and
// "silent.mp3" (the connection is taken and never answered).
class TRadioServer : public QObject {
 public:
  TRadioServer() {
    // Port 0 lets the system pick a free port; Folder reads the port back for the URLs.
    FServer.listen(QHostAddress::LocalHost, 0);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      // Takes all pending connections; each socket is parented to the server, so it is deleted
      // with it, and is answered whenever it has bytes to read.
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
      }
    });
  }
  QString Folder() const {
    return QString("http://127.0.0.1:%1/radio/").arg(FServer.serverPort());
  }
  // Counts the logged requests for a path, silent ones included.
  int Requests(const QByteArray& path) const { return static_cast<int>(FLog.count(path)); }

 private:
  // Bytes gather in one buffer until the blank line that ends the headers; then the path is the
  // second space-separated word of the request line, and the buffer is cleared for the next
  // request.
  void Answer(QTcpSocket* socket) {
    FRequest += socket->readAll();
    if (!FRequest.contains("\r\n\r\n")) return;
    const QByteArray path = FRequest.split(' ').value(1);
    FRequest.clear();
    FLog.push_back(path);
    // The request is logged but never answered, and the socket stays open.
    if (path == "/radio/silent.mp3") return;
    QByteArray body;
    if (path == "/radio/QelRadio.ser") {
      // The station URLs point back at this server. The second station has no logo field, so the
      // radio has to give it the plain logo.
      body = ("# test stations\r\nRUS#LIVE001#Live#Russian Federation#" + Folder() +
              "live.mp3#RRADIO_LOGO_AVTORADIO\r\nRUS#SILENT1#Silent#Russian Federation#" +
              Folder() + "silent.mp3\r\n")
                 .toLatin1();
    } else if (path == "/radio/music/playlist.txt") {
      body = "A~One.mp3\r\nB~Two.mp3\r\nC~Three.mp3\r\nD~Four.mp3\r\nE~Five.mp3\r\n";
    } else if (path == "/radio/live.mp3") {
      // A 20-second tone, long enough to last through the radio tests.
      body = Tone(20000, 0.05);
    } else if (path == "/radio/broken.mp3") {
      const QByteArray whole = Tone(4000, 0.07);
      // The Content-Length promises the whole tone but only half is sent before the connection
      // closes.
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: " +
                    QByteArray::number(whole.size()) + "\r\n\r\n" + whole.left(whole.size() / 2));
      socket->flush();
      socket->disconnectFromHost();
      return;
    } else if (path.startsWith("/radio/music/")) {
      // The pitch depends on the path length modulo 5, so different tracks need not sound the
      // same.
      body = Tone(1500, 0.03 + 0.01 * static_cast<double>(path.size() % 5));
    } else {
      // Every other path, such as a missing playlist, gets an empty 404.
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
      return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
  }

  QTcpServer FServer;
  QByteArray FRequest;
  QList<QByteArray> FLog;
};

// Counts the ticks of a 20 ms timer: the window's loop is free while they keep coming.
class TLoopWatch {
 public:
  // Ticks come only while the event loop runs freely, so a blocking call shows as too few ticks; 2
  // s give about 100 at most.
  TLoopWatch() {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { ++FTicks; });
    FTimer.start(20);
  }
  int Ticks() const { return FTicks; }

 private:
  QTimer FTimer;
  int FTicks = 0;
};

// Sound is assumed when PULSE_SERVER is set or the PulseAudio socket exists in the runtime folder.
bool HaveSound() {
  return !qEnvironmentVariableIsEmpty("PULSE_SERVER") || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
}

TRadioPlaces Places(const QTemporaryDir& dir, const QString& web, bool library = true) {
  // Family is the temporary folder, where the radio reads and writes its files; a station gets 3
  // s.
  TRadioPlaces p;
  p.Family = dir.path().toStdString();
  p.WebFolder = web.toStdString();
  p.LibraryPresent = library;
  p.TimeoutMs = 3000;
  return p;
}

}  // namespace

class TestRadioPlayer : public QObject {
  Q_OBJECT
 private slots:
  void PlayerStartsPausesResumesAndMovesOn() {
    if (!HaveSound()) QSKIP("no audio device (start a PulseAudio null sink)");
    TRadioServer server;
    QTemporaryDir dir;
    TRadio radio(Places(dir, server.Folder()));
    // A fixed seed is given before PreparePlayer reads the playlist.
    radio.SeedPlayer(7);
    radio.PreparePlayer();
    QVERIFY(radio.PlayerOffered());
    QCOMPARE(radio.Tracks().size(), std::size_t{5});
    QVERIFY(!radio.PlayerOn());
    QCOMPARE(radio.PlayerVolume(), 50);
    // The stream volume is the player volume over 100, so 50 gives 0.5.
    QCOMPARE(radio.PlayerStream().Volume(), 0.5);
    const QString first = radio.PlayerStream().Url();
    QVERIFY(first.startsWith(server.Folder() + "music/"));
    // Left paused: nothing plays until the button.
    QTest::qWait(600);
    QCOMPARE(radio.PlayerStream().Position(), 0);

    radio.PlayPause();
    QVERIFY(radio.PlayerOn());
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().Position() > 300, 5000);
    radio.PlayPause();
    QVERIFY(!radio.PlayerOn());
    QTest::qWait(100);
    const qint64 stoppedAt = radio.PlayerStream().Position();
    QTest::qWait(400);
    // Paused, the position moves less than 60 ms in 400 ms, and the same track stays loaded.
    QVERIFY(std::abs(radio.PlayerStream().Position() - stoppedAt) < 60);
    QCOMPARE(radio.PlayerStream().Url(), first);
    // Resumed where it stopped, not from the start.
    radio.PlayPause();
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().Position() > stoppedAt + 100, 3000);

    radio.Next();
    QVERIFY(radio.PlayerStream().Url() != first);
    QVERIFY(radio.PlayerOn());
    // At the end of a track (1.5 s) the next one starts by itself.
    const QString second = radio.PlayerStream().Url();
    // The next track can take up to 8 s to replace the 1.5 s one on its own, and then has to reach
    // Playing.
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().Url() != second, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().State() == TAudioStream::TState::Playing, 5000);

    radio.VolumeClick(40);
    // A click at x 40 raises 50 to 55, and the stream volume follows as 0.55.
    QCOMPARE(radio.PlayerVolume(), 55);
    QCOMPARE(radio.PlayerStream().Volume(), 0.55);
  }

  void PlayerNeedsMoreThanFourTracks() {
    TRadioServer server;
    QTemporaryDir dir;
    // A folder without a playlist, and a service that is not there: no player, no wait.
    for (const QString& web : {server.Folder() + "nothing/", QString("http://127.0.0.1:1/radio/")}) {
      TRadio radio(Places(dir, web));
      radio.PreparePlayer();
      QVERIFY(!radio.PlayerOffered());
      radio.PlayPause();
      radio.Next();
      QVERIFY(!radio.PlayerOn());
      QCOMPARE(radio.PlayerStream().State(), TAudioStream::TState::None);
    }
  }

  void RadioPlaysTheChosenStationAndKeepsItsState() {
    if (!HaveSound()) QSKIP("no audio device (start a PulseAudio null sink)");
    TRadioServer server;
    QTemporaryDir dir;
    QFile ini(dir.filePath("QelRadio.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // An old state file: the radio is off, at volume 60.
    ini.write("Old\r\nhttp://127.0.0.1:1/old\r\nRussian Federation\r\nL\r\n0\r\n60\r\n0\r\n");
    ini.close();
    TRadio radio(Places(dir, server.Folder()));
    radio.PrepareRadio(true);
    QVERIFY(radio.Available());
    // Fetching the list from the server also leaves a copy, "QelRadio.ser", in the family folder.
    QVERIFY(QFile::exists(dir.filePath("QelRadio.ser")));
    QCOMPARE(radio.Stations().Stations.size(), std::size_t{2});
    QCOMPARE(radio.State().RadioVolume, 60);
    radio.ChooseStation(radio.Stations().Stations[0]);
    QCOMPARE(radio.State().StationName, std::string("Live"));
    // Choosing a station while the radio is off changes the state but starts no stream.
    QCOMPARE(radio.RadioStream().State(), TAudioStream::TState::None);  // off: nothing starts
    radio.SetRadioOn(true);
    QCOMPARE(radio.RadioStream().Url(), server.Folder() + "live.mp3");
    QCOMPARE(radio.RadioStream().Volume(), 0.6);
    QTRY_VERIFY_WITH_TIMEOUT(radio.RadioStream().Position() > 300, 5000);
    // 60 − 10 gives 50, so the stream volume drops to 0.5; that 50 is what is saved below.
    radio.StepRadioVolume(-10);
    QCOMPARE(radio.RadioStream().Volume(), 0.5);
    radio.SetRadioOn(false);
    QTest::qWait(100);
    QCOMPARE(radio.RadioStream().State(), TAudioStream::TState::Stopped);

    radio.SetRadioOn(true);
    QVERIFY(radio.SaveState());
    radio.Shutdown();
    QFile saved(dir.filePath("QelRadio.ini"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file holds the chosen station with its logo, the on flag 1, the stepped volume 50
    // and country 0.
    QCOMPARE(saved.readAll(), QByteArray("Live\r\n" + (server.Folder() + "live.mp3").toLatin1() +
                                         "\r\nRussian Federation\r\nRRADIO_LOGO_AVTORADIO\r\n1\r\n50\r\n0\r\n"));
  }

  // The silent station must not block: SetRadioOn returns within 1.5 s, the loop ticks more than
  // 50 times in the next 2 s, and the server sees exactly one request. Nothing plays, and turning
  // the radio off and shutting down also return within 1.5 s while the connection is still open.
  void StationThatDoesNotAnswerNeverHoldsTheWindow() {
    TRadioServer server;
    QTemporaryDir dir;
    TRadio radio(Places(dir, server.Folder()));
    radio.PrepareRadio(true);
    QVERIFY(radio.Available());
    radio.ChooseStation(radio.Stations().Stations[1]);
    TLoopWatch watch;
    QElapsedTimer took;
    took.start();
    radio.SetRadioOn(true);
    QVERIFY2(took.elapsed() < 1500, qPrintable(QString::number(took.elapsed())));
    QVERIFY(radio.State().RadioOn);
    QTest::qWait(2000);
    QVERIFY2(watch.Ticks() > 50, qPrintable(QString::number(watch.Ticks())));
    QTRY_COMPARE_WITH_TIMEOUT(server.Requests("/radio/silent.mp3"), 1, 2000);
    QVERIFY(radio.RadioStream().State() != TAudioStream::TState::Playing);
    QCOMPARE(radio.RadioStream().Position(), 0);
    took.restart();
    radio.SetRadioOn(false);
    radio.Shutdown();
    QVERIFY2(took.elapsed() < 1500, qPrintable(QString::number(took.elapsed())));
  }

  // A stream cut off after half its data has to stop as Failed or Ended within 8 s. Its position
  // stays at most 2500 ms (2000 ms arrived, plus some margin) and then stays still for 500 ms, all
  // without holding the loop.
  void StreamThatBreaksOffStaysSilentAndFree() {
    if (!HaveSound()) QSKIP("no audio device (start a PulseAudio null sink)");
    TRadioServer server;
    TAudioStream stream;
    TLoopWatch watch;
    stream.Create(server.Folder() + "broken.mp3");
    stream.Play();
    // Half of 4 s arrives; the stream plays that much at most and then stops for good.
    QTRY_VERIFY_WITH_TIMEOUT(stream.State() == TAudioStream::TState::Failed ||
                                 stream.State() == TAudioStream::TState::Ended,
                             8000);
    QVERIFY2(stream.Position() <= 2500, qPrintable(QString::number(stream.Position())));
    QTest::qWait(300);
    const qint64 at = stream.Position();
    QTest::qWait(500);
    QCOMPARE(stream.Position(), at);
    QVERIFY(watch.Ticks() > 20);
    // Playing again does nothing harmful.
    stream.Play();
    // After a stop, Stop then Free must return the stream to None.
    stream.Stop();
    stream.Free();
    QCOMPARE(stream.State(), TAudioStream::TState::None);
  }

  void RadioWithoutItsFilesIsUnavailable() {
    TRadioServer server;
    QTemporaryDir dir;
    QFile ini(dir.filePath("QelRadio.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The state file says the radio is on (1), so each failing case must also turn it off.
    ini.write("N\r\nhttp://h/\r\nC\r\nL\r\n1\r\n30\r\n0\r\n");
    ini.close();
    struct {
      const char* Name;
      bool Library;
      QString Web;
      bool FromServer;
    } cases[] = {
        {"no radio library", false, server.Folder(), true},
        {"station list not fetched", true, QString("http://127.0.0.1:1/radio/"), true},
        {"no QelRadio.rad on disk", true, server.Folder(), false},
    };
    // Each case lacks one thing: the library, a reachable list, or a list on disk when not
    // fetching. The radio is not available, stays off, and refuses SetRadioOn.
    for (const auto& c : cases) {
      TRadio radio(Places(dir, c.Web, c.Library));
      radio.PrepareRadio(c.FromServer);
      QVERIFY2(!radio.Available(), c.Name);
      QVERIFY2(!radio.State().RadioOn, c.Name);
      radio.SetRadioOn(true);
      QVERIFY2(!radio.State().RadioOn, c.Name);
      QCOMPARE(radio.RadioStream().State(), TAudioStream::TState::None);
    }
    // With the list on disk the radio is there, and the state file is read.
    QFile rad(dir.filePath("QelRadio.rad"));
    QVERIFY(rad.open(QIODevice::WriteOnly));
    rad.write("RUS#LIVE001#Live#Russian Federation#http://127.0.0.1:1/x#L\r\n");
    rad.close();
    TRadio radio(Places(dir, server.Folder()));
    // With "QelRadio.rad" read from disk, the radio is available and takes the on flag from the
    // state file.
    radio.PrepareRadio(false);
    QVERIFY(radio.Available());
    QVERIFY(radio.State().RadioOn);
    QCOMPARE(radio.Stations().Stations.size(), std::size_t{1});
  }
};

QTEST_GUILESS_MAIN(TestRadioPlayer)
#include "TestRadioPlayer.moc"
