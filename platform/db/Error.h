#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// A failed database operation. The text is the server's own description (or,
// for faults the layer finds itself, a plain sentence), so that the window's
// error report shows what the database said.
class Error : public std::runtime_error {
public:
    enum class Kind {
        General,
        // A primary key or unique index refused the row: for a document
        // header, the number clash of a save.
        KeyViolation,
        // The server refused the login (user name or password): the
        // connection may be tried again with another login.
        LoginRefused
    };

    explicit Error(const QString& text, Kind kind = Kind::General);

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    bool isKeyViolation() const { return m_kind == Kind::KeyViolation; }

private:
    QString m_text;
    Kind m_kind;
};

} // namespace db
