#pragma once

#include <QString>
#include <vector>

namespace report {
class FieldObject;
class Section;
} // namespace report

namespace core {

// How a result column prints: plain text, Urdu glyph codes (right aligned
// in the Urdu face), a whole number, an amount (whole, with thousands
// separators) or a date ("dd-MMM-yyyy").
enum class ColumnKind { Text, Urdu, Number, Amount, Date };

// Gives a field the face, alignment and number format of its kind.
void formatField(report::FieldObject& field, ColumnKind kind, bool bold = false);

struct ReportColumn {
    QString field;   // the result column, by its name in the query
    QString caption; // printed above the column
    double share;    // the column's part of the band's width
    ColumnKind kind = ColumnKind::Text;
    bool total = false; // summed under the column by addTotals
};

// Columns side by side across a band: the caption of each in one section
// (the page header, so that it heads every page), its field in another (the
// detail) and the sums of the total columns under them in any number of
// footers. The columns share the width in proportion to their shares, so
// one list serves portrait and landscape alike. Objects are named after the
// field: "Cap<field>", "Fld<field>" and "<prefix><field>".
class ColumnBand {
public:
    ColumnBand(double width, std::vector<ReportColumn> columns);

    static constexpr double RowHeight = 18;

    void addCaptions(report::Section& section, double top) const;
    void addFields(report::Section& section, double top = 0) const;
    // The sums of the columns marked total, with "Total" before the first.
    void addTotals(report::Section& section, double top,
                   const QString& prefix = QStringLiteral("Sum")) const;

    const std::vector<ReportColumn>& columns() const { return m_columns; }

private:
    struct Place {
        double x;
        double width;
    };
    std::vector<ReportColumn> m_columns;
    std::vector<Place> m_places;
};

} // namespace core
