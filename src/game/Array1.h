#pragma once
// Array1<T, N>: a fixed array indexed 1..N, as the game's tables are written. Indexes are
// checked in debug builds. TByteSet: a set of small integers 0..255 (slot and hand-place sets).

#include <array>
#include <bitset>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace dorvessa {

template <typename T, int N>
struct Array1 {
  static constexpr int High = N;

  std::array<T, N> FItems{};

  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return FItems[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return FItems[static_cast<std::size_t>(i - 1)];
  }
  void Fill(const T& value) { FItems.fill(value); }
  bool operator==(const Array1&) const = default;
};

class TByteSet {
 public:
  void Include(int v) { FBits.set(static_cast<std::size_t>(v)); }
  void Exclude(int v) { FBits.reset(static_cast<std::size_t>(v)); }
  bool Contains(int v) const { return FBits.test(static_cast<std::size_t>(v)); }
  bool Empty() const { return FBits.none(); }
  void Clear() { FBits.reset(); }
  bool operator==(const TByteSet&) const = default;

 private:
  std::bitset<256> FBits;
};

}  // namespace dorvessa
