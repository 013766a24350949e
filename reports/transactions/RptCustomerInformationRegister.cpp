#include "reports/transactions/RptCustomerInformationRegister.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ReportArguments.h"
#include "reports/transactions/CrpCustomerInformationRegister.h"

#include <QDate>

namespace tallybook {

namespace {
const QString Heading = QStringLiteral("Customer Information Register");
}

RptCustomerInformationRegister::RptCustomerInformationRegister(QWidget* parent)
    : DefaulterRegister({.windowText = Heading}, Heading, parent) {
    setObjectName(QStringLiteral("RptCustomerInformationRegister"));
    layOutRegister(true, 3, 6,
                   {caption("nmbr sy", u"نمبر سے", 1), codeBox(&TxtFrom, "TxtFrom", 1, 1),
                    caption("nmbr tk", u"نمبر تک", 2), codeBox(&TxtTo, "TxtTo", 2, 2),
                    caption("xor", u"شہر", 5), urduBox(&TxtCity, "TxtCity", 5, 3)});
    wireRegisterRows(TxtFrom);
}

RptCustomerInformationRegister::~RptCustomerInformationRegister() = default;

void RptCustomerInformationRegister::prepare(db::Connection& conn) {
    // The balances as of the server's day, whatever the workstation's clock says.
    const QDate today = conn.scalar(QStringLiteral("SELECT CURRENT_DATE")).toDate();
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {today});
}

core::ReportQuery RptCustomerInformationRegister::query() {
    return defaulterCall(QDate(1980, 1, 1), QDate(2050, 1, 1), QVariant(),
                         core::patternOrNull(TxtCity), core::patternOrNull(TxtPAddress),
                         core::wholeRange(TxtFrom, TxtTo));
}

std::shared_ptr<report::Report> RptCustomerInformationRegister::definition() {
    return std::make_shared<CrpCustomerInformationRegister>();
}

} // namespace tallybook
