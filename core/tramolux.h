// The main window: the whole editor state, the start-up, the shared
// attribute procedures, the mode buttons, the screen's pointer handling and
// the listing builder through which every generator writes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "converter/program_measure.h"
#include "core/tramolux_fields.h"
#include "output/program_file.h"
#include "ui/platform.h"
#include "ui/screen.h"

// The secondary windows, made at their first showing.
namespace output {
class Formsave;
}  // namespace output
namespace templates {
class Formopen;
class Form1;
}  // namespace templates
namespace help {
class Form2;
}  // namespace help

namespace core {

class Tramolux : public TramoluxFields {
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
  ProgramValues& Program() { return program_; }

  // The fields and program-wide values as name=value lines: numbers as
  // FormatNumber writes them, flags as 0 or 1.
  std::vector<std::pair<std::string, std::string>> StateLines() const;

  // Start-up and closing.
  void Form_Load();
  void Form_Unload();

  // Shared procedures.
  void ApplyAttributes();
  void RefreshAttributeLabels();

  // Mode buttons.
  void Option1_Click();
  void Option10_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Option11_Click();
  void Option12_Click();
  void Option14_Click();

  // Finishes the DRAW chain (the red "x" button).
  void Command43_Click();

  // Banner blink, every 500 ms.
  void Timer2_Timer();

  // The screen.
  void Picture1_MouseDown(const ui::MouseEvent& event);
  void Picture1_MouseMove(const ui::MouseEvent& event);
  void Picture1_MouseUp(const ui::MouseEvent& event);

  // Listing builder.
  // Every line of Text3 starts through one of these two: a numbered line
  // with its first statements, or a bare number that the generator then
  // continues with AppendToListing (the header's second line, a chain or
  // fill continuation line). A line started while LineNumber still equals
  // the number of the last line started takes the next number instead, so
  // that a line left open is never replaced by a later line of its number.
  void AppendNumberedLine(const std::string& text);
  void StartBareNumberedLine();
  // Forgets the number of the last line started, so that the next line
  // takes LineNumber as it stands: for the clear-code and reset commands,
  // and when the settings set LineNumber (numbers set there are used as set).
  void ForgetLastStartedLine();
  // How many lines have been started in Text3. A generator that keeps a line
  // open keeps this count when it starts the line; a different count later
  // means another line came after it, so its line is no longer the last.
  std::uint64_t LinesStarted() const { return lines_started_; }
  void AppendToListing(const std::string& text);
  void AdvanceLineNumber();
  void AppendSubroutineLine(const std::string& text);
  void FocusListing();
  void RevealListingEnd();
  bool GenerationOn() const;

  // Colour panel and program header (colours/).
  // PAPER buttons, Spectrum colours 0 to 7.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command17_Click();
  void Command7_Click();
  // BORDER buttons, Spectrum colours 0 to 7.
  void Command25_Click();
  void Command24_Click();
  void Command23_Click();
  void Command22_Click();
  void Command21_Click();
  void Command20_Click();
  void Command26_Click();
  void Command19_Click();
  // INK buttons, Spectrum colours 0 to 7.
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command18_Click();
  void Command14_Click();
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
  void Command15_Click();  // clear code
  void Command30_Click();  // reset, after asking
  void Option13_Click();   // code font sizes 7, 8, 10, 12, 14
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option9_Click();
  void Command27_Click();  // the save dialog
  void Command35_Click();  // both listings to the clipboard
  // Undo and redo of the last document step, from their buttons and the
  // window's keys (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z).
  void CommandUndo_Click();
  void CommandRedo_Click();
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
  // A save wrote `program` into the listing file `path`; when the close
  // question asked for it, the editor closes now.
  void NoteSaved(const std::string& path, const std::string& program);
  // The save dialog was left without saving: a close waiting for it is off.
  void NoteSaveAbandoned();
  // The listing file this drawing was last saved to; empty before the first
  // save and after a reset.
  const std::string& LastSavedPath() const { return last_saved_path_; }
  // The status area's message line.
  void ShowStatusMessage(const std::string& text);

  // The program's size line (output/program_size.cpp). Both listings are
  // measured as they change: what the generators append, the subroutine
  // listing whenever it changes, and either box anew when the user types.
  void MeasureAppended(const std::string& text);
  void MeasureListingsAnew();
  void SubroutinesChanged();
  converter::SavedProgramSize SavedSize() const;
  void UpdateProgramSize();
  void Text3_Change();
  void Text4_Change();

  // Templates (templates/).
  void Command28_Click();
  void Command16_Click();
  void Command29_Click();
  // The template picker once it was made, else nullptr.
  templates::Formopen* TemplatePicker() { return formopen_.get(); }

  // Help and links (help/).
  void Command36_Click();
  void Label32_Click();
  void Image15_Click();
  void Image2_Click();
  void Image4_Click();
  void Image8_Click();

 private:
  ui::WindowSpec Declaration();
  void ShowPointerPosition(float x, float y);
  ui::Rgb InkScreenColour() const;

  // What each drawing mode does on a press and a release, in whole screen
  // pixels (the fills and the airbrush do all their work on the press).
  void PlotPress(float x, float y);
  void PlotRelease(float x, float y);
  void LinePress(float x, float y);
  void LineRelease(float x, float y);
  void ChainPress(float x, float y);
  void ChainRelease(float x, float y);
  void BoxPress(float x, float y);
  void BoxRelease(float x, float y);
  void CirclePress(float x, float y);
  void CircleRelease(float x, float y);
  void FillPress(float x, float y);
  void SprayPress(float x, float y);

  ui::Rgb seed_colour_;  // colour under the pointer at the last press

  // Listing builder: the number of the last line started, if any is
  // remembered, and the count of lines started.
  void StartLine(const std::string& text);
  std::optional<double> last_started_number_;
  std::uint64_t lines_started_ = 0;

  ui::Platform& platform_;
  ProgramValues program_;
  ui::Window& window_;
  // The controls the handlers use, found by name once the window is built.
  ui::ScreenControl& Picture1 = window_.Get<ui::ScreenControl>("Picture1");
  ui::Screen& screen_ = Picture1.Surface();
  ui::Shape& Shape1 = window_.Get<ui::Shape>("Shape1");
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
  ui::OptionButton& Option1 = window_.Get<ui::OptionButton>("Option1");
  ui::OptionButton& Option10 = window_.Get<ui::OptionButton>("Option10");
  ui::OptionButton& Option2 = window_.Get<ui::OptionButton>("Option2");
  ui::OptionButton& Option3 = window_.Get<ui::OptionButton>("Option3");
  ui::OptionButton& Option4 = window_.Get<ui::OptionButton>("Option4");
  ui::OptionButton& Option5 = window_.Get<ui::OptionButton>("Option5");
  ui::OptionButton& Option11 = window_.Get<ui::OptionButton>("Option11");
  ui::OptionButton& Option12 = window_.Get<ui::OptionButton>("Option12");
  ui::OptionButton& Option14 = window_.Get<ui::OptionButton>("Option14");

  // Controls of the colour panel and the program header (colours/).
  ui::CheckBox& Check5 = window_.Get<ui::CheckBox>("Check5");
  ui::CheckBox& Check6 = window_.Get<ui::CheckBox>("Check6");
  ui::ListControl& Combo1 = window_.Get<ui::ListControl>("Combo1");
  ui::ListControl& Combo2 = window_.Get<ui::ListControl>("Combo2");
  // What each family of colour buttons does, for Spectrum colour 0-7.
  void ChoosePaper(int colour);
  void ChooseInk(int colour);
  void ChooseBorder(int colour);
  // Gives both code boxes the colour chosen in `list` (with BRIGHT as
  // `bright` says), through `set` (background or letters).
  void ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                          void (ui::Control::*set)(ui::Rgb));
  void WriteProgramHeader();
  // The screen's count of erasures that the listing has followed with a CLS
  // of its own (the last header, or an attribute line); none before the
  // first header.
  std::optional<std::uint64_t> listing_erasures_;

  // Controls of the drawing modes: points, lines, boxes and circles (core/).
  // The freehand path of a PLOT press: each position the pointer reports
  // while the button is held is joined to the last by a DRAW, on the screen
  // and, while code generation is on, in the listing as it goes.
  void FreehandTo(float x, float y);
  void WriteFreehandPlot(float x, float y);
  void WriteFreehandDraw(float x, float y);
  // Where the path stands; false while it is broken (off the screen).
  bool freehand_on_screen_ = false;
  float freehand_x_ = 0;
  float freehand_y_ = 0;
  // The open freehand line: whether the Spectrum's pen stands where the
  // path does, the line's LinesStarted count and the DRAWs on it.
  bool freehand_line_open_ = false;
  std::uint64_t freehand_line_ = 0;
  int freehand_draws_ = 0;
  bool freehand_written_ = false;  // this stroke wrote: its release moves LineNumber on
  void WriteLineSegment(float x, float y);
  void WriteChainStroke(float x, float y);
  // The listing's count of lines started when the open LINE line and the
  // chain's last line were started (LinesStarted).
  std::uint64_t line_mode_line_ = 0;
  std::uint64_t chain_line_ = 0;
  // Where the last written stroke of the open chain ended: the next one
  // starts there, on the screen as on the Spectrum.
  float chain_end_x_ = 0;
  float chain_end_y_ = 0;

  // Controls of the drawing modes: fills and airbrush (core/).
  ui::ScrollBar& HScroll1 = window_.Get<ui::ScrollBar>("HScroll1");
  ui::ScrollBar& HScroll2 = window_.Get<ui::ScrollBar>("HScroll2");
  ui::Label& Label35 = window_.Get<ui::Label>("Label35");
  ui::Label& Label37 = window_.Get<ui::Label>("Label37");

  // The fills (core/fills.cpp).
  struct FillRun;
  // How a part of a fill, or its pause after a row, ended: go on, the fill
  // was ended (STOP, the window closed), or the window itself went.
  enum class FillOutcome { Continue, Ended, Gone };
  FillOutcome FillPart(FillRun& run, bool lower);
  void FillRow(FillRun& run, int y, bool lower);
  void WriteSolidRow(const FillRun& run, int y, bool lower);
  void WriteShadeRow(const FillRun& run, int y);
  void AppendFillSegment(const std::string& starting_a_line, const std::string& continuing);
  void StartFillLine(const std::string& segment);
  void ContinueFillLine(const std::string& segment);
  void StartFillContinuationLine();
  void NoteFillSegments(int segments);
  int FillSegmentsOnLastLine() const;
  FillOutcome FillPause(const FillRun& run);
  void EndFillOnClose();
  bool fill_running_ = false;
  bool fill_closing_ = false;  // the window closed while a fill ran
  // Points at the running fill's own flag; the destructor clears that flag,
  // so a fill whose window went while it let events run touches nothing.
  bool* paused_fill_alive_ = nullptr;
  bool press_ignored_ = false;  // a press during a fill: its release is ignored too
  // The fill segments on the last line of the listing, while it ends at
  // fill_listing_end_, where the fills last wrote.
  int fill_line_segments_ = 0;
  std::size_t fill_listing_end_ = std::string::npos;

  // Controls of the UDG editor (udg/).
  ui::CommandButton& Command40 = window_.Get<ui::CommandButton>("Command40");
  ui::CheckBox& Check7 = window_.Get<ui::CheckBox>("Check7");
  ui::ListControl& List1 = window_.Get<ui::ListControl>("List1");
  ui::CommandButton& UdgCell(int row, int bit_value);
  void FillUdgGrid(ui::Rgb face);

  // Controls of the generator settings, reset and output (output/).
  void ClearListings();                         // both code boxes and the open-line state
  void SetCodeFontSize(double points);          // both code boxes
  std::shared_ptr<output::Formsave> formsave_;  // made at its first showing
  std::string saved_program_;                   // the program as last saved, empty before
  std::string last_saved_path_;                 // where it was saved
  bool close_after_save_ = false;               // the close question chose Save
  ui::Label& LabelStatusMessage = window_.Get<ui::Label>("LabelStatusMessage");
  ui::Label& LabelProgramSize = window_.Get<ui::Label>("LabelProgramSize");
  converter::ProgramMeasure main_measure_;
  converter::ProgramMeasure subroutine_measure_;

  // Controls of the templates (templates/). The picker and the zoom window
  // are made at their first showing (shared_ptr: deleted where they are made).
  std::shared_ptr<templates::Formopen> formopen_;
  std::shared_ptr<templates::Form1> form1_;

  // Controls of the help and the links (help/). The help window is made at
  // its first showing.
  std::shared_ptr<help::Form2> form2_;
};

}  // namespace core
