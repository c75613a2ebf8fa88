#include "gui/common/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace morvid {

namespace {

// A top-level window of the program, read as a frame named by its caption.
// The captions keep the blanks they are drawn with (" Edit Motor Data");
// a reader is better without them.
class WindowFrame : public QAccessibleWidget {
 public:
  explicit WindowFrame(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle().trimmed();
    return QAccessibleWidget::text(t);
  }
};

// A label showing a result: its caption and unit stand beside it as other
// labels, which a reader does not join to it.
class ResultLabel : public QAccessibleWidget {
 public:
  explicit ResultLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString value = static_cast<const QLabel*>(widget())->text().trimmed();
    const QString name = widget()->property("accessibleResultName").toString();
    if (value.isEmpty()) return name + QStringLiteral(": none");
    const QString unit = widget()->property("accessibleResultUnit").toString();
    return name + QStringLiteral(": ") + value + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
  }
};

// A line edit showing a result: the text and caret Qt's line edit reading
// gives, but not editable.
class ReadOnlyField : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyField(QWidget* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = false;
    s.readOnly = true;
    s.selectableText = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(t);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && field()->hasSelectedText()) {
      *start = field()->selectionStart();
      *end = *start + static_cast<int>(field()->selectedText().size());
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { field()->deselect(); }
  void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int start, int end) const override { return field()->text().mid(start, end < 0 ? -1 : end - start); }
  int characterCount() const override { return static_cast<int>(field()->text().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

constexpr char kFrame[] = "accessibleFrame";
constexpr char kReadOnly[] = "accessibleReadOnly";
constexpr char kResult[] = "accessibleResult";
constexpr char kChart[] = "accessibleChart";
constexpr char kUnit[] = "accessibleUnit";

void nameFromCaption(QWidget& control, const QLabel& caption) {
  const QString unit = control.property(kUnit).toString();
  const QString name = captionAsName(caption.text());
  control.setAccessibleName(unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')'));
}

// Asked first with the object's own class name, so the marks below decide
// for every class derived from a marked one.
QAccessibleInterface* programInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (widget->property(kFrame).toBool()) return new WindowFrame(widget);
  if (widget->property(kChart).toBool()) return new QAccessibleWidget(widget, QAccessible::Chart);
  if (widget->property(kReadOnly).toBool() && qobject_cast<QLineEdit*>(widget)) return new ReadOnlyField(widget);
  if (widget->property(kResult).toBool() && qobject_cast<QLabel*>(widget)) return new ResultLabel(widget);
  return nullptr;
}

void installFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(programInterface);
}

}  // namespace

QString captionAsName(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&&" is a drawn ampersand; a single one marks the mnemonic.
    if (caption[i] == QLatin1Char('&') && ++i >= caption.size()) break;
    name += caption[i] == QLatin1Char('\n') ? QLatin1Char(' ') : caption[i];
  }
  name = name.simplified();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name.trimmed();
}

void nameAfterCaption(QWidget* control, QLabel* caption, const QLabel* unit) {
  // A label shown as a result reads its own text, the value; naming it after
  // its caption would hide the value.
  if (!control || !caption || qobject_cast<QLabel*>(control)) return;
  // The buddy gives the "labelled by" link; the name is set outright, as Qt
  // would read a buddy's text raw (padding blanks and all) and a list never
  // asks for its buddy at all.
  caption->setBuddy(control);
  control->setProperty(kUnit, unit ? captionAsName(unit->text()) : QString());
  nameFromCaption(*control, *caption);
  // Nor does a list give its hint as its description.
  if (qobject_cast<QAbstractItemView*>(control) && control->accessibleDescription().isEmpty())
    control->setAccessibleDescription(control->toolTip());
}

void setCaptionText(QLabel& caption, const QString& text) {
  caption.setText(text);
  if (QWidget* control = caption.buddy()) nameFromCaption(*control, caption);
}

void setAccessibleCaption(QWidget* control, const QString& caption) {
  if (control) control->setAccessibleName(captionAsName(caption));
}

void describeDrawing(QWidget* drawing, const QString& name, const QString& description) {
  if (!drawing) return;
  if (!drawing->property(kChart).toBool()) {
    installFactory();
    drawing->setProperty(kChart, true);
  }
  drawing->setAccessibleName(name);
  drawing->setAccessibleDescription(description);
}

void makeAccessibleResult(QLabel* result, const QString& name, const QString& unit) {
  if (!result) return;
  installFactory();
  result->setProperty(kResult, true);
  result->setProperty("accessibleResultName", name);
  result->setProperty("accessibleResultUnit", unit);
  result->setFocusPolicy(Qt::TabFocus);
}

void makeAccessibleReadOnly(QWidget* field) {
  if (!field) return;
  installFactory();
  field->setProperty(kReadOnly, true);
  // Naming the field or making it read-only has already made Qt's reading
  // of it (Qt makes one for every change it reports): it is made again.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(field))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void makeAccessibleFrame(QWidget* window) {
  installFactory();
  window->setProperty(kFrame, true);
}

}  // namespace morvid
