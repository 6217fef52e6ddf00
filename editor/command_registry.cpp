#include "editor/command_registry.h"

#include <stdexcept>
#include <utility>

namespace editor {

void CommandRegistry::Add(std::string id, Command command) {
  if (!command.run) throw std::logic_error("command without run: " + id);
  const std::string name = id;
  if (!commands_.emplace(std::move(id), std::move(command)).second) {
    throw std::logic_error("command declared twice: " + name);
  }
}

bool CommandRegistry::Has(std::string_view id) const {
  return commands_.find(id) != commands_.end();
}

const Command& CommandRegistry::Get(std::string_view id) const {
  const auto found = commands_.find(id);
  if (found == commands_.end()) throw std::out_of_range("no command " + std::string(id));
  return found->second;
}

bool CommandRegistry::Enabled(std::string_view id) const {
  const Command& command = Get(id);
  return !command.enabled || command.enabled();
}

bool CommandRegistry::Checked(std::string_view id) const {
  const Command& command = Get(id);
  return command.checked && command.checked();
}

void CommandRegistry::Run(std::string_view id) {
  Get(id).run();
  Present();
}

ui::ControlSpec CommandRegistry::MenuEntry(std::string name, std::string menu,
                                           std::string_view id) {
  const Command& command = Get(id);
  ui::ControlSpec spec{.kind = ui::Kind::MenuItem,
                       .name = name,
                       .caption = command.caption,
                       .container = std::move(menu),
                       .shortcut = command.shortcut,
                       .checkable = static_cast<bool>(command.checked),
                       .on = {.click = [this, key = std::string(id)] { Run(key); }}};
  Bind(std::move(name), id);
  return spec;
}

ui::ControlSpec CommandRegistry::Button(std::string name, std::string_view id) {
  const Command& command = Get(id);
  return Bound({.kind = ui::Kind::CommandButton,
                .name = std::move(name),
                .tooltip = command.tooltip,
                .accessible_name = command.caption,
                .picture = command.icon},
               id);
}

ui::ControlSpec CommandRegistry::Bound(ui::ControlSpec spec, std::string_view id) {
  Bind(spec.name, id);
  spec.on.click = [this, key = std::string(id)] { Run(key); };
  return spec;
}

void CommandRegistry::Bind(std::string name, std::string_view id) {
  bindings_.push_back({.name = std::move(name), .command = &Get(id)});
}

void CommandRegistry::Present() {
  if (window_ == nullptr) return;
  for (Binding& b : bindings_) {
    if (b.control == nullptr) {
      b.control = window_->Find(b.name);
      if (b.control == nullptr) continue;
      b.item = dynamic_cast<ui::MenuItem*>(b.control);
      b.box = dynamic_cast<ui::CheckBox*>(b.control);
    }
    const Command& command = *b.command;
    const bool enabled = !command.enabled || command.enabled();
    if (b.control->Enabled() != enabled) b.control->SetEnabled(enabled);
    if (!command.checked) continue;
    const int ticked = command.checked() ? 1 : 0;
    if (b.item != nullptr && b.item->Value() != ticked) b.item->SetValue(ticked);
    if (b.box != nullptr && b.box->Value() != ticked) b.box->SetValue(ticked);
  }
}

}  // namespace editor
