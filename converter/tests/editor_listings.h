// Listings of every kind the editor writes, and one with every keyword.
#pragma once

#include <string>
#include <vector>

namespace converter::testing {

struct NamedListing {
  std::string name;
  std::vector<std::string> lines;
};

// As the editor saves a listing: an empty first line, each line after a
// CR LF, and a CR LF at the end.
std::string EditorFile(const std::vector<std::string>& lines);

// One listing per generator of the editor, lines as it writes them.
std::vector<NamedListing> EditorListings();

// Every keyword of 48K Sinclair BASIC but VAL$ (which zmakebas 1.2 writes
// as VAL and "$"), in lines a Spectrum would list, though not a program to
// run.
std::vector<std::string> EveryKeywordListing();

}  // namespace converter::testing
