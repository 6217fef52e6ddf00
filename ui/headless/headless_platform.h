// The headless window system: every control keeps plain state that tests
// read back, and the user's actions are methods that tests and the scenario
// runner call. No toolkit, no display.
//
// Conventions, meant to hold for every platform:
// - Setting a value from the logic never runs a handler. Handlers run only
//   for the user actions below, and for focus moves.
// - One control of the whole platform holds the focus. Moving it (SetFocus
//   or a user action) runs the lost-focus handler of the old holder, then
//   the got-focus handler of the new one, synchronously. Hiding a window
//   does not move the focus. The logic's SetFocus on a kind that cannot hold
//   the focus (label, frame, picture, shape, timer), or on a
//   disabled or hidden control, does nothing.
// - A user action on a disabled or hidden control (or one inside a disabled
//   or hidden frame), on a hidden window, or on any window but the one shown
//   modally while a modal window is shown, is refused: it throws
//   std::runtime_error naming the window and control, and changes nothing.
//   So do an unknown control name and an action that does not fit the kind.
// - Text boxes hold their text byte for byte (CR LF stays CR LF); caret and
//   selection positions are byte offsets into Text().
// - Colours a ControlSpec leaves open: white behind text boxes and lists,
//   240,240,240 behind everything else, black letters; a shape is filled
//   with its back colour, black when none. Windows start at 640 x 480.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/screen.h"

namespace ui::headless {

class HeadlessPlatform;
class HeadlessWindow;

// What the window knows of each of its controls besides the ui interface.
class HeadlessControl {
 public:
  HeadlessControl(const HeadlessControl&) = delete;
  HeadlessControl& operator=(const HeadlessControl&) = delete;
  virtual ~HeadlessControl() = default;

  const ControlSpec& Spec() const { return spec_; }
  ui::Kind GetKind() const { return spec_.kind; }
  HeadlessWindow& Owner() const { return window_; }
  virtual ui::Control& AsControl() = 0;

  // Kinds that take the focus when the user acts on them.
  bool Focusable() const;
  // Enabled and visible, and so is every frame it sits in.
  bool Reachable() const;

  // The control's state as (property, value) pairs for dumps: "caption",
  // "text", "value", colours as "r,g,b", and "enabled"/"visible" when off.
  virtual std::vector<std::pair<std::string, std::string>> Properties() const;

 protected:
  HeadlessControl(HeadlessWindow& window, const ControlSpec& spec);

  void MoveFocusHere();
  bool HoldsFocus() const;

  HeadlessWindow& window_;
  const ControlSpec spec_;
  std::string caption_;
  std::string tooltip_;
  bool enabled_;
  bool visible_ = true;
  Rgb back_;
  Rgb fore_;
};

// The Control part of every headless control.
template <class Interface>
class Basic : public Interface, public HeadlessControl {
 public:
  Basic(HeadlessWindow& window, const ControlSpec& spec) : HeadlessControl(window, spec) {}

  ui::Control& AsControl() override { return *this; }

  const std::string& Name() const override { return spec_.name; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string ToolTip() const override { return tooltip_; }
  void SetToolTip(const std::string& tooltip) override { tooltip_ = tooltip; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  Rgb BackColour() const override { return back_; }
  void SetBackColour(Rgb colour) override { back_ = colour; }
  Rgb ForeColour() const override { return fore_; }
  void SetForeColour(Rgb colour) override { fore_ = colour; }
  void SetFocus() override { MoveFocusHere(); }
  bool HasFocus() const override { return HoldsFocus(); }
};

class HeadlessLabel final : public Basic<ui::Label> {
 public:
  using Basic::Basic;
  std::vector<std::pair<std::string, std::string>> Properties() const override;
};

class HeadlessFrame final : public Basic<ui::Frame> {
 public:
  using Basic::Basic;
};

class HeadlessCommandButton final : public Basic<ui::CommandButton> {
 public:
  HeadlessCommandButton(HeadlessWindow& window, const ControlSpec& spec);
  void SetPicture(const std::string& icon) override { icon_ = icon; }
  const std::string& PictureName() const { return icon_; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  std::string icon_;
};

class HeadlessCheckBox final : public Basic<ui::CheckBox> {
 public:
  HeadlessCheckBox(HeadlessWindow& window, const ControlSpec& spec);
  int Value() const override { return value_; }
  void SetValue(int value) override { value_ = value; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  int value_;
};

class HeadlessOptionButton final : public Basic<ui::OptionButton> {
 public:
  using Basic::Basic;
  bool Value() const override { return value_; }
  void SetValue(bool selected) override;  // selecting deselects the group
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  bool value_ = false;
};

class HeadlessTextBox final : public Basic<ui::TextBox> {
 public:
  // Starts with the caption as its text, at its declared font size (8.25
  // points when it gives none).
  HeadlessTextBox(HeadlessWindow& window, const ControlSpec& spec);

  // A text box's caption is its text.
  std::string Caption() const override { return text_; }
  void SetCaption(const std::string& caption) override { SetText(caption); }

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;  // caret to 0, no selection
  void Append(const std::string& text) override;   // caret and selection stay
  std::size_t Length() const override { return text_.size(); }
  std::size_t Caret() const override { return caret_; }
  void SetCaret(std::size_t position) override;
  void MoveCaretToEnd() override { SetCaret(text_.size()); }
  std::size_t SelectionLength() const override { return selection_; }
  void Select(std::size_t start, std::size_t length) override;
  double FontSize() const override { return font_size_; }
  void SetFontSize(double points) override { font_size_ = points; }
  int MaxLength() const override { return spec_.max_length; }

  const std::string& TextRef() const { return text_; }  // no copy, for long listings
  std::string SelectedText() const { return text_.substr(caret_, selection_); }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

  // What a user typing `text` leaves in the box: cut at MaxLength()
  // characters (UTF-8 sequences are kept whole).
  std::string Typed(const std::string& text) const;

 private:
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t selection_ = 0;
  double font_size_;
};

// A list box or a drop-down list.
class HeadlessList final : public Basic<ui::ListControl> {
 public:
  HeadlessList(HeadlessWindow& window, const ControlSpec& spec);
  std::vector<std::string> Items() const override { return items_; }
  int SelectedIndex() const override { return selected_; }
  void SetSelectedIndex(int index) override;  // out of range: nothing selected
  std::string SelectedText() const override;
  bool SelectText(const std::string& text) override;  // exact match
  void SetItems(std::vector<std::string> items);      // clears the selection
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

class HeadlessScrollBar final : public Basic<ui::ScrollBar> {
 public:
  HeadlessScrollBar(HeadlessWindow& window, const ControlSpec& spec);
  int Value() const override { return value_; }
  void SetValue(int value) override { value_ = Clamp(value); }
  int Minimum() const override { return spec_.minimum; }
  int Maximum() const override { return spec_.maximum; }
  int Clamp(int value) const;
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  int value_ = 0;
};

class HeadlessPicture final : public Basic<ui::PictureControl> {
 public:
  using Basic::Basic;
  const std::optional<Image>& Picture() const override { return picture_; }
  void SetPicture(std::optional<Image> picture) override { picture_ = std::move(picture); }
  void SetSize(int width, int height) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  std::optional<Image> picture_;
  int width_ = 0;
  int height_ = 0;
};

class HeadlessShape final : public Basic<ui::Shape> {
 public:
  HeadlessShape(HeadlessWindow& window, const ControlSpec& spec);
  Rgb FillColour() const override { return fill_; }
  void SetFillColour(Rgb colour) override { fill_ = colour; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  Rgb fill_;
};

class HeadlessTimer final : public Basic<ui::Timer> {
 public:
  using Basic::Basic;
  int Interval() const override { return spec_.interval_ms; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;
};

// Drives come from the platform (SetDrives); "/" by default.
class HeadlessDriveList final : public Basic<ui::DriveList> {
 public:
  HeadlessDriveList(HeadlessWindow& window, const ControlSpec& spec);
  std::vector<std::string> Drives() const override;
  std::string Drive() const override { return drive_; }
  void SetDrive(const std::string& drive) override { drive_ = drive; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  std::string drive_;
};

// Starts in the process's current folder.
class HeadlessDirList final : public Basic<ui::DirList> {
 public:
  HeadlessDirList(HeadlessWindow& window, const ControlSpec& spec);
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override { path_ = path; }
  // The names of the sub-folders of Path(), sorted; none when unreadable.
  std::vector<std::string> Folders() const override;
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  std::string path_;
};

// Starts in the process's current folder. The ControlSpec's caption is the
// start pattern; an empty one lists every file. Files() is what the folder
// held at the last SetPath, SetPattern or Refresh.
class HeadlessFileList final : public Basic<ui::FileList> {
 public:
  HeadlessFileList(HeadlessWindow& window, const ControlSpec& spec);
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override;  // clears the selection
  std::string Pattern() const override { return pattern_; }
  void SetPattern(const std::string& pattern) override;  // clears the selection
  std::vector<std::string> Files() const override { return files_; }
  std::string SelectedName() const override { return selected_; }
  // Selects the listed file of that name; clears the selection if none.
  void SetSelectedName(const std::string& name) override;
  void Refresh() override;  // keeps the selection if the file is still there
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  void Read();

  std::string path_;
  std::string pattern_;
  std::vector<std::string> files_;
  std::string selected_;
};

class HeadlessScreen final : public Basic<ui::ScreenControl> {
 public:
  using Basic::Basic;
  ui::Screen& Surface() override { return surface_; }
  const ui::Screen& Surface() const { return surface_; }
  Pointer PointerShape() const override { return pointer_; }
  void SetPointerShape(Pointer pointer) override { pointer_ = pointer; }
  std::vector<std::pair<std::string, std::string>> Properties() const override;

 private:
  ui::Screen surface_;
  Pointer pointer_ = Pointer::Custom;
};

class HeadlessWindow final : public ui::Window {
 public:
  HeadlessWindow(HeadlessPlatform& platform, const WindowSpec& spec);
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  const std::string& Name() const override { return spec_.name; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void Show(bool modal) override;
  void Hide() override;
  bool IsShown() const override { return shown_; }
  void BringToFront() override { ++brought_to_front_; }
  // Hides the window (if shown) and runs the unload handler, also for a
  // window that was hidden already; a Close from inside the unload handler
  // does nothing.
  void Close() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;
  // Headless windows have no frame: the inside is the whole window.
  int InnerWidth() const override { return width_; }
  int InnerHeight() const override { return height_; }
  ui::Control* Find(const std::string& name) override;

  HeadlessPlatform& Platform() const { return platform_; }
  bool IsModal() const { return shown_ && modal_; }
  int BroughtToFront() const { return brought_to_front_; }
  // Controls in the order of the declaration.
  const std::vector<std::unique_ptr<HeadlessControl>>& Controls() const { return controls_; }
  HeadlessControl* FindControl(const std::string& name) const;
  // The control of this name; throws std::runtime_error when there is none.
  HeadlessControl& Control(const std::string& name) const;

  // User actions. Each throws std::runtime_error when it is refused (see the
  // top of this file).
  //
  // A click: a focusable control takes the focus first; a check box then
  // toggles (0 -> 1, anything else -> 0), an option button becomes selected
  // (the others of its container are deselected); then the click handler
  // runs, also on an option button that was selected already.
  void Click(const std::string& name);
  // A double click: the focus as for a click, then only the dbl_click
  // handler (a test that wants the click too calls Click first).
  void DblClick(const std::string& name);
  // Typing into a text box (refused when it is locked): it takes the focus,
  // its text becomes `text` cut at MaxLength() characters with the caret
  // after it, the change handler runs (once, also when the text did not
  // change), then the box loses the focus to nobody (its lost-focus handler
  // runs).
  void Type(const std::string& name, const std::string& text);
  // Picking an entry. A list box or drop-down list: the item of this exact
  // text is selected and the click handler runs. A file list: the listed
  // file of this name is selected and the click handler runs. A drive list:
  // the drive of this name becomes current and the change handler runs. A
  // folder list: `text` is a sub-folder name, "..", or an absolute path of an
  // existing folder; it becomes the path and the change handler runs.
  // The control takes the focus first.
  void Select(const std::string& name, const std::string& text);
  // Moving a scroll bar: it takes the focus, the value is kept within
  // minimum..maximum, then the change handler runs.
  void Scroll(const std::string& name, int value);
  // Time passing: the timer handler runs `times` times, each time only while
  // the timer is enabled and has an interval. Not a user action: hidden
  // windows and modal windows do not stop it.
  void FireTimer(const std::string& name, int times);
  // The mouse on the window's screen control (the one of Kind::Screen), in
  // screen units, passed on unchanged. A press gives the screen the focus first. A
  // move reports the buttons held since their press unless `buttons` says
  // otherwise; a release lets go of its button.
  void MouseDown(double x, double y, int button = kLeftButton, int shift = 0);
  void MouseMove(double x, double y, std::optional<int> buttons = std::nullopt, int shift = 0);
  void MouseUp(double x, double y, int button = kLeftButton, int shift = 0);
  int HeldButtons() const { return held_buttons_; }
  // The user closes the window with its close box: as Close().
  void UserClose();
  // The user drags the window's frame to this size; the resize handler runs.
  void UserResize(int width, int height);

 private:
  friend class HeadlessPlatform;

  // Throws unless the user can act on this window now.
  void CheckTakesInput() const;
  // The control of this name, when the user can act on it now.
  HeadlessControl& Target(const std::string& name, const char* action);
  HeadlessControl& ScreenTarget(const char* action);

  HeadlessPlatform& platform_;
  const WindowSpec spec_;
  std::string caption_;
  std::vector<std::unique_ptr<HeadlessControl>> controls_;
  bool shown_ = false;
  bool modal_ = false;
  std::uint64_t shown_order_ = 0;
  bool closing_ = false;
  int brought_to_front_ = 0;
  int width_ = 640;
  int height_ = 480;
  int held_buttons_ = 0;
};

// A message box as it was shown, with the answer it gave.
struct ShownMessage {
  std::string title;
  std::string text;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer answer = kOk;
};

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
  std::string working_folder;
  bool started = true;  // what StartProgram returned
};

struct WebPageRequest {
  std::string address;
  bool opened = true;  // what OpenWebPage returned
};

class HeadlessPlatform final : public ui::Platform {
 public:
  using PictureLoader = std::function<std::optional<Image>(const std::string&)>;

  HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
  ~HeadlessPlatform() override;

  // Window names are unique: a second window of the same name is a fault
  // (std::logic_error), as is a repeated control name inside a window.
  ui::Window& CreateWindow(const WindowSpec& spec) override;
  ui::Window* FindWindow(const std::string& name) override;
  // The window of this name; throws std::runtime_error when there is none.
  HeadlessWindow& Window(const std::string& name);
  const std::vector<std::unique_ptr<HeadlessWindow>>& Windows() const { return windows_; }

  // The control holding the focus, nullptr for none.
  HeadlessControl* Focused() const { return focused_; }
  // The window shown modally last that is still shown; it alone takes input.
  HeadlessWindow* ModalWindow() const;

  // Message boxes. Each box takes the first queued answer. An answer the box
  // has no button for counts as closing it when it is kCancel (Cancel where
  // there is one, else OK) and is refused otherwise (std::runtime_error,
  // after the box is recorded). A box without a queued answer gets kOk where
  // it has OK, else its first button (Retry). More than 1000 boxes answered that
  // way during one user action (or timer tick) throw, so that a retry loop
  // ends a test instead of hanging it.
  Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons,
                    Icon icon) override;
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  std::size_t QueuedAnswers() const { return answers_.size(); }
  const std::vector<ShownMessage>& Messages() const { return messages_; }

  // The clipboard holds either a text or a picture; setting one drops the other.
  void ClearClipboard() override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;  // empty unless it holds a text
  void SetClipboardPicture(const Image& picture) override;
  std::optional<Image> ClipboardPicture() const override;

  // Pictures come from the loader (none by default); every path asked for
  // is recorded.
  std::optional<Image> LoadPicture(const std::string& path) override;
  void SetPictureLoader(PictureLoader loader) { loader_ = std::move(loader); }
  const std::vector<std::string>& PictureRequests() const { return picture_requests_; }

  // Recorded; succeeds unless SetStartProgramResult(false).
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& working_folder) override;
  void SetStartProgramResult(bool started) { start_result_ = started; }
  const std::vector<StartedProgram>& StartedPrograms() const { return started_; }

  // Empty unless SetProgramFolder says otherwise.
  std::string ProgramFolder() const override { return program_folder_; }
  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }

  // Recorded; by default opens only http:// and https:// addresses (scheme in
  // any letter case); SetWebPageResult fixes the result for every address.
  bool OpenWebPage(const std::string& address) override;
  void SetWebPageResult(std::optional<bool> opened) { web_result_ = opened; }
  const std::vector<WebPageRequest>& WebPageRequests() const { return web_requests_; }

  // Counts the calls and runs the callback, if any; a call made from inside
  // the callback is only counted.
  void ProcessPendingEvents() override;
  void SetPendingEventsCallback(std::function<void()> callback) {
    pending_callback_ = std::move(callback);
  }
  int PendingEventsCalls() const { return pending_calls_; }

  // Random numbers: the queued values first, in order, then a fixed
  // sequence (the same in every run) that SetRandomSeed restarts.
  double Random() override;
  void QueueRandom(std::vector<double> values);
  void SetRandomSeed(std::uint32_t seed);

  // The drives that drive lists show; {"/"} by default.
  const std::vector<std::string>& Drives() const { return drives_; }
  void SetDrives(std::vector<std::string> drives) { drives_ = std::move(drives); }

  // Moves the focus to `control` (nullptr: to nobody), running the handlers.
  void MoveFocus(HeadlessControl* control);

 private:
  friend class HeadlessWindow;

  std::vector<std::unique_ptr<HeadlessWindow>> windows_;
  HeadlessControl* focused_ = nullptr;
  HeadlessControl* arriving_ = nullptr;  // focused, its got-focus not run yet
  std::uint64_t show_counter_ = 0;

  std::deque<Answer> answers_;
  std::vector<ShownMessage> messages_;
  int default_answers_in_a_row_ = 0;

  std::optional<std::string> clipboard_text_;
  std::optional<Image> clipboard_picture_;

  PictureLoader loader_;
  std::vector<std::string> picture_requests_;

  bool start_result_ = true;
  std::vector<StartedProgram> started_;

  std::string program_folder_;

  std::optional<bool> web_result_;
  std::vector<WebPageRequest> web_requests_;

  std::function<void()> pending_callback_;
  int pending_calls_ = 0;
  bool in_pending_callback_ = false;

  std::vector<std::string> drives_{"/"};

  std::deque<double> queued_random_;
  std::minstd_rand random_;
};

// Whether a file name matches a pattern such as "*.asc;*.tap": any of its
// ';'-separated globs (* and ?), compared without regard to letter case.
bool MatchesPattern(const std::string& file_name, const std::string& pattern);

}  // namespace ui::headless
