#include "db/StatementText.h"

#include <QByteArray>

#include <sqlite3.h>

namespace db {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Where a comment that starts at i ends (one past it); i when none starts
// there. PostgreSQL nests block comments, SQLite does not.
qsizetype afterComment(const QString& text, qsizetype i, bool nested) {
    const qsizetype n = text.size();
    if (i + 1 < n && text.at(i) == u'-' && text.at(i + 1) == u'-') {
        const qsizetype end = text.indexOf(u'\n', i);
        return end < 0 ? n : end + 1;
    }
    if (i + 1 < n && text.at(i) == u'/' && text.at(i + 1) == u'*') {
        int depth = 1;
        qsizetype j = i + 2;
        while (j < n && depth > 0) {
            if (nested && j + 1 < n && text.at(j) == u'/' && text.at(j + 1) == u'*') {
                ++depth;
                j += 2;
            } else if (j + 1 < n && text.at(j) == u'*' && text.at(j + 1) == u'/') {
                --depth;
                j += 2;
            } else {
                ++j;
            }
        }
        return j;
    }
    return i;
}

// Nothing but blanks, comments and ';': no statement at all.
bool isBlank(const QString& piece) {
    qsizetype i = 0;
    while (i < piece.size()) {
        if (piece.at(i).isSpace() || piece.at(i) == u';') {
            ++i;
            continue;
        }
        const qsizetype next = afterComment(piece, i, true);
        if (next == i)
            return false;
        i = next;
    }
    return true;
}

void keep(QStringList& out, const QString& piece) {
    if (!isBlank(piece))
        out << piece;
}

// One past the end of a quoted run that opens at i with `quote`; a doubled
// quote stands for itself, and with `backslash` a backslash escapes the next
// character (PostgreSQL's E'...').
qsizetype afterQuoted(const QString& text, qsizetype i, QChar quote, bool backslash) {
    const qsizetype n = text.size();
    qsizetype j = i + 1;
    while (j < n) {
        const QChar c = text.at(j);
        if (backslash && c == u'\\') {
            j += 2;
        } else if (c == quote) {
            if (j + 1 < n && text.at(j + 1) == quote)
                j += 2;
            else
                return j + 1;
        } else {
            ++j;
        }
    }
    return n;
}

// A dollar quote's tag ($$ or $name$) opening at i; empty when none does
// ($1 is a parameter, a$b$ part of a name).
QString dollarTag(const QString& text, qsizetype i) {
    if (i > 0 && isWordChar(text.at(i - 1)))
        return {};
    qsizetype j = i + 1;
    if (j < text.size() && text.at(j).isDigit())
        return {};
    while (j < text.size() && text.at(j) != u'$') {
        if (!(text.at(j).isLetterOrNumber() || text.at(j) == u'_'))
            return {};
        ++j;
    }
    return j < text.size() ? text.mid(i, j - i + 1) : QString();
}

} // namespace

QStringList splitSqliteStatements(const QString& text) {
    // The engine's own test of a complete statement, asked at each ';': it
    // knows its literals, comments and trigger bodies.
    const QByteArray utf8 = text.toUtf8();
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = utf8.indexOf(';'); i >= 0; i = utf8.indexOf(';', i + 1)) {
        const QByteArray candidate = utf8.mid(start, i + 1 - start);
        if (sqlite3_complete(candidate.constData())) {
            keep(out, QString::fromUtf8(candidate));
            start = i + 1;
        }
    }
    keep(out, QString::fromUtf8(utf8.mid(start)));
    return out;
}

QStringList splitPostgresStatements(const QString& text) {
    QStringList out;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (const qsizetype next = afterComment(text, i, true); next != i) {
            i = next;
        } else if (c == u'\'') {
            const bool escapes = i > 0 && (text.at(i - 1) == u'E' || text.at(i - 1) == u'e') &&
                                 (i < 2 || !isWordChar(text.at(i - 2)));
            i = afterQuoted(text, i, c, escapes);
        } else if (c == u'"') {
            i = afterQuoted(text, i, c, false);
        } else if (c == u'$') {
            const QString tag = dollarTag(text, i);
            if (tag.isEmpty()) {
                ++i;
            } else {
                const qsizetype end = text.indexOf(tag, i + tag.size());
                i = end < 0 ? n : end + tag.size();
            }
        } else if (c == u';') {
            keep(out, text.mid(start, i + 1 - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    keep(out, text.mid(start));
    return out;
}

} // namespace db
