// Windows: the close box, message boxes and their answers, a window whose
// handlers were silenced, and the idle timer that runs work in steps.
#include <algorithm>

#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
using WindowContract = Contract<D>;
TYPED_TEST_SUITE(WindowContract, Drivers, DriverNames);

TYPED_TEST(WindowContract, TheCloseBoxHidesTheWindowAndRunsItsUnloadOnce) {
  Window* w = nullptr;
  int unloads = 0;
  w = &this->driver.Open({.name = "Form2", .unload = [&] {
                            ++unloads;
                            w->Close();  // does nothing from in here
                          }});
  this->driver.CloseBox(*w);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(unloads, 1);
}

TYPED_TEST(WindowContract, MessageBoxesReturnTheAnswerChosen) {
  Platform& platform = this->driver.GetPlatform();
  std::vector<Answer> answers;
  ControlSpec go = this->Logged(Kind::CommandButton, "Go");
  go.on.click = [&] {
    answers.push_back(platform.MessageBox("a", "T", Buttons::OkCancel, Icon::None));
    answers.push_back(platform.MessageBox("b", "T", Buttons::RetryCancel, Icon::Exclamation));
    answers.push_back(platform.MessageBox("c", "T", Buttons::Ok, Icon::Information));
    answers.push_back(platform.MessageBox("d", "T", Buttons::RetryCancel, Icon::None));
  };
  Window& w = this->Open({go});
  this->driver.WhenMessageBox(kCancel);
  this->driver.WhenMessageBox(kRetry);
  this->driver.WhenMessageBox(kCancel);  // an OK box closed: OK
  this->driver.Click(w, "Go");
  EXPECT_EQ(answers, (std::vector<Answer>{kCancel, kRetry, kOk, kRetry}));
  EXPECT_EQ(this->driver.MessagesShown(),
            (std::vector<std::string>{"T | a", "T | b", "T | c", "T | d"}));
}

// The close question: the close box asks first, a "no" keeps the window with
// nothing run, a "yes" closes it as before; the logic's own Close asks nothing.
TYPED_TEST(WindowContract, TheCloseBoxAsksTheCloseQuestionFirst) {
  Window* w = nullptr;
  std::vector<std::string> calls;
  bool let_go = false;
  w = &this->driver.Open({.name = "Form2",
                          .unload = [&] { calls.push_back("unload"); },
                          .resize = {},
                          .query_unload =
                              [&] {
                                calls.push_back("query");
                                return let_go;
                              }});
  this->driver.CloseBox(*w);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"query"}));
  let_go = true;
  this->driver.CloseBox(*w);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"query", "query", "unload"}));
  w->Show(false);
  this->driver.Settle();
  let_go = false;
  w->Close();
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"query", "query", "unload", "unload"}));
}

// A question with Save, Discard and Cancel, and one with Yes and No: each
// answer comes back, and closing the box is Cancel, or No where there is none.
TYPED_TEST(WindowContract, QuestionBoxesReturnTheirOwnAnswers) {
  Platform& platform = this->driver.GetPlatform();
  std::vector<Answer> answers;
  ControlSpec go = this->Logged(Kind::CommandButton, "Go");
  go.on.click = [&] {
    for (int i = 0; i < 3; ++i) {
      answers.push_back(platform.MessageBox("s", "T", Buttons::SaveDiscardCancel, Icon::Question));
    }
    for (int i = 0; i < 2; ++i) {
      answers.push_back(platform.MessageBox("y", "T", Buttons::YesNo, Icon::Question));
    }
  };
  Window& w = this->Open({go});
  for (Answer answer : {kSave, kDiscard, kCancel, kYes, kCancel}) {
    this->driver.WhenMessageBox(answer);
  }
  this->driver.Click(w, "Go");
  EXPECT_EQ(answers, (std::vector<Answer>{kSave, kDiscard, kCancel, kYes, kNo}));
}

// Only the user's resizing runs the resize handler; the inside is never
// larger than the outer size.
TYPED_TEST(WindowContract, TheUsersResizeRunsTheResizeHandler) {
  int resized = 0;
  Window& w = this->driver.Open({.name = "Form1",
                                 .controls = {{.kind = Kind::Label, .name = "Label1"}},
                                 .resize = [&resized] { ++resized; }});
  w.Resize(500, 400);
  this->driver.Settle();
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(w.Width(), 500);
  EXPECT_EQ(w.Height(), 400);
  this->driver.ResizeByUser(w, 620, 450);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(w.Width(), 620);
  EXPECT_EQ(w.Height(), 450);
  EXPECT_LE(w.InnerWidth(), w.Width());
  EXPECT_LE(w.InnerHeight(), w.Height());
}

TYPED_TEST(WindowContract, RandomNumbersLieInZeroToOne) {
  Platform& platform = this->driver.GetPlatform();
  double low = 1, high = 0;
  for (int i = 0; i < 1000; ++i) {
    const double value = platform.Random();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.1);
  EXPECT_GT(high, 0.9);
}

// The logic object went first: nothing reaches its handlers any more.
TYPED_TEST(WindowContract, ASilencedWindowRunsNoHandler) {
  ControlSpec timer = this->Logged(Kind::Timer, "Tick");
  timer.interval_ms = 20;
  Window& w = this->driver.Open({.name = "Main",
                                 .controls = {this->Logged(Kind::CommandButton, "Go"), timer,
                                              this->Logged(Kind::Screen, "Scr")},
                                 .unload = [this] { this->log.push_back("unload"); }});
  this->driver.LetTimerTick(w, "Tick", 1);
  ASSERT_FALSE(this->log.empty());
  EXPECT_EQ(this->log.back(), "Tick.timer");
  this->log.clear();
  w.Silence();
  this->driver.Click(w, "Go");
  this->driver.Press(w, 3, 3);
  this->driver.Release(w, 3, 3);
  this->driver.LetTimerTick(w, "Tick", 2);
  this->driver.CloseBox(w);
  EXPECT_EQ(this->log, Log{});
}

// Work in steps: an idle timer that a click enables ticks once the click's
// handler has returned, tick after tick, until it disables itself.
TYPED_TEST(WindowContract, AnIdleTimerTicksAfterTheHandlerThatEnabledItUntilItStops) {
  Window* w = nullptr;
  Log seen;
  ControlSpec steps{.kind = Kind::Timer, .name = "Steps", .enabled = false, .idle = true};
  steps.on.timer = [&] {
    seen.push_back("tick");
    if (seen.size() == 5) w->Get<Timer>("Steps").SetEnabled(false);
  };
  ControlSpec go{.kind = Kind::CommandButton, .name = "Go"};
  go.on.click = [&] {
    seen.push_back("click");
    w->Get<Timer>("Steps").SetEnabled(true);
    seen.push_back("click ends");
  };
  w = &this->Open({go, steps});
  this->driver.Click(*w, "Go");
  this->driver.Settle();
  EXPECT_EQ(seen, (Log{"click", "click ends", "tick", "tick", "tick"}));
  EXPECT_FALSE(w->Get<Timer>("Steps").Enabled());
}

// The logic object that ran the work went between two steps.
TYPED_TEST(WindowContract, ASilencedWindowsIdleTimerTicksNoMore) {
  Window* w = nullptr;
  int ticks = 0;
  ControlSpec steps{.kind = Kind::Timer, .name = "Steps", .enabled = false, .idle = true};
  steps.on.timer = [&] {
    if (++ticks == 2) w->Silence();
  };
  ControlSpec go{.kind = Kind::CommandButton, .name = "Go"};
  go.on.click = [&] { w->Get<Timer>("Steps").SetEnabled(true); };
  w = &this->Open({go, steps});
  this->driver.Click(*w, "Go");
  this->driver.Settle();
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace ui::contract
