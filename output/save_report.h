// What a save tells the user: the question before another file is replaced,
// why a tape could not be made, and what was written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/listing_reader.h"

namespace output {

// What a save did besides the listing file.
struct SaveReport {
  bool tape_written = false;
  std::optional<std::size_t> program_bytes;  // the program's length, when it converts
  std::string problem;                       // the warning to show; empty when none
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

// "Ya existe el archivo prog.asc. ¿Desea reemplazarlo?", for one name or
// several. Like every message here, in the language in use.
std::string ReplaceQuestion(const std::vector<std::string>& names);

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

// The tape could not be written to `tape_path`.
std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape);

// The screen file's name leads to the listing file itself (a link).
std::string ScreenIsTheListingMessage(const std::string& screen_name,
                                      const std::string& listing_name);

// The screen file could not be written to `screen_path`; `old_screen` says
// that an older one of that name is still there, not updated.
std::string ScreenNotWrittenMessage(const std::string& screen_path, bool old_screen);

// "Guardado prog.asc y prog.tap (12.345 bytes)"; with a screen file
// "Guardado prog.asc, prog.tap y prog.scr (12.345 bytes)". An empty name is
// a file not written.
std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes,
                         const std::string& screen_name = "");

}  // namespace output
