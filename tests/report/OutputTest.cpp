/*
 * Checks the report outputs: writing a Document to PDF, the on-screen ReportPreview with its page
 * navigation and zoom, saving a PDF through a scripted file dialog, and printing through a
 * scripted printer dialog. Documents come from sample, which feeds a SampleLayout with sampleRows
 * and fixed formula values; 100 rows give three pages and 60 give two. The PDFs are checked with
 * support helpers that count pages and extract text, and the page sizes with the external pdfinfo
 * tool. Dialogs are answered by MessageScript handlers, which are registered before the call that
 * opens them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include "ReportTestSupport.h"
#include "platform/report/Render.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/MsgBox.h"
#include "support/Golden.h"
#include "support/MessageScript.h"

using namespace platform::report;
using namespace reporttest;

namespace {

// The title and the two formula values appear in the page text; for example, the empr value is
// what the header line "Empresa: …" shows.
Document sample(int rows) {
    SampleLayout layout;
    PrintValues values;
    values.title = "Amostra";
    values.formulas = {{"empr", "Comércio Exemplo Ltda"}, {"nfolha", "4"}};
    return buildDocument(layout, sampleRows(rows), values);
}

// Returns empty bytes when the file cannot be opened, so a missing file never equals the earlier
// content.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(OutputTest, PdfHoldsEveryPageAndItsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("amostra.pdf");
    const Document doc = sample(100);
    ASSERT_TRUE(writePdf(doc, path));
    EXPECT_EQ(testsupport::pdfPages(path), 3);
    const QStringList text = testsupport::pdfText(path);
    EXPECT_TRUE(text.contains("Empresa: Comércio Exemplo Ltda")) << text.join('\n').toStdString();
    // Counting exactly one match checks that the row is printed once across the three pages and
    // not repeated at a page break.
    EXPECT_TRUE(text.filter("0042 Cliente 42 441,00 Não").size() == 1) << text.join('\n').toStdString();
    EXPECT_FALSE(text.filter("Folha: 7").isEmpty());
    EXPECT_FALSE(text.filter("Total geral: 53.025,00").isEmpty());
}

TEST(OutputTest, PdfOfALandscapeAndAContinuousFormPageKeepsItsSize) {
    QTemporaryDir dir;
    for (const PageSize& size : {PageSize::A4Landscape(), PageSize::ContinuousForm()}) {
        SampleLayout layout;
        layout.pageSize = size;
        const QString path = dir.filePath(size.name + ".pdf");
        ASSERT_TRUE(writePdf(buildDocument(layout, sampleRows(5), {}), path));
        QProcess p;
        p.start("pdfinfo", {path});
        // Waits up to 30 seconds for pdfinfo; if the tool is missing or hangs, the test stops
        // here.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const auto m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        // Millimetres become PDF points as mm / 25.4 × 72. For example, A4 landscape's 297 mm
        // comes to about 841.9 pt, checked within one point.
        EXPECT_NEAR(m.captured(1).toDouble(), size.widthMm / 25.4 * 72, 1.0);
        EXPECT_NEAR(m.captured(2).toDouble(), size.heightMm / 25.4 * 72, 1.0);
    }
}

TEST(OutputTest, PreviewNavigatesAndZooms) {
    ReportPreview preview(sample(100), PreviewOptions{});
    preview.resize(800, 600);
    preview.show();
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.currentPage(), 1);
    auto* next = preview.findChild<QWidget*>("nextPage");
    ASSERT_NE(next, nullptr);
    preview.nextPage();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 3);
    // On the last page the next-page control is disabled, and calling nextPage anyway keeps the
    // page at 3.
    EXPECT_FALSE(next->isEnabled());
    preview.nextPage();
    EXPECT_EQ(preview.currentPage(), 3);
    preview.firstPage();
    // previousPage on the first page stays on page 1.
    preview.previousPage();
    EXPECT_EQ(preview.currentPage(), 1);
    preview.showPage(2);
    EXPECT_EQ(preview.currentPage(), 2);

    PageView* view = preview.view();
    preview.setZoom(ZoomMode::Percent, 100);
    // At 100 percent a millimetre takes the screen's logical DPI / 25.4 pixels; at 96 DPI that is
    // about 3.78 pixels per millimetre.
    EXPECT_NEAR(view->scale(), view->logicalDpiX() / 25.4, 1e-9);
    preview.setZoom(ZoomMode::FitWidth);
    const double fitWidth = view->scale();
    preview.setZoom(ZoomMode::FitPage);
    // Fitting the whole page must scale below fitting the width, since the page is taller than it
    // is wide relative to the view.
    EXPECT_LT(view->scale(), fitWidth);
    const QImage image = view->renderedPage();
    // The rendered width in logical pixels is 210 mm times the scale, so the page drawn is 210 mm
    // wide.
    EXPECT_NEAR(image.width() / image.devicePixelRatio(), 210 * view->scale(), 1.0);
    // The page is drawn: not all white.
    bool ink = false;
    // Samples every second pixel in both directions and stops at the first one that is not white.
    for (int y = 0; y < image.height() && !ink; y += 2)
        for (int x = 0; x < image.width() && !ink; x += 2) ink = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
}

// The dialog proposes the report's title in the user's documents folder, then the folder last chosen.
TEST(OutputTest, SaveAsPdfThroughTheScriptedFileDialog) {
    QTemporaryDir dir, home;
    const QByteArray homeBefore = qgetenv("HOME");
    // HOME points to an empty temporary folder, so the dialog's starting folder is that folder's
    // Documents; it is restored at the end.
    qputenv("HOME", home.path().toUtf8());
    const QString path = dir.filePath("salvo.pdf");
    QDir(home.path()).mkdir("Documents");
    testsupport::MessageScript script;
    script.onDialog("savePdfDialog", [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files->directory().absolutePath(), home.filePath("Documents"));
        EXPECT_EQ(files->findChild<QLineEdit*>("fileNameEdit")->text(), "Amostra.pdf");
        // Typed into the dialog's own name field, as a user would.
        files->setDirectory(dir.path());
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // The name is typed without an extension, and the file is expected as salvo.pdf, so the
        // save adds ".pdf".
        name->setText("salvo");
        dialog.accept();
        EXPECT_EQ(files->result(), QDialog::Accepted) << files->selectedFiles().join(",").toStdString();
    });
    // The second save must open in the folder chosen in the first; it is cancelled, so that
    // savePdf returns false.
    script.onDialog("savePdfDialog", [&](QDialog& dialog) {
        EXPECT_EQ(qobject_cast<QFileDialog*>(&dialog)->directory().absolutePath(),
                  QDir(dir.path()).absolutePath());
        dialog.reject();
    });
    ReportPreview preview(sample(60), PreviewOptions{});
    EXPECT_TRUE(preview.savePdf());
    // 60 rows give two pages.
    EXPECT_EQ(testsupport::pdfPages(path), 2);
    EXPECT_FALSE(preview.savePdf());
    qputenv("HOME", homeBefore);
}

// A saved PDF takes the place of the file of its name only once whole and on disk: writes that fail
// (a file-size limit) are told with the file and the cause, and leave the earlier file byte for byte
// and no file where there was none; a working file a killed save left behind goes with the next save.
// A protected file is refused before the dialog's own question, and the dialog stays open for another
// name, one of 255 characters taken; so is a name with double quotes (the toolkit's dialog would read it
// as a list of names and save another file in its starting folder), in a subfolder or not.
TEST(OutputTest, ASavedPdfReplacesTheFileWholeOrSaysWhyAndLeavesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("salvo.pdf"), longo = QString(251, u'n') + ".pdf",
                  sub = dir.filePath("sub");
    QDir(dir.path()).mkdir("sub");
    const QStringList aspas = {sub + "/Livro \"Entradas\" março.pdf", "Livro \"\" vazio.pdf",
                               "Livro 5\" polegadas.pdf"};
    // The six cases cover, in order: no limit with an earlier file; an 8192-byte limit with and
    // without one; no limit and no earlier file; names with quotes refused first; and a read-only
    // earlier file.
    const struct {
        rlim_t limite;  // bytes a file may take; 0: no limit
        bool existia;
        bool protegido = false;
        QStringList recusados = {};  // names typed and refused before salvo.pdf
    } casos[] = {{0, true},      {8192, true}, {8192, false}, {0, false}, {0, true, false, aspas},
                 {0, true, true}};
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // test process.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.limite) + (c.existia ? " existia" : ""));
        QFile::remove(path);
        if (c.existia) {
            QFile velho(path);
            ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
            velho.write("PDF anterior");
        }
        // An empty leftover working file is placed before each save; the final listing expects it
        // gone.
        QFile resto(dir.filePath(".~rt00000000000000ff"));
        ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
        resto.close();
        testsupport::MessageScript script;
        script.onDialog("savePdfDialog", [&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            files->setDirectory(dir.path());
            // The clerk has answered the dialog's own question to replace the file.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            // Each refused name leaves the dialog open, so accept is called again with the next
            // name. In the protected case salvo.pdf is refused and the 255-character name is
            // taken.
            for (const QString& nome :
                 c.protegido ? QStringList{"salvo.pdf", longo} : c.recusados + QStringList{"salvo.pdf"}) {
                files->findChild<QLineEdit*>("fileNameEdit")->setText(nome);
                dialog.accept();
            }
        });
        if (c.protegido) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
            script.expect("O arquivo " + path +
                              " está protegido contra gravação (somente leitura) e não será substituído. "
                              "Escolha outro nome ou outro local, ou retire a proteção.",
                          "Atenção", platform::ui::Msg::OK);
        }
        for (int i = 0; i < c.recusados.size(); ++i)
            script.expect(
                "O nome de um arquivo não pode conter aspas (\"). Troque-as, por exemplo, por um "
                "hífen (-).",
                "Atenção", platform::ui::Msg::OK);
        if (c.limite)
            script.expect(QStringLiteral("Não foi possível gravar o arquivo ") + path +
                              ": o arquivo passa do tamanho que o sistema permite." +
                              (c.existia ? "\nO arquivo que já havia com esse nome ficou como estava." : ""),
                          "Erro", platform::ui::Msg::OK);
        ReportPreview preview(sample(60), PreviewOptions{});
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        // A zero limit keeps the current one, so those cases save without any limit.
        if (c.limite) limite.rlim_cur = c.limite;
        setrlimit(RLIMIT_FSIZE, &limite);
        const bool salvo = preview.savePdf();
        // The limit is restored right after the save, so the test's own file reads and writes are
        // not limited.
        setrlimit(RLIMIT_FSIZE, &antes);
        EXPECT_EQ(salvo, c.limite == 0);
        EXPECT_TRUE(script.allAnswered());
        // The read-only file keeps its earlier bytes, so only an unprotected save is checked for
        // two pages.
        if (salvo && !c.protegido) {
            EXPECT_EQ(testsupport::pdfPages(path), 2);
        } else if (c.existia) {
            EXPECT_EQ(Bytes(path), QByteArray("PDF anterior"));
        }
        if (c.protegido) {
            EXPECT_EQ(testsupport::pdfPages(dir.filePath(longo)), 2);
        }
        // No leftover working file remains in any case. The protected case leaves the long name
        // beside salvo.pdf, and a failed save with no earlier file leaves the folder empty.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.protegido          ? QStringList({longo, "salvo.pdf"})
                  : salvo || c.existia ? QStringList{"salvo.pdf"}
                                       : QStringList{});
        // The quoted name in the subfolder must produce no file there either.
        EXPECT_TRUE(QDir(sub).isEmpty(QDir::Files | QDir::Hidden));
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(OutputTest, PrintThroughTheScriptedPrinterDialogWithPagesAndCopies) {
    QTemporaryDir dir;
    const QString path = dir.filePath("impresso.pdf");
    testsupport::MessageScript script;
    script.onDialog("printDialog", [&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(print->maxPage(), 3);
        QPrinter* printer = print->printer();
        // The paper is the report's, set before the dialog opens.
        EXPECT_NEAR(printer->pageLayout().fullRect(QPageLayout::Millimeter).width(), 210, 0.5);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPrintRange(QPrinter::PageRange);
        // Pages 2 to 3 printed twice give 4 pages in the output.
        printer->setFromTo(2, 3);
        printer->setCopyCount(2);
        print->done(QDialog::Accepted);
    });
    // Any other plain dialog opened during printing is rejected.
    script.onDialog("QDialog", [](QDialog& dialog) { dialog.reject(); });
    ReportPreview preview(sample(100), PreviewOptions{});
    EXPECT_TRUE(preview.printReport());
    EXPECT_EQ(testsupport::pdfPages(path), 4);
    const QStringList text = testsupport::pdfText(path);
    // The trailing space keeps rows such as "Cliente 10" from matching; the first row sits on page
    // 1, which is not printed.
    EXPECT_TRUE(text.filter("Cliente 1 ").isEmpty());
    // The grand total appears once per copy.
    EXPECT_EQ(text.filter("Total geral: 53.025,00").size(), 2);
    // The second call is not accepted and returns false.
    EXPECT_FALSE(preview.printReport());
}
