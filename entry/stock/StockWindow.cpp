#include "entry/stock/StockWindow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentNumber.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QAction>
#include <QLinearGradient>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString ProductID = QStringLiteral("ProductID");
const QString AlertTitle = QStringLiteral("Alert");

constexpr std::uint32_t LockedBackColor = 0xF5F5F5;

} // namespace

StockWindow::StockWindow(QWidget* parent, const QColor& top, const QColor& bottom)
    : core::EntryWindow(parent, 12000, 9000) {
    QLinearGradient g(0, 0, 0, ui::px(9000));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(g));
    setPalette(p);
    setAutoFillBackground(true);
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Are you sure to close without save?"), AlertTitle, 2});
}

StockWindow::~StockWindow() {
    m_lineBatch.close();
}

// ---------------------------------------------------------------- layout

void StockWindow::addRemoveRowMenu() {
    MnuDelete = new QMenu(QStringLiteral("Delete"), this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));
}

void StockWindow::addStockButtons(QList<core::EntryButton> leading, int openLeft,
                                  core::InMode clearWhenChanged) {
    leading << core::documentButtons(
        *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                .leftTwips = core::inSteps(openLeft, 1320),
                .tabIndexes = {14, 13, 12, 16, 17},
                .open = [this] { BtnOpen_Click(); },
                .save = [this] { BtnSave_Click(); },
                .remove = [this] { BtnDelete_Click(); },
                .clearWhenChanged = clearWhenChanged});
    addButtons(leading);
    raiseButtons();
}

void StockWindow::wireGrid() {
    m_lines = std::make_unique<core::LineRow>(
        *this, core::LineRowDef{.grid = Grid,
                                .batch = &m_lineBatch,
                                .keyBox = TxtProductID,
                                .locked = {TxtProductID},
                                .lockChanged = [this](bool locked) { lockProductBox(locked); },
                                .chosenFocus = [this] { return m_doc.chosenLineBox; },
                                .show = [this] { ShowLine(); },
                                .clear =
                                    [this] {
                                        ClearLine();
                                        lineDropped();
                                    },
                                .gridLine = [this] { return gridLine(); },
                                .changed = [this] { SetMode(core::Mode::Changed); },
                                .menu = MnuDelete,
                                .removeAction = mniRemoveRow,
                                .filling = &m_filling});
}

core::CodeRowDef StockWindow::branchRow(inkfield::Txt* code, inkfield::UTxt* name,
                                        QPushButton* button, QWidget* next) {
    auto to = [next] { return next; };
    core::CodeRowDef def = core::branchRow(code, name, button);
    def.emptiedWhenMissing = {code};
    def.empty = core::EmptyCode::OpensSearch;
    def.passesWhenNamed = true;
    def.afterF1 = to;
    def.afterButton = to;
    return def;
}

// ---------------------------------------------------------------- opening and modes

void StockWindow::Form_Load() {
    SetWindowText(m_doc.title);
    SetMode(core::Mode::New);
    applyViewOnly();
}

void StockWindow::modeEntered(core::Mode mode) {
    // The grid's leave routine does not run for the mode's focus moves: a
    // new or opened document starts with no line chosen in it.
    if (mode != core::Mode::Changed)
        m_lines->startNew();
    switch (mode) {
    case core::Mode::New: {
        ClearControls();
        const qint64 next = nextNumber();
        {
            const QScopedValueRollback filling(m_filling, true);
            m_doc.number->SetText(QString::number(next));
        }
        if (m_doc.numberTypedOver)
            m_doc.number->SetEnabled(true);
        DtpDate->setValue(QDate::currentDate());
        m_loaded.reset();
        LoadLines();
        lockProductBox(false);
        focusIfEnabled(m_doc.firstBox, true);
        m_isNew = true;
        break;
    }
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        if (m_doc.numberTypedOver)
            m_doc.number->SetEnabled(false);
        m_isNew = false;
        focusIfEnabled(DtpDate, true);
        break;
    }
}

qint64 StockWindow::nextNumber() {
    return core::nextDocumentNumber(m_doc.headerTable, m_doc.numberColumn);
}

qint64 StockWindow::documentNumber() const {
    return qint64(core::leadingNumber(m_doc.number->Text()));
}

void StockWindow::ClearControls() {
    const QScopedValueRollback filling(m_filling, true);
    clearBoxes();
    m_lines->reset();
    controlsCleared();
}

void StockWindow::offerFreshNumber(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical, AlertTitle, this);
    const QScopedValueRollback filling(m_filling, true);
    m_doc.number->SetText(QString::number(nextNumber()));
}

// ---------------------------------------------------------------- keys

void StockWindow::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    QWidget* active = focus().activeControl();
    if (shift == 0 && keyCode == Key::Return && active == Grid) {
        keyCode = 0;
        core::guarded([this] { m_lines->choose(); });
        return;
    }
    if (shift == 0 && keyCode == Key::Escape) {
        keyCode = 0;
        core::guarded([this] { m_lines->escape(); });
        return;
    }
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0 || shift == ShiftMask::Ctrl)
        return;
    if (keyCode == Key::F1) {
        if (core::CodeRow* row = core::codeRowOf(m_codeRows, active)) {
            keyCode = 0;
            row->F1();
        }
        return;
    }
    if (active != TxtProductID)
        return;
    if (keyCode == Key::Down) {
        keyCode = 0;
        focus().moveFocus(Grid);
    } else if (keyCode == Key::F12) {
        keyCode = 0;
        if (BtnSave->isEnabled())
            focus().moveFocus(BtnSave);
    }
}

// ---------------------------------------------------------------- buttons

void StockWindow::BtnOpen_Click() {
    const std::int32_t chosen = chooseDocument();
    if (chosen == 0)
        return;
    {
        const QScopedValueRollback filling(m_filling, true);
        m_doc.number->SetText(QString::number(chosen));
    }
    loadDocument();
}

bool StockWindow::loadDocument() {
    const qint64 n = documentNumber();
    db::Connection& conn = core::connection();
    // The header as it stands before anything of it is read: a save made
    // meanwhile by someone else, if only to the lines, makes the later save
    // refuse, never overwrite.
    QVariantHash loaded =
        core::DocumentSave::snapshot(conn, m_doc.headerTable, {m_doc.numberColumn}, {n});
    db::Recordset rs = conn.execute(m_doc.loadHeaderSql, {n});
    if (rs.eof()) {
        // Removed meanwhile, or a row it joins is gone: nothing of it is
        // shown, and nothing of the previous document stays under its
        // number.
        SetMode(core::Mode::New);
        ui::msgBox(m_doc.missingText.arg(n), ui::MsgButtons::Ok, ui::MsgIcon::Information,
                   AlertTitle, this);
        return false;
    }
    try {
        const QScopedValueRollback filling(m_filling, true);
        ClearControls();
        ClearLine();
        m_header.fill(rs);
        LoadLines();
    } catch (...) {
        // Never leave part of this document beside what was shown before.
        Grid->setRedraw(true);
        SetMode(core::Mode::New);
        throw;
    }
    SetMode(core::Mode::Opened);
    m_loaded = std::move(loaded);
    return true;
}

std::optional<qint64> StockWindow::numberToSave() {
    if (viewOnly())
        return std::nullopt;
    const qint64 n = documentNumber();
    if (n <= 0) {
        offerFreshNumber(m_doc.noNumberText);
        return std::nullopt;
    }
    return n;
}

core::DocumentSave StockWindow::documentSave(qint64 n) {
    core::DocumentSave save;
    save.window = this;
    save.menuKey = m_doc.menuKey;
    save.table = m_doc.headerTable;
    save.keyColumns = {m_doc.numberColumn};
    save.key = {n};
    save.isNew = m_isNew;
    save.binding = &m_header;
    save.loaded = m_loaded;
    save.lines = [this, n](db::Connection&) {
        // Carries the lines of a renumbered document over to its number.
        m_lineBatch.setValueAll(m_doc.numberColumn, n);
        m_lineBatch.updateBatch();
    };
    save.clash = [this] { offerFreshNumber(m_doc.clashText); };
    save.grid = Grid;
    return save;
}

void StockWindow::BtnDelete_Click() {
    if (GetMode() != core::Mode::Opened)
        return;
    const qint64 n = documentNumber();
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?");
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = m_doc.menuKey;
    removal.askFirst = true;
    removal.statements = {
        {sql.arg(m_doc.bodyTable, m_doc.numberColumn), {n}},
        {sql.arg(m_doc.headerTable, m_doc.numberColumn), {n}},
    };
    removal.grid = Grid;
    if (removal.run())
        SetMode(core::Mode::New);
}

// ---------------------------------------------------------------- the lines

void StockWindow::lockProductBox(bool locked) {
    TxtProductID->SetEnabled(!locked);
    TxtProductID->SetBackColor(locked ? LockedBackColor : m_doc.unlockedLook->BackColor());
    focus().setTabStop(TxtProductID, !locked);
}

void StockWindow::openLineBatch(qint64 n) {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    m_lineBatch = db::LineBatch(
        core::connection(),
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(m_doc.bodyTable, m_doc.numberColumn),
        {n}, m_doc.bodyTable, m_doc.bodyKeys);
}

void StockWindow::LoadLines() {
    const qint64 n = documentNumber();
    openLineBatch(n);
    // The grid shows this document's lines only, none when it has none.
    if (m_lineBatch.recordCount() == 0) {
        m_lines->reset();
        return;
    }
    db::Recordset rs = core::connection().execute(
        QStringLiteral("SELECT b.*, p.ProductName AS ProductName FROM %1 b "
                       "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.%2 = ?")
            .arg(m_doc.bodyTable, m_doc.numberColumn),
        {n});
    m_lines->showLines(rs, [this](const db::Recordset& line) {
        QVariantHash cells = lineCells(line);
        cells.insert(ID, line.text(ProductID));
        cells.insert(Name, line.text(QStringLiteral("ProductName")));
        return cells;
    });
}

void StockWindow::refuseDoubleLine() {
    ui::msgBox(QStringLiteral("The Record Already Exist"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, AlertTitle, this);
    ClearLine();
    focusIfEnabled(TxtProductID);
}

bool StockWindow::writeLine(const QString& product,
                            const QList<std::pair<QString, QVariant>>& values,
                            const QVariantHash& cells) {
    const QList<db::Condition> line = {
        {ProductID, db::Match::Equals, product, db::Compare::IgnoreCase}};
    if (!m_lines->admits(line)) {
        refuseDoubleLine();
        return false;
    }
    m_lines->write({.line = line,
                    .keys = {{m_doc.numberColumn, documentNumber()}, {ProductID, product}},
                    .keyCells = {{ID, product}},
                    .values = values,
                    .cells = cells});
    return true;
}

QList<db::Condition> StockWindow::gridLine() const {
    return {{ProductID, db::Match::Equals, Grid->cellText(ID).trimmed(), db::Compare::IgnoreCase}};
}

} // namespace dealdesk
