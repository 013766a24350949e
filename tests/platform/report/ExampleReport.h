#pragma once

#include "report/Report.h"

#include <QString>

// A definition that uses every part of the engine, laid out as a small
// daily receipts statement: logo and Urdu firm name in the report header,
// the title and the copy number, a debit-voucher subreport whose total the
// report carries into its net figures, receipts grouped by area and staff
// member with totals, and page numbers in the page footer.
//
// Main data: Area, Staff, ReceiptNo, Amount, ReceiptDate, NameUrdu.
// Subreport "Subreport1": DebitNo, DebitAmount.
class ExampleReport : public report::Report {
public:
    ExampleReport(QString logoPath, QString firmNameUrdu);

    int subreportTotal() const { return variable(QStringLiteral("SubreportTotal")).toInt(); }
    int headerFormatCount() const { return m_headerFormats; }

private:
    void buildSubreport();

    QString m_logoPath;
    QString m_firmName;
    int m_headerFormats = 0;
};
