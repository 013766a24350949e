#pragma once

#include "core/kit/ReportWindow.h"

namespace tallybook {

// What sets one partnership profit report apart from the other.
struct ProfitReport {
    QString windowText;
    // The report title, as the Urdu display font's glyph codes.
    QString title;
    std::function<std::shared_ptr<report::Report>()> definition;
    // Whether leaving an empty area box opens the area search.
    bool areaRequired = false;
};

// The partners' monthly profit over a range of months, optionally of one
// area and one partner: the work table is refilled (ProdProfit) before
// every run, then read month by month, partner by partner.
class ProfitWindow : public core::ReportWindow {
    Q_OBJECT
public:
    ~ProfitWindow() override;

    bool LookupArea(int mode);
    bool LookupAccount(int mode);

    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtID = nullptr;
    inkfield::UTxt* TxtName = nullptr;
    QPushButton* BtnAccount = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;
    QLabel* LblHeading = nullptr;

protected:
    ProfitWindow(ProfitReport report, QWidget* parent);

    void Form_Load() override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;

private:
    void buildControls();
    void wireRows();

    ProfitReport m_report;
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_account = nullptr;
};

} // namespace tallybook
