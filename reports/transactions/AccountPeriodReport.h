#pragma once

#include "core/kit/ReportRows.h"
#include "core/kit/ReportWindow.h"

namespace tallybook {

// The accounts' reports of a period narrowed by area, promise day, address
// and product, printed across the page: one row of boxes each, the period
// the last 90 days as the window loads, and the server routine called with
// the period and the four filters (each null when its box is empty).
class AccountPeriodReport : public core::ReportWindow {
    Q_OBJECT
public:
    // Where the product button leaves the focus once it found a product.
    enum class ProductButton { StaysOnChoice, BackToBox };

    struct Rules {
        QString windowText;
        core::AreaCheck area;
        ProductButton product;
        // The routine's call, its six values bound in order.
        QString sql;
    };

    AccountPeriodReport(Rules rules, QWidget* parent);
    ~AccountPeriodReport() override;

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
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;

private:
    void buildControls();
    void wireRows(core::AreaCheck areaCheck, ProductButton productButton);

    QString m_sql;
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_product = nullptr;
};

} // namespace tallybook
