#pragma once

#include "core/search/DocumentSearch.h"

namespace core {

// The installment account search of the customer windows: the accounts sold
// in a date range (today less 90 days to today at first), in card number
// order, with five filters applied only on Filter or F12, and a finder box
// that moves to the first card number beginning with its text.
//
// Unlike the other searches it is hidden, not unloaded, by Select, Close and
// Esc, so every customer window's next Open shows the same filters, list and
// current row. Only the close image unloads it; the next showing starts
// afresh.
class SchInsCustomer final : public DocumentSearch {
    Q_OBJECT
public:
    SchInsCustomer();
    static SchInsCustomer& instance() { return SearchWindow::instance<SchInsCustomer>(); }

    // The chosen account number; empty when nothing was chosen.
    QString ParaOutInsCustomerID;

    CodeBox* TxtAreaCode() const { return m_txtAreaCode; }
    CodeBox* TxtFilter() const { return m_txtFilter; }
    NameBox* TxtName() const { return m_txtName; }
    NameBox* TxtFName() const { return m_txtFName; }
    NameBox* TxtFrenchiser() const { return m_txtFrenchiser; }
    NameBox* TxtReceiving() const { return m_txtReceiving; }
    QPushButton* BtnFilter() const { return m_btnFilter; }

    // Takes the filters from their boxes and reloads the list.
    void Filter();

protected:
    QString listSelect() const override;
    QString listTail() const override;
    void takeRow() override;
    void clearOutputs() override;
    void endSelect() override;
    void endClose() override;
    void ImgExit_Click() override;
    // The minimise image does nothing here.
    void ImgMin_Click() override {}
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void hideKeeping();

    CodeBox* m_txtAreaCode;
    CodeBox* m_txtFilter;
    NameBox* m_txtName;
    NameBox* m_txtFName;
    NameBox* m_txtFrenchiser;
    NameBox* m_txtReceiving;
    QPushButton* m_btnFilter;
};

} // namespace core
