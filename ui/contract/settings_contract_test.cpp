// The user's settings: any text a key is given is read back as it was,
// an empty text included, and a key never set gives nothing.
#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
using SettingsContract = Contract<D>;
TYPED_TEST_SUITE(SettingsContract, Drivers, DriverNames);

TYPED_TEST(SettingsContract, AValueIsReadBackAsItWasSet) {
  Platform& platform = this->driver.GetPlatform();
  const std::pair<const char*, const char*> cases[] = {
      {"emulator/command", "fuse-sdl --machine 48 %f"},
      {"folders/save", "/home/ana/mis dibujos/ñandú"},
      {"view/zoom", "3"},
      {"a/b/c", "  espacios  , comas; a=b #no es comentario \"comillas\" \\ barra"},
      {"codebox/letters", "línea\nsegunda"},
      {"solo", ""},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(platform.Setting(key), std::nullopt);
    platform.SetSetting(key, value);
    EXPECT_EQ(platform.Setting(key), value);
  }
  // A new value replaces the old; keys that share a start stay apart.
  platform.SetSetting("view/zoom", "4");
  EXPECT_EQ(platform.Setting("view/zoom"), "4");
  EXPECT_EQ(platform.Setting("view"), std::nullopt);
  EXPECT_EQ(platform.Setting("a/b"), std::nullopt);
  EXPECT_EQ(platform.Setting("emulator/command"), "fuse-sdl --machine 48 %f");
}

}  // namespace
}  // namespace ui::contract
