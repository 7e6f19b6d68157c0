#pragma once
// A fresh temporary folder per test, used as XDG_DATA_HOME so nothing touches the real home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dorvessa::test {

class TTempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "dorvessa-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    FFolder = pattern;
    setenv("XDG_DATA_HOME", (FFolder / "xdg").c_str(), 1);
  }
  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(FFolder, error);
  }
  std::filesystem::path FFolder;
};

}  // namespace dorvessa::test
