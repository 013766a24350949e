#pragma once

#include "entry/pay/PayWindow.h"

#include <QString>

namespace dealdesk {

// The monthly pay of one franchiser: basic pay and funds from the staff
// record, one commission line per product and kind (Generate: the units of
// the order and sale accounts naming the franchiser whose sale date lies in
// the month, at the franchiser rate of the order or sale commission table,
// the average where a table holds several rates for a product), the advance
// paid since the last pay, the hand-entered addition, deduction and loan
// recovery, and the resulting total and net pay. One row per franchiser and
// month in FrenchiserSalaryHeader with its lines in FrenchiserSalaryBody. A
// product whose rate is missing gives a line with an empty rate and amount
// 0. Beyond the pay frame: Generate checks a code typed but not looked up
// first and shows no hourglass, the advance is weighed against the
// franchiser's own pay tables, and the statement prints copy 1 unasked.
class FrmFrenchiserSalary : public PayWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniFrenchiserSalary";

    explicit FrmFrenchiserSalary(QWidget* parent = nullptr);
    ~FrmFrenchiserSalary() override;

    static PayKind franchiserKind();

    // The kind words of the lines, as the Urdu display font's codes.
    static QString orderWord();
    static QString saleWord();
};

} // namespace dealdesk
