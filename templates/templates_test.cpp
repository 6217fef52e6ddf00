// Tracing templates on the headless editor: the picker and its previews,
// loading a template onto the screen, removing it, and the zoom window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/test_editor.h"
#include "templates/formopen.h"
#include "templates/picker_paths.h"
#include "templates/screen_file.h"
#include "test_support/unprivileged.h"
#include "texts/scoped_language.h"
#include "ui/drive_check.h"
#include "ui/file_system.h"

namespace templates {
namespace {

namespace fs = std::filesystem;

constexpr ui::Rgb kRed{200, 0, 0};
constexpr ui::Rgb kGreen{0, 180, 0};
constexpr ui::Rgb kInkBlack{0, 0, 0};

// A picture with a colour of its own at every corner, to see cuts and offsets.
ui::Image Marked(int width, int height, ui::Rgb colour) {
  ui::Image picture = ui::SolidImage(width, height, colour);
  picture.pixels.back() = ui::Rgb{1, 2, 3};  // bottom-right corner
  return picture;
}

// A PNG chunk: its length, type and data, and their checksum.
std::string PngChunk(const std::string& type_and_data) {
  std::uint32_t crc = 0xffffffffu;
  for (const char byte : type_and_data) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  std::string chunk;
  const auto put = [&chunk](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(value >> shift);
  };
  put(static_cast<std::uint32_t>(type_and_data.size() - 4));
  chunk += type_and_data;
  put(~crc);
  return chunk;
}

// A PNG file that gives its size, bit depth and colour type and holds no
// pixels.
std::string PngHeader(std::uint32_t width, std::uint32_t height, int depth, int colour_type) {
  std::string header = "IHDR";
  for (const std::uint32_t value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift);
  }
  header += {static_cast<char>(depth), static_cast<char>(colour_type), 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + PngChunk(header) + PngChunk("IDAT") + PngChunk("IEND");
}

// A folder of picture files (their content comes from the test's loader)
// and one of other files.
class Templates : public ::testing::Test {
 protected:
  Templates()
      : folder(fs::temp_directory_path() /
               (std::string("plumio-templates-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder);
    for (const char* name : {"exact.png", "large.bmp", "small.gif", "BROKEN.JPG", "notes.txt"}) {
      std::ofstream(folder / name) << "x";
    }
    pictures[Path("exact.png")] = Marked(256, 176, kRed);
    pictures[Path("large.bmp")] = Marked(300, 200, kGreen);
    pictures[Path("small.gif")] = Marked(100, 50, kRed);
    editor.platform.SetPictureLoader([this](const std::string& path) -> std::optional<ui::Image> {
      const auto found = pictures.find(path);
      if (found == pictures.end()) return std::nullopt;
      return found->second;
    });
  }
  ~Templates() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  ui::headless::HeadlessWindow& Picker() { return editor.platform.Window("Formopen"); }
  ui::headless::HeadlessWindow& Zoom() { return editor.platform.Window("Form1"); }
  ui::Rgb Paper() { return editor.Screen().Background(); }

  // Opens the picker in the test's folder.
  void OpenPicker() {
    editor.window.Click("Command28");
    Picker().Select("Dir1", folder.string());
  }
  void Load(const std::string& name) {
    OpenPicker();
    Picker().Select("File1", name);
    Picker().Click("Command1");
  }
  // A PLOT stroke at (x, y) with code generation on.
  void Plot(int x, int y) {
    if (editor.Check("Check3").Value() == 0) editor.window.Click("Check3");
    editor.window.MouseDown(x, y);
    editor.window.MouseUp(x, y);
  }

  fs::path folder;
  core::TestEditor editor;
  std::map<std::string, ui::Image> pictures;
};

TEST_F(Templates, ThePickerListsPicturesWhateverTheirLetterCase) {
  OpenPicker();
  EXPECT_EQ(Picker().Caption(), " Plumio - Abrir plantilla ...");
  EXPECT_TRUE(Picker().IsModal());
  const std::vector<std::string> expected{"BROKEN.JPG", "exact.png", "large.bmp", "small.gif"};
  EXPECT_EQ(Picker().Get<ui::FileList>("File1").Files(), expected);
  // Modal: the main window takes no input meanwhile.
  EXPECT_THROW(editor.window.Click("Command29"), std::runtime_error);
}

TEST_F(Templates, APictureGoesOntoTheScreenFromTheTopLeftUnscaled) {
  const struct {
    const char* file;
    ui::Rgb colour;
    int width, height;  // of the part the screen shows
  } cases[] = {
      {"exact.png", kRed, 256, 176}, {"large.bmp", kGreen, 256, 176}, {"small.gif", kRed, 100, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    ui::Screen& screen = editor.Screen();
    const ui::Image& picture = pictures[Path(c.file)];
    ASSERT_TRUE(editor.Template() != nullptr);
    EXPECT_EQ(*editor.Template(), picture);
    EXPECT_EQ(screen.Pixel(0, 0), c.colour);
    const bool whole = c.width == picture.width && c.height == picture.height;
    const ui::Rgb corner = whole ? ui::Rgb{1, 2, 3} : c.colour;
    EXPECT_EQ(screen.Pixel(c.width - 1, c.height - 1), corner);
    // A smaller picture leaves the rest of the screen in the paper colour.
    if (c.width < 256) {
      EXPECT_EQ(screen.Pixel(c.width, 0), Paper());
    }
    if (c.height < 176) {
      EXPECT_EQ(screen.Pixel(0, c.height), Paper());
    }
    EXPECT_FALSE(Picker().IsShown());
  }
}

TEST_F(Templates, ThePreviewsShowTheCutAndTheWholePicture) {
  OpenPicker();
  Picker().Select("File1", "large.bmp");
  const auto& cut = Picker().Get<ui::PictureControl>("Picture1").Picture();
  const auto& whole = Picker().Get<ui::PictureControl>("Image2").Picture();
  ASSERT_TRUE(cut && whole);
  EXPECT_EQ(*whole, pictures[Path("large.bmp")]);
  EXPECT_EQ(cut->width, 256);
  EXPECT_EQ(cut->height, 176);
  EXPECT_EQ(cut->At(255, 175), kGreen);
  // The screen is only changed by "&Abrir".
  EXPECT_FALSE((editor.Template() != nullptr));
}

// A box with code generation on, from its top-left to its bottom-right corner.
void DrawBox(core::TestEditor& t, int left, int top, int right, int bottom) {
  t.window.Click("Option4");
  t.window.MouseDown(left, top);
  t.window.MouseUp(right, bottom);
}

// A solid fill pressed at (x, y).
void SolidFill(core::TestEditor& t, int x, int y) {
  t.window.Click("Option5");
  t.window.MouseDown(x, y);
  t.window.MouseUp(x, y);
}

// How many pixels strictly inside the box the drawing holds as ink.
int InkInside(core::TestEditor& t, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top + 1; y < bottom; ++y) {
    for (int x = left + 1; x < right; ++x) count += t.editor.Document().canvas.Ink(x, y);
  }
  return count;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A photo-like picture: every pixel a colour of its own, as a scan's noise.
ui::Image Noise(int width, int height) {
  ui::Image picture = ui::SolidImage(width, height, {});
  std::uint32_t state = 24;
  for (ui::Rgb& pixel : picture.pixels) {
    state = state * 1664525u + 1013904223u;
    pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
             static_cast<std::uint8_t>(state >> 8)};
  }
  return picture;
}

// The fills read the drawing alone, never the template (the Spectrum never
// sees it): inside a box over a noisy template, shown, at 0 % or hidden, the
// solid fill fills the whole inside, one DRAW row for every inner row.
TEST_F(Templates, AFillInsideABoxOverATemplateFillsTheWholeBox) {
  pictures[Path("exact.png")] = Noise(256, 176);
  Load("exact.png");
  editor.window.Click("Check3");
  const struct {
    const char* what;
    int strength;
    bool visible;
  } views[] = {{"shown", 100, true}, {"at 0 %", 0, true}, {"hidden", 100, false}};
  int rows = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(views[i].what);
    editor.window.Scroll("HScrollTemplateStrength", views[i].strength);
    if ((editor.Check("CheckTemplateVisible").Value() != 0) != views[i].visible) {
      editor.window.Click("CheckTemplateVisible");
    }
    const int left = 10 + 80 * i, top = 30, right = left + 40, bottom = 90;
    DrawBox(editor, left, top, right, bottom);
    SolidFill(editor, left + 20, 60);
    EXPECT_EQ(InkInside(editor, left, top, right, bottom), 39 * 59);
    EXPECT_EQ(editor.Screen().Pixel(left + 1, top + 1), kInkBlack);
    EXPECT_NE(editor.Screen().Pixel(right + 1, top), kInkBlack) << "the fill stays in the box";
    rows += 59;
    EXPECT_EQ(Occurrences(editor.Box("Text3").Text(), "DRAW 38,0:"), rows);
  }
}

// Loading or removing a template leaves the drawing as the listing draws it:
// the strokes stay in view over the template and after it, and a fill
// afterwards stays inside them.
TEST_F(Templates, LoadingAndRemovingATemplateLeaveTheDrawing) {
  editor.window.Click("Check3");
  DrawBox(editor, 20, 30, 60, 90);
  const std::string listing = editor.Box("Text3").Text();
  Load("small.gif");  // 100 x 50, red
  EXPECT_EQ(editor.Screen().Pixel(20, 30), kInkBlack);
  EXPECT_EQ(editor.Screen().Pixel(21, 31), kRed);
  EXPECT_EQ(editor.Box("Text3").Text(), listing);

  editor.window.Click("Command29");
  EXPECT_EQ(editor.Template(), nullptr);
  EXPECT_EQ(editor.Screen().Pixel(20, 30), kInkBlack);
  EXPECT_EQ(editor.Screen().Pixel(60, 90), kInkBlack);
  EXPECT_EQ(editor.Screen().Pixel(21, 31), Paper());
  EXPECT_EQ(editor.Box("Text3").Text(), listing);

  SolidFill(editor, 40, 60);
  EXPECT_EQ(InkInside(editor, 20, 30, 60, 90), 39 * 59);
  EXPECT_EQ(editor.Screen().Pixel(100, 100), Paper()) << "the fill stays in the box";
  EXPECT_EQ(Occurrences(editor.Box("Text3").Text(), "DRAW 38,0:"), 59);
}

// A template chosen while a fill lets events run waits for the fill's row
// to end, and is loaded whole.
TEST_F(Templates, ATemplateChosenDuringAFillIsLoadedAfterIt) {
  editor.window.Click("Option5");  // the solid fill
  int pauses = 0;
  editor.platform.SetPendingEventsCallback([&] {
    if (++pauses == 2) editor.editor.Templates().LoadTemplate(Marked(8, 8, kRed));
  });
  editor.window.MouseDown(100, 100);
  editor.window.MouseUp(100, 100);
  editor.platform.SetPendingEventsCallback({});
  ASSERT_GE(pauses, 2);
  ASSERT_NE(editor.Template(), nullptr);
  EXPECT_EQ(editor.Template()->width, 8);
  EXPECT_EQ(editor.Screen().Pixel(3, 3), kRed);
}

// A file that gives no picture: the previews keep what they showed, and
// "&Abrir" says why, names the file and keeps the picker open for another
// choice; the screen stays as it was.
TEST_F(Templates, AFileThatGivesNoPictureIsReportedWithItsCause) {
  Load("exact.png");
  OpenPicker();
  Picker().Select("File1", "small.gif");
  Picker().Select("File1", "BROKEN.JPG");
  EXPECT_EQ(*Picker().Get<ui::PictureControl>("Image2").Picture(), pictures[Path("small.gif")]);
  Picker().Click("Command1");
  EXPECT_EQ(*editor.Template(), pictures[Path("exact.png")]);
  EXPECT_TRUE(Picker().IsShown());
  ASSERT_EQ(editor.platform.Messages().size(), 1u);
  EXPECT_EQ(editor.platform.Messages().back().text,
            "  No se ha podido leer la imagen:\r\r  " + Path("BROKEN.JPG") +
                "\r\r  Motivo: no es una imagen que el editor pueda leer (JPEG, GIF, BMP o PNG), "
                "o está incompleta.\r\r  Elija otra imagen.");
  EXPECT_EQ(editor.platform.Messages().back().icon, ui::Icon::Exclamation);
}

// Why each file gives no template, found before any decoder opens it where
// the file system tells: what is no plain file (a named pipe would keep the
// decoder waiting for a writer), a loop of links, a file not there or that
// this user may not read; then the platform's own reason: no picture, or
// one too large to decode (the size its header gives).
TEST_F(Templates, EachFileThatGivesNoTemplateSaysWhy) {
  ASSERT_EQ(mkfifo(Path("pipe.png").c_str(), 0666), 0);
  fs::create_symlink("loop.png", Path("loop.png"));
  fs::create_directory(Path("folder.png"));
  std::ofstream(Path("locked.png")) << "x";
  pictures[Path("locked.png")] = Marked(8, 8, kRed);
  ASSERT_EQ(chmod(Path("locked.png").c_str(), 0), 0);
  const struct {
    std::string path, reason;
  } cases[] = {
      {Path("pipe.png"), "es una tubería con nombre (FIFO), no un archivo normal"},
      {"/dev/zero", "es un dispositivo, no un archivo normal"},
      {Path("folder.png"), "es una carpeta, no un archivo"},
      {Path("loop.png"), "sus enlaces simbólicos forman un bucle"},
      {Path("missing.png"), "el archivo no existe"},
      {Path("locked.png"), "no tiene permiso para leerlo"},
      {Path("BROKEN.JPG"),
       "no es una imagen que el editor pueda leer (JPEG, GIF, BMP o PNG), o está incompleta"},
  };
  const std::size_t requests = editor.platform.PictureRequests().size();
  for (const auto& c : cases) {
    const test_support::ChildRun run = test_support::RunUnprivileged([&](std::string& text) {
      const TemplatePicture read = LoadTemplatePicture(editor.platform, c.path);
      text = read.problem;
      return read.picture.has_value() ? 1 : 0;
    });
    ASSERT_EQ(run.failure, "") << c.path;
    EXPECT_EQ(run.status, 0) << c.path;
    EXPECT_EQ(run.text, c.reason);
  }
  // Only the readable file reached the platform (in this process; the
  // unprivileged children count their own).
  if (geteuid() != 0) {
    EXPECT_EQ(editor.platform.PictureRequests().size(), requests + 1);
  }

  // The decoder's reason, where the build has one: a PNG whose header gives
  // 2900 x 2900 pixels of 16 bits a channel, 64 MB and more decoded.
  if (!ui::headless::HeadlessPlatform::CanDecodePictures()) return;
  editor.platform.SetPictureLoader({});
  std::ofstream(Path("deep.png"), std::ios::binary) << PngHeader(2900, 2900, 16, 6);
  const TemplatePicture deep = LoadTemplatePicture(editor.platform, Path("deep.png"));
  EXPECT_FALSE(deep.picture.has_value());
  EXPECT_EQ(deep.problem,
            "la imagen es demasiado grande: 2900 x 2900 puntos ocuparían 65 MB al leerla, y el "
            "límite es de 64 MB. Redúzcala antes con un programa de dibujo: una plantilla ocupa "
            "256 x 176 puntos");
}

// A picture deleted or spoilt after its preview was shown: "&Abrir" says so
// and keeps the picker open, the screen as it was.
TEST_F(Templates, APictureGoneSinceItsPreviewIsReported) {
  Load("small.gif");
  for (const char* name : {"exact.png", "large.bmp"}) {
    SCOPED_TRACE(name);
    OpenPicker();
    Picker().Select("File1", name);
    pictures.erase(Path(name));
    fs::remove(Path(name));
    const std::size_t shown = editor.platform.Messages().size();
    Picker().Click("Command1");
    ASSERT_EQ(editor.platform.Messages().size(), shown + 1);
    const ui::headless::ShownMessage& message = editor.platform.Messages().back();
    EXPECT_EQ(message.title, "Advertencia - Plumio");
    EXPECT_NE(message.text.find("No se ha podido leer la imagen:\r\r  " + Path(name)),
              std::string::npos);
    EXPECT_EQ(message.icon, ui::Icon::Exclamation);
    EXPECT_TRUE(Picker().IsShown());
    EXPECT_EQ(*editor.Template(), pictures[Path("small.gif")]);
    Picker().Click("Command2");
  }
}

// A keyboard-only user: the arrow keys move through the files with the
// previews following, and Enter loads the highlighted one.
TEST_F(Templates, TheKeysChooseAndEnterLoads) {
  OpenPicker();  // BROKEN.JPG, exact.png, large.bmp, small.gif
  Picker().FocusByKeyboard("File1");
  const auto& whole = Picker().Get<ui::PictureControl>("Image2").Picture();
  Picker().PressKey("File1", ui::headless::Key::Down);  // BROKEN.JPG: no preview
  EXPECT_FALSE(whole.has_value());
  Picker().PressKey("File1", ui::headless::Key::End);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(*whole, pictures[Path("small.gif")]);
  Picker().PressKey("File1", ui::headless::Key::Up);
  EXPECT_EQ(*whole, pictures[Path("large.bmp")]);
  Picker().PressKey("File1", ui::headless::Key::Enter);
  EXPECT_FALSE(Picker().IsShown());
  EXPECT_EQ(*editor.Template(), pictures[Path("large.bmp")]);
}

TEST_F(Templates, AbrirWithNothingSelectedOnlyClosesThePicker) {
  Load("exact.png");
  const std::size_t requests = editor.platform.PictureRequests().size();
  OpenPicker();  // the folder read again: no file selected
  Picker().Click("Command1");
  EXPECT_EQ(*editor.Template(), pictures[Path("exact.png")]);
  EXPECT_FALSE(Picker().IsShown());
  EXPECT_EQ(editor.platform.PictureRequests().size(), requests);
}

TEST_F(Templates, TemplatePathFollowsTheListsWhileThePickerIsLoaded) {
  OpenPicker();
  Formopen& picker = *editor.editor.Templates().TemplatePicker();
  Picker().FireTimer("Timer1", 1);
  EXPECT_EQ(picker.TemplatePath, folder.string() + "/");
  Picker().Get<ui::FileList>("File1").SetSelectedName("small.gif");
  Picker().FireTimer("Timer1", 1);
  EXPECT_EQ(picker.TemplatePath, Path("small.gif"));
  EXPECT_EQ(Picker().Get<ui::Timer>("Timer1").Interval(), 100);
  // Cancelled: emptied, and the timer no longer fills it in.
  Picker().Click("Command2");
  EXPECT_FALSE(Picker().IsShown());
  EXPECT_EQ(picker.TemplatePath, "");
  Picker().FireTimer("Timer1", 1);
  EXPECT_EQ(picker.TemplatePath, "");
}

TEST_F(Templates, AfterAbrirThePickerComesBackWhereItWas) {
  Load("small.gif");
  editor.window.Click("Command28");
  EXPECT_EQ(Picker().Get<ui::DirList>("Dir1").Path(), folder.string());
  EXPECT_EQ(Picker().Get<ui::FileList>("File1").SelectedName(), "small.gif");
  Picker().Click("Command1");
  // After a cancel it loads afresh: the pattern is set again.
  editor.window.Click("Command28");
  Picker().Get<ui::FileList>("File1").SetPattern("*.txt");
  Picker().UserClose();
  editor.window.Click("Command28");
  EXPECT_EQ(Picker().Get<ui::FileList>("File1").Pattern(), kPicturePattern);
}

TEST_F(Templates, ADriveThatCannotBeReadAsksToRetryOrFallsBack) {
  const std::string missing = (folder / "no-such-drive").string();
  editor.platform.SetDrives({"/", folder.string(), missing});
  OpenPicker();
  Picker().Select("Drive1", folder.string());
  EXPECT_EQ(Picker().Get<ui::DirList>("Dir1").Path(), folder.string());
  EXPECT_TRUE(editor.platform.Messages().empty());

  editor.platform.QueueAnswer(ui::kRetry);
  editor.platform.QueueAnswer(ui::kCancel);
  Picker().Select("Drive1", missing);
  const auto& messages = editor.platform.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title, "Advertencia - Plumio");
  EXPECT_EQ(messages[0].text, "No es posible leer en la Unidad " + ui::DriveCaption(missing) +
                                  "\r\rAsegúrese que la Unidad esté cerrada");
  EXPECT_EQ(messages[0].buttons, ui::Buttons::RetryCancel);
  EXPECT_EQ(messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Picker().Get<ui::DriveList>("Drive1").Drive(), "C:");
  EXPECT_EQ(Picker().Get<ui::DirList>("Dir1").Path(), ui::CurrentFolder());
  EXPECT_EQ(Picker().Get<ui::FileList>("File1").Path(), ui::CurrentFolder());
}

// In English the picker's warnings are whole English messages.
TEST_F(Templates, WarnsInEnglish) {
  const std::string missing = (folder / "no-such-drive").string();
  editor.platform.SetDrives({"/", folder.string(), missing});
  OpenPicker();
  Picker().Select("File1", "exact.png");
  pictures.erase(Path("exact.png"));
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  Picker().Click("Command1");
  editor.platform.QueueAnswer(ui::kCancel);
  Picker().Select("Drive1", missing);
  const auto& messages = editor.platform.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "  The image could not be read:\r\r  " + Path("exact.png") +
                                  "\r\r  Reason: it is not an image the editor can read (JPEG, "
                                  "GIF, BMP or PNG), or it is cut short.\r\r  Choose another "
                                  "image.");
  EXPECT_EQ(messages[1].text, "Drive " + ui::DriveCaption(missing) +
                                  " cannot be read\r\rMake sure the drive is closed");
  for (const auto& message : messages) EXPECT_EQ(message.title, "Warning - Plumio");
}

TEST_F(Templates, TheTemplateStaysThroughAPaperChange) {
  Load("small.gif");
  Plot(10, 10);
  editor.window.Click("Command3");                 // PAPER 2
  EXPECT_EQ(editor.Screen().Pixel(10, 10), kRed);  // the stroke is gone
  EXPECT_EQ(editor.Screen().Pixel(150, 100), Paper());
  EXPECT_NE(Paper(), (ui::Rgb{192, 192, 192}));
  EXPECT_TRUE((editor.Template() != nullptr));
}

// The paper shows through a transparent picture wherever it is shown: the
// screen (with the paper of the moment), the previews and the zoom.
TEST_F(Templates, TheTransparentPartsOfATemplateShowThePaper) {
  ui::Image picture = ui::SolidImage(2, 1, kRed);
  picture.alpha = {255, 0};
  pictures[Path("small.gif")] = picture;
  const ui::Image on_paper{2, 1, {kRed, Paper()}};
  OpenPicker();
  Picker().Select("File1", "small.gif");
  EXPECT_EQ(*Picker().Get<ui::PictureControl>("Picture1").Picture(), on_paper);
  EXPECT_EQ(*Picker().Get<ui::PictureControl>("Image2").Picture(), on_paper);
  Picker().Click("Command1");
  EXPECT_EQ(editor.Screen().Pixel(1, 0), Paper());
  editor.window.Click("Command16");
  EXPECT_EQ(*Zoom().Get<ui::PictureControl>("Image1").Picture(), on_paper);

  editor.window.Click("Command3");  // PAPER 2
  EXPECT_EQ(editor.Screen().Pixel(0, 0), kRed);
  EXPECT_EQ(editor.Screen().Pixel(1, 0), Paper());
  EXPECT_EQ(*editor.Template(), picture);
}

TEST_F(Templates, Command29RemovesTheTemplateAndLeavesTheStrokesAndTheCode) {
  for (bool with_template : {true, false}) {
    SCOPED_TRACE(with_template);
    if (with_template) Load("exact.png");
    Plot(10, 10);
    editor.editor.DocumentInPlace().generator.LineModeSegments = 3;
    const std::string listing = editor.Box("Text3").Text();
    const double line_number = editor.editor.DocumentInPlace().generator.LineNumber;
    editor.window.Click("Command29");
    EXPECT_FALSE((editor.Template() != nullptr));
    for (int x : {0, 255}) EXPECT_EQ(editor.Screen().Pixel(x, 10), Paper()) << x;
    EXPECT_EQ(editor.Screen().Pixel(10, 10), kInkBlack);
    EXPECT_EQ(editor.editor.DocumentInPlace().generator.LineModeSegments, 0);
    EXPECT_EQ(editor.Box("Text3").Text(), listing);
    EXPECT_EQ(editor.editor.DocumentInPlace().generator.LineNumber, line_number);
  }
}

TEST_F(Templates, TheZoomOpensAtTwiceTheScreenWithTheTemplateAndLeavesTheClipboard) {
  Load("large.bmp");
  editor.platform.SetClipboardText("lo que copió el usuario");
  editor.window.Click("Command16");
  EXPECT_TRUE(Zoom().IsShown());
  EXPECT_FALSE(Zoom().IsModal());
  EXPECT_EQ(Zoom().Caption(), "Plumio - Zoom de la plantilla en uso ");
  EXPECT_EQ(Zoom().InnerWidth(), 512);
  EXPECT_EQ(Zoom().InnerHeight(), 352);
  auto& image = Zoom().Get<ui::PictureControl>("Image1");
  EXPECT_EQ(image.Width(), 512);
  EXPECT_EQ(image.Height(), 352);
  EXPECT_EQ(*image.Picture(), pictures[Path("large.bmp")]);  // the whole picture
  EXPECT_EQ(editor.platform.ClipboardText(), "lo que copió el usuario");
  // Not modal: drawing goes on.
  Plot(5, 5);
}

TEST_F(Templates, TheZoomedImageFollowsTheWindowsSize) {
  Load("exact.png");
  editor.window.Click("Command16");
  auto& image = Zoom().Get<ui::PictureControl>("Image1");
  Zoom().UserResize(700, 300);
  EXPECT_EQ(image.Width(), 700);
  EXPECT_EQ(image.Height(), 300);
  // A size change the resize event did not report is caught by the timer.
  Zoom().Resize(400, 250);
  Zoom().FireTimer("Timer1", 1);
  EXPECT_EQ(image.Width(), 400);
  EXPECT_EQ(image.Height(), 250);
  EXPECT_EQ(Zoom().Get<ui::Timer>("Timer1").Interval(), 500);
}

TEST_F(Templates, ALaterZoomBringsTheOpenWindowForwardWithItsOldPicture) {
  Load("exact.png");
  editor.window.Click("Command16");
  Load("small.gif");
  editor.window.Click("Command16");
  EXPECT_EQ(Zoom().BroughtToFront(), 1);
  auto& image = Zoom().Get<ui::PictureControl>("Image1");
  EXPECT_EQ(*image.Picture(), pictures[Path("exact.png")]);
  // Closed and zoomed again: the current template, at the opening size.
  Zoom().UserResize(300, 200);
  Zoom().UserClose();
  editor.window.Click("Command16");
  EXPECT_EQ(*image.Picture(), pictures[Path("small.gif")]);
  EXPECT_EQ(image.Width(), 512);
}

TEST_F(Templates, WithoutATemplateTheZoomWindowOpensEmpty) {
  editor.window.Click("Command16");
  EXPECT_TRUE(Zoom().IsShown());
  EXPECT_FALSE(Zoom().Get<ui::PictureControl>("Image1").Picture().has_value());
  // Closing the main window closes the zoom window too.
  editor.window.UserClose();
  EXPECT_FALSE(Zoom().IsShown());
}

TEST(PickerPaths, JoinsFolderAndName) {
  EXPECT_EQ(JoinPath("/home/ana", "a.png"), "/home/ana/a.png");
  EXPECT_EQ(JoinPath("/", "a.png"), "/a.png");
  EXPECT_EQ(JoinPath("/home/ana", ""), "/home/ana/");
}

}  // namespace
}  // namespace templates
