/*
 * Turns one control declaration into a live Qt control by switching on its kind and constructing
 * the matching class. Visible kinds receive the declaration, the parent widget and the shared
 * focus tracker. The result comes back as the common base type, so callers need not know the
 * concrete class.
 */
#include "ui/qt/control_factory.h"

#include "ui/qt/check_box.h"
#include "ui/qt/command_button.h"
#include "ui/qt/file_lists.h"
#include "ui/qt/frame.h"
#include "ui/qt/label.h"
#include "ui/qt/list_controls.h"
#include "ui/qt/option_button.h"
#include "ui/qt/picture.h"
#include "ui/qt/progress_bar.h"
#include "ui/qt/screen_widget.h"
#include "ui/qt/scroll_bar.h"
#include "ui/qt/text_box.h"
#include "ui/qt/timer.h"

namespace ui::qt {

// The caller owns the returned control, and must test it for null, since menu kinds yield none.
std::unique_ptr<ControlCore> CreateControl(
    const ControlSpec& spec, QWidget* parent, FocusTracker& focus,
    const std::function<QButtonGroup&(const std::string&)>& group_of) {
  switch (spec.kind) {
    case Kind::Label:
      return std::make_unique<QtLabel>(spec, parent, focus);
    case Kind::TextBox:
      // One kind maps to two classes here: the multi_line flag of the declaration picks between
      // them.
      if (spec.multi_line) return std::make_unique<QtMultiLineTextBox>(spec, parent, focus);
      return std::make_unique<QtLineTextBox>(spec, parent, focus);
    case Kind::CheckBox:
      return std::make_unique<QtCheckBox>(spec, parent, focus);
    case Kind::OptionButton:
      // group_of is called for this kind alone. Two option buttons declared with the same
      // container name ask for the same group, which is what makes them exclusive.
      return std::make_unique<QtOptionButton>(spec, parent, focus, group_of(spec.container));
    case Kind::CommandButton:
      return std::make_unique<QtCommandButton>(spec, parent, focus);
    case Kind::Frame:
      return std::make_unique<QtFrame>(spec, parent, focus);
    case Kind::ListBox:
      return std::make_unique<QtListBox>(spec, parent, focus);
    case Kind::ComboBox:
      return std::make_unique<QtComboBox>(spec, parent, focus);
    case Kind::HScrollBar:
      return std::make_unique<QtScrollBar>(spec, parent, focus);
    case Kind::Picture:
      return std::make_unique<QtPicture>(spec, parent, focus);
    case Kind::Shape:
      return std::make_unique<QtShape>(spec, parent, focus);
    case Kind::Timer:
      // A timer is built from its declaration alone, with no parent widget or focus tracker.
      return std::make_unique<QtTimer>(spec);
    case Kind::DriveList:
      return std::make_unique<QtDriveList>(spec, parent, focus);
    case Kind::DirList:
      return std::make_unique<QtDirList>(spec, parent, focus);
    case Kind::FileList:
      return std::make_unique<QtFileList>(spec, parent, focus);
    case Kind::Screen:
      return std::make_unique<QtScreen>(spec, parent, focus);
    case Kind::ProgressBar:
      return std::make_unique<QtProgressBar>(spec, parent, focus);
    case Kind::Menu:
    case Kind::MenuItem:
      break;  // the window builds them into its menu bar
  }
  // Reached by the two menu kinds, and by a kind value that matches no case.
  return nullptr;
}

}  // namespace ui::qt
