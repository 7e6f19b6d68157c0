// The game's own radio out of the box: the real service serving the asset build's station
// list, streams and playlist, and the radio and the player reading and playing them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "TRadio.h"

using namespace dorvessa;

namespace {

bool HaveSound() {
  // Only the PulseAudio socket in the runtime folder is checked.
  return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
}

}  // namespace

class TestRadioService : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (!QFile::exists(DORVESSA_DATA_DIR "/radio/QelRadio.ser"))
      QSKIP("the asset build has not made the radio folder");
    FService.setReadChannel(QProcess::StandardError);
    FService.start(DORVESSA_SERVICE_EXE, {"--data", FData.path(), "--listen", "127.0.0.1:0",
                                          "--libraries", DORVESSA_DATA_DIR});
    QVERIFY(FService.waitForStarted(10000));
    QByteArray log;
    while (!log.contains("listening on")) {
      // Each wait may take 20 s; on failure the log gathered so far is shown.
      QVERIFY2(FService.waitForReadyRead(20000), log.constData());
      log += FService.readAllStandardError();
    }
    const qsizetype at = log.indexOf("127.0.0.1:");
    FFolder = QString("http://127.0.0.1:%1/radio/").arg(log.mid(at + 10).split('\n').first().toUInt());
  }
  void cleanupTestCase() {
    FService.terminate();
    FService.waitForFinished(5000);
  }

  void StationListOfTheServiceIsWholeAndPointsAtItsStreams() {
    QTemporaryDir family;
    // The second member of TRadioPlaces is left empty; the library is present and a station gets 5
    // s.
    TRadio radio(TRadioPlaces{family.path().toStdString(), {}, FFolder.toStdString(), true, 5000});
    radio.PrepareRadio(true);
    QVERIFY(radio.Available());
    const TStationList& list = radio.Stations();
    QVERIFY(list.Problems.empty());
    QVERIFY(list.Stations.size() >= 3);
    // The built-in station is the list's first one.
    QCOMPARE(list.Stations[0].Name, DefaultRadioState().StationName);
    QCOMPARE(list.Stations[0].Url, DefaultRadioState().StationUrl);
    QCOMPARE(list.Stations[0].Logo, DefaultRadioState().StationLogo);
    for (const TStation& s : list.Stations) {
      // Every URL names port 25680 whatever port the service got, and its file name has to exist
      // in the data folder's radio directory.
      QVERIFY(s.Url.starts_with("http://127.0.0.1:25680/radio/"));
      const QString file = QString::fromStdString(s.Url.substr(s.Url.rfind('/') + 1));
      QVERIFY2(QFile::exists(DORVESSA_DATA_DIR "/radio/" + file), qPrintable(file));
    }
    // The list on disk is the same.
    QFile rad(DORVESSA_DATA_DIR "/QelRadio.rad");
    QVERIFY(rad.open(QIODevice::ReadOnly));
    // The list read from "QelRadio.rad" must give the same stations as the service.
    QCOMPARE(ReadStationList(rad.readAll().toStdString()).Stations, list.Stations);
  }

  void PlayerPlaysTheServicesTracks() {
    if (!HaveSound()) QSKIP("no audio device (start a PulseAudio null sink)");
    QTemporaryDir family;
    TRadio radio(TRadioPlaces{family.path().toStdString(), {}, FFolder.toStdString(), true, 5000});
    radio.PreparePlayer();
    QVERIFY(radio.PlayerOffered());
    radio.PlayPause();
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().Position() > 500, 10000);
    // The length is in milliseconds, so more than 20 s.
    QVERIFY(radio.PlayerStream().Length() > 20000);  // a whole tune, not a clip
    const QString first = radio.PlayerStream().Url();
    radio.Next();
    // Next loads another track, which must also play past 500 ms.
    QVERIFY(radio.PlayerStream().Url() != first);
    QTRY_VERIFY_WITH_TIMEOUT(radio.PlayerStream().Position() > 500, 10000);
  }

 private:
  QTemporaryDir FData;
  QProcess FService;
  QString FFolder;
};

QTEST_GUILESS_MAIN(TestRadioService)
#include "TestRadioService.moc"
