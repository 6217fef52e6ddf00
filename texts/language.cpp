/*
 * Chooses the interface language from locale variables, read through a function the caller
 * supplies, and converts between languages and their codes.
 */
#include "texts/language.h"

#include <cstdlib>
#include <string>

namespace texts {

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    // An empty variable counts as unset; the first one with a value decides alone, so LC_ALL=fr
    // gives Spanish even with LANG=en.
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    // The language part ends at the territory, the codeset or the modifier.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "en" ? Language::kEnglish : Language::kSpanish;
  }
  return Language::kSpanish;
}

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "es") return Language::kSpanish;
  if (code == "en") return Language::kEnglish;
  return std::nullopt;
}

const char* LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "es";
}

}  // namespace texts
