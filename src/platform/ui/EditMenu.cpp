/*
 * Builds and opens the right-click menu of a text field. stateOf reads, as the menu opens, what a
 * line edit or plain text edit allows, and a field that is also an OwnHistory overrides its undo
 * and redo. openEditMenu turns that state into enabled or disabled items. Each item, when
 * triggered, sends the platform's standard key press and release to the field through press, with
 * a QPointer checked before each event. Once the menu hides, a queued call reactivates the field's
 * window.
 */
#include "platform/ui/EditMenu.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include "platform/ui/Activation.h"

namespace platform::ui {

namespace {

// What the field allows now, read as the menu opens.
struct FieldState {
    // The defaults apply to a widget of neither type: copying stays allowed and "Selecionar tudo"
    // is off, since it counts as empty.
    bool readOnly = false, selection = false, copies = true, empty = true, undo = false, redo = false;
};

FieldState stateOf(QWidget* field) {
    FieldState s;
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        s.readOnly = line->isReadOnly();
        s.selection = line->hasSelectedText();
        // Only normal echo copies, so a password field disables "Recortar" and "Copiar".
        s.copies = line->echoMode() == QLineEdit::Normal;
        s.empty = line->text().isEmpty();
        s.undo = line->isUndoAvailable();
        s.redo = line->isRedoAvailable();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        s.readOnly = text->isReadOnly();
        s.selection = text->textCursor().hasSelection();
        s.empty = text->document()->isEmpty();
        s.undo = text->document()->isUndoAvailable();
        s.redo = text->document()->isRedoAvailable();
    }
    // Checked last, so a field's own history wins over the toolkit's undo stack; dynamic_cast
    // because OwnHistory is no QObject.
    if (auto* own = dynamic_cast<const OwnHistory*>(field)) {
        s.undo = own->canUndo();
        s.redo = own->canRedo();
    }
    // A disabled field counts as read-only, so at most "Copiar" and "Selecionar tudo" stay
    // enabled.
    s.readOnly = s.readOnly || !field->isEnabled();
    return s;
}

// Presses `keys` on the field, as the keyboard does: through every filter of the application.
void press(const QPointer<QWidget>& field, QKeyCombination keys) {
    if (!field) return;
    QKeyEvent down(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendEvent(field, &down);
    // The key's handlers may have closed the field's window.
    if (!field) return;
    QKeyEvent up(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendEvent(field, &up);
}

QKeyCombination standard(QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // The first key of the first binding; an empty combination when the platform binds none.
    return bindings.isEmpty() ? QKeyCombination() : bindings.first()[0];
}

}  // namespace

QWidget* editMenuField(QWidget* target) {
    // A null target falls through both tests and gives nullptr.
    if (qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target)) return target;
    // A multi-line field is right-clicked on its viewport.
    if (auto* text = target ? qobject_cast<QPlainTextEdit*>(target->parentWidget()) : nullptr;
        text && text->viewport() == target)
        return text;
    return nullptr;
}

void openEditMenu(QWidget* field, const QPoint& globalPos) {
    const FieldState s = stateOf(field);
    auto* menu = new QMenu(field);
    menu->setObjectName(QStringLiteral("menuEdicao"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Captured by value in each action, so a trigger after the field is gone presses nothing.
    const QPointer<QWidget> alvo = field;
    const auto item = [&](const char* caption, QKeyCombination keys, bool enabled) {
        QAction* a = menu->addAction(QString::fromUtf8(caption) + u'\t' +
                                     QKeySequence(keys).toString(QKeySequence::NativeText));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, field, [alvo, keys] { press(alvo, keys); });
    };
    const bool writes = !s.readOnly;
    item("Desfazer", standard(QKeySequence::Undo), writes && s.undo);
    item("Refazer", standard(QKeySequence::Redo), writes && s.redo);
    menu->addSeparator();
    item("Recortar", standard(QKeySequence::Cut), writes && s.selection && s.copies);
    item("Copiar", standard(QKeySequence::Copy), s.selection && s.copies);
    // The clipboard is read once, as the menu opens; text copied while it is open does not enable
    // the item.
    item("Colar", standard(QKeySequence::Paste), writes && !QApplication::clipboard()->text().isEmpty());
    item("Excluir", QKeyCombination(Qt::Key_Delete), writes && s.selection);
    menu->addSeparator();
    item("Selecionar tudo", standard(QKeySequence::SelectAll), !s.empty);
    // The field's window is active again once the menu is gone, its focus where it was (the offscreen
    // platform gives neither back by itself).
    const QPointer<QWidget> janela = field->window();
    QObject::connect(
        menu, &QMenu::aboutToHide, janela, [janela] { reactivate(janela); }, Qt::QueuedConnection);
    menu->popup(globalPos);
}

}  // namespace platform::ui
