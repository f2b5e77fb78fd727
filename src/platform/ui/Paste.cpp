/*
 * Brings every kind of paste to a field through the same route. pasteTarget picks the receiving
 * widget, either an editable combo's line edit or the field editMenuField resolves. pasteInto
 * hands the text to the field's own PastesText, or else to pasteIntoLine. pasteIntoLine replays
 * each character against a working copy of the text through key rules and the validator, then
 * inserts what passed with a single insert, or refuses the whole paste with a message once it
 * would overflow. clickAndPaste sends a press and release before pasting, and selectionText
 * supplies the middle button's text.
 */
#include "platform/ui/Paste.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

#include "platform/ui/EditMenu.h"
#include "platform/ui/EntryText.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiScript.h"
#include "platform/values/Cp1252.h"

namespace platform::ui {

namespace {

// Holds the text, the selection's start (or the cursor when nothing is selected) and the
// selection's length (0 when nothing is selected).
struct LineState {
    QString text;
    int start = 0, length = 0;
};

LineState stateOf(const QLineEdit* le) {
    if (le->hasSelectedText()) return {le->text(), le->selectionStart(), int(le->selectedText().size())};
    return {le->text(), le->cursorPosition(), 0};
}

}  // namespace

QWidget* pasteTarget(QWidget* target) {
    auto* list = qobject_cast<QComboBox*>(target);
    QWidget* field = list ? list->lineEdit() : editMenuField(target);
    // Any other widget, or a combo without a line edit, gives nullptr.
    return field && (qobject_cast<QLineEdit*>(field) || dynamic_cast<PastesText*>(field)) ? field : nullptr;
}

void pasteInto(QWidget* field, const QString& text) {
    // The readOnly property also covers fields that are not QLineEdits. A widget without the
    // property reads as false.
    if (!field || !field->isEnabled() || field->property("readOnly").toBool()) return;
    if (auto* own = dynamic_cast<PastesText*>(field))
        own->pasteText(text);
    else if (auto* le = qobject_cast<QLineEdit*>(field))
        pasteIntoLine(le, text);
}

void pasteIntoLine(QLineEdit* le, const QString& pasted, int limit) {
    if (le->isReadOnly() || !le->isEnabled()) return;
    // Filtered before anything is counted, so dropped characters never count against the length.
    const QString text = withoutRefused(pasted, dropsQuotes(le));
    const LineState before = stateOf(le);
    // A negative limit means the field's own length. Otherwise the smaller one applies: limit 12
    // with maxLength 32767 gives 12.
    limit = limit < 0 ? le->maxLength() : std::min(limit, le->maxLength());
    const bool rules = hasKeyRules(le);
    const QValidator* validator = le->validator();
    // The field as each character finds it: its text without the selection, what was taken before it.
    QString shown = before.text;
    shown.remove(before.start, before.length);
    // For example, maxLength 14 and 10 characters with 2 selected leave 8 shown and a room of 6.
    const int room = limit - static_cast<int>(shown.size());
    int at = before.start;
    QString taken;
    for (const QChar c : text) {
        QChar typed = c;
        if (rules) {
            const int code = values::ansiCode(c);
            // The rules see the text as it stands so far, including the characters taken before
            // this one. A result of 0 or below skips the character, and a different code replaces
            // it.
            const int let = checkKey(le, code, shown);
            if (let <= 0) continue;
            if (let != code) typed = values::fromAnsiCode(let);
        }
        if (validator) {
            QString candidate = shown;
            candidate.insert(at, typed);
            int cursor = at + 1;
            // The cursor is placed just after the inserted character. An Intermediate result is
            // still taken, so a partial value can grow.
            if (validator->validate(candidate, cursor) == QValidator::Invalid) continue;
        }
        // A paste cut to the field's length would be another value (a company code cut is another
        // company's): it is refused whole, as soon as it is seen not to fit.
        if (taken.size() >= room) {
            // Only characters that passed the rules reach the check, so refused ones never make a
            // paste too long. The early return comes before le->insert, so the field keeps its
            // text and selection.
            refuseTooLong(le, limit);
            return;
        }
        // at moves forward so the next character follows this one.
        shown.insert(at++, typed);
        taken += typed;
    }
    // QLineEdit::insert replaces the selection. When nothing was taken, the field and its
    // selection stay as they were.
    if (!taken.isEmpty()) le->insert(taken);
}

void refuseTooLong(QWidget* field, int limit, bool digits) {
    const QString name = captionOf(field);
    // The singular is used only for a limit of exactly 1.
    const QString unit = digits ? (limit == 1 ? QStringLiteral(" dígito") : QStringLiteral(" dígitos"))
                                : (limit == 1 ? QStringLiteral(" caractere") : QStringLiteral(" caracteres"));
    MsgBox((name.isEmpty() ? QStringLiteral("O texto colado não cabe neste campo")
                           : QStringLiteral("O texto colado não cabe no campo ") + name) +
               QStringLiteral(", que aceita no máximo ") + QString::number(limit) + unit +
               QStringLiteral("; nada foi colado."),
           Msg::OKOnly + Msg::Exclamation, QStringLiteral("Atenção"));
}

bool holdsFocus(QWidget* field) {
    QWidget* focus = QApplication::focusWidget();
    // Checked both ways up the tree: the focus may be in a child of the field, as a combo's line
    // edit is, or the field may sit inside the focused control.
    return field && focus && (focus == field || field->isAncestorOf(focus) || focus->isAncestorOf(field));
}

void clickAndPaste(QWidget* w, const QPoint& pos, const std::optional<QString>& text) {
    // The press handler may destroy the widget, so each step checks that it still exists.
    const QPointer<QWidget> at = w;
    const QPointF local(pos), global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    if (!at) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    // Without text, this is only a click. The target is resolved after the release, so the field
    // sees its click first.
    if (QWidget* field = at ? pasteTarget(at) : nullptr; field && text) pasteInto(field, *text);
}

std::optional<QString> selectionText() {
    const QClipboard* clipboard = QApplication::clipboard();
    // Platforms with a selection clipboard use it even while a script is installed. The script's
    // text is used only where there is none.
    if (clipboard->supportsSelection()) return clipboard->text(QClipboard::Selection);
    if (const UiScript* script = uiScript(); script && script->selection) return *script->selection;
    return std::nullopt;
}

}  // namespace platform::ui
