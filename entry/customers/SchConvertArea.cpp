#include "entry/customers/SchConvertArea.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/GridColumns.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SearchBoxes.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QPushButton>

namespace dealdesk {

namespace {

// Where the first blank of a number stands (0 when there is none); the
// engines name the function differently.
QString firstBlank(const db::Dialect& dialect, const QString& column) {
    return dialect.backend() == db::Backend::Postgres
               ? QStringLiteral("strpos(%1, ' ')").arg(column)
               : QStringLiteral("instr(%1, ' ')").arg(column);
}

// An account number's area code: the text before its first blank.
QString areaPart(const db::Dialect& dialect, const QString& column) {
    const QString blank = firstBlank(dialect, column);
    return QStringLiteral("CASE WHEN %1 > 0 THEN substr(%2, 1, %1 - 1) ELSE %2 END")
        .arg(blank, column);
}

// Its card number: the text after that blank.
QString cardPart(const db::Dialect& dialect, const QString& column) {
    const QString blank = firstBlank(dialect, column);
    return QStringLiteral("CASE WHEN %1 > 0 THEN substr(%2, %1 + 1) ELSE '' END")
        .arg(blank, column);
}

} // namespace

QString SchConvertArea::conversionSelect(const db::Dialect& dialect) {
    const QString from = QStringLiteral("c.FromInsCustomerID");
    const QString to = QStringLiteral("c.ToInsCustomerID");
    return QStringLiteral("SELECT %1 AS PrevAreaCode, %2 AS PrevCardNo, h.Name AS Name, "
                          "c.TotalAmount AS Total, c.FromAmount AS Previous, "
                          "%3 AS NewAreaCode, %4 AS NewCardNo, c.ToAmount AS Remain, "
                          "c.ToDate AS ToDate, c.FromInsCustomerID AS FromInsCustomerID, "
                          "c.ToInsCustomerID AS ToInsCustomerID "
                          "FROM ConvertArea c "
                          "INNER JOIN InsCustomerHeader h ON h.InsCustomerID = c.FromInsCustomerID")
        .arg(areaPart(dialect, from), cardPart(dialect, from), areaPart(dialect, to),
             cardPart(dialect, to));
}

SchConvertArea::SchConvertArea()
    : DocumentSearch({.format = QStringLiteral("dd-MM-yyyy"),
                      .column = QStringLiteral("q.ToDate"),
                      .from = [](const QDate& today) { return today.addDays(-180); }},
                     12000, 9000)
    , m_txtPrevAreaCode(new core::CodeBox(this))
    , m_txtPrevCardNo(new core::CodeBox(this))
    , m_txtName(new core::NameBox(this)) {
    setObjectName(QStringLiteral("SchConvertArea"));
    setWindowTitle(QStringLiteral("Area Conversion Search"));
    m_txtPrevAreaCode->setObjectName(QStringLiteral("TxtPrevAreaCode"));
    m_txtPrevCardNo->setObjectName(QStringLiteral("TxtPrevCardNo"));
    m_txtName->setObjectName(QStringLiteral("TxtName"));

    // Right to left: the old area and card, the name, then the range.
    const int boxTop = ui::px(960);
    m_txtPrevAreaCode->setGeometry(ui::px(10200), boxTop, ui::px(1500), ui::px(480));
    m_txtPrevCardNo->setGeometry(ui::px(8580), boxTop, ui::px(1500), ui::px(480));
    m_txtName->setGeometry(ui::px(4500), boxTop, ui::px(3960), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2340), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(240), boxTop, ui::px(1900), ui::px(420));
    captionAbove(m_txtPrevAreaCode, "prana elaqo", u"پرانا علاقہ");
    captionAbove(m_txtPrevCardNo, "prana karD", u"پرانا کارڈ");
    captionAbove(m_txtName, "nam", u"نام");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");
    core::setBoxMaxLength(m_txtPrevAreaCode, 5);
    core::setBoxMaxLength(m_txtPrevCardNo, 5);

    focus().add(m_txtPrevAreaCode, 0);
    focus().add(m_txtPrevCardNo, 1);
    focus().add(m_txtName, 2);
    focus().add(DtpFrom(), 3);
    focus().add(DtpTo(), 4);
    focus().add(Grid(), 5);
    focus().add(BtnSelect(), 6);
    focus().add(BtnClose(), 7);

    setFittedColumns(Grid(),
                     {
                         core::amountColumn("Remain", "baqi rqm", u"باقی رقم", 1100),
                         core::dateColumn("ToDate", 1200),
                         core::listColumn("NewCardNo", "nia karD", u"نیا کارڈ", 1000),
                         core::listColumn("NewAreaCode", "nia elaqo", u"نیا علاقہ", 1000),
                         core::amountColumn("Previous", "wSwl xdo", u"وصول شدہ", 1100),
                         core::amountColumn("Total", "kl rqm", u"کل رقم", 1100),
                         core::urduColumn("Name", "nam", u"نام", 3000),
                         core::listColumn("PrevCardNo", "prana karD", u"پرانا کارڈ", 1000),
                         core::listColumn("PrevAreaCode", "prana elaqo", u"پرانا علاقہ", 1000),
                     });
    setCellDisplay(QStringLiteral("ToDate"), dateDisplay(QStringLiteral("dd-MM-yyyy")));

    // Every change of a filter reloads. Codes are compared without regard
    // to case; the name is Urdu glyph text, matched exactly as typed.
    addFilter({m_txtPrevAreaCode, QStringLiteral("q.PrevAreaCode"), core::FilterMatch::CodeUpper});
    addFilter({m_txtPrevCardNo, QStringLiteral("q.PrevCardNo"), core::FilterMatch::CodeContains});
    addFilter({m_txtName, QStringLiteral("q.Name"), core::FilterMatch::UrduContains});
    addDownToGrid(m_txtPrevAreaCode);
    setGridTypingBox(m_txtPrevCardNo,
                     [this](const QString& t) { core::setBoxText(m_txtPrevCardNo, t); });
}

// The conversions as the one conversion is read, so that the filters can
// name the split parts of the numbers.
QString SchConvertArea::listSelect() const {
    return QStringLiteral("SELECT * FROM (%1) q")
        .arg(conversionSelect(core::connection().dialect()));
}

void SchConvertArea::takeRow() {
    ParaOutPrevAreaCode = list().text(QStringLiteral("PrevAreaCode"));
    ParaOutPrevCardNo = list().text(QStringLiteral("PrevCardNo"));
}

void SchConvertArea::clearOutputs() {
    ParaOutPrevAreaCode.clear();
    ParaOutPrevCardNo.clear();
}

} // namespace dealdesk
