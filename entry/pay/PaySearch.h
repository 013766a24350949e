#pragma once

#include "core/search/DocumentSearch.h"
#include "ui/LineGridColumn.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dealdesk {

// What makes one search of saved monthly pays: its window, the list of
// pays (one row per pay with its StaffID, SalaryMonth, the staff member's
// Name and the pay's Total, staff without a Staff row left out) and the
// grid's columns.
struct PaySearchDef {
    const char* objectName;
    const char* title;
    QString listSql;
    QList<ui::LineGridColumn> columns;
};

// The searches of saved monthly pays, for Open of the pay windows: the pays
// from the month of DtpFrom through the month of DtpTo (from the month 30
// days back through the current one when it opens), narrowed by the name
// (any part, as typed) and the staff code (the whole code). Every change of
// a picker or a box reloads the list; Down in a box or a picker moves to
// the list, a letter or digit typed on the list becomes the code filter.
class PaySearch : public core::DocumentSearch {
    Q_OBJECT
public:
    // The chosen pay's staff code and month (its first day); empty and
    // null when nothing was chosen.
    QString ParaOutStaffID;
    QDate ParaOutDate;

    core::NameBox* TxtName() const { return m_txtName; }
    core::CodeBox* TxtID() const { return m_txtID; }

protected:
    explicit PaySearch(PaySearchDef def);

    QString listSelect() const override;
    void dateCondition(core::SearchQuery& query, const QDate& from, const QDate& to) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    QString m_listSql;
    core::NameBox* m_txtName;
    core::CodeBox* m_txtID;
};

} // namespace dealdesk
