// The command that starts an emulator with a tape: a setting such as
// "fuse-sdl --machine 48 %f" split into a program and its arguments, as a
// shell splits words but never run by one, so that no text of the setting
// or the tape's path can do more than name arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emulator {

struct Command {
  std::string program;
  std::vector<std::string> arguments;
  friend bool operator==(const Command&, const Command&) = default;
};

struct ParsedCommand {
  std::optional<Command> command;
  std::string error;  // in the language in use, when there is no command
};

// Words are split at spaces and tabs; '...' keeps its text as it is, "..."
// keeps it with \" and \\ as escapes, and outside quotes a backslash takes
// the next character as it is. In a word, %f stands for the tape's path and
// %% for a single %. A setting without %f gets the path as its last argument.
// An empty setting or an unclosed quote gives an error.
ParsedCommand ParseCommand(std::string_view setting, const std::string& tape);

// The emulators tried, in order, when no command is set: Fuse's GTK and SDL
// front ends (Debian's fuse-emulator-gtk and fuse-emulator-sdl), then the
// system's choice of Fuse.
inline constexpr const char* kDefaultEmulators[] = {"fuse-gtk", "fuse-sdl", "fuse"};
inline constexpr const char* kEmulatorPackage = "fuse-emulator-gtk";

// The path of an executable file named `program` in the folders of
// `path_variable` (PATH's form: folders separated by ':'); a program named
// with a '/' is taken as it is, when it is executable.
std::optional<std::string> FindProgram(const std::string& program,
                                       const std::string& path_variable);

}  // namespace emulator
