#include "report/ReportPreview.h"

#include "report/PageView.h"
#include "report/PdfOutput.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "ui/Hourglass.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {
QToolButton* makeButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}
} // namespace

ReportPreview::ReportPreview(QWidget* parent)
    : QWidget(parent) {
    auto* bar = new QHBoxLayout;
    m_first = makeButton(QStringLiteral("|<"), tr("First page"), this);
    m_previous = makeButton(QStringLiteral("<"), tr("Previous page"), this);
    m_pageLabel = new QLabel(this);
    m_next = makeButton(QStringLiteral(">"), tr("Next page"), this);
    m_last = makeButton(QStringLiteral(">|"), tr("Last page"), this);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setEditable(true);
    m_zoomBox->setValidator(new QIntValidator(10, 400, m_zoomBox));
    for (int z : {25, 50, 75, 93, 100, 125, 150, 200, 300, 400})
        m_zoomBox->addItem(QString::number(z));
    m_zoomBox->setToolTip(tr("Zoom (percent)"));
    m_print = makeButton(tr("Print"), tr("Print the report"), this);
    m_save = makeButton(tr("Save as PDF"), tr("Save the report as a PDF file"), this);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(m_zoomBox);
    bar->addSpacing(16);
    bar->addWidget(m_print);
    bar->addWidget(m_save);
    bar->addStretch();

    m_view = new PageView;
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, &ReportPreview::firstPage);
    connect(m_previous, &QToolButton::clicked, this, &ReportPreview::previousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportPreview::lastPage);
    connect(m_zoomBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int z = text.toInt(&ok);
        if (ok && z >= 10 && z <= 400 && z != m_view->zoom())
            setZoom(z);
    });
    connect(m_print, &QToolButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(m_save, &QToolButton::clicked, this, [this] { guarded([this] { askSaveAsPdf(); }); });
    updateControls();
}

ReportPreview::~ReportPreview() = default;

template <class F> void ReportPreview::guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    }
}

void ReportPreview::setReport(std::shared_ptr<Report> report) {
    // Formatting may fail (data that does not fit the definition); the
    // preview then keeps showing what it showed.
    RenderedDocument document;
    if (report) {
        ui::Hourglass wait;
        document = report->render();
    }
    m_view->setPage(nullptr);
    m_document = std::move(document);
    m_report = std::move(report);
    setCurrentPage(0);
}

void ReportPreview::setCurrentPage(int index) {
    if (pageCount() == 0) {
        m_page = 0;
        m_view->setPage(nullptr);
    } else {
        m_page = std::clamp(index, 0, pageCount() - 1);
        m_view->setPage(&m_document.page(m_page));
    }
    updateControls();
}

int ReportPreview::zoom() const {
    return m_view->zoom();
}

void ReportPreview::setZoom(int percent) {
    m_view->setZoom(std::clamp(percent, 10, 400));
    const QString text = QString::number(m_view->zoom());
    if (m_zoomBox->currentText() != text)
        m_zoomBox->setEditText(text);
}

PrintOutcome ReportPreview::print() {
    if (!m_report)
        return {};
    return m_report->printOut(true);
}

void ReportPreview::saveAsPdf(const QString& path) {
    PdfOutput::writeFile(m_document, path);
}

void ReportPreview::askSaveAsPdf() {
    if (pageCount() == 0)
        return;
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    saveAsPdf(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                  ? path
                  : path + QStringLiteral(".pdf"));
}

void ReportPreview::updateControls() {
    const int count = pageCount();
    m_pageLabel->setText(count == 0 ? tr("No pages")
                                    : tr("Page %1 of %2").arg(m_page + 1).arg(count));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    m_print->setEnabled(m_report != nullptr);
    m_save->setEnabled(count > 0);
}

} // namespace report
