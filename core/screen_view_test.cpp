// The screen's zoom, grid and template view: session settings of the window
// that change what the screen shows and nothing of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "base/image.h"
#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kBlack{0, 0, 0};

// A red template with a black dot drawn at (2, 2): the strength blends the
// template over the paper, hiding it shows the paper, and the ink stays.
TEST(TemplateView, StrengthAndVisibilityBlendOverThePaperAndLeaveInkAndDocument) {
  TestEditor t;
  t.Run([&] { t.editor.Templates().LoadTemplate(ui::SolidImage(10, 10, {200, 0, 0})); });
  t.Prepare([](model::Drawing& d) { d.canvas.SetPixel(2, 2, kBlack); });
  const model::Drawing before = t.editor.Document();
  const std::size_t steps = t.editor.UndoSteps();
  const ui::Rgb paper = before.canvas.Paper();
  struct Case {
    int strength;
    bool visible;
    ui::Rgb paper_pixel;  // at (0, 0), under the template
  };
  for (const Case& c :
       {Case{100, true, {200, 0, 0}}, Case{50, true, ui::Over({200, 0, 0}, 128, paper)},
        Case{0, true, paper}, Case{100, false, paper}, Case{100, true, {200, 0, 0}}}) {
    SCOPED_TRACE(c.strength);
    t.window.Scroll("HScrollTemplateStrength", c.strength);
    if ((t.Check("CheckTemplateVisible").Value() != 0) != c.visible)
      t.window.Click("CheckTemplateVisible");
    EXPECT_EQ(t.Screen().Pixel(0, 0), c.paper_pixel);
    EXPECT_EQ(t.Screen().Pixel(2, 2), kBlack);
    EXPECT_EQ(t.Screen().Pixel(20, 20), paper);  // beyond the template
  }
  EXPECT_EQ(t.Caption("LabelTemplateStrengthValue"), "100 %");
  EXPECT_TRUE(t.editor.Document() == before);
  EXPECT_EQ(t.editor.UndoSteps(), steps);
}

// The selector, Ctrl+plus and Ctrl+minus set the factor within 1..4; a
// resize takes the factor that fits; the grid is the control's alone.
TEST(ScreenZoom, SelectorKeysAndResizeSetTheFactorAndTheGridStaysOutOfTheDocument) {
  TestEditor t;
  auto& screen = t.window.Get<ui::ScreenControl>("Picture1");
  auto& combo = t.window.Get<ui::ListControl>("ComboZoom");
  EXPECT_EQ(screen.Zoom(), 2);
  EXPECT_EQ(combo.SelectedText(), "x2");
  t.window.Select("ComboZoom", "x4");
  EXPECT_EQ(screen.Zoom(), 4);
  t.window.PressShortcut("Ctrl+Plus");
  EXPECT_EQ(screen.Zoom(), 4);
  for (int expected : {3, 2, 1, 1}) {
    t.window.PressShortcut("Ctrl+Minus");
    EXPECT_EQ(screen.Zoom(), expected);
    EXPECT_EQ(combo.SelectedIndex(), expected - 1);
  }
  t.window.PressShortcut("Ctrl+Plus");
  EXPECT_EQ(screen.Zoom(), 2);
  t.window.UserResize(800, 560);  // the screen alone fits x3 in a headless window
  EXPECT_EQ(screen.Zoom(), 3);
  EXPECT_EQ(combo.SelectedText(), "x3");
  t.window.UserResize(300, 200);
  EXPECT_EQ(screen.Zoom(), 1);

  const std::vector<ui::Rgb> pixels = t.Screen().Pixels();
  t.window.Click("CheckGrid");
  EXPECT_TRUE(screen.Grid());
  EXPECT_EQ(t.Screen().Pixels(), pixels);
  t.window.Click("CheckGrid");
  EXPECT_FALSE(screen.Grid());
}

// A zoom the display cannot hold is not offered: its selector item and the
// menu entry that would reach it are disabled, and nothing takes the
// screen there. On a small display the editor starts at the largest zoom
// it holds, the kept zoom left as the user set it. (A headless window's
// least size is the screen's: 256 x 176 a factor.)
TEST(ScreenZoom, AZoomTheDisplayCannotHoldIsNotOffered) {
  const struct {
    ui::Extent display;
    int largest;
  } cases[] = {{{1100, 800}, 4}, {{1023, 800}, 3}, {{600, 400}, 2}, {{300, 200}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largest);
    TestEditor t(c.display, {{"view/zoom", "3"}});
    auto& screen = t.window.Get<ui::ScreenControl>("Picture1");
    auto& combo = t.window.Get<ui::ListControl>("ComboZoom");
    const auto entry = [&t](const char* name) {
      return t.window.Get<ui::MenuItem>(name).Enabled();
    };
    EXPECT_EQ(screen.Zoom(), std::min(3, c.largest));
    EXPECT_EQ(combo.SelectedIndex(), screen.Zoom() - 1);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(combo.ItemEnabled(f - 1), f <= c.largest) << f;
    if (c.largest < 4) {
      EXPECT_THROW(t.window.Select("ComboZoom", "x4"), std::runtime_error);
    }
    t.editor.Screen().SetZoom(4);
    EXPECT_EQ(screen.Zoom(), c.largest);
    EXPECT_FALSE(entry("MenuViewZoomIn"));
    EXPECT_EQ(entry("MenuViewZoomOut"), c.largest > 1);
    t.window.PressShortcut("Ctrl+Plus");
    EXPECT_EQ(screen.Zoom(), c.largest);
    t.editor.Screen().SetZoom(1);
    EXPECT_EQ(entry("MenuViewZoomIn"), c.largest > 1);
    EXPECT_FALSE(entry("MenuViewZoomOut"));
  }
  // Starting small keeps the user's zoom for a larger display.
  TestEditor small({300, 200}, {{"view/zoom", "3"}});
  EXPECT_EQ(small.platform.Setting("view/zoom"), "3");
}

}  // namespace
}  // namespace core
