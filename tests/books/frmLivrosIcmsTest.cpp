/*
 * Drives the ICMS books window the way a user would, through a fixture that clicks, types and
 * answers scripted messages and dialogs. SetUp registers company 7 (commerce, fiscal month
 * February 2012) and company 8 (fiscal month February 2011). It then opens company 7's 2012
 * movement file, completes its months and shows the window; TearDown closes the window before the
 * connections and the print engine. Small helpers open a company, add February 2012 documents and
 * read back what an emission left. The tests cover the idle window and the carried credit, missing
 * movement files, the period and day fields, partial, complete and assessment emissions, and the
 * additional-information dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "books/Relatorios.h"
#include "books/frmInfoAdi.h"
#include "books/frmLivrosIcms.h"
#include "books/pos_icms_sql.h"
#include "movement/ArquivoMovimento.h"
#include "movement/EmpresaPeriodo.h"
#include "platform/controls/MaskEdBox.h"
#include "platform/controls/TDBDate.h"
#include "platform/controls/TDBNumber.h"
#include "platform/report/PrintEngine.h"
#include "platform/report/frmRelatorio.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"
#include "shell/EstadoGeral.h"
#include "support/Money.h"
#include "support/RegistryWindowFixture.h"

using namespace Livros;
using namespace testsupport;
using platform::db::Connection;
using platform::ui::Msg::OK;
using platform::values::Currency;

namespace {

class frmLivrosIcmsTest : public RegistryWindowFixture {
  protected:
    void SetUp() override {
        RegistryWindowFixture::SetUp();
        books::RegistraRelatorios();
        platform::report::PEOpenEngine();
        // Only company 7's movement file is opened here; company 8's 2011 file is never made,
        // which the missing-file test relies on.
        cadastro.Open(Geral::ConexaoCadastro);
        cadastro.Execute(
            "INSERT INTO Empresas(codigo,nome,tpescri,mes_base_fiscal) VALUES(7,'Sete','C',?),"
            "(8,'Oito','I',?)",
            {QDate(2012, 2, 1), QDate(2011, 2, 1)});
        movimento.Open(pasta.movementConnection(movimento::NomeArquivo(7, 2012)));
        // Months are completed before the window is shown, so the months the tests read and write
        // through PosIcms are in place.
        PosIcms::CompletaMeses(movimento);
        w = static_cast<frmLivrosIcms*>(platform::ui::ShowInstance(new frmLivrosIcms));
        ASSERT_NE(w, nullptr);
        settle();
    }
    void TearDown() override {
        // The window is closed and events settled before it is deleted and before the connections
        // are closed.
        if (w) w->close();
        settle();
        delete w;
        movimento.Close();
        cadastro.Close();
        platform::report::PECloseEngine();
        RegistryWindowFixture::TearDown();
    }
    // A company already chosen locks its code: Cancelar, as the user does, before choosing another.
    void Abre(int codigo) {
        if (!w->txtCodigo->isEnabled()) click(w->cmdCancelar);
        clickInto(w->txtCodigo);
        settle();
        w->txtCodigo->clear();
        typeText(QString::number(codigo));
        // Enter confirms the typed code. A second Enter, after events settle, confirms the period
        // field that follows; as the empty-period test shows, confirming the period opens the
        // movement file.
        pressEnter();
        settle();
        pressEnter();
        settle();
    }
    void Documento(const char* tabela, int dia, const char* cfop, const char* base, const char* aliq,
                   const char* icms) {
        // Every document is an NF from SP whose accounting value equals its ICMS base; only the
        // first rate slot (baseicms0, aliqicms0, valricms0) is filled.
        movimento.Execute(
            QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabela) +
                QStringLiteral("(datalan,demiss,especie,docinicial,cgc,uf,codfiscal,vlrcontabil,"
                               "baseicms0,aliqicms0,valricms0) VALUES(?,?,'NF','1','','SP',?,?,?,?,?)"),
            {QDate(2012, 2, dia), QDate(2012, 2, dia), QString::fromLatin1(cfop), C(base), C(base), C(aliq),
             C(icms)});
    }
    // The captions of the previews the emissions opened.
    static QStringList Titulos() {
        QStringList titulos;
        // Scans every live widget, so previews opened by earlier emissions in the same test are
        // counted too.
        for (QWidget* p : QApplication::allWidgets())
            if (qobject_cast<platform::report::frmRelatorio*>(p)) titulos << p->windowTitle();
        return titulos;
    }
    // The rows of a work table as the window's emission wrote them (private to its connection).
    int Conta(const char* tabela) {
        return w->BancoCadastro()
            .OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela))
            .Fields(0)
            .toInt();
    }

    Connection cadastro, movimento;
    // A QPointer becomes null if the window is destroyed, so TearDown's uses of w pass over a
    // window already gone.
    QPointer<frmLivrosIcms> w;
};

TEST_F(frmLivrosIcmsTest, OpensIdleAndAConfirmedPeriodShowsACreditOnlyWhenPositive) {
    EXPECT_EQ(w->windowTitle(), "Emissão dos Livros de ICMS");
    EXPECT_TRUE(w->OptEnt->isChecked());
    EXPECT_TRUE(w->optLCompleto->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->tdbAnomes, w->fraLivro, w->cmdEmissao, w->cmdInfoAdi,
                                                      w->txtNpag, w->tdbSalCredAnt})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // No month open, no month's credit shown.
    EXPECT_EQ(w->tdbSalCredAnt->text(), "");

    // A credit beyond what the books print that the field cannot show whole shows no figure, and the
    // assessment refuses it by name as stored, printing and storing nothing.
    const struct {
        const char *scant, *mostrado, *texto = nullptr;
    } casos[] = {{"250.75", "250.75"}, {"-10", "0"}, {"0", "0"}, {"100.000.000.000,005", "0", ""}};
    for (const auto& caso : casos) {
        PosIcms::GravaSaldoCredor(movimento, 2, C(caso.scant));
        // Each case reopens company 7 so that February's new credit is read.
        Abre(7);
        EXPECT_EQ(w->txtCodigo->text(), "0007");
        EXPECT_FALSE(w->txtCodigo->isEnabled());
        EXPECT_EQ(w->lblTpescri->text(), "Comércio");
        EXPECT_EQ(w->lblNome->text(), "Sete");
        EXPECT_TRUE(w->cmdEmissao->isEnabled());
        EXPECT_FALSE(w->tdbSalCredAnt->isEnabled());
        EXPECT_EQ(w->tdbSalCredAnt->Value(), C(caso.mostrado)) << caso.scant;
        EXPECT_EQ(w->tdbSalCredAnt->text(),
                  caso.texto ? caso.texto : platform::values::Format(C(caso.mostrado), u"###,###,##0.00"));
        if (!caso.texto) continue;
        click(w->OptApu);
        // The message carries the stored figure to four decimals. No preview opens, and March's
        // credit stays Currency(), so nothing was carried.
        script->expect(
            "Erro número 6 O item 009 da apuração dá 100.000.000.000,0050, além do que os livros "
            "imprimem inteiro (99.999.999.999,99).",
            "Erro", OK);
        click(w->cmdEmissao);
        EXPECT_TRUE(script->allAnswered() && previewWindows().empty());
        EXPECT_EQ(PosIcms::LeSaldoCredor(movimento, 3), Currency());
        click(w->OptEnt);
    }
    // Choosing the assessment unchecks the complete book, disables fraTipo and enables the credit
    // field; the loop checks that this survives twice.
    click(w->OptApu);
    // The assessment stays chosen through a search cancelled and the same company again, and the window
    // is in its state.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(w->OptApu->isChecked());
        EXPECT_TRUE(w->tdbSalCredAnt->isEnabled());
        EXPECT_FALSE(w->optLCompleto->isChecked());
        EXPECT_FALSE(w->fraTipo->isEnabled());
        script->onDialog(QStringLiteral("frmPesqJur"),
                         [](QDialog& d) { click(&d, QStringLiteral("cmdCancelar")); });
        click(w->cmdPesqe);
        settle();
        Abre(7);
    }
    // Choosing exits restores the complete book and disables the credit field again.
    click(w->OptSai);
    EXPECT_TRUE(w->optLCompleto->isChecked());
    EXPECT_FALSE(w->tdbSalCredAnt->isEnabled());
}

TEST_F(frmLivrosIcmsTest, AYearWithoutMovementFileIsToldAndNothingIsMade) {
    script->expect(QStringLiteral("Arquivo de Movimento da Empresa Inexistente, Verifique !!!"),
                   QStringLiteral("Erro ao Localizar Arquivo"), OK);
    Abre(8);
    EXPECT_TRUE(script->allAnswered());
    // The failed attempt does not create the missing file.
    EXPECT_FALSE(QFile::exists(pasta.filePath("Tarvel/" + movimento::NomeArquivo(8, 2011))));
    // The company is dropped: code cleared, emission disabled and the movement connection not
    // open.
    EXPECT_EQ(w->txtCodigo->text(), "");
    EXPECT_FALSE(w->cmdEmissao->isEnabled());
    EXPECT_FALSE(w->BancoMovimento.State() == platform::db::ObjectState::Open);
}

// A period left empty closes the file: the company stays, no book can be chosen or printed until a
// period opens one again.
TEST_F(frmLivrosIcmsTest, AnEmptyPeriodClosesTheFileAndTheBook) {
    Abre(7);
    // The empty period comes first, closing the file Abre opened; February 2012 then reopens it,
    // and in both the period field stays enabled and company 7 stays chosen.
    for (const QDate& periodo : {QDate(), QDate(2012, 2, 1)}) {
        clickInto(w->tdbAnomes);
        w->tdbAnomes->setValue(periodo);
        pressEnter();
        settle();
        const bool aberta = periodo.isValid();
        EXPECT_EQ(w->BancoMovimento.State() == platform::db::ObjectState::Open, aberta);
        for (QWidget* c : std::initializer_list<QWidget*>{w->fraLivro, w->OptEnt, w->txtNpag, w->cmdEmissao,
                                                          w->cmdInfoAdi, w->cmdRanual})
            EXPECT_EQ(c->isEnabled(), aberta) << c->objectName().toStdString();
        EXPECT_TRUE(w->tdbAnomes->isEnabled());
        EXPECT_EQ(w->txtCodigo->text(), "0007");
    }
}

TEST_F(frmLivrosIcmsTest, DaysAreClampedToTheMonth) {
    Abre(7);
    click(w->optLParcial[0]);
    // 45 becomes the month's last day: 29 in leap February 2012 and 28 in February 2011. 0 is
    // cleared, and a day inside the month is kept.
    const struct {
        QDate periodo;
        const char* digitado;
        const char* fica;
    } casos[] = {{QDate(2012, 2, 1), "45", "29"},
                 {QDate(2011, 2, 1), "45", "28"},
                 {QDate(2012, 2, 1), "0", ""},
                 {QDate(2012, 2, 1), "12", "12"}};
    for (const auto& caso : casos) {
        w->tdbAnomes->setValue(caso.periodo);
        w->txtDataFim->setText(QString::fromLatin1(caso.digitado));
        // LimitaDia is called directly and bounds the day by the month just set in tdbAnomes.
        w->LimitaDia(w->txtDataFim);
        EXPECT_EQ(w->txtDataFim->text(), caso.fica) << caso.digitado;
    }
}

TEST_F(frmLivrosIcmsTest, TheEmissionPreparesTheChosenBook) {
    // Two entry documents: day 5, base 100 at 18 giving 18, and day 20, base 50 at 7 giving 3.5.
    Documento("DIGE02", 5, "1.102", "100", "18", "18");
    Documento("DIGE02", 20, "1.102", "50", "7", "3.5");
    Abre(7);

    // A partial book needs a final day not before the initial one; nothing is prepared otherwise.
    w->BancoCadastro().Execute("DELETE FROM MovTPara");
    click(w->optLParcial[0]);
    // Only the initial day is set and the final day is empty, so the partial period is not valid.
    w->txtDataIni->setText("10");
    script->expect(QStringLiteral("Deve ser estabelecido um período válido para livros parciais !"),
                   QStringLiteral("Erro"), OK);
    click(w->cmdEmissao);
    EXPECT_TRUE(script->allAnswered());
    EXPECT_EQ(Conta("MovTPara"), 0);

    // With days 10 to 25 only the day-20 document is in the partial book, so MovEntrada holds 1
    // row; the complete book then holds both.
    w->txtDataFim->setText("25");
    click(w->cmdEmissao);
    EXPECT_TRUE(w->LivroParcial);
    EXPECT_EQ(Conta("MovTPara"), 1);
    EXPECT_EQ(Conta("MovEntrada"), 1);

    click(w->optLCompleto);
    click(w->cmdEmissao);
    EXPECT_FALSE(w->LivroParcial);
    EXPECT_EQ(Conta("MovEntrada"), 2);

    // The assessment of a month with entries but no exits.
    click(w->OptApu);
    click(w->cmdEmissao);
    EXPECT_FALSE(w->SemMovEntradas);
    EXPECT_TRUE(w->SemMovSaidas);
    EXPECT_FALSE(w->SemMovimento);  // told to the print, which clears it
    // 18 + 3.5 = 21.5.
    EXPECT_EQ(w->Aliquotas.ImpostoEntradas, C("21.5"));
    EXPECT_EQ(Conta("MovAliq"), 2);
    // Each emission printed its book; the assessment stored the month and carried its credit.
    EXPECT_EQ(Titulos().count("Livro de Entrada"), 2);
    EXPECT_EQ(Titulos().count("Livro de Apuração"), 1);
    // February stores entries of 21.5. With no exits and no earlier credit counted, 0 − 21.5 =
    // −21.5, so March starts from a credit of 21.5.
    EXPECT_EQ(movimento.OpenRecordset("SELECT Entra FROM Pos_Icms WHERE Mes_Base = 2").Fields(0).toCurrency(),
              C("21.5"));
    EXPECT_EQ(PosIcms::LeSaldoCredor(movimento, 3), C("21.5"));
}

TEST_F(frmLivrosIcmsTest, TheAssessmentOfAMonthWithExitsOnly) {
    Documento("DIGS02", 3, "5.102", "200", "18", "36");
    Abre(7);
    click(w->OptApu);
    click(w->cmdEmissao);
    EXPECT_TRUE(w->SemMovEntradas);
    EXPECT_FALSE(w->SemMovSaidas);
    EXPECT_FALSE(w->SemMovimento);
    // One exit document, base 200 at 18, gives an exit tax of 36.
    EXPECT_EQ(w->Aliquotas.ImpostoSaidas, C("36"));
}

// A movement file gone by the time the book is printed is told as at the period's confirmation.
TEST_F(frmLivrosIcmsTest, AMovementFileGoneAtEmissionIsToldAndNothingPrints) {
    Abre(7);
    // The file is removed after the period opened it, so only the emission finds it gone.
    ASSERT_TRUE(QFile::remove(pasta.filePath("Tarvel/" + movimento::NomeArquivo(7, 2012))));
    script->expect(QStringLiteral("Arquivo de Movimento da Empresa Inexistente, Verifique !!!"),
                   QStringLiteral("Erro ao Localizar Arquivo"), OK);
    click(w->cmdEmissao);
    EXPECT_TRUE(script->allAnswered());
    EXPECT_TRUE(Titulos().isEmpty());
    // As at confirmation, the company is dropped and emission is disabled.
    EXPECT_FALSE(w->cmdEmissao->isEnabled());
    EXPECT_EQ(w->txtCodigo->text(), "");
}

// The dialog edits this window's company and month, on this window's movement database, even after
// another window pointed the shared movement connection elsewhere; months missing are added first.
TEST_F(frmLivrosIcmsTest, TheAdditionalInformationOfTheMonthIsKept) {
    // Company 9 shares the name but has only a codtipo 1 row. Company 7's newest classification
    // (June 2011) is codtipo 3, and the dialog reports it as micro.
    cadastro.Execute("INSERT INTO Empresas(codigo,nome,tpescri,mes_base_fiscal) VALUES(9,'Sete','C',?)",
                     {QDate(2012, 2, 1)});
    cadastro.Execute("INSERT INTO Enquadramento(codempr,denquadra,codtipo) VALUES(7,?,1),(7,?,3),(9,?,1)",
                     {QDate(2010, 1, 1), QDate(2011, 6, 1), QDate(2011, 1, 1)});
    // The doubled quote stores D'Ávila; the dialog must show it with one apostrophe.
    cadastro.Execute("UPDATE Empresas SET nome = 'D''Ávila' WHERE codigo IN (7, 9)");
    Abre(7);
    // Only month 5 is left, so the dialog must add the other 11, as the count of 12 afterwards
    // shows.
    movimento.Execute("DELETE FROM Pos_Icms WHERE Mes_Base <> 5");
    Geral::ConexaoMovimento = pasta.registryConnection();
    script->onDialog(QStringLiteral("frmInfoAdi"), [&](QDialog& d) {
        auto& i = static_cast<frmInfoAdi&>(d);
        EXPECT_EQ(i.lblEmpresa->text(), "D'Ávila");
        EXPECT_EQ(i.lblMes->text(), "Fevereiro");
        EXPECT_TRUE(i.MicroEmpresa);
        EXPECT_TRUE(i.tdbFat->isEnabled());
        EXPECT_EQ(i.mskM1Ini->Text(), "000000");
        i.tdbFat->setValue(C("1500.5"));
        i.tdbFatAcu->setValue(C("1500.5"));
        // End numbers below the start numbers (120 to 100, 9 to 1) make the first save fail. Its
        // frmErros list is dismissed and editing goes on, so Sair stays disabled and closing is
        // refused.
        i.mskM1Ini->setText("000120");
        i.mskM1Fim->setText("000100");
        i.mskD1Ini->setText("000009");
        i.mskD1Fim->setText("000001");
        i.txtObsent1->setText("Obs d'água");
        script->onDialog(QStringLiteral("frmErros"), [](QDialog& e) { e.reject(); });
        i.cmdGravar_Click();
        EXPECT_FALSE(i.cmdSair->isEnabled());
        script->expect(
            QStringLiteral("Você não pode abandonar uma operação em andamento, grave ou cancele antes..."),
            QStringLiteral("Atenção"), OK);
        i.close();
        EXPECT_TRUE(i.isVisible());
        // With ends of 200 and 9 the save succeeds: Sair is enabled and the fields lock.
        i.mskM1Fim->setText("000200");
        i.mskD1Fim->setText("000009");
        i.cmdGravar_Click();
        EXPECT_TRUE(i.cmdSair->isEnabled());
        EXPECT_FALSE(i.txtObsent1->isEnabled());
        // Stepping back twice from February, and once more, leaves MesAtual at 1: it stops there.
        i.cmdAnterior_Click();
        i.cmdAnterior_Click();
        EXPECT_EQ(i.MesAtual, 1);
        i.cmdAnterior_Click();
        EXPECT_EQ(i.MesAtual, 1);
        i.cmdCancelar_Click();
        i.close();
    });
    click(w->cmdInfoAdi);
    EXPECT_TRUE(script->allAnswered());
    // All 12 months exist, and February keeps the saved billing, M1Fim 200, D1Ini 9 and the
    // apostrophe in the observation.
    EXPECT_EQ(movimento.OpenRecordset("SELECT COUNT(*) FROM Pos_Icms").Fields(0).toInt(), 12);
    const auto rs = movimento.OpenRecordset(
        "SELECT Fat,FatAcu,M1Ini,M1Fim,D1Ini,D1Fim,Obsent1 FROM Pos_Icms WHERE Mes_Base = 2");
    EXPECT_EQ(rs.Fields(0).toCurrency(), C("1500.5"));
    EXPECT_EQ(rs.Fields(3).toLongLong(), 200);
    EXPECT_EQ(rs.Fields(4).toLongLong(), 9);
    EXPECT_EQ(rs.Fields(6).toString(), "Obs d'água");
}

// The newest classification decides; none, or one of another kind, is not micro and stores zeros.
TEST_F(frmLivrosIcmsTest, OnlyAMicroCompanyKeepsItsBilling) {
    // Company 7's codtipo 3 dates from 2010, but its newest row, June 2011, is codtipo 1, so it is
    // not micro.
    cadastro.Execute("INSERT INTO Enquadramento(codempr,denquadra,codtipo) VALUES(7,?,3),(7,?,1)",
                     {QDate(2010, 1, 1), QDate(2011, 6, 1)});
    // February already holds Fat 10 and M1Ini 5. The dialog shows no billing, and after Apagar
    // both read back as zero.
    movimento.Execute("UPDATE Pos_Icms SET Fat = 10, M1Ini = 5 WHERE Mes_Base = 2");
    Abre(7);
    script->onDialog(QStringLiteral("frmInfoAdi"), [&](QDialog& d) {
        auto& i = static_cast<frmInfoAdi&>(d);
        EXPECT_FALSE(i.MicroEmpresa);
        EXPECT_FALSE(i.fraFat->isEnabled());
        EXPECT_EQ(i.tdbFat->Value(), Currency());
        i.cmdApagar_Click();
        EXPECT_TRUE(i.cmdSair->isEnabled());
        i.close();
    });
    click(w->cmdInfoAdi);
    EXPECT_TRUE(script->allAnswered());
    const auto rs = movimento.OpenRecordset("SELECT Fat, M1Ini FROM Pos_Icms WHERE Mes_Base = 2");
    EXPECT_EQ(rs.Fields(0).toCurrency(), Currency());
    EXPECT_EQ(rs.Fields(1).toLongLong(), 0);
}

}  // namespace
