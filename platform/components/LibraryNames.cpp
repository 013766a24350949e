#include "components/ComponentEntry.h"
#include "components/Registry.h"

#include <QFile>

#include <cstring>
#include <optional>

namespace components {

namespace {

// The bytes of a library file, read as the ELF format lays them out (32 or
// 64 bits, either byte order), every offset checked against the file's size
// so that a damaged or foreign file is refused, never read past.
class ElfImage {
public:
    explicit ElfImage(const uchar* data, qint64 size)
        : m_data(data)
        , m_size(size) {}

    bool isElf() const {
        return m_size >= 52 && m_data[0] == 0x7f && m_data[1] == 'E' && m_data[2] == 'L' &&
               m_data[3] == 'F' && (m_data[4] == 1 || m_data[4] == 2) &&
               (m_data[5] == 1 || m_data[5] == 2);
    }

    // The contents of the section of that name, if the file has it.
    std::optional<QByteArray> section(const char* name) const {
        const bool wide = m_data[4] == 2;
        const auto shoff = word(wide ? 0x28 : 0x20, wide);
        const auto shentsize = half(wide ? 0x3A : 0x2E);
        auto shnum = half(wide ? 0x3C : 0x30);
        auto shstrndx = half(wide ? 0x3E : 0x32);
        if (!shoff || !shentsize || *shentsize < (wide ? 0x40u : 0x28u) || !shnum || !shstrndx)
            return std::nullopt;
        auto header = [&](quint64 index) { return *shoff + index * *shentsize; };
        // Many sections: the counts stand in the first section's header.
        if (*shnum == 0)
            shnum = word(header(0) + (wide ? 0x20 : 0x14), wide);
        if (*shstrndx == 0xffff)
            shstrndx = word32(header(0) + (wide ? 0x28 : 0x18));
        if (!shnum || !shstrndx || *shstrndx >= *shnum)
            return std::nullopt;
        const auto names = contents(header(*shstrndx), wide);
        if (!names)
            return std::nullopt;
        for (quint64 i = 0; i < *shnum; ++i) {
            const auto nameAt = word32(header(i));
            if (!nameAt || *nameAt >= quint64(names->size()))
                continue;
            if (std::strcmp(names->constData() + *nameAt, name) == 0)
                return contents(header(i), wide);
        }
        return std::nullopt;
    }

private:
    static constexpr quint32 NoBits = 8; // a section that takes no room in the file

    bool fits(quint64 at, quint64 length) const {
        return at <= quint64(m_size) && length <= quint64(m_size) - at;
    }
    std::optional<quint64> number(quint64 at, int bytes) const {
        if (!fits(at, quint64(bytes)))
            return std::nullopt;
        quint64 v = 0;
        for (int b = 0; b < bytes; ++b) {
            const int shift = m_data[5] == 1 ? 8 * b : 8 * (bytes - 1 - b);
            v |= quint64(m_data[at + quint64(b)]) << shift;
        }
        return v;
    }
    std::optional<quint64> half(quint64 at) const { return number(at, 2); }
    std::optional<quint64> word32(quint64 at) const { return number(at, 4); }
    std::optional<quint64> word(quint64 at, bool wide) const { return number(at, wide ? 8 : 4); }

    // A section's bytes, NUL-terminated so that names can be read as text.
    std::optional<QByteArray> contents(quint64 header, bool wide) const {
        const auto type = word32(header + 4);
        const auto offset = word(header + (wide ? 0x18 : 0x10), wide);
        const auto size = word(header + (wide ? 0x20 : 0x14), wide);
        if (!type || *type == NoBits || !offset || !size || !fits(*offset, *size))
            return std::nullopt;
        QByteArray bytes(reinterpret_cast<const char*>(m_data + *offset), qsizetype(*size));
        bytes.append('\0');
        return bytes;
    }

    const uchar* m_data;
    qint64 m_size;
};

} // namespace

QStringList namesOffered(const QString& libraryFile) {
    QFile file(libraryFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + libraryFile.toStdString() + ": " +
                    file.errorString().toStdString());
    const qint64 size = file.size();
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    const ElfImage image(data, data ? size : 0);
    const std::optional<QByteArray> section =
        image.isElf() ? image.section(NamesSection) : std::nullopt;
    QStringList out;
    if (section) {
        for (const QByteArray& name : section->split('\0'))
            if (!name.trimmed().isEmpty())
                out << QString::fromUtf8(name.trimmed());
    }
    if (out.isEmpty())
        throw Error(libraryFile.toStdString() + " is not a component library");
    return out;
}

} // namespace components
