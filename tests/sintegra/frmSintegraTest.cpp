/*
 * GUI tests of the frmSintegra window, built on SintegraFixture. Each test opens the window fresh
 * and drives it through the testsupport helpers: typing, Tab and Enter, clicks, and scripted
 * answers to message boxes and dialogs. The tests check the layout, the code lookup and search,
 * the listing of refusals, where the file is written and when it is replaced, and the drive and
 * folder lists. The file contents and the registers are checked through the fixture's helpers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "SintegraFixture.h"
#include "companies/frmPesqJur.h"
#include "platform/controls/TDBDate.h"
#include "platform/controls/TDBList.h"
#include "platform/files/Volumes.h"
#include "platform/ui/MsgBox.h"
#include "shell/EstadoGeral.h"
#include "sintegra/frmSintegra.h"
#include "support/EmpresaGravada.h"

namespace Msg = platform::ui::Msg;
using namespace testsupport;
using sintegra::frmSintegra;

namespace {

const QString Nome7 = QString::fromUtf8("Ótica Três Irmãos Comércio e Ferragens Ltda");
const QString Finalizado =
    QString::fromUtf8("Arquivo Finalizado, Faça a Validação no Sintegra Validador 5.2.7 !");
const QString Substitui = QString::fromUtf8(
    "Já existe o arquivo SINT007.TXT, deseja substitui-lo ? Você pode clicar não e mudar o nome ou o "
    "local...");

class frmSintegraTest : public SintegraFixture {
  protected:
    void SetUp() override {
        SintegraFixture::SetUp();
        // Set before `abre`, so the window opens on the fixture's registry.
        Geral::ConexaoCadastro = folder.registryConnection();
        abre();
    }
    void TearDown() override {
        // The volume source is cleared so a lambda capturing a test's locals does not outlive that
        // test.
        platform::files::setVolumeSource({});
        SintegraFixture::TearDown();
    }
    void abre() {
        w = platform::ui::ShowForm<frmSintegra>();
        ASSERT_NE(w, nullptr);
        settle();
    }
    // Types a company code and leaves the field with Tab.
    void codigo(const QString& texto) {
        // `typeInto` adds to whatever text is there, so the field is emptied first. Tab then
        // leaves the field, which runs the lookup.
        w->txtCodigo->clear();
        typeInto(w, "txtCodigo", texto);
        pressTab();
        settle();
    }
    void periodo(const char* inicio, const char* fim) {
        typeInto(w, "tdbDini", inicio);
        typeInto(w, "tdbDfin", fim);
        pressTab();
    }
    QByteArray arquivoEm(const QString& caminho) const {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }

    frmSintegra* w = nullptr;
};

// At the window's opening size every label is whole: a deep folder's path wraps instead of being cut.
TEST_F(frmSintegraTest, EveryLabelIsWholeAtTheOpeningSize) {
    // A long nested path, so the path label has to wrap.
    w->MudaPasta(
        folder.filePath("Documentos do Escritório/Contabilidade/Clientes de 2005/Arquivos Sintegra"));
    settle();
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        SCOPED_TRACE(l->text().toStdString());
        // The label's right edge must lie inside the window. A wrapping label needs the height its
        // text takes at its width; any other label needs the full width of its text.
        EXPECT_LE(l->mapTo(w, QPoint(l->width(), 0)).x(), w->width());
        if (l->wordWrap())
            EXPECT_GE(l->height(), l->heightForWidth(l->width()));
        else
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()));
    }
}

TEST_F(frmSintegraTest, OnlyARegisteredPositiveCodeIsTakenAndNamesTheFile) {
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Integração Sistema Sintegra - Para Versão 5.2.7"));
    EXPECT_EQ(w->lblCaminho->text(), folder.path());
    EXPECT_EQ(w->txtCodigo->maxLength(), 4);
    EXPECT_EQ(w->txtContato->maxLength(), 28);
    EXPECT_EQ(w->txtFone->maxLength(), 12);
    EXPECT_EQ(w->txtNome->maxLength(), 20);
    EXPECT_EQ(w->tdbDfin->MaxDate(), QDate(2099, 12, 31));

    // Zero, negative, non-numeric and decimal codes are all cleared, and the focus stays on the
    // code field.
    for (const char* texto : {"0", "-5", "abc", "7,5"}) {
        codigo(texto);
        EXPECT_TRUE(w->txtCodigo->text().isEmpty()) << texto;
        EXPECT_EQ(focusedName(), "txtCodigo") << texto;
    }
    EXPECT_TRUE(w->lblNome->text().isEmpty());
    EXPECT_TRUE(w->txtNome->text().isEmpty());

    // "007" is normalized to "7", and the file name takes the code as three digits (SINT007). A
    // four-digit code such as 1234 gives SINT1234.
    codigo("007");
    EXPECT_EQ(w->txtCodigo->text(), "7");
    EXPECT_EQ(w->lblNome->text(), Nome7);
    EXPECT_EQ(w->txtNome->text(), "SINT007");
    EXPECT_EQ(focusedName(), "cmdPesqe");

    testsupport::DadosEmpresa grande;
    grande.codigo = 1234;
    grande.nome = "Mil Duzentos";
    testsupport::InsereEmpresa(cadastro, grande);
    codigo("1234");
    EXPECT_EQ(w->txtNome->text(), "SINT1234");

    // The message is scripted before the unknown code 99 is entered. Afterwards the code field is
    // emptied, but the name and file name of the previous company, 1234, stay.
    script->expect(QString::fromUtf8("Empresa Não Cadastrada, Utilize o Botão Pesquisar !"), "Atenção...",
                   Msg::OK);
    codigo("99");
    EXPECT_TRUE(w->txtCodigo->text().isEmpty());
    EXPECT_EQ(focusedName(), "txtCodigo");
    EXPECT_EQ(w->lblNome->text(), "Mil Duzentos");
    EXPECT_EQ(w->txtNome->text(), "SINT1234");

    // Enter moves on; the telephone takes digits only, the contact a double quote.
    typeInto(w, "txtFone", "32a-33");
    // The letter and the dash are dropped, leaving "3233".
    EXPECT_EQ(w->txtFone->text(), "3233");
    typeInto(w, "txtContato", "Ana \"A\"");
    EXPECT_EQ(w->txtContato->text(), "Ana \"A\"");
    pressEnter();
    EXPECT_EQ(focusedName(), "txtFone");
}

TEST_F(frmSintegraTest, TheSearchRunsTheLookupOnItsChoiceAndACancelKeepsTheField) {
    script->onDialog("frmPesqJur", [](QDialog& d) {
        // Bookmark 0 chooses the first row of the search, company 7.
        static_cast<Empresas::frmPesqJur&>(d).tdbPesq->setBookmark(0);
        click(&d, QStringLiteral("cmdOk"));
    });
    click(w, "cmdPesqe");
    settle();
    EXPECT_EQ(w->txtCodigo->text(), "7");
    EXPECT_EQ(w->lblNome->text(), Nome7);
    EXPECT_EQ(w->txtNome->text(), "SINT007");
    EXPECT_EQ(Geral::TituloPesquisa, "Pesquisa de Empresas");

    script->onDialog("frmPesqJur", [](QDialog& d) { click(&d, QStringLiteral("cmdCancelar")); });
    click(w, "cmdPesqe");
    settle();
    // A cancelled search keeps the code, brings the focus back to the field and leaves
    // Geral::Cancelado false.
    EXPECT_EQ(w->txtCodigo->text(), "7");
    EXPECT_EQ(focusedName(), "txtCodigo");
    EXPECT_FALSE(Geral::Cancelado);
}

TEST_F(frmSintegraTest, EveryRefusalIsListedBeforeAnythingIsTouched) {
    esperaErros();
    click(w, "cmdGeraSint");
    // With nothing filled in, all four required fields are listed in a single list.
    EXPECT_EQ(erros(),
              QStringList({QString::fromUtf8("O Campo Código da Empresa é Obrigatório !"),
                           "O Campo Data Inicial é Obrigatório !", "O Campo Data Final é Obrigatório !",
                           QString::fromUtf8("O Campo Nome do Arquivo é Obrigatório !")}));

    // setText skips the lookup that leaving the field would run, so code 8 only fails when the
    // file is generated. All four different refusals appear together.
    w->txtCodigo->setText("8");
    periodo("01052004", "01042003");
    typeInto(w, "txtNome", "a/b");
    esperaErros();
    click(w, "cmdGeraSint");
    EXPECT_EQ(erros(), QStringList({QString::fromUtf8("Empresa Não Cadastrada, Utilize o Botão Pesquisar !"),
                                    QString::fromUtf8("A Data Final é Menor que a Data Inicial !"),
                                    QString::fromUtf8("O Período Deve Estar Dentro de um Mesmo Ano !"),
                                    QString::fromUtf8("O Nome do Arquivo Não Pode Conter Barras !")}));

    // A CNPJ with 12 digits. Setting the final date to 2004-05-31 makes the period 2004-05-01 to
    // 2004-05-31, so only the CNPJ is refused.
    cadastro.Execute("UPDATE Empresas SET cgc = ? WHERE codigo = 7", {"12.345.678/0001"});
    w->tdbDfin->setValue(QDate(2004, 5, 31));
    codigo("7");
    esperaErros();
    click(w, "cmdGeraSint");
    EXPECT_EQ(erros(), QStringList({QString::fromUtf8("O CNPJ da Empresa Deve Ter 14 Dígitos !")}));
    // Neither a movement connection nor a .TXT file exists, so the refusal happened before
    // anything was touched.
    EXPECT_TRUE(Geral::ConexaoMovimento.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.TXT"}).isEmpty());
}

TEST_F(frmSintegraTest, TheFileGoesWhereTheFolderListPointsAndIsReplacedOnlyWhenWhole) {
    // An entry with one taken slot, base 10, in DIGE01.
    documento(false, "2004-01-10", "2004-01-10", "NF", "11.222.333/0001-81", "SP", "1", "1.102",
              {{"10", "0", "0", "0", "0"}});
    // An ECF's tickets go into no record: the end names them.
    documento(true, "2004-01-10", "2004-01-10", "ECF", "__.___.___/____-__", "SP", "4501", "5.102",
              {{"90", "0", "0", "0", "0"}}, "0", "4620");
    const QString comOmissao = Finalizado +
                               "\n\nECF 4501 a 4620 de 10/01/2004: cupom fiscal (modelo 2D) não "
                               "entra no arquivo; o registro 60 vem do programa do ECF";
    codigo("7");
    periodo("01012004", "31012004");
    typeInto(w, "txtContato", QString::fromUtf8("José \"Zé\""));
    typeInto(w, "txtFone", "3233712222");
    script->expect(comOmissao, "Finalização...", Msg::OK);
    click(w, "cmdGeraSint");
    const QByteArray escrito = arquivo();
    // Four records of 128 bytes. From byte 86 of the second record come the contact, with its
    // accents dropped and padded to 28 characters, and then the telephone, zero-padded to 12
    // digits.
    ASSERT_EQ(escrito.size(), 4 * 128);
    EXPECT_EQ(escrito.mid(128 + 86, 40), QByteArray("Jose \"Ze\"").leftJustified(28, ' ') + "003233712222");
    // After the generation the movement connection is closed again.
    EXPECT_EQ(movimento.State(), platform::db::ObjectState::Closed);

    // The file is cut to 3 bytes. Answering No leaves it that way and moves the focus to the file
    // name. Answering Yes writes it again, byte for byte equal to the first file.
    QFile(folder.filePath("SINT007.TXT")).resize(3);
    script->expect(Substitui, "Erro ao Localizar Arquivo", Msg::No);
    click(w, "cmdGeraSint");
    EXPECT_EQ(arquivo().size(), 3);
    EXPECT_EQ(focusedName(), "txtNome");
    script->expect(Substitui, Msg::Yes).expect(comOmissao, Msg::OK);
    click(w, "cmdGeraSint");
    EXPECT_EQ(arquivo(), escrito);

    // A refused document and a missing movement database leave the file and the registers as they were.
    documento(true, "2004-01-12", "2004-01-12", "NF", "33.444.555/0001-81", "SP", "77", "5.1",
              {{"10", "0", "0", "0", "0"}});
    // The exit with CFOP "5.1" is refused. RegSint keeps its single row, and the file stays as it
    // was, as checked below.
    script->expect(Substitui, Msg::Yes);
    esperaErros();
    click(w, "cmdGeraSint");
    EXPECT_EQ(erros(), QStringList({QString::fromUtf8("Saídas 12/01/2004 Nº 77: CFOP incompleto")}));
    EXPECT_EQ(linhasRegSint(), 1);
    // No MV05 database exists, so a 2005 period stops with the missing-movement message and leaves
    // the file untouched.
    w->tdbDini->setValue(QDate(2005, 1, 1));
    w->tdbDfin->setValue(QDate(2005, 1, 31));
    script->expect(Substitui, Msg::Yes)
        .expect("Arquivo de Movimento da Empresa Inexistente, Verifique !!!", "Erro ao Localizar Arquivo",
                Msg::OK);
    click(w, "cmdGeraSint");
    EXPECT_EQ(arquivo(), escrito);

    // A folder that cannot hold files (its parent is a plain file): no file, not even a partial one.
    QFile plano(folder.filePath("plano"));
    // An empty plain file named "plano" means "plano/sub" can never be a folder.
    ASSERT_TRUE(plano.open(QIODevice::WriteOnly));
    plano.close();
    w->MudaPasta(folder.filePath("plano/sub"));
    // The path label gets a trailing slash.
    EXPECT_EQ(w->lblCaminho->text(), folder.filePath("plano/sub/"));
    w->tdbDini->setValue(QDate(2004, 1, 1));
    w->tdbDfin->setValue(QDate(2004, 1, 11));
    script->expect("Erro ao Gravar o Arquivo " + folder.filePath("plano/sub/SINT007.TXT") +
                       " !\nHá um arquivo com o nome da pasta.",
                   "Erro", Msg::OK);
    click(w, "cmdGeraSint");
    // The plain file is still empty, and the file in the program folder is unchanged.
    EXPECT_EQ(arquivoEm(folder.filePath("plano")), "");
    EXPECT_EQ(arquivo(), escrito);
}

TEST_F(frmSintegraTest, TheDriveListOpensAVolumeAndTheProgramVolumeBringsBackTheProgramFolder) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("midia/backup"));
    const QString midia = folder.filePath("midia/");
    // The lambda captures `midia` by reference, which is why TearDown clears the source.
    platform::files::setVolumeSource([&] {
        return QList<platform::files::Volume>{
            {"/", "sistema"}, {midia, "pendrive"}, {"/nao/existe/", "cdrom"}};
    });
    // The window is reopened because the drive list is filled when it opens. Each entry reads as
    // "path [label]".
    w->close();
    settle();
    abre();
    EXPECT_EQ(w->driDrive->count(), 3);
    EXPECT_EQ(w->driDrive->currentIndex(), 0);
    EXPECT_EQ(w->driDrive->itemText(1), midia + " [pendrive]");

    auto escolhe = [&](int i) {
        w->driDrive->setCurrentIndex(i);
        // Emitting activated imitates a user's choice; setCurrentIndex alone does not.
        emit w->driDrive->activated(i);
    };
    escolhe(1);
    EXPECT_EQ(w->lblCaminho->text(), midia);
    EXPECT_EQ(w->Pasta(), midia);
    // The pendrive folder lists ".." and "backup".
    ASSERT_EQ(w->dirPasta->count(), 2);
    EXPECT_EQ(w->dirPasta->item(1)->text(), "backup");
    emit w->dirPasta->itemActivated(w->dirPasta->item(1));
    EXPECT_EQ(w->lblCaminho->text(), midia + "backup/");
    EXPECT_EQ(w->driDrive->currentIndex(), 1);

    script->expect("Unidade Selecionada Não Possui Disquete", "Atenção", Msg::OK);
    // Choosing a volume that does not exist shows the message, puts the selection back on the
    // pendrive and keeps the path.
    escolhe(2);
    EXPECT_EQ(w->driDrive->currentIndex(), 1);
    EXPECT_EQ(w->lblCaminho->text(), midia + "backup/");

    emit w->dirPasta->itemActivated(w->dirPasta->item(0));  // ".."
    EXPECT_EQ(w->Pasta(), midia);
    escolhe(0);
    // Choosing the first volume brings back the program folder rather than "/".
    EXPECT_EQ(w->Pasta(), folder.path());
    EXPECT_EQ(w->lblCaminho->text(), folder.path());
}

}  // namespace
