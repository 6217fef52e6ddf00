// The command registry on a headless window: controls declared from a
// command run it, and one Present sets their enabled states and ticks.
#include "editor/command_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/headless/headless_platform.h"

namespace editor {
namespace {

struct Fixture {
  CommandRegistry commands;
  bool grid = false;
  bool can_undo = false;
  int undos = 0;
  ui::headless::HeadlessPlatform platform;
  ui::headless::HeadlessWindow* window = nullptr;

  Fixture() {
    commands.Add("view.grid", {.caption = "Rejilla",
                               .run = [this] { grid = !grid; },
                               .checked = [this] { return grid; }});
    commands.Add("edit.undo", {.caption = "Deshacer",
                               .tooltip = " Deshacer (Ctrl+Z) ",
                               .icon = "undo",
                               .shortcut = "Ctrl+Z",
                               .run = [this] { ++undos; },
                               .enabled = [this] { return can_undo; }});
    ui::WindowSpec spec{.name = "W"};
    spec.controls.push_back({.kind = ui::Kind::Menu, .name = "MenuView", .caption = "Ver"});
    spec.controls.push_back(commands.MenuEntry("MenuViewGrid", "MenuView", "view.grid"));
    spec.controls.push_back({.kind = ui::Kind::Menu, .name = "MenuEdit", .caption = "Editar"});
    spec.controls.push_back(commands.MenuEntry("MenuEditUndo", "MenuEdit", "edit.undo"));
    spec.controls.push_back(commands.Button("CommandUndo", "edit.undo"));
    spec.controls.push_back({.kind = ui::Kind::CheckBox,
                             .name = "CheckGrid",
                             .on = {.click = [this] { commands.Run("view.grid"); }}});
    commands.Bind("CheckGrid", "view.grid");
    platform.CreateWindow(spec);
    window = &platform.Window("W");
    commands.Attach(*window);
    window->Show(false);
    commands.Present();
  }
  int Tick(const char* name) {
    if (auto* item = dynamic_cast<ui::MenuItem*>(window->Find(name))) return item->Value();
    return window->Get<ui::CheckBox>(name).Value();
  }
  bool Enabled(const char* name) { return window->Find(name)->Enabled(); }
};

TEST(CommandRegistry, ControlsAreDeclaredFromTheirCommand) {
  Fixture f;
  const auto& entry = f.window->Get<ui::MenuItem>("MenuEditUndo");
  EXPECT_EQ(entry.Caption(), "Deshacer");
  EXPECT_EQ(entry.Shortcut(), "Ctrl+Z");
  EXPECT_FALSE(entry.Checkable());
  EXPECT_TRUE(f.window->Get<ui::MenuItem>("MenuViewGrid").Checkable());
  const auto& button = f.window->Get<ui::CommandButton>("CommandUndo");
  EXPECT_EQ(button.ToolTip(), " Deshacer (Ctrl+Z) ");
  EXPECT_EQ(button.AccessibleName(), "Deshacer");
}

// Whichever control runs a tick command, every control bound to it shows
// the new state; enabled follows the command in the same loop.
TEST(CommandRegistry, OnePresentSetsEveryBoundControl) {
  Fixture f;
  EXPECT_FALSE(f.Enabled("MenuEditUndo"));
  EXPECT_FALSE(f.Enabled("CommandUndo"));
  for (const char* control : {"MenuViewGrid", "CheckGrid", "MenuViewGrid"}) {
    const bool was = f.grid;
    f.window->Click(control);
    EXPECT_NE(f.grid, was) << control;
    EXPECT_EQ(f.Tick("MenuViewGrid"), f.grid ? 1 : 0) << control;
    EXPECT_EQ(f.Tick("CheckGrid"), f.grid ? 1 : 0) << control;
  }
  f.can_undo = true;
  f.commands.Present();
  EXPECT_TRUE(f.Enabled("MenuEditUndo"));
  EXPECT_TRUE(f.Enabled("CommandUndo"));
  f.window->Click("CommandUndo");
  f.window->Click("MenuEditUndo");
  EXPECT_EQ(f.undos, 2);
  // A state changed behind the registry's back shows at the next Present.
  f.grid = !f.grid;
  f.commands.Present();
  EXPECT_EQ(f.Tick("CheckGrid"), f.grid ? 1 : 0);
}

TEST(CommandRegistry, RefusesWhatIsNotACommand) {
  CommandRegistry commands;
  commands.Add("a", {.run = [] {}});
  EXPECT_THROW(commands.Add("a", {.run = [] {}}), std::logic_error);
  EXPECT_THROW(commands.Add("b", {}), std::logic_error);
  EXPECT_THROW(commands.Run("c"), std::out_of_range);
  EXPECT_THROW(commands.Bind("X", "c"), std::out_of_range);
  EXPECT_TRUE(commands.Enabled("a"));
  EXPECT_FALSE(commands.Checked("a"));
  commands.Present();  // no window yet: nothing to do
}

}  // namespace
}  // namespace editor
