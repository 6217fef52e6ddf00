// A listing written by hand, opened, shows on both views what a Spectrum
// (zx-run) shows for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "scenario/fidelity.h"

namespace input {
namespace {

class OpenFidelity : public scenario::SpectrumFidelityTest,
                     public ::testing::WithParamInterface<const char*> {};

// Each script picks its listing in scenario/tests in the picker, which
// starts in the current folder: mano.asc (written by hand) or carrera.asc
// (in zmakebas's form, with its escapes).
TEST_P(OpenFidelity, AHandWrittenListingShowsWhatZxRunShows) {
  const std::filesystem::path was = std::filesystem::current_path();
  const char* source = std::getenv("PLUMIO_SOURCE_DIR");
  std::filesystem::current_path(std::filesystem::path(source == nullptr ? "." : source) /
                                "scenario" / "tests");
  const scenario::Replayed opened = scenario::ReplayScript(GetParam(), StartEmbeddedSpectrum());
  std::filesystem::current_path(was);
  const scenario::SpectrumResult zx_run = RunOnZxRun(scenario::ProgramOf(opened), 7, 1);
  if (!zx_run.ran) return;
  EXPECT_FALSE(opened.ink.empty());
  EXPECT_TRUE(opened.ink == zx_run.pixels) << "the editor's picture is not the Spectrum's";
  ExpectSpectrumViewShowsZxRuns(opened, zx_run, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, OpenFidelity,
                         ::testing::Values("open_hand_written", "open_zmakebas"));

}  // namespace
}  // namespace input
