#include "ui/qt/message_box.h"

#include <QMessageBox>

#include "ui/qt/convert.h"

namespace ui::qt {

Answer ShowMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                      Buttons buttons, Icon icon) {
  QMessageBox box(parent);
  box.setObjectName("MessageBox");
  box.setWindowTitle(ToQString(title));
  box.setText(ToQString(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(icon == Icon::Information   ? QMessageBox::Information
              : icon == Icon::Exclamation ? QMessageBox::Warning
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
  }
  box.exec();
  const QAbstractButton* chosen = box.clickedButton();
  if (chosen == box.button(QMessageBox::Ok)) return kOk;
  if (chosen == box.button(QMessageBox::Retry)) return kRetry;
  if (chosen == box.button(QMessageBox::Cancel)) return kCancel;
  return buttons == Buttons::Ok ? kOk : kCancel;
}

}  // namespace ui::qt
