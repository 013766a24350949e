#pragma once

#include "core/search/DocumentSearch.h"

#include <QDate>
#include <QString>

namespace dealdesk {

// The search of saved mechanics' pays, for Open of the mechanics' pay
// window: the pays from the month of DtpFrom through the month of DtpTo
// (from the month 30 days back through the current one when it opens),
// with the mechanic's name and the pay's total before the advance,
// narrowed by the name (any part, as typed) and the staff code (the whole
// code). Every change of a picker or a box reloads the list; pays whose
// staff member left Staff are not listed.
class SchWorkShopSalary final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchWorkShopSalary();
    static SchWorkShopSalary& instance() { return SearchWindow::instance<SchWorkShopSalary>(); }

    // The chosen pay's staff code and month (its first day); empty and
    // null when nothing was chosen.
    QString ParaOutStaffID;
    QDate ParaOutDate;

    core::NameBox* TxtName() const { return m_txtName; }
    core::CodeBox* TxtID() const { return m_txtID; }

    // Every WorkShopSalaryHeader column of the pays with the staff
    // member's Name and Total: the lines' sum (0 without lines), basic pay
    // and the addition, less the two funds, the loan recovery and the
    // deduction (the advance is not taken off).
    static QString listSql();

protected:
    QString listSelect() const override;
    void dateCondition(core::SearchQuery& query, const QDate& from, const QDate& to) const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    core::NameBox* m_txtName;
    core::CodeBox* m_txtID;
};

} // namespace dealdesk
