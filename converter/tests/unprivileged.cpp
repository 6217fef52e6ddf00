#include "converter/tests/unprivileged.h"

#include <sstream>

#include "converter/command.h"
#include "test_support/unprivileged.h"

namespace converter::testing {

UnprivilegedRun RunLintapUnprivileged(const std::vector<std::string>& arguments) {
  std::string out;  // reaches this process only when the command ran here
  const test_support::UnprivilegedRun ran =
      test_support::RunUnprivileged([&](std::string& messages) {
        std::ostringstream out_stream, err_stream;
        const int status = RunLintap(arguments, out_stream, err_stream);
        out = out_stream.str();
        messages = err_stream.str();
        return status;
      });
  return {ran.status, out, ran.text, ran.failure};
}

}  // namespace converter::testing
