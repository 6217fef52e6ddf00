// The controls: what the user's clicks do, which changes run handlers, and
// the values they read back.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
using ControlsContract = Contract<D>;
TYPED_TEST_SUITE(ControlsContract, Drivers, DriverNames);

TYPED_TEST(ControlsContract, ValuesSetByTheLogicRunNoHandler) {
  ControlSpec list = this->Logged(Kind::ListBox, "List1");
  list.items = {"A", "B", "C"};
  ControlSpec bar = this->Logged(Kind::HScrollBar, "Bar");
  bar.minimum = 2;
  bar.maximum = 26;
  ControlSpec multi = this->Logged(Kind::TextBox, "Text3");
  multi.multi_line = true;
  Window& w =
      this->Open({this->Logged(Kind::TextBox, "Text1"), multi,
                  this->Logged(Kind::CheckBox, "Check1"), this->Logged(Kind::OptionButton, "Opt1"),
                  this->Logged(Kind::OptionButton, "Opt2"), list, bar});
  w.Get<TextBox>("Text1").SetText("10");
  w.Get<TextBox>("Text1").Append("0");
  w.Get<TextBox>("Text3").SetText("\r\n10 PLOT 1,2");
  w.Get<TextBox>("Text3").Append("\r\n20 PLOT 3,4");
  w.Get<CheckBox>("Check1").SetValue(1);
  w.Get<OptionButton>("Opt2").SetValue(true);
  w.Get<ListControl>("List1").SetSelectedIndex(1);
  w.Get<ListControl>("List1").SelectText("C");
  w.Get<ScrollBar>("Bar").SetValue(100);
  this->driver.Settle();
  EXPECT_EQ(this->log, Log{});
  EXPECT_EQ(w.Get<TextBox>("Text1").Text(), "100");
  EXPECT_EQ(w.Get<ListControl>("List1").SelectedText(), "C");
  EXPECT_EQ(w.Get<ScrollBar>("Bar").Value(), 26);
}

// An item can be disabled and enabled again, in a list box and a drop-down
// list alike: every item starts enabled, and once enabled again the user's
// click chooses it. A drop-down list's disabled item still takes the
// logic's selection.
TYPED_TEST(ControlsContract, ListItemsCanBeDisabledAndEnabledAgain) {
  ControlSpec list = this->Logged(Kind::ListBox, "List1");
  list.items = {"x1", "x2", "x3"};
  ControlSpec combo = this->Logged(Kind::ComboBox, "Combo1");
  combo.items = list.items;
  Window& w = this->Open({list, combo});
  for (const char* name : {"List1", "Combo1"}) {
    SCOPED_TRACE(name);
    auto& items = w.Get<ListControl>(name);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(items.ItemEnabled(i)) << i;
    EXPECT_FALSE(items.ItemEnabled(3)) << "no such item";
    EXPECT_FALSE(items.ItemEnabled(-1)) << "no such item";
    items.SetItemEnabled(2, false);
    items.SetItemEnabled(7, false);  // nothing
    EXPECT_FALSE(items.ItemEnabled(2));
    EXPECT_TRUE(items.ItemEnabled(1));
    items.SetItemEnabled(2, true);
    EXPECT_TRUE(items.ItemEnabled(2));
    EXPECT_EQ(items.Items(), (std::vector<std::string>{"x1", "x2", "x3"}));
  }
  auto& combo_items = w.Get<ListControl>("Combo1");
  combo_items.SetItemEnabled(2, false);
  combo_items.SetSelectedIndex(2);
  EXPECT_EQ(combo_items.SelectedText(), "x3");
  this->driver.Settle();
  EXPECT_EQ(this->log, Log{});
  this->driver.ClickItem(w, "List1", "x3");
  EXPECT_EQ(w.Get<ListControl>("List1").SelectedText(), "x3");
  EXPECT_NE(std::find(this->log.begin(), this->log.end(), "List1.click"), this->log.end());
}

// Whatever the logic sets, a check box reads back 0 or 1; a click toggles
// it before its handler runs.
TYPED_TEST(ControlsContract, ACheckBoxIsTickedOrNot) {
  Window* w = nullptr;
  ControlSpec check = this->Logged(Kind::CheckBox, "Check1");
  check.on.click = [&] {
    this->log.push_back("click=" + std::to_string(w->Get<CheckBox>("Check1").Value()));
  };
  w = &this->Open({check});
  auto& box = w->Get<CheckBox>("Check1");
  for (auto [set, read] : {std::pair{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {7, 1}, {0, 0}}) {
    box.SetValue(set);
    EXPECT_EQ(box.Value(), read) << "set to " << set;
  }
  box.SetValue(2);
  this->driver.Click(*w, "Check1");
  this->driver.Click(*w, "Check1");
  EXPECT_EQ(this->log, (Log{"Check1.got", "click=0", "click=1"}));
}

// A command button's mark (the swatch of the colour in use) starts as
// declared and moves only when the logic moves it: setting it runs no
// handler, and a click runs the click handler and leaves the mark as it was.
TYPED_TEST(ControlsContract, ACommandButtonsMarkIsTheLogics) {
  Window* w = nullptr;
  const auto logged = [&](const char* name, bool marked) {
    ControlSpec button = this->Logged(Kind::CommandButton, name);
    button.marked = marked;
    button.on.click = [this, &w, name = std::string(name)] {
      this->log.push_back(name +
                          ".click marked=" + std::to_string(w->Get<CommandButton>(name).Marked()));
    };
    return button;
  };
  w = &this->Open({logged("Marked", true), logged("Plain", false)});
  auto& marked = w->Get<CommandButton>("Marked");
  auto& plain = w->Get<CommandButton>("Plain");
  EXPECT_TRUE(marked.Marked());
  EXPECT_FALSE(plain.Marked());
  this->driver.Click(*w, "Marked");
  this->driver.Click(*w, "Plain");
  EXPECT_TRUE(marked.Marked()) << "a click does not take the mark away";
  EXPECT_FALSE(plain.Marked()) << "nor does it give one";
  marked.SetMarked(false);
  plain.SetMarked(true);
  plain.SetMarked(true);
  this->driver.Settle();
  EXPECT_FALSE(marked.Marked());
  EXPECT_TRUE(plain.Marked());
  this->driver.Click(*w, "Plain");
  EXPECT_TRUE(plain.Marked());
  EXPECT_EQ(this->log, (Log{"Marked.got", "Marked.click marked=1", "Marked.lost", "Plain.got",
                            "Plain.click marked=0", "Plain.click marked=1"}));
}

TYPED_TEST(ControlsContract, OptionButtonsExcludeTheOthersOfTheirContainer) {
  ControlSpec a1 = this->Logged(Kind::OptionButton, "A1"),
              a2 = this->Logged(Kind::OptionButton, "A2");
  ControlSpec b1 = this->Logged(Kind::OptionButton, "B1");
  a1.container = a2.container = "GroupA";
  b1.container = "GroupB";
  a1.value = b1.value = 1;
  Window& w = this->Open({a1, a2, b1});
  this->driver.Click(w, "A2");
  this->driver.Click(w, "A2");  // selected already: its handler runs again
  EXPECT_TRUE(w.Get<OptionButton>("A2").Value());
  EXPECT_FALSE(w.Get<OptionButton>("A1").Value());
  EXPECT_TRUE(w.Get<OptionButton>("B1").Value());
  EXPECT_EQ(this->log, (Log{"A2.got", "A2.click", "A2.click"}));
  w.Get<OptionButton>("A1").SetValue(true);
  EXPECT_FALSE(w.Get<OptionButton>("A2").Value());
}

TYPED_TEST(ControlsContract, LabelsAndListsTakeClicksAndDoubleClicks) {
  ControlSpec list = this->Logged(Kind::ListBox, "List1");
  list.items = {"A", "B", "C"};
  Window& w = this->Open({this->Logged(Kind::Label, "Lab"), list});
  this->driver.Click(w, "Lab");
  this->driver.DoubleClick(w, "Lab");
  this->driver.ClickItem(w, "List1", "B");
  this->driver.DoubleClickItem(w, "List1", "C");
  EXPECT_EQ(this->log, (Log{"Lab.click", "Lab.click", "Lab.dblclick", "List1.got", "List1.click",
                            "List1.click", "List1.dblclick"}));
  EXPECT_EQ(w.Get<ListControl>("List1").SelectedText(), "C");
}

// A progress bar keeps what the logic sets within its range, which is
// 0..100 unless the declaration gives one; it shows no caption.
TYPED_TEST(ControlsContract, AProgressBarKeepsItsValueWithinItsRange) {
  ControlSpec given = this->Logged(Kind::ProgressBar, "Given");
  given.minimum = 10;
  given.maximum = 40;
  given.value = 5;
  ControlSpec reversed = this->Logged(Kind::ProgressBar, "Reversed");
  reversed.minimum = 50;
  reversed.maximum = 20;
  reversed.value = 70;
  Window& w = this->Open({this->Logged(Kind::ProgressBar, "Plain"), given, reversed});
  auto& plain = w.Get<ProgressBar>("Plain");
  auto& bar = w.Get<ProgressBar>("Given");
  EXPECT_EQ(std::pair(plain.Minimum(), plain.Maximum()), std::pair(0, 100));
  EXPECT_EQ(std::pair(bar.Minimum(), bar.Maximum()), std::pair(10, 40));
  EXPECT_EQ(bar.Value(), 10) << "a start value below the range";
  EXPECT_EQ(w.Get<ProgressBar>("Reversed").Maximum(), 100) << "no range: 0..100";
  EXPECT_EQ(w.Get<ProgressBar>("Reversed").Value(), 70);
  for (auto [set, plain_reads, bar_reads] : {std::tuple{37, 37, 37},
                                             {100, 100, 40},
                                             {101, 100, 40},
                                             {-1, 0, 10},
                                             {0, 0, 10},
                                             {25, 25, 25},
                                             {1 << 30, 100, 40}}) {
    plain.SetValue(set);
    bar.SetValue(set);
    EXPECT_EQ(plain.Value(), plain_reads) << "set to " << set;
    EXPECT_EQ(bar.Value(), bar_reads) << "set to " << set;
  }
  plain.SetCaption("50%");
  EXPECT_EQ(plain.Caption(), "");
  this->driver.Settle();
  EXPECT_EQ(this->log, Log{});
}

// The logic shows and hides the bar while a long run goes on; it never
// takes the focus, and nothing of this runs a handler.
TYPED_TEST(ControlsContract, AProgressBarIsShownAndHiddenWithoutHandlers) {
  ControlSpec progress = this->Logged(Kind::ProgressBar, "Progress");
  progress.tooltip = "Ejecutando";
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1"), progress});
  auto& bar = w.Get<ProgressBar>("Progress");
  this->driver.Focus(w, "Text1");
  EXPECT_EQ(bar.ToolTip(), "Ejecutando");
  for (bool visible : {false, true, false, true}) {
    bar.SetVisible(visible);
    bar.SetValue(visible ? 60 : 0);
    this->driver.Settle();
    EXPECT_EQ(bar.Visible(), visible);
  }
  EXPECT_EQ(bar.Value(), 60);
  bar.SetEnabled(false);
  EXPECT_FALSE(bar.Enabled());
  bar.SetEnabled(true);
  bar.SetFocus();
  this->driver.Settle();
  EXPECT_FALSE(bar.HasFocus());
  EXPECT_TRUE(w.Get<TextBox>("Text1").HasFocus());
  EXPECT_EQ(this->log, Log{"Text1.got"});
}

}  // namespace
}  // namespace ui::contract

namespace ui::contract {
namespace {

// What a screen reader says: the declared or set name, else the caption,
// else the tooltip, trimmed; a later caption counts.
TYPED_TEST(ControlsContract, EveryControlHasTheNameAScreenReaderSays) {
  ControlSpec named = this->Logged(Kind::CommandButton, "Named");
  named.caption = "x";
  named.tooltip = " Borra la pantalla ";
  named.accessible_name = "Borrar pantalla";
  ControlSpec captioned = this->Logged(Kind::CheckBox, "Captioned");
  captioned.caption = "Rejilla";
  captioned.tooltip = " Muestra las celdas ";
  ControlSpec picture = this->Logged(Kind::CommandButton, "Picture");
  picture.picture = "save";
  picture.tooltip = "  Guarda el listado  ";
  ControlSpec bare = this->Logged(Kind::TextBox, "Bare");
  Window& w = this->Open({named, captioned, picture, bare});
  EXPECT_EQ(w.Get<Control>("Named").AccessibleName(), "Borrar pantalla");
  EXPECT_EQ(w.Get<Control>("Captioned").AccessibleName(), "Rejilla");
  EXPECT_EQ(w.Get<Control>("Picture").AccessibleName(), "Guarda el listado");
  EXPECT_EQ(w.Get<Control>("Bare").AccessibleName(), "");
  w.Get<Control>("Captioned").SetCaption("Cuadrícula");
  EXPECT_EQ(w.Get<Control>("Captioned").AccessibleName(), "Cuadrícula");
  w.Get<Control>("Bare").SetToolTip(" Listado ");
  EXPECT_EQ(w.Get<Control>("Bare").AccessibleName(), "Listado");
  w.Get<Control>("Bare").SetAccessibleName("Código BASIC");
  EXPECT_EQ(w.Get<Control>("Bare").AccessibleName(), "Código BASIC");
  this->driver.Settle();
  EXPECT_EQ(this->log, Log{});
}

// A screen reader hears a control by its text, also one that changes later
// (a status line), and its tooltip as the explanation; an empty label is
// heard by its explanation. The interface says the same.
TYPED_TEST(ControlsContract, AScreenReaderHearsTheTextThenTheExplanation) {
  ControlSpec status = this->Logged(Kind::Label, "Status");
  status.tooltip = " Avisos del editor ";
  ControlSpec size = this->Logged(Kind::Label, "Size");
  size.caption = "Programa: 0 bytes";
  size.tooltip = " Tamaño del programa BASIC ";
  ControlSpec button = this->Logged(Kind::CommandButton, "Button");
  button.caption = "Guardar";
  button.tooltip = " Guarda el listado ";
  ControlSpec check = this->Logged(Kind::CheckBox, "Check");
  check.caption = "Rejilla";
  Window& w = this->Open({status, size, button, check});
  const auto heard = [&](const char* name) {
    const std::string said = this->driver.HeardName(w, name);
    const std::string explained = this->driver.HeardDescription(w, name);
    EXPECT_EQ(said, w.Get<Control>(name).AccessibleName()) << name;
    EXPECT_EQ(explained, w.Get<Control>(name).AccessibleDescription()) << name;
    return said + " | " + explained;
  };
  EXPECT_EQ(heard("Status"), "Avisos del editor | Avisos del editor");
  EXPECT_EQ(heard("Size"), "Programa: 0 bytes | Tamaño del programa BASIC");
  w.Get<Control>("Status").SetCaption("Guardado prueba.asc");
  w.Get<Control>("Size").SetCaption("Programa: 187 bytes · libres 41.289");
  w.Get<Control>("Button").SetCaption("Guardar como");
  w.Get<Control>("Check").SetCaption("Cuadrícula");
  EXPECT_EQ(heard("Status"), "Guardado prueba.asc | Avisos del editor");
  EXPECT_EQ(heard("Size"), "Programa: 187 bytes · libres 41.289 | Tamaño del programa BASIC");
  EXPECT_EQ(heard("Button"), "Guardar como | Guarda el listado");
  EXPECT_EQ(heard("Check"), "Cuadrícula | ");
  w.Get<Control>("Status").SetCaption("");
  EXPECT_EQ(heard("Status"), "Avisos del editor | Avisos del editor");
  EXPECT_EQ(this->log, Log{});
}

}  // namespace
}  // namespace ui::contract
