#pragma once

#include "core/kit/ReportWindow.h"

class QDate;

namespace tallybook {

// The duty card of one area (and, when given, one sector) for a month: by
// promise day, the cards current and closed at the chosen date, those with
// a recovery in the month and in the month before, those sold in the month,
// and the current cards still without a recovery. The current and closed
// accounts are refilled as of the chosen date before each run.
class RptDutyCard : public core::ReportWindow {
    Q_OBJECT
public:
    explicit RptDutyCard(QWidget* parent = nullptr);
    ~RptDutyCard() override;

    bool LookupArea(int mode);
    bool LookupSector(int mode);

    // The month as parameter field 1 shows it: "Jan-2006".
    static QString monthText(const QDate& date);

    inkfield::Txt* TxtSectorID = nullptr;
    inkfield::UTxt* TxtSectorName = nullptr;
    QPushButton* BtnSector = nullptr;
    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnGroup = nullptr;
    ui::DatePicker* DtpDate = nullptr;

protected:
    void Form_Load() override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QVariant> parameterField1() override;

private:
    void buildControls();
    void wireRows();

    core::CodeRow* m_sector = nullptr;
    core::CodeRow* m_area = nullptr;
};

} // namespace tallybook
