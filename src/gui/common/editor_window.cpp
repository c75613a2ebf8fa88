/*
 * Closes the editor only when checkBeforeClosing returns without a fault; otherwise the close is
 * refused and the editor stays open.
 */
#include "gui/common/editor_window.h"

#include <QCloseEvent>

#include "gui/common/guard.h"

namespace morvid {

// Goes through close(), so Exit meets the same check as the close box.
void TEditorWindow::Button1Click() { close(); }

void TEditorWindow::closeEvent(QCloseEvent* event) {
  // guard returns false when the check threw. The fault has already been shown by then, so the
  // event is simply ignored.
  if (!guard([this] { checkBeforeClosing(); })) {
    event->ignore();
    return;
  }
  TFormBase::closeEvent(event);
}

}  // namespace morvid
