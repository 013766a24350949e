#include "core/kit/ReportWindow.h"

#include "core/kit/ParameterRows.h"
#include "core/kit/PickList.h"
#include "core/report/PrinterSelections.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "report/Report.h"
#include "report/RowSnapshot.h"
#include "report/SubreportObject.h"
#include "ui/Hourglass.h"
#include "ui/KeyCodes.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>
#include <stdexcept>

namespace core {

namespace {

// The button row stands at the foot of every report window, right to left:
// Close, Print, Preview.
constexpr int ButtonTop = 8160, ButtonWidth = 1215, ButtonHeight = 495, ButtonStep = 1320;
constexpr int CloseLeft = 10320;

} // namespace

ReportWindow::ReportWindow(ReportSpec spec, QWidget* parent)
    : ui::FrameWindow(spec.frame, parent, 12000, 9000)
    , m_spec(std::move(spec)) {
    SetWindowText(m_spec.windowText);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::layOutControls(const QList<ControlDef>& rows) {
    using K = ControlKind;
    QList<ControlDef> all = rows;
    int tab = 0;
    for (const ControlDef& row : rows)
        tab = std::max(tab, row.tabIndex + 1);
    int left = CloseLeft - (m_spec.hasPrint ? 2 : 1) * ButtonStep;
    all.append({.kind = K::Button,
                .slot = &BtnPreview,
                .name = "BtnPreview",
                .text = "Pre&view",
                .at = {left, ButtonTop, ButtonWidth, ButtonHeight},
                .tabIndex = tab++,
                .causesValidation = m_spec.previewValidates});
    if (m_spec.hasPrint) {
        left += ButtonStep;
        all.append({.kind = K::Button,
                    .slot = &BtnPrint,
                    .name = "BtnPrint",
                    .text = "&Print",
                    .at = {left, ButtonTop, ButtonWidth, ButtonHeight},
                    .tabIndex = tab++,
                    .causesValidation = m_spec.printValidates});
    }
    // An unknown code in a box never keeps the user from closing.
    all.append({.kind = K::Button,
                .slot = &BtnClose,
                .name = "BtnClose",
                .text = "&Close",
                .at = {CloseLeft, ButtonTop, ButtonWidth, ButtonHeight},
                .tabIndex = tab++,
                .causesValidation = false});
    layOut(*this, this, all);
    connectGuarded(BtnPreview, &QPushButton::clicked, this, &ReportWindow::BtnPreview_Click);
    if (BtnPrint)
        connectGuarded(BtnPrint, &QPushButton::clicked, this, &ReportWindow::BtnPrint_Click);
    connectGuarded(BtnClose, &QPushButton::clicked, this, &ReportWindow::BtnClose_Click);
}

ControlDef ReportWindow::dateRow(ui::DatePicker** slot, const char* name, TwipsRect at,
                                 int tabIndex) const {
    return {.kind = ControlKind::Date,
            .slot = slot,
            .name = name,
            .at = at,
            .tabIndex = tabIndex,
            .format = m_spec.dateFormat};
}

ControlDef ReportWindow::dateRow(ui::DatePicker** slot, const char* name, int top,
                                 int tabIndex) const {
    return dateRow(slot, name, {rowParts::DateLeft, top, rowParts::DateWidth}, tabIndex);
}

QList<ControlDef> ReportWindow::periodRow(ui::DatePicker** from, ui::DatePicker** to, int top,
                                          int firstTab) const {
    return {
        rowParts::caption("tariK sy", u"تاریخ سے", top),
        dateRow(from, "DtpFrom", top, firstTab),
        {.kind = ControlKind::UrduLabel,
         .caption = "tariK tk",
         .word = u"تاریخ تک",
         .at = {rowParts::SecondCaptionLeft, top, 1260, 420}},
        dateRow(to, "DtpTo", {rowParts::SecondDateLeft, top, rowParts::DateWidth}, firstTab + 1)};
}

CodeRow& ReportWindow::addRow(CodeRowDef def) {
    def.failure = LookupFailure::MovesOn;
    m_rows.push_back(std::make_unique<CodeRow>(*this, std::move(def)));
    m_rowList.append(m_rows.back().get());
    return *m_rows.back();
}

PickList& ReportWindow::addPickList(PickListDef def) {
    m_pickList = std::make_unique<PickList>(*this, std::move(def));
    return *m_pickList;
}

void ReportWindow::Form_KeyDown(int& keyCode, int shift) {
    if (m_pickList && m_pickList->keyDown(keyCode, shift))
        return;
    // F1 counts whatever shift keys are held; in any other control than a
    // code box it does nothing.
    if (keyCode == ui::Key::F1) {
        if (CodeRow* row = codeRowOf(m_rowList, focus().activeControl()))
            row->F1();
        return;
    }
    ui::FrameWindow::Form_KeyDown(keyCode, shift);
}

void ReportWindow::showEvent(QShowEvent* event) {
    if (!m_loaded) {
        m_loaded = true;
        guarded([this] { Form_Load(); });
    }
    ui::FrameWindow::showEvent(event);
}

void ReportWindow::BtnPreview_Click() {
    run(Output::Preview);
}

void ReportWindow::BtnPrint_Click() {
    run(Output::Print);
}

void ReportWindow::BtnClose_Click() {
    close();
}

bool ReportWindow::hasRows() const {
    return m_result.recordCount() > 0;
}

bool ReportWindow::LoadReportData() {
    return guardedOr(false, [this] {
        ui::Hourglass wait;
        db::Connection& conn = connection();
        prepare(conn);
        const ReportQuery main = query();
        db::Recordset result = conn.execute(main.sql, main.params);
        result.complete();
        db::Recordset sub;
        if (const std::optional<ReportQuery> second = subQuery()) {
            sub = conn.execute(second->sql, second->params);
            sub.complete();
        }
        // Only a run that succeeded replaces the kept result.
        m_result = std::move(result);
        m_subResult = std::move(sub);
        return true;
    });
}

void ReportWindow::bindData(report::Report& report, Binding binding) const {
    // The report keeps its own copy of the rows.
    if (binding == Binding::SubAlone) {
        report.setDataSource(report::snapshotOf(m_subResult));
        return;
    }
    report.setDataSource(report::snapshotOf(m_result));
    if (!m_subResult.isOpen())
        return;
    for (report::Section* section : report.sections()) {
        for (const auto& object : section->objects()) {
            if (object->kind() != report::ObjectKind::Subreport)
                continue;
            const auto& sub = static_cast<const report::SubreportObject&>(*object);
            report.openSubreport(sub.subreportName())
                .setDataSource(report::snapshotOf(m_subResult));
        }
    }
}

void ReportWindow::bindFresh(bool selectsPrinter, Binding binding) {
    ui::Hourglass wait;
    std::shared_ptr<report::Report> report =
        binding == Binding::Main ? definition() : subDefinition();
    if (!report)
        throw std::logic_error("The report window has no definition of its second result.");
    if (const std::optional<QString> t = title())
        report->setReportTitle(*t);
    if (const std::optional<QVariant> p = parameterField1())
        report->setParameterValue(1, *p);
    bindData(*report, binding);
    if (selectsPrinter) {
        report->selectPrinter(ReportPrinter);
        report->setPaperOrientation(m_spec.orientation);
    }
    // Only a report bound whole reaches the preview or the printer.
    m_bound = std::move(report);
    RptReportViewer::shared().setReport(m_bound);
}

bool ReportWindow::BindReport() {
    return guardedOr(false, [this] {
        bindFresh(true);
        return true;
    });
}

bool ReportWindow::BindSubReport() {
    return guardedOr(false, [this] {
        bindFresh(true, Binding::SubAlone);
        return true;
    });
}

bool ReportWindow::PrepareReport() {
    return guardedOr(false, [this] {
        {
            ui::Hourglass wait;
            const ReportQuery main = query();
            db::Recordset result = connection().execute(main.sql, main.params);
            result.complete();
            m_result = std::move(result);
        }
        if (m_result.recordCount() <= 0) {
            ui::msgBox(QStringLiteral("No record exists."), ui::MsgButtons::Ok,
                       ui::MsgIcon::Information, m_spec.windowText);
            return false;
        }
        bindFresh(false);
        return true;
    });
}

void ReportWindow::run(Output output) {
    RptReportViewer& viewer = RptReportViewer::shared();
    if (m_spec.flow == ReportFlow::OldStyle) {
        if (!PrepareReport())
            return;
        if (output == Output::Preview) {
            viewer.Show();
            viewer.setWindowTitle(m_spec.previewCaption);
        } else {
            m_bound->printOut(false);
        }
        return;
    }
    if (!LoadReportData())
        return;
    if (hasRows()) {
        if (!BindReport())
            return;
    } else if (m_spec.subResultAlone && m_subResult.isOpen() && m_subResult.recordCount() > 0) {
        if (!BindSubReport())
            return;
    } else {
        ui::msgBox(QStringLiteral("No record found"), ui::MsgButtons::Ok, ui::MsgIcon::Information,
                   QStringLiteral("Information"));
        return;
    }
    if (output == Output::Preview)
        viewer.ShowModal(this);
    else
        m_bound->printOut();
}

} // namespace core
