#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// Accounts of one area picked by hand, card number after card number, into
// a list, and printed as a defaulter list or as one notice per account, with
// the balances as of today. The list holds card numbers only: the area of
// every pick is the one in TxtAreaCode when the report runs. Its last row is
// always a blank row (ID a single blank) where the next pick is written;
// Ctrl+Delete removes the current pick. The same card may stand twice in
// the list; the report shows each account once.
class RptDefaulterManualList : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptDefaulterManualList(QWidget* parent = nullptr);
    ~RptDefaulterManualList() override;

    bool LookupArea(int mode);
    // Looks for the card in TxtCID within the area in TxtAreaCode, even with
    // either box empty. Found: the name is shown; not found: both card boxes
    // are emptied. No message in either case.
    bool LookupCustomer();
    // Empties the four boxes and the list down to its blank row; the report
    // type stays.
    void ClearControls();
    void ClearLine();
    // Removes the current row unless it is the blank row.
    void RemoveGridRow();

    QComboBox* CmbReport = nullptr;
    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnGroup = nullptr;
    inkfield::Txt* TxtCID = nullptr;
    inkfield::UTxt* TxtCName = nullptr;
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnClear = nullptr;

protected:
    void Form_Load() override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;

private:
    void buildControls();
    void wireRows();
    void TxtCID_Change();
    void BtnClear_Click();

    core::CodeRow* m_area = nullptr;
    core::PickList* m_picks = nullptr;
};

} // namespace tallybook
