#include "core/interface_language.h"

#include <optional>
#include <string>

namespace core {

texts::Language InterfaceLanguage(const ui::Platform& platform) {
  if (const std::optional<std::string> kept = platform.Setting(kLanguageSetting)) {
    if (const std::optional<texts::Language> language = texts::ParseLanguage(*kept)) {
      return *language;
    }
  }
  return texts::LanguageFromEnvironment();
}

}  // namespace core
