#include "output/unsaved_work.h"

#include <utility>

#include "texts/marker.h"

namespace output {

namespace {

struct Question {
  const char* text;
  const char* title;
  ui::Buttons buttons;
  ui::Icon icon;
};

Question QuestionBefore(UnsavedWork::Step step) {
  switch (step) {
    case UnsavedWork::Step::kClose:
      return {N_("El listado ha cambiado desde la última vez que se guardó.\r\r"
                 "¿Desea guardarlo antes de salir? Si no lo guarda, perderá el código y el "
                 "dibujo."),
              N_("Plumio - Salir"), ui::Buttons::SaveDiscardCancel, ui::Icon::Question};
    case UnsavedWork::Step::kOpen:
      return {N_("El listado ha cambiado desde la última vez que se guardó.\r\r"
                 "¿Desea guardarlo antes de abrir otro? Si no lo guarda, perderá el código y "
                 "el dibujo."),
              N_("Plumio - Abrir listado"), ui::Buttons::SaveDiscardCancel, ui::Icon::Question};
    case UnsavedWork::Step::kReset:
      break;
  }
  return {N_("¡Atención! Se va a proceder a eliminar todos los datos de PLUMIO y perderá el "
             "código que no ha guardado."),
          N_("Plumio - RESETeo de parámetros!"), ui::Buttons::OkCancel, ui::Icon::None};
}

}  // namespace

UnsavedWork::UnsavedWork(ui::Platform& platform, Target target)
    : platform_(platform), target_(std::move(target)) {}

bool UnsavedWork::MayGoOn(Step step, std::function<void()> after_save, ui::Answer* answer) {
  // The reset asks even with nothing changed: it also forgets the file.
  const bool offers_save = step != Step::kReset;
  if (offers_save && !target_.changed()) return true;
  const Question q = QuestionBefore(step);
  const ui::Answer given = platform_.MessageBox(q.text, q.title, q.buttons, q.icon);
  if (answer != nullptr) *answer = given;
  if (!offers_save) return given == ui::kOk;
  if (given == ui::kDiscard) return true;
  if (given == ui::kSave) {
    after_save_ = std::move(after_save);
    target_.save();
  }
  return false;
}

void UnsavedWork::Saved() {
  // Taken first: the step may ask again, or save again.
  std::function<void()> then = std::move(after_save_);
  after_save_ = nullptr;
  if (then) then();
}

}  // namespace output
