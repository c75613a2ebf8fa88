#pragma once

// Checked-in text snapshots: what a window or a printed page shows, written
// out once and compared on every run, so a change that was meant to change
// nothing on screen or on paper is proved to change nothing.

#include <QString>
#include <QStringList>

class QWidget;

namespace morvid {
class RecordedDrawing;
}

namespace morvid::testing {

// Every control of a top-level window as a user meets it, one line each:
// class, object name, place and size in its parent, text, state, hint,
// accessible name (where it is not the text) and description, the help F1
// opens (for a control that takes the focus), its own font and
// colours; then the menus with their items, and the order Tab visits the
// controls.  Children are listed in the order their parent holds them.
// Texts containing any of `volatileTexts` (a folder of this run) have it
// replaced by "<...>".
QStringList dumpWindow(QWidget& window, const QStringList& volatileTexts = {});

// Everything the drawings recorded paint, in order: pens, brushes and fonts
// as they change, lines, fills and texts with their places.
QStringList dumpDrawing(const RecordedDrawing& drawing);

// What a dump paints, whatever the operations that set it up: each line with
// its pen, each fill with its brush, each text with its face, and the lines
// that are no drawing operations; pens, brushes, fonts and moves that paint
// nothing by themselves leave no trace.  Two dumps that paint alike give the
// same outcome.
QStringList drawnOutcome(const QStringList& dump);

// Compares `lines` with the snapshot file `name` in `folder`.  Empty when
// they are the same; otherwise a readable line diff of snapshot against now.
// With the environment variable MORVID_UPDATE_SNAPSHOTS=1 the file is
// (re)written instead and the comparison passes: run the test that way only
// when a change on screen or paper is meant, and review the diff in git.
QString compareWithSnapshot(const QString& folder, const QString& name, const QStringList& lines);

// As compareWithSnapshot, for a drawing's dump: the same as the snapshot
// when it paints alike (the same drawnOutcome), though the operations that
// set up pens, brushes and fonts may differ.
QString compareDrawingWithSnapshot(const QString& folder, const QString& name, const QStringList& lines);

// A unified-style diff of two line lists ("-" only in `before`, "+" only in
// `after`), with a few lines of context around each change.
QString lineDiff(const QStringList& before, const QStringList& after);

}  // namespace morvid::testing
