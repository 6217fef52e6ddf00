// The focus: lost before got, one holder for every window, moves that a
// handler redirects, and values set by the logic that move nothing.
#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
using FocusContract = Contract<D>;
TYPED_TEST_SUITE(FocusContract, Drivers, DriverNames);

TYPED_TEST(FocusContract, AClickMovesItLostBeforeGotAndLabelsTakeNone) {
  Window& w =
      this->Open({this->Logged(Kind::TextBox, "Text1"), this->Logged(Kind::CommandButton, "Go"),
                  this->Logged(Kind::Label, "Lab")});
  this->driver.Click(w, "Text1");
  this->driver.Click(w, "Lab");
  this->driver.Click(w, "Go");
  EXPECT_EQ(this->log, (Log{"Text1.got", "Lab.click", "Text1.lost", "Go.got", "Go.click"}));
  EXPECT_TRUE(w.Get<CommandButton>("Go").HasFocus());
  EXPECT_FALSE(w.Get<TextBox>("Text1").HasFocus());
}

TYPED_TEST(FocusContract, TheLogicMovesItToControlsThatCanHoldIt) {
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1"),
                          this->Logged(Kind::TextBox, "Text2"), this->Logged(Kind::Label, "Lab")});
  w.Get<TextBox>("Text1").SetFocus();
  w.Get<TextBox>("Text1").SetFocus();  // has it already
  w.Get<TextBox>("Text2").SetFocus();
  w.Get<Label>("Lab").SetFocus();  // a label takes none
  w.Get<TextBox>("Text1").SetEnabled(false);
  w.Get<TextBox>("Text1").SetFocus();  // nor a disabled control
  this->driver.Settle();
  EXPECT_EQ(this->log, (Log{"Text1.got", "Text1.lost", "Text2.got"}));
  EXPECT_TRUE(w.Get<TextBox>("Text2").HasFocus());
}

// "Validate and refocus": the box's lost-focus handler (which may complain
// first) takes the focus back. That is the one move; the control it was
// leaving for gets nothing. A complaint also takes the click that caused it:
// the user let go of the button while the message box was shown.
template <class D>
void RefocusingBox(Contract<D>& t, bool complains) {
  Window* w = nullptr;
  ControlSpec refocusing = t.Logged(Kind::TextBox, "Text1");
  refocusing.on.lost_focus = [&t, &w, complains] {
    t.log.push_back("Text1.lost");
    if (complains) {
      t.driver.GetPlatform().MessageBox("Fuera de rango", "Advertencia - Plumio", Buttons::Ok,
                                        Icon::Exclamation);
    }
    w->Get<TextBox>("Text1").SetFocus();
  };
  w = &t.Open({refocusing, t.Logged(Kind::TextBox, "Text2"), t.Logged(Kind::CommandButton, "Go")});
  t.driver.Focus(*w, "Text1");
  t.log.clear();
  t.driver.Focus(*w, "Text2");
  EXPECT_EQ(t.log, (Log{"Text1.lost", "Text1.got"}));
  t.log.clear();
  t.driver.Click(*w, "Text2");
  EXPECT_EQ(t.log, (Log{"Text1.lost", "Text1.got"}));
  t.log.clear();
  t.driver.Click(*w, "Go");
  EXPECT_EQ(t.log, complains ? (Log{"Text1.lost", "Text1.got"})
                             : (Log{"Text1.lost", "Text1.got", "Go.click"}));
  EXPECT_TRUE(w->Get<TextBox>("Text1").HasFocus());
}

TYPED_TEST(FocusContract, AMoveALostFocusHandlerRedirectsIsNoSecondMove) {
  RefocusingBox(*this, false);
}

TYPED_TEST(FocusContract, AMoveRedirectedAfterAComplaintIsNoSecondMoveEither) {
  RefocusingBox(*this, true);
}

// The logic hides or disables the control being edited, or shows a window:
// no handler runs, and the holder stays until the user moves on.
TYPED_TEST(FocusContract, HidingDisablingOrShowingMovesNothing) {
  Window& w =
      this->Open({this->Logged(Kind::TextBox, "Text1"), this->Logged(Kind::TextBox, "Text2"),
                  this->Logged(Kind::CommandButton, "Go")});
  Window& dialog = this->driver.GetPlatform().CreateWindow(
      {.name = "Dialog", .controls = {this->Logged(Kind::TextBox, "Text9")}});
  this->driver.Click(w, "Text1");
  this->log.clear();
  auto& text1 = w.Get<TextBox>("Text1");
  text1.SetVisible(false);
  this->driver.Settle();
  text1.SetVisible(true);
  text1.SetEnabled(false);
  this->driver.Settle();
  text1.SetEnabled(true);
  dialog.Show(false);
  this->driver.Settle();
  dialog.Hide();
  dialog.Show(true);
  this->driver.Settle();
  dialog.Hide();
  this->driver.Settle();
  EXPECT_EQ(this->log, Log{});
  EXPECT_TRUE(text1.HasFocus());
  this->driver.Click(w, "Go");
  EXPECT_EQ(this->log, (Log{"Text1.lost", "Go.got", "Go.click"}));
}

TYPED_TEST(FocusContract, OneHolderForEveryWindow) {
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1")});
  Window& other = this->Open({this->Logged(Kind::CommandButton, "Ok")}, "Other");
  this->driver.Click(w, "Text1");
  this->driver.Click(other, "Ok");
  EXPECT_EQ(this->log, (Log{"Text1.got", "Text1.lost", "Ok.got", "Ok.click"}));
  EXPECT_FALSE(w.Get<TextBox>("Text1").HasFocus());
}

}  // namespace
}  // namespace ui::contract
