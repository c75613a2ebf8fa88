#pragma once

// Builders for the controls the windows place at fixed positions.  Each
// control gets its object name, so code and tests find it by that name.

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace morvid {

class TNumberEdit;

// A panel: raised, sunken (lowered) or plain.
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& geometry, QFrame::Shadow shadow = QFrame::Raised);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
TNumberEdit* makeNumberEdit(QWidget* parent, const QString& name, const QRect& geometry, int decimals,
                            long double value);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

// Makes a numeric field a read-only result: not a tab stop, window colour.
void makeResultField(TNumberEdit* field);

// Makes a numeric field show a result only: out of reach of the keyboard and
// the mouse's focus, not editable, its number in the normal text colour.
void makeDisplayField(TNumberEdit* field);

// `font` with its size times `factor`, in the unit its size was set in
// (pixels or points), at least 1.
QFont scaledFont(const QFont& font, double factor);

// The red bold style of warning lines.
void makeWarningLabel(QLabel* label);

// Sets a field's background: red for a result over its limit, otherwise the
// palette's colour for fields.
void setFieldBackground(QWidget* field, bool red);
bool hasRedBackground(const QWidget* field);

}  // namespace morvid
