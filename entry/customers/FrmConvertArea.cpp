#include "entry/customers/FrmConvertArea.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/NumberText.h"
#include "core/search/SchCustomer.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "entry/customers/SchConvertArea.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

using ui::px;

namespace {

// The old account as the lookup shows it: its balance through the server's
// function and the date of its latest recovery, in one query.
const QString OldAccountSql = QStringLiteral(
    "SELECT h.InsCustomerID AS InsCustomerID, h.CardNo AS CardNo, h.Name AS Name, "
    "h.FName AS FName, h.City AS City, h.SaleDate AS SaleDate, h.TotalAmount AS TotalAmount, "
    "COALESCE(FunCurrentBalance(h.InsCustomerID), 0) AS Balance, "
    "(SELECT MAX(r.VoucherDate) FROM RecoveryBody r WHERE r.InsCustomerID = h.InsCustomerID) "
    "AS LastVoucherDate "
    "FROM InsCustomerHeader h WHERE h.CardNo = ? AND h.AreaCode = ?");

const QString HeaderExistsSql =
    QStringLiteral("SELECT COUNT(*) FROM InsCustomerHeader WHERE InsCustomerID = ?");
const QString ConvertedSql =
    QStringLiteral("SELECT COUNT(*) FROM ConvertArea WHERE FromInsCustomerID = ?");
const QString AreaExistsSql = QStringLiteral("SELECT COUNT(*) FROM Areas WHERE AreaCode = ?");

// Inside the conversion: the old header as it stands now, and its balance.
const QString OldHeaderSql =
    QStringLiteral("SELECT * FROM InsCustomerHeader WHERE InsCustomerID = ?");
const QString BalanceSql = QStringLiteral("SELECT COALESCE(FunCurrentBalance(?), 0)");

// Linking and unlinking save the old account: its save counter moves, so an
// account window that loaded it before saves nothing over the link.
const QString LinkOldSql = QStringLiteral("UPDATE InsCustomerHeader SET PreviousAccount = ?, "
                                          "SaveCount = SaveCount + 1 WHERE InsCustomerID = ?");
// The lines go straight from the old account to the new one; the server
// numbers them afresh.
const QString CopyLinesSql = QStringLiteral(
    "INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty, Price, Amount, Colour, "
    "EngineNo, ChasisNo, VehicleNo) "
    "SELECT ?, ProductID, Qty, Price, Amount, Colour, EngineNo, ChasisNo, VehicleNo "
    "FROM InsCustomerBody WHERE InsCustomerID = ? ORDER BY serialno");
const QString InsertConversionSql =
    QStringLiteral("INSERT INTO ConvertArea (FromInsCustomerID, FromAmount, TotalAmount, "
                   "ToInsCustomerID, ToAmount, ToDate) VALUES (?, ?, ?, ?, ?, ?)");
const QString InsertBalanceSql =
    QStringLiteral("INSERT INTO PreviousBalances (InsCustomerID, PreviousDate, Amount, Previous, "
                   "ConvertAccount) VALUES (?, ?, ?, 0, 1)");

// The removal. The link becomes empty text, not null.
const QString UnlinkOldSql = QStringLiteral("UPDATE InsCustomerHeader SET PreviousAccount = '', "
                                            "SaveCount = SaveCount + 1 WHERE InsCustomerID = ?");
const QString DeleteLinesSql =
    QStringLiteral("DELETE FROM InsCustomerBody WHERE InsCustomerID = ?");
const QString DeleteHeaderSql =
    QStringLiteral("DELETE FROM InsCustomerHeader WHERE InsCustomerID = ?");
const QString DeleteConversionSql =
    QStringLiteral("DELETE FROM ConvertArea WHERE FromInsCustomerID = ? AND ToInsCustomerID = ?");
const QString DeleteBalanceSql =
    QStringLiteral("DELETE FROM PreviousBalances WHERE InsCustomerID = ? AND ConvertAccount = 1");

// What has been entered against the new account since the conversion:
// removing it then would leave those rows pointing at no account.
const QString NewAccountInUseSql =
    QStringLiteral("SELECT (SELECT COUNT(*) FROM RecoveryBody WHERE InsCustomerID = ?) + "
                   "(SELECT COUNT(*) FROM ConcessionBody WHERE InsCustomerID = ?) + "
                   "(SELECT COUNT(*) FROM ReturnBody WHERE InsCustomerID = ?) + "
                   "(SELECT COUNT(*) FROM ConvertArea WHERE FromInsCustomerID = ?)");

const QString AlertTitle = QStringLiteral("Alert");

qint64 count(const QString& sql, const QString& value) {
    return core::connection().scalar(sql, {value}).toLongLong();
}

} // namespace

FrmConvertArea::FrmConvertArea(QWidget* parent)
    : core::EntryWindow(parent, 12000, 9000, QStringLiteral("Convert Area")) {
    setObjectName(QStringLiteral("FrmConvertArea"));
    QLinearGradient g(0, 0, 0, px(9000));
    g.setColorAt(0, QColor(0xe6, 0xee, 0xf7));
    g.setColorAt(1, QColor(0xc9, 0xd8, 0xea));
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(g));
    setPalette(p);
    setAutoFillBackground(true);
    buildControls();
    core::guarded([this] { Form_Load(); });
}

FrmConvertArea::~FrmConvertArea() = default;

// ---------------------------------------------------------------- layout

void FrmConvertArea::buildControls() {
    using K = core::ControlKind;
    // The old account above, the new one below, right to left.
    const int oldCaption = 2160, oldRow = 2580, newCaption = 3780, newRow = 4200;
    core::layOut(*this, this,
                 {
                     {.kind = K::Label,
                      .slot = &LblTitle,
                      .name = "LblTitle",
                      .text = "Convert Area",
                      .at = {2400, 600, 7200, 600},
                      .alignment = Qt::AlignCenter,
                      .fontPoints = 18,
                      .fontName = "Arial",
                      .bold = true},
                     {.kind = K::UrduLabel,
                      .caption = "prana elaqo",
                      .word = u"پرانا علاقہ",
                      .at = {10200, oldCaption, 1200, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtOldAreaCode,
                      .name = "TxtOldAreaCode",
                      .at = {10200, oldRow, 1200},
                      .tabIndex = 0,
                      .maxLength = 5},
                     {.kind = K::UrduLabel,
                      .caption = "prana karD",
                      .word = u"پرانا کارڈ",
                      .at = {8700, oldCaption, 1200, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtOldCardNo,
                      .name = "TxtOldCardNo",
                      .at = {8700, oldRow, 1200},
                      .tabIndex = 1,
                      .maxLength = 5},
                     {.kind = K::UrduLabel,
                      .caption = "nam",
                      .word = u"نام",
                      .at = {4800, oldCaption, 3600, 420}},
                     {.kind = K::UTxt,
                      .slot = &TxtName,
                      .name = "TxtName",
                      .at = {4800, oldRow, 3600},
                      .tabIndex = 10,
                      .disabled = true},
                     {.kind = K::UrduLabel,
                      .caption = "kl rqm",
                      .word = u"کل رقم",
                      .at = {2700, oldCaption, 1800, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtTotal,
                      .name = "TxtTotal",
                      .at = {2700, oldRow, 1800},
                      .tabIndex = 11,
                      .disabled = true},
                     {.kind = K::UrduLabel,
                      .caption = "wSwl xdo",
                      .word = u"وصول شدہ",
                      .at = {600, oldCaption, 1800, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtPrevious,
                      .name = "TxtPrevious",
                      .at = {600, oldRow, 1800},
                      .tabIndex = 12,
                      .disabled = true},
                     {.kind = K::UrduLabel,
                      .caption = "nia elaqo",
                      .word = u"نیا علاقہ",
                      .at = {10200, newCaption, 1200, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtNewAreaCode,
                      .name = "TxtNewAreaCode",
                      .at = {10200, newRow, 1200},
                      .tabIndex = 2,
                      .maxLength = 5},
                     {.kind = K::UrduLabel,
                      .caption = "nia karD",
                      .word = u"نیا کارڈ",
                      .at = {8700, newCaption, 1200, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtNewCardNo,
                      .name = "TxtNewCardNo",
                      .at = {8700, newRow, 1200},
                      .tabIndex = 3,
                      .maxLength = 5},
                     {.kind = K::UrduLabel,
                      .caption = "baqi rqm",
                      .word = u"باقی رقم",
                      .at = {4800, newCaption, 1800, 420}},
                     {.kind = K::Txt,
                      .slot = &TxtRemain,
                      .name = "TxtRemain",
                      .at = {4800, newRow, 1800},
                      .tabIndex = 13,
                      .disabled = true},
                     {.kind = K::UrduLabel,
                      .caption = "tariK",
                      .word = u"تاریخ",
                      .at = {2700, newCaption, 1800, 420}},
                     {.kind = K::Date,
                      .slot = &DtpDate,
                      .name = "DtpDate",
                      .at = {2700, newRow, 1800},
                      .tabIndex = 4},
                 });
    DtpDate->setValue(QDate::currentDate());

    // The row has no Ctrl keys here: only the clicks.
    addButtons(core::documentButtons(
        *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                .leftTwips = core::inSteps(3000, 1320),
                .tabIndexes = {6, 7, 5, 8, 9},
                .open = [this] { BtnOpen_Click(); },
                .save = [this] { BtnSave_Click(); },
                .remove = [this] { BtnDelete_Click(); },
                .ctrlKeys = false}));

    using B = core::Bind;
    m_oldAccountView = core::HeaderBinding({
        {TxtName, QStringLiteral("Name"), B::Text},
        {TxtTotal, QStringLiteral("TotalAmount"), B::Number},
        {TxtRemain, QStringLiteral("Balance"), B::Number},
    });
    m_conversionView = core::HeaderBinding({
        {TxtOldAreaCode, QStringLiteral("PrevAreaCode"), B::Text},
        {TxtOldCardNo, QStringLiteral("PrevCardNo"), B::Text},
        {TxtName, QStringLiteral("Name"), B::Text},
        {TxtTotal, QStringLiteral("Total"), B::Number},
        {TxtPrevious, QStringLiteral("Previous"), B::Number},
        {TxtNewAreaCode, QStringLiteral("NewAreaCode"), B::Text},
        {TxtNewCardNo, QStringLiteral("NewCardNo"), B::Text},
        {TxtRemain, QStringLiteral("Remain"), B::Number},
        {DtpDate, QStringLiteral("ToDate"), B::Date},
    });

    focus().onValidate(TxtOldCardNo, [this](bool& cancel) {
        core::guarded([&] { TxtOldCardNo_Validate(cancel); });
    });
    for (inkfield::Txt* box : {TxtOldAreaCode, TxtOldCardNo}) {
        connect(
            box, &inkfield::TextBoxBase::Change, this,
            [this, box] { core::guarded([&] { oldBoxChanged(box); }); }, Qt::DirectConnection);
    }
    if (ImgMin())
        ImgMin()->hide();
}

// ---------------------------------------------------------------- opening

void FrmConvertArea::Form_Load() {
    applyViewOnly();
    SetMode(core::Mode::New);
}

// ---------------------------------------------------------------- modes

void FrmConvertArea::modeEntered(core::Mode mode) {
    const std::initializer_list<inkfield::Txt*> codeBoxes = {TxtOldAreaCode, TxtOldCardNo,
                                                             TxtNewAreaCode, TxtNewCardNo};
    switch (mode) {
    case core::Mode::New: {
        for (inkfield::Txt* box : codeBoxes)
            box->SetEnabled(true);
        const QScopedValueRollback filling(m_filling, true);
        for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
                 TxtName, TxtOldCardNo, TxtTotal, TxtPrevious, TxtNewCardNo, TxtRemain})
            box->SetText(QString());
        m_loadedFrom.clear();
        m_loadedTo.clear();
        focusIfEnabled(TxtOldCardNo, true);
        break;
    }
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        for (inkfield::Txt* box : codeBoxes)
            box->SetEnabled(false);
        focusIfEnabled(BtnDelete, true);
        break;
    }
}

// ---------------------------------------------------------------- the old account

core::AccountNumber FrmConvertArea::oldNumber() const {
    return core::AccountNumber::compose(TxtOldAreaCode->Text(), TxtOldCardNo->Text());
}

core::AccountNumber FrmConvertArea::newNumber() const {
    return core::AccountNumber::compose(TxtNewAreaCode->Text(), TxtNewCardNo->Text());
}

void FrmConvertArea::clearOldAccount() {
    const QScopedValueRollback filling(m_filling, true);
    TxtName->SetText(QString());
    TxtTotal->SetText(QString());
    TxtPrevious->SetText(QString());
    TxtRemain->SetText(QString());
    TxtOldCardNo->SetText(QString());
}

void FrmConvertArea::oldBoxChanged(QWidget* box) {
    // Only the user's own typing over a shown account: the window's own
    // fills happen with the name empty or the focus elsewhere. A changed
    // area names another account as much as a changed card does, so either
    // takes the shown values away and the card is typed again.
    if (m_filling || TxtName->Text().isEmpty())
        return;
    if (focus().activeControl() != box)
        return;
    clearOldAccount();
}

void FrmConvertArea::TxtOldCardNo_Validate(bool& cancel) {
    if (oldNumber().card().isEmpty())
        return;
    if (LookupOldCard(1))
        return;
    if (!LookupOldCard(3))
        cancel = true;
}

bool FrmConvertArea::LookupOldCard(int mode) {
    if (mode == 3) {
        auto& search = core::SchCustomer::instance();
        search.ParaInAreaCode = TxtOldAreaCode->Text();
        search.showModal(this);
        if (search.ParaOutCID.isEmpty())
            return false;
        const QScopedValueRollback filling(m_filling, true);
        TxtOldCardNo->SetText(search.ParaOutCID);
    }
    const core::AccountNumber old = oldNumber();
    db::Recordset rs = core::connection().execute(OldAccountSql, {old.card(), old.area()});
    if (rs.recordCount() == 0) {
        clearOldAccount();
        return false;
    }
    const QScopedValueRollback filling(m_filling, true);
    m_oldAccountView.fill(rs);
    TxtPrevious->SetText(core::plainNumber(core::leadingNumber(TxtTotal->Text()) -
                                           core::leadingNumber(TxtRemain->Text())));
    // The carried balance stands at the last collection, or at the sale.
    const QDate lastVoucher = rs.date(QStringLiteral("LastVoucherDate"));
    const QDate saleDate = rs.date(QStringLiteral("SaleDate"));
    if (lastVoucher.isValid())
        DtpDate->setValue(lastVoucher);
    else if (saleDate.isValid())
        DtpDate->setValue(saleDate);
    return true;
}

// ---------------------------------------------------------------- save

bool FrmConvertArea::refuse(const QString& message, QWidget* focusTarget) {
    ui::msgBox(message, ui::MsgButtons::Ok, ui::MsgIcon::Information, AlertTitle, this);
    focusIfEnabled(focusTarget, true);
    return false;
}

bool FrmConvertArea::checkEntry() {
    auto check = [](std::function<bool()> fails, const char* text, QWidget* focusTo) {
        return core::SaveCheck{std::move(fails), QString::fromLatin1(text), focusTo, AlertTitle,
                               ui::MsgIcon::Information};
    };
    auto blank = [](const inkfield::Txt* box) {
        return [box] { return box->Text().trimmed().isEmpty(); };
    };
    return core::passes(
        *this, {
                   check(blank(TxtOldAreaCode), "Please Enter The Old Area Code", TxtOldAreaCode),
                   check(blank(TxtOldCardNo), "Please Enter The Old Card No.", TxtOldCardNo),
                   check(blank(TxtNewAreaCode), "Please Enter The New Area Code", TxtNewAreaCode),
                   check(blank(TxtNewCardNo), "Please Enter The New Card No.", TxtNewCardNo),
                   check([this] { return core::leadingNumber(TxtRemain->Text()) <= 0; },
                         "This Old Card No. Has Not Sufficient Amount to Convert.", TxtNewCardNo),
                   check([this] { return count(HeaderExistsSql, oldNumber().text()) == 0; },
                         "Please Enter The Valid Old Card No.", TxtOldCardNo),
                   check([this] { return count(ConvertedSql, oldNumber().text()) > 0; },
                         "This Card No. is Already Converted. Please Enter Different Old Card No",
                         TxtOldCardNo),
                   check([this] { return count(HeaderExistsSql, newNumber().text()) > 0; },
                         "Please Enter The Valid New Card No.", TxtNewCardNo),
                   // An account in an area that does not exist could never be found
                   // again by area.
                   check([this] { return count(AreaExistsSql, newNumber().area()) == 0; },
                         "Please Enter The Valid New Area Code", TxtNewAreaCode),
               });
}

void FrmConvertArea::BtnSave_Click() {
    if (viewOnly() || !checkEntry())
        return;
    // Two accounts are written: the same right as changing an account.
    if (!core::guards::CanModify(QString::fromLatin1(MenuKey)))
        return;
    convert();
}

void FrmConvertArea::convert() {
    db::Connection& conn = core::connection();
    const core::AccountNumber from = oldNumber();
    const core::AccountNumber to = newNumber();
    const QString oldId = from.text();
    const QString newId = to.text();
    const QDate today = QDate::currentDate();
    {
        ui::Hourglass wait;
        db::Transaction tx(conn);
        // The amounts come from the account as it stands inside the
        // transaction, not from what the boxes showed: a collection entered
        // since the lookup, or an old box changed after it, must not put one
        // account's figures on another.
        db::Recordset old = conn.execute(OldHeaderSql, {oldId});
        if (old.recordCount() == 0) {
            tx.rollback();
            refuse(QStringLiteral("Please Enter The Valid Old Card No."), TxtOldCardNo);
            return;
        }
        const double total = old.number(QStringLiteral("TotalAmount"));
        const double remain = conn.scalar(BalanceSql, {oldId}).toDouble();
        if (remain <= 0) {
            tx.rollback();
            refuse(QStringLiteral("This Old Card No. Has Not Sufficient Amount to Convert."),
                   TxtNewCardNo);
            return;
        }
        const double previous = total - remain;

        conn.execute(LinkOldSql, {to.link(), oldId});

        // The new header is the old one, whole, with its number, area and
        // card changed, linked back and marked an old account. The column
        // list is the table's own, so no column is left behind.
        const db::Dialect& dialect = conn.dialect();
        QStringList columns;
        QStringList values;
        db::Params params;
        for (const QString& column : old.columnNames()) {
            const QString c = column.toLower();
            columns << dialect.quote(column);
            if (c == QLatin1String("inscustomerid")) {
                values << QStringLiteral("?");
                params << newId;
            } else if (c == QLatin1String("areacode")) {
                values << QStringLiteral("?");
                params << to.area();
            } else if (c == QLatin1String("cardno")) {
                values << QStringLiteral("?");
                params << to.card();
            } else if (c == QLatin1String("previousaccount")) {
                values << QStringLiteral("?");
                params << from.link();
            } else if (c == QLatin1String("sale") || c == QLatin1String("order")) {
                values << QStringLiteral("0");
            } else if (c == QLatin1String("old")) {
                values << QStringLiteral("1");
            } else if (c == QLatin1String("savecount")) {
                // A new account, never saved since.
                values << QStringLiteral("0");
            } else if (c == QLatin1String("changedate")) {
                values << QStringLiteral("?");
                params << today;
            } else {
                values << dialect.quote(column);
            }
        }
        params << oldId;
        conn.execute(
            QStringLiteral("INSERT INTO InsCustomerHeader (%1) SELECT %2 FROM "
                           "InsCustomerHeader WHERE InsCustomerID = ?")
                .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
            params);
        conn.execute(CopyLinesSql, {newId, oldId});
        conn.execute(InsertConversionSql,
                     {from.upper(), previous, total, to.upper(), remain, today});
        conn.execute(InsertBalanceSql, {to.upper(), DtpDate->Value(), previous});
        tx.commit();
    }
    ui::msgBox(QStringLiteral("Area Converted Successfully"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, AlertTitle, this);
    SetMode(core::Mode::New);
    focusIfEnabled(TxtOldAreaCode, true);
}

// ---------------------------------------------------------------- open and remove

void FrmConvertArea::BtnOpen_Click() {
    auto& search = SchConvertArea::instance();
    search.showModal(this);
    if (search.ParaOutPrevAreaCode.isEmpty())
        return;
    {
        const QScopedValueRollback filling(m_filling, true);
        TxtOldAreaCode->SetText(search.ParaOutPrevAreaCode);
        TxtOldCardNo->SetText(search.ParaOutPrevCardNo);
    }
    LoadConversion();
}

bool FrmConvertArea::LoadConversion() {
    db::Connection& conn = core::connection();
    db::Recordset rs = conn.execute(SchConvertArea::conversionSelect(conn.dialect()) +
                                        QStringLiteral(" WHERE c.FromInsCustomerID = ?"),
                                    {oldNumber().text()});
    if (rs.recordCount() == 0) {
        // Removed by someone else since it was listed: nothing of it is
        // shown, and nothing is left for Remove to act on.
        SetMode(core::Mode::New);
        return false;
    }
    {
        const QScopedValueRollback filling(m_filling, true);
        m_conversionView.fill(rs);
    }
    SetMode(core::Mode::Opened);
    m_loadedFrom = rs.text(QStringLiteral("FromInsCustomerID"));
    m_loadedTo = rs.text(QStringLiteral("ToInsCustomerID"));
    return true;
}

void FrmConvertArea::BtnDelete_Click() {
    if (GetMode() != core::Mode::Opened || m_loadedFrom.isEmpty())
        return;
    const QString from = m_loadedFrom;
    const QString to = m_loadedTo;
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(MenuKey);
    removal.deniedText = QStringLiteral("You are not authorized to delete a posted record");
    removal.askFirst = true;
    removal.refusal = [to](db::Connection& conn) -> std::optional<QString> {
        if (conn.scalar(NewAccountInUseSql, {to, to, to, to}).toInt() > 0)
            return QStringLiteral("Vouchers or a later conversion stand against the new "
                                  "account. Remove them before removing this conversion.");
        return std::nullopt;
    };
    removal.statements = {
        {UnlinkOldSql, {from}},   {DeleteLinesSql, {to}},
        {DeleteHeaderSql, {to}},  {DeleteConversionSql, {from, to}},
        {DeleteBalanceSql, {to}},
    };
    if (removal.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
