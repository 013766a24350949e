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
        // The report library's openers, by the text of the window each opens
        // (the customer history window sets none).
        {QStringLiteral("CustomerAccountReport"), QStringLiteral("Customer Account"),
         QStringLiteral("MniCustomerAccountReport")},
        {QStringLiteral("ClosedCustomerReport"), QStringLiteral("Closed Customer"),
         QStringLiteral("MniClosedCustomerReport")},
        {QStringLiteral("DailyRecoveryActivitiesReport"), QStringLiteral("Daily Field Activities"),
         QStringLiteral("MniDailyRecoveryActivitiesReport")},
        {QStringLiteral("DailyOfficeVouchersReport"), QStringLiteral("Daily Office Vouchers"),
         QStringLiteral("MniDailyOfficeVouchersReport")},
        {QStringLiteral("ReturnReport"), QStringLiteral("Return Report"),
         QStringLiteral("MniReturnReport")},
        {QStringLiteral("DefaulterReport"), QStringLiteral("Defaulter"),
         QStringLiteral("MniDefaulterReport")},
        {QStringLiteral("DefaulterManualListReport"), QStringLiteral("Defaulter Manual List"),
         QStringLiteral("MniDefaulterManualListReport")},
        {QStringLiteral("GatePassReport"), QStringLiteral("Gate Pass"),
         QStringLiteral("MniGatePassReport")},
        {QStringLiteral("MonthlyFieldActivitiesReport"), QStringLiteral("Monthly Field Activities"),
         QStringLiteral("MniMonthlyFieldActivitiesReport")},
        {QStringLiteral("MonthlyAreaCashReport"), QStringLiteral("Monthly Area Cash"),
         QStringLiteral("MniMonthlyAreaCashReport")},
        {QStringLiteral("ProfitPartnerWiseReport"), QStringLiteral("Profit Partner Wise"),
         QStringLiteral("MniProfitPartnerWiseReport")},
        {QStringLiteral("ProfitAreaWiseReport"), QStringLiteral("Profit Area Wise"),
         QStringLiteral("MniProfitAreaWiseReport")},
        {QStringLiteral("CustomerInformationRegisterReport"),
         QStringLiteral("Customer Information Register"),
         QStringLiteral("MniCustomerInformationRegisterReport")},
        {QStringLiteral("CheckingAreaRecoveryReport"), QStringLiteral("Checking Area Recovery"),
         QStringLiteral("MniCheckingAreaRecoveryReport")},
        {QStringLiteral("DutyCardReport"), QStringLiteral("Duty Card"),
         QStringLiteral("MniDutyCardReport")},
        {QStringLiteral("AMRegisterReport"), QStringLiteral("Area Manager Register"),
         QStringLiteral("MniAMRegisterReport")},
        {QStringLiteral("CustomerHistoryReport"), QStringLiteral("Customer History"),
         QStringLiteral("MniCustomerHistoryReport")},
        // The staff report library's openers, by the text of the window each
        // opens.
        {QStringLiteral("AdvanceDetailReport"), QStringLiteral("Advance Detail"),
         QStringLiteral("MniAdvanceDetailReport")},
        {QStringLiteral("AdvanceSummaryReport"), QStringLiteral("Advance Summary"),
         QStringLiteral("MniAdvanceSummaryReport")},
        {QStringLiteral("ChequeDetailReport"), QStringLiteral("Cheque Detail"),
         QStringLiteral("MniChequeDetailReport")},
        {QStringLiteral("ChequeSummaryReport"), QStringLiteral("Cheque Summary"),
         QStringLiteral("MniChequeSummaryReport")},
        {QStringLiteral("GpFundDetailReport"), QStringLiteral("GP Fund Detail"),
         QStringLiteral("MniGpFundDetailReport")},
        {QStringLiteral("GPFundSummaryReport"), QStringLiteral("GP Fund Summary"),
         QStringLiteral("MniGPFundSummaryReport")},
        {QStringLiteral("KFFundReport"), QStringLiteral("KF Fund"),
         QStringLiteral("MniKFFundReport")},
        {QStringLiteral("SalaryFieldWorkerReport"), QStringLiteral("Salary Field Worker"),
         QStringLiteral("MniSalaryFieldWorkerReport")},
        {QStringLiteral("SalaryWorkShopReport"), QStringLiteral("Salary Workshop"),
         QStringLiteral("MniSalaryWorkShopReport")},
        {QStringLiteral("SaleStaffDetailReport"), QStringLiteral("Sale Staff Detail"),
         QStringLiteral("MniSaleStaffDetailReport")},
        {QStringLiteral("SaleStaffSummaryReport"), QStringLiteral("Sale Staff Summary"),
         QStringLiteral("MniSaleStaffSummaryReport")},
        {QStringLiteral("RecoveryYearlyReport"), QStringLiteral("Recovery Yearly Area Wise"),
         QStringLiteral("MniRecoveryYearlyReport")},
        {QStringLiteral("OrderYearlyReport"), QStringLiteral("Order Yearly AMStaff"),
         QStringLiteral("MniOrderYearlyReport")},
        {QStringLiteral("SaleYearlyReport"), QStringLiteral("Sale Yearly AMStaff"),
         QStringLiteral("MniSaleYearlyReport")},
        {QStringLiteral("OrderYearlySAMStaffReport"), QStringLiteral("Order Yearly SAMStaff"),
         QStringLiteral("MniOrderYearlySAMStaffReport")},
        {QStringLiteral("OrderYearlyDriverReport"), QStringLiteral("Order Yearly Driver"),
         QStringLiteral("MniOrderYearlyDriverReport")},
        {QStringLiteral("RecoveryYearlyStaffWiseReport"),
         QStringLiteral("Recovery Yearly Staff Wise"),
         QStringLiteral("MniRecoveryYearlyStaffWiseReport")},
        {QStringLiteral("SaleYearlySAMStaffReport"), QStringLiteral("Sale Yearly SAM Staff"),
         QStringLiteral("MniSaleYearlySAMStaffReport")},
        {QStringLiteral("SaleYearlyDriverReport"), QStringLiteral("Sale Yearly Driver"),
         QStringLiteral("MniSaleYearlyDriverReport")},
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
