// The help window and the web links on the headless editor.
#include <gtest/gtest.h>

#include <string>

#include "core/test_editor.h"
#include "help/help_links.h"
#include "help/web_addresses.h"

namespace help {
namespace {

using help::kBasinDownloadAddress;
using help::kUdgToolPageAddress;
using help::kUmbrellaPageAddress;
using help::kWebPageAddress;

class Help : public ::testing::Test {
 protected:
  ui::headless::HeadlessWindow& HelpWindow() { return editor.platform.Window("Form2"); }
  ui::headless::HeadlessWindow& OpenHelp() {
    editor.window.Click("Command36");
    return HelpWindow();
  }

  core::TestEditor editor;
};

TEST_F(Help, TheHelpButtonOpensOneWindowAndBringsItForward) {
  OpenHelp();
  EXPECT_TRUE(HelpWindow().IsShown());
  EXPECT_FALSE(HelpWindow().IsModal());
  EXPECT_EQ(HelpWindow().Caption(), "Plumio - Ayuda integrada ...");
  const int fronts = HelpWindow().BroughtToFront();
  OpenHelp();
  EXPECT_EQ(HelpWindow().BroughtToFront(), fronts + 1);
  int help_windows = 0;
  for (const auto& window : editor.platform.Windows()) help_windows += window->Name() == "Form2";
  EXPECT_EQ(help_windows, 1);
  // Closed and opened again: the same window, shown.
  HelpWindow().UserClose();
  OpenHelp();
  EXPECT_TRUE(HelpWindow().IsShown());
  // Closing the main window closes the help window.
  editor.window.UserClose();
  EXPECT_FALSE(HelpWindow().IsShown());
}

TEST_F(Help, SevenSectionsOfReadOnlyTextEachWithItsOwnLightColour) {
  OpenHelp();
  const struct {
    const char* heading;
    const char* caption;
    const char* box;
  } sections[] = {
      {"Label1", "GÉNESIS DEL PROGRAMA", "Text3"}, {"Label2", "CONSEJOS DEL AUTOR", "Text7"},
      {"Label3", "PORTABILIDAD", "Text6"},         {"Label4", "PANEL DE COLORES", "Text1"},
      {"Label5", "MODO DE DIBUJO", "Text2"},       {"Label7", "PANTALLA SIMULADA", "Text4"},
      {"Label8", "GENERADOR DE CÓDIGO", "Text5"}};
  std::vector<ui::Rgb> colours;
  for (const auto& s : sections) {
    SCOPED_TRACE(s.caption);
    EXPECT_EQ(HelpWindow().Get<ui::Label>(s.heading).Caption(), s.caption);
    const auto& box = HelpWindow().Control(s.box);
    EXPECT_TRUE(box.Spec().multi_line);
    const std::string text = HelpWindow().Get<ui::TextBox>(s.box).Text();
    EXPECT_GT(text.size(), 300u);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_EQ(text.find('\n', 0) == 0, false);
    EXPECT_THROW(HelpWindow().Type(s.box, "x"), std::runtime_error);
    const ui::Rgb back = HelpWindow().Get<ui::TextBox>(s.box).BackColour();
    EXPECT_GE(std::min({back.r, back.g, back.b}), 220);
    for (const ui::Rgb& other : colours) EXPECT_NE(back, other);
    colours.push_back(back);
  }
  // The tips are five and numbered.
  const std::string tips = HelpWindow().Get<ui::TextBox>("Text7").Text();
  for (const char* number : {"1. ", "2. ", "3. ", "4. ", "5. "}) {
    EXPECT_NE(tips.find(number), std::string::npos) << number;
  }
}

// The first tip is about a small screen: it points to the zoom the window
// offers (the selector's x1 to x4 and the View menu's entry), not to the
// desktop's resolution as if there were none.
TEST_F(Help, TheFirstTipPointsToTheZoom) {
  OpenHelp();
  const std::string tips = HelpWindow().Get<ui::TextBox>("Text7").Text();
  const std::string first = tips.substr(0, tips.find("\r\n"));
  EXPECT_EQ(first.find("no se puede agrandar"), std::string::npos) << first;
  EXPECT_NE(first.find("x1 a x4"), std::string::npos) << first;
  EXPECT_NE(first.find(editor.window.Get<ui::MenuItem>("MenuViewZoomIn").Caption()),
            std::string::npos)
      << first;
}

TEST_F(Help, TheBannerReadsTheSameOnBothWindows) {
  OpenHelp();
  EXPECT_EQ(editor.Caption("Label32"), kBannerCaption);
  EXPECT_EQ(HelpWindow().Get<ui::Label>("Label32").Caption(), kBannerCaption);
  EXPECT_EQ(HelpWindow().Get<ui::CommandButton>("Command1").Caption(), "Descargar BASin ...");
  EXPECT_EQ(HelpWindow().Get<ui::CommandButton>("Command1").ToolTip(),
            " Descarga la utilidad BASinC completa desde un servidor seguro ");
}

// Each of the twelve links opens the page of its setting and changes nothing
// else: not the editor's fields, nor the listings, nor the screen.
TEST_F(Help, EveryLinkOpensItsPageAndNothingElse) {
  const struct {
    const char* window;
    const char* control;
    std::string address;
  } links[] = {{"Tramolux", "Label32", kUmbrellaPageAddress},
               {"Tramolux", "Image15", kUmbrellaPageAddress},
               {"Tramolux", "Image2", kUmbrellaPageAddress},
               {"Tramolux", "Image4", kWebPageAddress},
               {"Tramolux", "Image8", kUdgToolPageAddress},
               {"Form2", "Command1", kBasinDownloadAddress},
               {"Form2", "Image1", kWebPageAddress},
               {"Form2", "Label6", kWebPageAddress},
               {"Form2", "Image15", kUmbrellaPageAddress},
               {"Form2", "Image2", kUmbrellaPageAddress},
               {"Form2", "Label32", kUmbrellaPageAddress},
               {"Formsave", "Label19", kWebPageAddress}};  // last: the save dialog is modal
  OpenHelp();
  // Something drawn and written, to see that it stays.
  editor.window.Click("Check3");
  editor.window.MouseDown(10, 10);
  editor.window.MouseUp(10, 10);
  const auto state = editor.editor.StateLines();
  const std::string listing = editor.Box("Text3").Text();
  const std::vector<ui::Rgb> pixels = editor.Screen().Pixels();
  for (const auto& link : links) {
    SCOPED_TRACE(std::string(link.window) + "." + link.control);
    if (std::string(link.window) == "Formsave") editor.window.Click("Command27");
    const std::size_t before = editor.platform.WebPageRequests().size();
    editor.platform.Window(link.window).Click(link.control);
    ASSERT_EQ(editor.platform.WebPageRequests().size(), before + 1);
    EXPECT_EQ(editor.platform.WebPageRequests().back().address, link.address);
    EXPECT_EQ(editor.editor.StateLines(), state);
    EXPECT_EQ(editor.Box("Text3").Text(), listing);
    EXPECT_EQ(editor.Screen().Pixels(), pixels);
  }
}

TEST_F(Help, APageThatCannotBeOpenedShowsNothing) {
  editor.platform.SetWebPageResult(false);
  editor.window.Click("Image4");
  EXPECT_EQ(editor.platform.WebPageRequests().size(), 1u);
  EXPECT_TRUE(editor.platform.Messages().empty());
}

TEST(WebAddresses, AreDistinctWebAddresses) {
  const std::string addresses[] = {kWebPageAddress, kUmbrellaPageAddress, kUdgToolPageAddress,
                                   kBasinDownloadAddress};
  for (const std::string& address : addresses) {
    EXPECT_TRUE(address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) << address;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(addresses[i], addresses[j]);
  }
}

}  // namespace
}  // namespace help
