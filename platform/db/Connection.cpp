#include "db/Connection.h"

#include "db/Error.h"
#include "db/PgStatements.h"
#include "db/RecordsetData.h"
#include "db/SqliteRoutines.h"
#include "db/SqliteStatements.h"
#include "db/StatementText.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <limits>
#include <vector>

namespace db {

namespace {

QAtomicInteger<quint64> connectionCounter;

// Statements kept per connection: the lists, lookups and saves of a session
// run a few dozen texts over and over.
constexpr int keptStatements = 64;

bool changesSchema(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    return t.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive);
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

bool looksLikePostgres(const QString& description) {
    static const QRegularExpression re(QStringLiteral("(^|\\s)(host|hostaddr|dbname|user|port)="));
    return description.startsWith(QLatin1String("postgres:")) || re.match(description).hasMatch();
}

// libpq's key=value form: values may be single-quoted, with \' and \\.
QList<QPair<QString, QString>> parsePairs(const QString& text) {
    QList<QPair<QString, QString>> pairs;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        const qsizetype eq = text.indexOf(u'=', i);
        if (eq < 0)
            throw Error(QStringLiteral("The connection description is not key=value pairs."));
        const QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && text.at(i) == u'\'') {
            ++i;
            while (i < n && text.at(i) != u'\'') {
                if (text.at(i) == u'\\' && i + 1 < n)
                    ++i;
                value += text.at(i++);
            }
            ++i;
        } else {
            while (i < n && !text.at(i).isSpace())
                value += text.at(i++);
        }
        pairs.append({key, value});
    }
    return pairs;
}

// Why SQLite could not open a file, in words a user can act on.
QString sqliteOpenReason(const QString& path, Access access) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("no such folder");
    if (!file.exists())
        return !folder.isWritable()         ? QStringLiteral("no such file, and the folder may "
                                                                     "not be written")
               : access == Access::ReadOnly ? QStringLiteral("no such file")
                                            : QStringLiteral("the file cannot be created there");
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (!file.isReadable())
        return QStringLiteral("no permission to read it");
    return QStringLiteral("the file cannot be read");
}

// Why a file that SQLite opened cannot be read, from the driver's text.
QString sqliteReadReason(const QString& path, Access access, const QString& driverText) {
    const QString t = driverText.toLower();
    if (t.contains(QLatin1String("not a database")))
        return QStringLiteral("it is not a database file");
    if (t.contains(QLatin1String("malformed")) || t.contains(QLatin1String("corrupt")))
        return QStringLiteral("it is damaged");
    if (t.contains(QLatin1String("unable to open")))
        return sqliteOpenReason(path, access);
    return QStringLiteral("it cannot be read");
}

// Why the server refused a connection, from libpq's text.
const QString LoginRefusedReason = QStringLiteral("the user name or the password was refused");
const QString NoSuchUserReason = QStringLiteral("no such user");

QString postgresOpenReason(const QString& driverText) {
    const QString t = driverText.toLower();
    if (t.contains(QLatin1String("password")) || t.contains(QLatin1String("authentication")))
        return LoginRefusedReason;
    if (t.contains(QLatin1String("role")) && t.contains(QLatin1String("does not exist")))
        return NoSuchUserReason;
    if (t.contains(QLatin1String("database")) && t.contains(QLatin1String("does not exist")))
        return QStringLiteral("no such database");
    if (t.contains(QLatin1String("connection refused")) ||
        t.contains(QLatin1String("no such file or directory")) ||
        t.contains(QLatin1String("could not translate host name")) ||
        t.contains(QLatin1String("timeout expired")))
        return QStringLiteral("no server answers at that address");
    if (t.contains(QLatin1String("permission denied")))
        return QStringLiteral("the user may not connect to it");
    return QStringLiteral("the server refused the connection");
}

QString withDriverText(const QString& sentence, const QString& driverText) {
    const QString t = driverText.trimmed();
    return t.isEmpty() ? sentence + u'.' : QStringLiteral("%1 (%2).").arg(sentence, t);
}

} // namespace

struct Connection::Impl {
    Backend backend = Backend::Sqlite;
    Access access = Access::ReadWrite;
    Dialect dialect{Backend::Sqlite};
    QString name;
    QString description;
    QSqlDatabase db;
    bool inTransaction = false;
    QString failureInTransaction; // first failure since begin()
    QString lastError;
    std::vector<std::function<void(bool)>> onEnd;
    QHash<QString, Procedure> procedures;
    QSet<QString> registered;
    std::unique_ptr<SqliteRoutines> routines;
    // Commands run through the engine's own interface on the driver's
    // connection: one of these, by backend.
    std::unique_ptr<SqliteStatements> sqlite;
    std::unique_ptr<PgStatements> pg;
    // The list whose rows are still coming, and the command reading them.
    Recordset::Data* readingSet = nullptr;
    std::unique_ptr<Reading> reading;

    [[noreturn]] void fail(const QSqlError& error, const QString& sql) {
        QString text = error.databaseText().trimmed();
        if (text.isEmpty())
            text = error.driverText().trimmed();
        if (text.isEmpty())
            text = QStringLiteral("The command failed: %1").arg(sql);
        const QString code = error.nativeErrorCode();
        if (backend == Backend::Sqlite && code == QLatin1String("8"))
            text = readOnly(text);
        const bool key = backend == Backend::Postgres
                             ? code == QLatin1String("23505")
                             : text.contains(QLatin1String("UNIQUE constraint failed"));
        fail(text, key ? Error::Kind::KeyViolation : Error::Kind::General);
    }

    // SQLite's own words for a file we may not write do not say which file
    // nor what it means for the user.
    QString readOnly(const QString& text) const {
        return withDriverText(
            QStringLiteral("The database file %1 is read-only: nothing can be saved in it")
                .arg(description),
            text);
    }

    [[noreturn]] void fail(QString text, Error::Kind kind = Error::Kind::General) {
        throw Error(note(std::move(text)), kind);
    }

    // Records a failure as the connection's last, and its transaction's
    // first; returns the text a user is to see.
    QString note(QString text) {
        if (backend == Backend::Sqlite && text.contains(QLatin1String("readonly database")))
            text = readOnly(text);
        lastError = text;
        if (inTransaction && failureInTransaction.isEmpty())
            failureInTransaction = text;
        return text;
    }

    // The list being read no longer is.
    void readingEnded() {
        if (readingSet)
            readingSet->reader = nullptr;
        readingSet = nullptr;
        reading.reset();
    }

    void plain(const QString& sql) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            fail(q.lastError(), sql);
    }

    void endTransaction(bool committed) {
        inTransaction = false;
        failureInTransaction.clear();
        std::vector<std::function<void(bool)>> callbacks;
        callbacks.swap(onEnd);
        for (auto& cb : callbacks)
            cb(committed);
    }
};

// What a PostgreSQL connection is opened with, whether a description
// spelled it or a caller gave it field by field.
struct Connection::PgLogin {
    QString host;
    int port = 0;
    QString dbname;
    QString user;
    QString password;
    QString schema;
    QStringList options; // further libpq options, key=value
};

Connection::Connection(const QString& description, Access access)
    : d(std::make_unique<Impl>()) {
    open([&] {
        if (looksLikePostgres(description)) {
            QString text = description;
            if (text.startsWith(QLatin1String("postgres:")))
                text = text.mid(9);
            PgLogin login;
            for (const auto& [key, value] : parsePairs(text)) {
                if (key == QLatin1String("host"))
                    login.host = value;
                else if (key == QLatin1String("port"))
                    login.port = value.toInt();
                else if (key == QLatin1String("dbname"))
                    login.dbname = value;
                else if (key == QLatin1String("user"))
                    login.user = value;
                else if (key == QLatin1String("password"))
                    login.password = value;
                else if (key == QLatin1String("schema"))
                    login.schema = value;
                else
                    login.options << key + u'=' + value;
            }
            openPostgres(login, access);
        } else {
            QString path = description;
            if (path.startsWith(QLatin1String("sqlite:")))
                path = path.mid(7);
            openSqlite(path, access);
        }
    });
}

Connection::Connection(const ServerLogin& server, Access access)
    : d(std::make_unique<Impl>()) {
    open([&] {
        PgLogin login;
        login.host = server.host;
        login.port = server.port;
        login.dbname = server.database;
        login.user = server.user;
        login.password = server.password;
        openPostgres(login, access);
    });
}

void Connection::open(const std::function<void()>& opening) {
    d->name = QStringLiteral("db-connection-%1").arg(++connectionCounter);
    try {
        opening();
    } catch (...) {
        // Nothing of a connection that failed to open stays registered with
        // the driver, or open on the server.
        if (d->sqlite)
            d->sqlite->release();
        d->sqlite.reset();
        d->pg.reset();
        if (d->routines)
            d->routines->release();
        d->routines.reset();
        if (d->db.isValid())
            d->db.close();
        d->db = QSqlDatabase();
        if (QSqlDatabase::contains(d->name))
            QSqlDatabase::removeDatabase(d->name);
        throw;
    }
}

void Connection::openPostgres(const PgLogin& login, Access access) {
    d->access = access;
    d->backend = Backend::Postgres;
    d->db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), d->name);
    // Amounts are doubles in the windows, as SQLite's REAL gives them;
    // the driver would otherwise hand NUMERIC over as text.
    d->db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    QStringList shown;
    if (!login.host.isEmpty()) {
        d->db.setHostName(login.host);
        shown << QStringLiteral("host=") + login.host;
    }
    if (login.port > 0) {
        d->db.setPort(login.port);
        shown << QStringLiteral("port=%1").arg(login.port);
    }
    if (!login.dbname.isEmpty()) {
        d->db.setDatabaseName(login.dbname);
        shown << QStringLiteral("dbname=") + login.dbname;
    }
    if (!login.user.isEmpty()) {
        d->db.setUserName(login.user);
        shown << QStringLiteral("user=") + login.user;
    }
    if (!login.password.isEmpty())
        d->db.setPassword(login.password);
    if (!login.schema.isEmpty())
        shown << QStringLiteral("schema=") + login.schema;
    shown << login.options;
    d->description = shown.join(u' ');
    d->db.setConnectOptions(login.options.join(u';'));
    d->dialect = Dialect(Backend::Postgres);
    if (!d->db.open()) {
        const QString text = d->db.lastError().text();
        d->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(d->name);
        const QString reason = postgresOpenReason(text);
        const bool refused = reason == LoginRefusedReason || reason == NoSuchUserReason;
        throw Error(withDriverText(QStringLiteral("The PostgreSQL database %1 cannot be "
                                                  "opened: %2")
                                       .arg(d->description, reason),
                                   text),
                    refused ? Error::Kind::LoginRefused : Error::Kind::General);
    }
    const QVariant handle = d->db.driver()->handle();
    PGconn* raw = nullptr;
    if (handle.isValid() &&
        (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0))
        raw = *static_cast<PGconn* const*>(handle.constData());
    if (!raw)
        throw Error(QStringLiteral("The PostgreSQL driver gave no connection handle."));
    d->pg = std::make_unique<PgStatements>(raw, keptStatements);
    // Notices ("relation already exists, skipping") are no news to a
    // user; libpq would print them on the console.
    d->plain(QStringLiteral("SET client_min_messages TO warning"));
    {
        // The lists and lookups are short reads wanted at once; the
        // server's compiling a long-looking plan before its first row
        // costs more than running it. (A server without JIT has no
        // such setting, and needs none.)
        QSqlQuery q(d->db);
        q.exec(QStringLiteral("SET jit = off"));
    }
    if (!login.schema.isEmpty()) {
        if (!isIdentifier(login.schema))
            throw Error(
                QStringLiteral("The schema name %1 is not a plain name.").arg(login.schema));
        d->plain(
            QStringLiteral("SET search_path TO %1, public").arg(d->dialect.quote(login.schema)));
        // The search path skips a schema that is not there: without
        // this, every table would silently be looked for in public.
        QSqlQuery q(d->db);
        if (!q.exec(QStringLiteral("SELECT current_schema()")) || !q.next() ||
            q.value(0).toString() != login.schema)
            throw Error(QStringLiteral("The PostgreSQL database %1 cannot be opened: no "
                                       "such schema.")
                            .arg(d->description));
    }
    if (access == Access::ReadOnly)
        d->plain(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
}

void Connection::openSqlite(const QString& path, Access access) {
    d->access = access;
    d->description = path;
    d->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->name);
    d->db.setDatabaseName(path);
    // Another connection's save holds the write lock for a moment; wait
    // for it rather than fail at once.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    d->db.setConnectOptions(options);
    const bool memory = path == QLatin1String(":memory:") || path.isEmpty();
    if (!d->db.open()) {
        const QString text = d->db.lastError().text();
        d->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(d->name);
        throw Error(withDriverText(QStringLiteral("The database file %1 cannot be opened: %2")
                                       .arg(path, memory ? QStringLiteral("the driver refused it")
                                                         : sqliteOpenReason(path, access)),
                                   text));
    }
    {
        // SQLite reads a file only at its first command: a file that
        // is no database, or a damaged one, is told now, by name.
        QSqlQuery q(d->db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const QString text = q.lastError().text();
            throw Error(withDriverText(QStringLiteral("The database file %1 cannot be opened: %2")
                                           .arg(path, sqliteReadReason(path, access, text)),
                                       text));
        }
    }
    const QVariant handle = d->db.driver()->handle();
    sqlite3* raw = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        raw = *static_cast<sqlite3* const*>(handle.constData());
    if (!raw)
        throw Error(QStringLiteral("The SQLite driver gave no connection handle."));
    d->routines = std::make_unique<SqliteRoutines>(raw);
    d->sqlite = std::make_unique<SqliteStatements>(raw, keptStatements);
    if (!memory && access == Access::ReadWrite) {
        // Readers do not block a writer, nor a writer its readers.
        QSqlQuery q(d->db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
}

Connection::~Connection() {
    // A list still reading keeps every row it was to get.
    finishReading();
    if (d->inTransaction) {
        QSqlQuery q(d->db);
        q.exec(QStringLiteral("ROLLBACK"));
        d->endTransaction(false);
    }
    if (d->sqlite)
        d->sqlite->release();
    d->pg.reset();
    if (d->routines)
        d->routines->release();
    d->db.close();
    d->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(d->name);
}

Backend Connection::backendOf(const QString& description) {
    return looksLikePostgres(description) ? Backend::Postgres : Backend::Sqlite;
}

Backend Connection::backend() const {
    return d->backend;
}

const Dialect& Connection::dialect() const {
    return d->dialect;
}

QString Connection::description() const {
    return d->description;
}

bool Connection::readOnly() const {
    return d->access == Access::ReadOnly;
}

Recordset Connection::execute(const QString& sql, const Params& params) {
    return run(sql, params);
}

Recordset Connection::run(const QString& sql, const Params& params) {
    return startReading(sql, params, std::numeric_limits<int>::max());
}

Params Connection::boundValues(const Params& params) const {
    Params values;
    values.reserve(params.size());
    for (const QVariant& p : params)
        values.append(d->dialect.bindValue(p));
    return values;
}

Recordset Connection::executeStatements(const QString& text) {
    const QStringList statements =
        d->backend == Backend::Sqlite ? splitSqliteStatements(text) : splitPostgresStatements(text);
    const int whole = std::numeric_limits<int>::max();
    if (statements.isEmpty())
        return startReading(QString(), {}, whole, false);
    Recordset last;
    for (const QString& statement : statements)
        last = startReading(statement, {}, whole, false);
    return last;
}

Recordset Connection::startReading(const QString& sql, const Params& params, int firstRows,
                                   bool portable) {
    finishReading();
    const QString text = portable ? d->dialect.translate(sql) : sql;
    const Params values = boundValues(params);

    Recordset rs;
    Recordset::Data& data = *rs.d;
    data.conn = this;
    data.sql = sql;
    data.params = params;
    data.open = true;
    try {
        const bool whole = firstRows == std::numeric_limits<int>::max();
        std::unique_ptr<Reading> reading =
            d->sqlite ? d->sqlite->start(text, values, data.rows)
            : whole   ? d->pg->start(text, values, data.rows)
                      : d->pg->startCursor(text, values, data.rows, d->inTransaction, firstRows);
        if (!reading->fetch(data.rows, firstRows)) {
            d->reading = std::move(reading);
            d->readingSet = &data;
            data.reader = this;
        } else if (d->pg && values.isEmpty() && changesSchema(text)) {
            // A schema command may make a table that shadows the one a kept
            // statement names.
            d->pg->forget();
        }
    } catch (const Error& e) {
        d->fail(e.text(), e.kind());
    }
    d->lastError.clear();
    return rs;
}

bool Connection::readMore(Recordset::Data& set, int limit) {
    if (d->readingSet != &set)
        return true;
    try {
        if (!d->reading->fetch(set.rows, limit))
            return false;
        d->readingEnded();
        return true;
    } catch (const Error& e) {
        set.failure = e.text();
        d->readingEnded();
        d->fail(e.text(), e.kind());
    }
}

void Connection::finishReading() {
    if (!d->readingSet)
        return;
    Recordset::Data& set = *d->readingSet;
    try {
        d->reading->fetch(set.rows, std::numeric_limits<int>::max());
    } catch (const Error& e) {
        // The failure is the list's, not the command's that is about to run.
        set.failure = d->note(e.text());
    }
    d->readingEnded();
}

void Connection::stopReading(const Recordset::Data* set) {
    if (set && d->readingSet == set)
        d->readingEnded(); // the reading stops its command as it goes
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
    if (d->sqlite) {
        finishReading();
        try {
            QVariant value = d->sqlite->scalar(sql, params, d->dialect);
            d->lastError.clear();
            return value;
        } catch (const Error& e) {
            d->fail(e.text(), e.kind());
        }
    }
    const Recordset rs = run(sql, params);
    if (rs.recordCount() == 0 || rs.columnCount() == 0)
        return {};
    return rs.value(0, 0);
}

void Connection::callProcedure(const QString& name, const Params& params) {
    if (!isIdentifier(name))
        throw Error(QStringLiteral("%1 is not a procedure name.").arg(name));
    if (d->backend == Backend::Sqlite) {
        const auto it = d->procedures.constFind(name.toLower());
        if (it == d->procedures.constEnd())
            d->fail(QStringLiteral("There is no procedure %1.").arg(name));
        it.value()(*this, params);
        return;
    }
    QStringList marks;
    for (qsizetype i = 0; i < params.size(); ++i)
        marks << QStringLiteral("?");
    run(QStringLiteral("SELECT %1(%2)").arg(name, marks.join(QStringLiteral(", "))), params);
    // A procedure may make the connection's own work tables, which shadow
    // the permanent tables of the same name that kept statements still name.
    d->pg->forget();
}

void Connection::begin() {
    finishReading();
    if (d->inTransaction)
        d->fail(QStringLiteral("A transaction is already open on this connection."));
    d->plain(d->backend == Backend::Sqlite ? QStringLiteral("BEGIN IMMEDIATE")
                                           : QStringLiteral("BEGIN"));
    d->inTransaction = true;
    d->failureInTransaction.clear();
    d->lastError.clear();
}

void Connection::commit() {
    finishReading();
    if (!d->inTransaction)
        d->fail(QStringLiteral("There is no open transaction to commit."));
    if (!d->failureInTransaction.isEmpty()) {
        // PostgreSQL answers COMMIT after a failed command with a silent
        // rollback, SQLite would commit the commands that did succeed;
        // neither may pass for a save that worked.
        const QString cause = d->failureInTransaction;
        QSqlQuery q(d->db);
        q.exec(QStringLiteral("ROLLBACK"));
        d->endTransaction(false);
        d->fail(QStringLiteral("The transaction was rolled back because a command in it failed: %1")
                    .arg(cause));
    }
    QSqlQuery q(d->db);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = q.lastError();
        // A commit that failed may leave SQLite's transaction open.
        QSqlQuery undo(d->db);
        undo.exec(QStringLiteral("ROLLBACK"));
        d->endTransaction(false);
        d->fail(error, QStringLiteral("COMMIT"));
    }
    d->endTransaction(true);
    d->lastError.clear();
}

void Connection::rollback() {
    finishReading();
    if (!d->inTransaction)
        return;
    QSqlQuery q(d->db);
    const bool ok = q.exec(QStringLiteral("ROLLBACK"));
    const QSqlError error = q.lastError();
    d->endTransaction(false);
    if (!ok)
        d->fail(error, QStringLiteral("ROLLBACK"));
}

QVariant Connection::lastInsertRowid() const {
    if (!d->sqlite)
        return {};
    return QVariant(d->sqlite->lastInsertRowid());
}

bool Connection::inTransaction() const {
    return d->inTransaction;
}

QString Connection::lastError() const {
    return d->lastError;
}

void Connection::setLockTimeout(int milliseconds) {
    finishReading();
    const int ms = qMax(0, milliseconds);
    d->plain(d->backend == Backend::Sqlite ? QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)
                                           : QStringLiteral("SET lock_timeout = %1").arg(ms));
}

void Connection::whenTransactionEnds(std::function<void(bool committed)> callback) {
    if (!d->inTransaction) {
        callback(true);
        return;
    }
    d->onEnd.push_back(std::move(callback));
}

void Connection::registerProcedure(const QString& name, Procedure body) {
    if (d->backend != Backend::Sqlite)
        return;
    d->procedures.insert(name.toLower(), std::move(body));
}

void Connection::registerFunction(const QString& name, int argumentCount, const QString& body) {
    if (d->backend != Backend::Sqlite || d->registered.contains(name.toLower()))
        return;
    finishReading();
    d->routines->addScalar(name, argumentCount, d->dialect.translate(body));
    d->registered.insert(name.toLower());
}

void Connection::registerTableFunction(const QString& name, int argumentCount,
                                       const QStringList& columns, const QString& body,
                                       ArgumentCheck refusal) {
    if (d->backend != Backend::Sqlite || d->registered.contains(name.toLower()))
        return;
    finishReading();
    d->routines->addTable(name, argumentCount, columns, d->dialect.translate(body),
                          std::move(refusal));
    d->registered.insert(name.toLower());
}

} // namespace db
