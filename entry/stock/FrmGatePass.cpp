#include "entry/stock/FrmGatePass.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/GridColumns.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/OptionGroup.h"
#include "core/kit/ProperCase.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "entry/stock/SchGatePass.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

// The header with the names shown beside its codes. The area and the branch
// are inner joins: a gate pass whose area or branch has left the master
// tables is not shown.
const QString LoadHeaderSql =
    QStringLiteral("SELECT h.*, d.Name AS Driver, r.Name AS Receiving, a.AreaName AS AreaName, "
                   "b.BranchName AS BranchName FROM GatePassHeader h "
                   "LEFT JOIN Staff d ON d.StaffID = h.DriverCode "
                   "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode "
                   "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
                   "INNER JOIN Branches b ON b.BranchCode = h.BranchCode "
                   "WHERE h.GatePassID = ?");
const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString OutNew = QStringLiteral("OutNewProducts");
const QString ReturnOld = QStringLiteral("ReturnOldProducts");
const QString ReturnNew = QStringLiteral("ReturnNewProducts");

} // namespace

FrmGatePass::FrmGatePass(QWidget* parent)
    : StockWindow(parent, QColor(0xea, 0xf0, 0xe4), QColor(0xcd, 0xdb, 0xc4)) {
    setObjectName(QStringLiteral("FrmGatePass"));
    buildControls();
    setDocument({
        .title = QStringLiteral("Gate Pass"),
        .menuKey = QString::fromLatin1(MenuKey),
        .headerTable = QStringLiteral("GatePassHeader"),
        .bodyTable = QStringLiteral("GatePassBody"),
        .numberColumn = QStringLiteral("GatePassID"),
        .bodyKeys = {QStringLiteral("GatePassID"), QStringLiteral("ProductID")},
        .loadHeaderSql = LoadHeaderSql,
        .missingText = QStringLiteral("Gate pass %1 could not be found. It may have been removed "
                                      "meanwhile, or its area or branch is no longer on the list."),
        .clashText = QStringLiteral("This Gate Pass ID already exists. A new Gate Psss ID. has "
                                    "been generated. Please try again"),
        .noNumberText = QStringLiteral("This Gate Pass has no valid ID. A new Gate Pass ID has "
                                       "been generated. Please try again"),
        .number = TxtGatePassID,
        .numberTypedOver = false,
        .firstBox = TxtDriverCode,
        .chosenLineBox = TxtReturnOldProducts,
        .unlockedLook = TxtReturnNewProducts,
    });
    wireCodeBoxes();
    wireLines();
    core::guarded([this] { Form_Load(); });
}

// ---------------------------------------------------------------- layout

void FrmGatePass::buildControls() {
    using K = core::ControlKind;
    // Right to left, as the captions read: each caption stands right of its
    // box. The line row's boxes stand over the grid columns of their values.
    const int row1 = 480, row2 = 1260, row3 = 2040, captionsTop = 2760, lineRow = 3180;
    const int captionsHeight = lineRow - captionsTop;
    const int gridLeft = 405;
    const QColor red(0xff, 0, 0);
    const int retNewX = gridLeft, retNewW = 1440;
    const int retOldX = retNewX + retNewW, retOldW = 1695;
    const int outNewX = retOldX + retOldW, outNewW = 1425;
    const int nameX = outNewX + outNewW, nameW = 5430;
    const int dotsX = nameX + nameW, codeX = dotsX + 330, codeW = 1185 - 330;
    // A caption beside its box takes the box's height; one above the line
    // row, the room between the row above and the boxes.
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width,
                      int height = 0) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, height}};
    };
    // The branch and the product code count as a change only through their
    // lookups.
    auto codeBox = [](inkfield::Txt** slot, const char* name, int left, int top, int width, int tab,
                      bool marksChange = true) {
        return core::ControlDef{.kind = K::Txt,
                                .slot = slot,
                                .name = name,
                                .at = {left, top, width},
                                .tabIndex = tab,
                                .required = true,
                                .marksChange = marksChange};
    };
    auto dots = [](QPushButton** slot, const char* name, int left, int top, int tab) {
        return core::ControlDef{
            .kind = K::Dots, .slot = slot, .name = name, .at = {left, top}, .tabIndex = tab};
    };
    auto nameBox = [](inkfield::UTxt** slot, const char* name, int left, int top, int width) {
        return core::ControlDef{.kind = K::UTxt,
                                .slot = slot,
                                .name = name,
                                .at = {left, top, width},
                                .disabled = true};
    };
    auto option = [](QRadioButton** slot, const char* name, const char* keys, const char16_t* word,
                     int left, int tab, QLabel** captionSlot, const char* captionName) {
        return core::ControlDef{.kind = K::Option,
                                .slot = slot,
                                .name = name,
                                .caption = keys,
                                .word = word,
                                .at = {left, 540, 900},
                                .tabIndex = tab,
                                .captionName = captionName,
                                .captionSlot = captionSlot};
    };
    core::layOut(
        *this, this,
        {
            caption("giT pas nmbr", u"گیٹ پاس نمبر", 10560, row1, 1200),
            {.kind = K::Txt,
             .slot = &TxtGatePassID,
             .name = "TxtGatePassID",
             .at = {9240, row1, 1260},
             .required = true,
             .disabled = true,
             .rightAlign = true},
            caption("tariK", u"تاریخ", 8160, row1, 900),
            {.kind = K::Date,
             .slot = &DtpDate,
             .name = "DtpDate",
             .at = {6300, row1, 1800},
             .tabIndex = 0},
            option(&OptSale, "OptSale", "sil", u"سیل", 3900, 3, &Label12, "Label12"),
            option(&OptOrder, "OptOrder", "ArDr", u"آرڈر", 2400, 2, &Label13, "Label13"),
            option(&OptSupply, "OptSupply", "splaui", u"سپلائی", 900, 1, &Label8, "Label8"),

            caption("Drauiwr", u"ڈرائیور", 10560, row2, 1200),
            codeBox(&TxtDriverCode, "TxtDriverCode", 9360, row2, 1140, 4),
            dots(&BtnDriver, "BtnDriver", 9000, row2, 20),
            nameBox(&TxtDriverName, "TxtDriverName", 6300, row2, 2640),
            caption("wSwl knndo", u"وصول کنندہ", 4980, row2, 1260),
            codeBox(&TxtReceivingCode, "TxtReceivingCode", 3780, row2, 1140, 5),
            dots(&BtnReceiving, "BtnReceiving", 3420, row2, 22),
            nameBox(&TxtReceivingName, "TxtReceivingName", 405, row2, 2955),

            caption("elaqo", u"علاقہ", 10560, row3, 1200),
            codeBox(&TxtAreaCode, "TxtAreaCode", 9360, row3, 1140, 6),
            dots(&BtnArea, "BtnArea", 9000, row3, 21),
            nameBox(&TxtAreaName, "TxtAreaName", 6300, row3, 2640),
            caption("branc", u"برانچ", 4980, row3, 1260),
            {.kind = K::Txt,
             .slot = &TxtBranchID,
             .name = "TxtBranchID",
             .at = {3780, row3, 1140},
             .tabIndex = 7,
             .masked = 1,
             .maxLength = 4,
             .required = true,
             .rightAlign = true,
             .marksChange = false},
            dots(&BtnBranch, "BtnBranch", 3420, row3, 23),
            nameBox(&TxtBranchName, "TxtBranchName", 1560, row3, 1800),
            {.kind = K::UrduLabel,
             .slot = &LblCaption,
             .name = "LblCaption",
             .caption = "sTak",
             .word = u"سٹاک",
             .at = {900, row3, 600},
             .colour = red},
            {.kind = K::Label,
             .slot = &LblStock,
             .name = "LblStock",
             .at = {60, row3 - 60, 840, 540},
             .alignment = Qt::AlignRight | Qt::AlignVCenter,
             .fontPoints = 18,
             .fontName = "Arial",
             .bold = true,
             .colour = red},

            caption("kwD", u"کوڈ", codeX, captionsTop, codeW, captionsHeight),
            caption("prwDkT", u"پروڈکٹ", nameX, captionsTop, nameW, captionsHeight),
            caption("nia baor", u"نیا باہر", outNewX, captionsTop, outNewW, captionsHeight),
            caption("prana waps", u"پرانا واپس", retOldX, captionsTop, retOldW, captionsHeight),
            caption("nia waps", u"نیا واپس", retNewX, captionsTop, retNewW, captionsHeight),
            codeBox(&TxtProductID, "TxtProductID", codeX, lineRow, codeW, 8, false),
            dots(&BtnProduct, "BtnProduct", dotsX, lineRow, 19),
            nameBox(&TxtProductName, "TxtProductName", nameX, lineRow, nameW),
            codeBox(&TxtOutNewProducts, "TxtOutNewProducts", outNewX, lineRow, outNewW, 9),
            codeBox(&TxtReturnOldProducts, "TxtReturnOldProducts", retOldX, lineRow, retOldW, 10),
            codeBox(&TxtReturnNewProducts, "TxtReturnNewProducts", retNewX, lineRow, retNewW, 11),
            {.kind = K::Grid,
             .slot = &Grid,
             .name = "Grid",
             .at = {gridLeft, 3720, 11175, 4320},
             .tabIndex = 18,
             .causesValidation = false},
        });
    for (inkfield::Txt* box : {TxtOutNewProducts, TxtReturnOldProducts, TxtReturnNewProducts})
        box->SetAlignment(inkfield::Aligment::RightAlign);
    core::optionGroup(*this, {{OptSupply, Label8}, {OptOrder, Label13}, {OptSale, Label12}});

    Grid->useFocusRule(focus());
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({
        core::listColumn(ID, "kwD", u"کوڈ", 1185),
        core::urduColumn(Name, "prwDkT", u"پروڈکٹ", 5430),
        core::amountColumn(OutNew, "nia baor", u"نیا باہر", 1425),
        core::amountColumn(ReturnOld, "prana waps", u"پرانا واپس", 1695),
        core::amountColumn(ReturnNew, "nia waps", u"نیا واپس", 1440),
    });
    addRemoveRowMenu();
    using M = core::InMode;
    addStockButtons({{.button = &BtnPrint,
                      .name = "BtnPrint",
                      .caption = "Print",
                      .leftTwips = 2100,
                      .tabIndex = 15,
                      .causesValidation = false,
                      .click = [this] { BtnPrint_Click(); },
                      .inNew = M::Off,
                      .inChanged = M::Off,
                      .inOpened = M::On,
                      .ctrlKey = 'P'}},
                    3420, M::Keep);

    using B = core::Bind;
    const core::BindWay shown = core::BindWay::FillOnly;
    auto col = [](const char* name) { return QString::fromLatin1(name); };
    m_header = core::HeaderBinding({
        {TxtGatePassID, col("GatePassID"), B::Whole, shown},
        {DtpDate, col("GatePassDate"), B::Date},
        {TxtDriverCode, col("DriverCode"), B::CodeOrNull},
        {TxtDriverName, col("Driver"), B::Text, shown},
        {TxtReceivingCode, col("ReceivingCode"), B::CodeOrNull},
        {TxtReceivingName, col("Receiving"), B::Text, shown},
        {TxtAreaCode, col("AreaCode"), B::Code},
        {TxtAreaName, col("AreaName"), B::Text, shown},
        {TxtBranchID, col("BranchCode"), B::Whole},
        {TxtBranchName, col("BranchName"), B::Text, shown},
        {OptSupply, col("Supply"), B::Flag},
        {OptSale, col("Sale"), B::Flag},
        {OptOrder, col("Order"), B::Flag},
    });
}

// ---------------------------------------------------------------- opening and modes

void FrmGatePass::controlsCleared() {
    showStock(std::nullopt);
    OptSale->setChecked(true);
}

void FrmGatePass::lineDropped() {
    showStock(std::nullopt);
}

// ---------------------------------------------------------------- code boxes

void FrmGatePass::wireCodeBoxes() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    auto changed = [this](const db::Recordset&) { markChanged(); };
    // Typing into a code box drops the name and marks the change; the
    // window's own filling does neither. A box whose name is shown holds a
    // code already found: leaving it looks nothing up again, so a gate pass
    // just opened is not taken for a changed one.
    auto typedInto = [this](inkfield::Txt* box) {
        return [this, box] {
            if (box->isVisible() && focus().activeControl() == box)
                markChanged();
        };
    };
    using E = core::EmptyCode;
    using S = core::StaffKind;
    auto headerRow = [&](core::CodeRowDef def, E empty, QWidget* next) {
        def.empty = empty;
        def.passesWhenNamed = true;
        def.afterF1 = to(next);
        def.afterButton = to(next);
        def.found = changed;
        def.typed = typedInto(def.code);
        return std::make_unique<core::CodeRow>(*this, std::move(def));
    };
    m_driverRow =
        headerRow(core::staffRow(S::FieldWorkers, TxtDriverCode, TxtDriverName, BtnDriver),
                  E::Passes, TxtReceivingCode);
    m_receivingRow =
        headerRow(core::staffRow(S::Any, TxtReceivingCode, TxtReceivingName, BtnReceiving),
                  E::Passes, TxtAreaCode);
    m_areaRow =
        headerRow(core::areaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaLimit::UsersBranch),
                  E::OpensSearch, TxtBranchID);
    m_branchRow = std::make_unique<core::CodeRow>(
        *this, branchRow(TxtBranchID, TxtBranchName, BtnBranch, TxtProductID));
    // The product is looked up in the stock of the branch on screen, and its
    // stock shown: so a product is taken only once a branch is given.
    core::CodeRowDef product =
        core::productInStockRow(TxtProductID, TxtProductName, BtnProduct, TxtBranchID);
    product.emptiedWhenMissing = {TxtProductID};
    product.empty = E::Passes;
    product.passesWhenNamed = true;
    product.afterF1 = [this]() -> QWidget* {
        return TxtReturnOldProducts->Enabled() ? TxtReturnOldProducts : nullptr;
    };
    product.afterButton = to(TxtOutNewProducts);
    product.found = [this](const db::Recordset& rs) {
        showStock(rs.number(QStringLiteral("Stock")));
        markChanged();
    };
    product.notFound = [this] {
        showStock(std::nullopt);
        markChanged();
    };
    m_productRow = std::make_unique<core::CodeRow>(*this, product);
    m_codeRows = {m_driverRow.get(), m_receivingRow.get(), m_areaRow.get(), m_branchRow.get(),
                  m_productRow.get()};

    focus().onLostFocus(TxtAreaCode, [this] {
        core::guarded([this] {
            const QScopedValueRollback filling(m_filling, true);
            TxtAreaCode->SetText(core::properCase(TxtAreaCode->Text()));
        });
    });
}

bool FrmGatePass::LookupDriver(int mode) {
    return m_driverRow->Lookup(mode);
}
bool FrmGatePass::LookupReceiving(int mode) {
    return m_receivingRow->Lookup(mode);
}
bool FrmGatePass::LookupArea(int mode) {
    return m_areaRow->Lookup(mode);
}
bool FrmGatePass::LookupBranch(int mode) {
    return m_branchRow->Lookup(mode);
}

void FrmGatePass::showStock(std::optional<double> stock) {
    LblStock->setText(stock ? core::plainNumber(*stock) : QString());
    LblStock->setVisible(stock.has_value());
    LblCaption->setVisible(stock.has_value());
}

// ---------------------------------------------------------------- buttons

std::int32_t FrmGatePass::chooseDocument() {
    auto& search = SchGatePass::instance();
    search.showModal(this);
    return search.ParaOutGatePassID;
}

} // namespace dealdesk
