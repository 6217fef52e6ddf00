#include "texts/catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace texts {

namespace {
Language in_use = Language::kSpanish;
}  // namespace

void UseLanguage(Language language, const std::string& folder) {
  in_use = language;
  ::setenv("LANGUAGE", LanguageCode(language), 1);
  // A locale that is not installed, or no locale variable at all, leaves
  // the C locale, in which gettext ignores LANGUAGE; C.UTF-8 lets it
  // through. Setting the locale again also drops what gettext found before,
  // for a switch.
  const bool set = std::setlocale(LC_ALL, "") != nullptr;
  const std::string messages = set ? std::setlocale(LC_MESSAGES, nullptr) : "C";
  if (!set || (language != Language::kSpanish && (messages == "C" || messages == "POSIX"))) {
    std::setlocale(LC_ALL, "C.UTF-8");
  }
  // Numbers stay as the program writes them, whatever the language.
  std::setlocale(LC_NUMERIC, "C");
  if (!folder.empty()) ::bindtextdomain(kDomain, folder.c_str());
  ::bind_textdomain_codeset(kDomain, "UTF-8");
}

Language LanguageInUse() {
  return in_use;
}

const char* Tr(const char* spanish) {
  if (in_use == Language::kSpanish || spanish == nullptr || *spanish == '\0') return spanish;
  return ::dgettext(kDomain, spanish);
}

std::string Tr(const std::string& spanish) {
  return Tr(spanish.c_str());
}

std::string CatalogueFolder() {
  namespace fs = std::filesystem;
  for (const char* folder : {PLUMIO_BUILD_LOCALE_DIR, PLUMIO_INSTALLED_LOCALE_DIR}) {
    std::error_code error;
    if (fs::exists(fs::path(folder) / "en" / "LC_MESSAGES" / "plumio.mo", error)) return folder;
  }
  return {};
}

}  // namespace texts
