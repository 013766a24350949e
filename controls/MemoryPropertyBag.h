#pragma once

#include "controls/InkfieldExport.h"
#include "controls/PropertyBag.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace inkfield {

// A property store held in memory: what a window's stored definition turns
// into before its controls read it, and what a control writes back. Keys
// keep the spelling and order in which they were first stored.
class INKFIELD_EXPORT MemoryPropertyBag : public PropertyBag {
public:
    MemoryPropertyBag() = default;

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) override;
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue) override;

    // Direct access, for building a stored definition and looking into one.
    void setValue(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    void remove(const QString& name);
    void clear() { m_entries.clear(); }
    QStringList keys() const;
    qsizetype size() const { return m_entries.size(); }

private:
    qsizetype indexOf(const QString& name) const;

    QList<QPair<QString, QVariant>> m_entries;
};

} // namespace inkfield
