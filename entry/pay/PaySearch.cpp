#include "entry/pay/PaySearch.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SearchBoxes.h"
#include "core/search/SearchQuery.h"
#include "db/Recordset.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace dealdesk {

namespace {

// The first day of a date's month: the pickers show months only.
QDate monthOf(const QDate& d) {
    return d.isValid() ? QDate(d.year(), d.month(), 1) : d;
}

} // namespace

PaySearch::PaySearch(PaySearchDef def)
    : DocumentSearch({.format = QStringLiteral("MMM-yyyy"),
                      .column = QStringLiteral("q.SalaryMonth"),
                      .from = [](const QDate& today) { return monthOf(today.addDays(-30)); },
                      .to = [](const QDate& today) { return monthOf(today); }},
                     12000, 8400)
    , m_listSql(std::move(def.listSql))
    , m_txtName(new core::NameBox(this))
    , m_txtID(new core::CodeBox(this)) {
    setObjectName(QString::fromLatin1(def.objectName));
    setWindowTitle(QString::fromLatin1(def.title));
    m_txtName->setObjectName(QStringLiteral("TxtName"));
    m_txtID->setObjectName(QStringLiteral("TxtID"));

    // Right to left: the code, the name, then the months.
    const int boxTop = ui::px(960);
    m_txtID->setGeometry(ui::px(10200), boxTop, ui::px(1500), ui::px(480));
    m_txtName->setGeometry(ui::px(5400), boxTop, ui::px(4560), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2700), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(600), boxTop, ui::px(1900), ui::px(420));
    captionAbove(m_txtID, "kwD", u"کوڈ");
    captionAbove(m_txtName, "nam", u"نام");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");

    focus().add(m_txtID, 0);
    focus().add(m_txtName, 1);
    focus().add(DtpFrom(), 2);
    focus().add(DtpTo(), 3);
    focus().add(Grid(), 4);
    focus().add(BtnSelect(), 5);
    focus().add(BtnClose(), 6);

    setFittedColumns(Grid(), def.columns);
    setCellDisplay(QStringLiteral("SalaryMonth"), dateDisplay(QStringLiteral("MMM-yyyy")));

    addFilter({m_txtName, QStringLiteral("q.Name"), core::FilterMatch::UrduContains});
    addFilter({m_txtID, QStringLiteral("q.StaffID"), core::FilterMatch::Code});
    addDownToGrid(m_txtID);
    addDownToGrid(m_txtName);
    addDownToGrid(DtpFrom());
    addDownToGrid(DtpTo());
    setGridTypingBox(m_txtID, [this](const QString& t) { core::setBoxText(m_txtID, t); });
}

QString PaySearch::listSelect() const {
    return QStringLiteral("SELECT * FROM (%1) q").arg(m_listSql);
}

// Whole months: from the first day of the first month up to, not
// including, the first day of the month after the last.
void PaySearch::dateCondition(core::SearchQuery& query, const QDate& from, const QDate& to) const {
    query.where(QStringLiteral("q.SalaryMonth >= ? AND q.SalaryMonth < ?"), monthOf(from),
                monthOf(to).addMonths(1));
}

void PaySearch::takeRow() {
    ParaOutStaffID = list().text(QStringLiteral("StaffID"));
    ParaOutDate = list().date(QStringLiteral("SalaryMonth"));
}

void PaySearch::clearOutputs() {
    ParaOutStaffID.clear();
    ParaOutDate = QDate();
}

} // namespace dealdesk
