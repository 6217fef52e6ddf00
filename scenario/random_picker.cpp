#include "scenario/random_picker.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <tuple>
#include <vector>

#include "scenario/random_texts.h"
#include "ui/headless/headless_file_lists.h"
#include "ui/headless/headless_lists.h"
#include "ui/headless/headless_text_box.h"
#include "ui/screen.h"

namespace scenario::random {

namespace {

namespace fs = std::filesystem;
using ui::Kind;
using ui::headless::HeadlessControl;
using ui::headless::HeadlessPlatform;
using ui::headless::HeadlessWindow;

// The name of the stop button of a long operation (the fills' STOP).
constexpr char kStopButton[] = "Command37";

// The screen's actions against all the others.
constexpr double kScreenShare = 0.5;

// How often each key shortcut of a window is pressed, relative to a button's click.
constexpr double kShortcutWeight = 0.3;

// How often each kind of control is acted on, relative to a button's click.
struct KindWeights {
  double click;
  double dbl_click;
  Verb other;  // type, select or scroll; Click for none
  double other_weight;
};

KindWeights WeightsOf(Kind kind) {
  switch (kind) {
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
      return {1, 0.1, Verb::Click, 0};
    case Kind::Label:
      return {0.15, 0.05, Verb::Click, 0};
    case Kind::TextBox:
      return {0.1, 0.05, Verb::Type, 1.5};
    case Kind::ListBox:
    case Kind::ComboBox:
      return {0.1, 0.1, Verb::Select, 1};
    case Kind::HScrollBar:
      return {0, 0, Verb::Scroll, 1};
    case Kind::DriveList:
      return {0.05, 0.05, Verb::Select, 0.6};
    case Kind::DirList:
      return {0.05, 0.1, Verb::Select, 0.8};
    case Kind::FileList:
      return {0.05, 0.4, Verb::Select, 1};
    case Kind::Screen:
      // A double click on the screen is its presses and releases at one
      // spot (ScreenAction repeats positions), as the window system reports it.
      return {0.1, 0, Verb::Click, 0};
    case Kind::Frame:
    case Kind::Picture:
    case Kind::Shape:
      return {0.05, 0.03, Verb::Click, 0};
    case Kind::MenuItem:
      return {0.3, 0, Verb::Click, 0};
    case Kind::Menu:  // its entries are chosen, the menu only opens
    case Kind::Timer:
    case Kind::ProgressBar:  // only looked at; a click on it is refused
      return {0, 0, Verb::Click, 0};
  }
  return {0, 0, Verb::Click, 0};
}

// The windows the user can act on now: the modal one alone, else every
// shown one.
std::vector<const HeadlessWindow*> TakingInput(const HeadlessPlatform& platform) {
  std::vector<const HeadlessWindow*> windows;
  const HeadlessWindow* modal = platform.ModalWindow();
  for (const auto& window : platform.Windows()) {
    if (window->IsShown() && (modal == nullptr || window.get() == modal)) {
      windows.push_back(window.get());
    }
  }
  return windows;
}

}  // namespace

struct ActionPicker::Candidate {
  double weight;
  Verb verb;
  const HeadlessWindow* window;
  const HeadlessControl* control;  // none for the screen's mouse actions, close and keys
  std::string keys{};              // of a key shortcut
};

ActionPicker::ActionPicker(Rng& rng, const Sandbox& sandbox, std::string main_window)
    : rng_(rng), sandbox_(sandbox), main_window_(std::move(main_window)) {}

std::vector<const HeadlessControl*> ActionPicker::ReachableIn(const HeadlessWindow& window) {
  const auto& controls = window.Controls();
  const std::size_t n = controls.size();
  std::vector<int>& parent = containers_[&window];
  if (parent.size() != n) {
    parent.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        if (controls[j]->Spec().name == controls[i]->Spec().container) parent[i] = int(j);
      }
    }
  }
  auto usable = [&](std::size_t i) {
    const ui::Control& control = controls[i]->AsControl();
    return control.Enabled() && control.Visible();
  };
  std::vector<const HeadlessControl*> reachable;
  for (std::size_t i = 0; i < n; ++i) {
    // Up the chain of frames; the bound stops a frame that names itself.
    bool ok = true;
    for (std::size_t j = i, depth = 0; ok; j = std::size_t(parent[j]), ++depth) {
      ok = usable(j);
      if (parent[j] < 0 || depth > n) break;
    }
    if (ok) reachable.push_back(controls[i].get());
  }
  return reachable;
}

Action ActionPicker::Next(const HeadlessPlatform& platform) {
  std::vector<Candidate> candidates;
  auto add = [&](double weight, Verb verb, const HeadlessWindow* window,
                 const HeadlessControl* control) {
    if (weight > 0) candidates.push_back({weight, verb, window, control});
  };
  // Time passes for every window, shown or not.
  for (const auto& window : platform.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() == Kind::Timer && control->AsControl().Enabled() &&
          control->Spec().interval_ms > 0) {
        add(0.4, Verb::Timer, window.get(), control.get());
      }
    }
  }
  reachable_.clear();
  for (const HeadlessWindow* window : TakingInput(platform)) {
    add(window->Name() == main_window_ ? 0.05 : 0.4, Verb::Close, window, nullptr);
    add(0.1, Verb::Resize, window, nullptr);
    for (const std::string& keys : window->Shortcuts()) {
      candidates.push_back({kShortcutWeight, Verb::Key, window, nullptr, keys});
    }
    for (const HeadlessControl* control : ReachableIn(*window)) {
      reachable_.push_back(control);
      const KindWeights weights = WeightsOf(control->GetKind());
      add(weights.click, Verb::Click, window, control);
      add(weights.dbl_click, Verb::DblClick, window, control);
      // A locked box is read and copied, not typed into.
      if (!control->Spec().locked) add(weights.other_weight, weights.other, window, control);
    }
  }
  std::sort(reachable_.begin(), reachable_.end());
  AddScreenActions(candidates);
  if (candidates.empty()) throw std::runtime_error("no window takes input and no timer runs");
  double total = 0;
  for (const Candidate& c : candidates) total += c.weight;
  double draw = rng_.Unit() * total;
  for (const Candidate& c : candidates) {
    draw -= c.weight;
    if (draw < 0) return Complete(c);
  }
  return Complete(candidates.back());
}

// The screen is what the editor is for: its presses, moves and releases
// together weigh a good part of everything else; while a button is held,
// mostly moves and the release. A drag is drawn as its press, moves and
// release, each an action of its own: what one of them does (an action
// between a fill's rows opening a modal window) decides what the next can be.
void ActionPicker::AddScreenActions(std::vector<Candidate>& candidates) {
  double others = 0;
  std::vector<const HeadlessWindow*> windows;
  for (const Candidate& c : candidates) {
    others += c.weight;
    if (c.control != nullptr && c.control->GetKind() == Kind::Screen) windows.push_back(c.window);
  }
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  for (const HeadlessWindow* window : windows) {
    const double share = others * kScreenShare;
    const bool held = window->HeldButtons() != 0;
    candidates.push_back({share * (held ? 0.1 : 0.4), Verb::Down, window, nullptr});
    candidates.push_back({share * (held ? 0.5 : 0.4), Verb::Move, window, nullptr});
    candidates.push_back({share * (held ? 0.4 : 0.2), Verb::Up, window, nullptr});
  }
}

Action ActionPicker::BetweenSteps(const HeadlessPlatform& platform) {
  std::vector<std::pair<const HeadlessWindow*, const HeadlessControl*>> stop, arrived;
  for (const HeadlessWindow* window : TakingInput(platform)) {
    for (const HeadlessControl* control : ReachableIn(*window)) {
      if (control->Spec().name == kStopButton) stop.emplace_back(window, control);
      if (!std::binary_search(before_.begin(), before_.end(), control) &&
          WeightsOf(control->GetKind()).click > 0) {
        arrived.emplace_back(window, control);
      }
    }
  }
  for (const auto* choice : {&stop, &arrived}) {
    if (!choice->empty() && rng_.Chance(0.35)) {
      const auto& [window, control] = rng_.Pick(*choice);
      return Named(Verb::Click, *window, *control);
    }
  }
  return Next(platform);
}

Action ActionPicker::Named(Verb verb, const HeadlessWindow& window,
                           const HeadlessControl& control) const {
  Action action;
  action.verb = verb;
  if (window.Name() != main_window_) action.window = window.Name();
  action.control = control.Spec().name;
  return action;
}

Action ActionPicker::Complete(const Candidate& c) {
  switch (c.verb) {
    case Verb::Down:
    case Verb::Move:
    case Verb::Up:
      return ScreenAction(c.verb, *c.window);
    case Verb::Close:
    case Verb::Resize: {
      Action action;
      action.verb = c.verb;
      action.window = c.window->Name();
      if (c.verb == Verb::Resize) {
        action.number = WindowSize();
        action.height = WindowSize();
      }
      return action;
    }
    case Verb::Key: {
      Action action;
      action.verb = Verb::Key;
      if (c.window->Name() != main_window_) action.window = c.window->Name();
      action.text = c.keys;
      return action;
    }
    default:
      break;
  }
  Action action = Named(c.verb, *c.window, *c.control);
  const HeadlessControl& control = *c.control;
  switch (c.verb) {
    case Verb::Type:
      action.text = TypedText(control);
      break;
    case Verb::Select: {
      std::vector<std::string> choices;
      const ui::Control& any = control.AsControl();
      if (const auto* list = dynamic_cast<const ui::ListControl*>(&any)) choices = list->Items();
      if (const auto* drives = dynamic_cast<const ui::DriveList*>(&any)) {
        choices = drives->Drives();
      }
      if (const auto* files = dynamic_cast<const ui::FileList*>(&any)) choices = files->Files();
      std::string folder;
      if (control.GetKind() == Kind::DirList && FolderChoice(control, folder)) choices = {folder};
      if (choices.empty()) {
        action.verb = Verb::Click;
      } else {
        action.text = rng_.Pick(choices);
      }
      break;
    }
    case Verb::Scroll: {
      const auto& bar = static_cast<const ui::ScrollBar&>(control.AsControl());
      const double r = rng_.Unit();
      action.number = r < 0.6   ? static_cast<int>(rng_.Between(bar.Minimum(), bar.Maximum()))
                      : r < 0.7 ? bar.Minimum()
                      : r < 0.8 ? bar.Maximum()
                                : rng_.Pick(std::vector<int>{bar.Minimum() - 1, bar.Maximum() + 1,
                                                             INT_MIN, INT_MAX, 0, -1});
      break;
    }
    case Verb::Timer:
      action.number = static_cast<int>(rng_.Between(1, 3));
      break;
    default:
      break;
  }
  return action;
}

// Often where the last one was: double clicks, strokes of no length.
Action ActionPicker::ScreenAction(Verb verb, const HeadlessWindow& window) {
  Action action;
  action.verb = verb;
  if (window.Name() != main_window_) action.window = window.Name();
  if (last_position_ && rng_.Chance(0.2)) {
    std::tie(action.x1, action.y1) = *last_position_;
  } else {
    action.x1 = Coordinate(ui::Screen::kWidth);
    action.y1 = Coordinate(ui::Screen::kHeight);
  }
  last_position_.emplace(action.x1, action.y1);
  // Some presses and releases are the right button's, which erases.
  if (verb != Verb::Move) action.right = rng_.Chance(0.25);
  return action;
}

// On the screen mostly, whole or fractional; its edges and one pixel beyond
// them; off it near and far.
double ActionPicker::Coordinate(double extent) {
  const double r = rng_.Unit();
  if (r < 0.55) return static_cast<double>(rng_.Between(0, static_cast<long long>(extent) - 1));
  if (r < 0.7) return rng_.Unit() * (extent + 2) - 1;
  if (r < 0.8) {
    return rng_.Pick(
        std::vector<double>{-1, 0, extent - 1, extent, -0.5, extent - 0.001, extent + 0.5, -1e-9});
  }
  if (r < 0.93)
    return static_cast<double>(rng_.Between(-400, static_cast<long long>(extent) + 400));
  return rng_.Pick(std::vector<double>{-1e6, 1e6, -1e9, 1e9, 123456.789, -98765.4321, 1e15, -1e15,
                                       3e38, -3e38, 1e39, -1e300});
}

// A window's side: usual sizes mostly, then none at all, a sliver, less
// than nothing and more than any screen.
int ActionPicker::WindowSize() {
  if (rng_.Chance(0.7)) return static_cast<int>(rng_.Between(100, 1600));
  return rng_.Pick(std::vector<int>{0, 1, 2, -1, -100000, 30000, 1000000, INT_MAX, INT_MIN});
}

std::string ActionPicker::TypedText(const HeadlessControl& box) {
  const auto& text_box = static_cast<const ui::TextBox&>(box.AsControl());
  // Into a box of several lines (the listings), now and then a program
  // that pokes the system variables.
  std::string typed = box.Spec().multi_line && rng_.Chance(0.15)
                          ? SystemVariablePoke(rng_)
                          : HostileText(rng_, text_box.MaxLength());
  // In a box of several lines the user often adds to what is there.
  if (box.Spec().multi_line && rng_.Chance(0.3)) typed = text_box.Text() + "\r\n" + typed;
  return typed;
}

// A sub-folder of the list's folder or its parent, inside the throw-away
// folder only.
bool ActionPicker::FolderChoice(const HeadlessControl& list, std::string& choice) {
  const auto& folders = static_cast<const ui::DirList&>(list.AsControl());
  const std::string path = folders.Path();
  if (!sandbox_.Holds(path)) return false;
  std::vector<std::string> choices;
  for (const std::string& name : folders.Folders()) {
    if (sandbox_.Holds((fs::path(path) / name).string())) choices.push_back(name);
  }
  if (sandbox_.Holds((fs::path(path) / "..").string())) choices.push_back("..");
  if (choices.empty()) return false;
  choice = rng_.Pick(choices);
  return true;
}

}  // namespace scenario::random
