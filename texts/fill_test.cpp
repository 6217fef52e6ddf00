/*
 * Checks Fill on reordered, repeated and unfilled places, and on a value that looks like a place.
 */
#include "texts/fill.h"

#include <gtest/gtest.h>

namespace texts {
namespace {

TEST(Fill, PutsEachValueInItsPlace) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  };
  const Case cases[] = {
      {"Ya existe el archivo %1.", {"casa.asc"}, "Ya existe el archivo casa.asc."},
      {"%2 then %1", {"uno", "dos"}, "dos then uno"},
      {"%1%1", {"ab"}, "abab"},
      {"100% de %3", {"a"}, "100% de %3"},
      {"al final %", {"a"}, "al final %"},
      {"%0 y %1", {"a"}, "%0 y a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, c.values), c.filled) << c.pattern;
}

// A second pass over the result would also replace the %2 that came from the first value, giving
// "b y b".
TEST(Fill, NeverReadsAValueAsAPattern) {
  EXPECT_EQ(Fill("%1 y %2", {"%2", "b"}), "%2 y b");
}

}  // namespace
}  // namespace texts
