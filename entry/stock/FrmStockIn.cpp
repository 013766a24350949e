#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/ControlLayout.h"
#include "core/Declarations.h"
#include "core/DocumentSave.h"
#include "core/LineRows.h"
#include "core/NumberText.h"
#include "core/SchAccounts.h"
#include "core/SchBranch.h"
#include "core/SchProduct.h"
#include "core/UrduCaption.h"
#include "db/Connection.h"
#include "entry/stock/SchStockIn.h"
#include "rights/RightsObject.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

using ui::px;

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString Qty = QStringLiteral("Qty");
const QString Price = QStringLiteral("Price");
const QString Amount = QStringLiteral("Amount");
const QString AlertTitle = QStringLiteral("Alert");

// The design's places (twips): the grid spans the whole line row, or, with
// prices hidden, only from the quantity box on, its right edge kept.
constexpr int GridLeft = 1020, GridWidth = 9975;
constexpr int QtyLeft = 4020, QtyWidth = 1200;
constexpr int PriceLeft = 2700, PriceWidth = 1320;
constexpr int AmountLeft = GridLeft, AmountWidth = 1680;
constexpr int NameLeft = QtyLeft + QtyWidth, NameWidth = 4440;
constexpr int DotsLeft = NameLeft + NameWidth, CodeLeft = DotsLeft + 330;
constexpr int CodeWidth = GridLeft + GridWidth - CodeLeft;
constexpr int GridTop = 4140, GridHeight = 3960;

} // namespace

FrmStockIn::StockTables FrmStockIn::stockInTables() {
    return {.windowName = "FrmStockIn",
            .title = "Stock In",
            .header = "StockInHeader",
            .body = "StockInBody",
            .menuKey = "MniStockIn",
            .titleLabel = false,
            .search = [](QWidget* owner) {
                auto& search = SchStockIn::instance();
                search.showModal(owner);
                return search.ParaOutStockID;
            }};
}

FrmStockIn::FrmStockIn(QWidget* parent)
    : FrmStockIn(stockInTables(), parent) {}

FrmStockIn::FrmStockIn(StockTables tables, QWidget* parent)
    : core::EntryWindow(parent, 12000, 9000)
    , m_tables(std::move(tables)) {
    setObjectName(QString::fromLatin1(m_tables.windowName));
    QLinearGradient g(0, 0, 0, px(9000));
    g.setColorAt(0, QColor(0xe8, 0xee, 0xf4));
    g.setColorAt(1, QColor(0xc8, 0xd6, 0xe4));
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(g));
    setPalette(p);
    setAutoFillBackground(true);
    buildControls();
    wireCodeBoxes();
    wireLines();
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Are you sure to close without save?"), AlertTitle, 2});
    core::guarded([this] { Form_Load(); });
}

FrmStockIn::~FrmStockIn() {
    m_lineBatch.close();
}

// ---------------------------------------------------------------- layout

void FrmStockIn::buildControls() {
    using K = core::ControlKind;
    // Right to left, as the captions read: each caption stands right of its
    // box; the line row's boxes stand over the grid columns of their values.
    const int row1 = 600, row2 = 1260, row3 = 1920, row4 = 2580, captionsTop = 3300, lineRow = 3660;
    const int captionLeft = 10080, boxLeft = 8760, boxWidth = 1260, dotsLeft = 8400,
              nameLeft = 5160, nameWidth = 3180;
    auto caption = [](const char* keys, int left, int top, int width) {
        return core::ControlDef{.kind = K::UrduLabel, .caption = keys, .at = {left, top, width}};
    };
    auto dots = [](QPushButton** slot, const char* name, int left, int top, int tab,
                   bool validates = true) {
        return core::ControlDef{.kind = K::Dots,
                                .slot = slot,
                                .name = name,
                                .at = {left, top},
                                .tabIndex = tab,
                                .causesValidation = validates};
    };
    auto nameBox = [](inkfield::UTxt** slot, const char* name, int left, int top, int width) {
        return core::ControlDef{.kind = K::UTxt,
                                .slot = slot,
                                .name = name,
                                .at = {left, top, width},
                                .maxLength = 100,
                                .disabled = true};
    };
    auto amountBox = [](inkfield::Txt** slot, const char* name, int left, int width, int tab,
                        int masked, int maxLength) {
        return core::ControlDef{.kind = K::Txt,
                                .slot = slot,
                                .name = name,
                                .at = {left, lineRow, width},
                                .tabIndex = tab,
                                .masked = masked,
                                .maxLength = maxLength,
                                .required = true,
                                .rightAlign = true};
    };
    core::layOut(*this, this,
                 {
                     caption("stak nmbr", captionLeft, row1, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtID,
                      .name = "TxtID",
                      .at = {boxLeft, row1, boxWidth},
                      .tabIndex = 0,
                      .required = true,
                      .rightAlign = true},
                     caption("tariK", 7440, row1, 900),
                     {.kind = K::Date,
                      .slot = &DtpDate,
                      .name = "DtpDate",
                      .at = {5160, row1, 1800},
                      .tabIndex = 1},

                     caption("brancN", captionLeft, row2, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtBranchID,
                      .name = "TxtBranchID",
                      .at = {boxLeft, row2, boxWidth},
                      .tabIndex = 2,
                      .masked = 1,
                      .maxLength = 4,
                      .required = true,
                      .rightAlign = true},
                     dots(&BtnBranch, "BtnBranch", dotsLeft, row2, 20),
                     nameBox(&TxtBranchName, "TxtBranchName", nameLeft, row2, nameWidth),

                     caption("akawnT", captionLeft, row3, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtAccountNo,
                      .name = "TxtAccountNo",
                      .at = {boxLeft, row3, boxWidth},
                      .tabIndex = 3,
                      .rightAlign = true},
                     dots(&BtnSearch, "BtnSearch", dotsLeft, row3, 21, false),
                     nameBox(&TxtAccountName, "TxtAccountName", nameLeft, row3, nameWidth),

                     caption("tfsil", captionLeft, row4, 1260),
                     {.kind = K::UTxt,
                      .slot = &TxtDescription,
                      .name = "TxtDescription",
                      .at = {GridLeft, row4, boxLeft + boxWidth - GridLeft},
                      .tabIndex = 4,
                      .maxLength = 100},

                     caption("kwD", CodeLeft, captionsTop, CodeWidth),
                     caption("prwDkT", NameLeft, captionsTop, NameWidth),
                     caption("tEdad", QtyLeft, captionsTop, QtyWidth),
                     {.kind = K::UrduLabel,
                      .slot = &Label8,
                      .name = "Label8",
                      .caption = "qimt",
                      .at = {PriceLeft, captionsTop, PriceWidth}},
                     {.kind = K::UrduLabel,
                      .slot = &Label15,
                      .name = "Label15",
                      .caption = "rqm",
                      .at = {AmountLeft, captionsTop, AmountWidth}},
                     {.kind = K::Txt,
                      .slot = &TxtProductID,
                      .name = "TxtProductID",
                      .at = {CodeLeft, lineRow, CodeWidth},
                      .tabIndex = 5,
                      .required = true},
                     dots(&BtnProduct, "BtnProduct", DotsLeft, lineRow, 19),
                     nameBox(&TxtProductName, "TxtProductName", NameLeft, lineRow, NameWidth),
                     amountBox(&TxtQty, "TxtQty", QtyLeft, QtyWidth, 6, 0, 0),
                     amountBox(&TxtPrice, "TxtPrice", PriceLeft, PriceWidth, 7, 1, 7),
                     amountBox(&TxtAmount, "TxtAmount", AmountLeft, AmountWidth, 8, 1, 7),
                     {.kind = K::Grid,
                      .slot = &Grid,
                      .name = "Grid",
                      .at = {GridLeft, GridTop, GridWidth, GridHeight},
                      .tabIndex = 18,
                      .causesValidation = false},
                 });
    if (m_tables.titleLabel) {
        Label2 = new QLabel(QString::fromLatin1(m_tables.title), this);
        Label2->setObjectName(QStringLiteral("Label2"));
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(13.5);
        f.setBold(true);
        Label2->setFont(f);
        Label2->setAttribute(Qt::WA_TranslucentBackground);
        Label2->move(px(2025), px(180));
        Label2->adjustSize();
    }

    Grid->useFocusRule(focus());
    Grid->setLayoutDirection(Qt::RightToLeft);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Grid->setColumns({
        {.key = ID,
         .caption = core::urduCaption("kwD"),
         .widthTwips = CodeWidth + 330,
         .urduCaption = true},
        {.key = Name,
         .caption = core::urduCaption("prwDkT"),
         .widthTwips = NameWidth,
         .urdu = true,
         .urduCaption = true},
        {.key = Qty,
         .caption = core::urduCaption("tEdad"),
         .widthTwips = QtyWidth,
         .urduCaption = true,
         .alignment = right},
        {.key = Price,
         .caption = core::urduCaption("qimt"),
         .widthTwips = PriceWidth,
         .urduCaption = true,
         .alignment = right},
        {.key = Amount,
         .caption = core::urduCaption("rqm"),
         .widthTwips = AmountWidth,
         .urduCaption = true,
         .alignment = right},
    });
    MnuDelete = new QMenu(QStringLiteral("Delete"), this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    using M = core::InMode;
    using R = core::ButtonRole;
    const auto when = core::KeyWhen::VisibleAndEnabled;
    addButtons(
        {
            {&BtnOpen, "BtnOpen", "Open", 2760, 14, false, [this] { BtnOpen_Click(); }, M::On,
             M::Off, M::On, 'O'},
            {&BtnClear, "BtnClear", "Clear", 4080, 13, false, [this] { BtnClear_Click(); }, M::On,
             M::On, M::On, 'W'},
            {&BtnSave, "BtnSave", "Save", 5400, 12, true, [this] { BtnSave_Click(); }, M::Off,
             M::On, M::Off, 'S', when, R::Save},
            {&BtnDelete, "BtnDelete", "Remove", 6720, 16, false, [this] { BtnDelete_Click(); },
             M::Off, M::Off, M::On, 'R', when, R::Remove},
            {&BtnClose, "BtnClose", "Close", 8040, 17, false, [this] { BtnClose_Click(); }, M::Keep,
             M::Keep, M::Keep, 'Q'},
        },
        {.topTwips = 8280, .font = buttonFont, .face = std::nullopt});
    raiseButtons();

    // The account and the remark are written by the save itself: a zero
    // account and a blank remark are stored as null.
    using B = core::Bind;
    const core::BindWay shown = core::BindWay::FillOnly;
    auto col = [](const char* name) { return QString::fromLatin1(name); };
    m_header = core::HeaderBinding({
        {TxtID, col("StockID"), B::Whole, shown},
        {DtpDate, col("Date"), B::Date},
        {TxtBranchID, col("BranchCode"), B::Whole},
        {TxtBranchName, col("BranchName"), B::Text, shown},
        {TxtAccountNo, col("AccountNo"), B::Text, shown},
        {TxtAccountName, col("AccountName"), B::Text, shown},
        {TxtDescription, col("Description"), B::Text, shown},
    });
}

// ---------------------------------------------------------------- opening and modes

void FrmStockIn::Form_Load() {
    SetWindowText(QString::fromLatin1(m_tables.title));
    SetMode(core::Mode::New);
    applyViewOnly();
}

void FrmStockIn::showEvent(QShowEvent* event) {
    // The opener sets ParaInShowPrice between creating and showing.
    if (!m_priceApplied) {
        m_priceApplied = true;
        core::guarded([this] { applyShowPrice(); });
    }
    core::EntryWindow::showEvent(event);
}

void FrmStockIn::applyShowPrice() {
    if (ParaInShowPrice)
        return;
    QList<ui::LineGridColumn> columns = Grid->columns();
    for (ui::LineGridColumn& c : columns)
        c.hidden = c.key == Price || c.key == Amount;
    Grid->setColumns(columns);
    core::resetToEntryRow(*Grid);
    Grid->setGeometry(px(QtyLeft), px(GridTop), px(GridWidth - PriceWidth - AmountWidth),
                      px(GridHeight));
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPrice, TxtAmount, Label8, Label15})
        w->setVisible(false);
}

void FrmStockIn::modeEntered(core::Mode mode) {
    switch (mode) {
    case core::Mode::New: {
        ClearControls();
        const qint64 next = NextStockID();
        {
            const QScopedValueRollback filling(m_filling, true);
            TxtID->SetText(QString::number(next));
        }
        TxtID->SetEnabled(true);
        DtpDate->setValue(QDate::currentDate());
        m_loaded.reset();
        LoadLines();
        lockProductBox(false);
        focusIfEnabled(TxtBranchID, true);
        m_isNew = true;
        m_lineIsNew = true;
        break;
    }
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        TxtID->SetEnabled(false);
        m_isNew = false;
        m_lineIsNew = true;
        focusIfEnabled(DtpDate, true);
        break;
    }
}

void FrmStockIn::markChanged() {
    if (!m_filling && !BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

qint64 FrmStockIn::NextStockID() {
    const QString sql = QStringLiteral("SELECT COALESCE(MAX(StockID), 0) + 1 FROM %1")
                            .arg(QString::fromLatin1(m_tables.header));
    return core::guardedOr(qint64(0),
                           [&sql] { return core::connection().scalar(sql).toLongLong(); });
}

qint64 FrmStockIn::StockNumber() const {
    return qint64(core::leadingNumber(TxtID->Text()));
}

void FrmStockIn::ClearControls() {
    const QScopedValueRollback filling(m_filling, true);
    clearBoxes();
    core::resetToEntryRow(*Grid);
}

// ---------------------------------------------------------------- code boxes

void FrmStockIn::wireCodeBoxes() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    using E = core::EmptyCode;
    m_branchRow = std::make_unique<core::CodeRow>(
        *this,
        core::CodeRowDef{
            .code = TxtBranchID,
            .name = TxtBranchName,
            .button = BtnBranch,
            .search =
                [](QWidget* owner) {
                    auto& search = core::SchBranch::instance();
                    search.ParaInBranchCode = core::security().UserBranchCode();
                    search.showModal(owner);
                    return search.ParaOutBranchCode;
                },
            .nameSql = QStringLiteral("SELECT BranchName FROM Branches WHERE BranchCode = ?"),
            .nameColumn = QStringLiteral("BranchName"),
            .branchColumn = QStringLiteral("BranchCode"),
            .codeValue =
                [](const QString& text) { return QVariant(qlonglong(core::leadingNumber(text))); },
            .emptiedWhenMissing = {TxtBranchID},
            .empty = E::OpensSearch,
            .passesWhenNamed = true,
            .afterF1 = to(TxtAccountNo),
            .afterButton = to(TxtAccountNo)});
    // The account is optional: an empty box is left freely.
    m_accountRow = std::make_unique<core::CodeRow>(
        *this, core::CodeRowDef{.code = TxtAccountNo,
                                .name = TxtAccountName,
                                .button = BtnSearch,
                                .search =
                                    [](QWidget* owner) {
                                        auto& search = core::SchAccounts::instance();
                                        search.showModal(owner);
                                        return search.ParaOutAccountNo;
                                    },
                                .nameSql = QStringLiteral(
                                    "SELECT AccountName FROM vuAccounts WHERE AccountNo = ?"),
                                .nameColumn = QStringLiteral("AccountName"),
                                .emptiedWhenMissing = {TxtAccountNo},
                                .empty = E::Passes,
                                .passesWhenNamed = true,
                                .afterF1 = to(TxtProductID),
                                .afterButton = [this]() -> QWidget* {
                                    return TxtProductID->isVisible() && TxtProductID->Enabled()
                                               ? static_cast<QWidget*>(TxtProductID)
                                               : static_cast<QWidget*>(TxtAccountNo);
                                }});
    // A product found proposes its purchase rate; typing over a shown product
    // drops the rate with the name.
    m_productRow = std::make_unique<core::CodeRow>(
        *this,
        core::CodeRowDef{.code = TxtProductID,
                         .name = TxtProductName,
                         .button = BtnProduct,
                         .search =
                             [](QWidget* owner) {
                                 auto& search = core::SchProduct::instance();
                                 search.showModal(owner);
                                 return search.ParaOutPID;
                             },
                         .nameSql = QStringLiteral(
                             "SELECT ProductName, PurchaseRate FROM Products WHERE ProductID = ?"),
                         .nameColumn = QStringLiteral("ProductName"),
                         .emptiedWhenMissing = {TxtProductID, TxtPrice},
                         .empty = E::Passes,
                         .afterF1 = to(TxtQty),
                         .afterButton = to(TxtQty),
                         .found =
                             [this](const db::Recordset& rs) {
                                 TxtPrice->SetText(
                                     core::numberText(rs.value(QStringLiteral("PurchaseRate"))));
                                 markChanged();
                             },
                         .notFound = [this] { markChanged(); },
                         .nameDropped = [this] { TxtPrice->SetText(QString()); }});
    m_codeRows = {m_branchRow.get(), m_accountRow.get(), m_productRow.get()};
}

bool FrmStockIn::LookupBranch(int mode) {
    return m_branchRow->Lookup(mode);
}
bool FrmStockIn::LookupAccount(int mode) {
    return m_accountRow->Lookup(mode);
}
bool FrmStockIn::LookupProduct(int mode) {
    return m_productRow->Lookup(mode);
}

// ---------------------------------------------------------------- keys

void FrmStockIn::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    QWidget* active = focus().activeControl();
    if (shift == 0 && keyCode == Key::Return && active == Grid) {
        keyCode = 0;
        core::guarded([this] { chooseLineState(); });
        return;
    }
    if (shift == 0 && keyCode == Key::Escape) {
        keyCode = 0;
        core::guarded([this] { escapeToNewLine(); });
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

void FrmStockIn::BtnClear_Click() {
    SetMode(core::Mode::New);
}

void FrmStockIn::BtnClose_Click() {
    close();
}

void FrmStockIn::BtnOpen_Click() {
    const std::int32_t chosen = m_tables.search(this);
    if (chosen == 0)
        return;
    {
        const QScopedValueRollback filling(m_filling, true);
        TxtID->SetText(QString::number(chosen));
    }
    LoadStock();
}

bool FrmStockIn::LoadStock() {
    const qint64 n = StockNumber();
    db::Connection& conn = core::connection();
    const QString sql =
        QStringLiteral("SELECT h.*, b.BranchName AS BranchName, a.AccountName AS AccountName "
                       "FROM %1 h INNER JOIN Branches b ON b.BranchCode = h.BranchCode "
                       "LEFT JOIN Accounts a ON a.AccountNo = h.AccountNo WHERE h.StockID = ?")
            .arg(QString::fromLatin1(m_tables.header));
    db::Recordset rs = conn.execute(sql, {n});
    if (rs.eof()) {
        // Removed meanwhile, or its branch is gone: nothing of it is shown,
        // and nothing of the previous document stays under its number.
        SetMode(core::Mode::New);
        ui::msgBox(QStringLiteral("Stock %1 could not be found. It may have been removed "
                                  "meanwhile, or its branch is no longer on the list.")
                       .arg(n),
                   ui::MsgButtons::Ok, ui::MsgIcon::Information, AlertTitle, this);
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
    m_loaded = core::DocumentSave::snapshot(conn, QString::fromLatin1(m_tables.header),
                                            {QStringLiteral("StockID")}, {n});
    return true;
}

} // namespace dealdesk
