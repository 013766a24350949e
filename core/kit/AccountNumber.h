#pragma once

#include <QString>

namespace core {

// An installment account's number: the area code, one blank, the card
// number. The conversion records hold it with both parts in capitals; the
// link between a converted account and its successor (PreviousAccount)
// holds it reversed, card first.
class AccountNumber {
public:
    AccountNumber() = default;
    // Both parts trimmed, as typed otherwise.
    static AccountNumber compose(const QString& area, const QString& card);
    // Splits a stored number at its first blank; no blank: all of it is the
    // area part.
    static AccountNumber parse(const QString& number);

    QString area() const { return m_area; }
    QString card() const { return m_card; }
    bool isEmpty() const { return m_area.isEmpty() && m_card.isEmpty(); }

    // "K12 45"
    QString text() const;
    // "K12 45" from "k12 45"
    QString upper() const;
    // "45 K12": the form the link of a conversion carries.
    QString link() const;

    friend bool operator==(const AccountNumber&, const AccountNumber&) = default;

private:
    QString m_area;
    QString m_card;
};

} // namespace core
