// Qt's own texts read Spanish, as set up for the editor and these tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>

#include "ui/qt/application.h"

namespace ui::qt::testing {
namespace {

TEST(QtTexts, MessageBoxButtonsReadSpanish) {
  const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } cases[] = {{QMessageBox::Ok, "Aceptar"},
               {QMessageBox::Cancel, "Cancelar"},
               {QMessageBox::Retry, "Reintentar"},
               {QMessageBox::Save, "Guardar"},
               {QMessageBox::Discard, "Descartar"},
               {QMessageBox::Yes, "Sí"},
               {QMessageBox::No, "No"}};
  QMessageBox box;
  for (const auto& c : cases) box.addButton(c.button);
  for (const auto& c : cases) {
    ASSERT_NE(box.button(c.button), nullptr);
    // The & marks the key of the button.
    EXPECT_EQ(box.button(c.button)->text().remove('&').toStdString(), c.text);
  }
}

TEST(QtTexts, AMissingCatalogueIsNoFault) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_FALSE(InstallSpanishQtTexts(empty.path()));
  QMessageBox box;
  box.addButton(QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Cancelar");
}

}  // namespace
}  // namespace ui::qt::testing
