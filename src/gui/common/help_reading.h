#pragma once

// What a screen reader gets of the help window's topic: Qt reads a text
// browser as one label, with no links in it and the marks of its tables
// (U+FDD0, U+FDD1) in its text.  Here the topic reads as a document named by
// its title, with its text as plain text and each of its links a child that
// can be listed, focused and followed.

class QTextBrowser;

namespace morvid {

// Call before anything names the browser: an assistive technology that
// listens from the start would otherwise get Qt's own reading of it.
void makeHelpDocumentReadable(QTextBrowser* browser);

}  // namespace morvid
