#include "UServicePasswords.h"

#include <sodium.h>

namespace dorvessa::service {

TPasswords::TPasswords(bool light) : FLight(light) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  randombytes_buf(FKey, sizeof FKey);
}

QByteArray TPasswords::Hash(const QByteArray& password) const {
  char out[crypto_pwhash_STRBYTES];
  const auto ops = FLight ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = FLight ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(out, password.constData(), static_cast<unsigned long long>(password.size()),
                        ops, mem) != 0)
    return {};
  return QByteArray(out);
}

std::string TPasswords::Digest(const QByteArray& nickKey, const QByteArray& password) const {
  const QByteArray message = nickKey + '\0' + password;
  unsigned char digest[32];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(message.constData()),
                     static_cast<unsigned long long>(message.size()), FKey, sizeof FKey);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

bool TPasswords::Verify(const QByteArray& nickKey, const QByteArray& password, const QByteArray& hash) {
  const auto now = std::chrono::steady_clock::now();
  const std::string key = Digest(nickKey, password);
  if (auto it = FRecent.find(key); it != FRecent.end()) {
    if (now - it->second < RememberFor) return true;
    FRecent.erase(it);
  }
  const QByteArray terminated = hash + '\0';
  if (crypto_pwhash_str_verify(terminated.constData(), password.constData(),
                               static_cast<unsigned long long>(password.size())) != 0)
    return false;
  if (FRecent.size() >= MaxRemembered) {
    for (auto it = FRecent.begin(); it != FRecent.end();)
      it = now - it->second >= RememberFor ? FRecent.erase(it) : std::next(it);
    if (FRecent.size() >= MaxRemembered) FRecent.clear();
  }
  FRecent[key] = now;
  return true;
}

}  // namespace dorvessa::service
