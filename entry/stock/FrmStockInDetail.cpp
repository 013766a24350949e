#include "entry/stock/FrmStockInDetail.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/GridColumns.h"
#include "core/kit/MasterRows.h"
#include "core/kit/TitleLabel.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "entry/stock/SchStockInDetail.h"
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
const QString EngineNo = QStringLiteral("EngineNo");
const QString ChasisNo = QStringLiteral("ChasisNo");
const QString WindowText = QStringLiteral("Stock In Detail");

const QString LoadHeaderSql =
    QStringLiteral("SELECT h.*, r.Name AS ReceivingName FROM StockInDetailHeader h "
                   "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode WHERE h.StockID = ?");

} // namespace

FrmStockInDetail::FrmStockInDetail(QWidget* parent)
    : StockWindow(parent, QColor(0xf0, 0xec, 0xe2), QColor(0xdc, 0xd4, 0xc2)) {
    setObjectName(QStringLiteral("FrmStockInDetail"));
    buildControls();
    setDocument({
        .title = WindowText,
        .menuKey = QString::fromLatin1(MenuKey),
        .headerTable = QStringLiteral("StockInDetailHeader"),
        .bodyTable = QStringLiteral("StockInDetailBody"),
        .numberColumn = QStringLiteral("StockID"),
        .bodyKeys = {QStringLiteral("StockID"), QStringLiteral("ProductID"),
                     QStringLiteral("EngineNo"), QStringLiteral("ChasisNo")},
        .loadHeaderSql = LoadHeaderSql,
        .missingText = QStringLiteral("Stock %1 could not be found. It may have been removed "
                                      "meanwhile."),
        .number = TxtID,
        .firstBox = TxtReceivingCode,
        .chosenLineBox = TxtEngineNo,
        .unlockedLook = TxtEngineNo,
    });
    wireCodeBoxes();
    wireLines();
    core::guarded([this] { Form_Load(); });
}

// ---------------------------------------------------------------- layout

void FrmStockInDetail::buildControls() {
    using K = core::ControlKind;
    // Right to left, as the captions read; the line row's boxes stand over
    // the grid columns of their values.
    const int row1 = 600, row2 = 1260, row3 = 1920, captionsTop = 2640, lineRow = 3060;
    const int captionsHeight = lineRow - captionsTop;
    const int captionLeft = 10080, boxLeft = 8760, boxWidth = 1260;
    const int gridRight = 10995, codeWidth = 1005, nameWidth = 4440, numberWidth = 1600;
    const int codeLeft = gridRight - codeWidth, dotsLeft = codeLeft - 330;
    const int nameLeft = dotsLeft - nameWidth, engineLeft = nameLeft - numberWidth,
              chasisLeft = engineLeft - numberWidth;
    // A caption beside its box takes the box's height; one above the line
    // row, the room between the row above and the boxes.
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width,
                      int height = 0) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, height}};
    };
    auto numberBox = [](inkfield::Txt** slot, const char* name, int left, int width, int tab) {
        return core::ControlDef{.kind = K::Txt,
                                .slot = slot,
                                .name = name,
                                .at = {left, lineRow, width},
                                .tabIndex = tab,
                                .maxLength = 15,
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

                     caption("wSwl knndo", u"وصول کنندہ", captionLeft, row2, 1260),
                     {.kind = K::Txt,
                      .slot = &TxtReceivingCode,
                      .name = "TxtReceivingCode",
                      .at = {boxLeft, row2, boxWidth},
                      .tabIndex = 2,
                      .required = true},
                     {.kind = K::Dots,
                      .slot = &BtnReceiving,
                      .name = "BtnReceiving",
                      .at = {8400, row2},
                      .tabIndex = 20},
                     {.kind = K::UTxt,
                      .slot = &TxtReceivingName,
                      .name = "TxtReceivingName",
                      .at = {5160, row2, 3180},
                      .disabled = true},

                     caption("tfSil", u"تفصیل", captionLeft, row3, 1260),
                     {.kind = K::UTxt,
                      .slot = &TxtDescription,
                      .name = "TxtDescription",
                      .at = {chasisLeft, row3, boxLeft + boxWidth - chasisLeft},
                      .tabIndex = 3,
                      .maxLength = 100},

                     caption("kwD", u"کوڈ", codeLeft, captionsTop, codeWidth, captionsHeight),
                     caption("prwDkT", u"پروڈکٹ", nameLeft, captionsTop, nameWidth, captionsHeight),
                     caption("anjn nmbr", u"انجن نمبر", engineLeft, captionsTop, numberWidth,
                             captionsHeight),
                     caption("ciss nmbr", u"چیسس نمبر", chasisLeft, captionsTop, numberWidth,
                             captionsHeight),
                     {.kind = K::Txt,
                      .slot = &TxtProductID,
                      .name = "TxtProductID",
                      .at = {codeLeft, lineRow, codeWidth},
                      .tabIndex = 4,
                      .required = true},
                     {.kind = K::Dots,
                      .slot = &BtnProduct,
                      .name = "BtnProduct",
                      .at = {dotsLeft, lineRow},
                      .tabIndex = 19},
                     {.kind = K::UTxt,
                      .slot = &TxtProductName,
                      .name = "TxtProductName",
                      .at = {nameLeft, lineRow, nameWidth},
                      .disabled = true},
                     numberBox(&TxtEngineNo, "TxtEngineNo", engineLeft, numberWidth, 5),
                     numberBox(&TxtChasisNo, "TxtChasisNo", chasisLeft, numberWidth, 6),
                     {.kind = K::Grid,
                      .slot = &Grid,
                      .name = "Grid",
                      .at = {chasisLeft, 3540, gridRight - chasisLeft, 4560},
                      .tabIndex = 18,
                      .causesValidation = false},
                 });
    LblTitle = core::titleLabel(this, "LblTitle", WindowText, 2025, 180);

    Grid->useFocusRule(focus());
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({
        core::listColumn(ID, "kwD", u"کوڈ", codeWidth + 330),
        core::urduColumn(Name, "prwDkT", u"پروڈکٹ", nameWidth),
        core::listColumn(EngineNo, "anjn nmbr", u"انجن نمبر", numberWidth),
        core::listColumn(ChasisNo, "ciss nmbr", u"چیسس نمبر", numberWidth),
    });
    addRemoveRowMenu();
    addStockButtons({}, 2760, core::InMode::On);

    // A receiving code is stored as typed (trimmed), null only when blank.
    using B = core::Bind;
    const core::BindWay shown = core::BindWay::FillOnly;
    auto col = [](const char* name) { return QString::fromLatin1(name); };
    m_header = core::HeaderBinding({
        {TxtID, col("StockID"), B::Whole, shown},
        {DtpDate, col("Date"), B::Date},
        {TxtReceivingCode, col("ReceivingCode"), B::CodeOrNull},
        {TxtReceivingName, col("ReceivingName"), B::Text, shown},
        {TxtDescription, col("Description"), B::Text, shown},
    });
}

// ---------------------------------------------------------------- opening and modes

// ---------------------------------------------------------------- code boxes

void FrmStockInDetail::wireCodeBoxes() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    using E = core::EmptyCode;
    // A receiving code that Staff lacks stays in its box for the user to
    // correct; only a name found counts as a change.
    core::CodeRowDef receiving =
        core::staffRow(core::StaffKind::Any, TxtReceivingCode, TxtReceivingName, BtnReceiving);
    receiving.empty = E::Passes;
    receiving.passesWhenNamed = true;
    receiving.afterF1 = to(TxtProductID);
    receiving.afterButton = to(TxtDescription);
    receiving.found = [this](const db::Recordset&) { markChanged(); };
    m_receivingRow = std::make_unique<core::CodeRow>(*this, receiving);
    core::CodeRowDef product = core::productRow(TxtProductID, TxtProductName, BtnProduct);
    product.emptiedWhenMissing = {TxtProductID};
    product.empty = E::Passes;
    product.afterF1 = to(TxtEngineNo);
    product.afterButton = to(TxtProductID);
    product.found = [this](const db::Recordset&) { markChanged(); };
    product.notFound = [this] { markChanged(); };
    m_productRow = std::make_unique<core::CodeRow>(*this, product);
    m_codeRows = {m_receivingRow.get(), m_productRow.get()};
}

bool FrmStockInDetail::LookupReceiving(int mode) {
    return m_receivingRow->Lookup(mode);
}

// ---------------------------------------------------------------- buttons

std::int32_t FrmStockInDetail::chooseDocument() {
    auto& search = SchStockInDetail::instance();
    search.showModal(this);
    return search.ParaOutStockID;
}

} // namespace dealdesk
