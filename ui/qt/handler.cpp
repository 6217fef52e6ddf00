#include "ui/qt/handler.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "texts/catalogue.h"
#include "texts/fill.h"
#include "ui/qt/message_box.h"

namespace ui::qt {

namespace {

bool reporting = false;  // an error box is open

void Report(const std::string& what) {
  std::fprintf(stderr, "plumio: a handler failed: %s\n", what.c_str());
  // Its event loop runs other handlers; one box at a time is enough.
  if (reporting) return;
  reporting = true;
  ShowMessageBox(
      QApplication::activeWindow(),
      texts::Fill(
          texts::Tr("Error interno: %1\nLa acción no ha terminado; el editor sigue abierto."),
          {what}),
      texts::Tr("Advertencia - Plumio"), Buttons::Ok, Icon::Exclamation);
  reporting = false;
}

template <class Call>
void Guarded(const Call& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report(texts::Tr("error desconocido"));
  }
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (handler) Guarded(handler);
}

void RunHandler(const std::function<void(const MouseEvent&)>& handler, const MouseEvent& event) {
  if (handler) Guarded([&] { handler(event); });
}

bool RunQuery(const std::function<bool()>& query, bool failed) {
  bool answer = failed;
  if (query) Guarded([&] { answer = query(); });
  return answer;
}

}  // namespace ui::qt
