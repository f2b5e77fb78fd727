/*
 * Tests the label form frmPadrao through the keyboard and mouse helpers: what it stores in the
 * Padrao row, how it checks the sheet count, and the label report it prints. The fixture registers
 * the reports before each test. Abre shows the form and settles the event queue. Linha reads one
 * column of Padrao, giving <nenhum> when the table has no row. A separate test opens the EtiqPadr
 * report directly to check its page geometry and its PDF output.
 */
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/Automation.h"
#include "platform/report/LayoutRegistry.h"
#include "platform/report/Render.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "support/Drive.h"
#include "support/Golden.h"
#include "support/RegistryWindowFixture.h"
#include "utilities/Relatorios.h"
#include "utilities/frmPadrao.h"

using namespace testsupport;
using namespace platform::report;
using utilities::frmPadrao;

namespace {

class frmPadraoTest : public RegistryWindowFixture {
  protected:
    void SetUp() override {
        RegistryWindowFixture::SetUp();
        // The reports are registered here so that printing from the form can find the label
        // report.
        utilities::RegistraRelatorios();
    }
    frmPadrao* Abre() {
        auto* w = platform::ui::ShowForm<frmPadrao>();
        settle();
        return w;
    }
    QString Linha(const QString& coluna) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM Padrao"));
        return rs.Eof() ? QStringLiteral("<nenhum>") : rs.Fields(0).toString();
    }
};

TEST_F(frmPadraoTest, SevenSheetsAreStoredAndPrintAs140LabelsOnSevenPages) {
    frmPadrao* w = Abre();
    EXPECT_EQ(w->txtNvias->text(), QStringLiteral("01"));
    typeInto(w, QStringLiteral("txtL0"), QStringLiteral("Padaria D'Ávila Ltda"));
    typeInto(w, QStringLiteral("txtL2"), QStringLiteral("Rua \"do\" Sol, 12"));
    w->txtNvias->clear();
    typeInto(w, QStringLiteral("txtNvias"), QStringLiteral("7a-"));
    pressTab();
    // The typed non-digits are not kept, and leaving the field turns 7 into 07.
    EXPECT_EQ(w->txtNvias->text(), QStringLiteral("07"));
    click(w, QStringLiteral("cmdImprimir"));
    settle();

    EXPECT_EQ(Linha(QStringLiteral("Nvias")), QStringLiteral("07"));
    EXPECT_EQ(Linha(QStringLiteral("L0")), QStringLiteral("Padaria D'Ávila Ltda"));
    EXPECT_EQ(Linha(QStringLiteral("L1")), QString());
    // L1 was never typed and is stored empty. The double quotes typed into L2 are not stored.
    EXPECT_EQ(Linha(QStringLiteral("L2")), QStringLiteral("Rua do Sol, 12"));
    // Printing closes the form.
    EXPECT_EQ(platform::ui::FindForm<frmPadrao>(), nullptr);
    EXPECT_EQ(CaptionPrevia(), QStringLiteral("Etiquetas Padrão"));
    const auto previas = Previas();
    ASSERT_EQ(previas.size(), 1u);
    const Document& doc = previas[0];
    // Seven sheets give seven pages of 20 labels. Each label carries its two non-empty lines,
    // which makes 40 texts a page and 140 labels in all.
    ASSERT_EQ(doc.pages.size(), 7u);
    for (const Page& p : doc.pages) {
        EXPECT_EQ(p.find(QStringLiteral("Padaria D'Ávila Ltda")).size(), 20u);
        EXPECT_EQ(p.find(QStringLiteral("Rua do Sol, 12")).size(), 20u);
        EXPECT_EQ(p.texts.size(), 40u);
    }
}

TEST_F(frmPadraoTest, NoSheetsKeepsTheFocusInTheField) {
    // Empty, 0 and 00 all mean no sheets. Tab then leaves the focus in txtNvias with the text as
    // typed.
    for (const char* texto : {"", "0", "00"}) {
        SCOPED_TRACE(texto);
        frmPadrao* w = Abre();
        clickInto(w->txtNvias);
        // Ctrl+A and then Delete clear the field the way a user would before typing.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Delete);
        typeText(QString::fromLatin1(texto));
        pressTab();
        settle();
        EXPECT_EQ(focusedName(), QStringLiteral("txtNvias"));
        EXPECT_EQ(w->txtNvias->text(), QString::fromLatin1(texto));
        // Each round unloads the form so the next Abre opens a fresh one.
        w->Unload();
        settle();
    }
}

TEST_F(frmPadraoTest, CancelStoresNothingAndTheNextOpeningShowsTheStoredLabel) {
    db.Execute(QStringLiteral("UPDATE Padrao SET Nvias = '03', L3 = 'CEP 01000-000'"));
    frmPadrao* w = Abre();
    EXPECT_EQ(w->txtL[3]->text(), QStringLiteral("CEP 01000-000"));
    typeInto(w, QStringLiteral("txtL3"), QStringLiteral(" outro"));
    // Cancelar discards the typed edit: both the stored L3 and the next opening still show the old
    // text.
    click(w, QStringLiteral("cmdCancelar"));
    settle();
    EXPECT_EQ(platform::ui::FindForm<frmPadrao>(), nullptr);
    EXPECT_EQ(Linha(QStringLiteral("L3")), QStringLiteral("CEP 01000-000"));
    w = Abre();
    EXPECT_EQ(w->txtL[3]->text(), QStringLiteral("CEP 01000-000"));
    EXPECT_EQ(w->txtNvias->text(), QStringLiteral("03"));
}

TEST_F(frmPadraoTest, AMissingRowIsInsertedByTheFirstPrint) {
    db.Execute(QStringLiteral("DELETE FROM Padrao"));
    frmPadrao* w = Abre();
    // With no row the sheet field opens empty. Printing then asks for a count from 01 to 99, puts
    // the focus back in the field and inserts nothing.
    EXPECT_EQ(w->txtNvias->text(), QString());
    typeInto(w, QStringLiteral("txtL1"), QStringLiteral("Linha guardada"));
    script->expect(QStringLiteral("Informe o Nº. de Folhas, de 01 a 99 !"), platform::ui::Msg::OK);
    click(w, QStringLiteral("cmdImprimir"));
    settle();
    EXPECT_EQ(focusedName(), QStringLiteral("txtNvias"));
    EXPECT_EQ(Linha(QStringLiteral("Codigo")), QStringLiteral("<nenhum>"));
    typeInto(w, QStringLiteral("txtNvias"), QStringLiteral("2"));
    click(w, QStringLiteral("cmdImprimir"));
    settle();
    // The second print inserts the row with Codigo 1 and the typed line, stores 2 as 02, and opens
    // one preview of two pages.
    EXPECT_EQ(Linha(QStringLiteral("Codigo")), QStringLiteral("1"));
    EXPECT_EQ(Linha(QStringLiteral("L1")), QStringLiteral("Linha guardada"));
    EXPECT_EQ(Linha(QStringLiteral("Nvias")), QStringLiteral("02"));
    ASSERT_EQ(Previas().size(), 1u);
    EXPECT_EQ(Previas()[0].pages.size(), 2u);
}

TEST_F(frmPadraoTest, OneSheetOnLetterPaper) {
    Application aplicacao;
    auto relatorio = aplicacao.OpenReport(pasta.path() + QStringLiteral("EtiqPadr.rpt"));
    ASSERT_NE(relatorio, nullptr);
    // Area 3 printed 20 times fills the single page, which the position checks below read as two
    // columns of ten rows.
    relatorio->Areas().item(3).CopiesToPrinter = 20;
    // A line of 32 W characters is easy to find on the page.
    const QString largo(32, u'W');
    relatorio->FormulaFields().item(QStringLiteral("L0")).Text = u'"' + largo + u'"';
    relatorio->FormulaFields().item(QStringLiteral("L1")).Text = QStringLiteral("\"\"");
    relatorio->FormulaFields().item(QStringLiteral("L2")).Text = QStringLiteral("\"Rua São João, 1\"");
    relatorio->FormulaFields().item(QStringLiteral("L3")).Text = QStringLiteral("\"01000-000 SP\"");
    const Document doc = relatorio->document();
    expectGolden(QStringLiteral("EtiqPadr"), doc);
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto largos = doc.pages[0].find(largo);
    ASSERT_EQ(largos.size(), 20u);
    // Last label: second column, tenth row.
    EXPECT_NEAR(largos.back()->x, 3.97 + 106.36 + 5, 1e-6);
    EXPECT_NEAR(largos.back()->y, 12.7 + 9 * 25.4 + 2.7, 1e-6);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("etiquetas.pdf"));
    ASSERT_TRUE(writePdf(doc, pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pdfText(pdf).filter(largo).size(), 10);  // two labels a text line
    QProcess info;
    // The PDF's page size is read with the external pdfinfo tool, which must be installed, and it
    // must report letter paper.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(letter)")));
}

}  // namespace
