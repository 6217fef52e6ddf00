#include "output/converter_start.h"

#include <filesystem>
#include <system_error>

#include "output/listing_file.h"

namespace output {

namespace fs = std::filesystem;

ProgramStart ConverterStart(const std::string& program_folder, const std::string& listing_path) {
  std::string program = kConverterName;
  if (!program_folder.empty()) {
    const fs::path beside = fs::path(program_folder) / kConverterName;
    std::error_code error;
    if (fs::is_regular_file(beside, error)) program = beside.string();
  }
  return {.program = program,
          .arguments = {listing_path, TapePath(listing_path)},
          .working_folder = fs::path(listing_path).parent_path().string()};
}

}  // namespace output
