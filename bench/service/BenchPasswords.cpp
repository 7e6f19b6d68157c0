// What a password costs the service: one Argon2id hash at registration, one verification at a
// log-in that the short-lived memory does not know, and a remembered log-in.
#include <benchmark/benchmark.h>

#include "UServicePasswords.h"

using dorvessa::service::TPasswords;

static void BM_Argon2idHash(benchmark::State& state) {
  TPasswords passwords(false);
  for (auto _ : state) benchmark::DoNotOptimize(passwords.Hash("secret1"));
}
BENCHMARK(BM_Argon2idHash)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_Argon2idVerifyUnknown(benchmark::State& state) {
  TPasswords passwords(false);
  const QByteArray hash = passwords.Hash("secret1");
  // A wrong password is never remembered, so each check is a full verification.
  for (auto _ : state) benchmark::DoNotOptimize(passwords.Verify("bob", "secret2", hash));
}
BENCHMARK(BM_Argon2idVerifyUnknown)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_VerifyRemembered(benchmark::State& state) {
  TPasswords passwords(false);
  const QByteArray hash = passwords.Hash("secret1");
  passwords.Verify("bob", "secret1", hash);
  for (auto _ : state) benchmark::DoNotOptimize(passwords.Verify("bob", "secret1", hash));
}
BENCHMARK(BM_VerifyRemembered);

BENCHMARK_MAIN();
