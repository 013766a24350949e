#include "controls/MemoryPropertyBag.h"

#include "controls/VariantConvert.h"

namespace inkfield {

qsizetype MemoryPropertyBag::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant MemoryPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) {
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : m_entries.at(i).second;
}

void MemoryPropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                      const QVariant& defaultValue) {
    // A value equal to its default is not kept: reading it back yields the
    // default anyway, and an older differing value must not survive.
    if (convert::sameValue(value, defaultValue))
        remove(name);
    else
        setValue(name, value);
}

void MemoryPropertyBag::setValue(const QString& name, const QVariant& value) {
    const qsizetype i = indexOf(name);
    if (i < 0)
        m_entries.append({name, value});
    else
        m_entries[i].second = value;
}

bool MemoryPropertyBag::contains(const QString& name) const {
    return indexOf(name) >= 0;
}

QVariant MemoryPropertyBag::value(const QString& name) const {
    const qsizetype i = indexOf(name);
    return i < 0 ? QVariant() : m_entries.at(i).second;
}

void MemoryPropertyBag::remove(const QString& name) {
    const qsizetype i = indexOf(name);
    if (i >= 0)
        m_entries.removeAt(i);
}

QStringList MemoryPropertyBag::keys() const {
    QStringList out;
    for (const auto& e : m_entries)
        out << e.first;
    return out;
}

} // namespace inkfield
