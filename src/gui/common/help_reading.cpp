/*
 * Replaces Qt's accessible reading of the help browser. A factory builds a HelpDocument for each
 * QTextBrowser marked by a property. It exposes the topic as a read-only document, with a text
 * interface over the plain text and one HelpLink child per link. Links are read lazily from the
 * document's anchor fragments and registered with QAccessible. A HelpLink holds only its document
 * and an index, so it asks the document for its data on each call. A change of source drops the
 * links and announces a reorder and a name change; a highlighted link is announced as focused.
 */
#include "gui/common/help_reading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVector>
#include <algorithm>
#include <utility>

namespace morvid {

namespace {

// Dynamic property that marks a browser for helpInterface; makeHelpDocumentReadable sets it.
constexpr char kHelpDocument[] = "accessibleHelpDocument";

class HelpDocument;

// One link of the topic: its text is its name, "press" follows it.
class HelpLink : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The index points into the document's link list, and isValid checks it against the list as read
  // now.
  HelpLink(HelpDocument* document, int index) : document_(document), index_(index) {}

  bool isValid() const override;
  // A link has no QObject of its own; it exists only as a span of the document's text.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override {
    // Only the action interface is offered, so clients reach doAction through it.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  HelpDocument* document_;
  int index_;
};

// The topic shown: a document named by the topic's title.
class HelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  struct Link {
    int start = 0, end = 0;  // positions in the document
    QString href, text;
    // Set by readLinks when it registers the link; deleteAccessibleInterface uses it in
    // forgetLinks.
    QAccessible::Id id = 0;
  };

  explicit HelpDocument(QTextBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {
    // The lambdas capture this, so the destructor disconnects them as well, in case this interface
    // is deleted before the browser.
    connections_[0] = QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [this] { topicChanged(); });
    connections_[1] =
        QObject::connect(browser, &QTextBrowser::highlighted, browser, [this](const QUrl&) { linkHighlighted(); });
  }
  ~HelpDocument() override {
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
    // Deletes every registered HelpLink, since each one points back to this document.
    forgetLinks();
  }
  HelpDocument(const HelpDocument&) = delete;
  HelpDocument& operator=(const HelpDocument&) = delete;

  QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }

  const QVector<Link>& links() const {
    // The list is filled on first demand, and again after each topic change empties it.
    if (!linksRead_) readLinks();
    return links_;
  }
  // The link the keyboard is on: the browser selects a link's text as Tab
  // moves to it.
  int focusedLink() const {
    // The selection must match a link's span exactly; a selection covering part of a link, or more
    // than one, gives -1.
    const QTextCursor cursor = browser()->textCursor();
    if (!cursor.hasSelection()) return -1;
    const QVector<Link>& all = links();
    for (int i = 0; i < all.size(); ++i)
      if (all[i].start == cursor.selectionStart() && all[i].end == cursor.selectionEnd()) return i;
    return -1;
  }
  QRect rectOf(int start, int end) const {
    QTextCursor from(browser()->document());
    from.setPosition(start);
    QTextCursor to(browser()->document());
    to.setPosition(end);
    // Bounding box of the cursor rectangles at the two ends, mapped from viewport to screen
    // coordinates.
    const QRect r = browser()->cursorRect(from).united(browser()->cursorRect(to));
    return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  void follow(int index) {
    if (index < 0 || index >= links().size()) return;
    const QString href = links()[index].href;
    // The href is resolved against the current page's URL before the browser loads it.
    browser()->setSource(browser()->source().resolved(QUrl(href)));
  }
  void focusLink(int index) {
    if (index < 0 || index >= links().size()) return;
    QTextCursor cursor(browser()->document());
    cursor.setPosition(links()[index].start);
    cursor.setPosition(links()[index].end, QTextCursor::KeepAnchor);
    // Focus comes before the selection is set, because linkHighlighted announces nothing while the
    // browser lacks focus.
    browser()->setFocus(Qt::OtherFocusReason);
    browser()->setTextCursor(cursor);
    linkHighlighted();
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      // For example, the accessible name "Help topic" and the title "Cooling fan" read "Help
      // topic: Cooling fan". An empty title leaves just the name, and an empty name leaves just
      // the title.
      const QString title = browser()->documentTitle().trimmed();
      if (title.isEmpty()) return name;
      return name.isEmpty() ? title : name + QStringLiteral(": ") + title;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // The state is forced to read-only, multi-line and selectable, whatever the base widget state
    // reports.
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    s.multiLine = true;
    return s;
  }

  int childCount() const override { return static_cast<int>(links().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= links().size()) return nullptr;
    // Looks up the HelpLink that readLinks registered under this id.
    return QAccessible::accessibleInterface(links()[index].id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QVector<Link>& all = links();
    for (int i = 0; i < all.size(); ++i)
      if (QAccessible::accessibleInterface(all[i].id) == child) return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    // Without keyboard focus no link counts as focused, even if its text stays selected.
    if (!browser()->hasFocus()) return nullptr;
    const int link = focusedLink();
    return link < 0 ? nullptr : child(link);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QVector<Link>& all = links();
    for (int i = 0; i < all.size(); ++i)
      if (rectOf(all[i].start, all[i].end).contains(x, y)) return child(i);
    return nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The text as read: the document's plain text, whose tables' marks
  // become line breaks, position for position.
  QString plainText() const { return browser()->document()->toPlainText(); }
  // There is at most one selection, the browser's own; any other index, or no selection, gives 0
  // and 0.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = browser()->textCursor();
    if (index == 0 && cursor.hasSelection()) {
      *start = cursor.selectionStart();
      *end = cursor.selectionEnd();
    }
  }
  int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
  // Adding a selection replaces the current one, since only one can exist.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor cursor(browser()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return browser()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor(browser()->document());
    // The position is clamped to 0..characterCount, so an out-of-range position puts the cursor at
    // the nearer end.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    browser()->setTextCursor(cursor);
  }
  QString text(int start, int end) const override {
    const QString all = plainText();
    // An end of -1 means up to the end; for example (5, -1) on a 12-character text gives its last
    // 7 characters.
    return all.mid(start, end < 0 ? -1 : end - start);
  }
  int characterCount() const override { return static_cast<int>(plainText().size()); }
  QRect characterRect(int offset) const override { return rectOf(offset, offset); }
  int offsetAtPoint(const QPoint& point) const override {
    // The point comes in screen coordinates and is mapped into the viewport before the browser
    // looks it up.
    return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
  }
  // Only the start is used: the cursor moves there, with no selection, and the view scrolls until
  // it shows.
  void scrollToSubstring(int start, int) override {
    QTextCursor cursor(browser()->document());
    cursor.setPosition(start);
    browser()->setTextCursor(cursor);
    browser()->ensureCursorVisible();
  }
  // There are no text attributes: one run covers the whole text, with an empty attribute string.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  void readLinks() const {
    // The flag is set first, so a topic without links is read only once.
    linksRead_ = true;
    for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Only anchor fragments with an href count; anchors that only name a target have none and
        // are skipped.
        if (!fragment.isValid() || !fragment.charFormat().isAnchor()) continue;
        const QString href = fragment.charFormat().anchorHref();
        if (href.isEmpty()) continue;
        const int start = fragment.position();
        const int end = start + fragment.length();
        // A link split into fragments by its formats is still one link.
        if (!links_.isEmpty() && links_.last().end == start && links_.last().href == href) {
          // Adjacent fragments with the same href merge. For example, fragments 40–44 and 44–50
          // become one link 40–50 with both texts joined.
          links_.last().end = end;
          links_.last().text += fragment.text();
          continue;
        }
        links_.push_back({start, end, href, fragment.text(), 0});
      }
    }
    // Links are read from const accessors, while each HelpLink needs a non-const parent pointer.
    auto* self = const_cast<HelpDocument*>(this);
    for (int i = 0; i < links_.size(); ++i) {
      // Line breaks and runs of spaces in the link text collapse to single spaces for its name.
      links_[i].text = links_[i].text.simplified();
      // QAccessible owns the HelpLink from here until forgetLinks deletes it by id.
      links_[i].id = QAccessible::registerAccessibleInterface(new HelpLink(self, i));
    }
  }
  void forgetLinks() {
    for (const Link& link : std::as_const(links_))
      if (link.id) QAccessible::deleteAccessibleInterface(link.id);
    links_.clear();
    linksRead_ = false;
  }
  void topicChanged() {
    forgetLinks();
    // Clients are told that the children and the name changed, since both come from the new
    // topic's links and title.
    QAccessibleEvent reorder(browser(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent name(browser(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
  }
  void linkHighlighted() {
    // Nothing is announced while the browser lacks focus, for example while another window is
    // active.
    if (!browser()->hasFocus()) return;
    if (QAccessibleInterface* link = focusChild()) {
      QAccessibleEvent focus(link, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }

  // Mutable so the const accessors can fill the cache on demand.
  mutable QVector<Link> links_;
  mutable bool linksRead_ = false;
  QMetaObject::Connection connections_[2];
};

bool HelpLink::isValid() const { return index_ < document_->links().size(); }

QWindow* HelpLink::window() const { return document_->window(); }

QAccessibleInterface* HelpLink::parent() const { return document_; }

QString HelpLink::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) return document_->links()[index_].text;
  if (t == QAccessible::Description) return document_->links()[index_].href;
  return {};
}

QRect HelpLink::rect() const {
  if (!isValid()) return {};
  const HelpDocument::Link& link = document_->links()[index_];
  return document_->rectOf(link.start, link.end);
}

QAccessible::State HelpLink::state() const {
  QAccessible::State s;
  s.focusable = true;
  s.linked = true;
  // A link is focused only when the browser has focus and its selection is exactly this link.
  s.focused = document_->browser()->hasFocus() && document_->focusedLink() == index_;
  // A link is offscreen when invalid, or when its box, mapped back into viewport coordinates,
  // misses the visible viewport, for example after scrolling past it.
  if (!isValid() || !document_->browser()->viewport()->rect().intersects(
                        QRect(document_->browser()->viewport()->mapFromGlobal(rect().topLeft()), rect().size())))
    s.offscreen = true;
  return s;
}

void HelpLink::doAction(const QString& action) {
  // Press follows the link; SetFocus selects it in the browser and announces it.
  if (action == pressAction()) document_->follow(index_);
  if (action == setFocusAction()) document_->focusLink(index_);
}

QAccessibleInterface* helpInterface(const QString&, QObject* object) {
  auto* browser = qobject_cast<QTextBrowser*>(object);
  // Returns null for any other object, so Qt builds its usual interface for it.
  if (!browser || !browser->property(kHelpDocument).toBool()) return nullptr;
  return new HelpDocument(browser);
}

}  // namespace

void makeHelpDocumentReadable(QTextBrowser* browser) {
  // The factory is installed once per process; after that, each browser only needs the property.
  static bool installed = false;
  if (!installed) {
    installed = true;
    QAccessible::installFactory(helpInterface);
  }
  // The mark must be in place before a cached interface is dropped, so the next query goes through
  // the factory.
  browser->setProperty(kHelpDocument, true);
  // Qt may have read the browser already, as it reported a change of it.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(browser))
    if (!dynamic_cast<HelpDocument*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace morvid
