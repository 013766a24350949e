#pragma once

#include <QString>
#include <QVariant>

// Small value types shared by the report definition, the renderer and the
// windows that bind reports. Geometry is in points (1/72 inch) throughout.
namespace report {

// Where a section stands in the banded layout, in printing order.
enum class SectionArea {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    ReportFooter,
    PageFooter,
};

// The kind of a section object. Callers walk a report's objects looking for
// kind 5, the subreports, so that value is fixed.
enum class ObjectKind {
    Text = 1,
    Field = 2,
    Picture = 3,
    Box = 4,
    Subreport = 5,
    Line = 6,
};

enum class PaperOrientation {
    Portrait = 1,
    Landscape = 2,
};

enum class SummaryKind {
    Sum,
    Count,
};

// The printer a report was told to use, exactly as the caller named it. It
// is resolved to a real destination only when the report is printed.
struct PrinterSelection {
    QString driver;
    QString printer;
    QString port;
    bool operator==(const PrinterSelection&) const = default;
};

// What a print went to: a printer's name or the PDF file written; empty
// when the user refused the print dialog.
struct PrintOutcome {
    QString destination;
    int pages = 0;
};

struct ParameterField {
    QString name;
    QVariant value;
};

// Colours are 0x00BBGGRR numbers; NoColor leaves the background unpainted.
inline constexpr qint64 NoColor = -1;
inline constexpr qint64 White = 0xFFFFFF;
inline constexpr qint64 Black = 0x000000;

// The display font of stored Urdu text; its objects are drawn code by code,
// left to right, exactly as stored.
inline constexpr char UrduFontFamily[] = "KhatUrdu";

} // namespace report
