// The interface's language: Spanish, the editor's own, or English. Chosen
// from the locale variables as they are named, also where that locale is
// not installed on the machine.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>

namespace texts {

enum class Language { kSpanish, kEnglish };

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty,
// read as a locale name: "en", "en_GB.UTF-8", "en_US@euro" give English,
// every other name (C and POSIX included) and none at all Spanish.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable =
                                     [](const char* name) {
                                       return static_cast<const char*>(std::getenv(name));
                                     });

// "es" or "en"; nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view code);
const char* LanguageCode(Language language);

}  // namespace texts
