// A window built while English is in use shows its declared Spanish texts
// in English, and Spanish again once Spanish is back; names and file
// patterns stay as declared.
#include "texts/catalogue.h"
#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
class LanguageContract : public Contract<D> {
 public:
  ~LanguageContract() override { texts::UseLanguage(texts::Language::kSpanish, folder_); }

  Window& OpenIn(texts::Language language, const std::string& name) {
    texts::UseLanguage(language, folder_);
    return this->driver.Open(
        {.name = name,
         .caption = "Plumio - Salir",
         .controls = {{.kind = Kind::Menu, .name = "MenuFile", .caption = "Archivo"},
                      {.kind = Kind::CommandButton,
                       .name = "CommandUndo",
                       .caption = "Deshacer",
                       .tooltip = " Deshacer (Ctrl+Z) ",
                       .accessible_name = "Rehacer"},
                      {.kind = Kind::ListBox, .name = "List1", .items = {"Deshacer", "x2"}},
                      {.kind = Kind::FileList, .name = "File1", .caption = "Deshacer"}}});
  }

 private:
  std::string folder_ = texts::CatalogueFolder();
};
TYPED_TEST_SUITE(LanguageContract, Drivers, DriverNames);

TYPED_TEST(LanguageContract, DeclaredTextsShowInTheLanguageInUse) {
  Window& english = this->OpenIn(texts::Language::kEnglish, "English");
  EXPECT_EQ(english.Caption(), "Plumio - Quit");
  EXPECT_EQ(english.Find("MenuFile")->Caption(), "File");
  const Control& undo = *english.Find("CommandUndo");
  EXPECT_EQ(undo.Caption(), "Undo");
  EXPECT_EQ(undo.ToolTip(), " Undo (Ctrl+Z) ");
  EXPECT_EQ(undo.AccessibleName(), "Redo");
  EXPECT_EQ(english.Get<ListControl>("List1").Items(), (std::vector<std::string>{"Undo", "x2"}))
      << "a text the catalogue lacks stays";
  EXPECT_EQ(english.Get<FileList>("File1").Pattern(), "Deshacer") << "a pattern, not a text";

  Window& spanish = this->OpenIn(texts::Language::kSpanish, "Spanish");
  EXPECT_EQ(spanish.Caption(), "Plumio - Salir");
  EXPECT_EQ(spanish.Find("CommandUndo")->ToolTip(), " Deshacer (Ctrl+Z) ");
}

}  // namespace
}  // namespace ui::contract
