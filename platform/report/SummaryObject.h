#pragma once

#include "report/FieldObject.h"

namespace report {

// The sum or count of a column over the rows its section covers: a group's
// rows in that group's header or footer, every row elsewhere. Nulls are left
// out of both.
class SummaryObject : public FieldObject {
public:
    SummaryObject(QString name, const QRectF& rect, QString column, SummaryKind summary);

    QString summarizedColumn() const { return key(); }
    SummaryKind summary() const { return m_summary; }

private:
    SummaryKind m_summary;
};

} // namespace report
