// The catalogues in use, on a machine that may have no English locale.
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace texts {
namespace {

TEST(Catalogue, TranslatesIntoTheLanguageInUseAndBack) {
  const std::string folder = CatalogueFolder();
  ASSERT_FALSE(folder.empty()) << "the build's English catalogue is missing";
  // As on a machine with only C.UTF-8: the variables name a locale that
  // need not be installed.
  ::setenv("LC_ALL", "en_GB.UTF-8", 1);
  UseLanguage(Language::kEnglish, folder);
  EXPECT_STREQ(Tr("Deshacer"), "Undo");
  EXPECT_EQ(Tr(std::string("Advertencia - Plumio")), "Warning - Plumio");
  EXPECT_STREQ(Tr("un texto sin traducción"), "un texto sin traducción");
  UseLanguage(Language::kSpanish, folder);
  EXPECT_STREQ(Tr("Deshacer"), "Deshacer");
  UseLanguage(Language::kEnglish, folder);
  EXPECT_STREQ(Tr("Rehacer"), "Redo") << "a second switch";
  ::unsetenv("LC_ALL");
}

// With no locale variable at all (a bare environment, a service) the C
// locale is in use, in which gettext would ignore the language asked for.
TEST(Catalogue, TranslatesWithNoLocaleVariableSet) {
  std::vector<std::pair<const char*, std::string>> kept;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
    ::unsetenv(name);
  }
  UseLanguage(Language::kEnglish, CatalogueFolder());
  EXPECT_STREQ(Tr("Deshacer"), "Undo");
  UseLanguage(Language::kSpanish, CatalogueFolder());
  EXPECT_STREQ(Tr("Deshacer"), "Deshacer");
  for (const auto& [name, value] : kept) ::setenv(name, value.c_str(), 1);
}

}  // namespace
}  // namespace texts
