#pragma once

#include "core/kit/ReportWindow.h"

class QDate;

namespace tallybook {

// A register over the installment basis's defaulter procedure: a fixed
// period, an area row that is checked even when empty or named (so an empty
// area box opens the area search), a promise day, an address box and a
// product row whose unknown code never holds the user; each register adds
// rows of its own. Printed with no title, on the report printer.
class DefaulterRegister : public core::ReportWindow {
    Q_OBJECT
public:
    ~DefaulterRegister() override;

    bool LookupArea(int mode);
    bool LookupProduct(int mode);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtPromiseDate = nullptr;
    inkfield::UTxt* TxtPAddress = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    QPushButton* BtnProduct = nullptr;

protected:
    DefaulterRegister(core::ReportSpec spec, const QString& heading, QWidget* parent);

    // The top of the n-th row of the page, in twips.
    static int rowTop(int n);
    static core::ControlDef caption(const char* keys, const char16_t* word, int row);
    static core::ControlDef codeBox(inkfield::Txt** slot, const char* name, int row, int tab);
    static core::ControlDef urduBox(inkfield::UTxt** slot, const char* name, int row, int tab);
    // A code box (no mask), its name box and its "..." button.
    static QList<core::ControlDef> codeRow(inkfield::Txt** code, const char* codeName,
                                           inkfield::UTxt** name, const char* nameName,
                                           QPushButton** dots, const char* dotsName, int row,
                                           int tab);
    // The area row (row 0), the promise day and address rows, the product
    // row and the window's own rows, laid out with the button row; the
    // tab indexes of the shared rows follow the window's (which start at 1).
    void layOutRegister(bool areaRequired, int promiseRow, int productRow,
                        const QList<core::ControlDef>& own);
    // F1 and "..." of the area row lead on to `afterArea`.
    void wireRegisterRows(QWidget* afterArea);

    // The SPDefaulter call over [from, to] with the shared rows' values, no
    // staff member, and the procedure's defaults for the checking manager
    // and the balance limit.
    core::ReportQuery defaulterCall(const QDate& from, const QDate& to, const QVariant& sector,
                                    const QVariant& city, const QVariant& address,
                                    const QList<QVariant>& range) const;

private:
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_product = nullptr;
};

} // namespace tallybook
