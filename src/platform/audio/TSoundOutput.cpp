#include "TSoundOutput.h"

#include <algorithm>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include "UWavFile.h"

namespace dorvessa {

namespace {
constexpr int SyncMarginMs = 1500;
}

TSoundOutput::TSoundOutput(QObject* parent) : QObject(parent) {}

TSoundOutput::~TSoundOutput() {
  Stop();
}

bool TSoundOutput::HaveDevice() {
  return !QMediaDevices::defaultAudioOutput().isNull();
}

void TSoundOutput::Stop() {
  if (FSink) {
    FSink->disconnect(this);
    FSink->stop();
    FSink.reset();
  }
  FBuffer.reset();
}

bool TSoundOutput::Playing() const {
  return FSink && FSink->state() != QAudio::StoppedState;
}

bool TSoundOutput::Play(const QByteArray& wav, bool synchronous) {
  Stop();
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(wav.constData()),
                               static_cast<std::size_t>(wav.size()));
  const std::optional<TWavInfo> info = ParseWav(bytes);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (!info || info->DataSize == 0 || device.isNull()) return false;

  QAudioFormat format;
  format.setSampleRate(static_cast<int>(info->SampleRate));
  format.setChannelCount(info->Channels);
  format.setSampleFormat(info->BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;

  FData = wav.mid(static_cast<qsizetype>(info->DataOffset), static_cast<qsizetype>(info->DataSize));
  FBuffer = std::make_unique<QBuffer>(&FData);
  FBuffer->open(QIODevice::ReadOnly);
  FSink = std::make_unique<QAudioSink>(device, format);
  const int durationMs = info->DurationMs();
  const unsigned playNo = ++FPlayNo;
  connect(FSink.get(), &QAudioSink::stateChanged, this,
          [this, durationMs, playNo](QAudio::State state) {
            if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
            // The sink turns idle once it has taken the last bytes, while the device may still be
            // playing them: the sound ends no earlier than its length after the start. Stopping
            // from inside the sink's own signal is not safe either, so it always happens
            // afterwards.
            const qint64 rest = state == QAudio::IdleState ? durationMs - FStarted.elapsed() : 0;
            QTimer::singleShot(static_cast<int>(std::max<qint64>(rest, 0)), this, [this, playNo] {
              if (playNo != FPlayNo) return;  // a later sound has replaced this one
              Stop();
              emit Finished();
            });
          });
  FStarted.start();
  FSink->start(FBuffer.get());
  if (FSink->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  if (synchronous) {
    QEventLoop loop;
    connect(this, &TSoundOutput::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(info->DurationMs() + SyncMarginMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Stop();
  }
  return true;
}

}  // namespace dorvessa
