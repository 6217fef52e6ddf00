// The UDG editor in the real window: real clicks on the cells, the letter
// list and Command40 write the block; the cells are square and show their
// state edge to edge; and the block, run on a Spectrum, defines the
// character the grid shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <string>

#include "core/number_format.h"
#include "core/tramolux.h"
#include "test_support/zx_run.h"
#include "udg/udg_cells.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// A face that reads differently mirrored or upside down.
constexpr std::array<const char*, 8> kFace{"11111111", "10000000", "10111100", "10100000",
                                           "10100000", "10000001", "10000011", "00000111"};

using udg::CellName;
using udg::kBitValues;

struct UdgWindow : ::testing::Test {
  UdgWindow() : editor(platform), window(editor.Window()) {}

  void Click(const std::string& name) { QTest::mouseClick(WidgetOf(window, name), Qt::LeftButton); }
  void ClickLetter(const char* letter) {
    auto* list = qobject_cast<QListWidget*>(WidgetOf(window, "List1"));
    QListWidgetItem* item = list->findItems(letter, Qt::MatchExactly).front();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  void Draw() {
    for (int row = 1; row <= 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (kFace[row - 1][column] == '1') Click(CellName(row, kBitValues[column]));
      }
    }
  }
  std::string Listing() { return window.Get<TextBox>("Text3").Text(); }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(UdgWindow, RealClicksOnCellsTheListAndCommand40WriteTheBlock) {
  ASSERT_TRUE(ShowActive(window));
  Click("f1_128");
  Click("f1_1");
  Click("f1_1");  // set, then clear again
  Click("f8_1");
  Click("Command40");
  EXPECT_EQ(Listing(),
            "\r\n10 REM GDU EN CARACTER GRAFICO A"
            "\r\n12 POKE USR CHR$(144),BIN 10000000"
            "\r\n14 POKE USR CHR$(144)+1,BIN 00000000"
            "\r\n16 POKE USR CHR$(144)+2,BIN 00000000"
            "\r\n18 POKE USR CHR$(144)+3,BIN 00000000"
            "\r\n20 POKE USR CHR$(144)+4,BIN 00000000"
            "\r\n22 POKE USR CHR$(144)+5,BIN 00000000"
            "\r\n24 POKE USR CHR$(144)+6,BIN 00000000"
            "\r\n26 POKE USR CHR$(144)+7,BIN 00000001");
  auto* list = qobject_cast<QListWidget*>(WidgetOf(window, "List1"));
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().front()->text(), "A");
  EXPECT_TRUE(window.Get<TextBox>("Text3").HasFocus());

  ClickLetter("U");
  Click("Check7");
  EXPECT_EQ(WidgetOf(window, "Command40")->toolTip().toStdString(),
            " Pulse para generar código GDU en base DECimal ");
  Click("Command42");
  Click("f5_16");
  Click("Command40");
  const std::string listing = Listing();
  EXPECT_EQ(listing.substr(listing.rfind("\r\n28 ")),
            "\r\n28 REM GDU EN CARACTER GRAFICO U"
            "\r\n30 POKE USR CHR$(164),255"
            "\r\n32 POKE USR CHR$(164)+1,255"
            "\r\n34 POKE USR CHR$(164)+2,255"
            "\r\n36 POKE USR CHR$(164)+3,255"
            "\r\n38 POKE USR CHR$(164)+4,239"
            "\r\n40 POKE USR CHR$(164)+5,255"
            "\r\n42 POKE USR CHR$(164)+6,255"
            "\r\n44 POKE USR CHR$(164)+7,255");
  Click("Command41");
  EXPECT_EQ(window.Get<CommandButton>("f5_8").BackColour(), (Rgb{255, 255, 255}));
}

TEST_F(UdgWindow, CellsAreEqualSquaresShowingTheirStateEdgeToEdge) {
  ASSERT_TRUE(ShowActive(window));
  QWidget* first = WidgetOf(window, "f1_128");
  const QSize size = first->size();
  EXPECT_EQ(size.width(), size.height());
  EXPECT_GE(size.width(), 16);
  QWidget& form = FormOf(window);
  const QPoint origin = first->mapTo(&form, QPoint(0, 0));
  for (int row = 1; row <= 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      QWidget* cell = WidgetOf(window, CellName(row, kBitValues[column]));
      EXPECT_EQ(cell->size(), size) << CellName(row, kBitValues[column]);
      const QPoint at = cell->mapTo(&form, QPoint(0, 0)) - origin;
      EXPECT_EQ(at.x() % (size.width() + 1), 0);  // one pixel of grid line between
      EXPECT_EQ(at.x() / (size.width() + 1), column);
      EXPECT_EQ(at.y() / (size.height() + 1), row - 1);
      EXPECT_TRUE(cell->toolTip().isEmpty());
    }
  }
  // The whole face, corners included, shows the cell's colour.
  Click("f1_128");
  QTest::mouseMove(WidgetOf(window, "Check7"));  // no pointer outline on the cells
  for (const char* name : {"f1_128", "f1_64"}) {
    QWidget* cell = WidgetOf(window, name);
    cell->clearFocus();
    const QImage face = cell->grab().toImage();
    const QColor expected = std::string(name) == "f1_128" ? Qt::black : Qt::white;
    for (QPoint p : {QPoint(0, 0), QPoint(face.width() - 1, face.height() - 1),
                     QPoint(face.width() / 2, face.height() / 2), QPoint(face.width() - 1, 0)}) {
      EXPECT_EQ(face.pixelColor(p), expected) << name << " at " << p.x() << "," << p.y();
    }
  }
  // The letter list stands right of the grid, from the button row to the grid's bottom.
  const QRect list(WidgetOf(window, "List1")->mapTo(&form, QPoint(0, 0)),
                   WidgetOf(window, "List1")->size());
  const QWidget* last = WidgetOf(window, "f8_1");
  const QRect bottom_right(last->mapTo(&form, QPoint(0, 0)), last->size());
  const QWidget* buttons = WidgetOf(window, "Command41");
  EXPECT_GT(list.left(), bottom_right.right());
  EXPECT_NEAR(list.top(), buttons->mapTo(&form, QPoint(0, 0)).y(), 2);
  EXPECT_NEAR(list.bottom(), bottom_right.bottom(), 3);
  EXPECT_LT(buttons->mapTo(&form, QPoint(0, 0)).y(), origin.y());
}

TEST_F(UdgWindow, TheBlockDefinesTheCharacterOnASpectrumInBothBases) {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run not found (set PLUMIO_ZX_RUN)";
  ASSERT_TRUE(ShowActive(window));
  Draw();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* letter;
    const char* code;
  } cases[] = {{"B", "145"}, {"U", "164"}};  // binary, then decimal
  for (const auto& c : cases) {
    const bool decimal = std::string(c.letter) == "U";
    if (decimal) Click("Check7");
    ClickLetter(c.letter);
    Click("Command15");  // clear code
    Click("Command40");
    ASSERT_NE(Listing().find(decimal ? "+7,7" : "+7,BIN 00000111"), std::string::npos);
    const std::string program = Listing() + "\r\n" +
                                core::FormatNumber(editor.DocumentInPlace().generator.LineNumber) +
                                " PRINT AT 0,0;CHR$ " + c.code + "\r\n";
    const QString source = dir.filePath(QString("udg_%1.bas").arg(c.letter));
    const QString png = dir.filePath(QString("udg_%1.png").arg(c.letter));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(program.data(), static_cast<qint64>(program.size()));
    file.close();

    QProcess run;
    run.start(QString::fromStdString(*zx_run), {"--png", png, source});
    ASSERT_TRUE(run.waitForFinished(180000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString()
                                 << run.readAllStandardError().toStdString();
    const QImage screen(png);
    ASSERT_FALSE(screen.isNull());
    for (int y = 0; y < 8; ++y) {
      std::string row;
      for (int x = 0; x < 8; ++x) row += qGray(screen.pixel(x, y)) < 96 ? '1' : '0';
      EXPECT_EQ(row, kFace[static_cast<std::size_t>(y)]) << c.letter << " row " << y + 1;
    }
  }
}

}  // namespace
}  // namespace ui::qt::testing
