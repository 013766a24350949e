#pragma once

#include "db/LineBatch.h"
#include "entry/vouchers/VoucherWindow.h"

#include <QString>

namespace dealdesk {

// The return voucher: goods taken back from customers of one area on one
// day, one line per account with Urdu remarks, the amount credited, the
// amount collected so far and the sale total. Each line carries the
// quantity taken back of each product of the account, kept in ProductBatch
// (one record per account and product) and shown in GridDetail while the
// line stands in the line row. Leaving GridDetail prices the quantities at
// the account's own unit prices into the amount.
//
// One window is shared by every opening (the menu's opener shows it again
// with its state). Beyond the voucher frame it behaves as the concession
// window does, except that the area check takes any area, the card goes on
// to the remarks, a new voucher needs no right and a saved one the modify
// right.
//
// Quantities are typed into GridDetail's current row: digits and a point
// replace the row's quantity from the first key on it, Backspace takes the
// last one back; Up and Down move between its rows.
class FrmReturn : public VoucherWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniReturn";

    FrmReturn();
    ~FrmReturn() override;

    static VoucherKind returnKind();

    const db::LineBatch& ProductBatch() const { return m_productBatch; }

    // The running total of the lines' amounts (the frame's total box).
    inkfield::Txt* TxtTotAmount = nullptr;
    inkfield::Txt* TxtTotalRecovery = nullptr;
    // The line row's sale total of the account, hidden.
    inkfield::Txt* TxtSaleTotal = nullptr;
    ui::LineGrid* GridDetail = nullptr;
    // The heading "Return" at the top of the window.
    QLabel* LblTitle = nullptr;

protected:
    void kindModeEntered(core::Mode mode) override;
    void customerRead(const db::Recordset* row) override;
    void lineAdding() override;
    QVariantHash lineExtras() const override;
    void lineStored(const QString& account) override;
    void lineShown() override;
    void lineCleared() override;
    void controlsCleared() override;
    void linesLoaded() override;
    bool removeRowFrom(QWidget* active) override;
    void lineRemoved(const QString& account) override;
    QWidget* editedLineFocus() const override;
    void saveMore(db::Connection& conn, std::int32_t number) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void GridDetail_GotFocus();
    void GridDetail_LostFocus();
    // The products row's record of the account in ProductBatch, made
    // current (filter left on); false when there is none.
    bool findProduct(const QString& account, const QString& productId);
    // The line row's account: the one looked up, or the grid line's.
    QString lineAccount() const;

    db::LineBatch m_productBatch;
    // The quantity being typed into GridDetail's current row; a new row
    // starts a new one.
    QString m_qtyTyped;
    int m_qtyRow = -1;
};

} // namespace dealdesk
