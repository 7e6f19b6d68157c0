// The window's online session: the service directory read at start-up, and the library
// folder the options' Libraries tab downloads from.
#include "UScramble.h"
#include "UTinyResponder.h"
#include "WindowFixture.h"

namespace dorvessa::test {
namespace {

class WindowOnlineTest : public TWindowFixture {
 protected:
  // A window whose service directory is `directoryUrl`, painted for the first time.
  std::unique_ptr<TForm1> Start(const std::string& directoryUrl) {
    auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
    EXPECT_TRUE(own.has_value());
    auto form = std::make_unique<TForm1>(std::move(*own), std::make_unique<TScriptedDialogs>());
    form->SetSilent(true);
    TServiceAddresses a = form->Online().Client().Addresses();
    a.Directory = directoryUrl;
    form->Online().Client().SetAddresses(a);
    form->FormPaint();
    return form;
  }
};

TEST_F(WindowOnlineTest, StartUpReadsTheDirectoryOnceTheSettingsFileIsWhole) {
  const std::string directory = "WTGamesPatt=" + ScrambleText("http://other:1/records") +
                                "#\nLibPath=" + ScrambleText("http://other:1/libraries/") +
                                "#\nRIZevorPause=1#\n";
  TTinyResponder responder(TTinyResponder::Ok(directory));
  // The first start has no settings file yet: no directory; it writes the file.
  auto first = Start(responder.Url("/directory"));
  EXPECT_TRUE(responder.Requests().empty());
  EXPECT_TRUE(first->Online().ChatAvailable());
  EXPECT_EQ(first->LibraryWebFolder(), BuiltInAddresses().Libraries);
  first.reset();
  auto second = Start(responder.Url("/directory"));
  EXPECT_EQ(responder.Requests().size(), 3u);
  EXPECT_FALSE(second->Online().ChatAvailable());
  EXPECT_EQ(second->Settings().TopTenAddress, "http://other:1/records");
  EXPECT_EQ(second->Online().Client().Addresses().Records, "http://other:1/records");
  EXPECT_EQ(second->LibraryWebFolder(), "http://other:1/libraries/");
}

}  // namespace
}  // namespace dorvessa::test
