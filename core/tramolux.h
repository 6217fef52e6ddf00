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

#include "colours/colour_panel.h"
#include "converter/program_measure.h"
#include "core/screen_panel.h"
#include "core/session.h"
#include "core/spectrum_binding.h"
#include "editor/command_registry.h"
#include "editor/document_session.h"
#include "files/program_file.h"
#include "help/help_links.h"
#include "input/open_listing.h"
#include "model/drawing.h"
#include "model/history.h"
#include "output/code_panel.h"
#include "output/program_files.h"
#include "output/size_line.h"
#include "templates/template_buttons.h"
#include "texts/language.h"
#include "udg/udg_panel.h"
#include "ui/platform.h"
#include "ui/screen.h"

namespace core {

class Tramolux : private editor::Presenter {
  // The document, its history and the edits; declared first: the fields
  // below refer to it.
  editor::DocumentSession document_;
  model::Drawing& doc_ = document_.Document();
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
  // The Spectrum view and the screen panel.
  SpectrumBinding& Spectrum() { return spectrum_; }
  ScreenPanel& Screen() { return screen_; }

  // The document, as the window shows it once Present() ran.
  const model::Drawing& Document() const { return document_.Document(); }
  // Runs `work` on the document as one undo step named `label`, then shows
  // the document (editor::DocumentSession::Edit). A fill under way ends
  // after its row and commits its own step first.
  void Edit(const std::string& label, const std::function<void()>& work,
            model::Merge merge = model::Merge::kNone) {
    document_.Edit(label, work, merge);
  }
  // The same for work on the document as a whole.
  void EditDocument(const std::string& label, const std::function<void(model::Drawing&)>& work) {
    Edit(label, [&] { work(doc_); });
  }
  // Every panel shows the document where its widgets differ from it.
  void Present() { document_.Present(); }
  // Neither while a fill runs: its step is not finished.
  bool CanUndo() const { return !screen_.FillRunning() && document_.History().CanUndo(); }
  bool CanRedo() const { return !screen_.FillRunning() && document_.History().CanRedo(); }
  std::size_t UndoSteps() const { return document_.History().UndoSteps(); }
  std::size_t RedoSteps() const { return document_.History().RedoSteps(); }
  const model::History<model::Drawing>& UndoHistory() const { return document_.History(); }
  // Undo and redo of the last document step, from their buttons and the
  // window's keys (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z).
  void CommandUndo_Click();
  void CommandRedo_Click();

  // The main window's title: the program's name, the same in every
  // language; an opened or saved listing's name goes before it.
  static constexpr const char* kProgramTitle = "Plumio 1.01 - Brezomar Project";
  // The window's start once it is shown: the Spectrum on the ROM that
  // PLUMIO_ROM or the setting kRomSetting chooses, else on `usual_rom`
  // (empty: spectrum::UsualRomPath()); then the listing at `listing`, when
  // not empty. A chosen ROM that cannot be used never stops the start: the
  // usual ROM runs, and the status line says why the chosen one does not
  // (also after the listing opened).
  // Without any usable ROM the Spectrum's line says why.
  void StartUp(const std::string& listing, SpectrumWaits waits, const std::string& usual_rom = "");

  // The fields and program-wide values as name=value lines: numbers as
  // FormatNumber writes them, flags as 0 or 1.
  std::vector<std::pair<std::string, std::string>> StateLines() const;

  // Start-up and closing.
  void Form_Load();
  void Form_Unload();

  // Shared procedures.
  void ApplyAttributes() { colours_.ApplyAttributes(); }

  // Banner blink, every 500 ms.
  void Timer2_Timer();

  // Listing builder: the document's listing writer (model/generator.h).
  void AppendNumberedLine(const std::string& text) { Writer().AppendNumberedLine(text); }
  void StartBareNumberedLine() { Writer().StartBareNumberedLine(); }
  void ForgetLastStartedLine() { Writer().ForgetLastStartedLine(); }
  void AppendToListing(const std::string& text) { Writer().Append(text); }
  void AdvanceLineNumber() { Writer().AdvanceLineNumber(); }
  void AppendSubroutineLine(const std::string& text) { Writer().AppendSubroutineLine(text); }
  bool GenerationOn() const { return doc_.code_generation; }
  // For tests and benchmarks: the code-generation switch set without the
  // header its tick writes and without a step of its own; the next edit
  // records it with its work. Check3 shows it.
  void PresetCodeGeneration(bool on);

  // For tests and scripts that set up a state directly: the document (no
  // undo step records it, as PresetCodeGeneration), the tools' gesture and
  // the window's session.
  model::Drawing& DocumentInPlace() { return doc_; }
  draw::Gesture& Gesture() { return screen_.Gesture(); }
  const draw::Gesture& Gesture() const { return screen_.Gesture(); }
  Session& SessionState() { return session_; }
  const Session& SessionState() const { return session_; }

  // The colour panel and the program header (colours/).
  colours::ColourPanel& Colours() { return colours_; }

  // The UDG editor (udg/).
  udg::UdgPanel& Udg() { return udg_; }

  // The code panel, the size line and the program's files (output/).
  output::CodePanel& Code() { return code_; }
  output::ProgramFiles& Files() { return files_; }
  // The reset, after asking (core/reset.cpp): every panel to its start.
  void Command30_Click();
  // The program a save would write now: Text3, the STOP line, Text4.
  output::WholeProgram WholeProgramNow() const { return files_.ProgramNow(); }
  std::string WholeProgramText() const { return WholeProgramNow().text; }
  // The listing file this drawing was last saved to; empty before the first
  // save and after a reset.
  const std::string& LastSavedPath() const { return files_.LastSavedPath(); }
  // The status area's message line.
  void ShowStatusMessage(const std::string& text) { LabelStatusMessage.SetCaption(text); }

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
    return !LastSavedPath().empty() ? LastSavedPath() : OpenedPath();
  }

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

 private:
  ui::WindowSpec Declaration();
  void DeclareCommands();
  texts::Language language_chosen_ = texts::Language::kSpanish;  // kept for the next start

  ui::Platform& platform_;
  ProgramValues program_;
  // Before the window: its declaration takes the commands' texts.
  editor::CommandRegistry commands_;
  SpectrumBinding spectrum_;
  ScreenPanel screen_;
  // The panels, before the window: its declaration asks them for their
  // controls. Their targets: core/tramolux.cpp, core/window_files.cpp and
  // core/listing_open.cpp.
  output::CodePanel code_{{platform_, document_, commands_}, CodeTarget()};
  output::SizeLine size_line_;
  output::ProgramFiles files_{{platform_, document_, commands_}, FilesTarget()};
  output::CodePanel::Target CodeTarget();
  output::ProgramFiles::Target FilesTarget();
  colours::ColourPanel colours_;
  udg::UdgPanel udg_;
  input::ListingOpener listing_opener_{{platform_, document_, commands_}, OpenerTarget()};
  input::ListingOpener::Target OpenerTarget();
  templates::TemplatePanel templates_{
      {platform_, document_, commands_}, {.screen_size = [this] {
        return std::pair<int, int>{static_cast<int>(program_.ScreenWidth), program_.ScreenHeight};
      }}};
  help::HelpPanel help_{{platform_, document_, commands_},
                        {.web_page = [this] { return program_.WebPageAddress; }}};
  ui::Window& window_;
  // The window's part of every Present (core/binding.cpp).
  void Present(const model::Drawing& now, const model::Drawing& shown) override;
  ui::Label& Label32 = window_.Get<ui::Label>("Label32");

  model::ListingWriter Writer() { return {doc_.listing, doc_.generator}; }
  ui::Label& LabelStatusMessage = window_.Get<ui::Label>("LabelStatusMessage");

  // The title (core/listing_open.cpp).
  void PresentTitle();

  // Writing the kept settings (core/kept_settings.cpp); nothing while
  // RestoreSettings shows them.
  void KeepSetting(const char* key, int value);
  std::optional<int> KeptNumber(const char* key) const;  // nothing for a missing or mistyped one
  void KeepView();
  bool restoring_settings_ = false;
};

// Declares the main window's menu bar (core/menu_bar.cpp).
void AddMenuBar(std::vector<ui::ControlSpec>& c, Tramolux& w);

}  // namespace core
