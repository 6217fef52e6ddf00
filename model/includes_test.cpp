// The document and the drawing tools stay free of any toolkit and of the
// editor's subsystems: model/ includes the standard library and base/'s value
// types; draw/ those and model/. They share one include root with every
// other folder, so only reading their sources shows what they include.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The standard library's headers (C++20), and the C headers it keeps.
const std::set<std::string>& StandardHeaders() {
  static const std::set<std::string> headers = {"algorithm",
                                                "any",
                                                "array",
                                                "atomic",
                                                "barrier",
                                                "bit",
                                                "bitset",
                                                "cassert",
                                                "cctype",
                                                "cerrno",
                                                "cfenv",
                                                "cfloat",
                                                "charconv",
                                                "chrono",
                                                "cinttypes",
                                                "climits",
                                                "clocale",
                                                "cmath",
                                                "codecvt",
                                                "compare",
                                                "complex",
                                                "concepts",
                                                "condition_variable",
                                                "coroutine",
                                                "csetjmp",
                                                "csignal",
                                                "cstdarg",
                                                "cstddef",
                                                "cstdint",
                                                "cstdio",
                                                "cstdlib",
                                                "cstring",
                                                "ctime",
                                                "cuchar",
                                                "cwchar",
                                                "cwctype",
                                                "deque",
                                                "exception",
                                                "execution",
                                                "filesystem",
                                                "format",
                                                "forward_list",
                                                "fstream",
                                                "functional",
                                                "future",
                                                "initializer_list",
                                                "iomanip",
                                                "ios",
                                                "iosfwd",
                                                "iostream",
                                                "istream",
                                                "iterator",
                                                "latch",
                                                "limits",
                                                "list",
                                                "locale",
                                                "map",
                                                "memory",
                                                "memory_resource",
                                                "mutex",
                                                "new",
                                                "numbers",
                                                "numeric",
                                                "optional",
                                                "ostream",
                                                "queue",
                                                "random",
                                                "ranges",
                                                "ratio",
                                                "regex",
                                                "scoped_allocator",
                                                "semaphore",
                                                "set",
                                                "shared_mutex",
                                                "source_location",
                                                "span",
                                                "sstream",
                                                "stack",
                                                "stdexcept",
                                                "stop_token",
                                                "streambuf",
                                                "string",
                                                "string_view",
                                                "syncstream",
                                                "system_error",
                                                "thread",
                                                "tuple",
                                                "type_traits",
                                                "typeindex",
                                                "typeinfo",
                                                "unordered_map",
                                                "unordered_set",
                                                "utility",
                                                "valarray",
                                                "variant",
                                                "vector",
                                                "version"};
  return headers;
}

// Why an include breaks the folder's rule, or nothing when it keeps it.
// `allowed` are the project folders (with their slash) or files it may
// include; a test file may also include GoogleTest.
std::optional<std::string> Breaks(const std::string& include, bool angled, bool test_file,
                                  const std::vector<std::string>& allowed) {
  if (angled) {
    if (StandardHeaders().count(include) > 0) return std::nullopt;
    if (test_file && include.rfind("gtest/", 0) == 0) return std::nullopt;
    return "<" + include + "> is not a standard library header";
  }
  for (const std::string& a : allowed) {
    if (a.back() == '/' ? include.rfind(a, 0) == 0 : include == a) return std::nullopt;
  }
  return "\"" + include + "\" is outside what the folder may include";
}

const std::vector<std::string> kModelMay = {"model/", "base/"};
// The tools' messages are marked for the catalogue (texts/marker.h, a macro
// and nothing more); the window translates them where it shows them.
const std::vector<std::string> kDrawMay = {"draw/", "model/", "base/", "texts/marker.h"};

TEST(Includes, TheRuleRefusesSubsystemsToolkitsAndOtherFolders) {
  const struct {
    std::string include;
    bool angled, test_file;
    const std::vector<std::string>& allowed;
    bool breaks;
  } cases[] = {
      {"vector", true, false, kModelMay, false},
      {"model/canvas.h", false, false, kModelMay, false},
      {"base/image.h", false, false, kModelMay, false},
      {"ui/screen.h", false, false, kModelMay, true},
      {"ui/qt/screen_widget.h", false, false, kDrawMay, true},
      {"core/tramolux.h", false, false, kDrawMay, true},
      {"colours/palette.h", false, false, kModelMay, true},
      {"scenario/script.h", false, false, kDrawMay, true},
      {"draw/line_tool.h", false, false, kModelMay, true},
      {"draw/line_tool.h", false, false, kDrawMay, false},
      {"QWidget", true, false, kModelMay, true},
      {"gtest/gtest.h", true, false, kModelMay, true},
      {"gtest/gtest.h", true, true, kModelMay, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Breaks(c.include, c.angled, c.test_file, c.allowed).has_value(), c.breaks)
        << c.include;
  }
}

TEST(Includes, ModelAndDrawIncludeOnlyWhatTheyMay) {
  const char* root = std::getenv("PLUMIO_SOURCE_DIR");
  ASSERT_NE(root, nullptr) << "PLUMIO_SOURCE_DIR names the source folder";
  const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::size_t files = 0;
  for (const auto& [folder, allowed] : {std::pair{"model", kModelMay}, {"draw", kDrawMay}}) {
    const fs::path dir = fs::path(root) / folder;
    if (!fs::exists(dir)) continue;  // draw/ may not be there yet
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      const bool test_file = entry.path().stem().string().ends_with("_test");
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include_line)) continue;
        if (const auto why = Breaks(match[2], match[1] == "<", test_file, allowed)) {
          ADD_FAILURE() << fs::relative(entry.path(), root).string() << ":" << number << ": "
                        << *why;
        }
      }
    }
  }
  EXPECT_GT(files, 0u) << "no sources found under " << root;
}

}  // namespace
