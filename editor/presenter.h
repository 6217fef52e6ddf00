// One part of the window that shows the document on its widgets.
#pragma once

#include "model/drawing.h"

namespace editor {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows `now` on the widgets where it differs from `shown`, the document
  // as they showed it last (a fresh window's: the start document). Writes
  // widgets only: an edit it starts is presented after this round.
  virtual void Present(const model::Drawing& now, const model::Drawing& shown) = 0;
  // After every presenter of the round presented: what moves the focus or
  // the view, which may run handlers.
  virtual void Presented() {}
};

}  // namespace editor
