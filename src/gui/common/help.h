#pragma once

// Help: the help file name in force, help contexts of controls, and the
// built-in help topics.

#include <QString>

class QWidget;

namespace morvid {

// The help file name in force: the full path set at start-up, afterwards the
// bare name that the last menu command set.
const QString& helpFile();
void setHelpFile(const QString& name);

// The help context of a control (0: none), kept as a property of the widget.
void setHelpContext(QWidget* widget, int context);
int helpContext(const QWidget* widget);
// The context of `widget` or of its nearest parent with one; 0 when none has.
int effectiveHelpContext(const QWidget* widget);

// Opens topic N of the help file in force.
void openHelpTopic(int topic);

// True when the file name, whatever its folder and case, names the program's
// own help ("MORVID.HLP"), which is built into the executable.
bool isBuiltinHelp(const QString& fileName);

// The resource holding topic N, or an empty text when there is none.
QString helpTopicResource(int topic);
QString helpContentsResource();

}  // namespace morvid
