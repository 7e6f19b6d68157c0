// Built twice: with a fixture archive embedded (DORVESSA_EXPECT_FIXTURE 1) and with the
// archive missing at build time (0), which must embed an empty but valid archive.
#include <gtest/gtest.h>

#include "UOwnArchive.h"
#include "UResourceLibrary.h"

namespace dorvessa {
namespace {

TEST(OwnArchive, OpensFromTheExecutable) {
  const auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  ASSERT_TRUE(own);
  if (DORVESSA_EXPECT_FIXTURE) {
    const auto hello = own->Find(ResRcData, "hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(std::string(hello->begin(), hello->end()), "embedded\n");
  } else {
    EXPECT_TRUE(own->EntryNames().empty());
  }
}

}  // namespace
}  // namespace dorvessa
