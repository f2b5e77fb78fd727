/*
 * Tests the login dialog frmSenha, both at start-up and at each change of user, on top of AppTest.
 * SetUp stores the administrator password and two users. Each test scripts the dialog with
 * script->onDialog, queues the expected message boxes with script->expect, and then calls Inicia,
 * which returns the main window once a login succeeds. Results are read from the Geral globals,
 * the window caption and which menu items and toolbar buttons are enabled, using one helper for
 * the administrator and one for ordinary users. A change of user starts from mnuMusu or toolbar
 * button 12, and its handler must be registered before the trigger.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "AppFixture.h"
#include "app/Janelas.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"
#include "shell/EstadoGeral.h"
#include "shell/SenhaAdm.h"
#include "shell/frmSenha.h"

using namespace apptest;
using platform::ui::Msg::No;
using platform::ui::Msg::OK;

namespace {
const QString NaoConfere = QStringLiteral("Usuário não cadastrado ou senha não confere !");

// The ways of giving up the login: Cancelar, Esc and its close box.
const std::function<void(QDialog&)> Desistencias[] = {
    [](QDialog& d) { testsupport::click(&d, "cmdCancelar"); }, [](QDialog&) { testsupport::pressEsc(); },
    [](QDialog& d) { d.close(); }};

// Menu items that ordinary users get and the administrator does not; the two helpers check this
// same list in opposite ways.
const char* const ItensDeTrabalho[] = {"mnuEmpresas",    "mnuSocios", "mnuTerceiros", "mnuEscrita",
                                       "mnuIntegracoes", "mnuLivros", "mnuEtiq",      "mnuRelatorios"};

// Every window registered, so that only the login's rules decide.
app::TabelaJanelas TodasAsJanelas() {
    // Each name maps to an empty lambda, so no item is disabled for lack of a window, and
    // triggering an item opens nothing.
    app::TabelaJanelas t;
    for (const char* n :
         {"frmEmpresas", "frmSocios", "frmTerceiros", "frmCodFiscal", "frmCodFiscal03", "frmForCliGeral",
          "frmMovIcms", "frmMovIss", "frmSintegra", "frmLivrosIcms", "frmLivrosIss", "frmTermo",
          "frmRelatArq", "frmPadrao", "frmUsuarios", "frmAjMov", "frmAjuste", "frmSobre", "frmAtImpr"})
        t[QString::fromUtf8(n)] = [] {};
    return t;
}

// The administrator gets mnuAjuste and the listed general items. Of toolbar positions 1 to 13,
// only button 12 is enabled.
void EsperaMenusDoAdministrador(app::MDIformTarvel& w) {
    for (const char* i : ItensDeTrabalho) EXPECT_FALSE(w.item(i)->isEnabled()) << i;
    EXPECT_TRUE(w.item("mnuAjuste")->isEnabled());
    for (const char* i :
         {"mnuSair", "mnuJanelas", "mnuConfig", "mnuUsuario", "mnuAjIndMov", "mnuMusu", "mnuSobre"})
        EXPECT_TRUE(w.item(i)->isEnabled()) << i;
    for (int b = 1; b <= 13; ++b) EXPECT_EQ(w.botao(b)->isEnabled(), b == 12) << b;
}

// Only the working buttons are checked, and positions 1, 5, 8 and 11 are left out. mnuAjuste must
// be off for any ordinary user.
void EsperaMenusDeUsuario(app::MDIformTarvel& w) {
    for (const char* i : ItensDeTrabalho) EXPECT_TRUE(w.item(i)->isEnabled()) << i;
    EXPECT_FALSE(w.item("mnuAjuste")->isEnabled());
    for (int b : {2, 3, 4, 6, 7, 9, 10, 12, 13}) EXPECT_TRUE(w.botao(b)->isEnabled()) << b;
}

// Expected main window caption: a fixed prefix with RT_VERSION joined at compile time, then the
// user name as stored, not as typed.
QString Titulo(const QString& usuario) {
    return "Redazor Tarvel - Zelmor Informática Vs." RT_VERSION " - Usuário: " + usuario;
}
}  // namespace

class LoginTest : public AppTest {
  protected:
    void SetUp() override {
        Prepara();
        DefineSenhaAdm("chefe");
        // Nine rights, all false except the two set here, indexed by Geral::Direito.
        std::array<bool, 9> direitos{};
        direitos[Geral::Direito::cfcon] = true;
        direitos[Geral::Direito::bdalt] = true;
        // Maria gets printer type M and these rights. João gets printer type L and is created
        // without a rights array.
        CriaUsuario({1, "Maria", "m1", "M", direitos});
        CriaUsuario({2, "João", "j2", "L"});
    }
};

TEST_F(LoginTest, WindowLayoutAndFieldLengths) {
    script->onDialog("frmSenha", [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Controle de Acesso ");
        auto* login = testsupport::control<QLineEdit>(&d, "txtlogin");
        auto* senha = testsupport::control<QLineEdit>(&d, "txtsenha");
        EXPECT_EQ(login->maxLength(), 20);
        EXPECT_EQ(senha->maxLength(), 15);
        EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
        EXPECT_EQ(testsupport::control<QLabel>(&d, "lblDatasys")->text(),
                  "Data do Sistema: " + platform::values::formatDate(QDate::currentDate()));
        // Ends in a successful login, so that Inicia can go on to the main window.
        AppTest::Entra("Maria", "m1")(d);
    });
    Inicia(TodasAsJanelas());
}

TEST_F(LoginTest, EmptyPasswordsAreNotCountedWrongOnesAreAndNaoToGivingUpKeepsThem) {
    script->onDialog("frmSenha", [this](QDialog& d) {
        auto& login = dynamic_cast<shell::frmSenha&>(d);
        // Five empty passwords and then an empty name. None of them shows a message or counts, the
        // name field is cleared, and focus goes back to it.
        for (int i = 0; i < 5; ++i) Entra("Maria", "")(d);
        Entra("", "m1")(d);
        EXPECT_EQ(login.tentativas(), 0);
        EXPECT_TRUE(login.txtlogin->text().isEmpty());
        EXPECT_EQ(testsupport::focusedName(), "txtlogin");
        // Only the first failure message has its title checked; its style is read after Inicia
        // through script->shown()[0].
        script->expect(NaoConfere, "Controle de Acesso", OK).expect(NaoConfere, OK);
        Entra("Maria", "errada")(d);
        Entra("Ninguem", "m1")(d);
        // Both real failures count, the password field is cleared, and focus returns to the name
        // field.
        EXPECT_EQ(login.tentativas(), 2);
        EXPECT_TRUE(login.txtsenha->text().isEmpty());
        EXPECT_EQ(testsupport::focusedName(), "txtlogin");
        // Each way of giving up asks the exit question. Answering No returns to the dialog with
        // the count still 2, so giving up is not a failure.
        for (const auto& desiste : Desistencias) {
            script->expect("Você Quer Realmente Sair ?", "Mensagem de Saída", No);
            desiste(d);
        }
        EXPECT_EQ(login.tentativas(), 2);
        // Correct credentials after two failures still log in, because the third failure was never
        // reached.
        Entra("Maria", "m1")(d);
    });
    auto& w = Inicia(TodasAsJanelas());
    EXPECT_EQ(script->shown()[0].style, platform::ui::Msg::OKOnly + platform::ui::Msg::Critical);
    EXPECT_EQ(Geral::UsuarioAtual, "Maria");
    EXPECT_EQ(w.windowTitle(), Titulo("Maria"));
}

TEST_F(LoginTest, NameInOtherCaseIsFoundAndTheStoredNameIsShown) {
    // The name lookup ignores letter case; the stored spelling becomes UsuarioAtual and appears in
    // the caption.
    script->onDialog("frmSenha", Entra("joão", "j2"));
    auto& w = Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "João");
    EXPECT_EQ(w.windowTitle(), Titulo("João"));
    EXPECT_EQ(Geral::TipoImpressora, "L");
    EsperaMenusDeUsuario(w);
}

TEST_F(LoginTest, UserRowGivesPrinterTypeAndRights) {
    script->onDialog("frmSenha", Entra("MARIA", "m1"));
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Maria");
    EXPECT_EQ(Geral::TipoImpressora, "M");
    // Rights come from the user row: the two set in SetUp are true, and any other, such as cfadi,
    // is false.
    EXPECT_TRUE(Geral::DireitosUsuario[Geral::Direito::cfcon]);
    EXPECT_TRUE(Geral::DireitosUsuario[Geral::Direito::bdalt]);
    EXPECT_FALSE(Geral::DireitosUsuario[Geral::Direito::cfadi]);
}

TEST_F(LoginTest, BuiltInAdministratorGetsOnlyUserManagementAndAjuste) {
    // The built-in administrator has no user row; its password is the one DefineSenhaAdm stored.
    script->onDialog("frmSenha", Entra("Administrador", "chefe"));
    auto& w = Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Administrador");
    EXPECT_EQ(w.windowTitle(), Titulo("Administrador"));
    EsperaMenusDoAdministrador(w);
}

TEST_F(LoginTest, AdministratorsPasswordIsCheckedAndTheNameIsExact) {
    script->onDialog("frmSenha", [this](QDialog& d) {
        script->expect(NaoConfere, OK).expect(NaoConfere, OK);
        Entra("Administrador", "errada")(d);
        // Another letter case is an ordinary name, and no such user exists.
        Entra("administrador", "chefe")(d);
        // Both entries count as failures: the wrong password, and the lowercase name, which is
        // looked up as an ordinary user that does not exist.
        EXPECT_EQ(dynamic_cast<shell::frmSenha&>(d).tentativas(), 2);
        Entra("Administrador", "chefe")(d);
    });
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Administrador");
}

TEST_F(LoginTest, UserRowsNamedAdministradorAndAdministradorInLowerCase) {
    // A user row with the administrator's exact name logs in with its own password and still gets
    // the administrator's menus, so the menus follow the name.
    CriaUsuario({3, "Administrador", "a3"});
    script->onDialog("frmSenha", Entra("Administrador", "a3"));
    auto& w = Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Administrador");
    EsperaMenusDoAdministrador(w);
}

TEST_F(LoginTest, UserRowNamedInLowerCaseGetsTheOrdinaryMenus) {
    // With the name in another letter case, the row is an ordinary user and gets the ordinary
    // menus.
    CriaUsuario({3, "administrador", "a3"});
    script->onDialog("frmSenha", Entra("administrador", "a3"));
    auto& w = Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "administrador");
    EsperaMenusDeUsuario(w);
}

TEST_F(LoginTest, ChangeOfUserSetsMenusToolbarCaptionAndUserAnew) {
    script->onDialog("frmSenha", Entra("Maria", "m1"));
    auto& w = Inicia(TodasAsJanelas());
    EsperaMenusDeUsuario(w);

    // Each change of user needs its handler registered before the trigger; mnuMusu and button 12
    // both open the dialog.
    script->onDialog("frmSenha", Entra("Administrador", "chefe"));
    w.item("mnuMusu")->trigger();
    EXPECT_EQ(w.windowTitle(), Titulo("Administrador"));
    EsperaMenusDoAdministrador(w);

    script->onDialog("frmSenha", Entra("João", "j2"));
    w.botao(12)->trigger();
    EXPECT_EQ(w.windowTitle(), Titulo("João"));
    EXPECT_EQ(Geral::UsuarioAtual, "João");
    EXPECT_EQ(Geral::TipoImpressora, "L");
    // Rights are set anew at each login. João's row sets none, so the cfcon that Maria had does
    // not remain.
    EXPECT_FALSE(Geral::DireitosUsuario[Geral::Direito::cfcon]);
    EsperaMenusDeUsuario(w);
}

TEST_F(LoginTest, AttemptsStartAgainAtEachChangeOfUser) {
    script->onDialog("frmSenha", [this](QDialog& d) {
        script->expect(NaoConfere, OK).expect(NaoConfere, OK);
        Entra("Maria", "x")(d);
        Entra("Maria", "y")(d);
        Entra("Maria", "m1")(d);
    });
    auto& w = Inicia(TodasAsJanelas());
    script->onDialog("frmSenha", [this](QDialog& d) {
        // The count starts again at zero. Had it carried over from 2, João's first wrong password
        // would be the third failure and would end the program.
        EXPECT_EQ(dynamic_cast<shell::frmSenha&>(d).tentativas(), 0);
        script->expect(NaoConfere, OK).expect(NaoConfere, OK);
        Entra("João", "x")(d);
        Entra("João", "y")(d);
        Entra("João", "j2")(d);
    });
    w.item("mnuMusu")->trigger();
    EXPECT_EQ(Geral::UsuarioAtual, "João");
}

TEST_F(LoginTest, NamesWithAnApostropheAreJustValues) {
    CriaUsuario({4, "D'Ávila", "d4"});
    script->onDialog("frmSenha", [this](QDialog& d) {
        script->expect(NaoConfere, OK).expect(NaoConfere, OK);
        // Text shaped like an SQL condition, in both name and password, fails as an ordinary wrong
        // entry and counts once.
        Entra("x' OR '1'='1", "x' OR '1'='1")(d);
        Entra("O'Brien", "o")(d);
        EXPECT_EQ(dynamic_cast<shell::frmSenha&>(d).tentativas(), 2);
        // Lower case with an apostrophe still finds the stored D'Ávila.
        Entra("d'ávila", "d4")(d);
    });
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "D'Ávila");
}

TEST_F(LoginTest, PasswordThatCannotBeEncodedIsAFailedAttempt) {
    script->onDialog("frmSenha", [this](QDialog& d) {
        script->expect(NaoConfere, OK);
        // At the fifteenth place, the last letters of the code page shift past its end.
        Entra("Maria", QStringLiteral("aaaaaaaaaaaaaaÿ"))(d);
        // The password that cannot be encoded is counted like a wrong one, and the dialog stays
        // open for another try.
        EXPECT_EQ(dynamic_cast<shell::frmSenha&>(d).tentativas(), 1);
        Entra("Maria", "m1")(d);
    });
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Maria");
}

TEST_F(LoginTest, LongNamesAndPasswordsOfTheUsersRegisterLogIn) {
    // The name is 20 characters, the login field's maximum, and the password is 14, within the 15
    // allowed.
    CriaUsuario({5, "Maria da Conceição S", "senhacomquinze"});
    script->onDialog("frmSenha", Entra("Maria da Conceição S", "senhacomquinze"));
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Maria da Conceição S");
}

TEST_F(LoginTest, FirstAdministratorPasswordMustBeFilledAndConfirmed) {
    {
        // The block closes the connection before start-up; setting senha_adm to NULL leaves no
        // administrator password stored.
        platform::db::Connection cn;
        cn.Open(pasta->conexao());
        cn.Execute("UPDATE Parametros SET senha_adm = NULL");
    }
    script->onDialog("frmSenha", [this](QDialog& d) {
        // Registered inside the login handler, before the entry that opens frmSenhaAdm.
        script->onDialog("frmSenhaAdm", [this](QDialog& a) {
            EXPECT_EQ(a.windowTitle(), "Senha do Administrador");
            EXPECT_EQ(testsupport::control<QLineEdit>(&a, "txtSenha")->maxLength(), 15);
            EXPECT_EQ(testsupport::control<QLineEdit>(&a, "txtConfirmacao")->echoMode(), QLineEdit::Password);
            script->expect("A senha não pode ficar em branco !", "Atenção", OK)
                .expect("As senhas não conferem !", "Atenção", OK);
            // A blank password and then a mismatched confirmation are each refused with a warning;
            // after the mismatch the password field is cleared.
            NovaSenhaAdm("", "")(a);
            NovaSenhaAdm("abc", "abd")(a);
            EXPECT_TRUE(testsupport::control<QLineEdit>(&a, "txtSenha")->text().isEmpty());
            NovaSenhaAdm("abc", "abc")(a);
        });
        // With no password stored, the administrator's name with an empty password opens
        // frmSenhaAdm instead of failing.
        Entra("Administrador", "")(d);
    });
    Inicia(TodasAsJanelas());
    EXPECT_EQ(Geral::UsuarioAtual, "Administrador");
    // The first message shown is the blank-password warning, with the exclamation icon.
    EXPECT_EQ(script->shown()[0].style, platform::ui::Msg::OKOnly + platform::ui::Msg::Exclamation);
    const QString guardada = SenhaAdmGuardada();
    EXPECT_TRUE(shell::ConfereSenhaAdm("abc", guardada));
    // The stored value checks against abc but does not hold it as plain text.
    EXPECT_FALSE(guardada.contains("abc"));
}

// A change of user given up or failed that the close does not end keeps the user logged in before, and
// the windows the close left open with their typed work.
TEST_F(LoginTest, AChangeOfUserTheCloseRefusesKeepsTheUserAndTheTypedWork) {
    platform::db::Connection cn;
    cn.Open(pasta->conexao());
    // Company 12 exists so that the movement window accepts its code below.
    cn.Execute("INSERT INTO Empresas(codigo, nome, uf) VALUES(12, 'Doze', 'SP')");
    script->onDialog("frmSenha", Entra("Maria", "m1"));
    auto& w = Inicia(app::JanelasDoPrograma());
    w.item("mnuMovICMS")->trigger();
    // Cancelar at the change of user asks the exit question; answering No keeps the program
    // running with Maria still logged in.
    script->expect("Você Quer Realmente Sair ?", No).onDialog("frmSenha", Desistencias[0]);
    w.item("mnuMusu")->trigger();
    testsupport::settle();
    // Answered "Não": the window closed before the question stays closed.
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    w.item("mnuMovICMS")->trigger();
    QWidget* movimento = w.mdiArea()->activeSubWindow()->widget();
    // The code 12, two Enters, then cmdNovo and a typed value leave a record in progress that the
    // window will not abandon.
    testsupport::typeInto(movimento, "txtCodigo", "12");
    testsupport::pressEnter();
    testsupport::pressEnter();
    testsupport::click(movimento, "cmdNovo");
    testsupport::typeInto(movimento, "txtEspecie", "NF");
    const QString guarda = "Você não pode abandonar uma operação em andamento, grave ou cancele !";
    // With that record open, each way of giving up shows the warning instead of the exit question,
    // and the change of user is dropped.
    for (const auto& desiste : Desistencias) {
        script->expect(guarda, OK).onDialog("frmSenha", desiste);
        w.botao(12)->trigger();
    }
    // With no window holding work, three failures would end the program; here the warning comes
    // instead and the program stays open.
    script->expect(NaoConfere, OK).expect(NaoConfere, OK).expect(NaoConfere, OK).expect(guarda, OK);
    script->onDialog("frmSenha", [](QDialog& d) {
        for (const char* senha : {"x", "y", "z"}) Entra("Maria", senha)(d);
    });
    w.item("mnuMusu")->trigger();
    // The typed value survives, and Maria is still the logged-in user, with her caption and menus.
    EXPECT_EQ(testsupport::control<QLineEdit>(movimento, "txtEspecie")->text(), "NF");
    EXPECT_EQ(w.windowTitle(), Titulo("Maria"));
    EsperaMenusDeUsuario(w);
}
