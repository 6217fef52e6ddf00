// What a save tells the user: the question before another file is replaced,
// why a tape could not be made, and what was written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/files.h"
#include "converter/listing_reader.h"

namespace output {

// What a save did besides the listing file.
struct SaveReport {
  bool tape_written = false;
  std::optional<std::size_t> program_bytes;  // the program's length, when it converts
  std::string problem;                       // the warning to show; empty when none
  // Another program replaced or changed the listing file during the save.
  bool listing_changed = false;
};

// A count with the thousands separator of the language in use: 12.345, or
// 12,345 in English.
std::string WithThousands(std::size_t count);

// The file's name without its folder.
std::string FileName(const std::string& path);

// Whether something of that name exists (a dangling link too).
bool Exists(const std::string& path);

// Whether the path names a regular file, through any links.
bool IsRegularFile(const std::string& path);

// Whether both paths name the same existing file, through any links; false
// when either is empty.
bool SameFile(const std::string& a, const std::string& b);

// The tape beside a saved listing file; empty for no file.
std::string TapePathIfSaved(const std::string& listing_path);

// The screen file beside a saved listing file; empty for no file.
std::string ScreenPathIfSaved(const std::string& listing_path);

// The program length a tape image's header gives; 0 when it is no tape.
std::size_t ProgramLengthOf(std::string_view tape);

// A file a save is about to write over, and where it really goes: a link
// is written through, so the question names the file at its end.
struct FileToReplace {
  std::string name;         // the name in the folder
  std::string link_target;  // the file the link leads to; empty for no link
  bool target_exists = true;
};

// "Ya existe el archivo prog.asc. ¿Desea reemplazarlo?", for one name or
// several; a link names the file that will be written (replaced, or created
// for a link that leads nowhere yet). Like every message here, in the
// language in use.
std::string ReplaceQuestion(const std::vector<FileToReplace>& files);
std::string ReplaceQuestion(const std::vector<std::string>& names);

// Why a file could not be written, in the interface's words: the disk is
// full, a folder has that name, the links form a loop, no permission...
// Without a final stop.
std::string WriteFailureReason(const converter::WriteResult& result);

// The listing file could not be written, and why.
std::string NotWrittenMessage(const std::string& path, const converter::WriteResult& result);

// The main listing has reached the line before the subroutines.
std::string ReachesSubroutinesMessage(int subroutine_start);

// Why the converter made no tape, with its figures; `old_tape` says that an
// older tape of that name is still there, not updated.
std::string TapeNotMadeMessage(const converter::Problem& problem, const std::string& tape_name,
                               bool old_tape);

// The converter's reason for refusing a listing, in the interface's words
// with its figures and line.
std::string ProblemReason(const converter::Problem& problem);

// The tape's name leads to the listing file itself (a link).
std::string TapeIsTheListingMessage(const std::string& tape_name, const std::string& listing_name);

// The tape could not be written to `tape_path`, and why (`result`).
std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape,
                                  const converter::WriteResult& result);

// While the save wrote the tape, another program replaced or changed the
// listing file it had just written: the two would not belong together.
// `tape_written`: the tape was written before that was seen.
std::string ListingChangedMessage(const std::string& listing_path, const std::string& tape_name,
                                  bool tape_written);

// Files of the drawing's name from before that this save did not write
// (NAME.tap, NAME.scr with their ticks off): they are now out of date.
std::string OutOfDateMessage(const std::vector<std::string>& names);

// The screen file's name leads to the listing file itself (a link).
std::string ScreenIsTheListingMessage(const std::string& screen_name,
                                      const std::string& listing_name);

// The screen file could not be written to `screen_path`, and why
// (`result`); `old_screen` says that an older one of that name is still
// there, not updated.
std::string ScreenNotWrittenMessage(const std::string& screen_path, bool old_screen,
                                    const converter::WriteResult& result);

// "Guardado prog.asc y prog.tap (12.345 bytes)"; with a screen file
// "Guardado prog.asc, prog.tap y prog.scr (12.345 bytes)". An empty name is
// a file not written.
std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes,
                         const std::string& screen_name = "");

}  // namespace output
