#include "db/SqliteRoutines.h"

#include "db/Error.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace db {

struct SqliteRoutines::Scalar {
    QByteArray body;
    int argumentCount = 0;
    sqlite3_stmt* stmt = nullptr; // prepared on first call, kept
};

namespace {

void scalarCall(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* fn = static_cast<SqliteRoutines::Scalar*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    if (!fn->stmt) {
        if (sqlite3_prepare_v2(db, fn->body.constData(), -1, &fn->stmt, nullptr) != SQLITE_OK) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            sqlite3_finalize(fn->stmt);
            fn->stmt = nullptr;
            return;
        }
    }
    sqlite3_stmt* stmt = fn->stmt;
    // A function that its own body calls again would find its statement
    // busy; none does, and this keeps it from corrupting the outer call.
    if (sqlite3_stmt_busy(stmt)) {
        sqlite3_result_error(ctx, "recursive call of a server function", -1);
        return;
    }
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(stmt, i + 1, argv[i]);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void scalarDestroy(void* p) {
    auto* fn = static_cast<SqliteRoutines::Scalar*>(p);
    sqlite3_finalize(fn->stmt);
    delete fn;
}

// A table function as an eponymous virtual table: the result columns first,
// then one hidden column per argument, which FROM name(a, b) constrains.
struct TableModule {
    sqlite3_module module{};
    QByteArray body;
    QByteArray declaration;
    int argumentCount = 0;
    int columnCount = 0;
    SqliteRoutines::ArgumentCheck refusal;
};

struct TableVtab {
    sqlite3_vtab base{};
    TableModule* module = nullptr;
    sqlite3* db = nullptr;
};

struct ValueDeleter {
    void operator()(sqlite3_value* v) const { sqlite3_value_free(v); }
};
using ValuePtr = std::unique_ptr<sqlite3_value, ValueDeleter>;

struct TableCursor {
    sqlite3_vtab_cursor base{};
    std::vector<ValuePtr> cells; // rows * columnCount
    std::vector<ValuePtr> args;
    size_t row = 0;
    size_t rows = 0;
};

int tableConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) {
    auto* module = static_cast<TableModule*>(aux);
    const int rc = sqlite3_declare_vtab(db, module->declaration.constData());
    if (rc != SQLITE_OK)
        return rc;
    auto* vtab = new TableVtab;
    vtab->module = module;
    vtab->db = db;
    *out = &vtab->base;
    return SQLITE_OK;
}

int tableDisconnect(sqlite3_vtab* vtab) {
    delete reinterpret_cast<TableVtab*>(vtab);
    return SQLITE_OK;
}

int tableBestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    const TableModule* module = reinterpret_cast<TableVtab*>(vtab)->module;
    std::vector<int> seen(module->argumentCount, -1);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const int arg = c.iColumn - module->columnCount;
        if (arg < 0 || arg >= module->argumentCount)
            continue;
        // An unusable constraint on an argument: ask for another plan.
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            return SQLITE_CONSTRAINT;
        seen[arg] = i;
    }
    for (int arg = 0; arg < module->argumentCount; ++arg) {
        if (seen[arg] < 0) {
            sqlite3_free(vtab->zErrMsg);
            vtab->zErrMsg = sqlite3_mprintf("a table function needs all its arguments");
            return SQLITE_ERROR;
        }
        info->aConstraintUsage[seen[arg]].argvIndex = arg + 1;
        info->aConstraintUsage[seen[arg]].omit = 1;
    }
    info->estimatedCost = 10;
    info->estimatedRows = 10;
    return SQLITE_OK;
}

int tableOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* cursor = new TableCursor;
    *out = &cursor->base;
    return SQLITE_OK;
}

int tableClose(sqlite3_vtab_cursor* cur) {
    delete reinterpret_cast<TableCursor*>(cur);
    return SQLITE_OK;
}

// An argument as the check of a table function sees it.
QVariant argumentOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                                   sqlite3_value_bytes(value)));
    default:
        return QVariant();
    }
}

int tableFilter(sqlite3_vtab_cursor* cur, int, const char*, int argc, sqlite3_value** argv) {
    auto* cursor = reinterpret_cast<TableCursor*>(cur);
    auto* vtab = reinterpret_cast<TableVtab*>(cur->pVtab);
    const TableModule* module = vtab->module;
    cursor->cells.clear();
    cursor->args.clear();
    cursor->row = cursor->rows = 0;
    if (module->refusal) {
        QVariantList args;
        for (int i = 0; i < argc; ++i)
            args << argumentOf(argv[i]);
        if (const QString refused = module->refusal(args); !refused.isEmpty()) {
            sqlite3_free(vtab->base.zErrMsg);
            vtab->base.zErrMsg = sqlite3_mprintf("%s", refused.toUtf8().constData());
            return SQLITE_ERROR;
        }
    }
    for (int i = 0; i < argc; ++i)
        cursor->args.emplace_back(sqlite3_value_dup(argv[i]));
    // The body runs on the same connection while the outer statement steps;
    // it is prepared and finalised here, so nothing stays open, and its rows
    // are copied out before it goes.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(vtab->db, module->body.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_free(vtab->base.zErrMsg);
        vtab->base.zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(vtab->db));
        sqlite3_finalize(stmt);
        return SQLITE_ERROR;
    }
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(stmt, i + 1, argv[i]);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < module->columnCount; ++c)
            cursor->cells.emplace_back(sqlite3_value_dup(sqlite3_column_value(stmt, c)));
        ++cursor->rows;
    }
    if (rc != SQLITE_DONE) {
        sqlite3_free(vtab->base.zErrMsg);
        vtab->base.zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(vtab->db));
        sqlite3_finalize(stmt);
        return SQLITE_ERROR;
    }
    sqlite3_finalize(stmt);
    return SQLITE_OK;
}

int tableNext(sqlite3_vtab_cursor* cur) {
    ++reinterpret_cast<TableCursor*>(cur)->row;
    return SQLITE_OK;
}

int tableEof(sqlite3_vtab_cursor* cur) {
    auto* cursor = reinterpret_cast<TableCursor*>(cur);
    return cursor->row >= cursor->rows;
}

int tableColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int column) {
    auto* cursor = reinterpret_cast<TableCursor*>(cur);
    const TableModule* module = reinterpret_cast<TableVtab*>(cur->pVtab)->module;
    if (column < module->columnCount) {
        sqlite3_result_value(ctx, cursor->cells[cursor->row * module->columnCount + column].get());
    } else {
        const size_t arg = static_cast<size_t>(column - module->columnCount);
        if (arg < cursor->args.size())
            sqlite3_result_value(ctx, cursor->args[arg].get());
        else
            sqlite3_result_null(ctx);
    }
    return SQLITE_OK;
}

int tableRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    *rowid = static_cast<sqlite3_int64>(reinterpret_cast<TableCursor*>(cur)->row);
    return SQLITE_OK;
}

void moduleDestroy(void* p) {
    delete static_cast<TableModule*>(p);
}

QString engineError(sqlite3* db, const QString& name) {
    return QStringLiteral("Could not register %1: %2")
        .arg(name, QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

SqliteRoutines::SqliteRoutines(sqlite3* handle)
    : m_db(handle) {}

SqliteRoutines::~SqliteRoutines() {
    release();
}

void SqliteRoutines::addScalar(const QString& name, int argumentCount, const QString& body) {
    auto* fn = new Scalar;
    fn->body = body.toUtf8();
    fn->argumentCount = argumentCount;
    // On failure the engine calls scalarDestroy itself.
    const int rc =
        sqlite3_create_function_v2(m_db, name.toUtf8().constData(), argumentCount, SQLITE_UTF8, fn,
                                   &scalarCall, nullptr, nullptr, &scalarDestroy);
    if (rc != SQLITE_OK)
        throw Error(engineError(m_db, name));
    m_scalars.push_back(fn);
}

void SqliteRoutines::addTable(const QString& name, int argumentCount, const QStringList& columns,
                              const QString& body, ArgumentCheck refusal) {
    auto* module = new TableModule;
    module->body = body.toUtf8();
    module->refusal = std::move(refusal);
    module->argumentCount = argumentCount;
    module->columnCount = static_cast<int>(columns.size());
    QStringList declared;
    for (const QString& c : columns)
        declared << u'"' + QString(c).replace(u'"', QLatin1String("\"\"")) + u'"';
    for (int i = 0; i < argumentCount; ++i)
        declared << QStringLiteral("arg%1 HIDDEN").arg(i + 1);
    module->declaration =
        QStringLiteral("CREATE TABLE x(%1)").arg(declared.join(QStringLiteral(", "))).toUtf8();
    sqlite3_module& m = module->module;
    m.iVersion = 0;
    m.xCreate = nullptr; // eponymous only: exists as soon as it is named
    m.xConnect = &tableConnect;
    m.xBestIndex = &tableBestIndex;
    m.xDisconnect = &tableDisconnect;
    m.xDestroy = &tableDisconnect;
    m.xOpen = &tableOpen;
    m.xClose = &tableClose;
    m.xFilter = &tableFilter;
    m.xNext = &tableNext;
    m.xEof = &tableEof;
    m.xColumn = &tableColumn;
    m.xRowid = &tableRowid;
    const int rc = sqlite3_create_module_v2(m_db, name.toUtf8().constData(), &module->module,
                                            module, &moduleDestroy);
    if (rc != SQLITE_OK)
        throw Error(engineError(m_db, name));
}

void SqliteRoutines::release() {
    for (Scalar* fn : m_scalars) {
        sqlite3_finalize(fn->stmt);
        fn->stmt = nullptr;
    }
    m_scalars.clear();
}

} // namespace db
