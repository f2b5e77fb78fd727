/*
 * Helpers that drive Qt widgets the way a user would, through QTest and posted events. Controls
 * are found by object name, and a missing one is reported as a gtest failure. Later helpers then
 * return quietly on null. Text is typed one character at a time into whichever widget has the
 * focus, keys go to the focus or else the active window, and text arrives by clipboard, selection,
 * drag-and-drop or a context menu item. `settle` flushes pending events and deferred deletions
 * after each of these.
 */
#include "support/Drive.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/UiScript.h"

namespace testsupport {

QWidget* control(QWidget* root, const QString& name) {
    if (!root) {
        ADD_FAILURE() << "no window to look for " << name.toStdString();
        return nullptr;
    }
    // The root itself is matched first, because findChild searches only its children.
    if (root->objectName() == name) return root;
    auto* w = root->findChild<QWidget*>(name);
    if (!w) ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

void clickInto(QWidget* w) {
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, w->height() / 2));
}

void typeInto(QWidget* root, const QString& name, const QString& text) {
    QWidget* w = control(root, name);
    if (!w) return;
    clickInto(w);
    typeText(text);
}

void typeText(const QString& text) {
    for (QChar c : text) {
        // The focus is read again for each character, so a key that moves the focus sends the rest
        // of the text to the new widget.
        QWidget* f = QApplication::focusWidget();
        if (!f) {
            ADD_FAILURE() << "nothing has the focus to type into";
            return;
        }
        // The key code is the character in upper case and the text is the character itself, e.g.
        // 'a' sends key A with text "a".
        QTest::sendKeyEvent(QTest::Click, f, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

void pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* f = QApplication::focusWidget();
    // With no focused widget, the key goes to the active window.
    if (!f) f = QApplication::activeWindow();
    if (!f) {
        ADD_FAILURE() << "no focus and no active window for a key";
        return;
    }
    QTest::keyClick(f, static_cast<Qt::Key>(key), modifiers);
}

void pressEnter() { pressKey(Qt::Key_Return); }
void pressTab() { pressKey(Qt::Key_Tab); }
void pressEsc() { pressKey(Qt::Key_Escape); }

void click(QWidget* w) {
    if (!w) return;
    // A check box or option button reacts only on its box and caption, at its left.
    const bool boxed = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                      boxed ? QPoint(6, w->height() / 2) : w->rect().center());
}

void click(QWidget* root, const QString& name) { click(control(root, name)); }

// Alt plus the upper-case letter.
void pressShortcut(QChar letter) { pressKey(QChar(letter).toUpper().unicode(), Qt::AltModifier); }

void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

namespace {
// Where a field is pointed at: a multi-line field's viewport.
QWidget* pointed(QWidget* field) {
    auto* text = qobject_cast<QPlainTextEdit*>(field);
    return text ? text->viewport() : field;
}
}  // namespace

void middlePaste(QWidget* field, const QString& text) {
    if (!field) return;
    QClipboard* clipboard = QApplication::clipboard();
    // Uses the system selection where the platform has one, otherwise the script's selection
    // field, otherwise reports a failure.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    else if (auto* script = platform::ui::uiScript())
        script->selection = text;
    else
        ADD_FAILURE() << "no selection to paste with the middle button";
    QWidget* at = pointed(field);
    QTest::mouseClick(at, Qt::MiddleButton, Qt::NoModifier, QPoint(2, at->height() / 2));
    settle();
}

bool dropText(QWidget* field, const QString& text) {
    QWidget* at = field ? pointed(field) : nullptr;
    // Returns false without sending any event when there is no widget or it refuses drops.
    // Otherwise a drag-enter is sent, then the drop.
    if (!at || !at->acceptDrops()) return false;
    QMimeData data;
    data.setText(text);
    const QPointF point(2, at->height() / 2);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(at, &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(at, &drop);
    settle();
    return true;
}

bool menuItem(QWidget* field, const QString& item) {
    if (!field) return false;
    const QPoint at(4, field->height() / 2);
    QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(field, Qt::RightButton, Qt::NoModifier, at);
    // The mouse press and release are followed by an explicit context-menu event, which is what
    // opens the menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &menu);
    auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!aberto) {
        ADD_FAILURE() << "no menu opened on " << field->objectName().toStdString();
        return false;
    }
    for (QAction* a : aberto->actions())
        if (a->isEnabled() && a->text().section(u'\t', 0, 0) == item) {
            QTest::mouseClick(aberto, Qt::LeftButton, Qt::NoModifier, aberto->actionGeometry(a).center());
            settle();
            return true;
        }
    // A menu without the item is closed, and false is returned.
    aberto->close();
    settle();
    return false;
}

void settle() {
    // Five rounds of event processing and deferred deletion, so objects deleted with deleteLater
    // are really gone.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* focused() { return QApplication::focusWidget(); }
// Empty when nothing has the focus.
QString focusedName() { return focused() ? focused()->objectName() : QString(); }

}  // namespace testsupport
