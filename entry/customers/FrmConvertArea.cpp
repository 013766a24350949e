#include "entry/customers/FrmConvertArea.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/ButtonRow.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/Guards.h"
#include "core/SchCustomer.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "entry/customers/SchConvertArea.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/LineGridColumn.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"
#include "urdu/UrduText.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <cmath>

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

const QString LinkOldSql =
    QStringLiteral("UPDATE InsCustomerHeader SET PreviousAccount = ? WHERE InsCustomerID = ?");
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
const QString UnlinkOldSql =
    QStringLiteral("UPDATE InsCustomerHeader SET PreviousAccount = '' WHERE InsCustomerID = ?");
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

constexpr int ButtonTop = 8280;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 495;

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

QFont urduFont(double points) {
    QFont f(QString::fromLatin1(ui::UrduFontFamily));
    f.setPointSizeF(points);
    return f;
}

bool controlEnabled(const QWidget* w) {
    if (auto* box = qobject_cast<const inkfield::TextBoxBase*>(w))
        return box->Enabled() && box->isEnabled();
    return w->isEnabled();
}

// A box's text read as a number: the number it begins with (leading blanks
// skipped), 0 when it begins with none.
double numberOf(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// An amount as plain text: no grouping, no trailing zeros.
QString amountText(double value) {
    if (!std::isfinite(value) || std::abs(value) < 0.00005)
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', 4);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

qint64 count(const QString& sql, const QString& value) {
    return core::connection().scalar(sql, {value}).toLongLong();
}

} // namespace

FrmConvertArea::FrmConvertArea(QWidget* parent)
    : ui::FrameWindow(ui::FrameKind::Entry, parent, 12000, 9000) {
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
    LblTitle = new QLabel(QStringLiteral("Convert Area"), this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    LblTitle->setFont(titleFont);
    LblTitle->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(LblTitle, 2400, 600, 7200, 600);

    auto label = [this](const char* keys, int left, int top, int width) {
        auto* l = new QLabel(urdu::type(QString::fromLatin1(keys)), this);
        l->setFont(urduFont(12));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwipsGeometry(l, left, top, width, 420);
        return l;
    };
    auto place = [this](inkfield::TextBoxBase* box, const char* name, int left, int top, int width,
                        int tabIndex, int maxLength, bool enabled) {
        box->setObjectName(QString::fromLatin1(name));
        setTwipsGeometry(box, left, top, width, inkfield::TextBoxBase::HeightTwips);
        box->SetAppearance(0);
        if (maxLength > 0)
            box->SetMaxLength(maxLength);
        box->SetEnabled(enabled);
        focus().add(box, tabIndex);
    };
    auto txt = [&](const char* name, int left, int top, int width, int tabIndex, int maxLength,
                   bool enabled) {
        auto* box = new inkfield::Txt(this);
        place(box, name, left, top, width, tabIndex, maxLength, enabled);
        return box;
    };

    // The old account above, the new one below, right to left.
    const int oldCaption = 2160, oldRow = 2580, newCaption = 3780, newRow = 4200;
    label("pranaa ilaqh", 10200, oldCaption, 1200);
    TxtOldAreaCode = txt("TxtOldAreaCode", 10200, oldRow, 1200, 0, 5, true);
    label("pranaa kard", 8700, oldCaption, 1200);
    TxtOldCardNo = txt("TxtOldCardNo", 8700, oldRow, 1200, 1, 5, true);
    label("nam", 4800, oldCaption, 3600);
    TxtName = new inkfield::UTxt(this);
    place(TxtName, "TxtName", 4800, oldRow, 3600, 10, 0, false);
    label("kl rqm", 2700, oldCaption, 1800);
    TxtTotal = txt("TxtTotal", 2700, oldRow, 1800, 11, 0, false);
    label("wswl Sdh", 600, oldCaption, 1800);
    TxtPrevious = txt("TxtPrevious", 600, oldRow, 1800, 12, 0, false);

    label("nya ilaqh", 10200, newCaption, 1200);
    TxtNewAreaCode = txt("TxtNewAreaCode", 10200, newRow, 1200, 2, 5, true);
    label("nya kard", 8700, newCaption, 1200);
    TxtNewCardNo = txt("TxtNewCardNo", 8700, newRow, 1200, 3, 5, true);
    label("baqy rqm", 4800, newCaption, 1800);
    TxtRemain = txt("TxtRemain", 4800, newRow, 1800, 13, 0, false);
    label("tarIK", 2700, newCaption, 1800);
    DtpDate = new ui::DatePicker(this);
    DtpDate->setObjectName(QStringLiteral("DtpDate"));
    DtpDate->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    DtpDate->setValue(QDate::currentDate());
    setTwipsGeometry(DtpDate, 2700, newRow, 1800, inkfield::TextBoxBase::HeightTwips);
    focus().add(DtpDate, 4);

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    core::addButtonRow(
        *this,
        {
            {&BtnOpen, "BtnOpen", "Open", 3000, 6, false, [this] { BtnOpen_Click(); }},
            {&BtnClear, "BtnClear", "Clear", 4320, 7, false, [this] { BtnClear_Click(); }},
            {&BtnSave, "BtnSave", "Save", 5640, 5, true, [this] { BtnSave_Click(); }},
            {&BtnDelete, "BtnDelete", "Remove", 6960, 8, false, [this] { BtnDelete_Click(); }},
            {&BtnClose, "BtnClose", "Close", 8280, 9, false, [this] { BtnClose_Click(); }},
        },
        {ButtonTop, ButtonWidth, ButtonHeight, buttonFont, std::nullopt});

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
    SetWindowText(QStringLiteral("Convert Area"));
    if (core::Declarations::ViewOnly()) {
        BtnSave->hide();
        BtnDelete->hide();
    }
    SetMode(1);
}

void FrmConvertArea::focusTo(QWidget* control) {
    if (!control || !controlEnabled(control) || !control->isVisibleTo(this))
        return;
    focusWhenShown(control);
}

// ---------------------------------------------------------------- modes

void FrmConvertArea::SetMode(int mode) {
    core::guarded([&] {
        switch (mode) {
        case 1:
            BtnOpen->setEnabled(true);
            BtnClear->setEnabled(true);
            BtnSave->setEnabled(false);
            BtnDelete->setEnabled(false);
            for (inkfield::Txt* box : {TxtOldAreaCode, TxtOldCardNo, TxtNewAreaCode, TxtNewCardNo})
                box->SetEnabled(true);
            {
                const QScopedValueRollback filling(m_filling, true);
                for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
                         TxtName, TxtOldCardNo, TxtTotal, TxtPrevious, TxtNewCardNo, TxtRemain})
                    box->SetText(QString());
            }
            m_loadedFrom.clear();
            m_loadedTo.clear();
            m_mode = 1;
            focusTo(TxtOldCardNo);
            break;
        case 2:
            BtnOpen->setEnabled(false);
            BtnSave->setEnabled(true);
            BtnDelete->setEnabled(false);
            m_mode = 2;
            break;
        case 3:
            BtnOpen->setEnabled(true);
            BtnClear->setEnabled(true);
            BtnSave->setEnabled(false);
            BtnDelete->setEnabled(true);
            for (inkfield::Txt* box : {TxtOldAreaCode, TxtOldCardNo, TxtNewAreaCode, TxtNewCardNo})
                box->SetEnabled(false);
            m_mode = 3;
            focusTo(BtnDelete);
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- the old account

QString FrmConvertArea::oldArea() const {
    return TxtOldAreaCode->Text().trimmed();
}
QString FrmConvertArea::oldCard() const {
    return TxtOldCardNo->Text().trimmed();
}
QString FrmConvertArea::newArea() const {
    return TxtNewAreaCode->Text().trimmed();
}
QString FrmConvertArea::newCard() const {
    return TxtNewCardNo->Text().trimmed();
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
    if (oldCard().isEmpty())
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
    db::Recordset rs = core::connection().execute(OldAccountSql, {oldCard(), oldArea()});
    if (rs.recordCount() == 0) {
        clearOldAccount();
        return false;
    }
    const double total = rs.number(QStringLiteral("TotalAmount"));
    const double balance = rs.number(QStringLiteral("Balance"));
    const QScopedValueRollback filling(m_filling, true);
    TxtName->SetText(rs.text(QStringLiteral("Name")));
    TxtTotal->SetText(amountText(total));
    TxtRemain->SetText(amountText(balance));
    TxtPrevious->SetText(amountText(numberOf(TxtTotal->Text()) - numberOf(TxtRemain->Text())));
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
    focusTo(focusTarget);
    return false;
}

bool FrmConvertArea::checkEntry() {
    if (oldArea().isEmpty())
        return refuse(QStringLiteral("Please Enter The Old Area Code"), TxtOldAreaCode);
    if (oldCard().isEmpty())
        return refuse(QStringLiteral("Please Enter The Old Card No."), TxtOldCardNo);
    if (newArea().isEmpty())
        return refuse(QStringLiteral("Please Enter The New Area Code"), TxtNewAreaCode);
    if (newCard().isEmpty())
        return refuse(QStringLiteral("Please Enter The New Card No."), TxtNewCardNo);
    if (numberOf(TxtRemain->Text()) <= 0)
        return refuse(QStringLiteral("This Old Card No. Has Not Sufficient Amount to Convert."),
                      TxtNewCardNo);
    const QString oldNumber = oldArea() + u' ' + oldCard();
    const QString newNumber = newArea() + u' ' + newCard();
    if (count(HeaderExistsSql, oldNumber) == 0)
        return refuse(QStringLiteral("Please Enter The Valid Old Card No."), TxtOldCardNo);
    if (count(ConvertedSql, oldNumber) > 0)
        return refuse(QStringLiteral(
                          "This Card No. is Already Converted. Please Enter Different Old Card No"),
                      TxtOldCardNo);
    if (count(HeaderExistsSql, newNumber) > 0)
        return refuse(QStringLiteral("Please Enter The Valid New Card No."), TxtNewCardNo);
    // An account in an area that does not exist could never be found again
    // by area.
    if (count(AreaExistsSql, newArea()) == 0)
        return refuse(QStringLiteral("Please Enter The Valid New Area Code"), TxtNewAreaCode);
    return true;
}

void FrmConvertArea::BtnSave_Click() {
    if (!checkEntry())
        return;
    // Two accounts are written: the same right as changing an account.
    if (!core::guards::CanModify(QString::fromLatin1(MenuKey)))
        return;
    convert();
}

void FrmConvertArea::convert() {
    db::Connection& conn = core::connection();
    const QString oldNumber = oldArea() + u' ' + oldCard();
    const QString newNumber = newArea() + u' ' + newCard();
    const QString fromId = oldArea().toUpper() + u' ' + oldCard().toUpper();
    const QString toId = newArea().toUpper() + u' ' + newCard().toUpper();
    const QDate today = QDate::currentDate();
    {
        ui::Hourglass wait;
        db::Transaction tx(conn);
        // The amounts come from the account as it stands inside the
        // transaction, not from what the boxes showed: a collection entered
        // since the lookup, or an old box changed after it, must not put one
        // account's figures on another.
        db::Recordset old = conn.execute(OldHeaderSql, {oldNumber});
        if (old.recordCount() == 0) {
            tx.rollback();
            refuse(QStringLiteral("Please Enter The Valid Old Card No."), TxtOldCardNo);
            return;
        }
        const double total = old.number(QStringLiteral("TotalAmount"));
        const double remain = conn.scalar(BalanceSql, {oldNumber}).toDouble();
        if (remain <= 0) {
            tx.rollback();
            refuse(QStringLiteral("This Old Card No. Has Not Sufficient Amount to Convert."),
                   TxtNewCardNo);
            return;
        }
        const double previous = total - remain;

        conn.execute(LinkOldSql, {newCard() + u' ' + newArea(), oldNumber});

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
                params << newNumber;
            } else if (c == QLatin1String("areacode")) {
                values << QStringLiteral("?");
                params << newArea();
            } else if (c == QLatin1String("cardno")) {
                values << QStringLiteral("?");
                params << newCard();
            } else if (c == QLatin1String("previousaccount")) {
                values << QStringLiteral("?");
                params << QString(oldCard() + u' ' + oldArea());
            } else if (c == QLatin1String("sale") || c == QLatin1String("order")) {
                values << QStringLiteral("0");
            } else if (c == QLatin1String("old")) {
                values << QStringLiteral("1");
            } else if (c == QLatin1String("changedate")) {
                values << QStringLiteral("?");
                params << today;
            } else {
                values << dialect.quote(column);
            }
        }
        params << oldNumber;
        conn.execute(
            QStringLiteral("INSERT INTO InsCustomerHeader (%1) SELECT %2 FROM "
                           "InsCustomerHeader WHERE InsCustomerID = ?")
                .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
            params);
        conn.execute(CopyLinesSql, {newNumber, oldNumber});
        conn.execute(InsertConversionSql, {fromId, previous, total, toId, remain, today});
        conn.execute(InsertBalanceSql, {toId, DtpDate->Value(), previous});
        tx.commit();
    }
    ui::msgBox(QStringLiteral("Area Converted Successfully"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, AlertTitle, this);
    SetMode(1);
    focusTo(TxtOldAreaCode);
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
                                    {oldArea() + u' ' + oldCard()});
    if (rs.recordCount() == 0) {
        // Removed by someone else since it was listed: nothing of it is
        // shown, and nothing is left for Remove to act on.
        SetMode(1);
        return false;
    }
    {
        const QScopedValueRollback filling(m_filling, true);
        TxtOldAreaCode->SetText(rs.text(QStringLiteral("PrevAreaCode")));
        TxtOldCardNo->SetText(rs.text(QStringLiteral("PrevCardNo")));
        TxtName->SetText(rs.text(QStringLiteral("Name")));
        TxtTotal->SetText(amountText(rs.number(QStringLiteral("Total"))));
        TxtPrevious->SetText(amountText(rs.number(QStringLiteral("Previous"))));
        TxtNewAreaCode->SetText(rs.text(QStringLiteral("NewAreaCode")));
        TxtNewCardNo->SetText(rs.text(QStringLiteral("NewCardNo")));
        TxtRemain->SetText(amountText(rs.number(QStringLiteral("Remain"))));
        if (rs.date(QStringLiteral("ToDate")).isValid())
            DtpDate->setValue(rs.date(QStringLiteral("ToDate")));
    }
    SetMode(3);
    m_loadedFrom = rs.text(QStringLiteral("FromInsCustomerID"));
    m_loadedTo = rs.text(QStringLiteral("ToInsCustomerID"));
    return true;
}

void FrmConvertArea::BtnDelete_Click() {
    if (m_mode != 3 || m_loadedFrom.isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to remove this record?"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("Confirmation"),
                   this) != ui::MsgAnswer::Yes)
        return;
    if (!core::guards::CanDelete(
            QString::fromLatin1(MenuKey),
            QStringLiteral("You are not authorized to delete a posted record")))
        return;
    removeConversion();
}

void FrmConvertArea::removeConversion() {
    db::Connection& conn = core::connection();
    {
        ui::Hourglass wait;
        db::Transaction tx(conn);
        const QString to = m_loadedTo;
        if (conn.scalar(NewAccountInUseSql, {to, to, to, to}).toInt() > 0) {
            tx.rollback();
            ui::msgBox(QStringLiteral("Vouchers or a later conversion stand against the new "
                                      "account. Remove them before removing this conversion."),
                       ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle, this);
            return;
        }
        conn.execute(UnlinkOldSql, {m_loadedFrom});
        conn.execute(DeleteLinesSql, {m_loadedTo});
        conn.execute(DeleteHeaderSql, {m_loadedTo});
        conn.execute(DeleteConversionSql, {m_loadedFrom, m_loadedTo});
        conn.execute(DeleteBalanceSql, {m_loadedTo});
        tx.commit();
    }
    SetMode(1);
}

void FrmConvertArea::BtnClear_Click() {
    SetMode(1);
}

void FrmConvertArea::BtnClose_Click() {
    close();
}

} // namespace dealdesk
