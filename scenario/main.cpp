// The scenario runner: replays a script of user actions on the headless
// editor and writes what came out.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/embedded_spectrum.h"
#include "core/tramolux.h"
#include "scenario/script.h"
#include "texts/catalogue.h"
#include "ui/headless/headless_platform.h"

namespace {

constexpr const char* kMainWindow = "Tramolux";

// The usage: the options, the script lines and the exit status.
std::string Usage() {
  return R"(usage: scenario SCRIPT [--listing FILE] [--subroutines FILE]
                [--screen FILE.ppm] [--ink FILE] [--state[=NAME,...]]
                [--controls[=NAME,...]] [--scr FILE.scr] [--report]
                [--view spectrum|editor] [--language es|en]

Replays the user actions of SCRIPT on the editor without a display, then:
  --listing FILE      writes the main listing (Text3) byte for byte, CR LF kept
  --subroutines FILE  writes the subroutine listing (Text4) the same way
  --screen FILE.ppm   writes the 256x176 screen as a binary PPM (P6)
  --ink FILE          writes the ink pixels, those whose colour is not the
                      paper's, as "x,y" lines (screen pixels, y downwards)
  --state             prints the main window's fields as name=value lines
                      (numbers as the listing writes them, flags as 0 or 1),
                      then "message: TITLE | TEXT" for every message box shown;
                      --state=LineNumber,ChainState for the fields named only
  --controls          prints Name.property=value lines for every control of
                      the main window; --controls=Label3,Option1.value for the
                      controls and single properties named, in that order
  --scr FILE.scr      writes the Spectrum view's display file: 6912 bytes, the
                      bitmap in the Spectrum's order, then the attributes (the
                      lower two character rows without ink)
  --report            prints the report of the program run on the Spectrum
  --view VIEW         what --screen and --ink show: spectrum or editor (by
                      default the window's own view)
  --language LANG     the interface's language: es (by default) or en
--scr, --report and --view spectrum run the program on the embedded Spectrum
(the ROM $PLUMIO_ROM names, else the original 48K ROM where it is installed,
else OpenSE BASIC); without them the editor runs without a Spectrum.
Printed values are escaped: \\ for a backslash, \r \n \t for CR, LF and tab,
\xHH for other control characters. --state comes before --controls.

)" + scenario::GrammarText() +
         R"(Exit status: 0 done; 1 a file could not be read or written; 2 a bad command
line, or a script line that cannot run (the message names the line, with
the script's words escaped and shortened; nothing is written then).
)";
}

struct Options {
  std::string script;
  std::string listing;
  std::string subroutines;
  std::string screen;
  std::string scr;
  bool report = false;
  std::string view;  // empty: the window's own
  texts::Language language = texts::Language::kSpanish;
  std::string ink;
  bool state = false;
  std::vector<std::string> state_names;
  bool controls = false;
  std::vector<std::string> control_names;
};

[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << "scenario: " << scenario::Printable(message, 300) << "\n" << Usage();
  std::exit(2);
}

std::vector<std::string> SplitNames(const std::string& option, const std::string& list) {
  std::vector<std::string> names;
  std::stringstream stream(list);
  for (std::string name; std::getline(stream, name, ',');) {
    if (name.empty()) UsageError(option + ": an empty name");
    names.push_back(name);
  }
  if (names.empty()) UsageError(option + "=: no names");
  return names;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* option) {
      if (i + 1 >= argc) UsageError(std::string(option) + " needs a file name");
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage();
      std::exit(0);
    } else if (arg == "--listing") {
      options.listing = value("--listing");
    } else if (arg == "--subroutines") {
      options.subroutines = value("--subroutines");
    } else if (arg == "--screen") {
      options.screen = value("--screen");
    } else if (arg == "--scr") {
      options.scr = value("--scr");
    } else if (arg == "--report") {
      options.report = true;
    } else if (arg == "--language") {
      if (i + 1 >= argc) UsageError("--language takes es or en");
      const std::optional<texts::Language> language = texts::ParseLanguage(argv[++i]);
      if (!language) UsageError("--language takes es or en");
      options.language = *language;
    } else if (arg == "--view") {
      options.view = value("--view");
      if (options.view != "spectrum" && options.view != "editor") {
        UsageError("--view takes spectrum or editor");
      }
    } else if (arg == "--ink") {
      options.ink = value("--ink");
    } else if (arg == "--state") {
      options.state = true;
    } else if (arg.rfind("--state=", 0) == 0) {
      options.state = true;
      options.state_names = SplitNames("--state", arg.substr(8));
    } else if (arg == "--controls") {
      options.controls = true;
    } else if (arg.rfind("--controls=", 0) == 0) {
      options.controls = true;
      options.control_names = SplitNames("--controls", arg.substr(11));
    } else if (arg.rfind("--", 0) == 0) {
      UsageError("unknown option " + arg);
    } else if (options.script.empty()) {
      options.script = arg;
    } else {
      UsageError("one script only");
    }
  }
  if (options.script.empty()) UsageError("no script");
  return options;
}

// A script is a text of a few kilobytes; anything this large is none.
constexpr std::size_t kMaxScriptBytes = 16 << 20;

// The script's text; on failure a message saying why and nothing else.
std::optional<std::string> ReadScript(const std::string& path, std::string& why) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    why = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "it cannot be opened";
    return std::nullopt;
  }
  // Read in pieces up to the limit, so that an endless file (/dev/zero)
  // ends the reading instead of exhausting memory.
  std::string text;
  char piece[1 << 16];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
      why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB: not a script";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    why = "reading it failed";
    return std::nullopt;
  }
  return text;
}

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (out) return true;
  std::cerr << "scenario: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  texts::UseLanguage(options.language, texts::CatalogueFolder());

  std::string why;
  const std::optional<std::string> text = ReadScript(options.script, why);
  if (!text) {
    std::cerr << "scenario: cannot read " << scenario::Printable(options.script) << ": " << why
              << "\n";
    return 1;
  }

  std::vector<scenario::Action> actions;
  try {
    actions = scenario::ParseScript(*text);
  } catch (const scenario::ScriptError& error) {
    std::cerr << scenario::Printable(options.script, 300) << ":" << error.Line() << ": "
              << error.Message() << "\n";
    return 2;
  }

  ui::headless::HeadlessPlatform platform;
  std::unique_ptr<core::Tramolux> started;
  try {
    started = std::make_unique<core::Tramolux>(platform);
  } catch (const std::exception& error) {
    std::cerr << "scenario: the editor did not start: " << scenario::Printable(error.what(), 300)
              << "\n";
    return 1;
  }
  core::Tramolux& editor = *started;
  if (!options.scr.empty() || options.report || options.view == "spectrum") {
    std::string error;
    std::unique_ptr<core::EmbeddedSpectrum> spectrum = core::EmbeddedSpectrum::Start(error);
    if (!spectrum) {
      std::cerr << "scenario: " << error << "\n";
      return 1;
    }
    editor.Spectrum().SetSpectrum(std::move(spectrum));
  }

  try {
    editor.Window().Show(false);
    scenario::RunScript(actions, platform, kMainWindow);

    auto& window = platform.Window(kMainWindow);
    std::string printed;
    if (options.state) {
      printed += scenario::StateText(editor.StateLines(), platform.Messages(), options.state_names);
    }
    if (options.controls) printed += scenario::ControlsText(window, options.control_names);

    bool written = true;
    if (!options.listing.empty()) {
      written &= WriteFile(options.listing, window.Get<ui::TextBox>("Text3").Text());
    }
    if (!options.subroutines.empty()) {
      written &= WriteFile(options.subroutines, window.Get<ui::TextBox>("Text4").Text());
    }
    // The window's own screen, or the view asked for.
    ui::Screen asked;
    const ui::Screen* screen = &window.Get<ui::ScreenControl>("Picture1").Surface();
    const model::Canvas& canvas = editor.Document().canvas;
    if (options.view == "editor") {
      asked.ShowFrame(canvas.Frame(), canvas.Paper());
      screen = &asked;
    } else if (options.view == "spectrum") {
      asked.ShowFrame(core::SpectrumFrame(editor.Spectrum().RunSpectrum().display, canvas),
                      canvas.Paper());
      screen = &asked;
    }
    if (options.report) printed += "report: " + editor.Spectrum().RunSpectrum().report + "\n";
    if (!options.scr.empty()) {
      const std::array<std::uint8_t, 6912> display = editor.Spectrum().SpectrumScreenFile();
      written &= WriteFile(options.scr, std::string(display.begin(), display.end()));
    }
    if (!options.screen.empty()) written &= WriteFile(options.screen, scenario::ScreenPpm(*screen));
    if (!options.ink.empty()) written &= WriteFile(options.ink, scenario::InkText(*screen));
    std::cout << printed << std::flush;
    return written ? 0 : 1;
  } catch (const scenario::ScriptError& error) {
    std::cerr << scenario::Printable(options.script, 300) << ":" << error.Line() << ": "
              << error.Message() << "\n";
    return 2;
  } catch (const std::exception& error) {
    // --controls or --state naming a control or field that is not there.
    std::cerr << "scenario: " << scenario::Printable(error.what(), 300) << "\n";
    return 2;
  }
}
