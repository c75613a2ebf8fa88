#pragma once

#include "gui/common/window.h"

class QCloseEvent;

namespace morvid {

// A data editor: a modal window whose values go back to the window that
// opened it when it closes.  It has an Exit button and no Cancel, so its
// close box and Escape are Exit by another name: all three close through
// closeEvent, which lets the editor go only when it can hand every value
// over.  Otherwise the editor stays open with the fault said once and the
// focus on the field to put right, and nothing the user typed is lost.
class TEditorWindow : public TFormBase {
  Q_OBJECT

 public:
  using TFormBase::TFormBase;

  // Exit: closes the editor, as its close box does.
  void Button1Click();

 protected:
  // Throws the fault of the first value the editor could not hand over,
  // with the focus moved to its field; returns when every value can go.
  virtual void checkBeforeClosing() = 0;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace morvid
