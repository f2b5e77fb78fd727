/*
 * Shows a built Document in a widget: a toolbar moves between pages, picks a zoom, prints, saves a
 * PDF or closes, above a PageView that paints one page at a time. The preview keeps the document
 * and hands it to the view. Navigation runs through showPage, which gives the view a zero-based
 * page and then brings the buttons and spin box into line through updateControls. The spin box and
 * zoom combo are set under signal blockers so that this syncing does not run their handlers again.
 * Printing and PDF saving pass the whole document to printDocument and writePdf and report a
 * failed file write through tellUnsaved.
 */
#include "platform/report/ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/files/FileReplace.h"
#include "platform/report/Render.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"

namespace platform::report {

namespace {
// Grey border around the paper in the view, in pixels.
constexpr int Border = 12;

// Auto-raised tool button; the object name lets findChild locate it.
QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

PageView::PageView(const Document& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
    setObjectName(QStringLiteral("pageView"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

// Clamps to the pages there are: with 5 pages, index 7 shows page index 4. An empty document gives
// max(0, -1) = 0, and renderedPage then paints a blank white sheet. Each new page starts scrolled
// to the top.
void PageView::setPage(int index) {
    const int count = static_cast<int>(document_.pages.size());
    page_ = std::clamp(index, 0, std::max(0, count - 1));
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// The percent only counts in Percent mode and is held to 10–400. Scroll ranges are recomputed
// because the page's size in pixels changes.
void PageView::setZoom(ZoomMode mode, int percent) {
    mode_ = mode;
    percent_ = std::clamp(percent, 10, 400);
    updateScrollBars();
    viewport()->update();
}

// Pixels per millimetre. FitWidth on a viewport 838 px wide leaves 814 px, so on A4's 210 mm that
// is about 3.88 px/mm. Percent at 96 dpi and 100 % gives 96 / 25.4 ≈ 3.78 px/mm. The 50 px floor
// keeps a tiny viewport from giving a zero or negative scale.
double PageView::scale() const {
    const PageSize& size = document_.pageSize;
    const double availableW = std::max(50, viewport()->width() - 2 * Border);
    const double availableH = std::max(50, viewport()->height() - 2 * Border);
    switch (mode_) {
        case ZoomMode::FitWidth:
            return availableW / size.widthMm;
        case ZoomMode::FitPage:
            return std::min(availableW / size.widthMm, availableH / size.heightMm);
        default:
            return logicalDpiX() / 25.4 * percent_ / 100.0;
    }
}

// Rebuilt only when the page or the scale changes. Its size is in device pixels (logical size
// times devicePixelRatio); because the image carries that ratio, the painter and drawPage work in
// logical pixels at scale k. The white fill is all that shows when page_ is past the last page.
QImage PageView::renderedPage() const {
    const double k = scale();
    if (cachedPage_ == page_ && cachedScale_ == k && !cache_.isNull()) return cache_;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(document_.pageSize.widthMm * k * ratio),
                       qRound(document_.pageSize.heightMm * k * ratio));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (page_ < static_cast<int>(document_.pages.size())) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        drawPage(painter, document_.pages[static_cast<std::size_t>(page_)], k);
    }
    cache_ = image;
    cachedPage_ = page_;
    cachedScale_ = k;
    return cache_;
}

// The content is the page plus Border on each side. Each range is how far that exceeds the
// viewport, and zero when the page fits.
void PageView::updateScrollBars() {
    const double k = scale();
    const int w = qRound(document_.pageSize.widthMm * k) + 2 * Border;
    const int h = qRound(document_.pageSize.heightMm * k) + 2 * Border;
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

// In the fit modes the scale follows the viewport, so ranges are redone; the cached image is
// replaced on the next paint because its scale no longer matches.
void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Centres the page when it is narrower than the viewport, else places it Border from the left less
// the scroll. Example: a 1000 px viewport and an image 794 px wide give x = 103. Vertically it
// always starts Border below the top, less the scroll.
void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QImage image = renderedPage();
    const QSizeF size = image.deviceIndependentSize();
    const double x =
        std::max<double>(Border, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const double y = Border - verticalScrollBar()->value();
    painter.drawImage(QPointF(x, y), image);
}

// Builds the toolbar and view, wires the signals and sets the first button states. The six
// navigation widgets are shown or hidden together by options.navigation. The spin box range is at
// least 1 even for a document with no pages.
ReportPreview::ReportPreview(Document document, const PreviewOptions& options, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    setObjectName(QStringLiteral("reportPreview"));
    view_ = new PageView(document_, this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    first_ = button(this, "firstPage", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    previous_ = button(this, "previousPage", QStringLiteral("<"), QStringLiteral("Página anterior"));
    pageNumber_ = new QSpinBox(this);
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    pageNumber_->setRange(1, std::max(1, pageCount()));
    pageCount_ = new QLabel(QStringLiteral("de %1").arg(pageCount()), this);
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    next_ = button(this, "nextPage", QStringLiteral(">"), QStringLiteral("Próxima página"));
    last_ = button(this, "lastPage", QStringLiteral(">|"), QStringLiteral("Última página"));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("zoom"));
    // The item order (0 fit width, 1 whole page, 2 percent) must match the index mapping in the
    // lambda below and in setZoom.
    zoom_->addItems(
        {QStringLiteral("Largura da página"), QStringLiteral("Página inteira"), QStringLiteral("100 %")});
    auto* print = button(this, "print", QStringLiteral("Imprimir"), QStringLiteral("Imprimir o relatório"));
    auto* pdf =
        button(this, "savePdf", QStringLiteral("Salvar PDF"), QStringLiteral("Salvar o relatório em PDF"));
    auto* close = ui::asExit(
        button(this, "closePreview", QStringLiteral("Fechar"), QStringLiteral("Fechar a visualização")));
    for (QWidget* w :
         {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(pageNumber_),
          static_cast<QWidget*>(pageCount_), static_cast<QWidget*>(next_), static_cast<QWidget*>(last_)}) {
        w->setVisible(options.navigation);
        bar->addWidget(w);
    }
    bar->addSpacing(12);
    zoom_->setVisible(options.zoom);
    bar->addWidget(zoom_);
    bar->addSpacing(12);
    print->setVisible(options.print);
    pdf->setVisible(options.exportButton);
    close->setVisible(options.close);
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addStretch(1);
    bar->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    connect(first_, &QToolButton::clicked, this, &ReportPreview::firstPage);
    connect(previous_, &QToolButton::clicked, this, &ReportPreview::previousPage);
    connect(next_, &QToolButton::clicked, this, &ReportPreview::nextPage);
    connect(last_, &QToolButton::clicked, this, &ReportPreview::lastPage);
    connect(pageNumber_, &QSpinBox::valueChanged, this, &ReportPreview::showPage);
    // The combo's third item always means 100 %.
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
        setZoom(index == 0 ? ZoomMode::FitWidth : index == 1 ? ZoomMode::FitPage : ZoomMode::Percent, 100);
    });
    connect(print, &QToolButton::clicked, this, [this] { printReport(); });
    connect(pdf, &QToolButton::clicked, this, [this] { savePdf(); });
    connect(close, &QToolButton::clicked, this, &ReportPreview::closeRequested);
    updateControls();
}

// Takes a one-based number. The view clamps it, so stepping past either end stays on the first or
// last page.
void ReportPreview::showPage(int number) {
    view_->setPage(number - 1);
    updateControls();
}

void ReportPreview::firstPage() { showPage(1); }
void ReportPreview::previousPage() { showPage(currentPage() - 1); }
void ReportPreview::nextPage() { showPage(currentPage() + 1); }
void ReportPreview::lastPage() { showPage(pageCount()); }

// Syncs the combo without emitting currentIndexChanged. If that signal ran, it would call setZoom
// again and reset the percent to 100.
void ReportPreview::setZoom(ZoomMode mode, int percent) {
    view_->setZoom(mode, percent);
    const int index = mode == ZoomMode::FitWidth ? 0 : mode == ZoomMode::FitPage ? 1 : 2;
    if (zoom_->currentIndex() != index) {
        const QSignalBlocker block(zoom_);
        zoom_->setCurrentIndex(index);
    }
}

// The first/previous buttons are disabled on page 1 and next/last on the last page. The spin box
// is set under a blocker because its valueChanged is connected to showPage.
void ReportPreview::updateControls() {
    const int page = currentPage();
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pageCount());
    last_->setEnabled(page < pageCount());
    if (pageNumber_->value() != page) {
        const QSignalBlocker block(pageNumber_);
        pageNumber_->setValue(page);
    }
}

// Sets the paper from the document's page size, allows a page range and printing to file, and
// limits the range to the document's pages. Returns true only when printing succeeded. On failure,
// a file output gets tellUnsaved with the reason, and a printer gets a generic message.
bool ReportPreview::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    setPaper(printer, document_.pageSize);
    printer.setDocName(document_.title);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (platform::ui::ShowModal(dialog) != QDialog::Accepted) return false;
    QString reason;
    if (!printDocument(document_, printer, &reason)) {
        if (printer.outputFileName().isEmpty())
            platform::ui::MsgBox(QStringLiteral("Não foi possível imprimir o relatório."),
                                 platform::ui::Msg::OKOnly, QStringLiteral("Erro"));
        else
            tellUnsaved(printer.outputFileName(), reason);
        return false;
    }
    return true;
}

namespace {
// Kept for the running program only: the program keeps no settings file.
QString& lastPdfFolder() {
    // Empty until the first accepted save and kept until the program ends.
    static QString folder;
    return folder;
}

// Refuses a name with double quotes and a protected file before the dialog's own question to replace an
// existing one, and stays open for another name. The toolkit's dialog reads a typed name with double
// quotes as a list of quoted names and would save under another name in its starting folder; such a
// name cannot be copied to a pen drive or a Windows folder anyway, and the names proposed have none.
class PdfSaveDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    // The line edit is found by the object name used in the toolkit's own dialog, which savePdf
    // forces. If no such child exists, the quote check is skipped.
    void accept() override {
        const auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString path = selectedFiles().value(0);
        if (typed && typed->text().contains(u'"'))
            refuse(
                QStringLiteral("O nome de um arquivo não pode conter aspas (\"). Troque-as, por exemplo, "
                               "por um hífen (-)."));
        else if (files::IsProtected(path))
            refuse(files::ProtectedMessage(path));
        else
            QFileDialog::accept();
    }

  private:
    // Only shows the message; since accept is not called, the dialog stays open.
    static void refuse(const QString& why) {
        platform::ui::MsgBox(why, platform::ui::Msg::Exclamation, QStringLiteral("Atenção"));
    }
};
}  // namespace

// Replaces characters not allowed in Windows file names, and control characters, with hyphens:
// "Livro 3/4" becomes "Livro 3-4.pdf". A blank title becomes "Relatório". The folder is the last
// one used if it is still a directory, else Documents, else the home folder.
QString proposedPdfPath(const QString& title) {
    QString name = title.trimmed();
    static const QRegularExpression notInNames(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(notInNames, QStringLiteral("-"));
    if (name.isEmpty()) name = QStringLiteral("Relatório");
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

// The folder and the file name are given to the dialog separately, and the default suffix adds
// ".pdf" to a name typed without one. Returns true only when the file was written.
bool ReportPreview::savePdf() {
    const QFileInfo proposed(proposedPdfPath(document_.title));
    PdfSaveDialog dialog(this, QStringLiteral("Salvar como PDF"), proposed.absolutePath(),
                         QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed.fileName());
    if (platform::ui::ShowModal(dialog) != QDialog::Accepted) return false;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return false;
    // Remembered before writing, so the folder is proposed again even when the write fails.
    lastPdfFolder() = QFileInfo(path).absolutePath();
    QString reason;
    if (!writePdf(document_, path, &reason)) {
        tellUnsaved(path, reason);
        return false;
    }
    return true;
}

// When a file still exists at the path after the failure, the message adds that the one already
// there was left as it was.
void ReportPreview::tellUnsaved(const QString& path, const QString& reason) {
    QString text = QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(path) +
                   QStringLiteral(": ") + reason + QStringLiteral(".");
    if (QFileInfo::exists(path))
        text += QStringLiteral("\nO arquivo que já havia com esse nome ficou como estava.");
    platform::ui::MsgBox(text, platform::ui::Msg::OKOnly | platform::ui::Msg::Critical,
                         QStringLiteral("Erro"));
}

}  // namespace platform::report
