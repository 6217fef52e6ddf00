// The catalogues in use, on a machine that may have no English locale.
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace texts
