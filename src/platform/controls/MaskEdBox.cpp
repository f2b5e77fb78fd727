/*
 * With a mask, the box keeps its content in a MaskEngine and shows the engine's text through
 * QLineEdit::setText. Keys, paste, cut and delete become engine calls wrapped in userEdit, which
 * saves a copy of the engine for undo and, through report, emits textEdited and textChanged only
 * when the shown text changed. Program calls (setText, setMask) go through forgetEdits, which
 * drops the undo and redo stacks unless a user edit is running. Without a mask, most calls fall
 * through to QLineEdit.
 */
#include "platform/controls/MaskEdBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/ui/KeyFilter.h"

namespace platform::controls {

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent) {
    // Its input is its own: the window's quote rule does not rewrite it behind the engine's back.
    setProperty("rt_ownInput", true);
}

void MaskEdBox::setMask(const QString& mask) {
    forgetEdits();
    // The current text is read before the engine changes, so a new mask keeps whatever of it still
    // fits.
    const QString current = engine_.hasMask() ? engine_.text() : QLineEdit::text();
    engine_.setMask(mask);
    // With an empty mask, the line keeps its text untouched.
    if (engine_.hasMask()) {
        engine_.setText(current);
        refresh(0);
    }
    // A wider mask (the CFOP's of another year) still shows whole.
    ui::fitField(this);
}

QString MaskEdBox::Text() const {
    if (!engine_.hasMask()) return QLineEdit::text();
    return promptInclude_ ? engine_.text() : engine_.textWithoutPrompts();
}

void MaskEdBox::setText(const QString& text) {
    if (!engine_.hasMask()) {
        QLineEdit::setText(text);
        return;
    }
    forgetEdits();
    engine_.setText(text);
    refresh(0);
}

void MaskEdBox::forgetEdits() {
    // A user edit that ends in setText or setMask keeps its history, because editing_ is set for
    // the whole edit.
    if (editing_) return;
    undo_.clear();
    redo_.clear();
}

bool MaskEdBox::canUndo() const { return engine_.hasMask() ? !undo_.empty() : isUndoAvailable(); }

bool MaskEdBox::canRedo() const { return engine_.hasMask() ? !redo_.empty() : isRedoAvailable(); }

QString MaskEdBox::ClipText() const { return engine_.hasMask() ? engine_.clipText() : QLineEdit::text(); }

int MaskEdBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void MaskEdBox::setSelStart(int start) { setCursorPosition(start); }

int MaskEdBox::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void MaskEdBox::setSelLength(int length) { setSelection(SelStart(), length); }

void MaskEdBox::refresh(int cursor) {
    QLineEdit::setText(engine_.text());
    setCursorPosition(std::clamp(cursor, 0, engine_.length()));
}

// Compares the shown text before and after. Signals are blocked during the edit, so the
// QLineEdit::setText inside refresh emits nothing; the net change is then emitted once, as typing.
bool MaskEdBox::report(const std::function<void()>& edit) {
    const QString before = QLineEdit::text();
    {
        // The engine's text is shown through QLineEdit::setText, which Qt reports as the program's.
        const QSignalBlocker quiet(this);
        editing_ = true;
        edit();
        editing_ = false;
    }
    const QString after = QLineEdit::text();
    if (after == before) return false;
    emit textEdited(after);
    emit textChanged(after);
    return true;
}

void MaskEdBox::userEdit(const std::function<void()>& edit, bool step) {
    // The copy is taken before the edit and kept only with a mask, and only when the text changed
    // or the edit is a step. A new edit clears Redo.
    MaskEngine earlier = engine_;
    if ((report(edit) || step) && engine_.hasMask()) {
        undo_.push_back(std::move(earlier));
        redo_.clear();
    }
}

void MaskEdBox::step(std::vector<MaskEngine>& from, std::vector<MaskEngine>& to) {
    if (from.empty()) return;
    MaskEngine shown = std::move(from.back());
    from.pop_back();
    // The cursor goes where the two texts part.
    const QString now = engine_.text(), then = shown.text();
    int first = 0;
    while (first < now.size() && first < then.size() && now[first] == then[first]) ++first;
    // The engine being replaced goes onto the other stack, so Undo feeds Redo and the reverse.
    to.push_back(std::exchange(engine_, std::move(shown)));
    report([&] { refresh(first); });
}

void MaskEdBox::clearSelectionOrAt(int pos, bool backwards) {
    if (hasSelectedText()) {
        const int start = selectionStart();
        engine_.clearRange(start, selectionLength());
        refresh(start);
        return;
    }
    // Backspace empties the input position before pos, and Delete the one at or after it. Delete
    // keeps the cursor at pos; -1 or length means there is nothing to clear.
    const int p = backwards ? engine_.previousInput(pos) : engine_.nextInput(pos);
    if (p < 0 || p >= engine_.length()) return;
    engine_.clearRange(p, 1);
    refresh(backwards ? p : pos);
}

QString MaskEdBox::widestText() const {
    QString widest = engine_.text();
    for (int p = 0; p < engine_.length(); ++p)
        if (engine_.isInput(p)) widest[p] = engine_.accepts(p, u'W') ? u'W' : u'0';
    return widest;
}

void MaskEdBox::pasteText(const QString& text) {
    if (!engine_.hasMask()) return ui::pasteIntoLine(this, text);
    QString t = text;
    if (ui::dropsQuotes(this)) t.remove(QLatin1Char('"'));
    MaskEngine typed = engine_;
    // An empty field is filled from position 0, whatever the cursor.
    int start = typed.isEmpty() ? 0 : cursorPosition();
    if (hasSelectedText()) {
        start = selectionStart();
        typed.clearRange(start, selectionLength());
    }
    const int after = typed.paste(start, t);
    // A paste of -1 means the text is too long; the engine itself is untouched, because only the
    // copy was changed.
    if (after < 0) return ui::refuseTooLong(this, engine_.inputCount(), engine_.digitsOnly());
    userEdit(
        [&] {
            engine_ = std::move(typed);
            refresh(engine_.nextInput(after));
        },
        true);
}

void MaskEdBox::keyPressEvent(QKeyEvent* event) {
    if (!engine_.hasMask()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            QApplication::clipboard()->setText(selectedText());
            userEdit([&] { clearSelectionOrAt(cursorPosition(), false); });
        }
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        step(undo_, redo_);
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        step(redo_, undo_);
        return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        userEdit([&] { clearSelectionOrAt(cursorPosition(), event->key() == Qt::Key_Backspace); });
        return;
    }
    const QString t = event->text();
    // Chords with Ctrl, Alt or Meta, and keys without printable text, go to QLineEdit below
    // (arrows, Home, selection).
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && t.size() == 1 && t[0].isPrint()) {
        int start = cursorPosition();
        if (hasSelectedText()) start = selectionStart();
        const int p = engine_.nextInput(start);
        // A character the next input position refuses changes nothing and reports nothing.
        if (p < engine_.length() && engine_.accepts(p, t[0]))
            userEdit([&] {
                if (hasSelectedText()) engine_.clearRange(selectionStart(), selectionLength());
                const int after = engine_.type(p, t[0]);
                refresh(engine_.nextInput(after));
            });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdBox::inputMethodEvent(QInputMethodEvent* event) {
    // Input-method text is dropped while a mask is set.
    if (!engine_.hasMask()) QLineEdit::inputMethodEvent(event);
}

void MaskEdBox::mousePressEvent(QMouseEvent* event) {
    // The middle button would paste the selection past the mask.
    if (event->button() == Qt::MiddleButton && engine_.hasMask()) return;
    QLineEdit::mousePressEvent(event);
    // An empty field is typed from its first position, wherever it was clicked.
    if (event->button() == Qt::LeftButton && engine_.hasMask() && engine_.isEmpty())
        setCursorPosition(engine_.nextInput(0));
}

}  // namespace platform::controls
