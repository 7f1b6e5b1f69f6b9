/*
 * Checks two platform services: opening web pages, with a launcher that records addresses instead
 * of starting a browser, and making GUIDs.
 */
#include "engine/platform/browser.h"
#include "engine/platform/device.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ServicesTest = GameTest;

TEST_F(ServicesTest, BrowserOpensWebAddressesOnly) {
  std::vector<std::string> opened;
  Browser::SetLauncher([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"https://example.org/a?b=1&c=2", "file:///etc/passwd", "/bin/sh", "--help", "", "getallum",
                          "http://example.org/ --flag", "http://example.org/\nx"}) {
    Browser::OpenUrl(url);
  }
  // The launcher refers to a local list, so it is removed before that list goes out of scope.
  Browser::SetLauncher(nullptr);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=1&c=2"));
  EXPECT_EQ(TakeWarnings().size(), 7u);
}

TEST_F(ServicesTest, GuidsDifferBetweenRunsOnTheSameSeed) {
  const std::string first = Device::RandomGuid();
  Launch();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // The new run starts from the same seed, so the GUID cannot depend on that alone.
  EXPECT_NE(Device::RandomGuid(), first);
}

}  // namespace
}  // namespace skyhook
