/*
 * Implements the test-side UI script. While a script is alive it is the installed UI script, and
 * on destruction it puts back the one it replaced, so scripts can nest. Message boxes and modal
 * dialogs are matched first-in first-out against the queues that expect and onDialog fill, and
 * every mismatch goes through fail. fail records a gtest failure, except inside a death test's
 * child, where it prints the reason and aborts because a recorded failure would not reach the
 * parent. programEnding checks for leftovers with the same abort.
 */
#include "support/MessageScript.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/MsgBox.h"

namespace testsupport {

// A death test's child runs with internal_run_death_test set to a non-empty value, while the
// parent and ordinary runs leave it empty.
bool inDeathTestChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// previous_ is read before setUiScript replaces it, so the destructor can restore exactly the
// outer script.
MessageScript::MessageScript() : previous_(platform::ui::uiScript()) { platform::ui::setUiScript(this); }

MessageScript::~MessageScript() {
    // The outer script is restored first, and then each leftover expectation is reported as its
    // own failure.
    platform::ui::setUiScript(previous_);
    for (const auto& e : expected_) fail("expected message never shown: " + e.text.toStdString());
    for (const auto& d : dialogs_) fail("expected dialog never shown: " + d.nameOrClass.toStdString());
}

namespace {
[[noreturn]] void Aborta(const std::string& what) {
    // The line is flushed before abort so it reaches stderr before the process stops.
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
}  // namespace

void MessageScript::fail(const std::string& what) {
    if (inDeathTestChild()) Aborta(what);
    ADD_FAILURE() << what;
}

MessageScript& MessageScript::expect(const QString& text, int answer) {
    expected_.push_back({text, QString(), false, answer});
    return *this;
}

MessageScript& MessageScript::expect(const QString& text, const QString& title, int answer) {
    expected_.push_back({text, title, true, answer});
    return *this;
}

MessageScript& MessageScript::expectKept(const QString& names, const QString& record) {
    return expect(
        "Este " + record +
            " guarda o que a janela não pode mostrar como está gravado; o que não for digitado será "
            "gravado como está:\n" +
            names,
        QStringLiteral("Atenção"), platform::ui::Msg::OK);
}

MessageScript& MessageScript::onDialog(const QString& nameOrClass, std::function<void(QDialog&)> drive) {
    dialogs_.push_back({nameOrClass, std::move(drive)});
    return *this;
}

// Every request is recorded in shown_ first, even an unexpected one. When nothing is queued the
// box gets Cancel. A wrong text or title is reported, but the expectation is still consumed and
// its answer returned, so later expectations stay in step.
int MessageScript::answerMessage(const platform::ui::MessageRequest& request) {
    shown_.push_back(request);
    if (expected_.empty()) {
        fail("unexpected message: \"" + request.text.toStdString() + "\" (title \"" +
             request.title.toStdString() + "\")");
        return platform::ui::Msg::Cancel;
    }
    Expected e = expected_.front();
    expected_.pop_front();
    if (request.text != e.text)
        fail("message \"" + request.text.toStdString() + "\" where \"" + e.text.toStdString() +
             "\" was expected");
    if (e.checkTitle && request.title != e.title)
        fail("message title \"" + request.title.toStdString() + "\" where \"" + e.title.toStdString() +
             "\" was expected");
    return e.answer;
}

void MessageScript::dialogShown(QDialog& dialog) {
    const std::string name =
        dialog.objectName().toStdString() + " (" + dialog.metaObject()->className() + ")";
    if (dialogs_.empty()) {
        fail("unexpected dialog: " + name);
        return;
    }
    DialogHandler h = std::move(dialogs_.front());
    dialogs_.pop_front();
    // A handler matches by objectName, or else by class through inherits, so onDialog("QDialog",
    // ...) matches any dialog. A handler that does not match is consumed and not run.
    if (dialog.objectName() != h.nameOrClass && !dialog.inherits(h.nameOrClass.toLatin1().constData())) {
        fail("dialog " + name + " where " + h.nameOrClass.toStdString() + " was expected");
        return;
    }
    h.drive(dialog);
    // The handler is responsible for closing the dialog, and one left visible is reported.
    if (dialog.isVisible()) fail("dialog " + name + " still open after its script");
}

void MessageScript::programEnding() {
    // Outside a death test the end of the program would pass for the end of a test that passed.
    if (!inDeathTestChild()) Aborta("the program ended outside a death test");
    // Unlike the destructor, this stops at the first leftover, so only one is written.
    for (const auto& e : expected_) Aborta("expected message never shown: " + e.text.toStdString());
    for (const auto& d : dialogs_) Aborta("expected dialog never shown: " + d.nameOrClass.toStdString());
}

}  // namespace testsupport
