// The menu bar: entries chosen with the mouse or their shortcut, ticks,
// entries that take nothing, and Esc and Enter in a window that asks for them.
#include <algorithm>
#include <stdexcept>

#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
class MenusContract : public Contract<D> {
 public:
  // Archivo with Guardar (Ctrl+S); Ver with the tick Rejilla (Ctrl+G); a text
  // box to hold the focus. Each entry logs its name and its tick.
  Window& OpenMenus() {
    const auto entry = [this](const char* name, const char* menu, const char* keys,
                              bool checkable) {
      ControlSpec spec{.kind = Kind::MenuItem, .name = name, .caption = name, .container = menu};
      spec.shortcut = keys;
      spec.checkable = checkable;
      spec.on.click = [this, name] {
        this->log.push_back(std::string(name) + "=" +
                            std::to_string(window_->template Get<MenuItem>(name).Value()));
      };
      return spec;
    };
    window_ = &this->Open({{.kind = Kind::Menu, .name = "MenuFile", .caption = "Archivo"},
                           entry("MenuFileSave", "MenuFile", "ctrl+s", false),
                           {.kind = Kind::Menu, .name = "MenuView", .caption = "Ver"},
                           entry("MenuViewGrid", "MenuView", "Ctrl+G", true),
                           this->Logged(Kind::TextBox, "Text1")});
    return *window_;
  }

  // Chooses, and keeps what the headless platform refuses out of the case.
  void TryChoose(Window& window, const std::string& entry) {
    try {
      this->driver.ChooseMenuEntry(window, entry);
    } catch (const std::runtime_error&) {
    }
  }

 private:
  Window* window_ = nullptr;
};
TYPED_TEST_SUITE(MenusContract, Drivers, DriverNames);

TYPED_TEST(MenusContract, AnEntryRunsByMouseAndByShortcutAndTheFocusStays) {
  Window& w = this->OpenMenus();
  this->driver.Focus(w, "Text1");
  this->log.clear();
  this->driver.ChooseMenuEntry(w, "MenuFileSave");
  this->driver.PressShortcut(w, "Ctrl+S");
  EXPECT_EQ(this->log, (Log{"MenuFileSave=0", "MenuFileSave=0"}));
  EXPECT_TRUE(w.Find("Text1")->HasFocus());
  EXPECT_EQ(w.Get<MenuItem>("MenuFileSave").Shortcut(), "Ctrl+S");
  EXPECT_FALSE(w.Get<MenuItem>("MenuFileSave").Checkable());
}

// The handler sees the tick as the choice left it.
TYPED_TEST(MenusContract, ACheckableEntryTogglesBeforeItsHandlerRuns) {
  Window& w = this->OpenMenus();
  auto& grid = w.Get<MenuItem>("MenuViewGrid");
  this->driver.ChooseMenuEntry(w, "MenuViewGrid");
  EXPECT_EQ(grid.Value(), 1);
  this->driver.PressShortcut(w, "Ctrl+G");
  EXPECT_EQ(grid.Value(), 0);
  EXPECT_EQ(this->log, (Log{"MenuViewGrid=1", "MenuViewGrid=0"}));
}

TYPED_TEST(MenusContract, SettingFromTheLogicRunsNoHandler) {
  Window& w = this->OpenMenus();
  auto& grid = w.Get<MenuItem>("MenuViewGrid");
  auto& save = w.Get<MenuItem>("MenuFileSave");
  grid.SetValue(1);
  save.SetValue(1);  // not checkable: stays unticked
  grid.SetCaption("Rejilla");
  save.SetEnabled(false);
  save.SetEnabled(true);
  w.Get<Menu>("MenuView").SetCaption("Vista");
  EXPECT_TRUE(this->log.empty());
  EXPECT_EQ(grid.Value(), 1);
  EXPECT_EQ(save.Value(), 0);
  EXPECT_EQ(grid.Caption(), "Rejilla");
  EXPECT_EQ(w.Get<Menu>("MenuView").Caption(), "Vista");
}

// A disabled or hidden entry, or one of a disabled or hidden menu, takes
// neither the mouse nor its shortcut; given back, it runs again.
TYPED_TEST(MenusContract, AnEntryThatIsOffRunsNothing) {
  Window& w = this->OpenMenus();
  const struct {
    const char* control;
    bool hide;  // else disable
  } cases[] = {
      {"MenuViewGrid", false}, {"MenuViewGrid", true}, {"MenuView", false}, {"MenuView", true}};
  for (const auto& c : cases) {
    Control& control = *w.Find(c.control);
    c.hide ? control.SetVisible(false) : control.SetEnabled(false);
    this->TryChoose(w, "MenuViewGrid");
    this->driver.PressShortcut(w, "Ctrl+G");
    EXPECT_TRUE(this->log.empty()) << c.control << (c.hide ? " hidden" : " disabled");
    EXPECT_EQ(w.Get<MenuItem>("MenuViewGrid").Value(), 0) << c.control;
    c.hide ? control.SetVisible(true) : control.SetEnabled(true);
    this->driver.PressShortcut(w, "Ctrl+G");
    this->driver.ChooseMenuEntry(w, "MenuViewGrid");
    EXPECT_EQ(this->log, (Log{"MenuViewGrid=1", "MenuViewGrid=0"})) << c.control;
    this->log.clear();
  }
}

// An entry may show a shortcut of the window: the key stays the window's,
// also while the entry is off. Two entries with one key are a fault.
TYPED_TEST(MenusContract, AnEntryShowsAShortcutOfTheWindow) {
  std::vector<ControlSpec> controls{{.kind = Kind::Menu, .name = "MenuEdit", .caption = "Editar"},
                                    {.kind = Kind::MenuItem,
                                     .name = "MenuEditUndo",
                                     .caption = "Deshacer",
                                     .container = "MenuEdit",
                                     .enabled = false,
                                     .shortcut = "Ctrl+Z",
                                     .on = {.click = [this] { this->log.push_back("entry"); }}},
                                    {.kind = Kind::TextBox, .name = "Text1"}};
  Window& w =
      this->driver.Open({.name = "Main",
                         .controls = controls,
                         .shortcuts = {{"ctrl+z", [this] { this->log.push_back("window"); }}}});
  this->driver.PressShortcut(w, "Ctrl+Z");
  w.Get<MenuItem>("MenuEditUndo").SetEnabled(true);
  this->driver.PressShortcut(w, "Ctrl+Z");
  this->driver.ChooseMenuEntry(w, "MenuEditUndo");
  EXPECT_EQ(this->log, (Log{"window", "window", "entry"}));
  EXPECT_EQ(w.Get<MenuItem>("MenuEditUndo").Shortcut(), "Ctrl+Z");
  EXPECT_EQ(w.Get<MenuItem>("MenuEditUndo").Caption(), "Deshacer");

  controls.push_back(controls[1]);
  controls.back().name = "MenuEditAgain";  // no window shortcut this time
  EXPECT_THROW(this->driver.GetPlatform().CreateWindow({.name = "Twice", .controls = controls}),
               std::logic_error);
  controls.pop_back();
  controls[1].shortcut = "Ctrl+Nothing";
  EXPECT_THROW(this->driver.GetPlatform().CreateWindow({.name = "Bad", .controls = controls}),
               std::logic_error);
}

// A dialog: Esc closes it as its close box does, Enter presses its default
// button wherever the focus is, except in a multi-line box the user types in.
TYPED_TEST(MenusContract, EscClosesAndEnterPressesTheDefaultButton) {
  bool let_go = false;
  ControlSpec save = this->Logged(Kind::CommandButton, "Command1");
  save.default_button = true;
  ControlSpec notes = this->Logged(Kind::TextBox, "Text2");
  notes.multi_line = true;
  ControlSpec help = this->Logged(Kind::TextBox, "Text3");
  help.multi_line = true;
  help.locked = true;
  Window& w = this->driver.Open({.name = "Formsave",
                                 .controls = {this->Logged(Kind::TextBox, "Text1"), notes, help,
                                              save, this->Logged(Kind::CommandButton, "Command2")},
                                 .unload = [this] { this->log.push_back("unload"); },
                                 .query_unload =
                                     [&] {
                                       this->log.push_back("query");
                                       return let_go;
                                     },
                                 .escape_closes = true});
  for (const char* holder : {"Text1", "Text3", "Command2"}) {
    this->driver.Focus(w, holder);
    this->log.clear();
    this->driver.PressShortcut(w, "Enter");
    EXPECT_EQ(this->log, (Log{"Command1.click"})) << holder;
  }
  // What the box makes of it is its own (a line break on Qt); the button stays.
  this->driver.Focus(w, "Text2");
  this->log.clear();
  this->driver.PressShortcut(w, "Enter");
  EXPECT_EQ(std::count(this->log.begin(), this->log.end(), "Command1.click"), 0);
  w.Get<CommandButton>("Command1").SetEnabled(false);
  this->driver.Focus(w, "Text1");
  this->log.clear();
  this->driver.PressShortcut(w, "Enter");
  EXPECT_EQ(this->log, Log{});

  this->driver.PressShortcut(w, "Esc");
  EXPECT_EQ(this->log, (Log{"query"}));
  EXPECT_TRUE(w.IsShown());
  let_go = true;
  this->log.clear();
  this->driver.PressShortcut(w, "Esc");
  EXPECT_EQ(this->log, (Log{"query", "unload"}));
  EXPECT_FALSE(w.IsShown());
}

TYPED_TEST(MenusContract, EscAndEnterDoNothingInAWindowThatDoesNotAsk) {
  Window& w = this->Open(
      {this->Logged(Kind::TextBox, "Text1"), this->Logged(Kind::CommandButton, "Command1")});
  this->driver.Focus(w, "Text1");
  this->log.clear();
  this->driver.PressShortcut(w, "Esc");
  this->driver.PressShortcut(w, "Enter");
  EXPECT_TRUE(this->log.empty());
  EXPECT_TRUE(w.IsShown());
}

}  // namespace
}  // namespace ui::contract
