// The language from the locale variables, as they are named.
#include "texts/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace texts {
namespace {

TEST(LanguageFromEnvironment, TakesTheFirstVariableSetAndItsLanguagePart) {
  using Variables = std::map<std::string, std::string>;
  const struct {
    Variables set;
    Language language;
  } cases[] = {
      {{}, Language::kSpanish},
      {{{"LANG", "en_GB.UTF-8"}}, Language::kEnglish},
      {{{"LANG", "en"}}, Language::kEnglish},
      {{{"LANG", "en_US@euro"}}, Language::kEnglish},
      {{{"LANG", "es_ES.UTF-8"}}, Language::kSpanish},
      {{{"LANG", "C"}}, Language::kSpanish},
      {{{"LANG", "C.UTF-8"}}, Language::kSpanish},
      {{{"LANG", "de_DE.UTF-8"}}, Language::kSpanish},
      {{{"LANG", "eng"}}, Language::kSpanish},
      {{{"LC_MESSAGES", "en_AU.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Language::kEnglish},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_AU.UTF-8"}}, Language::kSpanish},
      {{{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, Language::kEnglish},
  };
  for (const auto& c : cases) {
    const auto variable = [&](const char* name) -> const char* {
      const auto found = c.set.find(name);
      return found == c.set.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : c.set) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageFromEnvironment(variable), c.language) << shown;
  }
}

TEST(ParseLanguage, KnowsTheTwoCodes) {
  EXPECT_EQ(ParseLanguage("es"), Language::kSpanish);
  EXPECT_EQ(ParseLanguage("en"), Language::kEnglish);
  EXPECT_EQ(ParseLanguage("EN"), std::nullopt);
  EXPECT_EQ(ParseLanguage(""), std::nullopt);
  EXPECT_STREQ(LanguageCode(Language::kEnglish), "en");
}

}  // namespace
}  // namespace texts
