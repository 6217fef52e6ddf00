// The listing file (".asc"): its name, its bytes, and writing it so that an
// existing file is either replaced whole or left as it was.
#pragma once

#include <string>

#include "converter/files.h"

namespace output {

// Removes the blanks at both ends (blanks only, as the classic Trim does).
std::string TrimBlanks(const std::string& text);

// The path a save writes for the name typed in the dialog: the folder, the
// platform's folder separator (not doubled when the folder ends in one) and
// the name without the blanks around it, with ".asc" appended unless it ends
// so in any letter case. Empty when the name is empty.
std::string ListingFilePath(const std::string& folder, const std::string& typed_name);

// The tape image the converter is asked for: the listing file's path with
// its last four characters (".asc" in any letter case) replaced by ".tap".
std::string TapePath(const std::string& listing_path);

// The name the program carries on that tape (converter::TapeName), under
// which the Spectrum loads it; empty for an empty path.
std::string TapeNameFor(const std::string& listing_path);

// The screen file (".scr") saved beside it, named the same way.
std::string ScreenPath(const std::string& listing_path);

// The text as single-byte Latin-1: characters beyond it, and bytes that are
// no UTF-8, become "?".
std::string ToLatin1(const std::string& utf8);

// What the file holds: the listing in Latin-1, then CR LF. The line break
// a code box holds before its first line is not written, so that the file
// starts with its first line as other tools (zmakebas) want it; opening the
// file puts it back (files/listing_reading.h). No text gives an empty file.
std::string ListingFileBytes(const std::string& listing);

// Writes `bytes` to `path` as converter::ReplaceFile does: whole or not at
// all, through links, never onto what is not a plain file or a file this
// user may not write. False when the file could not be written; an existing
// file is then left as it was. `result`, when given, gets what happened
// (why it failed, or which file on disk was written).
bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    converter::WriteResult* result = nullptr);

}  // namespace output
