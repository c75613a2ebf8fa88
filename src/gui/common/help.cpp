/*
 * Keeps the help file name, and each control's help context and section as Qt properties. F1
 * resolves what to open by walking up the parent chain to the window, and topic numbers map to
 * built-in resources. installHelpKey ties F1 to effectiveHelpTarget for the focused control, and
 * openHelpTopic hands the topic, the section and the current file name to services().
 */
#include "gui/common/help.h"

#include <QFile>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "gui/common/services.h"

namespace morvid {

namespace {
QString& helpFileStore() {
  static QString name = QStringLiteral("C:\\MORVID\\MORVID32\\MORVID.HLP");
  return name;
}
constexpr const char* kHelpContext = "helpContext";
constexpr const char* kHelpSection = "helpSection";
}  // namespace

const QString& helpFile() { return helpFileStore(); }

void setHelpFile(const QString& name) { helpFileStore() = name; }

void setHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContext, context); }

int helpContext(const QWidget* widget) { return widget->property(kHelpContext).toInt(); }

int effectiveHelpContext(const QWidget* widget) { return effectiveHelpTarget(widget).topic; }

void setHelpSection(QWidget* widget, const QString& anchor) { widget->setProperty(kHelpSection, anchor); }

void setHelpContext(QWidget* widget, int context, const QString& anchor) {
  setHelpContext(widget, context);
  setHelpSection(widget, anchor);
}

HelpTarget effectiveHelpTarget(const QWidget* widget) {
  HelpTarget target;
  // Walks from the control up to its window. The first non-empty section met on the way is kept,
  // and the first nonzero context ends the walk. For example, a field with section "power" inside
  // a group with context 1701 gives topic 1701 at "power".
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (target.section.isEmpty()) target.section = w->property(kHelpSection).toString();
    if ((target.topic = helpContext(w))) return target;
    // The walk stops at the window, so a dialog never takes its owner window's topic. Reaching the
    // window without a context gives topic 0 and no section.
    if (w->isWindow()) break;
  }
  return {};
}

void installHelpKey(QWidget* window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, [window] {
    const QWidget* focus = window->focusWidget();
    const HelpTarget target = effectiveHelpTarget(focus ? focus : window);
    if (target.topic) openHelpTopic(target.topic, target.section);
  });
}

void openHelpTopic(int topic, const QString& section) { services().helpTopic(helpFile(), topic, section); }

bool isBuiltinHelp(const QString& fileName) {
  QString bare = fileName;
  // Cuts after whichever separator comes last, backslash or slash, so both path styles reduce to
  // the bare name.
  const qsizetype cut = std::max(bare.lastIndexOf(QLatin1Char('\\')), bare.lastIndexOf(QLatin1Char('/')));
  if (cut >= 0) bare = bare.mid(cut + 1);
  return bare.compare(QLatin1String("MORVID.HLP"), Qt::CaseInsensitive) == 0;
}

QString helpTopicResource(int topic) {
  const QString path = QStringLiteral(":/help/topic%1.html").arg(topic);
  return QFile::exists(path) ? path : QString();
}

QString helpContentsResource() { return QStringLiteral(":/help/contents.html"); }

}  // namespace morvid
