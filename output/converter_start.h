// How the save dialog starts the tape converter: which program, with which
// arguments, in which folder.
#pragma once

#include <string>
#include <vector>

namespace output {

// The converter's file name, fixed by the command line it answers to.
inline constexpr char kConverterName[] = "lintap.dll";

struct ProgramStart {
  std::string program;
  std::vector<std::string> arguments;
  std::string working_folder;
};

// The converter for the listing file just written: the one in the editor's
// own folder when it is there, else the bare name (looked up in PATH). Its
// arguments are the file's path and the tape image's path, each one whole
// argument whatever characters it holds; it runs in the file's folder.
ProgramStart ConverterStart(const std::string& program_folder, const std::string& listing_path);

}  // namespace output
