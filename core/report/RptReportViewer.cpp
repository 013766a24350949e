#include "core/report/RptReportViewer.h"

#include "core/state/Common.h"
#include "report/BoxObject.h"
#include "report/Report.h"
#include "report/ReportPreview.h"
#include "report/TextObject.h"
#include "ui/Hourglass.h"
#include "ui/ModalService.h"

#include <QStyle>
#include <QVBoxLayout>

namespace core {

QPointer<RptReportViewer> RptReportViewer::s_shared;

namespace {
constexpr int InitialZoom = 93;
const QString Caption = QStringLiteral("Previewing Report");
constexpr Qt::WindowFlags ViewerFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
} // namespace

RptReportViewer& RptReportViewer::shared() {
    if (!s_shared)
        s_shared = new RptReportViewer(); // owns itself; lives with the library
    return *s_shared;
}

RptReportViewer::RptReportViewer(QWidget* parent)
    : QDialog(parent, ViewerFlags) {
    setObjectName(QStringLiteral("RptReportViewer"));
    setWindowTitle(Caption);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setSizeGripEnabled(false);
    m_viewer = new report::ReportPreview(this);
    m_viewer->setObjectName(QStringLiteral("CRViewer1"));
    // The viewer fills the window's inside whatever its size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewer);
    connect(m_viewer, &report::ReportPreview::errorOccurred, this, &ShowError);
}

std::shared_ptr<report::Report> RptReportViewer::Report() {
    if (!m_report)
        m_report = std::make_shared<report::Report>();
    return m_report;
}

void RptReportViewer::setReport(std::shared_ptr<report::Report> report) {
    m_report = std::move(report);
}

void RptReportViewer::RemoveObjectColors() {
    for (report::Section* section : Report()->sections()) {
        for (const auto& object : section->objects()) {
            if (object->name().toUpper().startsWith(QLatin1String("NO")))
                continue;
            switch (object->kind()) {
            case report::ObjectKind::Text:
            case report::ObjectKind::Field:
                static_cast<report::TextObject&>(*object).setBackColor(report::NoColor);
                break;
            case report::ObjectKind::Box:
                static_cast<report::BoxObject&>(*object).setFillColor(report::White);
                break;
            default:
                break;
            }
        }
    }
}

void RptReportViewer::Form_Load() {
    {
        ui::Hourglass wait;
        m_viewer->setReport(Report());
    }
    m_viewer->setZoom(InitialZoom);
}

void RptReportViewer::Show() {
    if (isVisible()) {
        // Already open: it shows the report held now.
        Form_Load();
        raise();
        activateWindow();
        return;
    }
    if (parentWidget())
        setParent(nullptr, ViewerFlags);
    setModal(false);
    Form_Load();
    showMaximized();
    raise();
    activateWindow();
}

void RptReportViewer::ShowModal(QWidget* owner) {
    if (isVisible())
        hide(); // open modeless: it comes back modal over its new owner
    setParent(owner, ViewerFlags);
    Form_Load();
    setWindowState(windowState() | Qt::WindowMaximized);
    QPointer<RptReportViewer> self(this);
    // Through the modal service, as the searches are, so that tests answer
    // the preview as they answer a search.
    ui::showModal(this, owner);
    if (!self)
        return;
    if (isVisible())
        close();
    setWindowModality(Qt::NonModal);
    // The owner may close before the next preview; the shared window must
    // not go with it.
    setParent(nullptr, ViewerFlags);
}

void RptReportViewer::done(int result) {
    QDialog::done(result);
    Form_Unload();
}

void RptReportViewer::Form_Unload() {
    m_viewer->setReport(nullptr);
    m_report.reset();
    // A report window may have given the window its own caption; the next
    // preview starts from the window's own.
    setWindowTitle(Caption);
}

} // namespace core
