// The main window: the binding of the document (model/) to the window's
// controls. Every handler that changes the document runs as one edit (one
// undo step) through the model, and Present() then shows the document on the
// widgets; the drawing modes are the tools of draw/. The start-up, the
// shared attribute procedures, the mode buttons and the screen's pointer
// handling live here too.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "converter/program_measure.h"
#include "core/emulator_tapes.h"
#include "core/session.h"
#include "core/spectrum_view.h"
#include "core/spectrum_worker.h"
#include "draw/fill_tool.h"
#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/spray_tool.h"
#include "draw/toolbox.h"
#include "editor/command_registry.h"
#include "editor/document_session.h"
#include "files/program_file.h"
#include "help/help_links.h"
#include "input/open_listing.h"
#include "model/drawing.h"
#include "model/history.h"
#include "output/unsaved_work.h"
#include "templates/template_buttons.h"
#include "texts/language.h"
#include "ui/platform.h"
#include "ui/screen.h"

// The secondary windows, made at their first showing.
namespace output {
class Formsave;
}  // namespace output

namespace core {

class Tramolux : private draw::Host, private editor::Presenter {
  // The document, its history and the edits; declared first: the fields
  // below refer to it.
  editor::DocumentSession document_;
  model::Drawing& doc_ = document_.Document();
  draw::Gesture gesture_;
  Session session_;

 public:
  // Builds the window from its declaration and runs Form_Load. The window is
  // not shown; the caller shows it.
  explicit Tramolux(ui::Platform& platform);
  // The platform keeps the window: its handlers, which call into this
  // object, are silenced first.
  ~Tramolux();
  Tramolux(const Tramolux&) = delete;
  Tramolux& operator=(const Tramolux&) = delete;

  ui::Window& Window() { return window_; }
  // What the menu entries, the buttons bound to them and the window's keys
  // do, by id (core/commands.cpp).
  editor::CommandRegistry& Commands() { return commands_; }
  ProgramValues& Program() { return program_; }

  // The document, as the window shows it once Present() ran.
  const model::Drawing& Document() const { return document_.Document(); }
  // Runs `work` on the document as one undo step named `label` (nothing is
  // committed when the document did not change; all of it is taken back
  // when the work throws), then shows the document. An edit inside an edit
  // is part of it. While a fill lets events run, an edit waits: the fill
  // ends after its row, as STOP ends it, commits as one step, and the edit
  // then runs on the finished document as a step of its own. So `work` may
  // run after the caller returned: it must hold what it uses (capture by
  // value), never a reference to the caller's locals.
  void Edit(const std::string& label, const std::function<void()>& work,
            model::Merge merge = model::Merge::kNone) {
    document_.Edit(label, work, merge);
  }
  // The same for work on the document as a whole.
  void EditDocument(const std::string& label, const std::function<void(model::Drawing&)>& work) {
    Edit(label, [&] { work(doc_); });
  }
  // Shows the document on the widgets: the screen's changed tiles, the code
  // boxes' changed tails, the status labels, the switches and the UDG grid,
  // the undo and redo buttons.
  void Present() { document_.Present(); }
  // Neither while a fill runs: its step is not finished.
  bool CanUndo() const { return !fill_tool_.Running() && document_.History().CanUndo(); }
  bool CanRedo() const { return !fill_tool_.Running() && document_.History().CanRedo(); }
  std::size_t UndoSteps() const { return document_.History().UndoSteps(); }
  std::size_t RedoSteps() const { return document_.History().RedoSteps(); }
  const model::History<model::Drawing>& UndoHistory() const { return document_.History(); }
  // Undo and redo of the last document step, from their buttons and the
  // window's keys (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z).
  void CommandUndo_Click();
  void CommandRedo_Click();

  // The Spectrum view (core/spectrum_binding.cpp): with a Spectrum to run
  // the program on, the screen shows what it draws while code generation is
  // on and the box is ticked. The program runs in a thread of its own after
  // every change of the listing. `waits`: how long the window waits for a
  // run before it presents on and takes the result when it comes (a timer
  // polls); without a limit every change shows its run at once, which
  // scripts and tests rely on.
  // The main window's title: the program's name, the same in every
  // language; an opened or saved listing's name goes before it.
  static constexpr const char* kProgramTitle = "Plumio 1.01 - Brezomar Project";
  enum class SpectrumWaits { kForEveryRun, kBriefly };
  static constexpr double kSpectrumBudgetSeconds = 600;  // Spectrum time a run may take
  static constexpr int kBriefSpectrumWaitMs = 12;
  // Without a usable ROM: the reason (Spanish, naming the file) stays in
  // the Spectrum's status line, and the editor shows its own picture.
  void SetSpectrumUnavailable(const std::string& reason);
  // `budget_seconds`: the Spectrum time any run may take.
  void SetSpectrum(std::unique_ptr<SpectrumRunner> spectrum,
                   SpectrumWaits waits = SpectrumWaits::kForEveryRun,
                   double budget_seconds = kSpectrumBudgetSeconds);
  // The window's start once it is shown: the Spectrum on the ROM that
  // PLUMIO_ROM or the setting kRomSetting chooses, else on `usual_rom`
  // (empty: spectrum::UsualRomPath()); then the listing at `listing`, when
  // not empty. A chosen ROM that cannot be used never stops the start: the
  // usual ROM runs, and the status line says why the chosen one does not
  // (also after the listing opened).
  // Without any usable ROM the Spectrum's line says why.
  void StartUp(const std::string& listing, SpectrumWaits waits, const std::string& usual_rom = "");
  bool SpectrumViewShown() const;
  // The Spectrum's run of the program as it stands, loaded from a tape named
  // `tape_name` (empty: SpectrumTapeName()), waited for as long as it takes;
  // needs a Spectrum. For scripts and tests: the window itself never waits
  // for a run (see SpectrumRunsOf).
  const SpectrumShown& RunSpectrum(const std::string& tape_name = "");
  // The name the program's tape carries when saved (converter::TapeName):
  // that of the file it was saved to or opened from, else "plumio". The
  // Spectrum loads it under this name, so that its "Program: " line is the
  // tape's.
  std::string SpectrumTapeName() const;
  // Whether the editor has a Spectrum to run the program on.
  bool HasSpectrum() const { return spectrum_ != nullptr; }
  // The display file of RunSpectrum() as a ".scr" saves it
  // (DrawingDisplayFile), the program loaded under the name of the tape
  // saved beside `listing_path` (empty: SpectrumTapeName()); needs a
  // Spectrum. Waits, as RunSpectrum does.
  std::array<std::uint8_t, 6912> SpectrumScreenFile(const std::string& listing_path = "");
  // The same for the save, without waiting: `write` gets the display file of
  // `listing`'s run at once when the run is at hand (true), else once it
  // ended (false), from the timer. Until then a close waits for it: the
  // window closes once every such file is written.
  bool WithSpectrumScreenFile(const model::Listing& listing, const std::string& listing_path,
                              std::function<void(const std::array<std::uint8_t, 6912>&)> write);
  // Whether work still waits for the Spectrum's runs (a spray's dots, an
  // opened listing, a screen to save).
  bool SpectrumWaitsPending() const { return !spectrum_jobs_.empty(); }
  // The last run of the program, when there was one.
  const std::optional<SpectrumShown>& LastSpectrumRun() const { return spectrum_shown_; }
  // Whether a run of the program as it stands is still under way.
  bool SpectrumBusy() const;
  void TimerSpectrum_Timer();
  void CheckSpectrumView_Click();
  void LabelSpectrumReport_Click();  // selects the line the report names

  // The screen's zoom and grid, and how the template shows (core/screen_view.cpp).
  void ComboZoom_Click();
  void SetZoom(int factor);  // kept within 1..LargestZoom(); the selector follows
  int LargestZoom() const;
  void ZoomIn();       // Ctrl+plus
  void ZoomOut();      // Ctrl+minus
  void Form_Resize();  // the factor that fits the window's new size
  void CheckGrid_Click();
  void HScrollTemplateStrength_Change();
  void CheckTemplateVisible_Click();

  // The fields and program-wide values as name=value lines: numbers as
  // FormatNumber writes them, flags as 0 or 1.
  std::vector<std::pair<std::string, std::string>> StateLines() const;

  // Start-up and closing.
  void Form_Load();
  void Form_Unload();

  // Shared procedures.
  void ApplyAttributes();
  void RefreshAttributeLabels();

  // A mode button: entry `mode` of draw::Toolbox() was chosen.
  void ChooseMode(std::size_t mode);

  // Finishes the DRAW chain (the red "x" button).
  void Command43_Click();

  // Banner blink, every 500 ms.
  void Timer2_Timer();
  // The next row of the fill under way, when the window is idle.
  void TimerFill_Timer();
  bool FillRunning() const { return fill_tool_.Running(); }

  // The screen.
  void Picture1_MouseDown(const ui::MouseEvent& event);
  void Picture1_MouseMove(const ui::MouseEvent& event);
  void Picture1_MouseUp(const ui::MouseEvent& event);

  // Listing builder: the document's listing writer (model/generator.h).
  void AppendNumberedLine(const std::string& text) { Writer().AppendNumberedLine(text); }
  void StartBareNumberedLine() { Writer().StartBareNumberedLine(); }
  void ForgetLastStartedLine() { Writer().ForgetLastStartedLine(); }
  void AppendToListing(const std::string& text) { Writer().Append(text); }
  void AdvanceLineNumber() { Writer().AdvanceLineNumber(); }
  void AppendSubroutineLine(const std::string& text) { Writer().AppendSubroutineLine(text); }
  // Where the listing is shown once the edit is presented: the focus in
  // Text3, its end in view.
  void FocusListing() override;
  void RevealListingEnd() override;
  bool GenerationOn() const { return doc_.code_generation; }
  // For tests and benchmarks: the code-generation switch set without the
  // header its tick writes and without a step of its own; the next edit
  // records it with its work. Check3 shows it.
  void PresetCodeGeneration(bool on);

  // For tests and scripts that set up a state directly: the document (no
  // undo step records it, as PresetCodeGeneration), the tools' gesture and
  // the window's session.
  model::Drawing& DocumentInPlace() { return doc_; }
  draw::Gesture& Gesture() { return gesture_; }
  const draw::Gesture& Gesture() const { return gesture_; }
  Session& SessionState() { return session_; }
  const Session& SessionState() const { return session_; }

  // Colour panel and program header (colours/).
  // What a click on a colour button of the PAPER, BORDER or INK row does,
  // for Spectrum colour 0-7; the panel binds each row's buttons to one.
  void ChoosePaper(int colour);
  void ChooseBorder(int colour);
  void ChooseInk(int colour);
  // BRIGHT of PAPER and of INK.
  void Check1_Click();
  void Check2_Click();
  // The code boxes' background and letter colours.
  void Combo1_Click();
  void Combo2_Click();
  void Check5_Click();
  void Check6_Click();
  // The code-generation switch: ticking it writes the program header.
  void Check3_Click();

  // Drawing modes: points, lines, boxes and circles (core/).

  // Drawing modes: fills and airbrush (core/).
  void Command37_Click();  // STOP: ends the running fill after its current row
  void HScroll1_Change();  // airbrush aperture
  void HScroll2_Change();  // airbrush density

  // UDG editor (udg/).
  // The click of any of the 64 cells f1_128 .. f8_1, all alike: toggles that
  // cell, given by its row (1-8) and bit value (128-1).
  void UdgCell_Click(int row, int bit_value);
  void Command41_Click();  // all cells clear
  void Command42_Click();  // all cells set
  void Command40_Click();  // appends the UDG block
  void Check7_Click();     // Command40's tooltip names the base

  // Generator settings, reset and output (output/).
  void Command31_Click();  // start line down
  void Command33_Click();  // start line up
  void Command32_Click();  // increment down
  void Command34_Click();  // increment up
  void Command39_Click();  // subroutine start down
  void Command38_Click();  // subroutine start up
  void Text1_LostFocus();
  void Text2_LostFocus();
  void Text5_LostFocus();
  void Command15_Click();  // clear code
  void Command30_Click();  // reset, after asking
  void Option13_Click();   // code font sizes 7, 8, 10, 12, 14
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option9_Click();
  void Command27_Click();  // the save dialog
  void Command35_Click();  // both listings to the clipboard
  // The save dialog once it has been shown; nullptr before.
  output::Formsave* SaveDialog() { return formsave_.get(); }

  // Keeping the work (output/closing.cpp).
  // The close question: with a listing changed since it was last saved, asks
  // whether to save it. Save opens the save dialog and closes the editor only
  // once that save succeeds; Discard lets it close; Cancel keeps it.
  bool Form_QueryUnload();
  // The program a save would write now: Text3, the STOP line, Text4.
  output::WholeProgram WholeProgramNow() const;
  std::string WholeProgramText() const { return WholeProgramNow().text; }
  // Whether the program differs from the one last saved and holds anything
  // (an empty program has nothing to lose).
  bool ListingChangedSinceSave() const;
  // A save wrote `program` into the listing file `path`; a close or an open
  // whose question asked for it goes on now.
  void NoteSaved(const std::string& path, const std::string& program);
  // The save dialog was left without saving: a close or an open waiting
  // for it is off.
  void NoteSaveAbandoned();
  // The listing file this drawing was last saved to; empty before the first
  // save and after a reset.
  const std::string& LastSavedPath() const { return last_saved_path_; }
  // The status area's message line.
  void ShowStatusMessage(const std::string& text);

  // The user's typing in the code boxes: one edit, and one undo step until
  // the box loses the focus (output/program_size.cpp has the size line).
  void Text3_Change();
  void Text4_Change();
  void Text3_LostFocus();
  void Text4_LostFocus();

  // The template buttons and their windows (templates/).
  templates::TemplatePanel& Templates() { return templates_; }

  // Opening a listing to go on drawing (input/): the open button and Ctrl+O.
  input::ListingOpener& ListingOpen() { return listing_opener_; }
  // The listing file at `path` opened (input::ListingOpener::OpenListing).
  bool OpenListing(const std::string& path) { return listing_opener_.OpenListing(path); }
  // The main window's title: the file's name (with "*" while the listing
  // differs from it) before the program's name.
  std::string TitleNow() const;
  // The file the drawing was opened from, or saved to since; empty for a
  // drawing not opened from a file (and after a reset).
  const std::string& OpenedPath() const { return listing_opener_.OpenedPath(); }
  // The file the drawing's tape is named after: the one last saved, else
  // the one opened; empty for neither.
  const std::string& DrawingFile() const {
    return !last_saved_path_.empty() ? last_saved_path_ : OpenedPath();
  }

  // "Probar en un emulador" (F5, core/emulator_binding.cpp): the program's
  // tape, made as the save makes it, into a private temporary folder, and
  // the emulator started on it: the command of the setting
  // kEmulatorCommandSetting ("%f" the tape), else the first of Fuse's
  // programs found in PATH. Detached, without a shell; a message says why
  // when no tape can be made or no emulator started.
  static constexpr const char* kEmulatorCommandSetting = "emulator/command";
  void TryInEmulator();

  // Settings kept between sessions (core/kept_settings.cpp): the code
  // boxes' font size and colours, the screen's zoom, grid and view, read
  // from the platform's settings by Form_Load and written when the user
  // changes them; the ROM file that start-up boots when PLUMIO_ROM is unset.
  static constexpr const char* kRomSetting = "spectrum/rom";
  void RestoreSettings();

  // Help and links (help/).
  help::HelpPanel& Help() { return help_; }

  // The menu bar (core/menu_bar.cpp): entries that are not a button's.
  void MenuFileQuit_Click();  // closes as the close box does, asking first
  void MenuHelpAbout_Click();
  // Keeps the interface's language for the next start (Ayuda > Español,
  // English) and ticks it.
  void ChooseLanguage(texts::Language language);
  // The About box's text: version, licence and the ROM in use.
  std::string AboutText() const;
  void ShowZoom(int factor);  // SetZoom without keeping the setting

 private:
  ui::WindowSpec Declaration();
  void DeclareCommands();
  texts::Language language_chosen_ = texts::Language::kSpanish;  // kept for the next start
  int largest_zoom_ = ui::Screen::kMaxZoom;  // the largest the display holds, as last measured
  void ShowPointerPosition(float x, float y);

  // What a press and a release do in the selected mode, in whole screen
  // pixels (the fills and the airbrush do all their work on the press).
  void Press(float x, float y);
  void Release(float x, float y);
  void FillPress(float x, float y, int step) override;
  void SprayPress(float x, float y) override;
  // The selected mode's tool; nullptr while no mode button is selected.
  draw::Tool* SelectedTool();
  // While a stroke's button is held: the figure its release would draw, in
  // the screen's preview layer (never in the document); cleared off the
  // screen and at the release.
  void ShowStrokePreview(const ui::MouseEvent& event, float x, float y);
  bool stroke_held_ = false;  // a press on the screen awaits its release
  // Named intentions that several handlers share.
  void FinishChain();
  void StopFill();
  void OpenSaveDialog();
  void UserTyped(ui::TextBox& box, model::ListingPart part);
  void PresentText(ui::TextBox& box, model::ListingPart part);
  void PresentProgramSize();
  converter::SavedProgramSize SavedSize() const;
  void PresentUdgGrid();

  ui::Platform& platform_;
  ProgramValues program_;
  // Before the window: its declaration takes the commands' texts.
  editor::CommandRegistry commands_;
  // The panels, before the window: they declare its controls.
  input::ListingOpener listing_opener_{{platform_, document_, commands_}, OpenerTarget()};
  input::ListingOpener::Target OpenerTarget();  // core/listing_open.cpp
  templates::TemplatePanel templates_{
      {platform_, document_, commands_},
      {.screen_size = [this] {
        return std::pair<int, int>{static_cast<int>(program_.ScreenWidth), program_.ScreenHeight};
      }}};
  help::HelpPanel help_{{platform_, document_, commands_},
                        {.web_page = [this] { return program_.WebPageAddress; }}};
  ui::Window& window_;
  // The controls the handlers use, found by name once the window is built.
  ui::ScreenControl& Picture1 = window_.Get<ui::ScreenControl>("Picture1");
  ui::Screen& screen_ = Picture1.Surface();
  std::vector<ui::Rgb> frame_;  // the screen's colours, as Present last wrote them
  bool focus_listing_ = false;  // asked for by the edit being presented
  bool reveal_listing_end_ = false;
  std::optional<model::Attributes> colour_buttons_shown_;  // as the colour buttons show them
  // The window's part of every Present (core/binding.cpp).
  void Present(const model::Drawing& now, const model::Drawing& shown) override;
  void Presented() override;
  void PresentScreen();
  void PresentSpectrumReport();
  bool SpectrumRuns() const;  // a Spectrum, and code generation on
  // For the listing as it stands under `tape_name` (empty:
  // SpectrumTapeName()), when not asked yet.
  void AskSpectrum(const std::string& tape_name = "");
  bool SpectrumResultCurrent() const;  // the result taken is of what was asked last
  void TakeSpectrumResult(std::optional<SpectrumShown> shown);
  // After the user's own edit of a code box, the colours that the run of
  // that listing leaves become the panel's (see FollowProgramColours).
  std::optional<std::uint64_t> colours_follow_revision_;
  void FollowProgramColours();
  // Work that needs what the Spectrum leaves after some listings: a spray's
  // dots, an opened listing's colours and picture, a saved screen.
  using SpectrumResults = std::vector<SpectrumShown>;
  struct SpectrumJob {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> requests;  // the worker's, 0 where the result was at hand
    std::vector<std::optional<SpectrumShown>> results;
    std::function<void(const SpectrumResults&)> later;
  };
  // The runs of `listings`, in their order: at once when they end within a
  // brief wait (when the window waits for every run, however long they
  // take). Otherwise empty, and `later` gets them once they ended, from the
  // timer and outside any edit, in the order asked; `id` then names the
  // wait for CancelSpectrumJob. The programs are loaded from a tape named
  // `tape_name` (empty: SpectrumTapeName()).
  std::optional<SpectrumResults> SpectrumRunsOf(const std::vector<model::Listing>& listings,
                                                std::function<void(const SpectrumResults&)> later,
                                                std::uint64_t* id = nullptr,
                                                const std::string& tape_name = "");
  void CancelSpectrumJob(std::uint64_t id);
  void TakeSpectrumJobs();  // runs the waiting work whose runs ended
  std::deque<SpectrumJob> spectrum_jobs_;
  std::uint64_t spectrum_job_ids_ = 0;
  bool taking_spectrum_jobs_ = false;
  int screen_files_pending_ = 0;               // .scr files waiting for their runs
  bool close_after_screens_ = false;           // the window closes once they are written
  std::unique_ptr<SpectrumWorker> spectrum_;
  SpectrumWaits spectrum_waits_ = SpectrumWaits::kForEveryRun;
  std::string spectrum_unavailable_;              // why there is no Spectrum, when none could start
  std::optional<model::Listing> spectrum_asked_;  // the listing last asked for
  std::string spectrum_asked_program_;            // its program's text
  std::string spectrum_asked_name_;               // and its tape's name
  std::string spectrum_shown_name_;               // the tape's name of the result taken
  std::optional<SpectrumShown> spectrum_shown_;   // the newest result taken
  std::optional<std::uint64_t> spectrum_revision_;            // of the listing it ran
  std::uint64_t spectrum_results_ = 0;                        // results taken, for the screen
  std::uint64_t spectrum_frame_of_ = 0;                       // the result the screen shows
  std::shared_ptr<const ui::Image> spectrum_frame_template_;  // and the template under it
  bool spectrum_frame_shown_ = false;  // the screen shows the Spectrum's frame
  TemplateView ShownTemplateView() const;
  TemplateView frame_template_view_;  // the view the screen's frame was written in
  ui::Shape& Shape1 = window_.Get<ui::Shape>("Shape1");
  ui::ListControl& ComboZoom = window_.Get<ui::ListControl>("ComboZoom");
  ui::CheckBox& CheckGrid = window_.Get<ui::CheckBox>("CheckGrid");
  ui::ScrollBar& HScrollTemplateStrength = window_.Get<ui::ScrollBar>("HScrollTemplateStrength");
  ui::Label& LabelTemplateStrengthValue = window_.Get<ui::Label>("LabelTemplateStrengthValue");
  ui::CheckBox& CheckTemplateVisible = window_.Get<ui::CheckBox>("CheckTemplateVisible");
  ui::TextBox& Text1 = window_.Get<ui::TextBox>("Text1");
  ui::TextBox& Text2 = window_.Get<ui::TextBox>("Text2");
  ui::TextBox& Text3 = window_.Get<ui::TextBox>("Text3");
  ui::TextBox& Text4 = window_.Get<ui::TextBox>("Text4");
  ui::TextBox& Text5 = window_.Get<ui::TextBox>("Text5");
  ui::CheckBox& Check1 = window_.Get<ui::CheckBox>("Check1");
  ui::CheckBox& Check2 = window_.Get<ui::CheckBox>("Check2");
  ui::CheckBox& Check3 = window_.Get<ui::CheckBox>("Check3");
  ui::Label& Label3 = window_.Get<ui::Label>("Label3");
  ui::Label& Label4 = window_.Get<ui::Label>("Label4");
  ui::Label& Label16 = window_.Get<ui::Label>("Label16");
  ui::Label& Label17 = window_.Get<ui::Label>("Label17");
  ui::Label& Label18 = window_.Get<ui::Label>("Label18");
  ui::Label& Label19 = window_.Get<ui::Label>("Label19");
  ui::Label& Label26 = window_.Get<ui::Label>("Label26");
  ui::Label& Label28 = window_.Get<ui::Label>("Label28");
  ui::Label& Label32 = window_.Get<ui::Label>("Label32");
  // The mode buttons, in the toolbox's order.
  std::vector<ui::OptionButton*> mode_buttons_ = [this] {
    std::vector<ui::OptionButton*> buttons;
    for (const draw::ToolEntry& entry : draw::Toolbox()) {
      buttons.push_back(&window_.Get<ui::OptionButton>(entry.control));
    }
    return buttons;
  }();

  // Controls of the colour panel and the program header (colours/).
  ui::CheckBox& Check5 = window_.Get<ui::CheckBox>("Check5");
  ui::CheckBox& Check6 = window_.Get<ui::CheckBox>("Check6");
  ui::ListControl& Combo1 = window_.Get<ui::ListControl>("Combo1");
  ui::ListControl& Combo2 = window_.Get<ui::ListControl>("Combo2");
  // Gives both code boxes the colour chosen in `list` (with BRIGHT as
  // `bright` says), through `set` (background or letters).
  void ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                          void (ui::Control::*set)(ui::Rgb));
  // The drawing tools (draw/), one a mode, and what they ask of the window;
  // the fills and the airbrush run in the window, with their own tools.
  draw::Tools tools_{gesture_};
  draw::FillTool fill_tool_{gesture_};
  draw::SprayTool spray_tool_{gesture_};
  void Inform(const std::string& title, const std::string& text) override;
  double Random() override;
  model::ListingWriter Writer() { return {doc_.listing, doc_.generator}; }

  // Controls of the drawing modes: fills and airbrush (core/).
  ui::ScrollBar& HScroll1 = window_.Get<ui::ScrollBar>("HScroll1");
  ui::ScrollBar& HScroll2 = window_.Get<ui::ScrollBar>("HScroll2");
  ui::Label& Label35 = window_.Get<ui::Label>("Label35");
  ui::Label& Label37 = window_.Get<ui::Label>("Label37");

  // The fills (core/fills.cpp): the press paints a fill's first row, the
  // timer the others, one a tick, between the user's input.
  ui::Timer& TimerFill = window_.Get<ui::Timer>("TimerFill");
  void EndFill();  // after the row painted last; the fill's step takes the rows
  void EndFillOnClose();
  std::chrono::steady_clock::time_point fill_shown_{};  // when a fill last showed its rows
  bool press_ignored_ = false;  // a press during a fill: its release is ignored too

  // Controls of the UDG editor (udg/).
  ui::CommandButton& Command40 = window_.Get<ui::CommandButton>("Command40");
  ui::CheckBox& Check7 = window_.Get<ui::CheckBox>("Check7");
  ui::ListControl& List1 = window_.Get<ui::ListControl>("List1");
  ui::CommandButton& UdgCell(int row, int bit_value);

  // Controls of the generator settings, reset and output (output/).
  // A settings box's value as a counter takes it: the document keeps the
  // box's text with the counter, and Present shows it again after an undo.
  double TakeSetting(const ui::TextBox& box);
  std::string model::SettingsTexts::*HeldField(const ui::TextBox& box) const;
  std::string& HeldText(const ui::TextBox& box);
  void PresentSettings();
  // Before an undo or a redo, the settings box that has the focus is left
  // as a click on the undo button leaves it: what the user changed there is
  // a step of its own, the last one. The box counts as left until its text
  // changes again (settings_left_), so the real leaving takes nothing more.
  void LeaveSettingsBox();
  bool LeftAlready(const ui::TextBox& box);
  const ui::TextBox* settings_left_ = nullptr;
  void ClearListings();                         // both code boxes and the open-line state
  void SetCodeFontSize(double points);          // both code boxes
  std::shared_ptr<output::Formsave> formsave_;  // made at its first showing
  std::string saved_program_;                   // the program as last saved, empty before
  std::string last_saved_path_;                 // where it was saved
  // The question before a close, an open or a reset loses unsaved work,
  // and the step that waits for the save it asked for.
  output::UnsavedWork unsaved_work_{platform_,
                                    {.changed = [this] { return ListingChangedSinceSave(); },
                                     .save = [this] { OpenSaveDialog(); }}};
  ui::Label& LabelStatusMessage = window_.Get<ui::Label>("LabelStatusMessage");
  ui::Label& LabelProgramSize = window_.Get<ui::Label>("LabelProgramSize");
  ui::Label& LabelSpectrumReport = window_.Get<ui::Label>("LabelSpectrumReport");
  ui::CheckBox& CheckSpectrumView = window_.Get<ui::CheckBox>("CheckSpectrumView");
  ui::Timer& TimerSpectrum = window_.Get<ui::Timer>("TimerSpectrum");
  ui::ProgressBar& ProgressSpectrumRun = window_.Get<ui::ProgressBar>("ProgressSpectrumRun");
  // The size line's measures and the listing they measured, and those of
  // the last listings before it, by revision.
  converter::ProgramMeasure main_measure_;
  converter::ProgramMeasure subroutine_measure_;
  model::Listing measured_;
  struct KeptMeasure {
    std::uint64_t revision;
    converter::ProgramMeasure main;
    converter::ProgramMeasure subroutines;
  };
  static constexpr std::size_t kKeptMeasures = 8;
  std::deque<KeptMeasure> kept_measures_;

  // The title (core/listing_open.cpp).
  void PresentTitle();
  std::optional<std::uint64_t> saved_revision_;  // of the listing as last saved or opened

  // Writing the kept settings (core/kept_settings.cpp); nothing while
  // RestoreSettings shows them.
  void KeepSetting(const char* key, int value);
  void KeepCodeFontSize(double points);
  void KeepCodeBoxColours();
  void KeepView();
  bool restoring_settings_ = false;
  // The colour chosen in `list` on both code boxes, without the focus.
  void PaintCodeBoxes(const ui::ListControl& list, const ui::CheckBox& bright,
                      void (ui::Control::*set)(ui::Rgb));
  // The lists show the entries of the colours the code boxes start in.
  void ShowCodeBoxColoursInUse();

  // The emulator's tapes (core/emulator_binding.cpp).
  EmulatorTapeFolders tape_folders_;
};

// Declares the main window's menu bar (core/menu_bar.cpp).
void AddMenuBar(std::vector<ui::ControlSpec>& c, Tramolux& w);

}  // namespace core
