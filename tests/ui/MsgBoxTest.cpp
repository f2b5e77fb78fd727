/*
 * Tests the message-box front end: answers supplied by a MessageScript, the layout of an over-tall
 * message shown as a real QMessageBox, and the registration of the simple MDI host.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "platform/ui/MdiHost.h"
#include "platform/ui/MsgBox.h"
#include "support/MessageScript.h"

using namespace platform::ui;

TEST(MsgBoxTest, ScriptAnswersInOrderAndSeesTextAndTitle) {
    testsupport::MessageScript script;
    script.expect("Trata-se da primeira instalação ?", Msg::Yes).expect("Fim", "Atenção", Msg::OK);
    // Msg::YesNo + Msg::Question packs a button set and an icon into one style value, and the
    // script sees that value unchanged in shown().
    EXPECT_EQ(MsgBox("Trata-se da primeira instalação ?", Msg::YesNo + Msg::Question, "Atenção"), Msg::Yes);
    EXPECT_EQ(MsgBox("Fim", Msg::OKOnly, "Atenção"), Msg::OK);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].style, Msg::YesNo + Msg::Question);
    EXPECT_TRUE(script.allAnswered());
}

// A message taller than half the screen keeps its buttons on it: its first paragraph is the message, and
// the rest scrolls below it, open.
TEST(MsgBoxTest, AMessageTallerThanHalfTheScreenScrollsBelowItsFirstParagraph) {
    QStringList linhas;
    // 300 numbered lines make the message as tall as the test needs.
    for (int i = 0; i < 300; ++i) linhas << QStringLiteral("ECF %1 de 31/10/2026: cupom fiscal").arg(i);
    bool visto = false;
    // No MessageScript is installed here, so MsgBox shows a real modal box. The zero timer fires
    // inside the box's event loop, inspects the box and clicks OK to end it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Arquivo Finalizado");
        // Everything after the first blank line becomes the detailed text, with the lines joined
        // by single newlines.
        EXPECT_EQ(box->detailedText(), linhas.join(u'\n'));
        auto* detalhes = box->findChild<QTextEdit*>();
        EXPECT_TRUE(detalhes && detalhes->isVisible());
        EXPECT_LE(box->frameGeometry().height(), box->screen()->availableGeometry().height());
        visto = true;
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBox("Arquivo Finalizado\n\n" + linhas.join(u'\n'), Msg::OKOnly, "Finalização..."), Msg::OK);
    // visto proves the timer ran, since an ASSERT inside the lambda only returns from the lambda.
    EXPECT_TRUE(visto);
}

TEST(MdiHostTest, SimpleHostRegistersItself) {
    {
        SimpleMdiHost host;
        EXPECT_EQ(mdiHost(), &host);
        EXPECT_EQ(host.windowTitle(), "Redazor Tarvel");
        EXPECT_NE(host.mdiArea(), nullptr);
    }
    // Leaving the scope destroys the host, and that unregisters it.
    EXPECT_EQ(mdiHost(), nullptr);
}
