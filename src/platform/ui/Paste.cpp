#include "platform/ui/Paste.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>

#include "platform/ui/EditMenu.h"
#include "platform/ui/EntryText.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiScript.h"

namespace platform::ui {

namespace {

// A paste cut to the field's length would be another value (a company code cut is another company's):
// it is refused whole, and the clerk is told why.
void tellTooLong(QWidget* field, int limit) {
    const QString name = captionOf(field);
    MsgBox((name.isEmpty() ? QStringLiteral("O texto colado não cabe neste campo")
                           : QStringLiteral("O texto colado não cabe no campo ") + name) +
               QStringLiteral(", que aceita no máximo ") + QString::number(limit) +
               (limit == 1 ? QStringLiteral(" caractere") : QStringLiteral(" caracteres")) +
               QStringLiteral("; nada foi colado."),
           Msg::OKOnly + Msg::Exclamation, QStringLiteral("Atenção"));
}

struct LineState {
    QString text;
    int start = 0, length = 0;
};

LineState stateOf(const QLineEdit* le) {
    if (le->hasSelectedText()) return {le->text(), le->selectionStart(), int(le->selectedText().size())};
    return {le->text(), le->cursorPosition(), 0};
}

// Gives the field back what it held before an edit it refuses; the clerk's own edit, reported as such,
// so that a field untouched before is untouched again.
void restore(QLineEdit* le, const LineState& s) {
    const bool changed = le->text() != s.text;
    {
        const QSignalBlocker quiet(le);
        le->setText(s.text);
        if (s.length > 0)
            le->setSelection(s.start, s.length);
        else
            le->setCursorPosition(s.start);
    }
    if (!changed) return;
    emit le->textEdited(s.text);
    emit le->textChanged(s.text);
}

// The characters of `text` the field's validator lets through, each typed in turn at the paste's place.
QString validated(const QLineEdit* le, const LineState& s, const QString& text) {
    const QValidator* v = le->validator();
    if (!v) return text;
    QString shown = s.text;
    shown.remove(s.start, s.length);
    int at = s.start;
    QString taken;
    for (const QChar c : text) {
        QString candidate = shown;
        candidate.insert(at, c);
        int cursor = at + 1;
        if (v->validate(candidate, cursor) == QValidator::Invalid) continue;
        shown = candidate;
        ++at;
        taken += c;
    }
    return taken;
}

}  // namespace

QWidget* pasteTarget(QWidget* target) {
    auto* list = qobject_cast<QComboBox*>(target);
    QWidget* field = list ? list->lineEdit() : editMenuField(target);
    return field && (qobject_cast<QLineEdit*>(field) || dynamic_cast<PastesText*>(field)) ? field : nullptr;
}

void pasteInto(QWidget* field, const QString& text) {
    if (!field || !field->isEnabled() || field->property("readOnly").toBool()) return;
    if (auto* own = dynamic_cast<PastesText*>(field))
        own->pasteText(text);
    else if (auto* le = qobject_cast<QLineEdit*>(field))
        pasteIntoLine(le, text);
}

void pasteIntoLine(QLineEdit* le, const QString& pasted) {
    if (le->isReadOnly() || !le->isEnabled()) return;
    const QString text = withoutRefused(pasted, dropsQuotes(le));
    const LineState before = stateOf(le);
    const int limit = le->maxLength();
    if (hasKeyRules(le)) {
        // Typed without the length limit, then measured: the key rules decide what goes in.
        const QPointer<QLineEdit> field = le;
        le->setMaxLength(32767);
        typeEach(le, text);
        if (!field) return;
        const bool fits = le->text().size() <= limit;
        if (!fits) restore(le, before);
        le->setMaxLength(limit);
        if (!fits) tellTooLong(le, limit);
        return;
    }
    const QString taken = validated(le, before, text);
    if (taken.isEmpty()) return;
    if (before.text.size() - before.length + taken.size() > limit) {
        tellTooLong(le, limit);
        return;
    }
    le->insert(taken);
}

void placeCursorAt(QWidget* field, QWidget* target, const QPoint& pos) {
    if (auto* le = qobject_cast<QLineEdit*>(field)) {
        le->deselect();
        le->setCursorPosition(le->cursorPositionAt(le->mapFromGlobal(target->mapToGlobal(pos))));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(field)) {
        t->setTextCursor(t->cursorForPosition(t->viewport()->mapFromGlobal(target->mapToGlobal(pos))));
    }
}

std::optional<QString> selectionText() {
    const QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection()) return clipboard->text(QClipboard::Selection);
    if (const UiScript* script = uiScript(); script && script->selection) return *script->selection;
    return std::nullopt;
}

}  // namespace platform::ui
