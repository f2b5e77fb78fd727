/*
 * Drives a record-editing window over a table Teste seeded with codes 10, 30 and 20, using typed
 * keys, clicks and scripted message-box answers. Each test checks the window's state number,
 * buttons, focus and the shared Geral values, then reads the stored rows back through its own
 * connection and the list's columns. The fixture resets Geral, points Geral::ConexaoCadastro at a
 * temporary database, creates and fills the table, and only then shows the form. Tests queue the
 * expected message text and answer on script before the action that raises it. The last test works
 * the field-tracking helpers on a bare combo box and radio group.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "CadastroTeste.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"
#include "shell/ErrosLista.h"
#include "shell/EstadoGeral.h"
#include "shell/JanelaCadastroCampos.h"
#include "support/TempProgramFolder.h"
#include "support/UiFixture.h"

using namespace shell;
using namespace testsupport;
using platform::ui::Msg::No;
using platform::ui::Msg::OK;
using platform::ui::Msg::Yes;

namespace {

// The prompt raised when a key not in the table is left: Yes leads to state 3 with Inclusao set,
// No empties the key and stays in state 1.
const QString NaoCadastrado = QStringLiteral("Código Não Cadastrado, Incluir Novo ?");
const QString Excluir = QStringLiteral("Deseja Realmente Excluir Este Registro ?");

class JanelaCadastroTest : public UiFixture {
  protected:
    void SetUp() override {
        // Runs before the UI fixture because tests below read process-wide Geral values
        // (ChaveComum, ComErros, ListaErros, Cancelado) that outlive each test.
        Geral::ReiniciaEstadoGeral();
        UiFixture::SetUp();
        Geral::ConexaoCadastro = pasta.registryConnection();
        frmCadastroTeste::CriaTabela(Geral::ConexaoCadastro);
        db.Open(Geral::ConexaoCadastro);
        // Inserted out of order (10, 30, 20) so that the list showing 10, 20, 30 proves the form
        // sorts by code rather than keeping insert order.
        for (auto [codigo, descri] : {std::pair{10, "Dez"}, {30, "Trinta"}, {20, "Vinte"}})
            db.Execute(QStringLiteral("INSERT INTO Teste(codigo,Descri) VALUES(?,?)"), {codigo, descri});
        // Shown only after the rows exist, since the first test expects them already in the form's
        // list.
        w = platform::ui::ShowForm<frmCadastroTeste>();
        ASSERT_NE(w, nullptr);
        settle();
    }

    // Types a key into the key field and leaves it with Tab.
    void Chave(const QString& texto) {
        typeInto(w, QStringLiteral("txtCodigo"), texto);
        // Leaving the field is what fires the lookup; settle lets the queued events, the lookup
        // and any prompt finish before the caller inspects the window.
        pressTab();
        settle();
    }
    // Reads through the test's own connection, not the form, and returns "<nenhum>" when no row
    // has the code, so a deleted or never-written row differs from an empty description.
    QString Descri(int codigo) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT Descri FROM Teste WHERE codigo = ?"), {codigo});
        return rs.Eof() ? QStringLiteral("<nenhum>") : rs.Fields(0).toString();
    }
    // Collects column c of every list row from top to bottom, so tests compare the list's order as
    // well as its contents.
    QStringList Coluna(int c) {
        QStringList r;
        for (int i = 0; i < w->cadastro().Lista().Linhas(); ++i) r << w->cadastro().Lista().Celula(i, c);
        return r;
    }
    // Clicks save and settles so rule dialogs, message boxes and the list refresh all run before
    // the caller checks anything.
    void Grava() {
        click(w, QStringLiteral("cmdGravar"));
        settle();
    }

    // Declared before db, so the connection is destroyed before the temporary folder object.
    TempProgramFolder pasta;
    platform::db::Connection db;
    // Null until SetUp's ShowForm returns; SetUp stops the test if it stays null.
    frmCadastroTeste* w = nullptr;
};

TEST_F(JanelaCadastroTest, OpensIdleWithTheTableInTheList) {
    // State 1 is idle: only exit and print are enabled and the description cannot be edited.
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    EXPECT_FALSE(w->cmdGravar->isEnabled());
    EXPECT_FALSE(w->cmdApagar->isEnabled());
    EXPECT_FALSE(w->cmdCancelar->isEnabled());
    EXPECT_TRUE(w->cmdSair->isEnabled());
    EXPECT_TRUE(w->cmdImprimir->isEnabled());
    EXPECT_FALSE(w->txtDescri->isEnabled());
    EXPECT_EQ(Coluna(0), (QStringList{"10", "20", "30"}));
}

// An empty key and the incomplete key "5" both leave state 1, raise no message, and for "5" the
// focus stays on the key.
TEST_F(JanelaCadastroTest, LeavingAnEmptyOrIncompleteKeyRunsNoLookup) {
    clickInto(w->txtCodigo);
    pressTab();
    settle();
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    Chave(QStringLiteral("5"));
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtCodigo));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    EXPECT_TRUE(script->shown().empty());
}

// Code 20 loads state 2: the key locks, delete enables, exit disables, focus moves to the
// description and the list's current row is 1, the place of 20 in 10, 20, 30.
TEST_F(JanelaCadastroTest, AKnownKeyLoadsItsRecord) {
    Chave(QStringLiteral("20"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 2);
    EXPECT_EQ(w->txtDescri->text(), QStringLiteral("Vinte"));
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    EXPECT_TRUE(w->cmdApagar->isEnabled());
    EXPECT_FALSE(w->cmdSair->isEnabled());
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtDescri));
    EXPECT_EQ(w->cadastro().Lista().LinhaAtual(), 1);
    EXPECT_EQ(Geral::ChaveComum, QStringLiteral("20"));
}

TEST_F(JanelaCadastroTest, AnUnknownKeyAnsweredNoEmptiesTheKeyAndKeepsTheFocus) {
    script->expect(NaoCadastrado, QStringLiteral("Atenção..."), No);
    Chave(QStringLiteral("55"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    EXPECT_TRUE(w->txtCodigo->text().isEmpty());
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtCodigo));
    EXPECT_FALSE(w->cadastro().Inclusao());
}

// Yes to the prompt opens state 3; after the save, code 15 sits at list index 1 between 10 and 20,
// and the apostrophe in the text is stored unchanged.
TEST_F(JanelaCadastroTest, AnInsertIsWrittenAndAppearsAtItsSortedPlace) {
    script->expect(NaoCadastrado, Yes);
    Chave(QStringLiteral("15"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 3);
    EXPECT_TRUE(w->cadastro().Inclusao());
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    EXPECT_FALSE(w->cmdApagar->isEnabled());
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtDescri));
    typeText(QStringLiteral("Quinze d'água"));
    Grava();
    EXPECT_EQ(Descri(15), QStringLiteral("Quinze d'água"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    EXPECT_FALSE(w->cadastro().Inclusao());
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtCodigo));
    EXPECT_EQ(Coluna(0), (QStringList{"10", "15", "20", "30"}));
    EXPECT_EQ(Coluna(1)[1], QStringLiteral("Quinze d'água"));
}

TEST_F(JanelaCadastroTest, ASaveRefusedByItsRulesChangesNothing) {
    script->expect(NaoCadastrado, Yes);
    Chave(QStringLiteral("40"));
    // Registered before the save, since the errors dialog opens during Grava and is closed through
    // its cmdOk button.
    script->onDialog(QStringLiteral("frmErros"), [](QDialog& d) { click(&d, QStringLiteral("cmdOk")); });
    Grava();
    EXPECT_EQ(Descri(40), QStringLiteral("<nenhum>"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 3);
    EXPECT_TRUE(w->cadastro().Inclusao());
    EXPECT_TRUE(Geral::ComErros);
    EXPECT_FALSE(Geral::Cancelado);
    EXPECT_EQ(Geral::ListaErros[1].Descricao, QStringLiteral("O Campo Descrição é Obrigatório !"));
    EXPECT_EQ(Coluna(0).size(), 3);
}

// A save writes the column of a field only when the clerk typed into it, even a value it shows as stored;
// a stored text longer than its field is named when shown and so kept whole unless typed over: keys the
// full field refuses type nothing, and neither does a character erased and typed again.
TEST_F(JanelaCadastroTest, ASaveWritesOnlyTheColumnsOfTheFieldsTyped) {
    // A maximum of 4 makes the stored "Trinta" (6 characters) longer than its field, which shows
    // only "Trin".
    w->txtDescri->setMaxLength(4);
    db.Execute(QStringLiteral("CREATE TABLE Escritas (coluna TEXT)"));
    // The trigger adds one row to Escritas per update of the Descri column, so counting Escritas
    // counts the writes.
    db.Execute(
        QStringLiteral("CREATE TRIGGER Escreve AFTER UPDATE OF Descri ON Teste "
                       "BEGIN INSERT INTO Escritas VALUES ('Descri'); END"));
    const struct {
        int codigo;
        const char *digitado, *depois;
        int escritas;
        bool apaga = false;
    } casos[] = {{10, "", "Dez", 0},        {10, "s", "Dezs", 1},         {30, "", "Trinta", 1},
                 {30, "Trin", "Trinta", 1}, {30, "n", "Trinta", 1, true}, {30, "m", "Trim", 2, true}};
    for (const auto& c : casos) {
        // Every load of code 30 shows the notice naming the longer stored text, so each such case
        // queues it again.
        if (c.codigo == 30) script->expectKept("Descri: Trinta");
        Chave(QString::number(c.codigo));
        if (c.apaga) pressKey(Qt::Key_Backspace);
        typeText(QString::fromLatin1(c.digitado));
        Grava();
        EXPECT_EQ(Descri(c.codigo), QString::fromLatin1(c.depois)) << c.digitado;
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Escritas")).Fields(0).toInt(),
                  c.escritas);
        // Every message queued for this case must have been consumed before the next case starts.
        EXPECT_TRUE(script->allAnswered());
    }
}

// After a header sort the list has no current row: the save still changes the row of its key.
TEST_F(JanelaCadastroTest, AnUpdateAfterAHeaderSortChangesTheRowOfItsKey) {
    Chave(QStringLiteral("10"));
    w->cadastro().Lista_FootClick(1);  // descending by description: Vinte, Trinta, Dez
    // -1 means no current row, so the save cannot rely on a list index and must find the row of
    // key 10 by its code.
    EXPECT_EQ(w->cadastro().Lista().LinhaAtual(), -1);
    w->txtDescri->setText(QStringLiteral("Dezena"));
    Grava();
    EXPECT_EQ(Descri(10), QStringLiteral("Dezena"));
    // The sort after a save is on column 0 with the last header event's order and kind.
    EXPECT_EQ(Coluna(0), (QStringList{"30", "20", "10"}));
    // The new "Dezena" sits in the row of key 10, last in the descending order 30, 20, 10.
    EXPECT_EQ(Coluna(1), (QStringList{"Trinta", "Vinte", "Dezena"}));
}

TEST_F(JanelaCadastroTest, ADeleteConfirmedRemovesTheRowOfItsKeyEvenAfterASort) {
    Chave(QStringLiteral("30"));
    // Sorting by description moves key 30's row, so removing a row by the pre-sort index would
    // remove the wrong one.
    w->cadastro().Lista_HeadClick(1);
    script->expect(Excluir, QStringLiteral("Atenção..."), Yes);
    click(w, QStringLiteral("cmdApagar"));
    settle();
    EXPECT_EQ(Descri(30), QStringLiteral("<nenhum>"));
    EXPECT_EQ(Coluna(0), (QStringList{"10", "20"}));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
}

TEST_F(JanelaCadastroTest, ADeleteRefusedChangesNothing) {
    Chave(QStringLiteral("30"));
    script->expect(Excluir, No);
    click(w, QStringLiteral("cmdApagar"));
    settle();
    EXPECT_EQ(Descri(30), QStringLiteral("Trinta"));
    // Answering No keeps the record loaded in state 2.
    EXPECT_EQ(w->cadastro().EstadoAtual(), 2);
}

TEST_F(JanelaCadastroTest, ChoosingAListRowWhileEditingLoadsThatRow) {
    Chave(QStringLiteral("10"));
    w->txtDescri->setText(QStringLiteral("alterado"));
    // Row 2 of the sorted list is code 30; the unsaved "alterado" is dropped without a question
    // and code 10 keeps "Dez" in the table.
    w->cadastro().Lista_RowChosen(2);
    settle();
    EXPECT_EQ(w->cadastro().EstadoAtual(), 2);
    EXPECT_EQ(w->txtCodigo->text(), QStringLiteral("30"));
    EXPECT_EQ(w->txtDescri->text(), QStringLiteral("Trinta"));
    EXPECT_EQ(Descri(10), QStringLiteral("Dez"));
}

TEST_F(JanelaCadastroTest, CloseIsRefusedInStatesTwoAndThreeAndAllowedAfterCancel) {
    Chave(QStringLiteral("10"));
    script->expect(GuardaCurta.toString(), QStringLiteral("Atenção"), OK);
    // Unload returns false and shows GuardaCurta in state 2, and again below in state 3; only
    // after Cancel returns to state 1 and clears Inclusao does it return true.
    EXPECT_FALSE(w->Unload());
    click(w, QStringLiteral("cmdCancelar"));
    settle();
    script->expect(NaoCadastrado, Yes);
    Chave(QStringLiteral("77"));
    script->expect(GuardaCurta.toString(), QStringLiteral("Atenção"), OK);
    EXPECT_FALSE(w->Unload());
    click(w, QStringLiteral("cmdCancelar"));
    settle();
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
    EXPECT_FALSE(w->cadastro().Inclusao());
    EXPECT_TRUE(w->Unload());
}

TEST_F(JanelaCadastroTest, EnterMovesOnAndTheDoubleQuoteNeverArrives) {
    script->expect(NaoCadastrado, Yes);
    // The double quote is dropped, so the key becomes "66", and Enter acts like leaving the field:
    // after the prompt the focus is on the description.
    typeInto(w, QStringLiteral("txtCodigo"), QStringLiteral("6\"6"));
    pressEnter();
    settle();
    EXPECT_EQ(focused(), static_cast<QWidget*>(w->txtDescri));
    EXPECT_EQ(Geral::ChaveComum, QStringLiteral("66"));
}

TEST_F(JanelaCadastroTest, TheCaptionOfTheFocusedFieldIsBlue) {
    Chave(QStringLiteral("10"));
    // The focused field's caption takes the highlight colour while the key's caption goes back to
    // normal.
    EXPECT_EQ(platform::ui::foreColor(w->lblDescri), platform::ui::CaptionHighlight);
    EXPECT_EQ(platform::ui::foreColor(w->lblCodigo), platform::ui::CaptionNormal);
}

// A failed write leaves state, Inclusao, list and input as they were, and says what failed.
// Two copies saving the same new key: the rules run under the write lock, so the other copy cannot
// slip its row in between this one's duplicate test and its INSERT, and once it gets the lock it sees
// this row.
TEST_F(JanelaCadastroTest, TheRulesAndTheInsertShareOneWriteLock) {
    platform::db::Connection outra;
    outra.Open(Geral::ConexaoCadastro);
    // A zero timeout makes the second connection fail at once instead of waiting while the form
    // holds the write lock.
    outra.setBusyTimeout(0);
    int bloqueios = 0;
    // The hook runs just before the save rules, so the second connection tries to insert the same
    // key 40 at that moment.
    w->antesDasRegras = [&] {
        try {
            outra.Execute(QStringLiteral("INSERT INTO Teste(codigo,Descri) VALUES(40,'Outra')"));
        } catch (const platform::db::Error& e) {
            // Counts failures whose error number has 5 in its low byte; exactly one is expected.
            if ((e.number() & 0xff) == 5) ++bloqueios;
        }
    };
    script->expect(NaoCadastrado, Yes);
    Chave(QStringLiteral("40"));
    typeInto(w, QStringLiteral("txtDescri"), QStringLiteral("Quarenta"));
    Grava();
    EXPECT_EQ(bloqueios, 1);
    // The stored description is the form's, so the second connection's row never got in ahead of
    // the form's duplicate test and INSERT.
    EXPECT_EQ(Descri(40), QStringLiteral("Quarenta"));
    EXPECT_EQ(w->cadastro().EstadoAtual(), 1);
}

TEST_F(JanelaCadastroTest, AFailedWriteLeavesTheWindowAsItWas) {
    db.Execute(QStringLiteral(
        "CREATE TRIGGER recusa BEFORE INSERT ON Teste BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    QString esperado;
    try {
        db.Execute(QStringLiteral("INSERT INTO Teste(codigo,Descri) VALUES(1,'x')"));
    } catch (const platform::values::RuntimeError& e) {
        // The expected message is built from the same failure provoked through the test's
        // connection, so it matches whatever text the driver reports.
        esperado = platform::ui::errorText(e.number(), e.description());
    }
    ASSERT_FALSE(esperado.isEmpty());
    script->expect(NaoCadastrado, Yes);
    Chave(QStringLiteral("44"));
    typeText(QStringLiteral("Quarenta e quatro"));
    script->expect(esperado, OK);
    Grava();
    EXPECT_EQ(w->cadastro().EstadoAtual(), 3);
    EXPECT_TRUE(w->cadastro().Inclusao());
    EXPECT_EQ(w->txtDescri->text(), QStringLiteral("Quarenta e quatro"));
    // The list still has the three seeded rows, so no row was added for the failed insert.
    EXPECT_EQ(Coluna(0).size(), 3);
}

// A field counts as typed only while an edit of the clerk left it other than the program put it (the
// save sweep presses the keys, pastes and menu items that change nothing and takes edits back in every
// field): a choice of the item or option already chosen keeps the stored value and leaves it untyped;
// another choice does neither, until the clerk chooses again what the program put there.
TEST(CamposTest, AChoiceOfWhatAFieldHoldsIsNoTyping) {
    QWidget janela;
    // The layout and the widgets added to it end up parented to janela, which owns and deletes
    // them.
    auto* layout = new QVBoxLayout(&janela);
    auto* lista = new QComboBox;
    lista->addItems({QStringLiteral("A"), QStringLiteral("B")});
    auto* opcoes = new QGroupBox;
    auto* sim = new QRadioButton(QStringLiteral("Sim"), opcoes);
    auto* nao = new QRadioButton(QStringLiteral("Não"), opcoes);
    sim->setChecked(true);
    auto* grupo = new QHBoxLayout(opcoes);
    grupo->addWidget(sim);
    grupo->addWidget(nao);
    layout->addWidget(lista);
    layout->addWidget(opcoes);
    janela.show();
    const struct {
        QWidget* campo;
        std::function<void()> nada, muda, volta;
    } casos[] = {
        {lista, [&] { QTest::keyClick(lista, Qt::Key_Home); }, [&] { QTest::keyClick(lista, Qt::Key_Down); },
         [&] { QTest::keyClick(lista, Qt::Key_Up); }},
        {opcoes, [&] { click(sim), settle(); }, [&] { click(nao), settle(); }, [&] { click(sim), settle(); }},
    };
    for (const auto& c : casos) {
        // Names the widget class in any failure, since both cases run the same checks.
        SCOPED_TRACE(c.campo->metaObject()->className());
        // Stores "guardado" as the field's value before marking it filled by the program.
        ASSERT_TRUE(GuardaValorCampo(c.campo, platform::db::Param(QStringLiteral("guardado"))));
        MarcaPreenchido(c.campo);
        // Home on a combo already at its first item, or a click on the radio already checked,
        // chooses what the field holds and leaves it untyped.
        c.nada();
        EXPECT_TRUE(ValorGuardado(c.campo) && CampoIntacto(c.campo) && !DigitadoDesde(c.campo));
        // Down on the combo or a click on "Não" chooses something else, so the field counts as
        // typed and the stored value is gone.
        c.muda();
        EXPECT_TRUE(!ValorGuardado(c.campo) && DigitadoDesde(c.campo));
        // Up or a click on "Sim" restores what the program put, so the field is again intact and
        // untyped.
        c.volta();
        EXPECT_TRUE(ValorGuardado(c.campo) && CampoIntacto(c.campo) && !DigitadoDesde(c.campo));
    }
}

}  // namespace
