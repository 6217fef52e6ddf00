#include "converter/command.h"

#include <new>
#include <ostream>

#include "converter/files.h"
#include "converter/tape_image.h"

namespace converter {

namespace {

constexpr std::string_view kProgram = "lintap.dll";

constexpr std::string_view kHelp = R"(Usage: lintap.dll LISTING.asc TAPE.tap

Turns a Sinclair BASIC listing into a ZX Spectrum tape image that loads on a
48K Spectrum and runs from its first line.

LISTING.asc is a text file with one numbered line of BASIC on each line (CR LF,
LF or CR line ends; blank lines are skipped), as the editor saves it, or in
zmakebas's form: lines that start with "#" are comments, a line that ends in
a backslash goes on in the next one, and in strings, after REM and elsewhere
\a to \u are the UDGs, a backslash and two of blank, ', . and : a block
graphic (\:' is 139), \* the copyright sign, \\ a backslash and \{n} the
character of code n (decimal, 0x hex, 0 octal). Its lines are taken as
typing them into a Spectrum would take them: in the order of their numbers,
a later line replacing an earlier one of the same number, a line number on
its own deleting its line. Keywords are recognised in any
letter case outside strings; the text after REM stays as it is; every number
gets the hidden 5-byte value a Spectrum keeps after it. The text is read as
Latin-1: its pound and copyright signs become the Spectrum's, the other bytes
from 128 up stay the Spectrum's characters of those codes. A LISTING.asc of
more than 64 MB, far beyond the text of any Spectrum program, is not read.

TAPE.tap gets a program header, naming the program after the tape file (its
first 10 characters, without the extension), and the program itself. It is
written only when the whole listing converts: a line without a number, a
line number outside 1 to 9999, a line or a program beyond what a 48K Spectrum
holds are reported with their line, and an existing TAPE.tap stays as it was.
The new tape takes the place of an existing TAPE.tap at once and whole, with
its permissions. A TAPE.tap that is a symbolic link is written through: the
file it leads to is replaced, or created, and the link stays. Refused, with
nothing written:
  - a TAPE.tap that is the listing itself, by whatever name (the same path
    written another way, a link to it, a hard link);
  - a TAPE.tap that is read-only: without write permission for its owner
    (also when root runs the command), or one this user may not write;
  - a TAPE.tap that is not a plain file (a folder, a named pipe, a device).
LISTING.asc must be a plain file too: a folder, a named pipe, a device or a
socket is refused before it is opened, so that nothing waits for a writer
or reads for ever.

Exit status: 0 converted, 1 a fault in the listing or a file that cannot be
read or written, 2 wrong arguments.

  -h, --help   show this text
)";

constexpr std::string_view kUsage = "usage: lintap.dll LISTING.asc TAPE.tap (--help explains)";

struct Arguments {
  std::vector<std::string> files;
  bool help = false;
  std::string unknown;  // an option that is not one
};

Arguments ParseArguments(const std::vector<std::string>& arguments) {
  Arguments parsed;
  bool options = true;
  for (const std::string& a : arguments) {
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "-h" || a == "--help")) {
      parsed.help = true;
    } else if (options && a.size() > 1 && a[0] == '-') {
      if (parsed.unknown.empty()) parsed.unknown = a;
    } else {
      parsed.files.push_back(a);
    }
  }
  return parsed;
}

int Convert(const std::string& listing_path, const std::string& tape_path, std::ostream& err) {
  // The tape would take the listing's place on the disk.
  if (SameFile(listing_path, tape_path)) {
    err << kProgram << ": the tape " << tape_path << " is the same file as the listing "
        << listing_path << "; it is not written\n";
    return 1;
  }
  const FileContent listing = ReadWholeFile(listing_path, kLongestListing);
  if (!listing.error.empty()) {
    err << kProgram << ": " << listing.error << "\n";
    return 1;
  }
  const Conversion conversion = ConvertListing(listing.bytes, TapeName(tape_path));
  if (!conversion.problem.message.empty()) {
    err << kProgram << ": " << listing_path;
    if (conversion.problem.text_line > 0) err << ":" << conversion.problem.text_line;
    err << ": " << conversion.problem.message << "; " << tape_path << " is not written\n";
    return 1;
  }
  if (const std::string error = ReplaceFile(tape_path, conversion.tape); !error.empty()) {
    err << kProgram << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

Conversion ConvertListing(std::string_view listing, std::string_view tape_name) {
  const ReadResult read = ReadListing(listing);
  if (!read.problem.message.empty()) return {{}, read.problem};
  // A Spectrum's loader cannot take a data block of no bytes.
  if (read.program.lines == 0) {
    Problem empty;
    empty.kind = ProblemKind::kNoLines;
    empty.message =
        "the listing has no numbered lines, and a Spectrum cannot load an empty program";
    return {{}, empty};
  }
  return {TapeImage(tape_name, read.program.bytes, read.program.first_line), {}};
}

int RunLintap(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const Arguments parsed = ParseArguments(arguments);
  if (parsed.help) {
    out << kHelp;
    return 0;
  }
  if (!parsed.unknown.empty()) {
    err << kProgram << ": unknown option " << parsed.unknown << "\n" << kUsage << "\n";
    return 2;
  }
  if (parsed.files.size() != 2) {
    err << kProgram << ": " << (parsed.files.size() < 2 ? "too few" : "too many") << " arguments\n"
        << kUsage << "\n";
    return 2;
  }
  try {
    return Convert(parsed.files[0], parsed.files[1], err);
  } catch (const std::bad_alloc&) {
    err << kProgram << ": not enough memory to convert " << parsed.files[0] << "\n";
    return 1;
  }
}

}  // namespace converter
