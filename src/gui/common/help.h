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

// The section of a topic that a control's help opens at: an anchor name in
// the topic's page.  It is kept apart from the context, so a control without
// a context of its own still opens its parent's topic, at its own section.
void setHelpSection(QWidget* widget, const QString& anchor);
// A context and the section in one step.
void setHelpContext(QWidget* widget, int context, const QString& anchor);

// What F1 opens for a control: the effective context, and the section of the
// nearest widget that has one, from the control up to the one giving the
// context.  Topic 0: nothing opens.
struct HelpTarget {
  int topic = 0;
  QString section;  // empty: the top of the topic
};
HelpTarget effectiveHelpTarget(const QWidget* widget);

// Makes F1 anywhere in `window` open what effectiveHelpTarget gives for its
// focused control, or for the window itself when no control has the focus.
void installHelpKey(QWidget* window);

// Opens topic N of the help file in force, at the section given.
void openHelpTopic(int topic, const QString& section = QString());

// True when the file name, whatever its folder and case, names the program's
// own help ("MORVID.HLP"), which is built into the executable.
bool isBuiltinHelp(const QString& fileName);

// The resource holding topic N, or an empty text when there is none.
QString helpTopicResource(int topic);
QString helpContentsResource();

}  // namespace morvid
