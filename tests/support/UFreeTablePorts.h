#pragma once
// A base port whose ten table ports (base + 1 .. base + 10) are free now, for tests and benchmarks
// that start the table server. The ports lie below the range the system hands out to outgoing
// connections, which could take a probed port before the server listens on it. 0: none found.
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace dorvessa::test {

inline quint16 FreeTableBase() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    const auto base = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 32000));
    bool free = true;
    for (int t = 1; t <= 10 && free; ++t) {
      QTcpServer probe;
      free = probe.listen(QHostAddress::LocalHost, static_cast<quint16>(base + t));
    }
    if (free) return base;
  }
  return 0;
}

}  // namespace dorvessa::test
