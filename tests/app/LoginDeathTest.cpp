/*
 * Checks, each in a child process run by EXPECT_EXIT, that the login dialog frmSenha ends the
 * program with ProgramEndedExitCode. Each test queues the expected message boxes and their answers
 * on script, registers a handler for the dialog by its object name, and only then calls Inicia.
 * The program ends on a third counted failure, or on giving up answered Yes, both at start-up and
 * at a change of user.
 */
#include <QAction>

#include "AppFixture.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

using namespace apptest;
using platform::ui::Msg::OK;
using platform::ui::Msg::Yes;
using ::testing::ExitedWithCode;

namespace {
// Exit code every child process here must end with.
constexpr int Fim = platform::ui::ProgramEndedExitCode;
const QString NaoConfere = QStringLiteral("Usuário não cadastrado ou senha não confere !");
const QString Saida = QStringLiteral("Você Quer Realmente Sair ?");
}  // namespace

class LoginDeathTest : public AppTest {
  protected:
    void SetUp() override {
        Prepara();
        DefineSenhaAdm("chefe");
        CriaUsuario({1, "Maria", "m1"});
    }
};

TEST_F(LoginDeathTest, ThirdFailureInAnyMixEndsTheProgram) {
    EXPECT_EXIT(
        {
            script->expect(NaoConfere, OK).expect(NaoConfere, OK).expect(NaoConfere, OK);
            script->onDialog("frmSenha", [](QDialog& d) {
                Entra("Maria", "x")(d);
                // An empty password shows no message and is not counted, so the three queued
                // messages belong to the other entries, and the administrator's wrong password is
                // the third failure.
                Entra("Maria", "")(d);
                Entra("Ninguem", "m1")(d);
                Entra("Administrador", "errada")(d);
                // Reached only if the third failure did not end the process.
                ADD_FAILURE() << "still running after the third failure";
            });
            Inicia();
        },
        ExitedWithCode(Fim), "");
}

TEST_F(LoginDeathTest, CancelAnsweredSimEndsTheProgram) {
    EXPECT_EXIT(
        {
            script->expect(Saida, "Mensagem de Saída", Yes);
            script->onDialog("frmSenha", [](QDialog& d) { testsupport::click(&d, "cmdCancelar"); });
            Inicia();
        },
        ExitedWithCode(Fim), "");
}

TEST_F(LoginDeathTest, EscEndsTheProgram) {
    EXPECT_EXIT(
        {
            script->expect(Saida, Yes);
            script->onDialog("frmSenha", [](QDialog& d) {
                testsupport::typeInto(&d, "txtlogin", "Maria");
                testsupport::pressEsc();
            });
            Inicia();
        },
        ExitedWithCode(Fim), "");
}

TEST_F(LoginDeathTest, CloseBoxEndsTheProgram) {
    EXPECT_EXIT(
        {
            script->expect(Saida, Yes);
            script->onDialog("frmSenha", [](QDialog& d) { d.close(); });
            Inicia();
        },
        ExitedWithCode(Fim), "");
}

TEST_F(LoginDeathTest, CancelAtAChangeOfUserEndsTheProgram) {
    // The first handler completes the login so that Inicia returns the main window; the exit
    // question and the cancelling handler are scripted afterwards, for the change of user that
    // mnuMusu starts.
    EXPECT_EXIT(
        {
            script->onDialog("frmSenha", Entra("Maria", "m1"));
            auto& w = Inicia();
            script->expect(Saida, Yes);
            script->onDialog("frmSenha", [](QDialog& d) { testsupport::click(&d, "cmdCancelar"); });
            w.item("mnuMusu")->trigger();
        },
        ExitedWithCode(Fim), "");
}

// With no window holding work, nothing is asked.
TEST_F(LoginDeathTest, ThirdFailureInAChangeOfUserEndsTheProgram) {
    EXPECT_EXIT(
        {
            script->onDialog("frmSenha", Entra("Maria", "m1"));
            auto& w = Inicia();
            platform::ui::ShowForm<platform::ui::Form>();
            script->expect(NaoConfere, OK).expect(NaoConfere, OK).expect(NaoConfere, OK);
            script->onDialog("frmSenha", [](QDialog& d) {
                // Three wrong passwords at the change of user from toolbar button 12. The open
                // Form holds no work, so the program ends without the exit question.
                for (const char* senha : {"x", "y", "z"}) Entra("Maria", senha)(d);
            });
            w.botao(12)->trigger();
        },
        ExitedWithCode(Fim), "");
}
