// The headless platform services: message boxes, clipboard, pictures,
// programs, web pages and pending events.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "texts/catalogue.h"
#include "ui/headless/headless_platform.h"

namespace ui::headless {
namespace {

// What Messages() keeps is the text as shown, after the catalogue lookup: the same Spanish strings
// go in twice, and the first record reads "Undo" while the second still reads "Deshacer". The
// language is set outside the platform, so each box needs its own UseLanguage call before it.
TEST(HeadlessMessageBoxes, ShowTheirTextsInTheLanguageInUse) {
  HeadlessPlatform platform;
  texts::UseLanguage(texts::Language::kEnglish, texts::CatalogueFolder());
  platform.MessageBox("Deshacer", "Advertencia - Plumio", Buttons::Ok, Icon::None);
  texts::UseLanguage(texts::Language::kSpanish, texts::CatalogueFolder());
  platform.MessageBox("Deshacer", "Advertencia - Plumio", Buttons::Ok, Icon::None);
  const auto& shown = platform.Messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Undo");
  EXPECT_EQ(shown[0].title, "Warning - Plumio");
  EXPECT_EQ(shown[1].text, "Deshacer");
}

// Three boxes run on default answers first, then three take from the queue, then one is given an
// answer it has no button for. The order matters, since a queued answer goes to whichever box
// comes next.
TEST(HeadlessMessageBoxes, TakeQueuedAnswersOrTheirDefault) {
  HeadlessPlatform platform;
  EXPECT_EQ(platform.MessageBox("t1", "T", Buttons::Ok, Icon::None), kOk);
  EXPECT_EQ(platform.MessageBox("t2", "T", Buttons::OkCancel, Icon::None), kOk);
  // This box has no OK, so the default is its first button.
  EXPECT_EQ(platform.MessageBox("t3", "T", Buttons::RetryCancel, Icon::Exclamation), kRetry);
  platform.QueueAnswer(kCancel);
  platform.QueueAnswer(kRetry);
  platform.QueueAnswer(kCancel);  // an OK box closed: OK
  EXPECT_EQ(platform.MessageBox("t4", "T", Buttons::RetryCancel, Icon::None), kCancel);
  EXPECT_EQ(platform.MessageBox("t5", "T", Buttons::RetryCancel, Icon::None), kRetry);
  EXPECT_EQ(platform.MessageBox("t6", "T", Buttons::Ok, Icon::None), kOk);
  // An OK/Cancel box has no Retry and kRetry does not count as closing it, so the call throws. The
  // answer is used up all the same, which is why the queue is empty at the end.
  platform.QueueAnswer(kRetry);
  EXPECT_THROW(platform.MessageBox("t7", "T", Buttons::OkCancel, Icon::None), std::runtime_error);

  const auto& shown = platform.Messages();
  // Seven, not six: the box that threw was recorded before it threw. Box "tN" is at index N - 1,
  // so shown[6] is that one.
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[2].text, "t3");
  EXPECT_EQ(shown[2].icon, Icon::Exclamation);
  EXPECT_EQ(shown[2].buttons, Buttons::RetryCancel);
  EXPECT_EQ(shown[3].answer, kCancel);
  EXPECT_EQ(shown[6].title, "T");
  EXPECT_EQ(platform.QueuedAnswers(), 0u);
}

// Nothing is queued, so each box answers Retry by default and the loop would never end by itself.
TEST(HeadlessMessageBoxes, EndlessRetryLoopEnds) {
  HeadlessPlatform platform;
  auto& window = static_cast<HeadlessWindow&>(
      platform.CreateWindow({"Main", "", {{.kind = Kind::CommandButton, .name = "Go"}}, {}}));
  // Click refuses a window that is not shown, so the window has to be up before the last part of
  // the test.
  window.Show(false);
  int boxes = 0;
  EXPECT_THROW(
      while (platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None) == kRetry) {
        ++boxes;
      },
      std::runtime_error);
  // The first 1000 boxes return and are counted; the 1001st throws inside the loop's condition,
  // before the counter goes up.
  EXPECT_EQ(boxes, 1000);
  // The count starts again with the next user action.
  window.Click("Go");
  // The button has no click handler; the click matters only because it goes through
  // UserActionStarts, which sets the count back to 0. Without it this box would throw as well.
  EXPECT_EQ(platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None), kRetry);
}

TEST(HeadlessPlatformServices, ClipboardPicturesProgramsPagesAndEvents) {
  HeadlessPlatform platform;
  // The line breaks at both ends must come back untouched, as nothing may trim or convert the
  // text.
  platform.SetClipboardText("\r\n10 PLOT 1,2\r\n");
  EXPECT_EQ(platform.ClipboardText(), "\r\n10 PLOT 1,2\r\n");
  platform.SetClipboardPicture(SolidImage(2, 1, {1, 2, 3}));
  EXPECT_EQ(platform.ClipboardText(), "");
  EXPECT_EQ(platform.ClipboardPicture(), SolidImage(2, 1, {1, 2, 3}));
  platform.ClearClipboard();
  EXPECT_FALSE(platform.ClipboardPicture());

  // No loader is set yet, so the path is looked up as a file and gives nothing. The request is
  // still recorded, as the list checked below shows.
  EXPECT_FALSE(platform.LoadPicture("a.bmp"));
  platform.SetPictureLoader([](const std::string& path) -> std::optional<Image> {
    if (path == "b.bmp") return SolidImage(1, 1, {});
    return std::nullopt;
  });
  EXPECT_TRUE(platform.LoadPicture("b.bmp"));
  EXPECT_EQ(platform.PictureRequests(), (std::vector<std::string>{"a.bmp", "b.bmp"}));

  // Arguments with spaces stay separate elements; they are not joined into a command line or
  // quoted.
  EXPECT_TRUE(platform.StartProgram("lintap.dll", {"a b.asc", "a b.tap"}, "/tmp/x"));
  platform.SetStartProgramResult(false);
  EXPECT_FALSE(platform.StartProgram("other", {}, ""));
  ASSERT_EQ(platform.StartedPrograms().size(), 2u);
  EXPECT_EQ(platform.StartedPrograms()[0].arguments[0], "a b.asc");
  EXPECT_EQ(platform.StartedPrograms()[0].working_folder, "/tmp/x");
  // A program that failed to start is recorded too, with the result the caller got.
  EXPECT_FALSE(platform.StartedPrograms()[1].started);

  // Only the first element names std::pair: the list's element type is deduced from it, and the
  // bare braces after it convert to that type.
  for (auto [address, opens] : {std::pair{"http://example.org", true},
                                {"HTTPS://x.y", true},
                                {"ftp://x.y", false},
                                {"file:///etc", false},
                                {"", false}}) {
    EXPECT_EQ(platform.OpenWebPage(address), opens) << address;
  }
  // The refused addresses, the empty one among them, are recorded like the opened ones.
  EXPECT_EQ(platform.WebPageRequests().size(), 5u);

  int calls_seen = 0;
  // Two outer calls each run the callback once, and each run makes one nested call. The callback
  // is thus seen 2 times and the calls number 2 + 2 = 4. If nested calls ran it again, this would
  // recurse without end.
  platform.SetPendingEventsCallback([&] {
    ++calls_seen;
    platform.ProcessPendingEvents();  // nested: only counted
  });
  platform.ProcessPendingEvents();
  platform.ProcessPendingEvents();
  EXPECT_EQ(calls_seen, 2);
  EXPECT_EQ(platform.PendingEventsCalls(), 4);
}

// The picture files the tests decode, beside the decoder.
std::string Fixture(const std::string& name) {
  // Without the variable the path is relative to the working directory, so the tests must then be
  // run from the source root.
  const char* source = std::getenv("PLUMIO_SOURCE_DIR");
  return std::string(source == nullptr ? "." : source) + "/ui/picture_decoder/testdata/" + name;
}

// A valid 24-bit BMP of the given size whose pixel rows are a hole in the
// file: a big picture that takes no room on the disk.
void WriteBlackBmp(const std::filesystem::path& path, std::int32_t width, std::int32_t height) {
  // BMP rows are padded to a multiple of four bytes: a width of 1 gives (3 + 3) / 4 * 4 = 4, and
  // 5000 gives 15000 with no padding.
  const std::uint32_t row = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + row * static_cast<std::uint32_t>(height);
  std::string header(54, '\0');
  // Writes the lowest byte first, as BMP stores its numbers: 54 over four bytes becomes 36 00 00
  // 00 in hexadecimal.
  const auto put = [&header](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<char>(value >> (8 * i));
  };
  header[0] = 'B';
  header[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);  // where the pixels start
  put(14, 40, 4);  // the information header's size
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);   // planes
  put(28, 24, 2);  // bits a pixel
  put(34, size - 54, 4);
  // The stream is a temporary, closed at the end of this statement, so the header is on the disk
  // before the file is lengthened.
  std::ofstream(path, std::ios::binary) << header;
  // The bytes added read as zero, and three zero bytes are a black pixel.
  std::filesystem::resize_file(path, size);
}

// Gives each test a fresh platform and a folder of its own, which goes away with everything in it
// when the test ends.
class HeadlessPictures : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so tests of this fixture that run side by side do
  // not delete each other's files.
  HeadlessPictures()
      : folder_(std::filesystem::temp_directory_path() /
                ("plumio-pictures-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::create_directories(folder_);
  }
  ~HeadlessPictures() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  HeadlessPlatform platform;

 private:
  std::filesystem::path folder_;
};

TEST_F(HeadlessPictures, FilesAreDecodedByTheirContent) {
  if (!HeadlessPlatform::CanDecodePictures()) GTEST_SKIP() << "a build without a picture decoder";
  const Rgb red{200, 16, 32}, blue{24, 40, 220};
  EXPECT_EQ(platform.LoadPicture(Fixture("rojo_azul.bmp")),
            (Image{4, 2, {red, blue, blue, blue, red, red, red, blue}}));
  // Transparency is kept; the colour under a fully transparent pixel is
  // whatever the decoder leaves there, so only its coverage is compared.
  const std::optional<Image> clear = platform.LoadPicture(Fixture("transparente.png"));
  ASSERT_TRUE(clear.has_value());
  // One value a pixel for a picture of 3 by 2: the third is fully transparent. The two colours
  // compared next, at the first and the last pixel, belong to pixels with an alpha of 255.
  EXPECT_EQ(clear->alpha, (std::vector<std::uint8_t>{255, 128, 0, 255, 255, 255}));
  EXPECT_EQ(clear->At(0, 0), (Rgb{0, 200, 0}));
  EXPECT_EQ(clear->At(2, 1), (Rgb{70, 80, 90}));
  // The name does not decide: a PNG named .gif is read.
  std::filesystem::copy_file(Fixture("transparente.png"), Path("png.gif"));
  // The whole picture can be compared here, hidden colour included, because both files hold the
  // same bytes.
  EXPECT_EQ(platform.LoadPicture(Path("png.gif")), clear);
  // A test's loader still stands in for the files.
  platform.SetPictureLoader([](const std::string&) { return SolidImage(1, 1, {}); });
  EXPECT_EQ(platform.LoadPicture(Fixture("rojo_azul.bmp")), SolidImage(1, 1, {}));
}

TEST_F(HeadlessPictures, WhatIsNoPictureOrTooBigGivesNothing) {
  if (!HeadlessPlatform::CanDecodePictures()) GTEST_SKIP() << "a build without a picture decoder";
  std::ofstream(Path("texto.bmp")) << "Esto no es una imagen.\n";
  // Opening the stream is enough to create the file, which stays empty.
  std::ofstream(Path("vacia.png"));
  std::filesystem::create_directory(Path("carpeta.png"));
  // 100 MB once decoded: beyond the decoders' limit, which the headless
  // platform keeps as the Qt one does; a photo's 48 MB still loads.
  WriteBlackBmp(Path("grande.bmp"), 5000, 5000);
  // At four bytes a decoded pixel, 4000 x 3000 takes 48,000,000 bytes and 5000 x 5000 takes
  // 100,000,000, so the two files lie on either side of the limit.
  WriteBlackBmp(Path("foto.bmp"), 4000, 3000);
  for (const char* name :
       {"texto.bmp", "vacia.png", "carpeta.png", "no-existe.png", "grande.bmp"}) {
    EXPECT_FALSE(platform.LoadPicture(Path(name)).has_value()) << name;
  }
  const std::optional<Image> photo = platform.LoadPicture(Path("foto.bmp"));
  ASSERT_TRUE(photo.has_value());
  EXPECT_EQ(photo->width, 4000);
  // The far corner shows that the picture was decoded at its full size, not only its header read.
  EXPECT_EQ(photo->At(3999, 2999), (Rgb{0, 0, 0}));
}

TEST_F(HeadlessPictures, WithoutADecoderNoFileGivesAPicture) {
  // The skip is the reverse of the one in the tests above, so in any build either this test runs
  // or those do.
  if (HeadlessPlatform::CanDecodePictures()) GTEST_SKIP() << "this build decodes pictures";
  EXPECT_FALSE(platform.LoadPicture(Fixture("rojo_azul.bmp")).has_value());
  EXPECT_EQ(platform.PictureRequests(), std::vector<std::string>{Fixture("rojo_azul.bmp")});
}

}  // namespace
}  // namespace ui::headless
