#pragma once

#include "entry/vouchers/VoucherWindow.h"

namespace dealdesk {

// The concession voucher: amounts written off the balances of customers of
// one area on one date, one line per account with optional Urdu remarks.
// Beyond the voucher frame: the proposed number may be typed over while the
// voucher is new, the area check keeps to the user's branch, each
// customer's balance is proposed as the amount, and every save asks the
// modify right and starts the next voucher at once.
class FrmConcession : public VoucherWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniConcession";

    FrmConcession();
    ~FrmConcession() override;

    static VoucherKind concessionKind();
};

} // namespace dealdesk
