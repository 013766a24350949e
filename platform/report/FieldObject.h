#pragma once

#include "report/TextObject.h"

#include <QVariant>

namespace report {

// A text whose value the engine supplies while formatting: a column of the
// current row, a parameter field, the report title, a report variable or the
// page number. The value is printed through the field's number or date format.
class FieldObject : public TextObject {
public:
    enum class Source { Column, Parameter, Title, Variable, PageNumber, PageNofM, TotalPages };

    FieldObject(QString name, const QRectF& rect, Source source, QString key = {});

    ObjectKind kind() const override { return ObjectKind::Field; }

    Source source() const { return m_source; }
    // The column or variable name, or the parameter's number as text.
    QString key() const { return m_key; }

    // Numbers: this many decimals (-1: as the value comes), optionally with
    // thousands separators. Dates and date-times: a QDate format text.
    void setNumberFormat(int decimals, bool thousandsSeparator = false);
    void setDateFormat(const QString& format) { m_dateFormat = format; }

    QVariant value() const { return m_value; }
    // Stores the value and sets the printed text from it.
    void setValue(const QVariant& value);
    QString formatValue(const QVariant& value) const;

private:
    Source m_source;
    QString m_key;
    int m_decimals = -1;
    bool m_thousands = false;
    QString m_dateFormat = QStringLiteral("dd-MMM-yyyy");
    QVariant m_value;
};

} // namespace report
