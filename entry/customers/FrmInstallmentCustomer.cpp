#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/ButtonRow.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/NumberText.h"
#include "core/SchInsCustomer.h"
#include "core/UrduCaption.h"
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

constexpr int ButtonTop = 8280;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 495;
constexpr int RowPitch = 570;
constexpr int FirstRow = 600;

int rowTop(int row) {
    return FirstRow + row * RowPitch;
}

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

QFont urduLabelFont(double points = 12) {
    QFont f(QString::fromLatin1(ui::UrduFontFamily));
    f.setPointSizeF(points);
    return f;
}

// The page pictures: a soft wash, each page its own tint, so the user sees
// at a glance which page is up.
QPalette pagePalette(int page) {
    static const QColor tints[4] = {QColor(0xdc, 0xe8, 0xf5), QColor(0xe3, 0xf0, 0xe0),
                                    QColor(0xf3, 0xea, 0xdc), QColor(0xec, 0xe2, 0xf0)};
    QLinearGradient g(0, 0, 0, px(9030));
    g.setColorAt(0, tints[page].lighter(106));
    g.setColorAt(1, tints[page].darker(108));
    QPalette p;
    p.setBrush(QPalette::Window, QBrush(g));
    return p;
}

bool controlEnabled(const QWidget* w) {
    if (auto* box = qobject_cast<const inkfield::TextBoxBase*>(w))
        return box->Enabled() && box->isEnabled();
    return w->isEnabled();
}

void setControlEnabled(QWidget* w, bool enabled) {
    if (auto* box = qobject_cast<inkfield::TextBoxBase*>(w))
        box->SetEnabled(enabled);
    else
        w->setEnabled(enabled);
}

// A button acts through its key only while the user could click it.
bool usable(const QPushButton* b) {
    return b->isVisibleTo(b->window()) && b->isEnabled();
}

QString tagOf(const QObject* o) {
    return o->property("Tag").toString();
}

} // namespace

FrmInstallmentCustomer::FrmInstallmentCustomer(QWidget* parent)
    : ui::FrameWindow(ui::FrameKind::Entry, parent, 12000, 9000) {
    setObjectName(QStringLiteral("FrmInstallmentCustomer"));
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Pic%1").arg(i));
        setTwipsGeometry(page, 0, 0, 12030, 9030);
        page->setAutoFillBackground(true);
        page->setPalette(pagePalette(i));
        page->installEventFilter(this);
        Pic[size_t(i)] = page;
    }
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildButtonRow();
    wireCodeBoxes();
    wireOptions();
    wireLines();
    wireCardBox();
    // One close image serves every page: it stays in front of whichever is up.
    if (ImgMin())
        ImgMin()->hide();
    core::guarded([this] { Form_Load(); });
}

FrmInstallmentCustomer::~FrmInstallmentCustomer() {
    m_lineBatch.close();
}

// ---------------------------------------------------------------- layout

inkfield::Txt* FrmInstallmentCustomer::txt(QWidget* page, const char* name, int left, int top,
                                           int width, int tabIndex, const BoxSpec& spec) {
    auto* box = new inkfield::Txt(page);
    setUpBox(box, name, left, top, width, tabIndex, spec);
    if (spec.masked != 0)
        box->SetMasked(spec.masked);
    if (spec.rightAlign)
        box->SetAlignment(inkfield::Aligment::RightAlign);
    return box;
}

UrduBox* FrmInstallmentCustomer::utxt(QWidget* page, const char* name, int left, int top, int width,
                                      int tabIndex, const BoxSpec& spec) {
    auto* box = new UrduBox(page);
    setUpBox(box, name, left, top, width, tabIndex, spec);
    return box;
}

void FrmInstallmentCustomer::setUpBox(inkfield::TextBoxBase* box, const char* name, int left,
                                      int top, int width, int tabIndex, const BoxSpec& spec) {
    box->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(box, left, top, width, inkfield::TextBoxBase::HeightTwips);
    box->SetAppearance(0);
    if (spec.maxLength > 0)
        box->SetMaxLength(spec.maxLength);
    if (spec.required)
        box->SetMandatory(1);
    box->setProperty("Tag", spec.nc ? QStringLiteral("NC") : QString());
    if (spec.disabled)
        box->SetEnabled(false);
    focus().add(box, tabIndex);
}

QLabel* FrmInstallmentCustomer::urduLabel(QWidget* page, const char* keys, int left, int top,
                                          int width) {
    auto* l = new QLabel(core::urduCaption(keys), page);
    l->setFont(urduLabelFont());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(l, left, top, width, inkfield::TextBoxBase::HeightTwips);
    return l;
}

QPushButton* FrmInstallmentCustomer::dotsButton(QWidget* page, const char* name, int left, int top,
                                                int tabIndex) {
    auto* b = new QPushButton(QStringLiteral("..."), page);
    b->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(b, left, top + 30, 330, 420);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
    b->setPalette(p);
    focus().add(b, tabIndex);
    return b;
}

ui::DatePicker* FrmInstallmentCustomer::datePicker(QWidget* page, const char* name, int left,
                                                   int top, int width, int tabIndex) {
    auto* d = new ui::DatePicker(page);
    d->setObjectName(QString::fromLatin1(name));
    d->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    setTwipsGeometry(d, left, top, width, inkfield::TextBoxBase::HeightTwips);
    focus().add(d, tabIndex);
    return d;
}

QRadioButton* FrmInstallmentCustomer::option(QFrame* frame, const char* name, const char* keys,
                                             int left, int tabIndex, QLabel*& caption,
                                             const char* captionName) {
    auto* o = new QRadioButton(frame);
    o->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(o, left, 150, 270, 270);
    caption = new QLabel(core::urduCaption(keys), frame);
    caption->setObjectName(QString::fromLatin1(captionName));
    caption->setFont(urduLabelFont());
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(caption, left + 300, 60, 1050, 420);
    focus().add(o, tabIndex);
    return o;
}

void FrmInstallmentCustomer::buildPage0() {
    QWidget* p = Pic[0];
    // Right half: the area, the sector and the staff roles, each code with
    // its "..." button and the name it stands for.
    const int labelX = 10740, codeX = 9600, codeW = 1080, dotsX = 9240, nameX = 6300, nameW = 2880,
              labelW = 1140;
    struct Row {
        const char* code;
        const char* dots;
        const char* name;
        const char* caption;
        int row;
        int tab;
        int dotsTab;
        bool codeNC;
        bool nameNC;
    };
    const Row rows[] = {
        {"TxtAreaCode", "BtnArea", "TxtAreaName", "elaqh", 0, 0, 50, true, true},
        {"TxtSectorID", "BtnSector", "TxtSectorName", "sikTr", 1, 1, 51, false, false},
        {"TxtFrenchiserCode", "BtnFrenchiser", "TxtFrenchiserName", "frncayzr", 2, 2, 52, false,
         false},
        {"TxtReceivingCode", "BtnReceiving", "TxtReceivingName", "wswl knndo", 3, 3, 53, false,
         false},
        {"TxtAMCode", "BtnAM", "TxtAMStaffName", "ay aim", 4, 4, 54, false, false},
        {"TxtSAMCode", "BtnSAM", "TxtSAMStaffName", "ays ay aim", 5, 5, 55, false, false},
        {"TxtCMCode", "BtnCM", "TxtCMStaffName", "si aim", 6, 6, 56, true, true},
        {"TxtDriverCode", "BtnDriver", "TxtDriverName", "Draiwr", 8, 10, 57, true, true},
    };
    inkfield::Txt* codes[8] = {};
    UrduBox* names[8] = {};
    QPushButton* dots[8] = {};
    int i = 0;
    for (const Row& r : rows) {
        const int top = rowTop(r.row);
        urduLabel(p, r.caption, labelX, top, labelW);
        codes[i] = txt(p, r.code, codeX, top, codeW, r.tab, {.required = true, .nc = r.codeNC});
        dots[i] = dotsButton(p, r.dots, dotsX, top, r.dotsTab);
        names[i] = utxt(p, r.name, nameX, top, nameW, 60 + i, {.nc = r.nameNC, .disabled = true});
        ++i;
    }
    TxtAreaCode = codes[0];
    TxtSectorID = codes[1];
    TxtFrenchiserCode = codes[2];
    TxtReceivingCode = codes[3];
    TxtAMCode = codes[4];
    TxtSAMCode = codes[5];
    TxtCMCode = codes[6];
    TxtDriverCode = codes[7];
    TxtAreaName = names[0];
    TxtSectorName = names[1];
    TxtFrenchiserName = names[2];
    TxtReceivingName = names[3];
    TxtAMStaffName = names[4];
    TxtSAMStaffName = names[5];
    TxtCMStaffName = names[6];
    TxtDriverName = names[7];
    BtnArea = dots[0];
    BtnSector = dots[1];
    BtnFrenchiser = dots[2];
    BtnReceiving = dots[3];
    BtnAM = dots[4];
    BtnSAM = dots[5];
    BtnCM = dots[6];
    BtnDriver = dots[7];

    const QColor frameColour(0x9e, 0xc0, 0xef); // &H00EFC09E&
    auto makeFrame = [&](const char* name, int row) {
        auto* f = new QFrame(p);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, frameColour);
        f->setPalette(fp);
        setTwipsGeometry(f, nameX, rowTop(row) - 30, 11880 - nameX, 540);
        return f;
    };
    // The kind of account.
    Frame2 = makeFrame("Frame2", 7);
    OptOrder = option(Frame2, "OptOrder", "awrDr", 3900, 7, Label13, "Label13");
    OptSale = option(Frame2, "OptSale", "sil", 2100, 8, Label12, "Label12");
    OptOld = option(Frame2, "OptOld", "prana", 300, 9, Label14, "Label14");
    OptSale->setChecked(true);
    // The vehicle the goods went in.
    Frame1 = makeFrame("Frame1", 9);
    OptSmallVehicle = option(Frame1, "OptSmallVehicle", "cwTi gaRi", 3900, 11, Label11, "Label11");
    OptLargeVehicle = option(Frame1, "OptLargeVehicle", "bRi gaRi", 2100, 12, Label10, "Label10");

    // Left half: the customer.
    const int lLabelX = 4800, lBoxX = 300, lBoxW = 4440, lLabelW = 1200;
    urduLabel(p, "kard nmbr", lLabelX, rowTop(0), lLabelW);
    TxtID = txt(p, "TxtID", lBoxX, rowTop(0), 1500, 13, {.maxLength = 5, .required = true});
    urduLabel(p, "nam", lLabelX, rowTop(1), lLabelW);
    TxtName = utxt(p, "TxtName", lBoxX, rowTop(1), lBoxW, 14, {.maxLength = 100});
    urduLabel(p, "wld", lLabelX, rowTop(2), lLabelW);
    TxtFName = utxt(p, "TxtFName", lBoxX, rowTop(2), lBoxW, 15, {.maxLength = 100});
    urduLabel(p, "qwm", lLabelX, rowTop(3), lLabelW);
    TxtCast = utxt(p, "TxtCast", lBoxX, rowTop(3), lBoxW, 16, {.maxLength = 100});
    urduLabel(p, "tariK pidaux", lLabelX, rowTop(4), lLabelW);
    DtpDOB = datePicker(p, "DtpDOB", lBoxX, rowTop(4), 1800, 17);
    urduLabel(p, "xnaKti kard", lLabelX, rowTop(5), lLabelW);
    TxtNICNew =
        txt(p, "TxtNICNew", lBoxX, rowTop(5), 2400, 18, {.maxLength = 15, .required = true});
    urduLabel(p, "pto", lLabelX, rowTop(6), lLabelW);
    TxtPAddress = utxt(p, "TxtPAddress", lBoxX, rowTop(6), lBoxW, 19, {.maxLength = 200});
    urduLabel(p, "dwsra pto", lLabelX, rowTop(7), lLabelW);
    TxtTAddress = utxt(p, "TxtTAddress", lBoxX, rowTop(7), lBoxW, 20, {.maxLength = 200});
    // The shown account's number: never seen, always kept.
    TxtInsCustomerID = txt(p, "TxtInsCustomerID", lBoxX, rowTop(8), 1500, 99, {.required = true});
    TxtInsCustomerID->hide();
}

void FrmInstallmentCustomer::buildPage1() {
    QWidget* p = Pic[1];
    const int labelX = 9000, labelW = 1800, boxX = 3000, boxW = 5900;
    urduLabel(p, "xor", labelX, rowTop(0), labelW);
    TxtCity = utxt(p, "TxtCity", boxX, rowTop(0), boxW, 21, {.maxLength = 50, .nc = true});
    urduLabel(p, "dftr ka pto", labelX, rowTop(1), labelW);
    TxtJAddress = utxt(p, "TxtJAddress", boxX, rowTop(1), boxW, 22, {.maxLength = 200});
    urduLabel(p, "fwn ghr", labelX, rowTop(2), labelW);
    TxtPhoneHouse = txt(p, "TxtPhoneHouse", boxX, rowTop(2), 2700, 23, {.required = true});
    urduLabel(p, "fwn dftr", labelX, rowTop(3), labelW);
    TxtPhoneJob = txt(p, "TxtPhoneJob", boxX, rowTop(3), 2700, 24, {.required = true});
    urduLabel(p, "mwbail", labelX, rowTop(4), labelW);
    TxtMobile = txt(p, "TxtMobile", boxX, rowTop(4), 2700, 25, {.required = true});
    urduLabel(p, "tariK frwKt", labelX, rowTop(5), labelW);
    DtpSaleDate = datePicker(p, "DtpSaleDate", boxX, rowTop(5), 1800, 26);
    urduLabel(p, "wedo tariK", labelX, rowTop(6), labelW);
    TxtPromiseDate =
        txt(p, "TxtPromiseDate", boxX, rowTop(6), 900, 27, {.required = true, .nc = true});
    urduLabel(p, "maoano qsv", labelX, rowTop(7), labelW);
    TxtMonthlyInstallment =
        txt(p, "TxtMonthlyInstallment", boxX, rowTop(7), 1800, 28, {.required = true, .nc = true});
    urduLabel(p, "pchla khato", labelX, rowTop(8), labelW);
    TxtPreviousAccount = txt(p, "TxtPreviousAccount", boxX, rowTop(8), 2700, 45, {});
    urduLabel(p, "tbdili tariK", labelX, rowTop(9), labelW);
    DtpChangeDate = datePicker(p, "DtpChangeDate", boxX, rowTop(9), 1800, 46);
}

void FrmInstallmentCustomer::buildPage2() {
    QWidget* p = Pic[2];
    // The line row, right to left as the grid's columns run: product, its
    // name, engine and chassis on the first line; vehicle, colour, price,
    // quantity and amount on the second.
    const int cap1 = 480, row1 = 840, cap2 = 1440, row2 = 1800;
    urduLabel(p, "kwD", 10500, cap1, 1200);
    TxtProductID = txt(p, "TxtProductID", 10500, row1, 1200, 110, {.required = true});
    BtnProduct = dotsButton(p, "BtnProduct", 10140, row1, 120);
    urduLabel(p, "prwDkT", 7500, cap1, 2550);
    TxtProductName = utxt(p, "TxtProductName", 7500, row1, 2550, 121, {.disabled = true});
    urduLabel(p, "anjn nmbr", 5400, cap1, 2000);
    TxtEngineNo =
        txt(p, "TxtEngineNo", 5400, row1, 2000, 111, {.maxLength = 15, .rightAlign = true});
    urduLabel(p, "cisi nmbr", 3300, cap1, 2000);
    TxtChasisNo =
        txt(p, "TxtChasisNo", 3300, row1, 2000, 112, {.maxLength = 15, .rightAlign = true});
    urduLabel(p, "gaRi nmbr", 9600, cap2, 2100);
    TxtVehicleNo = txt(p, "TxtVehicleNo", 9600, row2, 2100, 113, {.maxLength = 11});
    urduLabel(p, "rng", 7800, cap2, 1700);
    TxtColour = utxt(p, "TxtColour", 7800, row2, 1700, 114, {.maxLength = 10});
    urduLabel(p, "qimt", 6000, cap2, 1700);
    TxtPrice = txt(p, "TxtPrice", 6000, row2, 1700, 115, {.maxLength = 8, .masked = 1});
    urduLabel(p, "tedad", 4800, cap2, 1100);
    TxtQty = txt(p, "TxtQty", 4800, row2, 1100, 116, {.maxLength = 3, .masked = 1});
    urduLabel(p, "rqm", 3000, cap2, 1700);
    TxtAmount = txt(p, "TxtAmount", 3000, row2, 1700, 117, {.disabled = true});

    Grid = new ui::LineGrid(p);
    Grid->setObjectName(QStringLiteral("Grid"));
    setTwipsGeometry(Grid, 300, 2520, 11400, 4920);
    Grid->setLayoutDirection(Qt::RightToLeft);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Grid->setColumns({
        {.key = QStringLiteral("ID"),
         .caption = core::urduCaption("kwD"),
         .widthTwips = 900,
         .urduCaption = true},
        {.key = QStringLiteral("Name"),
         .caption = core::urduCaption("prwDkT"),
         .widthTwips = 2400,
         .urdu = true,
         .urduCaption = true},
        {.key = QStringLiteral("EngineNo"),
         .caption = core::urduCaption("anjn nmbr"),
         .widthTwips = 1500,
         .urduCaption = true,
         .alignment = right},
        {.key = QStringLiteral("ChasisNo"),
         .caption = core::urduCaption("cisi nmbr"),
         .widthTwips = 1500,
         .urduCaption = true,
         .alignment = right},
        {.key = QStringLiteral("VehicleNo"),
         .caption = core::urduCaption("gaRi nmbr"),
         .widthTwips = 1200,
         .urduCaption = true},
        {.key = QStringLiteral("Colour"),
         .caption = core::urduCaption("rng"),
         .widthTwips = 900,
         .urdu = true,
         .urduCaption = true},
        {.key = QStringLiteral("Price"),
         .caption = core::urduCaption("qimt"),
         .widthTwips = 1000,
         .urduCaption = true,
         .alignment = right},
        {.key = QStringLiteral("Qty"),
         .caption = core::urduCaption("tedad"),
         .widthTwips = 600,
         .urduCaption = true,
         .alignment = right},
        {.key = QStringLiteral("Amount"),
         .caption = core::urduCaption("rqm"),
         .widthTwips = 1100,
         .urduCaption = true,
         .alignment = right},
    });
    focus().add(Grid, 118);

    urduLabel(p, "kl rqm", 2250, 7620, 1300);
    TxtTotalAmount = txt(p, "TxtTotalAmount", 300, 7620, 1900, 119, {.disabled = true});

    MnuDelete = new QMenu(QStringLiteral("Delete"), this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));
}

void FrmInstallmentCustomer::buildPage3() {
    QWidget* p = Pic[3];
    const int labelX = 9000, labelW = 1800, boxX = 3000, boxW = 5900;
    urduLabel(p, "Jamn ka nam", labelX, rowTop(0), labelW);
    TxtGName = utxt(p, "TxtGName", boxX, rowTop(0), boxW, 30, {.maxLength = 100});
    urduLabel(p, "wld", labelX, rowTop(1), labelW);
    TxtGFName = utxt(p, "TxtGFName", boxX, rowTop(1), boxW, 31, {.maxLength = 100});
    urduLabel(p, "qwm", labelX, rowTop(2), labelW);
    TxtGCast = utxt(p, "TxtGCast", boxX, rowTop(2), boxW, 32, {.maxLength = 100});
    urduLabel(p, "xnaKti kard", labelX, rowTop(3), labelW);
    TxtGNICNew = txt(p, "TxtGNICNew", boxX, rowTop(3), 2400, 33, {.maxLength = 15});
    urduLabel(p, "tariK pidaux", labelX, rowTop(4), labelW);
    DtpGDOB = datePicker(p, "DtpGDOB", boxX, rowTop(4), 1800, 34);
    urduLabel(p, "fwn", labelX, rowTop(5), labelW);
    TxtGPhoneNo = txt(p, "TxtGPhoneNo", boxX, rowTop(5), 2700, 35, {});
    urduLabel(p, "xor", labelX, rowTop(6), labelW);
    TxtGCity = utxt(p, "TxtGCity", boxX, rowTop(6), boxW, 36, {.maxLength = 50});
    urduLabel(p, "pto", labelX, rowTop(7), labelW);
    TxtGHAddress = utxt(p, "TxtGHAddress", boxX, rowTop(7), boxW, 37, {.maxLength = 200});
    urduLabel(p, "dftr ka pto", labelX, rowTop(8), labelW);
    TxtGJAddress = utxt(p, "TxtGJAddress", boxX, rowTop(8), boxW, 38, {.maxLength = 200});
}

void FrmInstallmentCustomer::buildButtonRow() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    core::addButtonRow(
        *this,
        {
            {&BtnOpen, "BtnOpen", "Open", 1545, 41, false, [this] { BtnOpen_Click(); }},
            {&BtnClear, "BtnClear", "Clear", 2880, 40, false, [this] { BtnClear_Click(); }},
            {&BtnSave, "BtnSave", "Save", 4200, 39, false, [this] { BtnSave_Click(); }},
            {&BtnDelete, "BtnDelete", "Remove", 5520, 42, false, [this] { BtnDelete_Click(); }},
            {&BtnClose, "BtnClose", "Close", 6840, 43, false, [this] { BtnClose_Click(); }},
            {&BtnMoveBackward, "BtnMoveBackward", "<<", 8880, 44, false,
             [this] { BtnMoveBackward_Click(); }},
            {&BtnMoveForward, "BtnMoveForward", ">>", 10395, 29, true,
             [this] { BtnMoveForward_Click(); }},
        },
        {ButtonTop, ButtonWidth, ButtonHeight, font, QColor(0xe0, 0xe0, 0xe0)});
}

void FrmInstallmentCustomer::raiseButtonRow() {
    for (QPushButton* b :
         {BtnOpen, BtnClear, BtnSave, BtnDelete, BtnClose, BtnMoveBackward, BtnMoveForward})
        b->raise();
    if (ImgExit())
        ImgExit()->raise();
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
    SetWindowText(QStringLiteral("Installment Customer"));
    for (QWidget* page : Pic)
        page->move(0, 0);
    m_currentPage = 0;
    SetMode(1);
    DtpSaleDate->setValue(QDate::currentDate());
    DtpChangeDate->setValue(QDate(1950, 1, 1));
    if (core::Declarations::ViewOnly()) {
        BtnSave->hide();
        BtnDelete->hide();
    }
}

void FrmInstallmentCustomer::focusIfEnabled(QWidget* control, bool mustBeVisible) {
    if (!control || !controlEnabled(control))
        return;
    if (mustBeVisible && !control->isVisibleTo(this))
        return;
    focusWhenShown(control);
}

// ---------------------------------------------------------------- modes and pages

void FrmInstallmentCustomer::SetMode(int mode) {
    core::guarded([&] {
        switch (mode) {
        case 1:
            ClearControls();
            ClearLine();
            LoadLines();
            BtnOpen->setEnabled(true);
            BtnDelete->setEnabled(false);
            BtnSave->setEnabled(false);
            BtnClear->setEnabled(true);
            setControlEnabled(TxtID, true);
            setControlEnabled(TxtAreaCode, true);
            BtnArea->setEnabled(true);
            setControlEnabled(TxtProductID, true);
            BtnProduct->setEnabled(true);
            setControlEnabled(TxtEngineNo, true);
            m_isNewAccount = true;
            m_lineIsNew = true;
            m_mode = 1;
            ShowPage(0);
            break;
        case 2:
            BtnOpen->setEnabled(false);
            BtnDelete->setEnabled(false);
            BtnSave->setEnabled(true);
            m_mode = 2;
            break;
        case 3:
            BtnOpen->setEnabled(true);
            BtnDelete->setEnabled(true);
            BtnSave->setEnabled(false);
            BtnClear->setEnabled(true);
            setControlEnabled(TxtID, false);
            setControlEnabled(TxtAreaCode, false);
            BtnArea->setEnabled(false);
            m_isNewAccount = false;
            m_lineIsNew = true;
            m_mode = 3;
            ShowPage(0);
            break;
        default:
            break;
        }
    });
}

void FrmInstallmentCustomer::ShowPage(int page) {
    core::guarded([&] {
        if (page < 0 || page > 3)
            return;
        for (int i = 0; i < 4; ++i)
            Pic[size_t(i)]->setVisible(i == page);
        m_currentPage = page;
        BtnMoveBackward->setVisible(page != 0);
        BtnMoveForward->setVisible(page != 3);
        raiseButtonRow();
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
    });
}

void FrmInstallmentCustomer::ClearControls() {
    core::guarded([&] {
        for (inkfield::TextBoxBase* box : findChildren<inkfield::TextBoxBase*>()) {
            if (tagOf(box).isEmpty())
                box->SetText(QString());
        }
        Grid->setRedraw(false);
        Grid->removeAll();
        Grid->appendRow({{QStringLiteral("ID"), QStringLiteral(" ")}});
        Grid->setRedraw(true);
    });
}

void FrmInstallmentCustomer::markChanged() {
    if (!BtnSave->isEnabled())
        SetMode(2);
}

// ---------------------------------------------------------------- keys and closing

void FrmInstallmentCustomer::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    if (keyCode == Key::Return) {
        FrameWindow::Form_KeyDown(keyCode, shift);
        return;
    }
    if (shift == ShiftMask::Ctrl) {
        QPushButton* button = nullptr;
        bool needsEnabled = true;
        switch (keyCode) {
        case 'S':
            button = BtnSave;
            break;
        case 'W':
            button = BtnClear;
            break;
        case 'Q':
            button = BtnClose;
            break;
        case 'O':
            button = BtnOpen;
            break;
        case 'R':
            button = BtnDelete;
            break;
        case 'N':
            button = BtnMoveForward;
            needsEnabled = false;
            break;
        case 'P':
            button = BtnMoveBackward;
            needsEnabled = false;
            break;
        default:
            return; // other Ctrl keys go on to the control
        }
        keyCode = 0;
        const bool acts = needsEnabled ? usable(button) : button->isVisibleTo(this);
        if (!acts)
            return;
        if (button == BtnSave)
            BtnSave_Click();
        else if (button == BtnClear)
            BtnClear_Click();
        else if (button == BtnClose)
            BtnClose_Click();
        else if (button == BtnOpen)
            BtnOpen_Click();
        else if (button == BtnDelete)
            BtnDelete_Click();
        else if (button == BtnMoveForward)
            BtnMoveForward_Click();
        else
            BtnMoveBackward_Click();
        return;
    }
    // F1 and F12 are kept from the box once the window has acted on them:
    // a box that leaves a key alone hands it on to its containers, and the
    // window would see it once more at each of them.
    QWidget* active = focus().activeControl();
    if (keyCode == Key::F1) {
        if (const CodeBox* box = codeBoxOf(active)) {
            keyCode = 0;
            codeBoxF1(*box);
        } else if (active == TxtProductID) {
            keyCode = 0;
            if (LookupProduct(2))
                focusIfEnabled(TxtQty);
        }
        return;
    }
    if (keyCode == Key::F12 && active == TxtProductID) {
        keyCode = 0;
        focus().moveFocus(BtnMoveForward);
    }
}

void FrmInstallmentCustomer::Form_QueryUnload(bool& cancel) {
    if (!BtnSave->isEnabled())
        return;
    const ui::MsgAnswer answer =
        ui::msgBox(QStringLiteral("Do you want to close without save?"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("Alert"), this, 2);
    if (answer == ui::MsgAnswer::No)
        cancel = true;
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

void FrmInstallmentCustomer::BtnClear_Click() {
    SetMode(1);
}

void FrmInstallmentCustomer::BtnClose_Click() {
    close();
}

void FrmInstallmentCustomer::BtnMoveForward_Click() {
    ShowPage(m_currentPage + 1);
}

void FrmInstallmentCustomer::BtnMoveBackward_Click() {
    ShowPage(m_currentPage - 1);
}

void FrmInstallmentCustomer::BtnOpen_Click() {
    core::guarded([&] {
        auto& search = core::SchInsCustomer::instance();
        search.showModal(this);
        const QString chosen = search.ParaOutInsCustomerID;
        if (chosen.isEmpty())
            return;
        const QString shown = TxtInsCustomerID->Text();
        TxtInsCustomerID->SetText(chosen);
        if (!LoadInsCustomer())
            TxtInsCustomerID->SetText(shown);
    });
}

// ---------------------------------------------------------------- loading an account

bool FrmInstallmentCustomer::LoadInsCustomer() {
    bool shown = false;
    core::guarded([&] {
        const QString account = TxtInsCustomerID->Text();
        db::Recordset rs = core::connection().execute(LoadHeaderSql, {account.trimmed()});
        if (rs.eof()) {
            ui::msgBox(QStringLiteral("The account %1 could not be found. It may have been "
                                      "removed meanwhile.")
                           .arg(account.trimmed()),
                       ui::MsgButtons::Ok, ui::MsgIcon::Information, QStringLiteral("Alert"), this);
            return;
        }
        try {
            fillFromHeader(rs);
            LoadLines();
        } catch (...) {
            // Never leave part of this account beside what was shown before.
            Grid->setRedraw(true);
            SetMode(1);
            throw;
        }
        SetMode(3);
        shown = true;
    });
    return shown;
}

void FrmInstallmentCustomer::fillFromHeader(const db::Recordset& rs) {
    // Every box first: nothing of the previous entry may stay under this
    // account's number, the boxes tagged to be kept included.
    for (inkfield::TextBoxBase* box : findChildren<inkfield::TextBoxBase*>())
        box->SetText(QString());
    ClearLine();

    auto set = [&](inkfield::TextBoxBase* box, const char* column) {
        box->SetText(rs.text(QString::fromLatin1(column)));
    };
    set(TxtInsCustomerID, "InsCustomerID");
    const std::pair<QRadioButton*, const char*> options[] = {{OptOrder, "Order"},
                                                             {OptSale, "Sale"},
                                                             {OptOld, "Old"},
                                                             {OptSmallVehicle, "SmallVehicle"},
                                                             {OptLargeVehicle, "LargeVehicle"}};
    for (const auto& [opt, column] : options)
        unselect(opt);
    for (const auto& [opt, column] : options) {
        if (rs.flag(QString::fromLatin1(column)))
            opt->setChecked(true);
    }
    set(TxtAreaCode, "AreaCode");
    set(TxtAreaName, "AreaName");
    set(TxtAMCode, "AMStaffID");
    set(TxtAMStaffName, "AMName");
    set(TxtSAMCode, "SAMStaffID");
    set(TxtSAMStaffName, "SAMName");
    set(TxtSectorID, "SectorID");
    set(TxtSectorName, "SectorName");
    set(TxtCMCode, "CMStaffID");
    set(TxtCMStaffName, "CMName");
    set(TxtFrenchiserCode, "FStaffID");
    set(TxtFrenchiserName, "Frenchiser");
    set(TxtReceivingCode, "ReceivingCode");
    set(TxtReceivingName, "ReceivingName");
    set(TxtDriverCode, "DriverID");
    set(TxtDriverName, "DriverName");
    set(TxtID, "CardNo");
    set(TxtName, "Name");
    set(TxtFName, "FName");
    set(TxtCast, "Cast");
    set(TxtNICNew, "NICNew");
    set(TxtPAddress, "PAddress");
    set(TxtTAddress, "TAddress");
    set(TxtCity, "City");
    set(TxtJAddress, "JobAddress");
    set(TxtPhoneHouse, "PhoneHouse");
    set(TxtPhoneJob, "PhoneJob");
    set(TxtMobile, "Mobile");
    set(TxtPromiseDate, "PromiseDate");
    TxtMonthlyInstallment->SetText(
        rs.isNull(QStringLiteral("MonthlyInstallment"))
            ? QString()
            : core::plainNumber(rs.number(QStringLiteral("MonthlyInstallment"))));
    set(TxtPreviousAccount, "PreviousAccount");
    TxtTotalAmount->SetText(rs.isNull(QStringLiteral("TotalAmount"))
                                ? QString()
                                : core::plainNumber(rs.number(QStringLiteral("TotalAmount"))));
    set(TxtGName, "GName");
    set(TxtGFName, "GFName");
    set(TxtGCast, "GCast");
    set(TxtGNICNew, "GNICNew");
    set(TxtGPhoneNo, "GPhoneNo");
    set(TxtGCity, "GCity");
    set(TxtGHAddress, "GPAddress");
    set(TxtGJAddress, "GJobAddress");

    // A date the account lacks shows today rather than the last entry's.
    auto date = [&](ui::DatePicker* picker, const char* column) {
        const QDate d = rs.date(QString::fromLatin1(column));
        picker->setValue(d.isValid() ? d : QDate::currentDate());
    };
    date(DtpDOB, "DOB");
    date(DtpGDOB, "GDOB");
    date(DtpSaleDate, "SaleDate");
    const QDate changed = rs.date(QStringLiteral("ChangeDate"));
    DtpChangeDate->setValue(changed.isValid() ? changed : DtpSaleDate->Value());
}

} // namespace dealdesk
