// The language the interface starts in: the one the user chose in the Ayuda
// menu, kept in the settings, else the one the locale names.
#pragma once

#include "texts/language.h"
#include "ui/platform.h"

namespace core {

// The kept choice ("es" or "en"); a missing or mistyped one leaves the
// locale's language (texts::LanguageFromEnvironment).
inline constexpr const char* kLanguageSetting = "view/language";
texts::Language InterfaceLanguage(const ui::Platform& platform);

}  // namespace core
