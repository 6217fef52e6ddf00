// Commands by id: what a menu entry, a button or a window key does, with its
// caption, tooltip, icon and key, whether it can run now and whether it is
// ticked. Menu entries and buttons are declared from a command and bound to
// it; Present() sets every bound control's enabled state and tick from its
// command in one loop. Toolkit-free: the controls are reached through ui/.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace editor {

struct Command {
  // The texts as declared (the platform shows them in the language in use).
  std::string caption{};   // a menu entry's caption, a button's spoken name
  std::string tooltip{};   // a button's
  std::string icon{};      // a button's picture
  std::string shortcut{};  // shown beside the menu entry (ui::NormalShortcut's spelling)
  std::function<void()> run{};
  std::function<bool()> enabled{};  // empty: always
  std::function<bool()> checked{};  // empty: no tick; else its menu entries are checkable
};

class CommandRegistry {
 public:
  // Throws std::logic_error for an id already there or a command without run.
  void Add(std::string id, Command command);
  bool Has(std::string_view id) const;
  const Command& Get(std::string_view id) const;  // std::out_of_range for an unknown id
  bool Enabled(std::string_view id) const;
  bool Checked(std::string_view id) const;  // false for a command without a tick

  // Runs the command whatever enabled() says (a disabled control delivers
  // no click; a window key may run it anyway), then presents.
  void Run(std::string_view id);

  // A menu entry `name` in `menu` for the command, bound to it: caption and
  // key from the command, checkable when it has a tick; its click runs it.
  ui::ControlSpec MenuEntry(std::string name, std::string menu, std::string_view id);
  // A picture button `name` for the command, bound to it: picture, tooltip,
  // spoken name (the caption); its click runs it.
  ui::ControlSpec Button(std::string name, std::string_view id);
  // Any other control's declaration bound to the command: its click runs
  // it, and it follows the command's enabled state, and its tick when it is
  // a check box.
  ui::ControlSpec Bound(ui::ControlSpec spec, std::string_view id);
  // The control named `name` follows the command without running it.
  void Bind(std::string name, std::string_view id);

  // The window whose controls are bound; Present does nothing before.
  void Attach(ui::Window& window) { window_ = &window; }
  // Every bound control as its command stands: enabled, and ticked.
  void Present();

 private:
  struct Binding {
    std::string name;
    const Command* command;
    ui::Control* control = nullptr;  // found at the first Present that finds it
    ui::MenuItem* item = nullptr;
    ui::CheckBox* box = nullptr;
  };
  std::map<std::string, Command, std::less<>> commands_;  // nodes stay put
  std::vector<Binding> bindings_;
  ui::Window* window_ = nullptr;
};

}  // namespace editor
