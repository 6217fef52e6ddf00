// Screen files (".scr") in the template picker: listed in any letter case,
// loaded in their cells' colours, and refused unless they hold 6912 bytes.
#include "templates/screen_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/test_editor.h"
#include "spectrum/display.h"

namespace templates {
namespace {

namespace fs = std::filesystem;

constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kBlue{0, 0, 128};
constexpr ui::Rgb kGrey{192, 192, 192};
constexpr ui::Rgb kBrightRed{255, 0, 0};
constexpr ui::Rgb kBrightYellow{255, 255, 0};

// A display file with marks in a few cells: at the top-left corner, on the
// second pixel row (in the Spectrum's order of rows, 256 bytes further on),
// at the drawing area's bottom-right corner, and a full row of ink on red
// paper below the drawing area.
std::string MarkedDisplay() {
  std::string display(6912, '\0');
  auto bits = [&](int x, int y, int value) {
    display[static_cast<std::size_t>(spectrum::BitmapOffset(x, y))] = static_cast<char>(value);
  };
  auto attribute = [&](int column, int row, int value) {
    display[static_cast<std::size_t>(6144 + row * 32 + column)] = static_cast<char>(value);
  };
  attribute(0, 0, 0x40 | (6 << 3) | 2);  // BRIGHT 1, PAPER 6, INK 2
  bits(0, 0, 0x80);
  attribute(1, 0, (1 << 3) | 7);  // PAPER 1, INK 7
  bits(8, 1, 0x01);
  attribute(31, 21, (7 << 3) | 1);  // PAPER 7, INK 1
  bits(248, 175, 0xFF);
  for (int x = 0; x < 256; x += 8) bits(x, 176, 0xFF);
  for (int column = 0; column < 32; ++column) attribute(column, 22, 2 << 3);
  return display;
}

class ScreenFiles : public ::testing::Test {
 protected:
  ScreenFiles()
      : folder(fs::temp_directory_path() /
               (std::string("plumio-screen-files-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder);
    Write("SHOT.SCR", MarkedDisplay());
    Write("short.scr", std::string(6911, '\0'));
    Write("long.Scr", std::string(6913, '\0'));
    Write("empty.scr", "");
    Write("notes.txt", "x");
  }
  ~ScreenFiles() override { fs::remove_all(folder); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  ui::headless::HeadlessWindow& Picker() { return editor.platform.Window("Formopen"); }
  void OpenPicker() {
    editor.window.Click("Command28");
    Picker().Select("Dir1", folder.string());
  }
  void Load(const std::string& name) {
    OpenPicker();
    Picker().Select("File1", name);
    Picker().Click("Command1");
  }

  fs::path folder;
  core::TestEditor editor;
};

TEST_F(ScreenFiles, AreListedInAnyCaseAndLoadInTheirCellsColours) {
  OpenPicker();
  const std::vector<std::string> files{"empty.scr", "long.Scr", "short.scr", "SHOT.SCR"};
  EXPECT_EQ(Picker().Get<ui::FileList>("File1").Files(), files);
  Picker().Select("File1", "SHOT.SCR");
  const auto& preview = Picker().Get<ui::PictureControl>("Picture1").Picture();
  ASSERT_TRUE(preview.has_value());
  Picker().Click("Command1");
  ASSERT_NE(editor.Template(), nullptr);
  const ui::Image& shown = *editor.Template();
  EXPECT_EQ(*preview, shown);
  ASSERT_EQ(shown.width, 256);
  ASSERT_EQ(shown.height, 176) << "the drawing area only";
  const struct {
    int x, y;
    ui::Rgb colour;
  } cases[] = {{0, 0, kBrightRed}, {1, 0, kBrightYellow}, {15, 1, kGrey},
               {14, 1, kBlue},     {15, 0, kBlue},        {255, 175, kBlue},
               {255, 174, kGrey},  {100, 100, kBlack},    {0, 175, kBlack}};
  for (const auto& c : cases) {
    EXPECT_EQ(shown.At(c.x, c.y), c.colour) << c.x << "," << c.y;
  }
  EXPECT_TRUE(shown.alpha.empty());
  EXPECT_EQ(editor.Screen().Pixel(0, 0), kBrightRed);
  EXPECT_EQ(editor.Screen().Pixel(1, 0), kBrightYellow);
}

// Not 6912 bytes: the previews keep what they showed, nothing is loaded,
// and "&Abrir" says why, keeping the picker open; so too for one spoilt
// after its preview was shown.
TEST_F(ScreenFiles, OfAnotherSizeAreRefusedWithTheirSize) {
  Load("SHOT.SCR");
  const ui::Image loaded = *editor.Template();
  Write("SHOT2.scr", MarkedDisplay());
  const struct {
    const char* name;
    const char* size;
  } cases[] = {
      {"short.scr", "6.911"}, {"long.Scr", "6.913"}, {"empty.scr", "0"}, {"SHOT2.scr", "6.913"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicker();
    Picker().Select("File1", c.name);
    if (std::string(c.name) == "SHOT2.scr") Write(c.name, MarkedDisplay() + "x");
    // SHOT2.scr was read whole for its preview, before it grew.
    EXPECT_EQ(Picker().Get<ui::PictureControl>("Image2").Picture(), loaded) << "kept as it was";
    const std::size_t shown = editor.platform.Messages().size();
    Picker().Click("Command1");
    ASSERT_EQ(editor.platform.Messages().size(), shown + 1);
    EXPECT_EQ(editor.platform.Messages().back().text,
              "  No se ha podido leer la imagen:\r\r  " + (folder / c.name).string() +
                  "\r\r  Motivo: es un archivo de pantalla (.scr) de " + c.size +
                  " bytes, y uno de Spectrum tiene 6.912.\r\r  Elija otra imagen.");
    EXPECT_TRUE(Picker().IsShown());
    EXPECT_EQ(*editor.Template(), loaded);
    Picker().Click("Command2");
  }
}

}  // namespace
}  // namespace templates
