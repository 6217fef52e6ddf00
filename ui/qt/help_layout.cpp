// The help window. At the top, the help picture with the links on the left
// and the first two sections in a column on the right; then the other five
// sections one below the other across the window, the BASin download
// beside the heading of "PORTABILIDAD"; the banner at the bottom.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/qt/layout.h"
#include "ui/qt/layout_parts.h"

namespace ui::qt {

namespace {

constexpr int kMargin = 10;
constexpr int kSpacing = 8;
constexpr int kWidth = 900;

// A text box at least `lines` lines tall, the rest of its text scrolling;
// a taller window gives it more, shared by the sections' stretch factors.
// Its own preferred height is ignored, so that the window starts at the
// boxes' least heights.
void SetLines(QWidget* widget, int lines) {
  auto* box = qobject_cast<QPlainTextEdit*>(widget);
  if (box == nullptr) return;
  const int margin = static_cast<int>(box->document()->documentMargin());
  // No room under the last line: the next one would peep into it.
  box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + margin + 2 * box->frameWidth());
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

// A section's heading in bold capitals over its text box.
QLayout* Section(LayoutKit& kit, const char* heading, const char* box, int lines,
                 QWidget* beside = nullptr) {
  auto* section = new QVBoxLayout;
  section->setSpacing(2);
  auto* top = new QHBoxLayout;
  if (auto* label = kit.TakeAs<QLabel>(heading)) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    top->addWidget(label, 0, Qt::AlignVCenter);
  }
  if (beside != nullptr) {
    top->addSpacing(16);
    top->addWidget(beside);
  }
  top->addStretch(1);
  section->addLayout(top);
  if (QWidget* text = kit.Take(box)) {
    SetLines(text, lines);
    section->addWidget(text, lines);
  }
  return section;
}

QLayout* LinkColumn(LayoutKit& kit) {
  auto* column = new QVBoxLayout;
  column->setSpacing(kSpacing);
  if (QWidget* picture = kit.Take("Image3")) column->addWidget(picture, 0, Qt::AlignHCenter);
  column->addSpacing(kSpacing);
  column->addStretch(1);
  auto* badges = new QHBoxLayout;
  badges->setSpacing(kSpacing);
  badges->addStretch(1);
  kit.Add(badges, {"Image1", "Image2"});
  badges->addStretch(1);
  column->addLayout(badges);
  // The link label looks like one.
  if (auto* label = kit.TakeAs<QLabel>("Label6")) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    label->setPalette(palette);
    column->addWidget(label, 0, Qt::AlignHCenter);
  }
  if (QWidget* banner = kit.Take("Image15")) column->addWidget(banner, 0, Qt::AlignHCenter);
  return column;
}

}  // namespace

void LayOutForm2(LayoutKit& kit, QWidget& content) {
  content.setMinimumWidth(kWidth);
  QVBoxLayout* window = WindowColumn(content, kMargin, kSpacing);

  auto* top = new QHBoxLayout;
  top->setSpacing(14);
  top->addLayout(LinkColumn(kit));
  auto* first = new QVBoxLayout;
  first->setSpacing(kSpacing);
  first->addLayout(Section(kit, "Label1", "Text3", 5), 4);
  first->addLayout(Section(kit, "Label2", "Text7", 6), 6);
  top->addLayout(first, 1);
  window->addLayout(top, 11);

  window->addLayout(Section(kit, "Label3", "Text6", 4, kit.Take("Command1")), 4);
  window->addLayout(Section(kit, "Label4", "Text1", 4), 4);
  window->addLayout(Section(kit, "Label5", "Text2", 4), 4);
  window->addLayout(Section(kit, "Label7", "Text4", 4), 4);
  window->addLayout(Section(kit, "Label8", "Text5", 4), 4);
  if (QWidget* banner = Banner(kit, &content)) window->addWidget(banner);
}

}  // namespace ui::qt
