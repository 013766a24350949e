#include "core/kit/GridColumns.h"

#include "core/kit/UrduCaption.h"

namespace core {

ui::LineGridColumn listColumn(QAnyStringView key, const char* keys, const char16_t* word, int width,
                              QAnyStringView field) {
    return ui::LineGridColumn{.key = key.toString(),
                              .caption = urduCaption(keys, word),
                              .widthTwips = width,
                              .dataField = field.toString(),
                              .urduCaption = true};
}

ui::LineGridColumn amountColumn(QAnyStringView key, const char* keys, const char16_t* word,
                                int width, QAnyStringView field) {
    ui::LineGridColumn c = listColumn(key, keys, word, width, field);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

ui::LineGridColumn urduColumn(QAnyStringView key, const char* keys, const char16_t* word, int width,
                              QAnyStringView field) {
    ui::LineGridColumn c = listColumn(key, keys, word, width, field);
    c.urdu = true;
    return c;
}

ui::LineGridColumn dateColumn(QAnyStringView key, int width, QAnyStringView field) {
    return listColumn(key, "tariK", u"تاریخ", width, field);
}

} // namespace core
