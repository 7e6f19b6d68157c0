#include "UServiceRadio.h"

#include <QDir>
#include <QFile>

namespace dorvessa::service {

namespace {

bool IsRadioName(const QByteArray& name) {
  if (name.isEmpty() || name.startsWith('.') || name.size() > 200) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '~' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool IsRadioPath(const QByteArray& path) {
  return path.startsWith("/radio/");
}

TReply RadioFileReply(const TServiceOptions& options, const QByteArray& path) {
  QByteArray name = path.mid(7);
  QString folder = "radio";
  if (name.startsWith("music/")) {
    name = name.mid(6);
    folder = "radio/music";
  }
  if (!IsRadioName(name)) return Refuse(TRefusal::NotFound);
  const QString libraries = options.LibrariesDir.isEmpty()
                                ? QDir(options.DataDir).filePath("libraries")
                                : options.LibrariesDir;
  QFile file(QDir(QDir(libraries).filePath(folder)).filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::ReadOnly)) return Refuse(TRefusal::NotFound);
  TReply r;
  r.Body = file.readAll();
  r.ContentType = name.endsWith(".mp3")   ? "audio/mpeg"
                  : name.endsWith(".txt") ? "text/plain; charset=utf-8"
                                          : "text/plain; charset=windows-1251";
  r.Result = "ok";
  return r;
}

}  // namespace dorvessa::service
