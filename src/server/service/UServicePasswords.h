#pragma once
// Argon2id password hashes (libsodium) and a short-lived memory of recent successful checks.
//
// A request that carries a password costs one Argon2id verification (tens of milliseconds by
// design) unless the same name and password passed within the last minute. The memory holds
// only a keyed BLAKE2b digest of name and password under a key drawn at start and never
// stored, so it reveals nothing about a password; it only remembers successes, so a wrong
// password always costs a full verification; it is per process and losing it costs one
// verification, so several instances behind a load balancer need no shared state. No request
// of the service changes a password, so an entry can never vouch for a stale password.

#include <chrono>
#include <string>
#include <unordered_map>

#include <QByteArray>

namespace dorvessa::service {

class TPasswords {
public:
  explicit TPasswords(bool light);
  // The self-describing Argon2id hash string of `password`; empty on failure.
  QByteArray Hash(const QByteArray& password) const;
  // True when `password` matches `hash`, remembering the success for `nickKey`.
  bool Verify(const QByteArray& nickKey, const QByteArray& password, const QByteArray& hash);

  static constexpr std::chrono::seconds RememberFor{60};
  static constexpr std::size_t MaxRemembered = 20000;

private:
  std::string Digest(const QByteArray& nickKey, const QByteArray& password) const;

  bool FLight;
  unsigned char FKey[32];
  std::unordered_map<std::string, std::chrono::steady_clock::time_point> FRecent;
};

}  // namespace dorvessa::service
