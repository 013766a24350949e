#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

namespace report {
class Report;
class ReportPreview;
} // namespace report

namespace core {

// The library's one preview window ("Previewing Report"). Its Report is also
// where printing windows keep the report they print without a preview:
// setting or reading it neither loads nor shows the window. Showing the
// window hands the report held at that moment to the preview, also when the
// window is already open; closing it releases the report.
class RptReportViewer : public QDialog {
    Q_OBJECT
public:
    // The shared instance, made on first use (not shown).
    static RptReportViewer& shared();

    // The report to preview; when none is held an empty one is made and kept.
    std::shared_ptr<report::Report> Report();
    void setReport(std::shared_ptr<report::Report> report);
    bool hasReport() const { return m_report != nullptr; }

    // Takes the background colour off every text and field and makes every
    // box white, except objects whose name starts with "NO".
    void RemoveObjectColors();

    // Modeless, without an owner (entry windows, old-style report windows).
    void Show();
    // Modal over owner (new-style report windows), through the modal
    // service; returns when it closes.
    void ShowModal(QWidget* owner);

    report::ReportPreview* CRViewer1() const { return m_viewer; }

    void done(int result) override;

private:
    explicit RptReportViewer(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Unload();

    std::shared_ptr<report::Report> m_report;
    report::ReportPreview* m_viewer = nullptr;
    static QPointer<RptReportViewer> s_shared;
};

} // namespace core
