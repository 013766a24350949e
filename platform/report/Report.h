#pragma once

#include "report/DataSource.h"
#include "report/PageSource.h"
#include "report/RenderedDocument.h"
#include "report/ReportTypes.h"
#include "report/Section.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace report {

// A report definition: banded sections with their objects, groups on
// columns, subreports with their own data, and what the printing window
// binds to it (data, title, parameter fields, printer, orientation).
// Definitions derive from this and build their layout in the constructor;
// a fresh instance is made for every preview or print.
class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // ---- layout ----
    // Sections of one area print in the order they were added. Without a
    // name a section is called after its area: "ReportHeaderSection1", ...
    Section& addSection(SectionArea area, qreal height, const QString& name = {});
    // Adds the next group level (1 = outermost) on a column, with its
    // header "GroupHeaderSection<level>" and footer "GroupFooterSection<level>".
    int addGroup(const QString& column, qreal headerHeight, qreal footerHeight);
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    QString groupColumn(int level) const;
    Section& groupHeader(int level) const;
    Section& groupFooter(int level) const;

    // Every section in printing order.
    std::vector<Section*> sections() const;
    Section& section(const QString& name) const; // throws when there is none
    // The widths objects may use: paper less margins.
    qreal printableWidth() const;
    static constexpr qreal Margin = 36;

    Report& addSubreport(const QString& name);
    Report& openSubreport(const QString& name) const; // throws when there is none
    bool isSubreport() const { return m_isSubreport; }

    // ---- binding ----
    void setDataSource(std::shared_ptr<const DataSource> data);
    std::shared_ptr<const DataSource> dataSource() const { return m_data; }

    void setReportTitle(const QString& title) { m_title = title; }
    QString reportTitle() const { return m_title; }

    ParameterField& addParameterField(const QString& name);
    int parameterFieldCount() const { return static_cast<int>(m_parameters.size()); }
    // number from 1; throws when the definition has no such field
    ParameterField& parameterField(int number);
    const ParameterField& parameterField(int number) const;
    void setParameterValue(int number, const QVariant& value);

    void selectPrinter(const QString& driver, const QString& printer, const QString& port);
    void selectPrinter(const PrinterSelection& selection) {
        selectPrinter(selection.driver, selection.printer, selection.port);
    }
    PrinterSelection printerSelection() const { return m_printer; }
    bool hasPrinterSelection() const { return m_printerSelected; }

    void setPaperOrientation(PaperOrientation orientation) { m_orientation = orientation; }
    PaperOrientation paperOrientation() const { return m_orientation; }
    // Paper size in points for the current orientation.
    QSizeF paperSize() const;

    // Values that section code keeps for the life of the report object.
    void setVariable(const QString& name, const QVariant& value);
    QVariant variable(const QString& name) const;

    // ---- output ----
    // Formats every section (raising their Format events) into pages, all
    // held in memory: for reading what a report prints.
    RenderedDocument render();
    // Print and export lay out and write one page at a time. Without a
    // progress of the caller's, a long job shows its own (PrintProgress)
    // where the user may cancel it; a cancelled job leaves nothing behind.
    // False when cancelled.
    bool exportToPdf(const QString& path, const Progress& progress = {});
    // Prints once to the destination the printer selection resolves to.
    // promptUser shows the print dialog first where there is a printer to
    // choose options for; a refused dialog or a cancelled print prints
    // nothing (empty outcome).
    PrintOutcome printOut(bool promptUser = false, const Progress& progress = {});

private:
    struct Group {
        QString column;
        std::unique_ptr<Section> header;
        std::unique_ptr<Section> footer;
    };

    std::vector<std::unique_ptr<Section>>& areaSections(SectionArea area);
    const std::vector<std::unique_ptr<Section>>* areaSectionsIfAny(SectionArea area) const;

    std::map<SectionArea, std::vector<std::unique_ptr<Section>>> m_sections;
    std::vector<Group> m_groups;
    std::vector<std::pair<QString, std::unique_ptr<Report>>> m_subreports;
    bool m_isSubreport = false;

    std::shared_ptr<const DataSource> m_data;
    QString m_title;
    std::vector<ParameterField> m_parameters;
    PrinterSelection m_printer;
    bool m_printerSelected = false;
    PaperOrientation m_orientation = PaperOrientation::Portrait;
    QHash<QString, QVariant> m_variables;
};

} // namespace report
