#include "UrduCaption.h"

#include "UrduText.h"

namespace dealdesk {

QString urduCaption(const char* keys) {
    return urdu::type(QString::fromLatin1(keys));
}

} // namespace dealdesk
