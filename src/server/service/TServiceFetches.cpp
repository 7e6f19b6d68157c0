// The picture upload and the service directory document.
#include <QDir>
#include <QHttpServerRequest>
#include <QSaveFile>

#include "TService.h"
#include "UJpegSize.h"
#include "UScramble.h"
#include "UServiceAnswer.h"
#include "UServiceForm.h"
#include "UServiceHandlers.h"

namespace dorvessa::service {

// POST picture-folder/NICK.jpg with the game's user agent, "Authorization: Basic" with the
// account's name and password, and a 200 x 250 JPEG as the body. The picture is stored under
// the account's name in lower case, so fetches are case-blind like names.
TReply TService::UploadPicture(const QHttpServerRequest& request, const QByteArray& file) {
  if (Header(request, "User-Agent") != UserAgent) return Refuse(TRefusal::BadAgent);
  if (!file.endsWith(".jpg") || !IsNick(file.left(file.size() - 4))) return Refuse(TRefusal::BadValue);
  const QByteArray nick = file.left(file.size() - 4);
  const QByteArray auth = Header(request, "Authorization");
  if (!auth.startsWith("Basic ")) return Refuse(TRefusal::WrongPassword);
  const QByteArray credentials = QByteArray::fromBase64(auth.mid(6));
  const qsizetype colon = credentials.indexOf(':');
  if (colon < 0 || NickKey(credentials.left(colon)) != NickKey(nick))
    return Refuse(TRefusal::WrongPassword);
  const QByteArray body = request.body();
  if (body.size() > PictureBodyLimit) return Refuse(TRefusal::BodyTooLarge);
  const auto size = JpegSize(body);
  if (!size || size->first != 200 || size->second != 250) return Refuse(TRefusal::BadValue);
  if (!FLimits.Allow(TLimitKind::Post, ClientAddress(request.remoteAddress())))
    return Refuse(TRefusal::RateLimited);
  TRequestContext context{FDb, FPasswords, FLimits, FOptions, ClientAddress(request.remoteAddress())};
  if (auto why = CheckPassword(context, nick, credentials.mid(colon + 1))) return Refuse(*why);
  QSaveFile out(QDir(FOptions.DataDir).filePath("pictures/" + QString::fromLatin1(NickKey(nick)) + ".jpg"));
  if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit())
    return Refuse(TRefusal::ServerError);
  return Marker("ok");
}

// The keys the game looks for, each "KEY=value#": the scrambled addresses of the record
// tables, the statistics and the accounts, and the pause keys when the operator set them
// (service_settings "topten_paused" and "chat_paused" = 1).
QByteArray TService::DirectoryText() {
  const QString base = ServiceBaseUrl(FOptions, FPort);
  const auto scrambled = [](const QString& url) {
    return QByteArray::fromStdString(ScrambleText(url.toStdString()));
  };
  QByteArray text = "Dorvessa4 service directory\n";
  text += "WTGamesPatt=" + scrambled(base + "/records") + "#\n";
  text += "StatPath=" + scrambled(base + "/statistics") + "#\n";
  text += "AccPath=" + scrambled(base + "/account") + "#\n";
  if (FDb.Scalar("SELECT value FROM service_settings WHERE name = 'topten_paused'", {}, 0) == 1)
    text += "WTGamesPause=1#\n";
  if (FDb.Scalar("SELECT value FROM service_settings WHERE name = 'chat_paused'", {}, 0) == 1)
    text += "RIZevorPause=1#\n";
  return text;
}

}  // namespace dorvessa::service
