#include "report/ReportPreview.h"

#include "report/PageView.h"
#include "report/PdfOutput.h"
#include "report/PrintProgress.h"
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
    : QWidget(parent)
    , m_document(std::make_unique<SpooledDocument>()) {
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

    // Going to a page may format it.
    connect(m_first, &QToolButton::clicked, this, [this] { guarded([this] { firstPage(); }); });
    connect(m_previous, &QToolButton::clicked, this,
            [this] { guarded([this] { previousPage(); }); });
    connect(m_next, &QToolButton::clicked, this, [this] { guarded([this] { nextPage(); }); });
    connect(m_last, &QToolButton::clicked, this, [this] { guarded([this] { lastPage(); }); });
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
    auto document = std::make_unique<SpooledDocument>();
    if (report) {
        ui::Hourglass wait;
        document = std::make_unique<SpooledDocument>(*report);
        document->layOutTo(1);
    }
    m_view->setPage(nullptr);
    m_shown.reset();
    m_document = std::move(document);
    m_report = std::move(report);
    setCurrentPage(0);
}

void ReportPreview::setCurrentPage(int index) {
    index = std::max(index, 0);
    if (index >= m_document->laidOutCount() && !m_document->isComplete()) {
        ui::Hourglass wait;
        m_document->layOutTo(index + 1);
    }
    const int known = m_document->laidOutCount();
    m_view->setPage(nullptr);
    if (known == 0) {
        m_page = 0;
        m_shown.reset();
    } else {
        m_page = std::min(index, known - 1);
        m_shown = m_document->pageAt(m_page);
        m_view->setPage(&*m_shown);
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
    // The print formats the report again, and section code may keep figures
    // in the report between sections: the pages shown are finished first, so
    // that those still to be shown never start from where the print ended.
    {
        ui::Hourglass wait;
        m_document->layOutAll({});
    }
    updateControls();
    return m_report->printOut(true);
}

bool ReportPreview::saveAsPdf(const QString& path) {
    PrintProgress shown(QStringLiteral("Exporting"));
    return PdfOutput::writeFile(*m_document, path, shown.callback());
}

void ReportPreview::askSaveAsPdf() {
    if (m_document->laidOutCount() == 0)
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
    // Until the last page is laid out the count is what is known so far.
    const int known = m_document->laidOutCount();
    const bool complete = m_document->isComplete();
    const bool more = m_page + 1 < known || !complete;
    if (known == 0)
        m_pageLabel->setText(tr("No pages"));
    else if (complete)
        m_pageLabel->setText(tr("Page %1 of %2").arg(m_page + 1).arg(known));
    else
        m_pageLabel->setText(tr("Page %1 of %2+").arg(m_page + 1).arg(known));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(more);
    m_last->setEnabled(more);
    m_print->setEnabled(m_report != nullptr);
    m_save->setEnabled(known > 0);
}

} // namespace report
