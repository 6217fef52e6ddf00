// The texts of the interface through GNU gettext: the Spanish text, as the
// window declarations and the logic write it, is the key; the catalogue of
// the language in use gives its translation.
#pragma once

#include <string>

#include "texts/language.h"

namespace texts {

inline constexpr const char* kDomain = "plumio";

// Makes every later Tr() answer in `language`, from the catalogues under
// `folder` (folder/en/LC_MESSAGES/plumio.mo). Works where the machine has
// no locale of that language (only C.UTF-8, say): the locale falls back to
// C.UTF-8, and gettext is told the language through LANGUAGE. May be called
// again to switch. Not thread-safe: call it from the interface's thread.
void UseLanguage(Language language, const std::string& folder);
Language LanguageInUse();

// The translation of a Spanish text of the interface; the text itself where
// the catalogue has none (and always in Spanish).
const char* Tr(const char* spanish);
std::string Tr(const std::string& spanish);

// The folder of the catalogues: the build's own while the program runs
// from the build tree, else the installed one; empty when neither holds
// the English catalogue.
std::string CatalogueFolder();

}  // namespace texts
