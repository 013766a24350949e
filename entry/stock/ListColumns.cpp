#include "entry/stock/ListColumns.h"

#include "core/kit/UrduCaption.h"

namespace dealdesk {

ui::LineGridColumn listColumn(const char* key, const char* keys, const char16_t* word, int width,
                              const char* field) {
    return ui::LineGridColumn{.key = QString::fromLatin1(key),
                              .caption = core::urduCaption(keys, word),
                              .widthTwips = width,
                              .dataField = QString::fromLatin1(field),
                              .urduCaption = true};
}

ui::LineGridColumn amountColumn(const char* key, const char* keys, const char16_t* word, int width,
                                const char* field) {
    ui::LineGridColumn c = listColumn(key, keys, word, width, field);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

ui::LineGridColumn urduColumn(const char* key, const char* keys, const char16_t* word, int width,
                              const char* field) {
    ui::LineGridColumn c = listColumn(key, keys, word, width, field);
    c.urdu = true;
    return c;
}

} // namespace dealdesk
