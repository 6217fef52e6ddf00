#include "ui/qt/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <cstdint>

#include "ui/qt/focus.h"

#include "ui/qt/convert.h"

namespace ui::qt {

namespace {
std::uint64_t boxes_shown = 0;
}  // namespace

std::uint64_t MessageBoxesShown() {
  return boxes_shown;
}

Answer ShowMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                      Buttons buttons, Icon icon) {
  QMessageBox box(parent);
  box.setObjectName("MessageBox");
  box.setWindowTitle(ToQString(title));
  // The texts break their lines with CR (or CR LF), which a Qt label does not.
  QString lines = ToQString(text);
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(lines);
  box.setTextFormat(Qt::PlainText);
  box.setIcon(icon == Icon::Information   ? QMessageBox::Information
              : icon == Icon::Exclamation ? QMessageBox::Warning
              : icon == Icon::Question    ? QMessageBox::Question
                                          : QMessageBox::NoIcon);
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Retry);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case Buttons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  QMessageBox::StandardButton chosen = QMessageBox::NoButton;
  QObject::connect(&box, &QMessageBox::buttonClicked,
                   [&](QAbstractButton* button) { chosen = box.standardButton(button); });
  ++boxes_shown;
  box.exec();
  switch (chosen) {
    case QMessageBox::Ok:
      return kOk;
    case QMessageBox::Retry:
      return kRetry;
    case QMessageBox::Cancel:
      return kCancel;
    case QMessageBox::Yes:
      return kYes;
    case QMessageBox::No:
      return kNo;
    case QMessageBox::Save:
      return kSave;
    case QMessageBox::Discard:
      return kDiscard;
    default:
      return buttons == Buttons::Ok ? kOk : buttons == Buttons::YesNo ? kNo : kCancel;
  }
}

}  // namespace ui::qt
