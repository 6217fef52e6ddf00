// For tests: a language in use while the object lives, Spanish again after
// it, from the build's catalogues.
#pragma once

#include "texts/catalogue.h"

namespace texts {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) { UseLanguage(language, CatalogueFolder()); }
  ~ScopedLanguage() { UseLanguage(Language::kSpanish, CatalogueFolder()); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

}  // namespace texts
