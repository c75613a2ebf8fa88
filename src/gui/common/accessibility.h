#pragma once

// What a screen reader hears.  A control is named after the caption a sighted
// user reads beside it; the builders of rows, point columns and windows do
// the naming, so a window built from them needs nothing of its own.  Hints
// (tool tips) stay the controls' descriptions.  None of this changes what is
// drawn: captions, positions and object names stay as they are.

#include <QString>

class QLabel;
class QWidget;

namespace morvid {

// A caption as a name: without the mnemonic ampersand, the trailing colon and
// the blanks around it.
QString captionAsName(const QString& caption);

// Names `control` after its caption label, which becomes its buddy.  A unit
// label beside the field adds its unit: "Supply Voltage (VAC)".  A label
// shown as a result keeps its text as its name.
void nameAfterCaption(QWidget* control, QLabel* caption, const QLabel* unit = nullptr);

// Changes a caption's text (a unit toggle) and renames the control it names
// to match.
void setCaptionText(QLabel& caption, const QString& text);

// Names a control that has no caption label of its own.
void setAccessibleCaption(QWidget* control, const QString& caption);

// Makes a label that shows a result read as "<name>: <value> <unit>", its
// value as it stands when asked ("<name>: none" while empty), and lets the
// keyboard reach it with Tab.
void makeAccessibleResult(QLabel* result, const QString& name, const QString& unit);

// Makes a line edit that only shows a result read as a read-only text,
// which Qt's own reading announces as editable too.
void makeAccessibleReadOnly(QWidget* field);

// Gives a chart or drawing its name and a description of what it shows, and
// makes it read as a chart; callers update the description whenever the data
// drawn change.
void describeDrawing(QWidget* drawing, const QString& name, const QString& description);

// Makes a top-level window a frame named by its caption.  Windows call it
// as they are made, before anything asks for their interface.
void makeAccessibleFrame(QWidget* window);

}  // namespace morvid
