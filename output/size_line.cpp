#include "output/size_line.h"

#include "output/save_report.h"

namespace output {

namespace {

using converter::ProblemKind;

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// What the listing's fault is, in a few words; empty for none (a program
// too big is judged on the whole program, and an empty one is no fault).
std::string Fault(const converter::Problem& problem) {
  switch (problem.kind) {
    case ProblemKind::kBadLineNumber:
      if (AllDigits(problem.numeral) && problem.numeral.size() >= 5) {
        return "la línea " + problem.numeral + " pasa de 9999";
      }
      return "\"" + problem.numeral + "\" no es un número de línea (1 a 9999)";
    case ProblemKind::kNoLineNumber:
      return "la línea " + std::to_string(problem.text_line) + " del texto no tiene número";
    case ProblemKind::kBadStatement:
      return "la línea " + std::to_string(problem.line_number) + " no se puede convertir";
    case ProblemKind::kTooBig:
    case ProblemKind::kNoLines:
    case ProblemKind::kNone:
      break;
  }
  return "";
}

}  // namespace

SizeLine ProgramSizeLine(const converter::ProgramSize& main,
                         const converter::ProgramSize& subroutines,
                         const converter::SavedProgramSize& saved) {
  const std::string figure = "Programa: " + WithThousands(saved.bytes) + " bytes · ";
  for (const converter::ProgramSize* part : {&main, &subroutines}) {
    if (std::string fault = Fault(part->problem); !fault.empty()) {
      return {figure + (part == &subroutines ? "subrutinas: " : "") + fault, true};
    }
  }
  if (saved.main_reaches_subroutines) {
    return {figure + "el listado principal ha llegado a las subrutinas (línea " +
                std::to_string(subroutines.lowest_line) + ")",
            true};
  }
  if (saved.bytes > converter::kLongestProgram) {
    return {figure + "no cabe en un Spectrum 48K: sobran " +
                WithThousands(saved.bytes - converter::kLongestProgram),
            true};
  }
  return {figure + "libres " + WithThousands(converter::kLongestProgram - saved.bytes), false};
}

}  // namespace output
