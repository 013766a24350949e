#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/GridColumns.h"
#include "core/kit/NumberText.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SchInsCustomer.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace dealdesk {

using ui::px;

namespace {

// The account's header with the names the window shows beside the codes.
// Outer joins throughout: an account whose area or manager has lost its
// master row still opens, with that name empty.
const QString LoadHeaderSql =
    QStringLiteral("SELECT h.*, a.AreaName AS AreaName, am.Name AS AMName, sam.Name AS SAMName, "
                   "s.SectorName AS SectorName, cm.Name AS CMName, d.Name AS DriverName, "
                   "f.Name AS Frenchiser, r.Name AS ReceivingName "
                   "FROM InsCustomerHeader h "
                   "LEFT JOIN Areas a ON a.AreaCode = h.AreaCode "
                   "LEFT JOIN Staff am ON am.StaffID = h.AMStaffID "
                   "LEFT JOIN Staff sam ON sam.StaffID = h.SAMStaffID "
                   "LEFT JOIN Sectors s ON s.SectorID = h.SectorID "
                   "LEFT JOIN Staff cm ON cm.StaffID = h.CMStaffID "
                   "LEFT JOIN Staff d ON d.StaffID = h.DriverID "
                   "LEFT JOIN Staff f ON f.StaffID = h.FStaffID "
                   "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode "
                   "WHERE h.InsCustomerID = ?");

constexpr int RowPitch = 570;
constexpr int FirstRow = 600;

int rowTop(int row) {
    return FirstRow + row * RowPitch;
}

using K = core::ControlKind;

// A caption and its box on one line of a page.
core::ControlDef label(const char* keys, const char16_t* word, int left, int row, int width) {
    return {.kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, rowTop(row), width}};
}

// The page pictures: a soft wash, each page its own tint, so the user sees
// at a glance which page is up.
QBrush pagePicture(int page) {
    static const QColor tints[4] = {QColor(0xdc, 0xe8, 0xf5), QColor(0xe3, 0xf0, 0xe0),
                                    QColor(0xf3, 0xea, 0xdc), QColor(0xec, 0xe2, 0xf0)};
    QLinearGradient g(0, 0, 0, px(9030));
    g.setColorAt(0, tints[page].lighter(106));
    g.setColorAt(1, tints[page].darker(108));
    return QBrush(g);
}

} // namespace

FrmInstallmentCustomer::FrmInstallmentCustomer(QWidget* parent)
    : core::EntryWindow(parent, 12000, 9000, QStringLiteral("Installment Customer")) {
    setObjectName(QStringLiteral("FrmInstallmentCustomer"));
    static const char* const pageNames[4] = {"Pic0", "Pic1", "Pic2", "Pic3"};
    QList<core::ControlDef> pages;
    for (int i = 0; i < 4; ++i)
        pages << core::ControlDef{.kind = K::Page,
                                  .slot = &Pic[size_t(i)],
                                  .name = pageNames[i],
                                  .at = {0, 0, 12030, 9030},
                                  .back = pagePicture(i)};
    core::layOut(*this, this, pages);
    // The user drags the window by its page pictures.
    for (QWidget* page : Pic)
        page->installEventFilter(this);
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildButtonRow();
    wireCodeBoxes();
    wireOptions();
    wireLines();
    wireCardBox();
    bindHeader();
    setClearRule(core::ClearRule::KeepTagged);
    setCloseQuestion(core::CloseQuestion{QStringLiteral("Do you want to close without save?"),
                                         QStringLiteral("Alert"), 2});
    // One close image serves every page: it stays in front of whichever is up.
    if (ImgMin())
        ImgMin()->hide();
    core::guarded([this] { Form_Load(); });
}

FrmInstallmentCustomer::~FrmInstallmentCustomer() {
    m_lineBatch.close();
}

// ---------------------------------------------------------------- layout

void FrmInstallmentCustomer::buildPage0() {
    QWidget* p = Pic[0];
    // Right half: the area, the sector and the staff roles, each code with
    // its "..." button and the name it stands for.
    const int labelX = 10740, codeX = 9600, codeW = 1080, dotsX = 9240, nameX = 6300, nameW = 2880,
              labelW = 1140;
    QList<core::ControlDef> rows;
    auto codeRow = [&](const char* caption, const char16_t* word, inkfield::Txt** code,
                       const char* codeName, QPushButton** dots, const char* dotsName,
                       UrduBox** name, const char* nameName, int row, int tab, int dotsTab,
                       int nameTab, bool nc) {
        rows << label(caption, word, labelX, row, labelW)
             << core::ControlDef{.kind = K::Txt,
                                 .slot = code,
                                 .name = codeName,
                                 .at = {codeX, rowTop(row), codeW},
                                 .tabIndex = tab,
                                 .nc = nc,
                                 .required = true}
             << core::ControlDef{.kind = K::Dots,
                                 .slot = dots,
                                 .name = dotsName,
                                 .at = {dotsX, rowTop(row)},
                                 .tabIndex = dotsTab}
             << core::ControlDef{.kind = K::UTxt,
                                 .slot = name,
                                 .name = nameName,
                                 .at = {nameX, rowTop(row), nameW},
                                 .tabIndex = nameTab,
                                 .nc = nc,
                                 .disabled = true};
    };
    codeRow("elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &BtnArea, "BtnArea", &TxtAreaName,
            "TxtAreaName", 0, 0, 50, 60, true);
    codeRow("sikTr", u"سیکٹر", &TxtSectorID, "TxtSectorID", &BtnSector, "BtnSector", &TxtSectorName,
            "TxtSectorName", 1, 1, 51, 61, false);
    codeRow("frncauzr", u"فرنچائزر", &TxtFrenchiserCode, "TxtFrenchiserCode", &BtnFrenchiser,
            "BtnFrenchiser", &TxtFrenchiserName, "TxtFrenchiserName", 2, 2, 52, 62, false);
    codeRow("wSwl knndo", u"وصول کنندہ", &TxtReceivingCode, "TxtReceivingCode", &BtnReceiving,
            "BtnReceiving", &TxtReceivingName, "TxtReceivingName", 3, 3, 53, 63, false);
    codeRow("ay aim", u"اے ایم", &TxtAMCode, "TxtAMCode", &BtnAM, "BtnAM", &TxtAMStaffName,
            "TxtAMStaffName", 4, 4, 54, 64, false);
    codeRow("ais ay aim", u"ایس اے ایم", &TxtSAMCode, "TxtSAMCode", &BtnSAM, "BtnSAM",
            &TxtSAMStaffName, "TxtSAMStaffName", 5, 5, 55, 65, false);
    codeRow("si aim", u"سی ایم", &TxtCMCode, "TxtCMCode", &BtnCM, "BtnCM", &TxtCMStaffName,
            "TxtCMStaffName", 6, 6, 56, 66, true);
    codeRow("Drauiwr", u"ڈرائیور", &TxtDriverCode, "TxtDriverCode", &BtnDriver, "BtnDriver",
            &TxtDriverName, "TxtDriverName", 8, 10, 57, 67, true);

    // Left half: the customer.
    const int lLabelX = 4800, lBoxX = 300, lBoxW = 4440, lLabelW = 1200;
    rows << label("karD nmbr", u"کارڈ نمبر", lLabelX, 0, lLabelW)
         << core::ControlDef{.kind = K::Txt,
                             .slot = &TxtID,
                             .name = "TxtID",
                             .at = {lBoxX, rowTop(0), 1500},
                             .tabIndex = 13,
                             .maxLength = 5,
                             .required = true}
         << label("nam", u"نام", lLabelX, 1, lLabelW)
         << core::ControlDef{.kind = K::UTxt,
                             .slot = &TxtName,
                             .name = "TxtName",
                             .at = {lBoxX, rowTop(1), lBoxW},
                             .tabIndex = 14,
                             .maxLength = 100}
         << label("wld", u"ولد", lLabelX, 2, lLabelW)
         << core::ControlDef{.kind = K::UTxt,
                             .slot = &TxtFName,
                             .name = "TxtFName",
                             .at = {lBoxX, rowTop(2), lBoxW},
                             .tabIndex = 15,
                             .maxLength = 100}
         << label("qwm", u"قوم", lLabelX, 3, lLabelW)
         << core::ControlDef{.kind = K::UTxt,
                             .slot = &TxtCast,
                             .name = "TxtCast",
                             .at = {lBoxX, rowTop(3), lBoxW},
                             .tabIndex = 16,
                             .maxLength = 100}
         << label("tariK pidaux", u"تاریخ پیدائش", lLabelX, 4, lLabelW)
         << core::ControlDef{.kind = K::Date,
                             .slot = &DtpDOB,
                             .name = "DtpDOB",
                             .at = {lBoxX, rowTop(4), 1800},
                             .tabIndex = 17}
         << label("xnaKti karD", u"شناختی کارڈ", lLabelX, 5, lLabelW)
         << core::ControlDef{.kind = K::Txt,
                             .slot = &TxtNICNew,
                             .name = "TxtNICNew",
                             .at = {lBoxX, rowTop(5), 2400},
                             .tabIndex = 18,
                             .maxLength = 15,
                             .required = true}
         << label("pto", u"پتہ", lLabelX, 6, lLabelW)
         << core::ControlDef{.kind = K::UTxt,
                             .slot = &TxtPAddress,
                             .name = "TxtPAddress",
                             .at = {lBoxX, rowTop(6), lBoxW},
                             .tabIndex = 19,
                             .maxLength = 200}
         << label("dwsra pto", u"دوسرا پتہ", lLabelX, 7, lLabelW)
         << core::ControlDef{.kind = K::UTxt,
                             .slot = &TxtTAddress,
                             .name = "TxtTAddress",
                             .at = {lBoxX, rowTop(7), lBoxW},
                             .tabIndex = 20,
                             .maxLength = 200}
         // The shown account's number: never seen, always kept.
         << core::ControlDef{.kind = K::Txt,
                             .slot = &TxtInsCustomerID,
                             .name = "TxtInsCustomerID",
                             .at = {lBoxX, rowTop(8), 1500},
                             .tabIndex = 99,
                             .required = true};
    core::layOut(*this, p, rows);
    TxtInsCustomerID->hide();

    const QColor frameColour(0x9e, 0xc0, 0xef); // &H00EFC09E&
    auto frame = [&](QFrame** slot, const char* name, int row) {
        return core::ControlDef{.kind = K::Panel,
                                .slot = slot,
                                .name = name,
                                .at = {nameX, rowTop(row) - 30, 11880 - nameX, 540},
                                .back = frameColour};
    };
    core::layOut(*this, p, {frame(&Frame2, "Frame2", 7), frame(&Frame1, "Frame1", 9)});
    auto option = [](QRadioButton** slot, const char* name, const char* caption,
                     const char16_t* word, int left, int tab, QLabel** captionSlot,
                     const char* captionName) {
        return core::ControlDef{.kind = K::Option,
                                .slot = slot,
                                .name = name,
                                .caption = caption,
                                .word = word,
                                .at = {left, 150},
                                .tabIndex = tab,
                                .captionName = captionName,
                                .captionSlot = captionSlot};
    };
    // The kind of account.
    core::layOut(*this, Frame2,
                 {option(&OptOrder, "OptOrder", "ArDr", u"آرڈر", 3900, 7, &Label13, "Label13"),
                  option(&OptSale, "OptSale", "sil", u"سیل", 2100, 8, &Label12, "Label12"),
                  option(&OptOld, "OptOld", "prana", u"پرانا", 300, 9, &Label14, "Label14")});
    OptSale->setChecked(true);
    // The vehicle the goods went in.
    core::layOut(*this, Frame1,
                 {option(&OptSmallVehicle, "OptSmallVehicle", "chwTi gaRi", u"چھوٹی گاڑی", 3900, 11,
                         &Label11, "Label11"),
                  option(&OptLargeVehicle, "OptLargeVehicle", "bRi gaRi", u"بڑی گاڑی", 2100, 12,
                         &Label10, "Label10")});
}

void FrmInstallmentCustomer::buildPage1() {
    const int labelX = 9000, labelW = 1800, boxX = 3000, boxW = 5900;
    core::layOut(*this, Pic[1],
                 {
                     label("xor", u"شہر", labelX, 0, labelW),
                     {.kind = K::UTxt,
                      .slot = &TxtCity,
                      .name = "TxtCity",
                      .at = {boxX, rowTop(0), boxW},
                      .tabIndex = 21,
                      .maxLength = 50,
                      .nc = true},
                     label("dftr ka pto", u"دفتر کا پتہ", labelX, 1, labelW),
                     {.kind = K::UTxt,
                      .slot = &TxtJAddress,
                      .name = "TxtJAddress",
                      .at = {boxX, rowTop(1), boxW},
                      .tabIndex = 22,
                      .maxLength = 200},
                     label("fwn ghr", u"فون گھر", labelX, 2, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtPhoneHouse,
                      .name = "TxtPhoneHouse",
                      .at = {boxX, rowTop(2), 2700},
                      .tabIndex = 23,
                      .required = true},
                     label("fwn dftr", u"فون دفتر", labelX, 3, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtPhoneJob,
                      .name = "TxtPhoneJob",
                      .at = {boxX, rowTop(3), 2700},
                      .tabIndex = 24,
                      .required = true},
                     label("mwbaul", u"موبائل", labelX, 4, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtMobile,
                      .name = "TxtMobile",
                      .at = {boxX, rowTop(4), 2700},
                      .tabIndex = 25,
                      .required = true},
                     label("tariK frwKt", u"تاریخ فروخت", labelX, 5, labelW),
                     {.kind = K::Date,
                      .slot = &DtpSaleDate,
                      .name = "DtpSaleDate",
                      .at = {boxX, rowTop(5), 1800},
                      .tabIndex = 26},
                     label("wedo tariK", u"وعدہ تاریخ", labelX, 6, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtPromiseDate,
                      .name = "TxtPromiseDate",
                      .at = {boxX, rowTop(6), 900},
                      .tabIndex = 27,
                      .nc = true,
                      .required = true},
                     label("maoano qsv", u"ماہانہ قسط", labelX, 7, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtMonthlyInstallment,
                      .name = "TxtMonthlyInstallment",
                      .at = {boxX, rowTop(7), 1800},
                      .tabIndex = 28,
                      .nc = true,
                      .required = true},
                     label("pchla khato", u"پچھلا کھاتہ", labelX, 8, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtPreviousAccount,
                      .name = "TxtPreviousAccount",
                      .at = {boxX, rowTop(8), 2700},
                      .tabIndex = 45},
                     label("tbdili tariK", u"تبدیلی تاریخ", labelX, 9, labelW),
                     {.kind = K::Date,
                      .slot = &DtpChangeDate,
                      .name = "DtpChangeDate",
                      .at = {boxX, rowTop(9), 1800},
                      .tabIndex = 46},
                 });
}

void FrmInstallmentCustomer::buildPage2() {
    // The line row, right to left as the grid's columns run: product, its
    // name, engine and chassis on the first line; vehicle, colour, price,
    // quantity and amount on the second.
    // Each caption fills the room between the row above and its box.
    const int cap1 = 420, row1 = 840, cap2 = 1380, row2 = 1800;
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, 420}};
    };
    core::layOut(*this, Pic[2],
                 {
                     caption("kwD", u"کوڈ", 10500, cap1, 1200),
                     {.kind = K::Txt,
                      .slot = &TxtProductID,
                      .name = "TxtProductID",
                      .at = {10500, row1, 1200},
                      .tabIndex = 110,
                      .required = true},
                     {.kind = K::Dots,
                      .slot = &BtnProduct,
                      .name = "BtnProduct",
                      .at = {10140, row1},
                      .tabIndex = 120},
                     caption("prwDkT", u"پروڈکٹ", 7500, cap1, 2550),
                     {.kind = K::UTxt,
                      .slot = &TxtProductName,
                      .name = "TxtProductName",
                      .at = {7500, row1, 2550},
                      .tabIndex = 121,
                      .disabled = true},
                     caption("anjn nmbr", u"انجن نمبر", 5400, cap1, 2000),
                     {.kind = K::Txt,
                      .slot = &TxtEngineNo,
                      .name = "TxtEngineNo",
                      .at = {5400, row1, 2000},
                      .tabIndex = 111,
                      .maxLength = 15,
                      .rightAlign = true},
                     caption("ciss nmbr", u"چیسس نمبر", 3300, cap1, 2000),
                     {.kind = K::Txt,
                      .slot = &TxtChasisNo,
                      .name = "TxtChasisNo",
                      .at = {3300, row1, 2000},
                      .tabIndex = 112,
                      .maxLength = 15,
                      .rightAlign = true},
                     caption("gaRi nmbr", u"گاڑی نمبر", 9600, cap2, 2100),
                     {.kind = K::Txt,
                      .slot = &TxtVehicleNo,
                      .name = "TxtVehicleNo",
                      .at = {9600, row2, 2100},
                      .tabIndex = 113,
                      .maxLength = 11},
                     caption("rng", u"رنگ", 7800, cap2, 1700),
                     {.kind = K::UTxt,
                      .slot = &TxtColour,
                      .name = "TxtColour",
                      .at = {7800, row2, 1700},
                      .tabIndex = 114,
                      .maxLength = 10},
                     caption("qimt", u"قیمت", 6000, cap2, 1700),
                     {.kind = K::Txt,
                      .slot = &TxtPrice,
                      .name = "TxtPrice",
                      .at = {6000, row2, 1700},
                      .tabIndex = 115,
                      .masked = 1,
                      .maxLength = 8},
                     caption("tedad", u"تعداد", 4800, cap2, 1100),
                     {.kind = K::Txt,
                      .slot = &TxtQty,
                      .name = "TxtQty",
                      .at = {4800, row2, 1100},
                      .tabIndex = 116,
                      .masked = 1,
                      .maxLength = 3},
                     caption("rqm", u"رقم", 3000, cap2, 1700),
                     {.kind = K::Txt,
                      .slot = &TxtAmount,
                      .name = "TxtAmount",
                      .at = {3000, row2, 1700},
                      .tabIndex = 117,
                      .disabled = true},
                     {.kind = K::Grid,
                      .slot = &Grid,
                      .name = "Grid",
                      .at = {300, 2520, 11400, 4920},
                      .tabIndex = 118},
                     caption("kl rqm", u"کل رقم", 2250, 7620, 1300),
                     {.kind = K::Txt,
                      .slot = &TxtTotalAmount,
                      .name = "TxtTotalAmount",
                      .at = {300, 7620, 1900},
                      .tabIndex = 119,
                      .disabled = true},
                 });
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({
        core::listColumn("ID", "kwD", u"کوڈ", 900),
        core::urduColumn("Name", "prwDkT", u"پروڈکٹ", 2400),
        core::amountColumn("EngineNo", "anjn nmbr", u"انجن نمبر", 1500),
        core::amountColumn("ChasisNo", "ciss nmbr", u"چیسس نمبر", 1500),
        core::listColumn("VehicleNo", "gaRi nmbr", u"گاڑی نمبر", 1200),
        core::urduColumn("Colour", "rng", u"رنگ", 900),
        core::amountColumn("Price", "qimt", u"قیمت", 1000),
        core::amountColumn("Qty", "tedad", u"تعداد", 600),
        core::amountColumn("Amount", "rqm", u"رقم", 1100),
    });

    MnuDelete = new QMenu(QStringLiteral("Delete"), this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));
}

void FrmInstallmentCustomer::buildPage3() {
    const int labelX = 9000, labelW = 1800, boxX = 3000, boxW = 5900;
    auto utxt = [&](UrduBox** slot, const char* name, int row, int tab, int maxLength) {
        return core::ControlDef{.kind = K::UTxt,
                                .slot = slot,
                                .name = name,
                                .at = {boxX, rowTop(row), boxW},
                                .tabIndex = tab,
                                .maxLength = maxLength};
    };
    core::layOut(*this, Pic[3],
                 {
                     label("Jamn ka nam", u"ضامن کا نام", labelX, 0, labelW),
                     utxt(&TxtGName, "TxtGName", 0, 30, 100),
                     label("wld", u"ولد", labelX, 1, labelW),
                     utxt(&TxtGFName, "TxtGFName", 1, 31, 100),
                     label("qwm", u"قوم", labelX, 2, labelW),
                     utxt(&TxtGCast, "TxtGCast", 2, 32, 100),
                     label("xnaKti karD", u"شناختی کارڈ", labelX, 3, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtGNICNew,
                      .name = "TxtGNICNew",
                      .at = {boxX, rowTop(3), 2400},
                      .tabIndex = 33,
                      .maxLength = 15},
                     label("tariK pidaux", u"تاریخ پیدائش", labelX, 4, labelW),
                     {.kind = K::Date,
                      .slot = &DtpGDOB,
                      .name = "DtpGDOB",
                      .at = {boxX, rowTop(4), 1800},
                      .tabIndex = 34},
                     label("fwn", u"فون", labelX, 5, labelW),
                     {.kind = K::Txt,
                      .slot = &TxtGPhoneNo,
                      .name = "TxtGPhoneNo",
                      .at = {boxX, rowTop(5), 2700},
                      .tabIndex = 35},
                     label("xor", u"شہر", labelX, 6, labelW),
                     utxt(&TxtGCity, "TxtGCity", 6, 36, 50),
                     label("pto", u"پتہ", labelX, 7, labelW),
                     utxt(&TxtGHAddress, "TxtGHAddress", 7, 37, 200),
                     label("dftr ka pto", u"دفتر کا پتہ", labelX, 8, labelW),
                     utxt(&TxtGJAddress, "TxtGJAddress", 8, 38, 200),
                 });
}

void FrmInstallmentCustomer::buildButtonRow() {
    QList<core::EntryButton> row = core::documentButtons(
        *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                .leftTwips = {1545, 2880, 4200, 5520, 6840},
                .tabIndexes = {41, 40, 39, 42, 43},
                .open = [this] { BtnOpen_Click(); },
                .save = [this] { BtnSave_Click(); },
                .remove = [this] { BtnDelete_Click(); },
                .saveValidates = false});
    // The page keys act while their buttons show, also when disabled.
    auto page = [](QPushButton** button, const char* name, const char* caption, int left, int tab,
                   bool validates, std::function<void()> click, char key) {
        return core::EntryButton{.button = button,
                                 .name = name,
                                 .caption = caption,
                                 .leftTwips = left,
                                 .tabIndex = tab,
                                 .causesValidation = validates,
                                 .click = std::move(click),
                                 .ctrlKey = key,
                                 .keyWhen = core::KeyWhen::Visible};
    };
    row << page(
               &BtnMoveBackward, "BtnMoveBackward", "<<", 8880, 44, false,
               [this] { BtnMoveBackward_Click(); }, 'P')
        << page(
               &BtnMoveForward, "BtnMoveForward", ">>", 10395, 29, true,
               [this] { BtnMoveForward_Click(); }, 'N');
    addButtons(row, {.face = QColor(0xe0, 0xe0, 0xe0)});
}

void FrmInstallmentCustomer::wireOptions() {
    const std::pair<QRadioButton*, QLabel*> pairs[] = {{OptOrder, Label13},
                                                       {OptSale, Label12},
                                                       {OptOld, Label14},
                                                       {OptSmallVehicle, Label11},
                                                       {OptLargeVehicle, Label10}};
    for (const auto& [opt, label] : pairs) {
        QLabel* l = label;
        auto colour = [l](QColor c) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, c);
            l->setPalette(p);
        };
        focus().onGotFocus(opt, [colour] { colour(QColor(0xff, 0, 0)); });
        focus().onLostFocus(opt, [colour] { colour(QColor(0, 0, 0)); });
    }
    // As option buttons do, only the chosen one of a group is a tab stop
    // (the first one while none is chosen).
    auto groupStops = [this](std::initializer_list<QRadioButton*> group) {
        std::vector<QRadioButton*> g(group);
        auto update = [this, g] {
            QRadioButton* stop = g.front();
            for (QRadioButton* o : g) {
                if (o->isChecked())
                    stop = o;
            }
            for (QRadioButton* o : g)
                focus().setTabStop(o, o == stop);
        };
        for (QRadioButton* o : g)
            connect(o, &QRadioButton::toggled, this, update);
        update();
    };
    groupStops({OptOrder, OptSale, OptOld});
    groupStops({OptSmallVehicle, OptLargeVehicle});

    focus().onGotFocus(TxtTAddress, [this] {
        if (TxtTAddress->Text().trimmed().isEmpty())
            TxtTAddress->SetText(TxtPAddress->Text());
    });
}

// ---------------------------------------------------------------- opening

void FrmInstallmentCustomer::Form_Load() {
    for (QWidget* page : Pic)
        page->move(0, 0);
    m_currentPage = 0;
    SetMode(core::Mode::New);
    DtpSaleDate->setValue(QDate::currentDate());
    DtpChangeDate->setValue(QDate(1950, 1, 1));
    applyViewOnly();
}

// ---------------------------------------------------------------- modes and pages

void FrmInstallmentCustomer::modeEntered(core::Mode mode) {
    switch (mode) {
    case core::Mode::New:
        ClearControls();
        ClearLine();
        LoadLines();
        for (inkfield::Txt* box : {TxtID, TxtAreaCode, TxtProductID, TxtEngineNo})
            box->SetEnabled(true);
        BtnArea->setEnabled(true);
        BtnProduct->setEnabled(true);
        m_isNewAccount = true;
        m_lines->startNew();
        m_loaded.reset();
        ShowPage(0);
        break;
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        TxtID->SetEnabled(false);
        TxtAreaCode->SetEnabled(false);
        BtnArea->setEnabled(false);
        m_isNewAccount = false;
        m_lines->startNew();
        ShowPage(0);
        break;
    }
}

void FrmInstallmentCustomer::ShowPage(int page) {
    if (page < 0 || page > 3)
        return;
    for (int i = 0; i < 4; ++i)
        Pic[size_t(i)]->setVisible(i == page);
    m_currentPage = page;
    BtnMoveBackward->setVisible(page != 0);
    BtnMoveForward->setVisible(page != 3);
    raiseButtons();
    switch (page) {
    case 0:
        if (m_isNewAccount)
            focusIfEnabled(TxtAreaCode, true);
        else
            focusIfEnabled(TxtFrenchiserCode);
        break;
    case 1:
        focusIfEnabled(TxtCity);
        break;
    case 2:
        focusIfEnabled(TxtProductID);
        break;
    case 3:
        focusIfEnabled(TxtGName);
        break;
    }
}

void FrmInstallmentCustomer::ClearControls() {
    clearBoxes();
    m_lines->reset();
}

// ---------------------------------------------------------------- keys and closing

void FrmInstallmentCustomer::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0 || shift == ShiftMask::Ctrl)
        return; // other Ctrl keys go on to the control
    // F1 and F12 are kept from the box once the window has acted on them:
    // a box that leaves a key alone hands it on to its containers, and the
    // window would see it once more at each of them.
    QWidget* active = focus().activeControl();
    if (keyCode == Key::F1) {
        if (core::CodeRow* row = core::codeRowOf(m_codeRows, active)) {
            keyCode = 0;
            row->F1();
        }
        return;
    }
    if (keyCode == Key::F12 && active == TxtProductID) {
        keyCode = 0;
        focus().moveFocus(BtnMoveForward);
    }
}

bool FrmInstallmentCustomer::eventFilter(QObject* watched, QEvent* event) {
    auto* page = qobject_cast<QWidget*>(watched);
    const bool isPage = page && std::find(Pic.begin(), Pic.end(), page) != Pic.end();
    if (isPage) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            const bool onPicture = page->childAt(e->position().toPoint()) == nullptr;
            m_pressedPage =
                (onPicture && e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton)
                    ? page
                    : nullptr;
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (m_pressedPage == page && e->buttons() == Qt::LeftButton) {
                m_pressedPage = nullptr;
                startDrag();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (m_pressedPage == page && page == Pic[2])
                core::guarded([this] { ShowPage(2); });
            m_pressedPage = nullptr;
            break;
        default:
            break;
        }
    }
    return ui::FrameWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- buttons

void FrmInstallmentCustomer::BtnMoveForward_Click() {
    ShowPage(m_currentPage + 1);
}

void FrmInstallmentCustomer::BtnMoveBackward_Click() {
    ShowPage(m_currentPage - 1);
}

void FrmInstallmentCustomer::BtnOpen_Click() {
    auto& search = core::SchInsCustomer::instance();
    search.showModal(this);
    const QString chosen = search.ParaOutInsCustomerID;
    if (chosen.isEmpty())
        return;
    const QString shown = TxtInsCustomerID->Text();
    TxtInsCustomerID->SetText(chosen);
    if (!LoadInsCustomer())
        TxtInsCustomerID->SetText(shown);
}

// ---------------------------------------------------------------- loading an account

bool FrmInstallmentCustomer::LoadInsCustomer() {
    return core::guardedOr(false, [&] {
        const QString account = TxtInsCustomerID->Text().trimmed();
        db::Connection& conn = core::connection();
        // The header as it stands before it is shown: a save made meanwhile
        // by someone else makes the later save refuse, never overwrite.
        QVariantHash loaded =
            core::DocumentSave::snapshot(conn, QStringLiteral("InsCustomerHeader"),
                                         {QStringLiteral("InsCustomerID")}, {account});
        db::Recordset rs = conn.execute(LoadHeaderSql, {account});
        if (rs.eof()) {
            ui::msgBox(QStringLiteral("The account %1 could not be found. It may have been "
                                      "removed meanwhile.")
                           .arg(account),
                       ui::MsgButtons::Ok, ui::MsgIcon::Information, QStringLiteral("Alert"), this);
            return false;
        }
        try {
            // Every box first: nothing of the previous entry may stay under
            // this account's number, the boxes tagged to be kept included.
            for (inkfield::TextBoxBase* box : findChildren<inkfield::TextBoxBase*>())
                box->SetText(QString());
            ClearLine();
            m_header.fill(rs);
            const QDate changed = rs.date(QStringLiteral("ChangeDate"));
            DtpChangeDate->setValue(changed.isValid() ? changed : DtpSaleDate->Value());
            LoadLines();
        } catch (...) {
            // Never leave part of this account beside what was shown before.
            Grid->setRedraw(true);
            SetMode(core::Mode::New);
            throw;
        }
        SetMode(core::Mode::Opened);
        m_loaded = std::move(loaded);
        return true;
    });
}

void FrmInstallmentCustomer::bindHeader() {
    using B = core::Bind;
    const core::BindWay shown = core::BindWay::FillOnly;
    auto col = [](const char* name) { return QString::fromLatin1(name); };
    m_header = core::HeaderBinding({
        {TxtInsCustomerID, col("InsCustomerID"), B::Code, shown},
        {OptOrder, col("Order"), B::Flag},
        {OptSale, col("Sale"), B::Flag},
        {OptOld, col("Old"), B::Flag},
        {OptSmallVehicle, col("SmallVehicle"), B::Flag},
        {OptLargeVehicle, col("LargeVehicle"), B::Flag},
        {TxtAreaCode, col("AreaCode"), B::Code},
        {TxtAreaName, col("AreaName"), B::Text, shown},
        {TxtAMCode, col("AMStaffID"), B::Code},
        {TxtAMStaffName, col("AMName"), B::Text, shown},
        {TxtSAMCode, col("SAMStaffID"), B::Code},
        {TxtSAMStaffName, col("SAMName"), B::Text, shown},
        // Sectors are numbered: the account keeps the number its code begins with.
        {TxtSectorID, col("SectorID"), B::Whole},
        {TxtSectorName, col("SectorName"), B::Text, shown},
        {TxtCMCode, col("CMStaffID"), B::CodeOrNull},
        {TxtCMStaffName, col("CMName"), B::Text, shown},
        {TxtFrenchiserCode, col("FStaffID"), B::CodeOrNull},
        {TxtFrenchiserName, col("Frenchiser"), B::Text, shown},
        {TxtReceivingCode, col("ReceivingCode"), B::CodeOrNull},
        {TxtReceivingName, col("ReceivingName"), B::Text, shown},
        {TxtDriverCode, col("DriverID"), B::CodeOrNull},
        {TxtDriverName, col("DriverName"), B::Text, shown},
        {TxtID, col("CardNo"), B::UpperCode},
        {TxtName, col("Name"), B::Text},
        {TxtFName, col("FName"), B::Text},
        {TxtCast, col("Cast"), B::Text},
        {DtpDOB, col("DOB"), B::DateOrToday},
        {TxtNICNew, col("NICNew"), B::TextOrNull},
        {TxtPAddress, col("PAddress"), B::TextOrNull},
        {TxtTAddress, col("TAddress"), B::TextOrNull},
        {TxtCity, col("City"), B::TextOrNull},
        {TxtJAddress, col("JobAddress"), B::TextOrNull},
        {TxtPhoneHouse, col("PhoneHouse"), B::TextOrNull},
        {TxtPhoneJob, col("PhoneJob"), B::TextOrNull},
        {TxtMobile, col("Mobile"), B::TextOrNull},
        {DtpSaleDate, col("SaleDate"), B::DateOrToday},
        {TxtPromiseDate, col("PromiseDate"), B::Whole},
        {TxtMonthlyInstallment, col("MonthlyInstallment"), B::Number},
        {TxtPreviousAccount, col("PreviousAccount"), B::TextOrNull},
        {TxtTotalAmount, col("TotalAmount"), B::Number},
        {TxtGName, col("GName"), B::TextOrNull},
        {TxtGFName, col("GFName"), B::TextOrNull},
        {TxtGCast, col("GCast"), B::TextOrNull},
        {DtpGDOB, col("GDOB"), B::DateOrToday},
        {TxtGNICNew, col("GNICNew"), B::TextOrNull},
        {TxtGPhoneNo, col("GPhoneNo"), B::TextOrNull},
        {TxtGHAddress, col("GPAddress"), B::TextOrNull},
        {TxtGCity, col("GCity"), B::TextOrNull},
        {TxtGJAddress, col("GJobAddress"), B::TextOrNull},
    });
}

} // namespace dealdesk
