#include "core/kit/DocumentSave.h"

#include "controls/TextBoxBase.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/kit/LineRow.h"
#include "core/kit/NumberText.h"
#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/HeaderRecord.h"
#include "db/Transaction.h"
#include "ui/Hourglass.h"
#include "ui/LineGrid.h"

#include <QDateTime>

namespace core {

namespace {

QString boxText(const QWidget* box) {
    if (auto* b = qobject_cast<const inkfield::TextBoxBase*>(box))
        return b->Text();
    return QString();
}

QString keyCondition(const db::Dialect& dialect, const QStringList& keyColumns) {
    QStringList parts;
    for (const QString& c : keyColumns)
        parts << dialect.quote(c) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

// Thrown inside the transaction: the new document's number was taken.
struct NumberTaken {};
// Thrown inside the transaction: the document changed since it was loaded.
struct ChangedSinceLoad {};
// Thrown inside the transaction: a line's key was taken by another save.
struct LineTaken {};

} // namespace

SaveCheck requiredBox(QWidget* box, const QString& text, const QString& title, ui::MsgIcon icon) {
    return {[box] { return boxText(box).trimmed().isEmpty(); }, text, box, title, icon};
}

SaveCheck atLeastOneLine(std::function<int()> lineCount, const QString& text, QWidget* focus) {
    return {[lineCount = std::move(lineCount)] { return lineCount() <= 0; }, text, focus};
}

SaveCheck aboveZero(QWidget* box, const QString& text, QWidget* focus) {
    return {[box] { return leadingNumber(boxText(box)) <= 0; }, text, focus ? focus : box};
}

bool passes(EntryWindow& window, const QList<SaveCheck>& checks) {
    for (const SaveCheck& check : checks) {
        if (!check.fails())
            continue;
        // A check without a message has told the user itself.
        if (!check.text.isEmpty()) {
            ui::msgBox(check.text, ui::MsgButtons::Ok, check.icon, check.title, &window);
            window.focusIfEnabled(check.focus, true);
        }
        return false;
    }
    return true;
}

QVariantHash DocumentSave::snapshot(db::Connection& conn, const QString& table,
                                    const QStringList& keyColumns, const db::Params& key) {
    db::Recordset rs = conn.execute(
        QStringLiteral("SELECT * FROM %1 WHERE %2")
            .arg(conn.dialect().quote(table), keyCondition(conn.dialect(), keyColumns)),
        key);
    QVariantHash row;
    if (rs.eof())
        return row;
    for (const QString& c : rs.columnNames())
        row.insert(c.toLower(), rs.value(c));
    return row;
}

bool DocumentSave::run() const {
    if (window->viewOnly())
        return false;
    db::Connection& conn = connection();
    const QString exists =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
            .arg(conn.dialect().quote(table), keyCondition(conn.dialect(), keyColumns));
    // Someone took the number since it was proposed: the user is told so
    // and offered the next one, whatever rights they hold.
    auto numberTaken = [&] {
        if (conn.scalar(exists, key).toLongLong() == 0)
            return false;
        clash();
        return true;
    };
    if (isNew) {
        if (!clashAfterChecks && numberTaken())
            return false;
    } else {
        bool posted = false;
        if (!postedColumn.isEmpty()) {
            db::Recordset rs = conn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                .arg(conn.dialect().quote(postedColumn),
                                                     conn.dialect().quote(table),
                                                     keyCondition(conn.dialect(), keyColumns)),
                                            key);
            posted = !rs.eof() && rs.flag(postedColumn);
        }
        const bool allowed = posted ? guards::CanChangePosted()
                             : modifyRefusedText.isEmpty()
                                 ? guards::CanModify(menuKey)
                                 : guards::CanModify(menuKey, modifyRefusedText);
        if (!allowed)
            return false;
    }
    if (date && !guards::InDateWindow(*date))
        return false;
    if (!passes(*window, checks))
        return false;
    if (isNew && clashAfterChecks && numberTaken())
        return false;

    auto refuse = [this](const char* text) {
        ui::msgBox(QString::fromLatin1(text), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                   QStringLiteral("Alert"), window);
    };
    try {
        // Drawn again before anything is told, however the save ends.
        const RedrawOff redraw(grid);
        ui::Hourglass wait;
        db::Transaction tx(conn);
        db::HeaderRecord h(conn, table, keyColumns, key, db::Locking::Pessimistic);
        if (isNew) {
            if (h.recordCount() > 0)
                throw NumberTaken{};
            h.addNew();
            for (int i = 0; i < keyColumns.size(); ++i)
                h.setValue(keyColumns.at(i), key.value(i));
        } else if (h.recordCount() == 0 ||
                   (loaded && snapshot(conn, table, keyColumns, key) != *loaded)) {
            throw ChangedSinceLoad{};
        }
        const QString counter = QString::fromLatin1(SaveCounter);
        h.setValue(counter, isNew ? 0 : h.value(counter).toLongLong() + 1);
        if (binding)
            binding->write(h);
        if (stamp)
            stamp(h, isNew);
        h.update();
        h.close();
        // The header is written: a key taken from here on is another
        // user's line, not the document's number.
        try {
            if (lines)
                lines(conn);
            if (extra)
                extra(conn);
        } catch (const db::Error& e) {
            if (e.isKeyViolation())
                throw LineTaken{};
            throw;
        }
        std::optional<QVariantHash> written;
        if (keptAs)
            written = snapshot(conn, table, keyColumns, key);
        tx.commit();
        if (keptAs)
            *keptAs = std::move(written);
    } catch (const NumberTaken&) {
        clash();
        return false;
    } catch (const ChangedSinceLoad&) {
        refuse(ChangedMeanwhile);
        return false;
    } catch (const LineTaken&) {
        refuse(LineSavedMeanwhile);
        return false;
    } catch (const db::Error& e) {
        if (!e.isKeyViolation())
            throw;
        if (!isNew) {
            refuse(ChangedMeanwhile);
            return false;
        }
        clash();
        return false;
    }
    return true;
}

bool DocumentRemove::run() const {
    if (window->viewOnly())
        return false;
    auto confirmed = [this] {
        return ui::msgBox(question, ui::MsgButtons::YesNo, ui::MsgIcon::Question,
                          QStringLiteral("Confirmation"), window) == ui::MsgAnswer::Yes;
    };
    auto allowed = [this] {
        return deniedText.isEmpty() ? guards::CanDelete(menuKey)
                                    : guards::CanDelete(menuKey, deniedText);
    };
    if (askFirst ? !(confirmed() && allowed()) : !(allowed() && confirmed()))
        return false;
    db::Connection& conn = connection();
    std::optional<QString> refused;
    {
        const RedrawOff redraw(grid);
        ui::Hourglass wait;
        db::Transaction tx(conn);
        if (refusal)
            refused = refusal(conn);
        if (!refused) {
            for (const auto& [sql, params] : statements)
                conn.execute(sql, params);
            tx.commit();
        }
    }
    if (refused) {
        ui::msgBox(*refused, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, QStringLiteral("Alert"),
                   window);
        return false;
    }
    return true;
}

} // namespace core
