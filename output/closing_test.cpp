// The question before the editor closes with unsaved work, and what each
// answer does.
#include <gtest/gtest.h>

#include "core/test_editor.h"
#include "output/test_folder.h"
#include "ui/headless/headless_window.h"

namespace core {
namespace {

struct CloseQuestion : ::testing::Test {
  void Draw() {
    t.window.Click("Check3");  // the header: the listing changed
  }
  ui::headless::HeadlessWindow& Dialog() { return t.platform.Window("Formsave"); }
  void SaveInDialog(const std::string& name) {
    ui::headless::HeadlessWindow& dialog = Dialog();
    dialog.Select("Dir1", folder.Path().string());
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  }
  std::size_t Boxes() const { return t.platform.Messages().size(); }

  TestEditor t;
  output::testing::TestFolder folder;
};

TEST_F(CloseQuestion, AFreshEditorClosesWithoutAsking) {
  t.window.UserClose();
  EXPECT_FALSE(t.window.IsShown());
  EXPECT_EQ(Boxes(), 0u);
}

// A saved drawing whose code was cleared, or that was reset, loses nothing.
TEST_F(CloseQuestion, AnEmptiedOrResetDrawingClosesWithoutAsking) {
  for (const char* empties : {"Command15", "Command30"}) {
    TestEditor e;
    e.window.Click("Check3");
    e.window.Click("Command27");
    ui::headless::HeadlessWindow& dialog = e.platform.Window("Formsave");
    dialog.Select("Dir1", folder.Path().string());
    dialog.Type("Text1", "prog");
    dialog.Click("Command1");
    e.window.Click("Check3");  // off: the reset writes no attribute line
    e.window.Click(empties);   // the reset's question is answered OK
    EXPECT_EQ(e.editor.LastSavedPath().empty(), std::string(empties) == "Command30");
    const std::size_t boxes = e.platform.Messages().size();
    e.window.UserClose();
    EXPECT_FALSE(e.window.IsShown()) << empties;
    EXPECT_EQ(e.platform.Messages().size(), boxes) << empties;
  }
}

TEST_F(CloseQuestion, AChangedListingAsksAndCancelKeepsTheEditor) {
  Draw();
  const std::string listing = t.Box("Text3").Text();
  t.platform.QueueAnswer(ui::kCancel);
  t.window.UserClose();
  EXPECT_TRUE(t.window.IsShown());
  ASSERT_EQ(Boxes(), 1u);
  const ui::headless::ShownMessage& asked = t.platform.Messages()[0];
  EXPECT_EQ(asked.buttons, ui::Buttons::SaveDiscardCancel);
  EXPECT_EQ(asked.title, "Plumio - Salir");
  EXPECT_NE(asked.text.find("¿Desea guardarlo"), std::string::npos);
  EXPECT_EQ(t.Box("Text3").Text(), listing);
  EXPECT_EQ(t.platform.FindWindow("Formsave"), nullptr);
}

TEST_F(CloseQuestion, DiscardCloses) {
  Draw();
  t.platform.QueueAnswer(ui::kDiscard);
  t.window.UserClose();
  EXPECT_FALSE(t.window.IsShown());
}

TEST_F(CloseQuestion, SaveClosesOnlyOnceTheSaveSucceeded) {
  Draw();
  t.platform.QueueAnswer(ui::kSave);
  t.window.UserClose();
  EXPECT_TRUE(t.window.IsShown());
  ASSERT_TRUE(Dialog().IsShown());
  // A save that fails leaves both open.
  SaveInDialog("missing/prog");
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_TRUE(t.window.IsShown());
  SaveInDialog("prog");
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_FALSE(t.window.IsShown());
  EXPECT_TRUE(std::filesystem::exists(folder / "prog.asc"));
}

TEST_F(CloseQuestion, ASaveLeftUnfinishedKeepsTheEditorAndTheNextSaveDoesNotClose) {
  Draw();
  t.platform.QueueAnswer(ui::kSave);
  t.window.UserClose();
  Dialog().Click("Command2");  // Cancelar
  EXPECT_TRUE(t.window.IsShown());
  // A later save of one's own is no closing.
  t.window.Click("Command27");
  SaveInDialog("prog");
  EXPECT_TRUE(t.window.IsShown());
  // Saved, the editor closes without asking; changed again, it asks again.
  const std::size_t boxes = Boxes();
  t.window.MouseDown(5, 5);  // a PLOT
  t.window.MouseUp(5, 5);
  t.platform.QueueAnswer(ui::kCancel);
  t.window.UserClose();
  EXPECT_EQ(Boxes(), boxes + 1);
  EXPECT_TRUE(t.window.IsShown());
}

TEST_F(CloseQuestion, AJustSavedListingClosesWithoutAsking) {
  Draw();
  t.window.Click("Command27");
  SaveInDialog("prog");
  const std::size_t boxes = Boxes();
  t.window.UserClose();
  EXPECT_FALSE(t.window.IsShown());
  EXPECT_EQ(Boxes(), boxes);
}

}  // namespace
}  // namespace core
