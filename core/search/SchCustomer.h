#pragma once

#include "core/search/CodeNameSearch.h"

class QLabel;

namespace core {

// The customer card search: the accounts of one area (every area when the
// asking window passes none), narrowed by the name and father's name boxes.
// The code box finds an exact card number. Above the list, the balance and
// the products of the current account.
class SchCustomer final : public CodeNameSearch {
    Q_OBJECT
public:
    SchCustomer();
    static SchCustomer& instance() { return SearchWindow::instance<SchCustomer>(); }

    // The text of the asking window's area box; empty lists every area.
    QString ParaInAreaCode;
    // The chosen account's card number and area; empty when nothing was
    // chosen.
    QString ParaOutCID;
    QString ParaOutAreaCode;

    NameBox* TxtFName() const { return m_txtFName; }
    QLabel* LblBalance() const { return m_lblBalance; }
    QPushButton* BtnFilter() const { return m_btnFilter; }

    // Rebuilds the name and father's name conditions from their boxes and
    // reloads the list (the name box's change, a click into the father's
    // name box, F12, the hidden Filter button).
    void ApplyFilter();

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
    void TxtName_Change() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void listRead() override;

private:
    void LoadList();
    void ShowBalance();

    NameBox* m_txtFName;
    QLabel* m_lblBalance;
    QPushButton* m_btnFilter;
    // The conditions as last rebuilt: the text the column must contain,
    // none when the box was empty.
    QString m_nameCondition;
    QString m_fNameCondition;
    // The balance was asked for while the list was still reading.
    bool m_balanceWhenRead = false;
};

} // namespace core
