#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/GridColumns.h"
#include "core/kit/LineRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/TitleLabel.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "entry/stock/SchStockIn.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace dealdesk {

using ui::px;

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString Qty = QStringLiteral("Qty");
const QString Price = QStringLiteral("Price");
const QString Amount = QStringLiteral("Amount");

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
    : StockWindow(parent, QColor(0xe8, 0xee, 0xf4), QColor(0xc8, 0xd6, 0xe4))
    , m_tables(std::move(tables)) {
    setObjectName(QString::fromLatin1(m_tables.windowName));
    buildControls();
    const QString header = QString::fromLatin1(m_tables.header);
    setDocument({
        .title = QString::fromLatin1(m_tables.title),
        .menuKey = QString::fromLatin1(m_tables.menuKey),
        .headerTable = header,
        .bodyTable = QString::fromLatin1(m_tables.body),
        .numberColumn = QStringLiteral("StockID"),
        .bodyKeys = {QStringLiteral("StockID"), QStringLiteral("ProductID")},
        .loadHeaderSql =
            QStringLiteral("SELECT h.*, b.BranchName AS BranchName, a.AccountName AS AccountName "
                           "FROM %1 h INNER JOIN Branches b ON b.BranchCode = h.BranchCode "
                           "LEFT JOIN Accounts a ON a.AccountNo = h.AccountNo WHERE h.StockID = ?")
                .arg(header),
        .missingText = QStringLiteral("Stock %1 could not be found. It may have been removed "
                                      "meanwhile, or its branch is no longer on the list."),
        .number = TxtID,
        .firstBox = TxtBranchID,
        .chosenLineBox = TxtQty,
        .unlockedLook = TxtQty,
    });
    wireCodeBoxes();
    wireLines();
    core::guarded([this] { Form_Load(); });
}

// ---------------------------------------------------------------- layout

void FrmStockIn::buildControls() {
    using K = core::ControlKind;
    // Right to left, as the captions read: each caption stands right of its
    // box; the line row's boxes stand over the grid columns of their values.
    const int row1 = 600, row2 = 1260, row3 = 1920, row4 = 2580, captionsTop = 3240, lineRow = 3660;
    const int captionsHeight = lineRow - captionsTop;
    const int captionLeft = 10080, boxLeft = 8760, boxWidth = 1260, dotsLeft = 8400,
              nameLeft = 5160, nameWidth = 3180;
    // A caption beside its box takes the box's height; one above the line
    // row, the room between the row above and the boxes.
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width,
                      int height = 0) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, height}};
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
                     caption("sTak nmbr", u"سٹاک نمبر", captionLeft, row1, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtID,
                      .name = "TxtID",
                      .at = {boxLeft, row1, boxWidth},
                      .tabIndex = 0,
                      .required = true,
                      .rightAlign = true},
                     caption("tariK", u"تاریخ", 7440, row1, 900),
                     {.kind = K::Date,
                      .slot = &DtpDate,
                      .name = "DtpDate",
                      .at = {5160, row1, 1800},
                      .tabIndex = 1},

                     caption("branc", u"برانچ", captionLeft, row2, 1260),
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

                     caption("akawnT", u"اکاونٹ", captionLeft, row3, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtAccountNo,
                      .name = "TxtAccountNo",
                      .at = {boxLeft, row3, boxWidth},
                      .tabIndex = 3,
                      .rightAlign = true},
                     dots(&BtnSearch, "BtnSearch", dotsLeft, row3, 21, false),
                     nameBox(&TxtAccountName, "TxtAccountName", nameLeft, row3, nameWidth),

                     caption("tfSil", u"تفصیل", captionLeft, row4, 1260),
                     {.kind = K::UTxt,
                      .slot = &TxtDescription,
                      .name = "TxtDescription",
                      .at = {GridLeft, row4, boxLeft + boxWidth - GridLeft},
                      .tabIndex = 4,
                      .maxLength = 100},

                     caption("kwD", u"کوڈ", CodeLeft, captionsTop, CodeWidth, captionsHeight),
                     caption("prwDkT", u"پروڈکٹ", NameLeft, captionsTop, NameWidth, captionsHeight),
                     caption("tedad", u"تعداد", QtyLeft, captionsTop, QtyWidth, captionsHeight),
                     {.kind = K::UrduLabel,
                      .slot = &Label8,
                      .name = "Label8",
                      .caption = "qimt",
                      .word = u"قیمت",
                      .at = {PriceLeft, captionsTop, PriceWidth, captionsHeight}},
                     {.kind = K::UrduLabel,
                      .slot = &Label15,
                      .name = "Label15",
                      .caption = "rqm",
                      .word = u"رقم",
                      .at = {AmountLeft, captionsTop, AmountWidth, captionsHeight}},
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
    if (m_tables.titleLabel)
        Label2 = core::titleLabel(this, "Label2", QString::fromLatin1(m_tables.title), 2025, 180);

    Grid->useFocusRule(focus());
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({
        core::listColumn(ID, "kwD", u"کوڈ", CodeWidth + 330),
        core::urduColumn(Name, "prwDkT", u"پروڈکٹ", NameWidth),
        core::amountColumn(Qty, "tedad", u"تعداد", QtyWidth),
        core::amountColumn(Price, "qimt", u"قیمت", PriceWidth),
        core::amountColumn(Amount, "rqm", u"رقم", AmountWidth),
    });
    addRemoveRowMenu();
    addStockButtons({}, 2760, core::InMode::On);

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

// ---------------------------------------------------------------- code boxes

void FrmStockIn::wireCodeBoxes() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    using E = core::EmptyCode;
    m_branchRow = std::make_unique<core::CodeRow>(
        *this, branchRow(TxtBranchID, TxtBranchName, BtnBranch, TxtAccountNo));
    // The account is optional: an empty box is left freely.
    core::CodeRowDef account = core::accountRow(TxtAccountNo, TxtAccountName, BtnSearch);
    account.emptiedWhenMissing = {TxtAccountNo};
    account.empty = E::Passes;
    account.passesWhenNamed = true;
    account.afterF1 = to(TxtProductID);
    account.afterButton = [this]() -> QWidget* {
        return TxtProductID->isVisible() && TxtProductID->Enabled()
                   ? static_cast<QWidget*>(TxtProductID)
                   : static_cast<QWidget*>(TxtAccountNo);
    };
    m_accountRow = std::make_unique<core::CodeRow>(*this, account);
    // A product found proposes its purchase rate; typing over a shown product
    // drops the rate with the name.
    core::CodeRowDef product = core::productRow(TxtProductID, TxtProductName, BtnProduct);
    product.emptiedWhenMissing = {TxtProductID, TxtPrice};
    product.empty = E::Passes;
    product.afterF1 = to(TxtQty);
    product.afterButton = to(TxtQty);
    product.found = [this](const db::Recordset& rs) {
        TxtPrice->SetText(core::numberText(rs.value(QStringLiteral("PurchaseRate"))));
        markChanged();
    };
    product.notFound = [this] { markChanged(); };
    product.nameDropped = [this] { TxtPrice->SetText(QString()); };
    m_productRow = std::make_unique<core::CodeRow>(*this, product);
    m_codeRows = {m_branchRow.get(), m_accountRow.get(), m_productRow.get()};
}

bool FrmStockIn::LookupBranch(int mode) {
    return m_branchRow->Lookup(mode);
}
bool FrmStockIn::LookupAccount(int mode) {
    return m_accountRow->Lookup(mode);
}

// ---------------------------------------------------------------- buttons

std::int32_t FrmStockIn::chooseDocument() {
    return m_tables.search(this);
}

} // namespace dealdesk
