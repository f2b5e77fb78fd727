/*
 * A multi-line field on QPlainTextEdit that sends the key, input-method, drop, mouse-release and
 * pasteText paths through userEdit. userEdit silences Qt's own signals while the edit runs, then
 * emits textEdited and textChanged only if the text differs. The length limit is held in two
 * places: keyPressEvent refuses a printable key when room() is zero, and insertFromMimeData cuts
 * inserted text to room(). Both cuts stop at whole characters through wholeCharacters. setText
 * cuts the program's text the same way, but it does not go through userEdit.
 */
#include "platform/controls/MultiLineText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

#include "platform/ui/Focus.h"
#include "platform/ui/KeyFilter.h"

namespace platform::controls {

MultiLineText::MultiLineText(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves the focus instead of inserting a tab character, and keyPressEvent turns Enter into
    // a Tab.
    setTabChangesFocus(true);
    setProperty("rt_ownInput", true);
}

namespace {
// The first `length` UTF-16 units of `text`, one fewer when the cut would split a character in two
// (an emoji's surrogate pair).
QString wholeCharacters(const QString& text, int length) {
    // Example: "ab😀" is 4 units, and a length of 3 ends on the high surrogate at index 2. The
    // length drops to 2 and "ab" is returned.
    if (length >= text.size()) return text;
    if (length > 0 && text[length - 1].isHighSurrogate()) --length;
    return text.left(length);
}
}  // namespace

void MultiLineText::setText(const QString& text) {
    setPlainText(maxLength_ > 0 ? wholeCharacters(text, maxLength_) : text);
}

int MultiLineText::room() const {
    // 0 or below means no limit, and INT_MAX keeps every room() <= 0 test false.
    if (maxLength_ <= 0) return INT_MAX;
    // The selection counts as free room because typing or pasting replaces it. Example: a limit of
    // 10, a 10-unit text and 3 units selected give a room of 3.
    return maxLength_ - static_cast<int>(toPlainText().size()) +
           static_cast<int>(textCursor().selectedText().size());
}

void MultiLineText::userEdit(const std::function<void()>& edit) {
    const QString before = toPlainText();
    {
        // Qt reports every change of a multi-line field alike, the program's and the user's.
        const QSignalBlocker quiet(this);
        edit();
    }
    const QString after = toPlainText();
    // An edit that leaves the text as it was, such as a refused key or a cursor move, reports
    // nothing.
    if (after == before) return;
    emit textEdited(after);
    emit textChanged();
}

void MultiLineText::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Enter without Ctrl or Alt never breaks a line; it is sent on as a Tab so the focus moves on.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ui::sendTab();
        return;
    }
    const QString t = event->text();
    // A printable key is dropped when the field is full. Arrows, Backspace and Delete still pass,
    // so the user can move and delete.
    if (plain && t.size() == 1 && t[0].isPrint() && room() <= 0) return;
    userEdit([&] { QPlainTextEdit::keyPressEvent(event); });
}

void MultiLineText::inputMethodEvent(QInputMethodEvent* event) {
    userEdit([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void MultiLineText::dropEvent(QDropEvent* event) {
    userEdit([&] { QPlainTextEdit::dropEvent(event); });
}

// The middle button pastes the selection where the system has one.
void MultiLineText::mouseReleaseEvent(QMouseEvent* event) {
    userEdit([&] { QPlainTextEdit::mouseReleaseEvent(event); });
}

void MultiLineText::pasteText(const QString& text) {
    QMimeData pasted;
    pasted.setText(text);
    // Going through insertFromMimeData gives the quote removal and length cut of a clipboard
    // paste, and userEdit reports it as typing.
    userEdit([&] { insertFromMimeData(&pasted); });
}

// Only text is accepted, so a paste or drop of any other format is refused.
bool MultiLineText::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MultiLineText::insertFromMimeData(const QMimeData* source) {
    QString t = source->text();
    // Quotes are removed before the cut, so they do not count against the room left.
    if (ui::dropsQuotes(this)) t.remove(QLatin1Char('"'));
    // room() is negative when the text is already over the limit; max(0, …) then makes the cut
    // insert nothing.
    t = wholeCharacters(t, std::max(0, room()));
    textCursor().insertText(t);
}

}  // namespace platform::controls
