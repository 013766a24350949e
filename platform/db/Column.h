#pragma once

#include <QDate>
#include <QMetaType>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace db {

// One column of a read result, stored by type: numbers in an array of their
// own, text as its UTF-8 bytes end to end, dates as day numbers. A cell
// becomes a QVariant only when it is read, as the driver would have given
// it. The column takes its kind from its first value that is not NULL; a
// later value of another type turns the column into one QVariant a cell, so
// that every cell still reads back with the type it came with.
class Column {
public:
    enum class Kind : std::uint8_t { Empty, Integer, Real, Text, Date, DateTime, Variant };

    void appendNull();
    // type: the QMetaType the cell reads back as (Int, LongLong, UInt, Bool).
    void appendInteger(qint64 value, QMetaType::Type type);
    void appendReal(double value);
    void appendText(const char* utf8, qsizetype size) {
        // Inline for a text column with room: a long list's cells come here
        // by the million.
        if (m_kind == Kind::Text && m_bytes.size() + static_cast<size_t>(size) <=
                                        std::numeric_limits<std::uint32_t>::max()) {
            m_bytes.append(utf8, static_cast<size_t>(size));
            m_ends.push_back(static_cast<std::uint32_t>(m_bytes.size()));
            m_null.push_back(false);
            ++m_count;
            return;
        }
        appendOtherText(utf8, size);
    }
    void appendDate(qint64 julianDay);
    // Wall-clock time of the local zone, as the canonical text gives it.
    void appendDateTime(qint64 julianDay, int msecsOfDay);
    void appendVariant(const QVariant& value);

    // A cell as the column reads it back, from what the appends above take:
    // for a reader that wants one value and keeps no column.
    static QVariant integerValue(qint64 value, QMetaType::Type type);
    static QVariant dateValue(qint64 julianDay);
    static QVariant dateTimeValue(qint64 julianDay, int msecsOfDay);

    int size() const { return m_count; }
    bool isNull(int row) const { return m_null[static_cast<size_t>(row)]; }
    QVariant value(int row) const;
    // Drops the room kept for growing, once the last row is in.
    void finish();

private:
    // A growing array of plain values kept by the C allocator: a long list
    // grows it by realloc, which moves a large block by remapping its pages
    // rather than copying them, and gives back the room kept for growth the
    // same way.
    template <class T> class Store {
        static_assert(std::is_trivially_copyable_v<T>);

    public:
        using value_type = T;
        Store() = default;
        Store(const Store& other) { *this = other; }
        Store& operator=(const Store& other) {
            if (this != &other) {
                resize(0);
                append(other.data(), other.m_size);
            }
            return *this;
        }
        Store(Store&& other) noexcept { *this = std::move(other); }
        Store& operator=(Store&& other) noexcept {
            m_data = std::move(other.m_data);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
            return *this;
        }

        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        size_t capacity() const { return m_capacity; }
        const T* data() const { return m_data.get(); }
        const T& operator[](size_t i) const { return m_data.get()[i]; }
        const T& back() const { return m_data.get()[m_size - 1]; }

        void push_back(T value) {
            if (m_size == m_capacity)
                grow(m_size + 1);
            m_data.get()[m_size++] = value;
        }
        void append(const T* values, size_t count) {
            if (m_size + count > m_capacity)
                grow(m_size + count);
            if (count)
                std::memcpy(m_data.get() + m_size, values, count * sizeof(T));
            m_size += count;
        }
        // Empties the store, then holds count copies of value.
        void assign(size_t count, T value) {
            resize(0);
            if (count > m_capacity)
                grow(count);
            std::fill_n(m_data.get(), count, value);
            m_size = count;
        }
        void resize(size_t count) {
            if (count > m_capacity)
                grow(count);
            m_size = count;
        }
        void shrink_to_fit() { place(m_size); }

    private:
        struct Free {
            void operator()(T* p) const { std::free(p); }
        };
        void grow(size_t least) { place(std::max<size_t>(least, m_capacity * 2 + 16)); }
        void place(size_t capacity) {
            if (capacity == 0) {
                m_data.reset();
            } else {
                T* moved = static_cast<T*>(std::realloc(m_data.get(), capacity * sizeof(T)));
                if (!moved)
                    throw std::bad_alloc();
                (void)m_data.release();
                m_data.reset(moved);
            }
            m_capacity = capacity;
        }

        std::unique_ptr<T, Free> m_data;
        size_t m_size = 0;
        size_t m_capacity = 0;
    };

    // appendText() where the column is not text yet, or holds too much.
    void appendOtherText(const char* utf8, qsizetype size);
    void take(Kind kind, QMetaType::Type type = QMetaType::UnknownType);
    void toVariants();
    QVariant cell(int row) const;

    Kind m_kind = Kind::Empty;
    QMetaType::Type m_type = QMetaType::UnknownType;
    int m_count = 0;
    std::vector<bool> m_null;
    Store<qint64> m_numbers; // Integer, Date (day), DateTime (day * ms a day + ms)
    Store<double> m_reals;
    Store<char> m_bytes;
    Store<std::uint32_t> m_ends; // Text: where each cell's bytes end
    std::vector<QVariant> m_variants;
};

} // namespace db
