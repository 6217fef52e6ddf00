#include "ui/headless/headless_platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ui::headless {

namespace {

namespace fs = std::filesystem;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kFace{240, 240, 240};  // the window system's face colour
constexpr double kDefaultFontSize = 8.25;
constexpr int kMaxDefaultAnswers = 1000;

using Properties = std::vector<std::pair<std::string, std::string>>;

std::string ColourText(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string NumberText(double v) {
  std::array<char, 32> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Glob with * and ?, on lower-cased texts.
bool Glob(const std::string& name, const std::string& glob) {
  std::size_t n = 0, g = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == '?' || glob[g] == name[n])) {
      ++n;
      ++g;
    } else if (g < glob.size() && glob[g] == '*') {
      star = g++;
      resume = n;
    } else if (star != std::string::npos) {
      g = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

std::string Where(const HeadlessWindow& window, const std::string& control) {
  return window.Name() + "." + control;
}

void Run(const std::function<void()>& handler) {
  if (handler) handler();
}

void Run(const std::function<void(const MouseEvent&)>& handler, const MouseEvent& event) {
  if (handler) handler(event);
}

bool Offers(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == kOk;
    case Buttons::OkCancel:
      return answer == kOk || answer == kCancel;
    case Buttons::RetryCancel:
      return answer == kRetry || answer == kCancel;
  }
  return false;
}

// What a box gives when nobody answers it: OK where it has one, else its
// first button.
Answer Unanswered(Buttons buttons) {
  return buttons == Buttons::RetryCancel ? kRetry : kOk;
}

// What closing the box gives: Cancel where it has one, else OK.
Answer Closed(Buttons buttons) {
  return buttons == Buttons::Ok ? kOk : kCancel;
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case kOk:
      return "ok";
    case kCancel:
      return "cancel";
    case kRetry:
      return "retry";
  }
  return "?";
}

}  // namespace

bool MatchesPattern(const std::string& file_name, const std::string& pattern) {
  const std::string name = Lower(file_name);
  const std::string all = Lower(pattern);
  if (Trimmed(all).empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = all.find(';', start);
    const std::string glob = Trimmed(all.substr(start, end - start));
    // "*.*" is every file, also one without an extension.
    if (glob == "*.*" || (!glob.empty() && Glob(name, glob))) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// ---------------------------------------------------------------- controls

HeadlessControl::HeadlessControl(HeadlessWindow& window, const ControlSpec& spec)
    : window_(window),
      spec_(spec),
      caption_(spec.caption),
      tooltip_(spec.tooltip),
      enabled_(spec.enabled),
      back_(spec.back_colour.value_or(spec.kind == Kind::TextBox || spec.kind == Kind::ListBox ||
                                              spec.kind == Kind::ComboBox
                                          ? kWhite
                                          : kFace)),
      fore_(spec.fore_colour.value_or(kBlack)) {}

bool HeadlessControl::Focusable() const {
  switch (spec_.kind) {
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::HScrollBar:
    case Kind::DriveList:
    case Kind::DirList:
    case Kind::FileList:
    case Kind::Screen:
      return true;
    default:
      return false;
  }
}

bool HeadlessControl::Reachable() const {
  const HeadlessControl* control = this;
  // A frame chain is short; the bound only guards against a frame that names
  // itself or a cycle of frames.
  for (std::size_t depth = 0; control != nullptr && depth <= window_.Controls().size(); ++depth) {
    if (!control->enabled_ || !control->visible_) return false;
    if (control->spec_.container.empty()) return true;
    control = window_.FindControl(control->spec_.container);
  }
  return true;
}

void HeadlessControl::MoveFocusHere() {
  if (!Focusable() || !enabled_ || !visible_) return;
  window_.Platform().MoveFocus(this);
}

bool HeadlessControl::HoldsFocus() const {
  return window_.Platform().Focused() == this;
}

Properties HeadlessControl::Properties() const {
  ::ui::headless::Properties out{{"caption", caption_}};
  if (!enabled_) out.emplace_back("enabled", "0");
  if (!visible_) out.emplace_back("visible", "0");
  return out;
}

Properties HeadlessLabel::Properties() const {
  auto out = HeadlessControl::Properties();
  out.insert(out.begin() + 1, {"fore", ColourText(fore_)});
  return out;
}

HeadlessCommandButton::HeadlessCommandButton(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), icon_(spec.picture) {}

Properties HeadlessCommandButton::Properties() const {
  auto out = HeadlessControl::Properties();
  ::ui::headless::Properties extra{{"tooltip", tooltip_}, {"back", ColourText(back_)}};
  if (!icon_.empty()) extra.emplace_back("picture", icon_);
  out.insert(out.begin() + 1, extra.begin(), extra.end());
  return out;
}

HeadlessCheckBox::HeadlessCheckBox(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), value_(spec.value) {}

Properties HeadlessCheckBox::Properties() const {
  auto out = HeadlessControl::Properties();
  out.insert(out.begin() + 1, {"value", std::to_string(value_)});
  return out;
}

void HeadlessOptionButton::SetValue(bool selected) {
  if (selected) {
    for (const auto& other : window_.Controls()) {
      if (other.get() == this || other->GetKind() != Kind::OptionButton) continue;
      if (other->Spec().container != spec_.container) continue;
      static_cast<HeadlessOptionButton&>(*other).value_ = false;
    }
  }
  value_ = selected;
}

Properties HeadlessOptionButton::Properties() const {
  auto out = HeadlessControl::Properties();
  out.insert(out.begin() + 1, {"value", value_ ? "1" : "0"});
  return out;
}

HeadlessTextBox::HeadlessTextBox(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec),
      text_(spec.caption),
      font_size_(spec.font_size > 0 ? spec.font_size : kDefaultFontSize) {}

void HeadlessTextBox::SetText(const std::string& text) {
  text_ = text;
  caret_ = 0;
  selection_ = 0;
}

void HeadlessTextBox::Append(const std::string& text) {
  text_ += text;
}

void HeadlessTextBox::SetCaret(std::size_t position) {
  caret_ = std::min(position, text_.size());
  selection_ = 0;
}

void HeadlessTextBox::Select(std::size_t start, std::size_t length) {
  caret_ = std::min(start, text_.size());
  selection_ = std::min(length, text_.size() - caret_);
}

std::string HeadlessTextBox::Typed(const std::string& text) const {
  if (spec_.max_length <= 0) return text;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (characters == static_cast<std::size_t>(spec_.max_length)) return text.substr(0, i);
      ++characters;
    }
  }
  return text;
}

Properties HeadlessTextBox::Properties() const {
  ::ui::headless::Properties out{{"text", text_},
                                 {"back", ColourText(back_)},
                                 {"fore", ColourText(fore_)},
                                 {"font_size", NumberText(font_size_)},
                                 {"caret", std::to_string(caret_)}};
  if (selection_ != 0) out.emplace_back("selection", std::to_string(selection_));
  if (!enabled_) out.emplace_back("enabled", "0");
  if (!visible_) out.emplace_back("visible", "0");
  return out;
}

HeadlessList::HeadlessList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), items_(spec.items) {}

void HeadlessList::SetSelectedIndex(int index) {
  selected_ = index >= 0 && static_cast<std::size_t>(index) < items_.size() ? index : -1;
}

std::string HeadlessList::SelectedText() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)];
}

bool HeadlessList::SelectText(const std::string& text) {
  const auto it = std::find(items_.begin(), items_.end(), text);
  if (it == items_.end()) return false;
  selected_ = static_cast<int>(it - items_.begin());
  return true;
}

void HeadlessList::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_ = -1;
}

Properties HeadlessList::Properties() const {
  auto out = HeadlessControl::Properties();
  out.erase(out.begin());  // a list shows its selection, not a caption
  out.insert(out.begin(), {{"index", std::to_string(selected_)}, {"selected", SelectedText()}});
  return out;
}

HeadlessScrollBar::HeadlessScrollBar(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), value_(Clamp(spec.value)) {}

int HeadlessScrollBar::Clamp(int value) const {
  const int low = std::min(spec_.minimum, spec_.maximum);
  const int high = std::max(spec_.minimum, spec_.maximum);
  return std::clamp(value, low, high);
}

Properties HeadlessScrollBar::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"value", std::to_string(value_)};
  return out;
}

void HeadlessPicture::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

Properties HeadlessPicture::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"picture",
                 picture_ ? std::to_string(picture_->width) + "x" + std::to_string(picture_->height)
                          : std::string("none")};
  out.insert(out.begin() + 1, {"size", std::to_string(width_) + "x" + std::to_string(height_)});
  return out;
}

HeadlessShape::HeadlessShape(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), fill_(spec.back_colour.value_or(kBlack)) {}

Properties HeadlessShape::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"fill", ColourText(fill_)};
  return out;
}

Properties HeadlessTimer::Properties() const {
  return {{"enabled", enabled_ ? "1" : "0"}, {"interval", std::to_string(spec_.interval_ms)}};
}

HeadlessDriveList::HeadlessDriveList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec) {
  const auto& drives = window.Platform().Drives();
  if (!drives.empty()) drive_ = drives.front();
}

std::vector<std::string> HeadlessDriveList::Drives() const {
  return window_.Platform().Drives();
}

Properties HeadlessDriveList::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"drive", drive_};
  return out;
}

namespace {
std::string CurrentFolder() {
  std::error_code error;
  const fs::path path = fs::current_path(error);
  return error ? std::string("/") : path.string();
}
}  // namespace

HeadlessDirList::HeadlessDirList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()) {}

std::vector<std::string> HeadlessDirList::Folders() const {
  std::vector<std::string> folders;
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    if (it->is_directory(type_error)) folders.push_back(it->path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

Properties HeadlessDirList::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"path", path_};
  return out;
}

HeadlessFileList::HeadlessFileList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()), pattern_(spec.caption) {
  Read();
}

void HeadlessFileList::SetPath(const std::string& path) {
  path_ = path;
  selected_.clear();
  Read();
}

void HeadlessFileList::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  selected_.clear();
  Read();
}

void HeadlessFileList::SetSelectedName(const std::string& name) {
  const bool listed = std::find(files_.begin(), files_.end(), name) != files_.end();
  selected_ = listed ? name : std::string();
}

void HeadlessFileList::Refresh() {
  Read();
  SetSelectedName(selected_);
}

void HeadlessFileList::Read() {
  files_.clear();
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(type_error) && MatchesPattern(name, pattern_)) files_.push_back(name);
  }
  // Alphabetical as a file list shows them: letter case only breaks ties.
  std::sort(files_.begin(), files_.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
}

Properties HeadlessFileList::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"path", path_};
  out.insert(out.begin() + 1, {{"pattern", pattern_}, {"selected", selected_}});
  return out;
}

Properties HeadlessScreen::Properties() const {
  auto out = HeadlessControl::Properties();
  out.front() = {"pointer", pointer_ == Pointer::Crosshair ? "crosshair" : "custom"};
  return out;
}

// ------------------------------------------------------------------ window

namespace {
std::unique_ptr<HeadlessControl> MakeControl(HeadlessWindow& window, const ControlSpec& spec) {
  switch (spec.kind) {
    case Kind::Label:
      return std::make_unique<HeadlessLabel>(window, spec);
    case Kind::TextBox:
      return std::make_unique<HeadlessTextBox>(window, spec);
    case Kind::CheckBox:
      return std::make_unique<HeadlessCheckBox>(window, spec);
    case Kind::OptionButton:
      return std::make_unique<HeadlessOptionButton>(window, spec);
    case Kind::CommandButton:
      return std::make_unique<HeadlessCommandButton>(window, spec);
    case Kind::Frame:
      return std::make_unique<HeadlessFrame>(window, spec);
    case Kind::ListBox:
    case Kind::ComboBox:
      return std::make_unique<HeadlessList>(window, spec);
    case Kind::HScrollBar:
      return std::make_unique<HeadlessScrollBar>(window, spec);
    case Kind::Picture:
      return std::make_unique<HeadlessPicture>(window, spec);
    case Kind::Shape:
      return std::make_unique<HeadlessShape>(window, spec);
    case Kind::Timer:
      return std::make_unique<HeadlessTimer>(window, spec);
    case Kind::DriveList:
      return std::make_unique<HeadlessDriveList>(window, spec);
    case Kind::DirList:
      return std::make_unique<HeadlessDirList>(window, spec);
    case Kind::FileList:
      return std::make_unique<HeadlessFileList>(window, spec);
    case Kind::Screen:
      return std::make_unique<HeadlessScreen>(window, spec);
  }
  throw std::logic_error("control " + spec.name + " has an unknown kind");
}
}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, const WindowSpec& spec)
    : platform_(platform), spec_(spec), caption_(spec.caption) {
  for (const ControlSpec& control : spec_.controls) {
    if (FindControl(control.name) != nullptr) {
      throw std::logic_error("window " + spec_.name + " declares " + control.name + " twice");
    }
    controls_.push_back(MakeControl(*this, control));
  }
  // Option buttons that start selected: the last one of a group wins.
  for (const auto& control : controls_) {
    if (control->GetKind() == Kind::OptionButton && control->Spec().value != 0) {
      static_cast<HeadlessOptionButton&>(*control).SetValue(true);
    }
  }
}

void HeadlessWindow::Show(bool modal) {
  shown_ = true;
  modal_ = modal;
  shown_order_ = ++platform_.show_counter_;
}

void HeadlessWindow::Hide() {
  shown_ = false;
  modal_ = false;
  held_buttons_ = 0;
}

void HeadlessWindow::Close() {
  if (closing_) return;
  closing_ = true;
  try {
    Hide();
    Run(spec_.unload);
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
}

void HeadlessWindow::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

ui::Control* HeadlessWindow::Find(const std::string& name) {
  HeadlessControl* control = FindControl(name);
  return control == nullptr ? nullptr : &control->AsControl();
}

HeadlessControl* HeadlessWindow::FindControl(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Spec().name == name) return control.get();
  }
  return nullptr;
}

HeadlessControl& HeadlessWindow::Control(const std::string& name) const {
  HeadlessControl* control = FindControl(name);
  if (control == nullptr) throw std::runtime_error("window " + Name() + " has no control " + name);
  return *control;
}

void HeadlessWindow::CheckTakesInput() const {
  if (!shown_) throw std::runtime_error("window " + Name() + " is not shown");
  const HeadlessWindow* modal = platform_.ModalWindow();
  if (modal != nullptr && modal != this) {
    throw std::runtime_error("window " + modal->Name() + " is shown modally: " + Name() +
                             " takes no input");
  }
}

HeadlessControl& HeadlessWindow::Target(const std::string& name, const char* action) {
  HeadlessControl& control = Control(name);
  CheckTakesInput();
  platform_.default_answers_in_a_row_ = 0;
  if (!control.Reachable()) {
    const ui::Control& c = control.AsControl();
    const char* reason = !c.Enabled()   ? "it is disabled"
                         : !c.Visible() ? "it is hidden"
                                        : "its frame is disabled or hidden";
    throw std::runtime_error(std::string("cannot ") + action + " " + Where(*this, name) + ": " +
                             reason);
  }
  return control;
}

HeadlessControl& HeadlessWindow::ScreenTarget(const char* action) {
  for (const auto& control : controls_) {
    if (control->GetKind() == Kind::Screen) return Target(control->Spec().name, action);
  }
  throw std::runtime_error("window " + Name() + " has no screen to " + action);
}

namespace {
[[noreturn]] void WrongKind(const HeadlessWindow& window, const std::string& name,
                            const char* action) {
  throw std::runtime_error(std::string("cannot ") + action + " " + Where(window, name) +
                           ": not a control of that kind");
}
}  // namespace

void HeadlessWindow::Click(const std::string& name) {
  HeadlessControl& control = Target(name, "click");
  if (control.GetKind() == Kind::Timer) WrongKind(*this, name, "click");
  if (control.Focusable()) platform_.MoveFocus(&control);
  if (control.GetKind() == Kind::CheckBox) {
    auto& box = static_cast<HeadlessCheckBox&>(control);
    box.SetValue(box.Value() == 0 ? 1 : 0);
  } else if (control.GetKind() == Kind::OptionButton) {
    static_cast<HeadlessOptionButton&>(control).SetValue(true);
  }
  Run(control.Spec().on.click);
}

void HeadlessWindow::DblClick(const std::string& name) {
  HeadlessControl& control = Target(name, "double-click");
  if (control.GetKind() == Kind::Timer) WrongKind(*this, name, "double-click");
  if (control.Focusable()) platform_.MoveFocus(&control);
  Run(control.Spec().on.dbl_click);
}

void HeadlessWindow::Type(const std::string& name, const std::string& text) {
  HeadlessControl& control = Target(name, "type into");
  if (control.GetKind() != Kind::TextBox) WrongKind(*this, name, "type into");
  if (control.Spec().locked) {
    throw std::runtime_error("cannot type into " + Where(*this, name) + ": it is locked");
  }
  auto& box = static_cast<HeadlessTextBox&>(control);
  platform_.MoveFocus(&box);
  box.SetText(box.Typed(text));
  box.MoveCaretToEnd();
  Run(box.Spec().on.change);
  if (box.HasFocus()) platform_.MoveFocus(nullptr);
}

void HeadlessWindow::Select(const std::string& name, const std::string& text) {
  HeadlessControl& control = Target(name, "select in");
  const auto missing = [&](const std::string& what) {
    return std::runtime_error("cannot select in " + Where(*this, name) + ": no " + what + " \"" +
                              text + "\"");
  };
  switch (control.GetKind()) {
    case Kind::ListBox:
    case Kind::ComboBox: {
      auto& list = static_cast<HeadlessList&>(control);
      const auto items = list.Items();
      if (std::find(items.begin(), items.end(), text) == items.end()) throw missing("item");
      platform_.MoveFocus(&list);
      list.SelectText(text);
      Run(list.Spec().on.click);
      return;
    }
    case Kind::FileList: {
      auto& list = static_cast<HeadlessFileList&>(control);
      const auto files = list.Files();
      if (std::find(files.begin(), files.end(), text) == files.end()) throw missing("file");
      platform_.MoveFocus(&list);
      list.SetSelectedName(text);
      Run(list.Spec().on.click);
      return;
    }
    case Kind::DriveList: {
      auto& list = static_cast<HeadlessDriveList&>(control);
      const auto drives = list.Drives();
      if (std::find(drives.begin(), drives.end(), text) == drives.end()) throw missing("drive");
      platform_.MoveFocus(&list);
      list.SetDrive(text);
      Run(list.Spec().on.change);
      return;
    }
    case Kind::DirList: {
      auto& list = static_cast<HeadlessDirList&>(control);
      fs::path path = fs::path(text).is_absolute() ? fs::path(text) : fs::path(list.Path()) / text;
      std::error_code error;
      if (!fs::is_directory(path, error)) throw missing("folder");
      path = fs::weakly_canonical(path, error);
      platform_.MoveFocus(&list);
      list.SetPath(path.string());
      Run(list.Spec().on.change);
      return;
    }
    default:
      WrongKind(*this, name, "select in");
  }
}

void HeadlessWindow::Scroll(const std::string& name, int value) {
  HeadlessControl& control = Target(name, "scroll");
  if (control.GetKind() != Kind::HScrollBar) WrongKind(*this, name, "scroll");
  auto& bar = static_cast<HeadlessScrollBar&>(control);
  platform_.MoveFocus(&bar);
  bar.SetValue(value);
  Run(bar.Spec().on.change);
}

void HeadlessWindow::FireTimer(const std::string& name, int times) {
  HeadlessControl& control = Control(name);
  if (control.GetKind() != Kind::Timer) WrongKind(*this, name, "fire");
  auto& timer = static_cast<HeadlessTimer&>(control);
  for (int i = 0; i < times && timer.Enabled() && timer.Interval() > 0; ++i) {
    platform_.default_answers_in_a_row_ = 0;
    Run(timer.Spec().on.timer);
  }
}

void HeadlessWindow::MouseDown(double x, double y, int button, int shift) {
  HeadlessControl& screen = ScreenTarget("press on");
  platform_.MoveFocus(&screen);
  held_buttons_ |= button;
  Run(screen.Spec().on.mouse_down, MouseEvent{button, shift, x, y});
}

void HeadlessWindow::MouseMove(double x, double y, std::optional<int> buttons, int shift) {
  HeadlessControl& screen = ScreenTarget("move over");
  Run(screen.Spec().on.mouse_move, MouseEvent{buttons.value_or(held_buttons_), shift, x, y});
}

void HeadlessWindow::MouseUp(double x, double y, int button, int shift) {
  HeadlessControl& screen = ScreenTarget("release on");
  held_buttons_ &= ~button;
  Run(screen.Spec().on.mouse_up, MouseEvent{button, shift, x, y});
}

void HeadlessWindow::UserResize(int width, int height) {
  CheckTakesInput();
  platform_.default_answers_in_a_row_ = 0;
  Resize(width, height);
  Run(spec_.resize);
}

void HeadlessWindow::UserClose() {
  CheckTakesInput();
  platform_.default_answers_in_a_row_ = 0;
  Close();
}

// ---------------------------------------------------------------- platform

HeadlessPlatform::HeadlessPlatform() = default;
HeadlessPlatform::~HeadlessPlatform() = default;

ui::Window& HeadlessPlatform::CreateWindow(const WindowSpec& spec) {
  if (FindWindow(spec.name) != nullptr) {
    throw std::logic_error("a window " + spec.name + " exists already");
  }
  windows_.push_back(std::make_unique<HeadlessWindow>(*this, spec));
  return *windows_.back();
}

ui::Window* HeadlessPlatform::FindWindow(const std::string& name) {
  for (const auto& window : windows_) {
    if (window->Name() == name) return window.get();
  }
  return nullptr;
}

HeadlessWindow& HeadlessPlatform::Window(const std::string& name) {
  ui::Window* window = FindWindow(name);
  if (window == nullptr) throw std::runtime_error("there is no window " + name);
  return static_cast<HeadlessWindow&>(*window);
}

HeadlessWindow* HeadlessPlatform::ModalWindow() const {
  HeadlessWindow* modal = nullptr;
  for (const auto& window : windows_) {
    if (window->IsModal() && (modal == nullptr || window->shown_order_ > modal->shown_order_)) {
      modal = window.get();
    }
  }
  return modal;
}

void HeadlessPlatform::MoveFocus(HeadlessControl* control) {
  if (focused_ == control) return;
  HeadlessControl* previous = focused_;
  // A control whose got-focus has not run yet (the lost-focus handler of the
  // one before moved the focus on) does not run its lost-focus either.
  const bool previous_arrived = previous != arriving_;
  focused_ = control;
  arriving_ = control;
  if (previous != nullptr && previous_arrived) Run(previous->Spec().on.lost_focus);
  if (control != nullptr && focused_ == control) {
    arriving_ = nullptr;
    Run(control->Spec().on.got_focus);
  }
}

Answer HeadlessPlatform::MessageBox(const std::string& text, const std::string& title,
                                    Buttons buttons, Icon icon) {
  ShownMessage message{title, text, buttons, icon, Unanswered(buttons)};
  std::optional<Answer> refused;
  if (answers_.empty()) {
    if (++default_answers_in_a_row_ > kMaxDefaultAnswers) {
      messages_.push_back(message);
      throw std::runtime_error("message box \"" + title + "\" shown more than " +
                               std::to_string(kMaxDefaultAnswers) +
                               " times in a row without an answer");
    }
  } else {
    default_answers_in_a_row_ = 0;
    const Answer queued = answers_.front();
    answers_.pop_front();
    if (Offers(buttons, queued)) {
      message.answer = queued;
    } else if (queued == kCancel) {
      message.answer = Closed(buttons);
    } else {
      refused = queued;
    }
  }
  messages_.push_back(message);
  if (refused) {
    throw std::runtime_error("message box \"" + title + "\" has no button for the answer " +
                             AnswerName(*refused));
  }
  return message.answer;
}

void HeadlessPlatform::ClearClipboard() {
  clipboard_text_.reset();
  clipboard_picture_.reset();
}

void HeadlessPlatform::SetClipboardText(const std::string& text) {
  clipboard_picture_.reset();
  clipboard_text_ = text;
}

std::string HeadlessPlatform::ClipboardText() const {
  return clipboard_text_.value_or("");
}

void HeadlessPlatform::SetClipboardPicture(const Image& picture) {
  clipboard_text_.reset();
  clipboard_picture_ = picture;
}

std::optional<Image> HeadlessPlatform::ClipboardPicture() const {
  return clipboard_picture_;
}

std::optional<Image> HeadlessPlatform::LoadPicture(const std::string& path) {
  picture_requests_.push_back(path);
  return loader_ ? loader_(path) : std::nullopt;
}

bool HeadlessPlatform::StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::string& working_folder) {
  started_.push_back({program, arguments, working_folder, start_result_});
  return start_result_;
}

bool HeadlessPlatform::OpenWebPage(const std::string& address) {
  const std::string lower = Lower(address);
  const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  const bool opened = web_result_.value_or(web);
  web_requests_.push_back({address, opened});
  return opened;
}

void HeadlessPlatform::ProcessPendingEvents() {
  ++pending_calls_;
  if (!pending_callback_ || in_pending_callback_) return;
  in_pending_callback_ = true;
  try {
    pending_callback_();
  } catch (...) {
    in_pending_callback_ = false;
    throw;
  }
  in_pending_callback_ = false;
}

}  // namespace ui::headless
