#pragma once

#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "report/ReportTypes.h"
#include "ui/FrameWindow.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QPushButton;

namespace report {
class Report;
}

namespace core {

class PickList;
struct PickListDef;

// How a report window turns its boxes into a report. New style: the
// preparation and the query, "No record found" for no rows, the binding with
// printer and orientation, a modal preview or a print. Old style: query,
// empty check and binding in one ("No record exists." under the window
// text), a modeless preview under the window's caption, a print without
// prompt.
enum class ReportFlow { NewStyle, OldStyle };

// What a report window declares of itself beyond its controls and rows.
struct ReportSpec {
    QString windowText;
    ReportFlow flow = ReportFlow::NewStyle;
    report::PaperOrientation orientation = report::PaperOrientation::Portrait;
    // Old style: the preview window's caption.
    QString previewCaption = {};
    bool hasPrint = true;
    // Whether leaving a box for Preview or Print runs the box's check.
    bool previewValidates = true;
    bool printValidates = true;
    // Whether, when the main result has no rows while the second result
    // has, subDefinition shows the second result alone.
    bool subResultAlone = false;
    // The custom format of the window's date pickers.
    const char* dateFormat = "dd-MMM-yyyy";
    // Report windows move on with Enter and are dragged by their background;
    // one that opens over its owner says so.
    ui::FrameRules frame = {.enterAsTab = true, .dragByBackground = true};
};

// A query of a report: fixed text, the values it takes each bound.
struct ReportQuery {
    QString sql;
    db::Params params = {};
};

// The base of every report window: the frame (12000 x 9000 twips, no title
// bar), the Preview/Print/Close row, the parameter rows with F1 dispatched to
// the row of the focused code box, the two flows, the hourglass while they
// run and every failure reported at the event boundary. A window declares
// its controls (ControlDef rows), its parameter rows (master code rows with
// their successors), its load-time defaults, its preparation and query, its
// definition and what it sets on it.
//
// A window's header names the types of its controls without declaring them
// again: the control rows (ControlLayout.h) declare every kind it may hold.
//
// A Preview or Print shows or prints only the report it has just bound: a
// failed query, an empty result or a failed binding shows and prints
// nothing, and the bound report keeps its own copy of the rows, so a
// preview left open never reads a result the window has since replaced.
class ReportWindow : public ui::FrameWindow {
    Q_OBJECT
public:
    explicit ReportWindow(ReportSpec spec, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // The two flows' steps, as the buttons run them; each reports its own
    // failure and gives false.
    bool LoadReportData();
    bool BindReport();
    // Binds subDefinition to the second result alone, printer and
    // orientation selected as BindReport does.
    bool BindSubReport();
    bool PrepareReport();

    void BtnPreview_Click();
    void BtnPrint_Click();
    void BtnClose_Click();

    // The result of the last run that succeeded (closed before the first).
    const db::Recordset& result() const { return m_result; }
    const db::Recordset& subResult() const { return m_subResult; }
    const ReportSpec& spec() const { return m_spec; }

    QPushButton* BtnPreview = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnClose = nullptr;

protected:
    // ---- what a window declares ----
    // Load-time defaults (dates, options, list items); run as the window is
    // first shown, a failure reported and the window shown all the same.
    virtual void Form_Load() {}
    // Runs before the query on the same connection (a work table refilled).
    virtual void prepare(db::Connection&) {}
    virtual ReportQuery query() = 0;
    // A second result for a subreport or a second definition.
    virtual std::optional<ReportQuery> subQuery() { return std::nullopt; }
    // Whether the run has anything to show; by default the main result has
    // rows.
    virtual bool hasRows() const;
    // A fresh definition for this run.
    virtual std::shared_ptr<report::Report> definition() = 0;
    // A fresh definition of the second result alone (ReportSpec's
    // subResultAlone); none by default.
    virtual std::shared_ptr<report::Report> subDefinition() { return nullptr; }
    // Set on the definition when given.
    virtual std::optional<QString> title() { return std::nullopt; }
    virtual std::optional<QVariant> parameterField1() { return std::nullopt; }

    // ---- the kit's pieces ----
    // Lays out the window's controls, then the button row.
    void layOutControls(const QList<ControlDef>& rows);
    // A date picker row in the window's date format.
    ControlDef dateRow(ui::DatePicker** slot, const char* name, TwipsRect at, int tabIndex) const;
    // The same, where a parameter row's date stands (rowParts::DateLeft).
    ControlDef dateRow(ui::DatePicker** slot, const char* name, int top, int tabIndex) const;
    // A period in one row at `top`: "tariK sy" and DtpFrom where a parameter
    // row's date stands, "tariK tk" and DtpTo beside them, in tab order
    // from `firstTab`.
    QList<ControlDef> periodRow(ui::DatePicker** from, ui::DatePicker** to, int top,
                                int firstTab) const;
    // A parameter row: a master code row with the window's successors and
    // rules. A lookup that fails is reported and the focus moves on.
    CodeRow& addRow(CodeRowDef def);
    // The window's list of accounts picked by hand (core/kit/PickList.h);
    // Ctrl+Delete in the window removes its current pick.
    PickList& addPickList(PickListDef def);

    void Form_KeyDown(int& keyCode, int shift) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Output { Preview, Print };
    // Which definition a run binds: the main one over both results, or the
    // second result's alone.
    enum class Binding { Main, SubAlone };
    void run(Output output);
    void bindData(report::Report& report, Binding binding) const;
    // A fresh definition bound to the kept rows; new-style reports also
    // select the printer and orientation.
    void bindFresh(bool selectsPrinter, Binding binding = Binding::Main);

    ReportSpec m_spec;
    QList<CodeRow*> m_rowList;
    std::vector<std::unique_ptr<CodeRow>> m_rows;
    std::unique_ptr<PickList> m_pickList;
    db::Recordset m_result;
    db::Recordset m_subResult;
    std::shared_ptr<report::Report> m_bound;
    bool m_loaded = false;
};

// A successor control, as the row tables name them.
inline std::function<QWidget*()> goesTo(QWidget* control) {
    return [control] { return control; };
}

} // namespace core
