#pragma once

#include "core/kit/ReportWindow.h"

class QDate;

namespace tallybook {

// The receipts of one area's accounts in a period that fell short of the
// account's monthly installment, leaving out every receipt of the account's
// first receipt date; narrowed to cards picked by hand into the list, a
// promise day, a product and city and address texts. The balances are
// refilled as of today before each run, since an account without one is
// left out.
class RptCheckingAreaRecovery : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptCheckingAreaRecovery(QWidget* parent = nullptr);
    ~RptCheckingAreaRecovery() override;

    bool LookupArea(int mode);
    bool LookupCustomer(int mode);
    bool LookupProduct(int mode);

    // Empties every box but the address and city texts; the list keeps only
    // its blank row. The dates stay.
    void ClearControls();
    // Empties the card and its name and makes the blank row current.
    void ClearLine();
    // Removes the current pick; the blank row stays.
    void RemoveGridRow();
    // The account numbers of the picks, the area box's code before each.
    QStringList pickedAccounts() const;

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnGroup = nullptr;
    inkfield::Txt* TxtCID = nullptr;
    inkfield::UTxt* TxtCName = nullptr;
    ui::LineGrid* Grid = nullptr;
    inkfield::UTxt* TxtPAddress = nullptr;
    inkfield::Txt* TxtPromiseDate = nullptr;
    inkfield::UTxt* TxtCity = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    QPushButton* BtnProduct = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;
    QPushButton* BtnClear = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;

private:
    void buildControls();
    void wireRows();
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_product = nullptr;
    std::unique_ptr<core::CodeRow> m_card;
    core::PickList* m_picks = nullptr;
};

} // namespace tallybook
