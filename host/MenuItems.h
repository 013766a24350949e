#pragma once

#include <QString>
#include <QStringList>

namespace host {

// What the menu program knows of each opener member of the entry classes:
// the text of the window it opens, which is what the menu shows, and the
// menu key its rights are kept under.
struct MenuItem {
    QString member;
    QString caption;
    QString menuKey;
};

// Every opener of the entry forms library and of the report library, in
// their member order.
const QList<MenuItem>& menuItems();
// The caption of an opener; the member name for one the table lacks.
QString captionOf(const QString& member);
// The menu keys an administrator grants rights on, without duplicates.
QStringList menuKeys();

} // namespace host
