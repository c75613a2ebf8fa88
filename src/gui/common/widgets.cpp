/*
 * Factory helpers that create a child control, give it its object name and geometry, and return it
 * parented to the given widget, plus styling helpers for read-only result fields, warning labels
 * and red field backgrounds. The red state is stored in a "redBackground" dynamic property on the
 * field: setFieldBackground compares against it to skip repeated palette changes, and
 * hasRedBackground reads it back.
 */
#include "gui/common/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"

namespace morvid {

QFrame* makePanel(QWidget* parent, const QString& name, const QRect& geometry, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(shadow);
  // A plain panel gets no line width and so draws no border; a raised or sunken one draws a
  // one-pixel bevel.
  panel->setLineWidth(shadow == QFrame::Plain ? 0 : 1);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

TNumberEdit* makeNumberEdit(QWidget* parent, const QString& name, const QRect& geometry, int decimals,
                            long double value) {
  auto* field = new TNumberEdit(parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->setDecimals(decimals);
  field->setValue(value);
  return field;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  keepTabStopOnChoice(parent);
  return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Not auto-default, so having the focus does not make this button the dialog's default for
  // Enter; TFormBase's own key handling presses the focused button instead.
  button->setAutoDefault(false);
  return button;
}

void makeResultField(TNumberEdit* field) {
  field->setReadOnly(true);
  makeAccessibleReadOnly(field);
  // Click focus takes the result out of the Tab chain but still lets the mouse focus it, for
  // example to select its text.
  field->setFocusPolicy(Qt::ClickFocus);
  setFieldBackground(field, false);
}

void makeDisplayField(TNumberEdit* field) {
  field->setReadOnly(true);
  makeAccessibleReadOnly(field);
  // Unlike makeResultField, this accepts no focus at all and leaves the background colour as it
  // is.
  field->setFocusPolicy(Qt::NoFocus);
}

QFont scaledFont(const QFont& font, double factor) {
  QFont scaled = font;
  // pixelSize() is positive only when the size was set in pixels, so the branch keeps the unit.
  // For example, 12 px at factor 1.5 becomes 18 px, and 8 pt at 0.05 becomes 0.4, which is raised
  // to 1 pt.
  if (font.pixelSize() > 0)
    scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
  else
    scaled.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
  return scaled;
}

void makeWarningLabel(QLabel* label) {
  setFixedColour(label, QPalette::WindowText, fixed_colour::red);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
}

void setFieldBackground(QWidget* field, bool red) {
  const QVariant shown = field->property("redBackground");
  // On the first call the property is invalid, so the colour is always applied once; after that, a
  // call with an unchanged state returns early.
  if (shown.isValid() && shown.toBool() == red) return;
  if (red)
    setFixedColour(field, QPalette::Base, fixed_colour::red);
  else
    clearColour(field, QPalette::Base);
  field->setProperty("redBackground", red);
}

// A field that was never passed to setFieldBackground has no property, and it reads as false.
bool hasRedBackground(const QWidget* field) { return field->property("redBackground").toBool(); }

}  // namespace morvid
