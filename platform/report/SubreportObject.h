#pragma once

#include "report/ReportObject.h"

namespace report {

// Stands for a subreport of the same definition, printed with its own data
// where the object stands, at the object's width; a long subreport goes on
// over the following pages.
class SubreportObject : public ReportObject {
public:
    SubreportObject(QString name, const QRectF& rect, QString subreportName);

    ObjectKind kind() const override { return ObjectKind::Subreport; }

    QString subreportName() const { return m_subreportName; }

private:
    QString m_subreportName;
};

} // namespace report
