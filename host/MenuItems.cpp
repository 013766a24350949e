#include "host/MenuItems.h"

namespace host {

const QList<MenuItem>& menuItems() {
    static const QList<MenuItem> items = {
        {QStringLiteral("ConcessionForm"), QStringLiteral("Concession"),
         QStringLiteral("MniConcession")},
        {QStringLiteral("ConvertAreaForm"), QStringLiteral("Convert Area"),
         QStringLiteral("MniConvertArea")},
        {QStringLiteral("GatePassForm"), QStringLiteral("Gate Pass"),
         QStringLiteral("MniGatePass")},
        {QStringLiteral("InstallmentCustomerForm"), QStringLiteral("Installment Customer"),
         QStringLiteral("MniInstallmentCustomer")},
        {QStringLiteral("RecoveryVoucherForm"), QStringLiteral("Recovery Voucher"),
         QStringLiteral("MniRecoveryVoucher")},
        {QStringLiteral("ReturnForm"), QStringLiteral("Return"), QStringLiteral("MniReturn")},
        {QStringLiteral("SalaryForm"), QStringLiteral("Salary"), QStringLiteral("MniSalary")},
        {QStringLiteral("StockInForm"), QStringLiteral("Stock In"), QStringLiteral("MniStockIn")},
        {QStringLiteral("WorkerPartsForm"), QStringLiteral("Workshop Parts"),
         QStringLiteral("MniWorkerParts")},
        {QStringLiteral("WorkerPartSalaryForm"), QStringLiteral("Workshop Salary"),
         QStringLiteral("MniWorkShopSalary")},
        {QStringLiteral("FrenchiserSalaryForm"), QStringLiteral("Frenchiser Salary"),
         QStringLiteral("MniFrenchiserSalary")},
        // The same window as the one above it, showing prices.
        {QStringLiteral("StockInPriceForm"), QStringLiteral("Stock In (prices)"),
         QStringLiteral("MniStockIn")},
        {QStringLiteral("StockOutForm"), QStringLiteral("Stock Out"),
         QStringLiteral("MniStockOut")},
        {QStringLiteral("StockOutPriceForm"), QStringLiteral("Stock Out (prices)"),
         QStringLiteral("MniStockOut")},
        {QStringLiteral("StockInDetailForm"), QStringLiteral("Stock In Detail"),
         QStringLiteral("MniStockInDetail")},
    };
    return items;
}

QString captionOf(const QString& member) {
    for (const MenuItem& item : menuItems()) {
        if (item.member == member)
            return item.caption;
    }
    return member;
}

QStringList menuKeys() {
    QStringList keys;
    for (const MenuItem& item : menuItems()) {
        if (!keys.contains(item.menuKey))
            keys << item.menuKey;
    }
    return keys;
}

} // namespace host
