/*
 * Exercises downloading over HTTP from a one-shot local responder. The target file is replaced
 * only when a complete, successful and accepted body arrives, and nothing is left behind on
 * failure. Resource libraries are fetched by kind number into the family folder. Each test works
 * inside a temporary folder from its fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "UDirectories.h"
#include "UDownload.h"
#include "UPictureWrite.h"
#include "UTestFolder.h"
#include "UTinyResponder.h"

namespace dorvessa {
namespace {

namespace fs = std::filesystem;
using test::Ok;
using test::TTinyResponder;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DownloadTest : public test::TTempFolderTest {
 protected:
  // Bypasses any proxy and bounds each download at 10000 ms.
  TDownloadOptions Local() const {
    TDownloadOptions options;
    options.FNoProxy = true;
    options.FTimeoutMs = 10000;
    return options;
  }
  // Only the target itself may be left in its folder: no temporary files.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(DownloadTest, ReplacesTheFileOnlyWithACompleteAcceptedBody) {
  const auto accept = [](const fs::path&) { return true; };
  const auto reject = [](const fs::path&) { return false; };
  struct Case {
    const char* name;
    std::string reply;
    TDownloadCheck check;
    bool ok;
  };
  // The 404 sends a body of its own, the cut-short reply promises 100 bytes but sends 7, and the
  // rejecting check refuses a body that did arrive whole.
  const Case cases[] = {
      {"complete", Ok("new library"), accept, true},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", accept, false},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nnew lib", accept, false},
      {"rejected body", Ok("new library"), reject, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = FFolder / "lib" / "QelBackG03.dll";
    fs::create_directories(target.parent_path());
    // The old content is rewritten before each case, so a failure is shown by it still being
    // there.
    std::ofstream(target) << "old library";
    TTinyResponder server(c.reply);
    const TDownloadResult result = DownloadFile(server.Url("/x"), target, c.check, Local());
    EXPECT_EQ(result.FOk, c.ok) << result.FError;
    // An error text appears exactly when the download fails.
    EXPECT_EQ(result.FError.empty(), c.ok);
    EXPECT_EQ(ReadText(target), c.ok ? "new library" : "old library");
    EXPECT_EQ(FilesIn(target.parent_path()), std::vector<std::string>{"QelBackG03.dll"});
  }
}

TEST_F(DownloadTest, UnreachableServerLeavesNoFile) {
  // Binding to port 0 on loopback lets the system pick a free port, which getsockname reads back
  // before the socket is closed.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);  // nobody listens on that port now
  const fs::path target = FFolder / "QelCards06A.dll";
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/a";
  const TDownloadResult result = DownloadFile(url, target, {}, Local());
  EXPECT_FALSE(result.FOk);
  EXPECT_FALSE(result.FError.empty());
  // No half-written or temporary file may appear either.
  EXPECT_TRUE(FilesIn(FFolder).empty());
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadTest, ResourceLibraryGoesToTheFamilyFolderWhenItOpens) {
  const fs::path archive = FFolder / "made.dll";
  // A real archive with one entry, served byte for byte, is kept, while the HTML page below is
  // refused.
  ASSERT_TRUE(WriteResourceLibrary(archive, {{"RCDATA", "OB01MOB", {1, 2, 3}}}));
  const std::string zip = ReadText(archive);

  TTinyResponder server(Ok(zip));
  const TDownloadResult result = DownloadResourceLibrary(2, server.Url("/files"), Local());
  ASSERT_TRUE(result.FOk) << result.FError;
  // Kind 2 maps to QelCards06B.dll, appended to the base path after a slash.
  EXPECT_EQ(server.RequestLine(), "GET /files/QelCards06B.dll HTTP/1.1");
  EXPECT_EQ(ReadText(FamilyDirectory() / "QelCards06B.dll"), zip);
  EXPECT_TRUE(ResourceLibraryPresent("QelCards06B.dll"));

  // A body that is no archive (an error page served with 200) is not kept.
  TTinyResponder page(Ok("<html>moved</html>"));
  EXPECT_FALSE(DownloadResourceLibrary(8, page.Url("/files/"), Local()).FOk);
  // A base already ending in a slash still gives a single slash in the request.
  EXPECT_EQ(page.RequestLine(), "GET /files/QelCards06C.dll HTTP/1.1");
  EXPECT_FALSE(fs::exists(FamilyDirectory() / "QelCards06C.dll"));

  EXPECT_FALSE(DownloadResourceLibrary(0, "http://127.0.0.1:1/", Local()).FOk);
  // Kinds 5 and 9 have names; 10 lies past the nine kinds and gives an empty name.
  EXPECT_EQ(ResourceLibraryFileName(5), "QelRadio.rad");
  EXPECT_EQ(ResourceLibraryFileName(9), "QelCGraph1.dll");
  EXPECT_EQ(ResourceLibraryFileName(10), "");
}

}  // namespace
}  // namespace dorvessa
