#include "gui/common/help.h"

#include <QFile>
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
}  // namespace

const QString& helpFile() { return helpFileStore(); }

void setHelpFile(const QString& name) { helpFileStore() = name; }

void setHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContext, context); }

int helpContext(const QWidget* widget) { return widget->property(kHelpContext).toInt(); }

int effectiveHelpContext(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (const int c = helpContext(w)) return c;
    if (w->isWindow()) break;
  }
  return 0;
}

void openHelpTopic(int topic) { services().helpTopic(helpFile(), topic); }

bool isBuiltinHelp(const QString& fileName) {
  QString bare = fileName;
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
