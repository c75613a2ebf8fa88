/*
 * Turns what a test sees into plain text lines and checks those lines against files kept beside
 * the tests. WindowDump walks one top-level window and collects lines in a fixed order: the window
 * itself, then its controls depth first, then shortcuts, menus and tab order. dumpDrawing writes
 * one line for each operation a RecordedDrawing holds. compareWithSnapshot either rewrites the
 * snapshot file or diffs against it through lineDiff. compareDrawingWithSnapshot only falls back
 * to comparing drawnOutcome when the exact text differs, so a drawing that paints the same pixels
 * through other set-up steps still matches.
 */
#include "kit/snapshot.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "gui/common/colours.h"
#include "gui/common/help.h"
#include "kit/recorded_drawing.h"

namespace morvid::testing {

namespace {

// Backslashes are doubled first so that the backslashes added by the later escapes are not doubled
// again; for example a"b becomes "a\"b" and a line break becomes \n inside the quotes.
QString quoted(QString text) {
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// Qt enum values without a key of their own, such as a combination of flags, fall back to their
// number, so the dump never shows an empty field.
template <class Enum>
QString enumKey(Enum value) {
  const char* key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
  return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(value));
}

// Joins the set flags in a fixed order, so AlignLeft|AlignVCenter always reads "left|vcenter"
// whichever way the code built it; no flags give an empty string.
QString alignment(Qt::Alignment a) {
  QStringList parts;
  if (a & Qt::AlignLeft) parts << QStringLiteral("left");
  if (a & Qt::AlignRight) parts << QStringLiteral("right");
  if (a & Qt::AlignHCenter) parts << QStringLiteral("hcenter");
  if (a & Qt::AlignJustify) parts << QStringLiteral("justify");
  if (a & Qt::AlignTop) parts << QStringLiteral("top");
  if (a & Qt::AlignBottom) parts << QStringLiteral("bottom");
  if (a & Qt::AlignVCenter) parts << QStringLiteral("vcenter");
  return parts.join(QLatin1Char('|'));
}

// Writes a rectangle as "(x,y wxh)"; for example (10,20 30x40).
QString rect(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// QFont reports a pixel size of -1 when its size was set in points, so the sign picks which unit
// is printed.
QString fontText(const QFont& f) {
  QString out = quoted(f.family());
  out += f.pixelSize() > 0 ? QStringLiteral(" %1px").arg(f.pixelSize()) : QStringLiteral(" %1pt").arg(f.pointSizeF());
  if (f.bold()) out += QStringLiteral(" bold");
  if (f.italic()) out += QStringLiteral(" italic");
  if (f.underline()) out += QStringLiteral(" underline");
  return out;
}

// Gives an empty text when Qt has no accessibility interface for the object, so callers treat
// "none" and "empty" alike.
QString accessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
  return i ? i->text(which) : QString();
}

// Qt's own parts of its widgets (a scroll area's viewport and bars, a menu
// bar's overflow button) are named "qt_..."; the program sets none of them.
bool isQtInternal(const QObject* o) { return o->objectName().startsWith(QLatin1String("qt_")); }

// Used once per dump: run appends to out_, so a second run on the same object would repeat every
// line.
class WindowDump {
 public:
  // Keeps a reference to the window, so the window must outlive the dump.
  WindowDump(QWidget& window, const QStringList& volatileTexts) : window_(window), volatile_(volatileTexts) {}

  // Starts the controls at depth 1 so that each control line is indented below the "controls:"
  // heading.
  QStringList run() {
    windowLine();
    out_ << QStringLiteral("controls:");
    for (QObject* child : window_.children()) widget(child, 1);
    shortcuts();
    menus();
    tabOrder();
    return out_;
  }

 private:
  // Every occurrence of each non-empty volatile text is masked before quoting, so a run's
  // temporary folder never reaches the snapshot; for example with "/tmp/x1" the text
  // "/tmp/x1/a.mot" becomes "<...>/a.mot" in quotes. Empty entries are skipped.
  QString text(const QString& t) const {
    QString s = t;
    for (const QString& v : volatile_)
      if (!v.isEmpty()) s.replace(v, QStringLiteral("<...>"));
    return quoted(s);
  }

  void windowLine() {
    QWidget& w = window_;
    out_ << QStringLiteral("window %1 %2 title=%3")
                .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), text(w.windowTitle()));
    out_ << QStringLiteral("  at %1,%2 size %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height());
    // A window whose smallest and largest sizes are equal cannot be resized by the user, so it is
    // dumped as fixed size.
    const bool fixed = w.minimumSize() == w.maximumSize();
    out_ << QStringLiteral("  %1 modality=%2 flags=0x%3")
                .arg(fixed ? QStringLiteral("fixed size") : QStringLiteral("sizeable"), enumKey(w.windowModality()))
                .arg(static_cast<uint>(w.windowFlags()), 0, 16);
    out_ << QStringLiteral("  accessible name=%1").arg(text(accessibleText(&w, QAccessible::Name)));
    // focusWidget names the child that holds or would get the focus even while the window is not
    // active, so the line stays the same offscreen.
    const QWidget* focus = w.focusWidget();
    out_ << QStringLiteral("  focus %1").arg(focus ? focus->objectName() : QStringLiteral("(none)"));
    const QString own = ownLooks(w);
    // ownLooks begins each part with a space; trimmed removes the leading one before the line is
    // indented.
    if (!own.isEmpty()) out_ << QStringLiteral("  ") + own.trimmed();
  }

  // Lists only looks set on this widget itself (a font marked by WA_SetFont, colours for which
  // hasOwnColour holds, a filled background), so styles inherited from parents are not repeated on
  // every child.
  QString ownLooks(const QWidget& w) const {
    QString line;
    if (w.testAttribute(Qt::WA_SetFont)) line += QStringLiteral(" font=") + fontText(w.font());
    static const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                                QPalette::Text,   QPalette::Button,     QPalette::ButtonText};
    for (QPalette::ColorRole role : roles)
      if (hasOwnColour(&w, role)) line += QStringLiteral(" %1=%2").arg(enumKey(role), w.palette().color(role).name());
    if (w.autoFillBackground()) line += QStringLiteral(" filled");
    return line;
  }

  // The casts are not exclusive: a QLabel is also a QFrame, so a framed label gets both its label
  // and its frame parts.
  static QString looksOf(QObject* o) {
    QString line;
    if (auto* l = qobject_cast<QLabel*>(o)) {
      line += QStringLiteral(" align=") + alignment(l->alignment());
      if (l->wordWrap()) line += QStringLiteral(" wrapped");
      if (l->buddy()) line += QStringLiteral(" buddy=") + l->buddy()->objectName();
      if (!l->pixmap().isNull())
        line += QStringLiteral(" pixmap=%1x%2").arg(l->pixmap().width()).arg(l->pixmap().height());
    }
    if (auto* f = qobject_cast<QFrame*>(o); f && f->frameShape() != QFrame::NoFrame)
      line += QStringLiteral(" frame=%1/%2").arg(enumKey(f->frameShape()), enumKey(f->frameShadow()));
    if (auto* e = qobject_cast<QLineEdit*>(o)) {
      line += QStringLiteral(" align=") + alignment(e->alignment());
      // 32767 is QLineEdit's default maximum length, so only limits the program sets appear.
      if (e->maxLength() != 32767) line += QStringLiteral(" max=%1").arg(e->maxLength());
      if (e->isReadOnly()) line += QStringLiteral(" read-only");
      if (!e->hasFrame()) line += QStringLiteral(" no-frame");
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
      if (b->isCheckable()) line += b->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
      if (auto* p = qobject_cast<QPushButton*>(o); p && p->isDefault()) line += QStringLiteral(" default");
    }
    if (auto* g = qobject_cast<QGroupBox*>(o); g && g->isCheckable())
      line += g->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (auto* t = qobject_cast<QTextEdit*>(o); t && t->isReadOnly()) line += QStringLiteral(" read-only");
    return line;
  }

  // Returns the raw, unmasked and unquoted text, because it is compared with the accessible name
  // and not printed.
  static QString shownText(QObject* o) {
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
  }

  // The first matching class wins. A combo box with no items shows current=-1 and items=[].
  QString textsOf(QObject* o) const {
    if (auto* l = qobject_cast<QLabel*>(o)) return QLatin1Char(' ') + text(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(o)) return QLatin1Char(' ') + text(e->text());
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return QLatin1Char(' ') + text(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(o)) return QLatin1Char(' ') + text(g->title());
    if (auto* t = qobject_cast<QTextEdit*>(o)) return QLatin1Char(' ') + text(t->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      QStringList items;
      for (int i = 0; i < c->count(); ++i) items << text(c->itemText(i));
      return QStringLiteral(" current=%1 items=[%2]").arg(c->currentIndex()).arg(items.join(QLatin1Char(',')));
    }
    if (auto* list = qobject_cast<QListWidget*>(o)) {
      QStringList items;
      for (int i = 0; i < list->count(); ++i)
        items << text(list->item(i)->text()) + (list->item(i)->isSelected() ? QStringLiteral("*") : QString());
      // The height of the first row stands for all rows; an empty list reports 0.
      const int rowHeight = list->count() > 0 ? list->visualItemRect(list->item(0)).height() : 0;
      return QStringLiteral(" current=%1 row-height=%2 items=[%3]")
          .arg(list->currentRow())
          .arg(rowHeight)
          .arg(items.join(QLatin1Char(',')));
    }
    return {};
  }

  // Windows are skipped because a dialog parented here is a dump of its own.
  void widget(QObject* o, int depth) {
    auto* w = qobject_cast<QWidget*>(o);
    // Menus are popups of their own, listed under the menu bar.
    if (!w || isQtInternal(w) || qobject_cast<QMenu*>(w) || w->isWindow()) return;
    // Indents two spaces per level and writes "-" for an unnamed control so that the columns stay
    // in place.
    QString line = QString(depth * 2, QLatin1Char(' ')) + QString::fromLatin1(w->metaObject()->className()) +
                   QLatin1Char(' ') + (w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName()) +
                   QLatin1Char(' ') + rect(w->geometry());
    line += textsOf(w);
    // Visibility is judged relative to the window, so a control of a window that is not shown yet
    // is not marked hidden unless it would stay hidden.
    if (!w->isVisibleTo(&window_)) line += QStringLiteral(" hidden");
    if (!w->isEnabled()) line += QStringLiteral(" disabled");
    line += looksOf(w);
    line += ownLooks(*w);
    if (!w->toolTip().isEmpty()) line += QStringLiteral(" hint=") + text(w->toolTip());
    // Help is reported only for controls that can take the focus, since only those can have F1
    // pressed on them.
    if (w->focusPolicy() != Qt::NoFocus) {
      const HelpTarget help = effectiveHelpTarget(w);
      line += QStringLiteral(" help=%1").arg(help.topic);
      if (!help.section.isEmpty()) line += QLatin1Char('#') + help.section;
    }
    const QString name = accessibleText(w, QAccessible::Name);
    // Said only where a reader hears other than the control's own text.
    if (!name.isEmpty() && name != shownText(w)) line += QStringLiteral(" name=") + text(name);
    const QString description = accessibleText(w, QAccessible::Description);
    // A description that only repeats the tooltip is left out, because the hint is already
    // printed.
    if (!description.isEmpty() && description != w->toolTip())
      line += QStringLiteral(" description=") + text(description);
    out_ << line;
    // Children are visited in the order their parent holds them, which is also the order of the
    // output.
    for (QObject* child : w->children()) widget(child, depth + 1);
  }

  // findChildren searches all descendants, so shortcuts whose parent widget sits in another window
  // are skipped. A shortcut whose parent is not a widget is still listed, with an empty owner.
  void shortcuts() {
    for (const QShortcut* s : window_.findChildren<QShortcut*>()) {
      const auto* owner = qobject_cast<const QWidget*>(s->parent());
      if (owner && owner->window() != &window_) continue;
      out_ << QStringLiteral("shortcut %1 on %2%3")
                  .arg(s->key().toString(QKeySequence::PortableText), owner ? owner->objectName() : QString(),
                       s->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    // The window's own actions are marked "window" to tell them apart from menu items.
    for (const QAction* a : window_.actions()) out_ << QStringLiteral("window ") + actionLine(a);
  }

  // A separator is reduced to its object name, because its text, key and state carry nothing.
  QString actionLine(const QAction* a) const {
    if (a->isSeparator()) return QStringLiteral("separator ") + a->objectName();
    QString line = QStringLiteral("item %1 %2").arg(a->objectName(), text(a->text()));
    if (!a->shortcut().isEmpty()) line += QStringLiteral(" key=") + a->shortcut().toString(QKeySequence::PortableText);
    if (a->isCheckable()) line += a->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (!a->isEnabled()) line += QStringLiteral(" disabled");
    if (!a->isVisible()) line += QStringLiteral(" hidden");
    return line;
  }

  // Prints the menu, then its items one level deeper, recursing into submenus.
  void menu(const QMenu* m, const QAction* opener, int depth) {
    const QString indent(depth * 2, QLatin1Char(' '));
    QString line = indent + QStringLiteral("menu %1 %2").arg(m->objectName(), text(opener->text()));
    // The opening action's name is shown only when it breaks the pattern of the menu's name plus
    // "Action"; for example menu "fileMenu" opened by "fileMenuAction" prints no item= part.
    if (opener->objectName() != m->objectName() + QStringLiteral("Action"))
      line += QStringLiteral(" item=") + opener->objectName();
    if (!opener->isEnabled()) line += QStringLiteral(" disabled");
    if (!opener->isVisible()) line += QStringLiteral(" hidden");
    out_ << line;
    for (const QAction* a : m->actions()) {
      if (a->menu())
        menu(a->menu(), a, depth + 1);
      else
        out_ << indent + QStringLiteral("  ") + actionLine(a);
    }
  }

  // Menu bars of other windows are skipped, since findChildren also reaches into child windows.
  void menus() {
    for (const QMenuBar* bar : window_.findChildren<QMenuBar*>()) {
      if (bar->window() != &window_) continue;
      out_ << QStringLiteral("menu bar %1").arg(bar->objectName());
      for (const QAction* a : bar->actions()) {
        if (a->menu())
          menu(a->menu(), a, 1);
        else
          out_ << QStringLiteral("  ") + actionLine(a);
      }
    }
  }

  // Follows the focus chain from the window until it comes back to the window or ends. Only
  // controls of this window that accept Tab, are visible and are enabled are listed, matching the
  // controls a user can actually reach with Tab.
  void tabOrder() {
    QStringList order;
    for (QWidget* w = window_.nextInFocusChain(); w && w != &window_; w = w->nextInFocusChain()) {
      // TabFocus is a bit that StrongFocus and WheelFocus also contain, so those controls are
      // listed while click-only controls are not.
      if (w->window() != &window_ || isQtInternal(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      if (!w->isVisibleTo(&window_) || !w->isEnabled()) continue;
      order << (w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName());
    }
    out_ << QStringLiteral("tab order: ") + order.join(QStringLiteral(", "));
  }

  QWidget& window_;
  // Texts masked in every printed string by text().
  QStringList volatile_;
  // The lines collected so far, in output order.
  QStringList out_;
};

// Writes the colour as #aarrggbb so that alpha differences show; an invalid colour reads "none".
QString colourText(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

}  // namespace

QStringList dumpWindow(QWidget& window, const QStringList& volatileTexts) {
  return WindowDump(window, volatileTexts).run();
}

// One line per recorded entry, in recording order. Font lines take the face from e.text while Text
// lines take the drawn string from it, and size is printed as points for both.
QStringList dumpDrawing(const RecordedDrawing& canvas) {
  using Op = RecordedDrawing::Op;
  QStringList out;
  for (const RecordedDrawing::Entry& e : canvas.entries()) {
    switch (e.op) {
      case Op::Pen:
        out << QStringLiteral("pen %1 width=%2 %3").arg(colourText(e.color)).arg(e.size).arg(enumKey(e.pen.style));
        break;
      case Op::Brush:
        out << QStringLiteral("brush %1 %2").arg(colourText(e.color), enumKey(e.brush.style));
        break;
      case Op::Font:
        out << QStringLiteral("font %1 %2pt%3%4 %5")
                   .arg(quoted(e.text))
                   .arg(e.size)
                   .arg(e.bold ? QStringLiteral(" bold") : QString(), e.italic ? QStringLiteral(" italic") : QString(),
                        colourText(e.color));
        break;
      case Op::MoveTo:
        out << QStringLiteral("move %1,%2").arg(e.at.x()).arg(e.at.y());
        break;
      case Op::LineTo:
        out << QStringLiteral("line %1,%2 to %3,%4").arg(e.from.x()).arg(e.from.y()).arg(e.at.x()).arg(e.at.y());
        break;
      case Op::Text: {
        QString line =
            QStringLiteral("text %1,%2 %3 %4pt%5%6")
                .arg(e.at.x())
                .arg(e.at.y())
                .arg(colourText(e.color))
                .arg(e.size)
                .arg(e.bold ? QStringLiteral(" bold") : QString(), e.italic ? QStringLiteral(" italic") : QString());
        if (e.textBackground.isValid()) line += QStringLiteral(" on ") + colourText(e.textBackground);
        out << line + QLatin1Char(' ') + quoted(e.text);
        break;
      }
      case Op::Fill:
        out << QStringLiteral("fill %1").arg(rect(e.rect));
        break;
    }
  }
  return out;
}

QStringList drawnOutcome(const QStringList& dump) {
  QStringList out;
  QString pen = QStringLiteral("pen none"), brush = QStringLiteral("brush none");
  // Until a font line appears, text is drawn in the recording surface's own face.
  QString face = QString::fromStdString(recordedSurfaceFont().face);
  for (const QString& line : dump) {
    // The first word of the line says which operation it is.
    const QString op = line.section(QLatin1Char(' '), 0, 0);
    if (op == QLatin1String("pen")) {
      pen = line;
    } else if (op == QLatin1String("brush")) {
      brush = line;
    } else if (op == QLatin1String("font")) {
      // Takes the face from between the first pair of quotes, for example Arial from font "Arial"
      // 9pt.
      face = line.section(QLatin1Char('"'), 1, 1);
    } else if (op == QLatin1String("move")) {
      // Moves only say where the next line starts, and each line says that.
    } else if (op == QLatin1String("line")) {
      out << line + QStringLiteral(" in ") + pen;
    } else if (op == QLatin1String("fill")) {
      out << line + QStringLiteral(" with ") + brush;
    } else if (op == QLatin1String("text")) {
      out << line + QStringLiteral(" in \"") + face + QLatin1Char('"');
    } else {
      out << line;
    }
  }
  return out;
}

// Tries an exact match first. In update mode that writes the file and returns empty, so the
// outcome fallback only runs when a comparison failed.
QString compareDrawingWithSnapshot(const QString& folder, const QString& name, const QStringList& lines) {
  const QString exact = compareWithSnapshot(folder, name, lines);
  if (exact.isEmpty()) return exact;
  QFile file(QDir(folder).filePath(name));
  // When the file cannot be read, the exact comparison's message, which names the missing
  // snapshot, is kept.
  if (!file.open(QIODevice::ReadOnly)) return exact;
  QStringList stored = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  // The stored file ends with a line break, so splitting leaves an empty last piece that `lines`
  // does not have; it is dropped so that it does not count as a difference.
  if (!stored.isEmpty() && stored.back().isEmpty()) stored.pop_back();
  const QStringList before = drawnOutcome(stored);
  const QStringList after = drawnOutcome(lines);
  if (before == after) return {};
  return QStringLiteral(
             "%1 draws otherwise (- snapshot, + now); if the change is meant, rerun with "
             "MORVID_UPDATE_SNAPSHOTS=1:\n%2")
      .arg(QDir(folder).filePath(name), lineDiff(before, after));
}

// common[i][j] holds the length of the longest common subsequence of before[i..] and after[j..],
// so the table has (n+1)×(m+1) ints and its last row and column stay 0.
QString lineDiff(const QStringList& before, const QStringList& after) {
  // Longest common subsequence by dynamic programming: the snapshots are a
  // few thousand lines at most.
  const auto n = static_cast<std::size_t>(before.size());
  const auto m = static_cast<std::size_t>(after.size());
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  // Counting down with i-- > 0 lets the unsigned index cover n-1 to 0 without wrapping.
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      common[i][j] = before[qsizetype(i)] == after[qsizetype(j)] ? common[i + 1][j + 1] + 1
                                                                 : std::max(common[i + 1][j], common[i][j + 1]);
  struct Row {
    QChar mark;
    QString line;
  };
  std::vector<Row> rows;
  std::size_t i = 0, j = 0;
  // Walks both lists from the start. When the lines differ, a deletion is preferred whenever
  // dropping before[i] keeps the longest common subsequence at least as long, so in a change the
  // "-" rows come before the "+" rows. For example [a,b] against [a,c] gives " a", "-b", "+c".
  while (i < n || j < m) {
    if (i < n && j < m && before[qsizetype(i)] == after[qsizetype(j)]) {
      rows.push_back({QLatin1Char(' '), before[qsizetype(i)]});
      ++i, ++j;
    } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
      rows.push_back({QLatin1Char('-'), before[qsizetype(i++)]});
    } else {
      rows.push_back({QLatin1Char('+'), after[qsizetype(j++)]});
    }
  }
  // For each run of changed rows, the output shows up to three unchanged rows before it (those not
  // already shown), the run, and up to three unchanged rows after it. A "..." line appears only
  // where a gap separates two hunks.
  constexpr std::size_t kContext = 3;
  constexpr int kMostLines = 80;
  QStringList out;
  std::size_t lastShown = 0;
  bool any = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].mark == QLatin1Char(' ')) continue;
    const std::size_t from = r > kContext ? r - kContext : 0;
    if (any && from > lastShown) out << QStringLiteral("...");
    // Starting at lastShown stops context shared by two nearby hunks from being printed twice.
    for (std::size_t k = std::max(from, any ? lastShown : 0); k < r; ++k) out << rows[k].mark + rows[k].line;
    std::size_t end = r;
    while (end < rows.size() && rows[end].mark != QLatin1Char(' ')) out << rows[end].mark + rows[end].line, ++end;
    const std::size_t contextEnd = std::min(rows.size(), end + kContext);
    for (std::size_t k = end; k < contextEnd; ++k) {
      // Stops at the next change, which the outer loop then reaches and prints as its own run.
      if (rows[k].mark != QLatin1Char(' ')) break;
      out << rows[k].mark + rows[k].line;
    }
    lastShown = contextEnd;
    any = true;
    // Setting r to end - 1 lets the loop's ++r resume at the first row after the run; end is
    // always greater than r, so this cannot wrap.
    r = end - 1;
    // The limit is checked only after a whole hunk, so the output can pass 80 lines by one hunk
    // before the note is added.
    if (out.size() > kMostLines) {
      out << QStringLiteral("... (more differences follow)");
      break;
    }
  }
  return out.join(QLatin1Char('\n'));
}

// Compares the whole text, lines joined and ended by a line break, so a missing final line break
// in the file counts as a difference.
QString compareWithSnapshot(const QString& folder, const QString& name, const QStringList& lines) {
  const QString path = QDir(folder).filePath(name);
  const QString now = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  // Only the exact value "1" turns on update mode.
  if (qEnvironmentVariable("MORVID_UPDATE_SNAPSHOTS") == QLatin1String("1")) {
    QDir().mkpath(folder);
    // QSaveFile writes to a temporary file and replaces the snapshot only on commit, so a failed
    // write leaves the old snapshot in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(now.toUtf8()) < 0 || !file.commit())
      return QStringLiteral("cannot write %1").arg(path);
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("no snapshot %1; run with MORVID_UPDATE_SNAPSHOTS=1 to write it").arg(path);
  const QString stored = QString::fromUtf8(file.readAll());
  if (stored == now) return {};
  // Both texts end with a line break, so both splits end with an equal empty piece, which the diff
  // treats as unchanged context.
  QStringList before = stored.split(QLatin1Char('\n'));
  QStringList after = now.split(QLatin1Char('\n'));
  return QStringLiteral(
             "%1 differs (- snapshot, + now); if the change is meant, rerun with "
             "MORVID_UPDATE_SNAPSHOTS=1:\n%2")
      .arg(path, lineDiff(before, after));
}

}  // namespace morvid::testing
