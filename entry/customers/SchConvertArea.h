#pragma once

#include "core/SearchWindow.h"

#include <QString>

namespace db {
class Dialect;
}
namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield
namespace ui {
class DatePicker;
}

namespace dealdesk {

// The search of past area conversions, for Open of the conversion window:
// the conversions saved from DtpFrom to DtpTo (180 days back to today when
// it opens), with the old account's name, narrowed by the old area code
// (whole code), the old card number and the name (any part). Every change
// of a filter reloads the list. Select hands back the old account of the
// chosen conversion.
class SchConvertArea final : public core::SearchWindow {
    Q_OBJECT
public:
    SchConvertArea();
    static SchConvertArea& instance() { return SearchWindow::instance<SchConvertArea>(); }

    // The old area code and card number of the chosen conversion; empty
    // when nothing was chosen.
    QString ParaOutPrevAreaCode;
    QString ParaOutPrevCardNo;

    inkfield::Txt* TxtPrevAreaCode() const { return m_txtPrevAreaCode; }
    inkfield::Txt* TxtPrevCardNo() const { return m_txtPrevCardNo; }
    inkfield::UTxt* TxtName() const { return m_txtName; }
    ui::DatePicker* DtpFrom() const { return m_dtpFrom; }
    ui::DatePicker* DtpTo() const { return m_dtpTo; }

    // The conversions with their old account's name, each number split
    // into its area and card parts (PrevAreaCode, PrevCardNo, NewAreaCode,
    // NewCardNo), the amounts (Total, Previous, Remain), ToDate and the two
    // numbers as stored; conversions are "c", old headers "h". The
    // conversion window reads one conversion through the same text.
    static QString conversionSelect(const db::Dialect& dialect);

    void LoadList();

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;

private:
    inkfield::Txt* m_txtPrevAreaCode;
    inkfield::Txt* m_txtPrevCardNo;
    inkfield::UTxt* m_txtName;
    ui::DatePicker* m_dtpFrom;
    ui::DatePicker* m_dtpTo;
};

} // namespace dealdesk
