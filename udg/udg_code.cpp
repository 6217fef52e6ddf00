// The UDG block (see udg/udg_block.h), and the window's block button and
// base box.
#include "udg/udg_block.h"

#include <array>
#include <string>

#include "model/generator.h"
#include "model/number_format.h"
#include "texts/catalogue.h"
#include "udg/udg_cells.h"
#include "udg/udg_panel.h"
#include "udg/udg_texts.h"

namespace udg {

namespace {

using model::FormatNumber;

struct UdgRow {
  int value = 0;     // sum of the bit values of the set cells, 0..255
  std::string bits;  // "1" or "0" per cell, bit 128 first
};

// What follows the character code on the POKE line of grid row `row` (1-8):
// the byte's offset from the address, then the comma, and BIN in binary.
std::string RowSeparator(int row, bool decimal) {
  std::string separator = ")";
  if (row > 1) separator += "+" + std::to_string(row - 1);
  separator += decimal ? "," : ",BIN ";
  return separator;
}

// The Spectrum's character code of UDG letter "A".."U": 144..164.
int UdgCharCode(const std::string& letter) {
  return static_cast<unsigned char>(letter.front()) + 79;
}

// The grid's rows, row 1 first, each read from bit 128 to bit 1.
template <class IsSet>
std::array<UdgRow, kRows> ReadRows(IsSet is_set) {
  std::array<UdgRow, kRows> rows;
  for (int row = 1; row <= kRows; ++row) {
    UdgRow& out = rows[static_cast<std::size_t>(row - 1)];
    for (int bit_value : kBitValues) {
      const bool set = is_set(row, bit_value);
      out.bits += set ? '1' : '0';
      if (set) out.value += bit_value;
    }
  }
  return rows;
}

}  // namespace

void WriteBlock(model::Drawing& drawing, const std::string& letter, bool decimal) {
  const auto rows =
      ReadRows([&](int row, int bit_value) { return drawing.udg.Cell(row, bit_value); });
  model::ListingWriter writer(drawing.listing, drawing.generator);
  writer.AppendNumberedLine(kRemText + letter);
  writer.AdvanceLineNumber();
  const std::string code = FormatNumber(UdgCharCode(letter));
  for (int row = 1; row <= kRows; ++row) {
    const UdgRow& r = rows[static_cast<std::size_t>(row - 1)];
    writer.AppendNumberedLine(kPokeText + code + RowSeparator(row, decimal) +
                              (decimal ? FormatNumber(r.value) : r.bits));
    writer.AdvanceLineNumber();
  }
}

void UdgPanel::Command40_Click() {
  if (list1_->SelectedText().empty()) list1_->SelectText("A");
  const std::string letter = list1_->SelectedText();
  const bool decimal = check7_->Value() == 1;
  context_.document.Edit("UDG", [this, letter, decimal] {
    WriteBlock(context_.document.Document(), letter, decimal);
    context_.document.FocusListing();
    context_.document.RevealListingEnd();
  });
}

void UdgPanel::Check7_Click() {
  command40_->SetToolTip(texts::Tr(check7_->Value() == 1 ? kDecimalTip : kBinaryTip));
}

}  // namespace udg
