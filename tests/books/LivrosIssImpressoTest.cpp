/*
 * Prints the ISS books from service documents in DIGISS03 and compares the preview pages with
 * stored golden documents. The fixture registers reports, opens the print engine around each test
 * and opens MV110001.MDB. grava inserts one March 2011 document and mesDeMarco fills the month
 * with them. emite prepares the chosen book with PreparaLivroIss, builds the heading formulas,
 * prints the report file and returns the first preview's document. Tests print all four report
 * files for a full month and for an empty one, and check how RelatorioIss picks a file and a
 * title.
 */
#include <gtest/gtest.h>

#include "books/LivrosIss.h"
#include "books/LivrosIss_sql.h"
#include "books/Relatorios.h"
#include "platform/report/LayoutRegistry.h"
#include "platform/report/PrintRoutines.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/frmRelatorio.h"
#include "support/Golden.h"
#include "support/RegistryWindowFixture.h"

using namespace LivrosIss;
using platform::db::Connection;
using platform::report::Document;

namespace {

// Parses decimal text into Currency; value() assumes the text parses.
Currency m(const char* texto) { return Currency::parse(QString::fromUtf8(texto)).value(); }

// A month of March 2011 of service documents, prepared and printed as the ISS books window does.
class LivrosIssImpressoTest : public testsupport::RegistryWindowFixture {
  protected:
    void SetUp() override {
        // Reports are registered and the engine opened before any print; TearDown closes the
        // engine before the base fixture tears down.
        RegistryWindowFixture::SetUp();
        books::RegistraRelatorios();
        platform::report::PEOpenEngine();
        movimento.Open(pasta.movementConnection(QStringLiteral("MV110001.MDB")));
    }
    void TearDown() override {
        platform::report::PECloseEngine();
        RegistryWindowFixture::TearDown();
    }

    void grava(int dia, int numero, const char* final, const char* tipo, Currency base, const char* aliq,
               const char* materiais = "0", const char* subempr = "0", const char* observ = "") {
        // The tax is charged on the base less materials and subcontracting: the first document
        // taxes 1000 − (100 + 50) = 850 at rate 5.
        const Currency liquido = base - (m(materiais) + m(subempr));
        // Service code 0701 and series A are fixed; docfinal takes final as given ('0' for most,
        // '105' for document 102).
        movimento.Execute(
            QStringLiteral(
                "INSERT INTO DIGISS03(datalan,codserv,serie,docinicial,docfinal,base,aliq,iss,tipo,"
                "observ,materiais,subempr) VALUES (?,'0701','A',?,?,?,?,?,?,?,?,?)"),
            {QDate(2011, 3, dia), QString::number(numero), QString::fromLatin1(final), base, m(aliq),
             platform::values::taxAmount(liquido, m(aliq)), QString::fromLatin1(tipo),
             QString::fromUtf8(observ), m(materiais), m(subempr)});
    }

    void mesDeMarco() {
        // Five hand-written documents cover tipo 0 to 3, a zero rate, materials and
        // subcontracting, and an observation holding double quotes.
        grava(1, 101, "0", "0", m("1000"), "5", "100", "50", "Obra da Rua \"Augusta\"");
        grava(1, 102, "105", "1", m("2000"), "0");
        grava(2, 106, "0", "2", m("350"), "0");
        grava(2, 107, "0", "3", m("300"), "0", "0", "0", "Remessa para conserto");
        grava(3, 108, "0", "0", m("1234.56"), "7.5");
        // 45 more documents, numbered 200–244, spread over days 4 to 27 (4 + n % 24). Every ninth
        // (n = 0, 9, 18, 27, 36) has tipo 1, and rates alternate between 5 for even n and 2 for
        // odd n, so the month runs past one page.
        for (int n = 0; n < 45; ++n)
            grava(4 + n % 24, 200 + n, "0", n % 9 ? "0" : "1", Currency::fromUnits(100 + 10 * n),
                  n % 2 ? "2" : "5");
    }

    Document emite(const char* arquivo, int mes = 3, const char* ccm = "9.876.543-2") {
        const QString nome = QString::fromLatin1(arquivo);
        // The model comes from the file name: a name containing "53" prints model 53, any other
        // prints model 51.
        const Modelo modelo = nome.contains(QStringLiteral("53")) ? Modelo::M53 : Modelo::M51;
        // sem is what PreparaLivroIss reports for the month, and it goes into the heading
        // formulas.
        const bool sem = PreparaLivroIss(db, movimento, QDate(2011, mes, 1), modelo);
        const EmpresaIss empresa{QStringLiteral("Serviços \"Exemplo\" Ltda"),
                                 QStringLiteral("Rua das Flores"),
                                 QStringLiteral("120"),
                                 QString(),
                                 QStringLiteral("123.456.789.110"),
                                 QString::fromLatin1(ccm),
                                 QStringLiteral("12.345.678/0001-95")};
        const Livros::Formulas f =
            FormulasIss(empresa, QStringLiteral("%1/2011").arg(mes, 2, 10, QLatin1Char('0')), "0006", sem);
        platform::report::EnginePrint print;
        print.reportPath = pasta.path() + nome;
        // The caption is looked up with kind "J" whatever file is printed.
        print.caption = RelatorioIss(modelo, QStringLiteral("J")).titulo;
        // Each formula must be accepted: PESetFormula has to return 1 for every name, and a
        // rejected name is reported.
        print.formulas = [f](int job) {
            for (const auto& [nomeFormula, texto] : f)
                EXPECT_EQ(platform::report::PESetFormula(job, nomeFormula, texto), 1)
                    << nomeFormula.toStdString();
        };
        // With no preview window, or one without previews, the test records a failure and returns
        // an empty Document, so the callers' page-count assertions stop the case.
        platform::report::frmRelatorio* previa = platform::report::PrintOnEngine(print);
        if (!previa || previa->previews().empty()) {
            ADD_FAILURE() << "no preview of " << arquivo;
            return {};
        }
        return previa->previews()[0]->document();
    }

    Connection movimento;
};

// Both models, each in its Jt and Ma report file.
const char* const Livros4[] = {"JtIss53.rpt", "MaIss53.rpt", "JtIss51.rpt", "MaIss51.rpt"};

}  // namespace

TEST_F(LivrosIssImpressoTest, EveryBookOfAMonthMatchesItsGoldenPages) {
    mesDeMarco();
    for (const char* arquivo : Livros4) {
        SCOPED_TRACE(arquivo);
        const Document d = emite(arquivo);
        ASSERT_GE(d.pages.size(), 2u);
        // The first page's first text line ends with sheet number 7.
        EXPECT_TRUE(d.pages[0].textLines().value(0).endsWith(QStringLiteral("Folha: 7")));
        // The golden name is the file name before its dot, e.g. JtIss53.
        testsupport::expectGolden(QString::fromLatin1(arquivo).section(u'.', 0, 0), d);
    }
}

// The heading's CCM, typed with 8 digits, prints its prompts as blanks.
TEST_F(LivrosIssImpressoTest, AnEmptyMonthPrintsOnePageSayingSo) {
    for (const char* arquivo : Livros4) {
        SCOPED_TRACE(arquivo);
        // April 2011 has no documents, so each book is one page, compared with the golden named
        // Vazio plus the file stem.
        const Document d = emite(arquivo, 4, "31.459.265-__");
        ASSERT_EQ(d.pages.size(), 1u);
        testsupport::expectGolden(QStringLiteral("Vazio") + QString::fromLatin1(arquivo).section(u'.', 0, 0),
                                  d);
    }
}

TEST(RelatorioIss, TheContinuousFormOnlyForPrinterKindM) {
    // Only upper-case "M" picks the Ma file; "m" and an empty kind fall back to the Jt file.
    EXPECT_EQ(RelatorioIss(Modelo::M53, QStringLiteral("M")).arquivo, QStringLiteral("MaIss53.rpt"));
    EXPECT_EQ(RelatorioIss(Modelo::M53, QStringLiteral("m")).arquivo, QStringLiteral("JtIss53.rpt"));
    EXPECT_EQ(RelatorioIss(Modelo::M51, QString()).arquivo, QStringLiteral("JtIss51.rpt"));
    EXPECT_EQ(RelatorioIss(Modelo::M51, QStringLiteral("M")).titulo,
              QStringLiteral("Livro de ISS - Modelo 51"));
}
