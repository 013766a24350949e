#include "db/Connection.h"
#include "report/FieldObject.h"
#include "report/Report.h"
#include "report/RowSnapshot.h"
#include "report/SummaryObject.h"

#include <QtTest>

using namespace report;

// A report bound to a read-only list prints the rows the list held when it
// was bound, whatever the window does with its list afterwards.
class TstReportData : public QObject {
    Q_OBJECT
private slots:
    void boundReadOnlyList();
};

void TstReportData::boundReadOnlyList() {
    db::Connection conn(QStringLiteral(":memory:"));
    conn.execute(QStringLiteral("CREATE TABLE Receipts (ReceiptNo INTEGER, Amount REAL)"));
    for (int i = 1; i <= 3; ++i)
        conn.execute(QStringLiteral("INSERT INTO Receipts VALUES (?, ?)"), {i, i * 10.5});
    db::Recordset list =
        conn.execute(QStringLiteral("SELECT ReceiptNo, Amount FROM Receipts ORDER BY ReceiptNo"));

    Report r;
    Section& d = r.addSection(SectionArea::Detail, 16);
    d.add<FieldObject>(QStringLiteral("FldNo"), QRectF(0, 0, 50, 16), FieldObject::Source::Column,
                       QStringLiteral("receiptno"));
    r.addSection(SectionArea::ReportFooter, 16)
        .add<SummaryObject>(QStringLiteral("SumAmount"), QRectF(0, 0, 80, 16),
                            QStringLiteral("Amount"), SummaryKind::Sum)
        .setNumberFormat(2);
    r.setDataSource(snapshotOf(list));

    list.close();
    const RenderedDocument doc = r.render();
    QCOMPARE(doc.allTexts(QStringLiteral("FldNo")),
             (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(doc.allTexts(QStringLiteral("SumAmount")), QStringList{QStringLiteral("63.00")});
}

QTEST_MAIN(TstReportData)
#include "tst_reportdata.moc"
