// The platform services: clipboard, pictures, programs, web addresses,
// message boxes, windows and pending events.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// The pixels run row by row: red and green on top, blue and white below. All four differ, so
// swapped rows, columns or colour channels break the equality checks.
Image TwoByTwo() {
  return Image{2, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};
}

TEST(QtPlatform, ClipboardKeepsTextAndPictures) {
  QtPlatform platform;
  // Line breaks as CR LF and letters outside ASCII must both come back byte for byte.
  const std::string listing = "\r\n10 PLOT 1,2\r\n20 REM ¡Atención! ñ";
  platform.SetClipboardText(listing);
  EXPECT_EQ(platform.ClipboardText(), listing);
  EXPECT_FALSE(platform.ClipboardPicture().has_value());

  // The clipboard still holds the text at this point, so the picture has to take its place.
  platform.SetClipboardPicture(TwoByTwo());
  ASSERT_TRUE(platform.ClipboardPicture().has_value());
  EXPECT_EQ(*platform.ClipboardPicture(), TwoByTwo());

  // Cleared, the two getters differ: the text is an empty string, the picture an empty optional.
  platform.ClearClipboard();
  EXPECT_EQ(platform.ClipboardText(), "");
  EXPECT_FALSE(platform.ClipboardPicture().has_value());
}

TEST(QtPlatform, LoadPictureReadsJpegGifBmpAndPngByTheirContent) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QImage picture = ToQImage(TwoByTwo());
  // The name says JPEG, the bytes are PNG: the content decides.
  for (const char* name : {"a.png", "a.bmp", "png-inside.jpg"}) {
    // The format is passed explicitly, otherwise Qt would choose it from the suffix and
    // "png-inside.jpg" would really hold a JPEG.
    ASSERT_TRUE(
        picture.save(folder.filePath(name), QString(name).endsWith(".bmp") ? "BMP" : "PNG"));
  }
  static const unsigned char kGif[] = {
      0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
      0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
      0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b};  // red, blue
  QFile gif(folder.filePath("a.gif"));
  ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
  gif.write(reinterpret_cast<const char*>(kGif), sizeof kGif);
  gif.close();
  // JPEG loses detail even at quality 100, so only the size of this one is compared below, not its
  // pixels.
  ASSERT_TRUE(picture.save(folder.filePath("a.jpg"), "JPEG", 100));
  QFile garbage(folder.filePath("garbage.bmp"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // It begins with the two letters of a real BMP, so a look at the signature alone would let it
  // through; the decoding has to fail.
  garbage.write("BM this is no picture at all");
  garbage.close();

  QtPlatform platform;
  const auto load = [&](const char* name) {
    return platform.LoadPicture(folder.filePath(name).toStdString());
  };
  for (const char* name : {"a.png", "a.bmp", "png-inside.jpg"}) {
    // A fatal check, as the next line dereferences the optional.
    ASSERT_TRUE(load(name).has_value()) << name;
    EXPECT_EQ(*load(name), TwoByTwo()) << name;
  }
  ASSERT_TRUE(load("a.gif").has_value());
  EXPECT_EQ(*load("a.gif"), (Image{2, 1, {{255, 0, 0}, {0, 0, 255}}}));
  const std::optional<Image> jpeg = load("a.jpg");
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(jpeg->width, 2);
  EXPECT_EQ(jpeg->height, 2);
  for (const char* name : {"garbage.bmp", "missing.png", ""}) {
    EXPECT_FALSE(load(name).has_value()) << name;
  }
}

TEST(QtPlatform, OnlyHttpAndHttpsAddressesGoToTheBrowser) {
  const std::pair<const char*, bool> cases[] = {
      {"http://www.example.org/plumio", true},
      {"HTTPS://example.org", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/a.tap", false},
      {"www.example.org", false},
      {"", false},
  };
  for (const auto& [address, web] : cases) EXPECT_EQ(IsWebAddress(address), web) << address;
  QtPlatform platform;
  // Tried only with an address that is refused, so the test opens no browser.
  EXPECT_FALSE(platform.OpenWebPage("file:///etc/passwd"));
}

// The converter gets its arguments as they are: no shell sees them.
TEST(QtPlatform, StartProgramPassesArgumentsUnchangedInItsFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A shell would split this at the spaces and the semicolon, and run what is in the brackets.
  const std::string name = "mi dibujo; $(rm -rf x) & 'a'.tap";
  QtPlatform platform;
  ASSERT_TRUE(platform.StartProgram("touch", {name}, folder.path().toStdString()));
  // StartProgram does not wait for the program to finish, so the file may appear a little later.
  EXPECT_TRUE(
      WaitFor([&] { return QFile::exists(folder.filePath(QString::fromStdString(name))); }));
  // Exactly one file: a name split into several arguments would have left more.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
  EXPECT_FALSE(
      platform.StartProgram("/no/such/converter", {"in.asc"}, folder.path().toStdString()));
}

TEST(QtPlatform, MessageBoxReturnsTheButtonChosen) {
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButton press;  // NoButton: the user closes the box
    Answer expected;
  };
  // Closing the box without a button counts as Cancel where there is one, and as Ok where Ok is
  // the only button.
  const Case cases[] = {
      {Buttons::Ok, QMessageBox::Ok, kOk},
      {Buttons::Ok, QMessageBox::NoButton, kOk},
      {Buttons::OkCancel, QMessageBox::Ok, kOk},
      {Buttons::OkCancel, QMessageBox::NoButton, kCancel},
      {Buttons::RetryCancel, QMessageBox::Retry, kRetry},
      {Buttons::RetryCancel, QMessageBox::Cancel, kCancel},
      {Buttons::RetryCancel, QMessageBox::NoButton, kCancel},
  };
  QtPlatform platform;
  BoxAnswerer answerer;
  for (const Case& c : cases) {
    // Set before the call, because MessageBox returns only once the box has been answered.
    answerer.SetPress(c.press);
    const Answer answer = platform.MessageBox("¡Atención! Se va a proceder", "Plumio - RESETeo",
                                              c.buttons, Icon::Exclamation);
    EXPECT_EQ(answer, c.expected);
    ASSERT_FALSE(answerer.shown.empty());
    EXPECT_EQ(answerer.shown.back().first, "Plumio - RESETeo");
    EXPECT_EQ(answerer.shown.back().second, "¡Atención! Se va a proceder");
  }
  // One box for each case, seven in all: none was skipped or shown twice.
  EXPECT_EQ(answerer.shown.size(), std::size(cases));
}

TEST(QtWindow, CloseHidesRunsUnloadOnceAndTheHook) {
  int unloads = 0, hooks = 0;
  QtPlatform platform;
  // The unload handler is declared before CreateWindow returns its window, so it reaches it
  // through this pointer, which must be set before the first Close.
  Window* self = nullptr;
  Window& window = platform.CreateWindow(
      {.name = "Form2", .caption = "Plumio - Ayuda integrada ...", .unload = [&] {
         ++unloads;
         self->Close();  // does nothing from in here
       }});
  self = &window;
  platform.FindQtWindow("Form2")->SetClosedHook([&hooks] { ++hooks; });
  window.Show(false);
  EXPECT_TRUE(window.IsShown());
  window.Close();
  EXPECT_FALSE(window.IsShown());
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(hooks, 1);

  window.Show(false);  // it can be shown again; the close box closes it the same way
  // QWidget::close() takes the path of the title bar's close box rather than that of
  // Window::Close().
  FormOf(window).close();
  EXPECT_FALSE(window.IsShown());
  // Once for each closing, not once in the window's life: the second one brings both counts from 1
  // to 2.
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(hooks, 2);
}

TEST(QtWindow, ModalShowReturnsAtOnce) {
  QtPlatform platform;
  Window& main_window = platform.CreateWindow({.name = "Tramolux"});
  Window& dialog = platform.CreateWindow({.name = "Formsave"});
  main_window.Show(false);
  // If this ran an event loop of its own until the dialog closed, the test would hang here.
  dialog.Show(true);
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(FormOf(dialog).windowModality(), Qt::ApplicationModal);
  // Qt applies a change of modality only when a window is shown anew, hence the hiding first.
  dialog.Hide();
  dialog.Show(false);
  EXPECT_EQ(FormOf(dialog).windowModality(), Qt::NonModal);
  EXPECT_EQ(platform.FindWindow("Formsave"), &dialog);
  EXPECT_EQ(platform.FindWindow("Form9"), nullptr);
}

TEST(QtWindow, RepeatedNamesAreFaultsOfTheDeclaration) {
  QtPlatform platform;
  platform.CreateWindow({.name = "Form1"});
  EXPECT_THROW(platform.CreateWindow({.name = "Form1"}), std::logic_error);
  // Names are unique among all controls of a window, even when their kinds differ.
  EXPECT_THROW(platform.CreateWindow({.name = "Form2",
                                      .controls = {{.kind = Kind::Label, .name = "Label1"},
                                                   {.kind = Kind::TextBox, .name = "Label1"}}}),
               std::logic_error);
  // The refused second "Form1" leaves the first in place. It has no controls, and Get returns a
  // reference, so a missing name throws.
  EXPECT_THROW(platform.FindWindow("Form1")->Get<TextBox>("Text1"), std::logic_error);
}

TEST(QtPlatform, ProcessPendingEventsLetsQueuedEventsRun) {
  QtPlatform platform;
  bool ran = false;
  // A timer of 0 ms fires only when events are processed, so `ran` stays false until the next
  // line.
  QTimer::singleShot(0, [&ran] { ran = true; });
  platform.ProcessPendingEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace ui::qt::testing

namespace ui::qt::testing {
namespace {

// The settings live in plumio/plumio.ini under XDG_CONFIG_HOME, where the
// next session's platform finds them.
TEST(QtPlatform, SettingsSurviveInTheUsersConfigurationFolder) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  // From here to the restoring of the variable the checks are EXPECT: a fatal one would return
  // early and leave later tests pointing at a deleted folder.
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  {
    // Destroyed at the end of this block, so `next` can't get the values from its memory and has
    // to read the file.
    QtPlatform first;
    first.SetSetting("emulator/command", "fuse-sdl --machine 48 %f");
    first.SetSetting("view/zoom", "3");
  }
  EXPECT_EQ(SettingsFile(), (config.path() + "/plumio/plumio.ini").toStdString());
  EXPECT_TRUE(QFile::exists(config.path() + "/plumio/plumio.ini"));
  QtPlatform next;
  EXPECT_EQ(next.Setting("emulator/command"), "fuse-sdl --machine 48 %f");
  EXPECT_EQ(next.Setting("view/zoom"), "3");
  qputenv("XDG_CONFIG_HOME", old);
  // The same platform object now finds nothing: the folder is looked up at each call, not kept
  // from its construction.
  EXPECT_EQ(next.Setting("view/zoom"), std::nullopt);  // the test process's own folder
}

}  // namespace
}  // namespace ui::qt::testing
