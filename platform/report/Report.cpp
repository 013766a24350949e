#include "report/Report.h"

#include "report/PdfOutput.h"
#include "report/PrintProgress.h"
#include "report/PrintTarget.h"
#include "report/Renderer.h"
#include "report/SpooledDocument.h"

#include <QPageSize>

namespace report {

namespace {
QString areaName(SectionArea area) {
    switch (area) {
    case SectionArea::ReportHeader:
        return QStringLiteral("ReportHeaderSection");
    case SectionArea::PageHeader:
        return QStringLiteral("PageHeaderSection");
    case SectionArea::GroupHeader:
        return QStringLiteral("GroupHeaderSection");
    case SectionArea::Detail:
        return QStringLiteral("DetailSection");
    case SectionArea::GroupFooter:
        return QStringLiteral("GroupFooterSection");
    case SectionArea::ReportFooter:
        return QStringLiteral("ReportFooterSection");
    case SectionArea::PageFooter:
        return QStringLiteral("PageFooterSection");
    }
    return {};
}
} // namespace

Report::Report() = default;
Report::~Report() = default;

std::vector<std::unique_ptr<Section>>& Report::areaSections(SectionArea area) {
    return m_sections[area];
}

const std::vector<std::unique_ptr<Section>>* Report::areaSectionsIfAny(SectionArea area) const {
    auto it = m_sections.find(area);
    return it == m_sections.end() ? nullptr : &it->second;
}

Section& Report::addSection(SectionArea area, qreal height, const QString& name) {
    if (area == SectionArea::GroupHeader || area == SectionArea::GroupFooter)
        throw ReportError(QStringLiteral("Group sections are made by adding a group."));
    auto& list = areaSections(area);
    const QString sectionName =
        name.isEmpty() ? areaName(area) + QString::number(list.size() + 1) : name;
    list.push_back(std::make_unique<Section>(area, sectionName, height));
    return *list.back();
}

int Report::addGroup(const QString& column, qreal headerHeight, qreal footerHeight) {
    const int level = groupCount() + 1;
    Group group;
    group.column = column;
    group.header = std::make_unique<Section>(
        SectionArea::GroupHeader, areaName(SectionArea::GroupHeader) + QString::number(level),
        headerHeight, level);
    group.footer = std::make_unique<Section>(
        SectionArea::GroupFooter, areaName(SectionArea::GroupFooter) + QString::number(level),
        footerHeight, level);
    m_groups.push_back(std::move(group));
    return level;
}

QString Report::groupColumn(int level) const {
    if (level < 1 || level > groupCount())
        throw ReportError(QStringLiteral("The report has no group %1.").arg(level));
    return m_groups[static_cast<std::size_t>(level - 1)].column;
}

Section& Report::groupHeader(int level) const {
    groupColumn(level);
    return *m_groups[static_cast<std::size_t>(level - 1)].header;
}

Section& Report::groupFooter(int level) const {
    groupColumn(level);
    return *m_groups[static_cast<std::size_t>(level - 1)].footer;
}

std::vector<Section*> Report::sections() const {
    std::vector<Section*> result;
    auto addArea = [&](SectionArea area) {
        if (const auto* list = areaSectionsIfAny(area)) {
            for (const auto& s : *list)
                result.push_back(s.get());
        }
    };
    addArea(SectionArea::ReportHeader);
    addArea(SectionArea::PageHeader);
    for (const auto& g : m_groups)
        result.push_back(g.header.get());
    addArea(SectionArea::Detail);
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        result.push_back(it->footer.get());
    addArea(SectionArea::ReportFooter);
    addArea(SectionArea::PageFooter);
    return result;
}

Section& Report::section(const QString& name) const {
    for (Section* s : sections()) {
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return *s;
    }
    throw ReportError(QStringLiteral("The report has no section %1.").arg(name));
}

QSizeF Report::paperSize() const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return m_orientation == PaperOrientation::Landscape ? a4.transposed() : a4;
}

qreal Report::printableWidth() const {
    return paperSize().width() - 2 * Margin;
}

Report& Report::addSubreport(const QString& name) {
    if (m_isSubreport)
        throw ReportError(QStringLiteral("A subreport cannot hold a subreport."));
    for (const auto& [existing, sub] : m_subreports) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            throw ReportError(QStringLiteral("The report already has a subreport %1.").arg(name));
    }
    auto sub = std::make_unique<Report>();
    sub->m_isSubreport = true;
    Report& ref = *sub;
    m_subreports.emplace_back(name, std::move(sub));
    return ref;
}

Report& Report::openSubreport(const QString& name) const {
    for (const auto& [existing, sub] : m_subreports) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return *sub;
    }
    throw ReportError(QStringLiteral("The report has no subreport %1.").arg(name));
}

void Report::setDataSource(std::shared_ptr<const DataSource> data) {
    m_data = std::move(data);
}

ParameterField& Report::addParameterField(const QString& name) {
    m_parameters.push_back(ParameterField{name, QVariant()});
    return m_parameters.back();
}

ParameterField& Report::parameterField(int number) {
    if (number < 1 || number > parameterFieldCount())
        throw ReportError(QStringLiteral("The report has no parameter field %1.").arg(number));
    return m_parameters[static_cast<std::size_t>(number - 1)];
}

const ParameterField& Report::parameterField(int number) const {
    return const_cast<Report*>(this)->parameterField(number);
}

void Report::setParameterValue(int number, const QVariant& value) {
    parameterField(number).value = value;
}

void Report::selectPrinter(const QString& driver, const QString& printer, const QString& port) {
    m_printer = PrinterSelection{driver, printer, port};
    m_printerSelected = true;
}

void Report::setVariable(const QString& name, const QVariant& value) {
    m_variables.insert(name, value);
}

QVariant Report::variable(const QString& name) const {
    return m_variables.value(name);
}

RenderedDocument Report::render() {
    Renderer renderer(*this);
    RenderedDocument document(paperSize(), paperOrientation());
    while (auto page = renderer.nextPage())
        document.addPage(std::move(*page));
    document.resolvePageFields();
    return document;
}

bool Report::exportToPdf(const QString& path, const Progress& progress) {
    PrintProgress shown(QStringLiteral("Exporting"));
    const SpooledDocument pages(*this);
    return PdfOutput::writeFile(pages, path, progress ? progress : shown.callback());
}

PrintOutcome Report::printOut(bool promptUser, const Progress& progress) {
    const PrintTarget target = PrintTarget::resolve(m_printer);
    PrintProgress shown(QStringLiteral("Printing"));
    const SpooledDocument pages(*this);
    return target.print(pages, promptUser, progress ? progress : shown.callback());
}

} // namespace report
