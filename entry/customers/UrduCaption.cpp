#include "entry/customers/UrduCaption.h"

#include "urdu/UrduText.h"

namespace dealdesk {

QString urduCaption(const char* keys) {
    return urdu::type(QString::fromLatin1(keys));
}

} // namespace dealdesk
