// The Spectrum worker: the newest program wins, a stale run is cancelled,
// a run the newer program goes on from is not.
#include "core/spectrum_worker.h"

#include <gtest/gtest.h>

#include "core/test_editor.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace core {
namespace {

using std::chrono::milliseconds;

// Runs "slow" programs until cancelled or released, others at once; the
// report names the program, and the runner records how each run ended.
class FakeRunner : public SpectrumRunner {
 public:
  struct Log {
    std::mutex mutex;
    std::vector<std::string> ran, cancelled;
    bool release = false;
  };
  explicit FakeRunner(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  std::optional<SpectrumShown> Run(const std::string& program, const std::string& tape_name,
                                   const spectrum::Budget& budget) override {
    while (program.find("slow") != std::string::npos) {
      if (budget.cancel->load()) {
        std::lock_guard lock(log_->mutex);
        log_->cancelled.push_back(program);
        return std::nullopt;
      }
      budget.used->fetch_add(budget.tstates / 100);
      {
        std::lock_guard lock(log_->mutex);
        if (log_->release) break;
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
    std::lock_guard lock(log_->mutex);
    log_->ran.push_back(program);
    SpectrumShown shown;
    shown.report = program + (tape_name == "plumio" ? "" : " as " + tape_name);
    return shown;
  }
  std::string RomName() const override { return "fake"; }

 private:
  std::shared_ptr<Log> log_;
};

// Until the worker's run has started and used some of its budget.
void WaitUntilRunning(const SpectrumWorker& worker) {
  while (worker.BudgetUsed() == 0) std::this_thread::sleep_for(milliseconds(1));
}

struct Worker : ::testing::Test {
  std::shared_ptr<FakeRunner::Log> log = std::make_shared<FakeRunner::Log>();
  SpectrumWorker worker{std::make_unique<FakeRunner>(log), 10};
  void Release() {
    std::lock_guard lock(log->mutex);
    log->release = true;
  }
  std::vector<std::string> Ran() {
    std::lock_guard lock(log->mutex);
    return log->ran;
  }
  std::vector<std::string> Cancelled() {
    std::lock_guard lock(log->mutex);
    return log->cancelled;
  }
};

TEST_F(Worker, GivesTheResultOfTheNewestProgramOnce) {
  worker.Request("a", "plumio", false);
  const std::optional<SpectrumShown> a = worker.WaitAll();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->report, "a");
  EXPECT_FALSE(worker.WaitAll()) << "given once";
  EXPECT_FALSE(worker.Busy());
  EXPECT_EQ(worker.Request("a", "plumio", false), worker.Request("a", "plumio", true))
      << "asked already";
  EXPECT_FALSE(worker.Wait(milliseconds(20))) << "nothing runs again";
  EXPECT_EQ(worker.RomName(), "fake");
  // The same program on a tape of another name runs again, under that name.
  worker.Request("a", "loop", true);
  const std::optional<SpectrumShown> loop = worker.WaitAll();
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->report, "a as loop");
}

TEST_F(Worker, ANewProgramCancelsAStaleRun) {
  worker.Request("slow 1", "plumio", false);
  WaitUntilRunning(worker);
  EXPECT_FALSE(worker.Wait(milliseconds(10)));
  EXPECT_TRUE(worker.Busy());
  worker.Request("b", "plumio", false);
  const std::optional<SpectrumShown> b = worker.WaitAll();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->report, "b");
  EXPECT_EQ(Cancelled(), std::vector<std::string>{"slow 1"});
}

// A program that goes on from the one running lets it end; of the programs
// asked for meanwhile only the newest runs.
TEST_F(Worker, ARunTheNewProgramAddsToEndsAndOnlyTheNewestFollows) {
  worker.Request("slow 2", "plumio", false);
  WaitUntilRunning(worker);
  worker.Request("slow 2 c", "plumio", true);
  worker.Request("slow 2 c d", "plumio", true);
  Release();
  const std::optional<SpectrumShown> d = worker.WaitAll();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->report, "slow 2 c d");
  EXPECT_EQ(Ran(), (std::vector<std::string>{"slow 2", "slow 2 c d"}));
  EXPECT_TRUE(Cancelled().empty());
}

// A kept request runs to its end in its turn, whatever the view asks for
// after it, and its result waits to be taken; the view's requests go on as
// before around it.
TEST_F(Worker, AKeptRunIsNeitherCancelledNorSkippedAndItsResultWaits) {
  const std::uint64_t kept = worker.Request("slow 3", "plumio", false, true);
  WaitUntilRunning(worker);
  worker.Request("b", "plumio", false);
  worker.Request("c", "plumio", false);  // the view's newest: "b" is skipped
  EXPECT_FALSE(worker.TakeKept(kept, milliseconds(10))) << "still running";
  EXPECT_FALSE(worker.Wait(milliseconds(10))) << "the view's run waits its turn";
  Release();
  const std::optional<SpectrumShown> c = worker.WaitAll();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->report, "c");
  const std::optional<SpectrumShown> slow = worker.TakeKept(kept, std::nullopt);
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->report, "slow 3");
  EXPECT_FALSE(worker.TakeKept(kept, std::nullopt)) << "given once";
  EXPECT_EQ(Ran(), (std::vector<std::string>{"slow 3", "c"}));
  EXPECT_TRUE(Cancelled().empty());
  // Kept after the view's run of it ended, the result is still there.
  EXPECT_EQ(worker.Request("c", "plumio", false, true), worker.Request("c", "plumio", false));
  EXPECT_EQ(worker.TakeKept(worker.Request("c", "plumio", false), milliseconds(0))->report, "c");
}

// A kept request no longer wanted is cancelled like any stale run.
TEST_F(Worker, AForgottenKeptRunIsCancelled) {
  const std::uint64_t kept = worker.Request("slow 4", "plumio", false, true);
  WaitUntilRunning(worker);
  worker.Forget(kept);
  worker.Request("d", "plumio", false);
  ASSERT_TRUE(worker.WaitAll());
  EXPECT_EQ(Cancelled(), std::vector<std::string>{"slow 4"});
  EXPECT_FALSE(worker.TakeKept(kept, std::nullopt));
}

TEST(WorkerEnd, ClosingCancelsTheRunUnderWay) {
  auto log = std::make_shared<FakeRunner::Log>();
  {
    SpectrumWorker worker(std::make_unique<FakeRunner>(log), 10);
    worker.Request("slow for ever", "plumio", false);
    WaitUntilRunning(worker);
  }
  EXPECT_EQ(log->cancelled, std::vector<std::string>{"slow for ever"});
}

// In the window, a run that outlasts its brief wait comes in by the timer;
// after a while the status line says the program is running.
TEST(WindowSpectrumWait, ALongRunArrivesLaterAndShowsThatItRuns) {
  auto log = std::make_shared<FakeRunner::Log>();
  TestEditor t;
  t.window.Click("Check3");
  t.editor.Spectrum().SetSpectrum(std::make_unique<FakeRunner>(log), SpectrumWaits::kBriefly);
  EXPECT_FALSE(t.editor.Spectrum().SpectrumBusy());
  EXPECT_FALSE(t.window.Get<ui::ProgressBar>("ProgressSpectrumRun").Visible());
  const std::string shown = t.Caption("LabelSpectrumReport");
  t.TypeListing("Text3", t.Box("Text3").Text() + "\r\n100 REM slow");
  EXPECT_TRUE(t.editor.Spectrum().SpectrumBusy());
  EXPECT_TRUE(t.window.Get<ui::Timer>("TimerSpectrum").Enabled());
  EXPECT_EQ(t.Caption("LabelSpectrumReport"), shown) << "a short run shows nothing new";
  std::this_thread::sleep_for(milliseconds(250));
  t.window.FireTimer("TimerSpectrum", 1);
  EXPECT_NE(t.Caption("LabelSpectrumReport").find("ejecutando"), std::string::npos);
  const auto& bar = t.window.Get<ui::ProgressBar>("ProgressSpectrumRun");
  EXPECT_TRUE(bar.Visible());
  EXPECT_GT(bar.Value(), 0) << "the fake runner uses a hundredth of its budget a millisecond";
  {
    std::lock_guard lock(log->mutex);
    log->release = true;
  }
  while (t.editor.Spectrum().SpectrumBusy()) {
    std::this_thread::sleep_for(milliseconds(1));
    t.window.FireTimer("TimerSpectrum", 1);
  }
  EXPECT_NE(t.Caption("LabelSpectrumReport").find("100 REM slow"), std::string::npos)
      << t.Caption("LabelSpectrumReport");
  EXPECT_FALSE(t.window.Get<ui::Timer>("TimerSpectrum").Enabled());
  EXPECT_FALSE(bar.Visible());
}

// A listing that changes but not its program (a blank subroutine box) runs
// nothing new: the result in hand is its result, and no wait for it stays.
TEST(WindowSpectrumWait, AListingWhoseProgramStaysIsNotWaitedForAgain) {
  TestEditor t;
  t.window.Click("Check3");
  t.editor.Spectrum().SetSpectrum(std::make_unique<FakeRunner>(std::make_shared<FakeRunner::Log>()),
                                  SpectrumWaits::kBriefly);
  const std::string listing = t.Box("Text3").Text() + "\r\n100 PLOT 1,1";
  t.TypeListing("Text3", listing);
  const std::string program = t.editor.WholeProgramText();
  t.TypeListing("Text4", " ");
  ASSERT_EQ(t.editor.WholeProgramText(), program);
  for (int i = 0; i < 200 && t.editor.Spectrum().SpectrumBusy(); ++i) {
    std::this_thread::sleep_for(milliseconds(1));
    t.window.FireTimer("TimerSpectrum", 1);
  }
  EXPECT_FALSE(t.editor.Spectrum().SpectrumBusy());
  EXPECT_NE(t.editor.Spectrum().LastSpectrumRun()->report.find("100 PLOT 1,1"), std::string::npos);
}

// Ink drawn while code generation was off is in no program: the status line
// says so until the drawing is erased, and an undo brings the note back.
TEST(WindowSpectrumWait, InkDrawnWithoutCodeIsNamed) {
  TestEditor t;
  t.editor.Spectrum().SetSpectrum(
      std::make_unique<FakeRunner>(std::make_shared<FakeRunner::Log>()));
  const auto noted = [&] {
    return t.Caption("LabelSpectrumReport").find("Trazos sin código") != std::string::npos;
  };
  t.window.Click("Command6");  // PAPER 5 without code erases, adds no ink
  t.window.Click("Check3");
  EXPECT_FALSE(noted()) << t.Caption("LabelSpectrumReport");
  t.window.Click("Check3");
  t.window.Click("Option10");
  t.window.MouseDown(10, 10);
  t.window.MouseUp(50, 30);
  t.window.Click("Check3");
  EXPECT_TRUE(noted()) << t.Caption("LabelSpectrumReport");
  t.window.MouseDown(10, 100);
  t.window.MouseUp(50, 130);  // a stroke with code adds nothing to the note
  EXPECT_TRUE(noted());
  t.platform.QueueAnswer(ui::kOk);
  t.window.Click("Command30");  // the reset erases the drawing
  t.window.Click("Check3");
  EXPECT_FALSE(noted()) << t.Caption("LabelSpectrumReport");
  t.window.Click("CommandUndo");
  t.window.Click("CommandUndo");
  EXPECT_TRUE(noted());
}

// Without a usable ROM the reason stays in the Spectrum's line, in red,
// through later messages of the status line.
TEST(WindowSpectrumWait, AMissingRomIsToldAndStaysTold) {
  TestEditor t;
  t.editor.Spectrum().SetSpectrumUnavailable("No se puede leer la ROM /nada/48.rom");
  t.editor.ShowStatusMessage("Abierto casa.asc");
  EXPECT_EQ(t.Caption("LabelSpectrumReport"), "Spectrum: No se puede leer la ROM /nada/48.rom");
  EXPECT_EQ(t.window.Get<ui::Label>("LabelSpectrumReport").ForeColour(), (ui::Rgb{192, 0, 0}));
  t.window.Click("Check3");
  EXPECT_FALSE(t.Check("CheckSpectrumView").Enabled()) << "no view without a Spectrum";
  EXPECT_NE(t.Caption("LabelSpectrumReport").find("/nada/48.rom"), std::string::npos);
}

}  // namespace
}  // namespace core
