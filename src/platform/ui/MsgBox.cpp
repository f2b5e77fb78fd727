/*
 * Turns an integer style into a QMessageBox, shows it modally and maps the button pressed back to
 * a Msg result. The style packs three fields: the button set in the low three bits, the icon in
 * 0x70 and the default button's index in 0x300. While a UiScript is installed, the request goes to
 * the script and no box is built. Text taller than half the screen is split into a first paragraph
 * and a scrolling detail pane. Afterwards the window that was active before the box regains
 * activation.
 */
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>

#include "platform/ui/Activation.h"
#include "platform/ui/UiScript.h"

namespace platform::ui {

namespace {
UiScript* currentScript = nullptr;

QList<QMessageBox::StandardButton> buttonsOf(int style) {
    // Any value without a case of its own, OK-only included, gives a single OK.
    switch (style & 7) {
        case Msg::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case Msg::AbortRetryIgnore:
            return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case Msg::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case Msg::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case Msg::RetryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel};
        default:
            return {QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case Msg::Critical:
            return QMessageBox::Critical;
        case Msg::Question:
            return QMessageBox::Question;
        case Msg::Exclamation:
            return QMessageBox::Warning;
        case Msg::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A button outside the Msg set counts as Cancel.
int resultOf(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Ok:
            return Msg::OK;
        case QMessageBox::Cancel:
            return Msg::Cancel;
        case QMessageBox::Abort:
            return Msg::Abort;
        case QMessageBox::Retry:
            return Msg::Retry;
        case QMessageBox::Ignore:
            return Msg::Ignore;
        case QMessageBox::Yes:
            return Msg::Yes;
        case QMessageBox::No:
            return Msg::No;
        default:
            return Msg::Cancel;
    }
}
}  // namespace

void setUiScript(UiScript* script) { currentScript = script; }
UiScript* uiScript() { return currentScript; }

namespace {
// Counts every message, including those a script answers.
int shown = 0;
}  // namespace

int messagesShown() { return shown; }

namespace {
// A message taller than half the screen (the documents a file leaves out, one after another) would push
// its buttons off the screen: its first paragraph stands as the message and the rest below it, open, in
// a pane that scrolls.
void fitToScreen(QMessageBox& box, const QString& text) {
    // Splits at the first blank line only. Text without one is left as a single message, however
    // tall.
    const int paragraph = static_cast<int>(text.indexOf(QStringLiteral("\n\n")));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (paragraph < 0 || !screen) return;
    const QRect area = screen->availableGeometry();
    const QRect needed =
        QFontMetrics(box.font())
            .boundingRect(QRect(0, 0, area.width() / 2, area.height() * 4), Qt::TextWordWrap, text);
    if (needed.height() <= area.height() / 2) return;
    box.setText(text.left(paragraph));
    box.setDetailedText(text.mid(paragraph + 2));
    // Wide enough for a line of the list, and tall enough for a good part of it.
    if (auto* pane = box.findChild<QTextEdit*>()) {
        const QFontMetrics metrics(pane->font());
        pane->setMinimumSize(std::min(metrics.averageCharWidth() * 90, area.width() * 3 / 4),
                             std::min(metrics.lineSpacing() * 16, area.height() / 2));
    }
    // The standard buttons added here carry other roles, so the only action-role button is the
    // details toggle added by setDetailedText. Clicking it opens the pane.
    for (QAbstractButton* b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::ActionRole) b->click();
}
}  // namespace

int MsgBox(const QString& text, int style, const QString& title) {
    ++shown;
    if (currentScript) return currentScript->answerMessage({text, style, title});

    // Held as a QPointer because the opener may be destroyed while the box's loop runs, and then
    // reactivate receives null.
    QPointer<QWidget> opener = QApplication::activeWindow();
    QMessageBox box(iconOf(style), title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::NoButton, opener);
    const auto buttons = buttonsOf(style);
    for (auto b : buttons) box.addButton(b);
    // For example, YesNo with 0x100 makes No the default. An index past the button list sets no
    // default here.
    const int defaultIndex = (style & 0x300) >> 8;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
    // Escape answers Cancel where there is one and the lone button of a single-button box. With
    // YesNo or AbortRetryIgnore, no escape button is set here.
    if (buttons.contains(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box.setEscapeButton(buttons.front());
    fitToScreen(box, text);
    box.exec();
    reactivate(opener);
    auto* clicked = box.clickedButton();
    // A box closed without a button answers as its last button would, so YesNo gives No.
    return clicked ? resultOf(box.standardButton(clicked)) : resultOf(buttons.back());
}

}  // namespace platform::ui
