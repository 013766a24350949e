#include "core/UrduCaption.h"

#include "urdu/UrduText.h"

namespace core {

QString urduCaption(const char* keys) {
    return urdu::type(QString::fromLatin1(keys));
}

} // namespace core
