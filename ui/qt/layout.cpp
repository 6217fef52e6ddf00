#include "ui/qt/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <map>
#include <utility>

#include "ui/qt/window.h"

namespace ui::qt {

namespace {

const std::map<std::string, LayoutFunction>& LayoutFunctions() {
  static const std::map<std::string, LayoutFunction> functions{
      {"Tramolux", LayOutTramolux}, {"Formsave", LayOutFormsave},
      {"Formopen", LayOutFormopen}, {"Form1", LayOutForm1},
      {"Form2", LayOutForm2},       {"Formopenlisting", LayOutFormopenlisting},
  };
  return functions;
}

// A grid at the bottom of the window with everything no layout placed.
void AddFallbackArea(LayoutKit& kit, QWidget& form, QBoxLayout& outer) {
  std::vector<QWidget*> left;
  for (ControlCore* control : kit.Window().Controls()) {
    const std::string& name = control->Interface().Name();
    if (control->Widget() != nullptr && !kit.Placed(name)) left.push_back(kit.Take(name));
  }
  if (left.empty()) return;
  auto* area = new QGroupBox(&form);
  area->setObjectName(kFallbackAreaName);
  auto* grid = new QGridLayout(area);
  constexpr int kColumns = 8;
  for (std::size_t i = 0; i < left.size(); ++i) {
    grid->addWidget(left[i], static_cast<int>(i / kColumns), static_cast<int>(i % kColumns));
  }
  outer.addWidget(area);
}

// The box layout among `layout` and those inside it that holds `widget`, and
// the widget's index there; a widget in a grid gives no box.
std::pair<QBoxLayout*, int> BoxHolding(QLayout* layout, QWidget* widget) {
  if (layout == nullptr) return {nullptr, -1};
  if (const int at = layout->indexOf(widget); at >= 0) {
    return {qobject_cast<QBoxLayout*>(layout), at};
  }
  for (int i = 0; i < layout->count(); ++i) {
    const auto found = BoxHolding(layout->itemAt(i)->layout(), widget);
    if (found.second >= 0) return found;
  }
  return {nullptr, -1};
}

// Each control that no layout placed and whose declaration names a placed
// control as the one it goes `beside`, in the order of the declaration (so
// that one may follow another).
void PlaceBesideNeighbours(LayoutKit& kit) {
  QtWindow& window = kit.Window();
  for (ControlCore* control : window.Controls()) {
    const ControlSpec* spec = window.Spec(control->Interface().Name());
    if (spec->beside.empty() || kit.Placed(spec->name) || !kit.Placed(spec->beside)) continue;
    QWidget* neighbour = kit.Peek(spec->beside);
    QWidget* widget = kit.Peek(spec->name);
    if (neighbour == nullptr || widget == nullptr || neighbour->parentWidget() == nullptr) continue;
    const auto [box, at] = BoxHolding(neighbour->parentWidget()->layout(), neighbour);
    if (box == nullptr) continue;
    if (neighbour->minimumSize() == neighbour->maximumSize()) {
      widget->setFixedSize(neighbour->minimumSize());
    }
    box->insertWidget(at + 1, kit.Take(spec->name), 0, box->itemAt(at)->alignment());
  }
}

}  // namespace

QWidget* LayoutKit::Peek(const std::string& name) const {
  ControlCore* control = window_.Core(name);
  return control == nullptr ? nullptr : control->Widget();
}

QWidget* LayoutKit::Take(const std::string& name) {
  QWidget* widget = Peek(name);
  if (widget != nullptr) placed_.insert(name);
  return widget;
}

void LayoutKit::Add(QBoxLayout* layout, std::initializer_list<const char*> names, int stretch,
                    Qt::Alignment alignment) {
  for (const char* name : names) {
    if (QWidget* widget = Take(name)) layout->addWidget(widget, stretch, alignment);
  }
}

void LayOutGeneric(LayoutKit& kit, QWidget& content) {
  auto* column = new QVBoxLayout(&content);
  QtWindow& window = kit.Window();
  // Every frame's own layout first, so that a control declared before its
  // frame still finds it.
  std::map<std::string, QVBoxLayout*> frames;
  for (ControlCore* control : window.Controls()) {
    const ControlSpec* spec = window.Spec(control->Interface().Name());
    if (spec->kind == Kind::Frame) frames[spec->name] = new QVBoxLayout(control->Widget());
  }
  for (ControlCore* control : window.Controls()) {
    const ControlSpec* spec = window.Spec(control->Interface().Name());
    QWidget* widget = kit.Take(spec->name);
    if (widget == nullptr) continue;
    const auto frame = frames.find(spec->container);
    (frame == frames.end() ? column : frame->second)->addWidget(widget);
  }
  column->addStretch(1);
}

void LayOut(QtWindow& window) {
  QWidget& form = window.Widget();
  auto* outer = new QVBoxLayout(&form);
  auto* content = new QWidget(&form);
  content->setObjectName("Content");
  outer->setContentsMargins(0, 0, 0, 0);
  if (window.MenuBar() != nullptr) outer->setMenuBar(window.MenuBar());
  outer->addWidget(content, 1);
  LayoutKit kit(window);
  const auto found = LayoutFunctions().find(window.Name());
  (found == LayoutFunctions().end() ? LayOutGeneric : found->second)(kit, *content);
  PlaceBesideNeighbours(kit);
  // The menu bar stands where the content's top margin was.
  if (window.MenuBar() != nullptr && content->layout() != nullptr) {
    QMargins margins = content->layout()->contentsMargins();
    margins.setTop(0);
    margins.setBottom(std::min(margins.bottom(), 1));
    content->layout()->setContentsMargins(margins);
  }
  AddFallbackArea(kit, form, *outer);
  form.adjustSize();
}

}  // namespace ui::qt
