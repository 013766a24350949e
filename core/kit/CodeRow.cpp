#include "core/kit/CodeRow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "db/Connection.h"
#include "ui/FrameWindow.h"

#include <QPushButton>

#include <stdexcept>

namespace core {

CodeRow::CodeRow(ui::FrameWindow& window, CodeRowDef def)
    : m_window(window)
    , m_def(std::move(def)) {
    QObject::connect(
        m_def.code, &inkfield::TextBoxBase::Change, &m_window,
        [this] { guarded([this] { changed(); }); }, Qt::DirectConnection);
    m_window.focus().onValidate(m_def.code,
                                [this](bool& cancel) { guarded([&] { validate(cancel); }); });
    if (m_def.button)
        QObject::connect(m_def.button, &QPushButton::clicked, &m_window,
                         [this] { guarded([this] { buttonClick(); }); });
}

bool CodeRow::Lookup(LookupMode mode) {
    return attempt(mode) == Outcome::Found;
}

CodeRow::Outcome CodeRow::attempt(LookupMode mode) {
    return guardedOr(Outcome::Failed,
                     [&] { return lookup(mode) ? Outcome::Found : Outcome::NotFound; });
}

bool CodeRow::lookup(LookupMode mode) {
    if (mode == LookupMode::F1 || mode == LookupMode::Button) {
        const QString chosen = m_def.search(&m_window).trimmed();
        if (chosen.isEmpty())
            return false;
        m_def.code->SetText(chosen);
    }
    const QString text = m_def.code->Text();
    if (text.trimmed().isEmpty() && !m_def.looksUpEmpty)
        return false;
    if (m_def.beforeQuery)
        m_def.beforeQuery(text.trimmed());
    QString sql = m_def.nameSql;
    db::Params params{m_def.codeValue ? m_def.codeValue(text) : QVariant(text.trimmed())};
    if (m_def.moreParams)
        params << m_def.moreParams();
    if (!m_def.branchColumn.isEmpty()) {
        if (const std::optional<QString> branch = guards::BranchLimit()) {
            // Branches are numbered, as the lists of the searches take them.
            bool ok = false;
            const qlonglong number = branch->trimmed().toLongLong(&ok);
            if (!ok)
                throw std::runtime_error("Type mismatch: the branch code \"" +
                                         branch->toStdString() + "\" is not a number");
            sql += QStringLiteral(" AND ") + m_def.branchColumn + QStringLiteral(" = ?");
            params << number;
        }
    }
    db::Recordset rs = connection().execute(sql, params);
    if (rs.recordCount() <= 0) {
        m_def.name->SetText(QString());
        for (inkfield::TextBoxBase* box : std::as_const(m_def.emptiedWhenMissing))
            box->SetText(QString());
        if (m_def.notFound)
            m_def.notFound();
        return false;
    }
    m_def.name->SetText(rs.text(m_def.nameColumn));
    if (m_def.found)
        m_def.found(rs);
    return true;
}

void CodeRow::changed() {
    if (m_def.typed)
        m_def.typed();
    // Typing drops the name shown; a code the program writes while another
    // control is active (the button's search) keeps it for the lookup.
    if (!m_def.code->isVisible() || m_window.focus().activeControl() != m_def.code)
        return;
    if (m_def.name->Text().isEmpty())
        return;
    m_def.name->SetText(QString());
    if (m_def.nameDropped)
        m_def.nameDropped();
}

void CodeRow::validate(bool& cancel) {
    if (m_window.focus().activeControl() != m_def.code)
        return;
    if (m_def.passesWhenNamed && !m_def.name->Text().isEmpty())
        return;
    if (m_def.passesUnchecked && m_def.passesUnchecked())
        return;
    const QString text = m_def.code->Text();
    const bool empty =
        m_def.empty == EmptyCode::PassesBare ? text.isEmpty() : text.trimmed().isEmpty();
    if (empty && m_def.empty != EmptyCode::OpensSearch)
        return;
    for (const LookupMode mode : {LookupMode::Typed, LookupMode::Button}) {
        const Outcome outcome = attempt(mode);
        if (outcome == Outcome::Found ||
            (outcome == Outcome::Failed && m_def.failure == LookupFailure::MovesOn))
            return;
    }
    if (m_def.missed)
        m_def.missed(cancel);
    else
        cancel = true;
}

void CodeRow::F1() {
    if (!Lookup(LookupMode::F1))
        return;
    if (m_def.foundByF1)
        m_def.foundByF1();
    if (m_def.afterF1)
        focusIfEnabled(m_window, m_def.afterF1());
}

void CodeRow::buttonClick() {
    if (Lookup(LookupMode::Button)) {
        if (m_def.afterButton)
            focusIfEnabled(m_window, m_def.afterButton());
    } else {
        focusIfEnabled(m_window, m_def.code);
    }
}

CodeRow* codeRowOf(const QList<CodeRow*>& rows, const QWidget* control) {
    for (CodeRow* row : rows) {
        if (row->code() == control)
            return row;
    }
    return nullptr;
}

} // namespace core
