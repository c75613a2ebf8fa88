#include "gui/common/number_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "core/common/numtext.h"
#include "gui/common/colours.h"
#include "gui/common/events.h"
#include "gui/common/services.h"

namespace morvid {

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, &TNumberEdit::onTextChanged);
  onKeyUp(this, [this](int key) { emit keyReleased(key); });
  // The field starts empty, which holds 0; the first value set shows itself.
}

bool TNumberEdit::inRange(long double v) const {
  if (minimum_ == 0 && maximum_ == 0) return true;
  return v >= minimum_ && v <= maximum_;
}

void TNumberEdit::setLimits(long double minimum, long double maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

QString TNumberEdit::format(long double v) const { return QString::fromStdString(field_text(v, decimals_)); }

bool TNumberEdit::setValue(long double v) {
  if (!inRange(v)) {
    services().beep();
    services().errorBox(QStringLiteral("Number out of range"));
    return false;
  }
  value_ = v;
  committed_ = v;
  pendingOutOfRange_ = false;
  showValue();
  return true;
}

bool TNumberEdit::setNumberText(const QString& text) {
  long double v = 0;
  switch (classify(text, v)) {
    case TextState::Invalid:
      services().beep();
      services().errorBox(text + QStringLiteral(" is not a valid number"));
      return false;
    case TextState::Incomplete:
      if (text.trimmed().isEmpty()) {
        value_ = 0;
        committed_ = 0;
        pendingOutOfRange_ = false;
        showText(QString());
        updateColour();
        return true;
      }
      return setValue(0);
    case TextState::Number:
      break;
  }
  return setValue(v);
}

void TNumberEdit::setDecimals(int decimals) {
  decimals_ = decimals;
  if (!text().isEmpty()) showValue();
}

void TNumberEdit::showText(const QString& t) {
  lastText_ = t;
  if (t == text()) return;  // nothing changes, and no change is signalled
  internal_ = true;
  setText(t);
  internal_ = false;
  showStartUnlessTyping();
}

void TNumberEdit::showStartUnlessTyping() {
  // Qt leaves the cursor at the end of a text set from code, scrolling a long
  // text to its tail ("…46000000000097E+308"); a number reads from its start.
  if (isReadOnly() || !hasFocus()) {
    setCursorPosition(0);
    homed_ = true;
  }
}

void TNumberEdit::leaveHome() {
  // Typing into a field shown from its start goes on at the end of its
  // text, where it would have gone had the field not been scrolled.
  if (!homed_) return;
  homed_ = false;
  if (!isReadOnly() && !hasSelectedText()) end(false);
}

void TNumberEdit::showValue() {
  showText(format(value_));
  updateColour();
}

void TNumberEdit::updateColour() {
  // Changing a palette restyles the widget: do it only when the sign changes.
  const bool negative = value_ < 0;
  if (negative == shownNegative_) return;
  shownNegative_ = negative;
  if (negative)
    setFixedColour(this, QPalette::Text, fixed_colour::red);
  else
    clearColour(this, QPalette::Text);
}

void TNumberEdit::onTextChanged(const QString& t) {
  if (internal_) {
    emit changed();
    return;
  }
  long double v = 0;
  const TextState state = classify(t, v);
  if (state == TextState::Invalid) {
    refuseText(t);
    return;
  }
  lastText_ = t;
  if (inRange(v)) {
    value_ = v;
    pendingOutOfRange_ = false;
  } else {
    pendingOutOfRange_ = true;
  }
  updateColour();
  emit changed();
}

void TNumberEdit::refuseText(const QString& t) {
  // Put the previous text back first, so the error box shows over a field
  // that already holds its last good text, exactly as it was typed.
  const int cursor = cursorPosition();
  {
    // The value does not change, so neither do the results worked out from
    // it: no change is signalled.
    const QSignalBlocker quiet(this);
    showText(lastText_);
  }
  if (!inKey_) {
    caretBefore_ = std::max(0, cursor - 1);
    selectionStartBefore_ = -1;
  }
  restoreCaret();
  // The box takes the focus while it is up; the entry is not finished by
  // that, or the text would come back reformatted with the caret after the
  // decimals, and the next key would change a number the user never typed.
  refusing_ = true;
  services().beep();
  services().errorBox(t + QStringLiteral(" is not a valid number"));
  refusing_ = false;
  restoreCaret();
}

void TNumberEdit::restoreCaret() {
  if (selectionStartBefore_ >= 0 && selectionLengthBefore_ > 0)
    setSelection(selectionStartBefore_, static_cast<int>(selectionLengthBefore_));
  else
    setCursorPosition(std::min(caretBefore_, static_cast<int>(text().size())));
}

TextState TNumberEdit::classify(const QString& text, long double& v) const {
  const TextState state = classify_number_text(text.toStdString(), v);
  if (state == TextState::Invalid) return state;
  const QString t = text.trimmed();
  if (!allowNegative_ && t.startsWith(QLatin1Char('-'))) return TextState::Invalid;
  if (maxDecimals_ >= 0) {
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point >= 0) {
      qsizetype digits = 0;
      for (qsizetype i = point + 1; i < t.size() && t[i].isDigit(); ++i) ++digits;
      if (maxDecimals_ == 0 || digits > maxDecimals_) return TextState::Invalid;
    }
  }
  return state;
}

void TNumberEdit::finishEntry(bool leaving) {
  if (pendingOutOfRange_) {
    // The value from before this entry comes back, not a number passed
    // through on the way to the refused one.
    pendingOutOfRange_ = false;
    value_ = committed_;
    showValue();
    services().beep();
    services().errorBox(QStringLiteral("Number out of range"));
    emit entryRefused();
    return;
  }
  committed_ = value_;
  if (text().isEmpty()) return;
  // Reformatting a finished entry does not change its value, so it is not a
  // change the windows need to hear about.
  const QString shown = format(value_);
  if (shown != text()) {
    const QSignalBlocker block(this);
    setText(shown);
    lastText_ = shown;
  }
  if (leaving) showStartUnlessTyping();
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
  leaveHome();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    finishEntry();
    if (actOnEnter_) {
      focusNextChild();
      event->accept();
      return;
    }
  }
  caretBefore_ = cursorPosition();
  selectionStartBefore_ = hasSelectedText() ? selectionStart() : -1;
  selectionLengthBefore_ = selectedText().size();
  inKey_ = true;
  QLineEdit::keyPressEvent(event);
  inKey_ = false;
}

void TNumberEdit::mousePressEvent(QMouseEvent* event) {
  homed_ = false;  // the click places the cursor
  QLineEdit::mousePressEvent(event);
}

void TNumberEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

void TNumberEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) leaveHome();
  focusReason_ = focusInReason(this, event);
  emit focusEntered();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!refusing_) finishEntry(true);
  focusReason_ = event->reason();
  emit focusLeft();
}

}  // namespace morvid
