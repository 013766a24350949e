#pragma once

#include "core/search/DocumentSearch.h"

#include <QString>

namespace db {
class Dialect;
}

namespace dealdesk {

// The search of past area conversions, for Open of the conversion window:
// the conversions saved from DtpFrom to DtpTo (180 days back to today when
// it opens), with the old account's name, narrowed by the old area code
// (whole code), the old card number and the name (any part). Every change
// of a filter reloads the list. Select hands back the old account of the
// chosen conversion.
class SchConvertArea final : public core::DocumentSearch {
    Q_OBJECT
public:
    SchConvertArea();
    static SchConvertArea& instance() { return SearchWindow::instance<SchConvertArea>(); }

    // The old area code and card number of the chosen conversion; empty
    // when nothing was chosen.
    QString ParaOutPrevAreaCode;
    QString ParaOutPrevCardNo;

    core::CodeBox* TxtPrevAreaCode() const { return m_txtPrevAreaCode; }
    core::CodeBox* TxtPrevCardNo() const { return m_txtPrevCardNo; }
    core::NameBox* TxtName() const { return m_txtName; }

    // The conversions with their old account's name, each number split
    // into its area and card parts (PrevAreaCode, PrevCardNo, NewAreaCode,
    // NewCardNo), the amounts (Total, Previous, Remain), ToDate and the two
    // numbers as stored; conversions are "c", old headers "h". The
    // conversion window reads one conversion through the same text.
    static QString conversionSelect(const db::Dialect& dialect);

protected:
    QString listSelect() const override;
    void takeRow() override;
    void clearOutputs() override;

private:
    core::CodeBox* m_txtPrevAreaCode;
    core::CodeBox* m_txtPrevCardNo;
    core::NameBox* m_txtName;
};

} // namespace dealdesk
