#include "gui/common/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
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

constexpr char kFrame[] = "accessibleFrame";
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

void makeAccessibleFrame(QWidget* window) {
  installFactory();
  window->setProperty(kFrame, true);
}

}  // namespace morvid
