#include "core/kit/AccountNumber.h"

namespace core {

AccountNumber AccountNumber::compose(const QString& area, const QString& card) {
    AccountNumber n;
    n.m_area = area.trimmed();
    n.m_card = card.trimmed();
    return n;
}

AccountNumber AccountNumber::parse(const QString& number) {
    const QString t = number.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    if (blank < 0)
        return compose(t, QString());
    return compose(t.left(blank), t.mid(blank + 1));
}

QString AccountNumber::text() const {
    return m_area + u' ' + m_card;
}

QString AccountNumber::upper() const {
    return m_area.toUpper() + u' ' + m_card.toUpper();
}

QString AccountNumber::link() const {
    return m_card + u' ' + m_area;
}

} // namespace core
