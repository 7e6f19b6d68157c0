#pragma once
// A fresh temporary folder per test, removed afterwards; XDG_DATA_HOME points into it so that
// nothing a test does can reach the real home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dorvessa::test {

class TRecordsDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    FDir = pattern;
    ::setenv("XDG_DATA_HOME", (FDir + "/xdg").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(FDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(FDir, ec);
  }
  std::string Path(const std::string& name) const { return FDir + "/" + name; }

  std::string FDir;
};

}  // namespace dorvessa::test
