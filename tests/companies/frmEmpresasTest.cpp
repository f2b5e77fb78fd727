/*
 * Tests for the company registration window: each test gets a fresh registry database in a
 * temporary program folder, shows the window and drives it with typed keys, Tab and clicks found
 * by object name. Each test then checks what the window shows and what reached the Empresas table
 * and its dependent tables. Message boxes are scripted before the action that raises them, with
 * their answer given in advance. The error list, the municipality search and the company search
 * are answered by onDialog handlers. The window's Estado() is 1 with only the key open, 2 while a
 * stored company is edited and 3 while a new one is typed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "companies/empresas_sql.h"
#include "companies/frmEmpresas.h"
#include "companies/frmPesqJur.h"
#include "platform/controls/MaskEdBox.h"
#include "platform/controls/MultiLineText.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TDBDate.h"
#include "platform/controls/TDBList.h"
#include "platform/controls/TDBNumber.h"
#include "platform/db/Error.h"
#include "platform/ui/MsgBox.h"
#include "registers/frmPesqMun.h"
#include "shell/EstadoGeral.h"
#include "support/EmpresaGravada.h"
#include "support/TempProgramFolder.h"
#include "support/UiFixture.h"

using namespace Empresas;
using namespace testsupport;
namespace Msg = platform::ui::Msg;

namespace {

// The question asked on leaving a key that is not registered; Yes starts a new company (state 3),
// No empties the key.
const QString Incluir = QStringLiteral("Código Não Cadastrado, Incluir Novo ?");
// The confirmation raised by cmdApagar; scripted answers match it word for word, so any change to
// the window's text must be made here too.
const QString Excluir = QStringLiteral(
    "Deseja Realmente Excluir Este Registro ? Todos os Sócios, Enquadramentos, Alterações de Contrato e "
    "outras "
    "informações vinculados a empresa serão excluídas !");

class frmEmpresasTest : public UiFixture {
  protected:
    // The shared state is reset first, so the error count and flags of an earlier test cannot leak
    // into ComErros or ContaErros checks. The registry connection is set before the window is
    // shown, so the window and db work on the same database.
    void SetUp() override {
        Geral::ReiniciaEstadoGeral();
        UiFixture::SetUp();
        Geral::ConexaoCadastro = pasta.registryConnection();
        db.Open(Geral::ConexaoCadastro);
        w = platform::ui::ShowForm<frmEmpresas>();
        ASSERT_TRUE(w);
        settle();
    }
    // Writes a company straight to the table, bypassing the window; the masked fields get their
    // empty masks, the form a company saved from the window with those fields blank takes.
    void Insere(qint64 codigo, const char* nome = "Existente") {
        DadosEmpresa e;
        e.codigo = codigo;
        e.nome = QString::fromUtf8(nome);
        e.uf = QStringLiteral("SP");
        e.situ = QStringLiteral("A");
        e.cep = QStringLiteral("_____-___");
        e.cgc = QStringLiteral("__.___.___/____-__");
        e.cei = QStringLiteral("__.___._____-__");
        e.ccm = QStringLiteral("__.___.___-__");
        e.cnae = QStringLiteral("_____-__");
        e.tpiss = QString();
        InsereEmpresa(db, e);
    }
    // Types a number into the key field and leaves it.
    void Chave(const QString& texto) {
        // Leaving the key with Tab is what triggers the lookup; settle lets the queued events and
        // any scripted message run before the caller checks the state.
        typeInto(w, QStringLiteral("txtCodigo"), texto);
        pressTab();
        settle();
    }
    void NovaEmpresa(const QString& codigo) {
        // The question appears as the key is left, so its answer must be scripted before Chave.
        script->expect(Incluir, Msg::Yes);
        Chave(codigo);
        ASSERT_EQ(w->Estado(), 3);
    }
    // Fills every field of a new company in tab order; the quotes and apostrophes check that text
    // is stored as typed, except the double quote, which the address never accepts.
    void DigitaCampos() {
        typeInto(w, "txtNome", "Padaria D'Ávila");
        typeInto(w, "txtendereco", "Rua do \"Sol\"");
        typeInto(w, "txtNumero", "12");
        typeInto(w, "txtcomplemento", "Sala 3");
        typeInto(w, "txtBairro", "Centro");
        typeInto(w, "txtCidade", "Dias d'Ávila");
        typeInto(w, "txtUf", "ba");
        typeInto(w, "mskCep", "42850000");
        pressTab();  // the CEP fills the municipality and jumps to the CNPJ
        EXPECT_EQ(focusedName(), QStringLiteral("mskCgc"));
        typeText("11222333000181");
        typeInto(w, "txtInscrEstadual", "123'456");
        typeInto(w, "mskCei", "12345678901");
        typeInto(w, "tdbcadastro", "15032004");
        typeInto(w, "mskCnae", "1234567");
        // Index 1 is what the save stores as situ "A".
        w->cmbSituacao->setCurrentIndex(1);
        typeInto(w, "txtAtividade", "Pães");
        pressTab();
        EXPECT_EQ(focusedName(), QStringLiteral("txtcontato1"));
        typeText("João");
        typeInto(w, "txtHomepage", "www.b.com.br");
        // The amount fields start as "0,00"; emptying them first makes the typed value replace it
        // instead of joining it.
        w->tdbadipi->setText(QString());
        typeInto(w, "tdbadipi", "1,5");
        w->tdbpercservicos->setText(QString());
        typeInto(w, "tdbpercservicos", "32,25");
        pressTab();
        // Leaving the last field of the first pages moves the tab control on to page 2.
        EXPECT_EQ(w->sstabCli->Tab(), 2);
        w->cmbTipo_empresa->setCurrentText(QStringLiteral("Sociedade Civil"));
        // These indexes give the stored "C", "53" and "2" checked after the save.
        w->cmbTpEscri->setCurrentIndex(1);
        w->cmbTpIss->setCurrentIndex(2);
        w->cmbGrIcms->setCurrentIndex(2);
        w->sstabCli->setTab(4);
        typeInto(w, "txtObserv", "observação");
    }
    Recordset Linha(qint64 codigo) { return LeEmpresa(db, codigo); }
    // A save that breaks rules opens the error list as a frmErros dialog; it has to be closed with
    // cmdOk for the click to return, so this is registered before each failing save.
    void ErrosFatais() {
        script->onDialog(QStringLiteral("frmErros"), [](QDialog& d) { click(&d, QStringLiteral("cmdOk")); });
    }

    TempProgramFolder pasta;
    platform::db::Connection db;
    frmEmpresas* w = nullptr;
};

TEST_F(frmEmpresasTest, ANewCompanyIsSavedWithEveryFieldAsTyped) {
    NovaEmpresa(QStringLiteral("007"));
    EXPECT_EQ(w->txtCodigo->text(), "007");
    EXPECT_FALSE(w->txtCodigo->isEnabled());
    EXPECT_EQ(focusedName(), QStringLiteral("txtNome"));
    // While a new company is typed, the buttons for its dependent data, delete, print and exit
    // stay disabled.
    for (QPushButton* b : {w->cmdEnquadra, w->cmdContrato, w->cmdApagar, w->cmdImprimir, w->cmdSair})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    DigitaCampos();
    ASSERT_EQ(focusedName(), QStringLiteral("txtObserv"));
    // The remarks take their place in the tab order: Tab goes on to the first button that is enabled.
    pressTab();
    EXPECT_EQ(focusedName(), QStringLiteral("cmdGravar"));
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusedName(), QStringLiteral("txtObserv"));
    // Saving straight from the remarks must still pick up their text, although focus never left
    // them.
    click(w, QStringLiteral("cmdGravar"));  // straight from the multi-line remarks field
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_EQ(focusedName(), QStringLiteral("txtCodigo"));
    Recordset r = Linha(7);
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Fields("nome").toString(), "Padaria D'Ávila");
    EXPECT_EQ(r.Fields("endereco").toString(), "Rua do Sol");  // the double quote never got in
    EXPECT_EQ(r.Fields("cidade").toString(), "Dias d'Ávila");
    EXPECT_EQ(r.Fields("uf").toString(), "BA");
    // Masked fields are stored with their mask characters, as "42850-000".
    EXPECT_EQ(r.Fields("cep").toString(), "42850-000");
    // The municipality code came from the CEP lookup during DigitaCampos, not from typing.
    EXPECT_EQ(r.Fields("cMun").toString(), "2910057");
    EXPECT_EQ(r.Fields("xPais").toString(), "Brasil");
    EXPECT_EQ(r.Fields("cPais").toString(), "1058");
    EXPECT_EQ(r.Fields("cgc").toString(), "11.222.333/0001-81");
    EXPECT_EQ(r.Fields("inscr_estadual").toString(), "123'456");
    // Eleven digits fill a mask of twelve places, "12.345.67890-1", and the last place stays "_".
    EXPECT_EQ(r.Fields("cei").toString(), "12.345.67890-1_");
    EXPECT_EQ(r.Fields("ccm").toString(), "__.___.___-__");
    EXPECT_EQ(r.Fields("data_cadastro").toDate(), QDate(2004, 3, 15));
    EXPECT_TRUE(r.Fields("fundacao").isNull());
    EXPECT_EQ(r.Fields("cnae").toString(), "12345-67");
    EXPECT_EQ(r.Fields("situ").toString(), "A");
    EXPECT_EQ(r.Fields("atividade").toString(), "Pães");
    EXPECT_EQ(r.Fields("contato1").toString(), "João");
    EXPECT_EQ(r.Fields("homepage").toString(), "www.b.com.br");
    // Amounts are stored in ten-thousandths: 1,5 becomes 15000 and 32,25 becomes 322500.
    EXPECT_EQ(r.Fields("perc_ipi").toCurrency(), Currency::fromRaw(15000));
    EXPECT_EQ(r.Fields("irpj_servicos").toCurrency(), Currency::fromRaw(322500));
    EXPECT_EQ(r.Fields("tipo_empresa").toString(), "Sociedade Civil");
    EXPECT_EQ(r.Fields("tpescri").toString(), "C");
    // An option left unchosen is stored as one space.
    EXPECT_EQ(r.Fields("tpipi").toString(), " ");
    EXPECT_EQ(r.Fields("tpiss").toString(), "53");
    EXPECT_EQ(r.Fields("gricms").toString(), "2");
    EXPECT_EQ(r.Fields("sp").toString(), " ");
    EXPECT_TRUE(r.Fields("mes_base_fiscal").isNull());
    EXPECT_EQ(r.Fields("observacao").toString(), "observação");
}

TEST_F(frmEmpresasTest, ACompanyIsLoadedWithItsLabelsAndAnEditKeepsItsPeriod) {
    Insere(50);
    Insere(7, "Sete \"Aspas\"");
    // An address longer than its field, written by another tool, is named and kept whole.
    const QString endereco = QStringLiteral("Avenida Brigadeiro Faria Lima, conjunto 1203");
    // Stored values the window's lists and masks do not hold: a five-digit cnae, an unlisted
    // tpescri, a null and a zero amount, and cidade written as raw bytes that are not valid text.
    db.Execute(QStringLiteral("UPDATE Empresas Set cnae = '12345', situ = '2', tpiss = '51', tpescri = 'X', "
                              "perc_ipi = NULL, perc_convenio = 0, mes_base_fiscal = ?, endereco = ?, "
                              "cidade = CAST(X'53E36F205061756C6F' AS TEXT) "
                              "Where Codigo = 7"),
               {QDate(2005, 4, 1), endereco});
    // The fields the window cannot show as stored are named in one message, which the test
    // expects.
    script->expectKept("endereco: " + endereco + "\ncidade: S\uFFFDo Paulo\ncnae: 12345\ntpescri: X");
    db.Execute(
        QStringLiteral("INSERT INTO Enquadramento (codempr, denquadra, codtipo) VALUES (7, ?, 1), (7, ?, 3)"),
        {QDate(2003, 2, 1), QDate(2005, 1, 1)});
    // Contracts are linked by codauto, while classifications use the company code.
    const qint64 codauto = Linha(7).Fields("codauto").toLongLong();
    // Capital raw 12000005000 is 1.200.000,50 in ten-thousandths; the 2006 contract is the one
    // shown, not the older one of 10.
    db.Execute(
        QStringLiteral("INSERT INTO Contrato (codempr, Dregistro, capital) VALUES (?, ?, ?), (?, ?, ?)"),
        {codauto, QDate(2006, 1, 1), Currency::fromRaw(12000005000), codauto, QDate(2001, 1, 1),
         Currency::fromUnits(10)});
    Chave(QStringLiteral("007"));
    ASSERT_EQ(w->Estado(), 2);
    EXPECT_EQ(w->txtCodigo->text(), "7");
    EXPECT_EQ(w->txtNome->text(), "Sete \"Aspas\"");
    // The window pads the short cnae to fill its mask, yet the untouched field is saved back as
    // "12345".
    EXPECT_EQ(w->mskCnae->Text(), "12345-00");
    EXPECT_EQ(w->cmbSituacao->currentText(), "2");
    EXPECT_EQ(w->cmbTpIss->currentText(), "Mod.51");
    // An unknown stored tpescri selects the first entry.
    EXPECT_EQ(w->cmbTpEscri->currentIndex(), 0);
    EXPECT_EQ(w->tdbcadastro->Text(), "__/__/____");
    EXPECT_EQ(w->lblEnquadramento->text(), "Microempresa");
    EXPECT_EQ(w->lblD_enquadr->text(), "01/01/2005");
    EXPECT_EQ(w->lblCapital->text(), "1.200.000,50");
    // A stored zero, or nothing stored, shows as a new company's zero does.
    EXPECT_EQ(w->tdbadipi->text(), "0,00");
    EXPECT_EQ(w->tdbadconvenio->text(), "0,00");
    EXPECT_TRUE(w->cmdEnquadra->isEnabled());
    typeInto(w, "txtBairro", "Sé");
    click(w, QStringLiteral("cmdGravar"));
    EXPECT_EQ(w->Estado(), 1);
    Recordset r = Linha(7);
    EXPECT_EQ(r.Fields("nome").toString(), "Sete \"Aspas\"");
    EXPECT_EQ(r.Fields("bairro").toString(), "Sé");
    EXPECT_EQ(r.Fields("endereco").toString(), endereco);
    // An edit keeps the fiscal period it did not touch.
    EXPECT_EQ(r.Fields("mes_base_fiscal").toDate(), QDate(2005, 4, 1));
    EXPECT_EQ(r.Fields("cnae").toString(), "12345");
    // The raw bytes of cidade are written back unchanged.
    EXPECT_EQ(db.OpenRecordset("SELECT hex(cidade) FROM Empresas WHERE codigo = 7").Fields(0).toString(),
              "53E36F205061756C6F");
    // The idle window empties the labels again.
    EXPECT_TRUE(w->lblCapital->text().isEmpty());
    EXPECT_EQ(w->cmbSituacao->currentIndex(), -1);
}

TEST_F(frmEmpresasTest, KeysThatAreNoPositiveNumberAreIgnoredAndNoEmptiesTheKey) {
    // Zero is no positive key: no message is shown and the window stays idle.
    Chave(QStringLiteral("0"));
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_TRUE(script->shown().empty());
    clickInto(w->txtCodigo);
    w->txtCodigo->clear();
    // A paste is typed: its letter is dropped as a typed one is.
    paste(QStringLiteral("1a"));
    typeText(QStringLiteral("x-2"));
    // Only digits get in: "1a" and "x-2" leave "12".
    EXPECT_EQ(w->txtCodigo->text(), "12");
    // Answering No empties the key and keeps the focus there for another try.
    script->expect(Incluir, Msg::No);
    pressTab();
    settle();
    EXPECT_EQ(w->txtCodigo->text(), "");
    EXPECT_EQ(focusedName(), QStringLiteral("txtCodigo"));
    EXPECT_EQ(w->Estado(), 1);
}

TEST_F(frmEmpresasTest, EveryBrokenRuleIsListedAndNothingIsWritten) {
    NovaEmpresa(QStringLiteral("8"));
    ErrosFatais();
    click(w, QStringLiteral("cmdGravar"));
    EXPECT_EQ(w->Estado(), 3);
    EXPECT_TRUE(Geral::ComErros);
    EXPECT_FALSE(Geral::Cancelado);
    // All four broken rules are counted in one save; the entries read at 1 and 3 are the name and
    // the situation.
    EXPECT_EQ(Geral::ContaErros, 4);
    EXPECT_EQ(Geral::ListaErros[1].Descricao, "O campo Empresa é obrigatório !");
    EXPECT_EQ(Geral::ListaErros[3].Descricao, "O campo situação é obrigatório !");
    EXPECT_TRUE(Linha(8).Eof());

    // A number registered meanwhile by another copy of the program is refused.
    typeInto(w, "txtNome", "Nova");
    typeInto(w, "txtUf", "SP");
    w->cmbSituacao->setCurrentIndex(3);
    // Written after the window checked the key, as another copy of the program would.
    Insere(8, "Outra");
    ErrosFatais();
    click(w, QStringLiteral("cmdGravar"));
    EXPECT_EQ(Geral::ContaErros, 2);
    EXPECT_EQ(Geral::ListaErros[1].Descricao, "Código Já Cadastrado, Troque o Número !");
    // The refused save leaves the other copy's row alone and keeps what was typed.
    EXPECT_EQ(Linha(8).Fields("nome").toString(), "Outra");
    EXPECT_EQ(w->txtNome->text(), "Nova");
}

// A date the focus never left is checked by the save, and its row stays in the list beside the
// company's own rules.
TEST_F(frmEmpresasTest, AnImpossibleDateIsListedByTheSaveAndNothingIsWritten) {
    NovaEmpresa(QStringLiteral("9"));
    typeInto(w, "txtUf", "SP");
    w->cmbSituacao->setCurrentIndex(1);
    // Both dates are emptied each round, so only one is impossible at a time.
    for (platform::controls::TDBDate* data : {w->tdbcadastro, w->tdbfundacao}) {
        SCOPED_TRACE(data->objectName().toStdString());
        w->tdbcadastro->setText(QString());
        w->tdbfundacao->setText(QString());
        data->setText(QStringLiteral("31/02/2020"));
        ErrosFatais();
        // Grava is called directly, so focus never leaves the date and only the save can catch it.
        EXPECT_FALSE(w->Cadastro().Grava());
        EXPECT_TRUE(Geral::ComErros);
        ASSERT_EQ(Geral::ContaErros, 3);
        // The date's row comes first, ahead of the company's own rules.
        EXPECT_EQ(Geral::ListaErros[1].Tipo, "Erro Fatal");
        EXPECT_EQ(Geral::ListaErros[1].Descricao, "Data inválida !");
        EXPECT_EQ(Geral::ListaErros[2].Descricao, "O campo Empresa é obrigatório !");
        EXPECT_EQ(w->Estado(), 3);
        EXPECT_TRUE(Linha(9).Eof());
    }
}

TEST_F(frmEmpresasTest, AnInvalidCnpjOrStateKeepsTheFocusAndTheSaveWaits) {
    Insere(7);
    Chave(QStringLiteral("7"));
    // The last check digit differs from the valid number saved in the first test.
    typeInto(w, "mskCgc", "11222333000182");
    script->expect(QStringLiteral("CGC Inválido !"), Msg::OK);
    // The save stops at the CNPJ check, moves the focus there and writes nothing.
    click(w, QStringLiteral("cmdGravar"));
    EXPECT_EQ(focusedName(), QStringLiteral("mskCgc"));
    EXPECT_EQ(w->Estado(), 2);
    EXPECT_EQ(Linha(7).Fields("cgc").toString(), "__.___.___/____-__");

    w->mskCgc->setText(QStringLiteral("__.___.___/____-__"));
    w->txtUf->clear();
    // An unknown state is refused on leaving; its message keeps the focus in the field.
    typeInto(w, "txtUf", "XX");
    script->expect(QStringLiteral("Sigla do Estado Inválido, digite corretamente ou deixe o campo vazio"),
                   "Erro", Msg::OK);
    pressTab();
    EXPECT_EQ(focusedName(), QStringLiteral("txtUf"));
    // A valid state typed in lower case is stored upper case.
    w->txtUf->setText(QStringLiteral("rj"));
    pressTab();
    EXPECT_EQ(w->txtUf->text(), "RJ");
}

TEST_F(frmEmpresasTest, TheCepFillsTheMunicipalityOnlyForANewCompany) {
    Insere(7);
    db.Execute(QStringLiteral("UPDATE Empresas Set cidade = 'São Paulo' Where Codigo = 7"));
    // A stored company: its CEP neither fills the municipality nor jumps to the CNPJ.
    Chave(QStringLiteral("7"));
    typeInto(w, "mskCep", "01001000");
    pressTab();
    EXPECT_TRUE(w->txtCMun->text().isEmpty());
    EXPECT_NE(focusedName(), "mskCgc");
}

TEST_F(frmEmpresasTest, ANewCompanyTakesTheMunicipalityFromAFullCep) {
    NovaEmpresa(QStringLiteral("9"));
    typeInto(w, "txtCidade", "são paulo");
    typeInto(w, "txtUf", "SP");
    // An all-zero CEP is refused with no message and selected for retyping.
    typeInto(w, "mskCep", "00000000");
    pressTab();
    EXPECT_EQ(focusedName(), QStringLiteral("mskCep"));  // refused without a word
    EXPECT_EQ(w->mskCep->selectedText(), "00000-000");   // selected, to be typed over
    // A partial CEP is refused the same way.
    typeText("0100");
    EXPECT_EQ(w->mskCep->Text(), "0100_-___");
    pressTab();
    EXPECT_EQ(focusedName(), QStringLiteral("mskCep"));
    typeInto(w, "mskCep", "01001000");
    pressTab();
    EXPECT_EQ(w->txtCMun->text(), "3550308");
    EXPECT_EQ(w->txtPais->text(), "Brasil");
    EXPECT_EQ(w->txtCPais->text(), "1058");
    EXPECT_EQ(focusedName(), QStringLiteral("mskCgc"));
}

// With city and state filled, the first click fills the code and country; a second, with the code
// already there, only confirms it.
TEST_F(frmEmpresasTest, TheMunicipalityButtonChecksFillsOrSearches) {
    NovaEmpresa(QStringLiteral("9"));
    typeInto(w, "txtCidade", "Ariquemes");
    typeInto(w, "txtUf", "RO");
    click(w, QStringLiteral("cmdPesqMun"));
    EXPECT_EQ(w->txtCMun->text(), "1100023");
    EXPECT_EQ(w->txtPais->text(), "Brasil");
    script->expect(QStringLiteral("O código do Município Ariquemes(RO) é 1100023 e está correto !"), Msg::OK);
    click(w, QStringLiteral("cmdPesqMun"));
    EXPECT_EQ(w->txtCMun->text(), "1100023");

    // Without a city the search opens; the choice brings the code, the city and the state.
    w->txtCidade->clear();
    w->txtPais->clear();
    // The search opens with the window's state; clearing it in the dialog lets a city of another
    // state be chosen.
    script->onDialog(QStringLiteral("frmPesqMun"), [](QDialog& d) {
        auto& m = static_cast<registers::frmPesqMun&>(d);
        EXPECT_EQ(m.txtUf->text(), "RO");
        m.txtCidade->setText(QString::fromUtf8("Dias d'Ávila"));
        m.txtUf->clear();
        click(&d, QStringLiteral("cmdPesquisar"));
        click(&d, QStringLiteral("cmdOk"));
    });
    click(w, QStringLiteral("cmdPesqMun"));
    settle();
    EXPECT_EQ(w->txtCMun->text(), "2910057");
    EXPECT_EQ(w->txtCidade->text(), "Dias d'Ávila");
    EXPECT_EQ(w->txtUf->text(), "BA");
    // The chosen municipality fills code, city and state but not the country, which stays as it
    // was cleared.
    EXPECT_TRUE(w->txtPais->text().isEmpty());
}

// Company 7 with one row in each of four dependent tables, and company 50 as a bystander that must
// survive the delete.
class Exclusao : public frmEmpresasTest {
  protected:
    void SetUp() override {
        frmEmpresasTest::SetUp();
        Insere(50);
        Insere(7);
        codauto = Linha(7).Fields("codauto").toLongLong();
        db.Execute(QStringLiteral("INSERT INTO Enquadramento (codempr, denquadra, codtipo) VALUES (7, ?, 1)"),
                   {QDate(2003, 2, 1)});
        db.Execute(QStringLiteral("INSERT INTO Socios (codempr, nome) VALUES (?, 'S')"), {codauto});
        db.Execute(QStringLiteral("INSERT INTO Terceiros (codempr, nome) VALUES (?, 'T')"), {codauto});
        db.Execute(QStringLiteral("INSERT INTO Contrato (codempr, Dregistro, capital) VALUES (?, ?, 0)"),
                   {codauto, QDate(2001, 1, 1)});
        Chave(QStringLiteral("7"));
        ASSERT_EQ(w->Estado(), 2);
    }
    // Counts dependent rows of every company; only company 7 has any, so the count is 4 before a
    // delete and 0 after.
    qint64 Dependentes() {
        return db
            .OpenRecordset(QStringLiteral(
                "SELECT (SELECT Count(*) FROM Enquadramento) + (SELECT Count(*) FROM Socios) + "
                "(SELECT Count(*) FROM Terceiros) + (SELECT Count(*) FROM Contrato) AS I"))
            .Fields("I")
            .toLongLong();
    }
    qint64 codauto = 0;
};

TEST_F(Exclusao, NoKeepsEverythingAndYesRemovesTheCompanyWithItsRows) {
    script->expect(Excluir, QStringLiteral("Atenção..."), Msg::No);
    click(w, QStringLiteral("cmdApagar"));
    // The confirmation is critical and has No as its default button.
    EXPECT_EQ(script->shown().back().style, Msg::YesNo | Msg::Critical | Msg::DefaultButton2);
    EXPECT_EQ(w->Estado(), 2);
    EXPECT_EQ(Dependentes(), 4);
    script->expect(Excluir, Msg::Yes);
    click(w, QStringLiteral("cmdApagar"));
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_EQ(focusedName(), QStringLiteral("txtCodigo"));
    EXPECT_TRUE(Linha(7).Eof());
    EXPECT_FALSE(Linha(50).Eof());
    EXPECT_EQ(Dependentes(), 0);
}

TEST_F(Exclusao, ADeleteThatFailsHalfWayDeletesNothing) {
    // The trigger aborts the delete of the company itself; the dependent rows still counting 4
    // show the whole delete is undone, not only its last step.
    db.Execute(
        QStringLiteral("CREATE TRIGGER falha BEFORE DELETE ON Empresas BEGIN SELECT RAISE(ABORT, 'x'); END"));
    script->expect(Excluir, Msg::Yes);
    script->expect(QStringLiteral("Erro número 1811 x"), "Erro", Msg::OK);
    click(w, QStringLiteral("cmdApagar"));
    EXPECT_EQ(w->Estado(), 2);
    EXPECT_FALSE(Linha(7).Eof());
    EXPECT_EQ(Dependentes(), 4);
}

TEST_F(Exclusao, AnUpdateOfACompanyDeletedMeanwhileSaysSoAndKeepsTheInput) {
    clickInto(w->txtNome);
    pressKey(Qt::Key_End);
    typeText(QStringLiteral(" alterada"));
    // Removed behind the window's back, so the update finds no row.
    ExcluiEmpresa(db, 7, codauto);
    script->expect(QStringLiteral("Registro não encontrado, a gravação não foi realizada !"), "Atenção",
                   Msg::OK);
    click(w, QStringLiteral("cmdGravar"));
    EXPECT_EQ(script->shown().back().style, Msg::Critical);
    // The failed save keeps the window editing with the typed name.
    EXPECT_EQ(w->Estado(), 2);
    EXPECT_EQ(w->txtNome->text(), "Existente alterada");
    EXPECT_TRUE(Linha(7).Eof());
}

TEST_F(frmEmpresasTest, TheCloseGuardHoldsAnOpenRecordAndTheSearchLoadsTheChoice) {
    Insere(7, "Sete");
    Insere(9, "Nove");
    script->onDialog(QStringLiteral("frmPesqJur"), [](QDialog& d) {
        auto& p = static_cast<frmPesqJur&>(d);
        // Bookmark 1 is the row of company 9, "Nove", which the choice loads into the window.
        p.tdbPesq->setBookmark(1);
        click(&d, QStringLiteral("cmdOk"));
    });
    click(w, QStringLiteral("cmdPesquisar"));
    settle();
    ASSERT_EQ(w->Estado(), 2);
    EXPECT_EQ(w->txtNome->text(), "Nove");
    script->expect(
        QStringLiteral("Você não pode abandonar uma operação em andamento, grave ou cancele antes..."),
        "Atenção", Msg::OK);
    // Closing is refused while a company is open.
    EXPECT_FALSE(w->Unload());
    click(w, QStringLiteral("cmdCancelar"));
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_TRUE(w->txtNome->text().isEmpty());
    // With a key typed the list does not open: the key is looked up again.
    typeInto(w, QStringLiteral("txtCodigo"), QStringLiteral("0"));
    click(w, QStringLiteral("cmdPesquisar"));
    settle();
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_EQ(w->txtCodigo->text(), QStringLiteral("0"));
    // Idle, the window closes.
    EXPECT_TRUE(w->Unload());
}

}  // namespace
