#pragma once

#include <QLineEdit>
#include <initializer_list>
#include <span>

#include "core/common/numtext.h"

namespace morvid {

// A single-line field holding one number at extended precision.
//
// It shows the value right-aligned with a fixed number of decimals, "," between
// thousands and "." as the decimal point whatever the locale, negative values
// in red; the stored value keeps its full precision.  Typed text is parsed at
// each change: text that cannot become a number is refused (beep, "<text> is
// not a valid number", the previous text back as it was typed, the caret or
// selection where it was), while the texts one passes
// through when typing a number ("-", ".", "1e-") hold 0 until complete.  With
// limits set (minimum and maximum not both 0) a value outside them is refused
// with a beep and "Number out of range" and the old value kept: at once when
// set from code, when the entry is finished (focus leaves, Enter) when typed.
// A text set from code, or finished as the focus leaves, shows from its
// start when it is too long for the field.
class TNumberEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TNumberEdit(QWidget* parent = nullptr);

  long double value() const { return value_; }
  // Sets and shows the value; false (and the old value kept) when refused.
  bool setValue(long double value);

  // Sets the text from code, parsed as if typed and then shown in the field's
  // own format: how calculators write their results.  An empty text empties
  // the field, which then holds 0.  False when refused.
  bool setNumberText(const QString& text);

  int decimals() const { return decimals_; }
  void setDecimals(int decimals);

  long double minimum() const { return minimum_; }
  long double maximum() const { return maximum_; }
  void setMinimum(long double minimum) { minimum_ = minimum; }
  void setMaximum(long double maximum) { maximum_ = maximum; }
  void setLimits(long double minimum, long double maximum);
  bool inRange(long double value) const;

  // What may be entered as text: a field that takes no negatives refuses a
  // leading minus, one with a maximum of decimals refuses more digits after
  // the point (0: no point at all).  Refused like text that is not a number.
  // Values set from code are not restricted.
  bool allowNegative() const { return allowNegative_; }
  void setAllowNegative(bool allow) { allowNegative_ = allow; }
  void setMaxDecimals(int decimals) { maxDecimals_ = decimals; }  // -1: any

  // When on, Enter moves the focus to the next control as Tab does.
  bool actOnEnter() const { return actOnEnter_; }
  void setActOnEnter(bool on) { actOnEnter_ = on; }

  // Why the focus last came or went (valid in focusEntered and focusLeft
  // handlers): handlers that calculate ignore window switches, see
  // isUserFocusChange in events.h.
  Qt::FocusReason focusReason() const { return focusReason_; }

  // The display text of a value with the field's decimals.
  QString format(long double value) const;

 signals:
  void changed();  // the text changed, by typing or from code
  // A typed value out of range was refused as the entry ended and the value
  // from before the entry is back, after its error box.  The key that ended
  // the entry may never come up in the field (the box took it), so a window
  // that cleared its results while the user typed recalculates on this.
  void entryRefused();
  void focusEntered();
  void focusLeft();
  // A key released in the field, counted only when it was pressed there
  // (onKeyUp in events.h); key codes as in events.h (13 Enter, 9 Tab).
  void keyReleased(int key);
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void onTextChanged(const QString& text);
  void showText(const QString& text);
  void showValue();
  void finishEntry(bool leaving = false);  // leaving: the focus is going
  void showStartUnlessTyping();
  void leaveHome();
  TextState classify(const QString& text, long double& value) const;
  void updateColour();
  void refuseText(const QString& text);
  void restoreCaret();

  long double value_ = 0;
  long double committed_ = 0;  // the value when the current entry began
  int decimals_ = 0;
  long double minimum_ = 0, maximum_ = 0;
  bool actOnEnter_ = false;
  Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
  bool allowNegative_ = true;
  int maxDecimals_ = -1;
  bool internal_ = false;  // the text is being set by the field itself
  bool pendingOutOfRange_ = false;
  bool homed_ = false;          // the cursor was put at the start to show it
  bool shownNegative_ = false;  // the text starts in the palette's colour
  QString lastText_;
  // Where the caret and selection were before the key being handled, so a
  // refused key leaves them as they were.
  bool inKey_ = false;
  int caretBefore_ = 0;
  int selectionStartBefore_ = -1;
  qsizetype selectionLengthBefore_ = 0;
  bool refusing_ = false;  // the error box for a refused text is up
};

// Before an editor hands its values over: each field's value is tried by
// `store` (which throws what storing it would throw).  The first refused
// field gets the focus with its text selected and the fault is thrown on, so
// the editor stays open on the value to put right and nothing is stored.
template <class Store>
void checkStorable(std::span<TNumberEdit* const> fields, Store store) {
  for (TNumberEdit* field : fields) {
    try {
      store(field->value());
    } catch (...) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
      throw;
    }
  }
}

}  // namespace morvid
