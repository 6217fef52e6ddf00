// The headless platform services: message boxes, clipboard, pictures,
// programs, web pages and pending events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/headless/headless_platform.h"

namespace ui::headless {
namespace {

TEST(HeadlessMessageBoxes, TakeQueuedAnswersOrTheirDefault) {
  HeadlessPlatform platform;
  EXPECT_EQ(platform.MessageBox("t1", "T", Buttons::Ok, Icon::None), kOk);
  EXPECT_EQ(platform.MessageBox("t2", "T", Buttons::OkCancel, Icon::None), kOk);
  EXPECT_EQ(platform.MessageBox("t3", "T", Buttons::RetryCancel, Icon::Exclamation), kRetry);
  platform.QueueAnswer(kCancel);
  platform.QueueAnswer(kRetry);
  platform.QueueAnswer(kCancel);  // an OK box closed: OK
  EXPECT_EQ(platform.MessageBox("t4", "T", Buttons::RetryCancel, Icon::None), kCancel);
  EXPECT_EQ(platform.MessageBox("t5", "T", Buttons::RetryCancel, Icon::None), kRetry);
  EXPECT_EQ(platform.MessageBox("t6", "T", Buttons::Ok, Icon::None), kOk);
  platform.QueueAnswer(kRetry);
  EXPECT_THROW(platform.MessageBox("t7", "T", Buttons::OkCancel, Icon::None), std::runtime_error);

  const auto& shown = platform.Messages();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[2].text, "t3");
  EXPECT_EQ(shown[2].icon, Icon::Exclamation);
  EXPECT_EQ(shown[2].buttons, Buttons::RetryCancel);
  EXPECT_EQ(shown[3].answer, kCancel);
  EXPECT_EQ(shown[6].title, "T");
  EXPECT_EQ(platform.QueuedAnswers(), 0u);
}

TEST(HeadlessMessageBoxes, EndlessRetryLoopEnds) {
  HeadlessPlatform platform;
  auto& window = static_cast<HeadlessWindow&>(
      platform.CreateWindow({"Main", "", {{.kind = Kind::CommandButton, .name = "Go"}}, {}}));
  window.Show(false);
  int boxes = 0;
  EXPECT_THROW(
      while (platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None) == kRetry) {
        ++boxes;
      },
      std::runtime_error);
  EXPECT_EQ(boxes, 1000);
  // The count starts again with the next user action.
  window.Click("Go");
  EXPECT_EQ(platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None), kRetry);
}

TEST(HeadlessPlatformServices, ClipboardPicturesProgramsPagesAndEvents) {
  HeadlessPlatform platform;
  platform.SetClipboardText("\r\n10 PLOT 1,2\r\n");
  EXPECT_EQ(platform.ClipboardText(), "\r\n10 PLOT 1,2\r\n");
  platform.SetClipboardPicture(SolidImage(2, 1, {1, 2, 3}));
  EXPECT_EQ(platform.ClipboardText(), "");
  EXPECT_EQ(platform.ClipboardPicture(), SolidImage(2, 1, {1, 2, 3}));
  platform.ClearClipboard();
  EXPECT_FALSE(platform.ClipboardPicture());

  EXPECT_FALSE(platform.LoadPicture("a.bmp"));
  platform.SetPictureLoader([](const std::string& path) -> std::optional<Image> {
    if (path == "b.bmp") return SolidImage(1, 1, {});
    return std::nullopt;
  });
  EXPECT_TRUE(platform.LoadPicture("b.bmp"));
  EXPECT_EQ(platform.PictureRequests(), (std::vector<std::string>{"a.bmp", "b.bmp"}));

  EXPECT_TRUE(platform.StartProgram("lintap.dll", {"a b.asc", "a b.tap"}, "/tmp/x"));
  platform.SetStartProgramResult(false);
  EXPECT_FALSE(platform.StartProgram("other", {}, ""));
  ASSERT_EQ(platform.StartedPrograms().size(), 2u);
  EXPECT_EQ(platform.StartedPrograms()[0].arguments[0], "a b.asc");
  EXPECT_EQ(platform.StartedPrograms()[0].working_folder, "/tmp/x");
  EXPECT_FALSE(platform.StartedPrograms()[1].started);

  for (auto [address, opens] : {std::pair{"http://example.org", true},
                                {"HTTPS://x.y", true},
                                {"ftp://x.y", false},
                                {"file:///etc", false},
                                {"", false}}) {
    EXPECT_EQ(platform.OpenWebPage(address), opens) << address;
  }
  EXPECT_EQ(platform.WebPageRequests().size(), 5u);

  int calls_seen = 0;
  platform.SetPendingEventsCallback([&] {
    ++calls_seen;
    platform.ProcessPendingEvents();  // nested: only counted
  });
  platform.ProcessPendingEvents();
  platform.ProcessPendingEvents();
  EXPECT_EQ(calls_seen, 2);
  EXPECT_EQ(platform.PendingEventsCalls(), 4);
}

}  // namespace
}  // namespace ui::headless
