#include "entry/pay/PayWindow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace dealdesk {

using ui::px;

namespace {

const QString OutstandingAdvanceSql = QStringLiteral("SELECT FunCurrentAdvance(?)");
const QString AlertTitle = QStringLiteral("Alert");
const QStringList PayKey = {QStringLiteral("StaffID"), QStringLiteral("SalaryMonth")};

// Amounts as the boxes show them: plain decimal text, no grouping.
QString amountText(double value) {
    return core::plainNumber(value);
}

// A stored or generated number as its box or cell shows it; empty for none.
QString shownNumber(const db::Recordset& rs, const QString& column) {
    return rs.isNull(column) ? QString() : amountText(rs.number(column));
}

double valueOf(const inkfield::Txt* box) {
    return core::leadingNumber(box->Text());
}

QString ofKey(const char* statement, const QString& table) {
    return QString::fromLatin1(statement).arg(table);
}

QString captionText(const PayCaption& c) {
    return c.glyphs ? core::urduGlyphCaption(c.glyphs, c.word) : core::urduCaption(c.keys, c.word);
}

core::ControlDef captionRow(const PayCaption& c, const core::TwipsRect& at) {
    return {.kind = core::ControlKind::UrduLabel,
            .caption = c.keys,
            .glyphs = c.glyphs,
            .word = c.word,
            .at = at};
}

} // namespace

PayWindow::PayWindow(QWidget* parent, PayKind kind)
    : core::EntryWindow(parent, kind.widthTwips, kind.heightTwips, kind.windowText)
    , m_kind(std::move(kind)) {
    setObjectName(QString::fromLatin1(m_kind.objectName));
}

PayWindow::~PayWindow() = default;

void PayWindow::build() {
    layOutPage();
    wireFrame();
    wireStaffRow();
    core::guarded([this] { Form_Load(); });
}

PayCaptions PayWindow::fieldStaffCaptions() {
    return {
        .code = {.glyphs = "\x94\xCC\xBA", .word = u"کوڈ"},
        .name = {.glyphs = "\xBF\x42\xC6", .word = u"نام"},
        .father = {.glyphs = "\x4E\xD0\x66\xBE\xCB", .word = u"ولدیت"},
        .designation = {.glyphs = "\xC7\x66\xC9\xAA", .word = u"عہدہ"},
        .month = {.glyphs = "\x62\xD0\x69\x42\x50", .word = u"تاریخ"},
        .pay = {.glyphs = "\x20\xC7\x41\xCC\x63\xC5\x50", .word = u"تنخواہ "},
        .others = {.glyphs = "\x6A\xEE\xD0\x65", .word = u"دیگر"},
        .advance = {.glyphs = "\x6E\xC6\x41\xCB\x95\xD0\x41", .word = u"ایڈوانس"},
        .less = {.glyphs = "\xCE\x50\xCC\x92\xBA", .word = u"کٹوتی"},
        .total = {.glyphs = "\xBC\x93\xCC\x93", .word = u"ٹوٹل"},
        .gpFund = {.glyphs = "\x95\xC5\xB2\x20\xCE\x85\x20\xCE\x58", .word = u"جی پی فنڈ"},
        .kfFund = {.glyphs = "\x95\xC5\xB2\x20\xB0\xD0\x41\x20\x9B\xBA", .word = u"کے ایف فنڈ"},
        .recoveryLoan = {.glyphs = "\x79\x6A\xB6\x20\xCE\xBE\xCC\x78\xCB", .word = u"وصولی قرض"},
        .remaining = {.glyphs = "\xC0\xB6\x69\x20\x42\xD0\x20\x42\xB5\x4C", .word = u"بقا یا رقم"},
    };
}

// ---------------------------------------------------------------- layout

void PayWindow::captioned(QList<core::ControlDef>& rows, const core::ControlDef& box,
                          const PayCaption& caption) {
    rows.append(captionRow(caption, {box.at.left, box.at.top - 400, box.at.width, 400}));
    rows.append(box);
}

void PayWindow::detailRows(QList<core::ControlDef>& rows, const DetailsAt& at, const PayCaptions& c,
                           bool lengths) {
    using K = core::ControlKind;
    captioned(rows,
              {.kind = K::Txt,
               .slot = &TxtStaffID,
               .name = "TxtStaffID",
               .at = at.code,
               .tabIndex = 0,
               .required = true},
              c.code);
    rows.append({.kind = K::Dots,
                 .slot = &BtnArea,
                 .name = "BtnArea",
                 .at = {at.dotsLeft, at.code.top, 360},
                 .tabIndex = 1});
    captioned(rows,
              {.kind = K::UTxt,
               .slot = &TxtStaffName,
               .name = "TxtStaffName",
               .at = at.name,
               .disabled = true},
              c.name);
    captioned(rows,
              {.kind = K::UTxt,
               .slot = &TxtFName,
               .name = "TxtFName",
               .at = at.father,
               .maxLength = lengths ? 100 : 0,
               .disabled = true},
              c.father);
    captioned(rows,
              {.kind = K::UTxt,
               .slot = &TxtDesignation,
               .name = "TxtDesignation",
               .at = at.designation,
               .maxLength = lengths ? 50 : 0,
               .disabled = true},
              c.designation);
    captioned(rows,
              {.kind = K::Date,
               .slot = &DtpMonth,
               .name = "DtpMonth",
               .at = at.month,
               .tabIndex = 2,
               .format = "MMM-yyyy"},
              c.month);
}

void PayWindow::amountRows(QList<core::ControlDef>& rows, const QList<AmountBox>& boxes,
                           const AmountsAt& at) {
    int top = at.top;
    for (const AmountBox& a : boxes) {
        rows.append({.kind = core::ControlKind::Txt,
                     .slot = a.slot,
                     .name = a.name,
                     .at = {at.boxLeft, top, 1800},
                     .tabIndex = a.tabIndex,
                     .masked = a.masked,
                     .required = at.required,
                     .disabled = a.tabIndex < 0,
                     .rightAlign = true});
        rows.append(
            captionRow(a.caption, {at.boxLeft + 1900, top, at.captionWidth, at.captionHeight}));
        top += at.step;
    }
}

QList<PayWindow::AmountBox> PayWindow::deductionBoxes(int firstTab, bool maskLoan) {
    const PayCaptions& c = m_kind.captions;
    return {
        {&TxtAdvance, "TxtAdvance", c.advance, firstTab, 1},
        {&TxtLess, "TxtLess", c.less, firstTab + 1, 1},
        {&TxtTotal, "TxtTotal", c.total, -1, 0},
        {&TxtGPFound, "TxtGPFound", c.gpFund, -1, 0},
        {&TxtKFFound, "TxtKFFound", c.kfFund, -1, 0},
        {&TxtRecoveryLoan, "TxtRecoveryLoan", c.recoveryLoan, firstTab + 2, maskLoan ? 1 : 0},
        {&TxtRemaining, "TxtRemaining", c.remaining, -1, 0},
    };
}

void PayWindow::layOutPage() {
    using K = core::ControlKind;
    const PayCaptions& c = m_kind.captions;
    const int row1 = 900, row2 = 1900;
    QList<core::ControlDef> rows;
    detailRows(rows,
               {.code = {9300, row1, 1200},
                .dotsLeft = 8880,
                .name = {5700, row1, 3000},
                .father = {2800, row1, 2800},
                .designation = {300, row1, 2400},
                .month = {8400, row2, 2100}},
               c, m_kind.detailLengths);
    rows.append({.kind = K::Grid,
                 .slot = &Grid,
                 .name = "Grid",
                 .at = {m_kind.gridLeft, 2500, m_kind.gridWidth, 4200},
                 .tabIndex = 4});
    rows.append(captionRow(m_kind.linesTotal, {7300, 6850, 3200, 400}));
    rows.append({.kind = K::Txt,
                 .slot = &TxtTotalAmount,
                 .name = "TxtTotalAmount",
                 .at = {5400, 6850, 1800},
                 .disabled = true,
                 .rightAlign = true});
    // The amounts down the left, each caption to the right of its box.
    QList<AmountBox> amounts = {
        {&TxtPay, "TxtPay", c.pay, -1, 0},
        {&TxtOthers, "TxtOthers", c.others, 5, 0},
    };
    amounts += deductionBoxes(6, false);
    amountRows(rows, amounts,
               {.boxLeft = 300,
                .top = 2500,
                .step = 480,
                .captionWidth = m_kind.amountCaptionWidth,
                .captionHeight = 400,
                .required = m_kind.amountsRequired});
    core::layOut(*this, this, rows);

    Grid->setLayoutDirection(Qt::RightToLeft);
    QList<ui::LineGridColumn> columns;
    for (const PayLine& l : std::as_const(m_kind.lines)) {
        ui::LineGridColumn column{.key = QString::fromLatin1(l.key),
                                  .caption = captionText(l.caption),
                                  .widthTwips = l.widthTwips,
                                  .urduCaption = true};
        column.urdu = l.cell == PayCell::Name || l.cell == PayCell::Word;
        if (l.cell == PayCell::Rate || l.cell == PayCell::Amount)
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        columns.append(column);
    }
    Grid->setColumns(columns);

    addGenerateButton(QStringLiteral("Generate"), 6900, row2);
    addAdvanceLabel(4400, row2);
    addPayButtons(600, 9, 7700);
}

void PayWindow::addGenerateButton(const QString& caption, int leftTwips, int topTwips) {
    BtnGenerate = new QPushButton(caption, this);
    BtnGenerate->setObjectName(QStringLiteral("BtnGenerate"));
    BtnGenerate->setGeometry(px(leftTwips), px(topTwips), px(1300), px(420));
    focus().add(BtnGenerate, 3);
    connect(BtnGenerate, &QPushButton::clicked, this,
            [this] { core::guarded([this] { BtnGenerate_Click(); }); });
}

void PayWindow::addAdvanceLabel(int leftTwips, int topTwips) {
    // Magenta, beside the staff row: the advance still outstanding.
    core::layOut(*this, this,
                 {{.kind = core::ControlKind::Label,
                   .slot = &LblAdvance,
                   .name = "LblAdvance",
                   .at = {leftTwips, topTwips, 2300, 420},
                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                   .colour = QColor(0xff, 0x00, 0xff)}});
}

void PayWindow::addPayButtons(int firstLeft, int firstTab, int topTwips) {
    const int step = 1680;
    using M = core::InMode;
    addButtons(QList<core::EntryButton>{{.button = &BtnPrint,
                                         .name = "BtnPrint",
                                         .caption = "Print",
                                         .leftTwips = firstLeft,
                                         .tabIndex = firstTab,
                                         .causesValidation = false,
                                         .click = [this] { BtnPrint_Click(); },
                                         .inNew = M::Off,
                                         .inChanged = M::Off,
                                         .inOpened = M::On,
                                         .ctrlKey = 'P'}} +
                   core::documentButtons(
                       *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                               .leftTwips = core::inSteps(firstLeft + step, step),
                               .tabIndexes = core::inSteps(firstTab + 1, 1),
                               .open = [this] { BtnOpen_Click(); },
                               .save = [this] { BtnSave_Click(); },
                               .remove = [this] { BtnDelete_Click(); }}),
               {.topTwips = topTwips});
}

core::HeaderBinding PayWindow::amountsBinding() {
    using B = core::Bind;
    return core::HeaderBinding({
        {TxtPay, QStringLiteral("BasicSalary"), B::Amount},
        {TxtGPFound, QStringLiteral("GPFund"), B::Amount},
        {TxtKFFound, QStringLiteral("KFFund"), B::Amount},
        {TxtRecoveryLoan, QStringLiteral("Recloan"), B::Amount},
        {TxtOthers, QStringLiteral("Other"), B::Amount},
        {TxtLess, QStringLiteral("Less"), B::Amount},
        {TxtAdvance, QStringLiteral("Advance"), B::Amount},
    });
}

void PayWindow::wireFrame() {
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Do you want to close without save?"), AlertTitle, 2});
    using B = core::Bind;
    const auto fillOnly = core::BindWay::FillOnly;
    m_details = core::HeaderBinding({
        {TxtStaffID, QStringLiteral("StaffID"), B::Text, fillOnly},
        {TxtStaffName, QStringLiteral("Name"), B::Text, fillOnly},
        {TxtFName, QStringLiteral("FName"), B::Text, fillOnly},
        {TxtDesignation, QStringLiteral("Designation"), B::Text, fillOnly},
    });
    m_amounts = amountsBinding();
    keepTotalsCurrent();
    if (Grid) {
        // Lines generated for one staff member and month belong to them only.
        core::connectGuarded(TxtStaffID, &inkfield::TextBoxBase::Change, this,
                             &PayWindow::dropGeneratedLines, Qt::DirectConnection);
    }
    keepOnFirstDay();
    if (ImgMin())
        ImgMin()->hide();
}

// Every change of a hand-entered amount, typed or written by the window,
// brings the totals up to date; emptying the window empties the totals too.
void PayWindow::keepTotalsCurrent() {
    for (inkfield::Txt* box : {TxtAdvance, TxtLess, TxtOthers, TxtRecoveryLoan}) {
        connect(
            box, &inkfield::TextBoxBase::Change, this,
            [this] {
                if (!clearingBoxes())
                    core::guarded([this] { CalcTotals(); });
            },
            Qt::DirectConnection);
    }
}

// The month picker stays on the first day of the month the user moved it
// to; lines generated for another month go.
void PayWindow::keepOnFirstDay() {
    connect(DtpMonth, &ui::DatePicker::Change, DtpMonth, [this] {
        core::guarded([this] {
            const QDate d = DtpMonth->Value();
            if (d.isValid() && d.day() != 1)
                DtpMonth->setValue(QDate(d.year(), d.month(), 1));
            if (Grid)
                dropGeneratedLines();
        });
    });
}

void PayWindow::wireStaffRow() {
    core::CodeRowDef def = core::staffRow(m_kind.staff, TxtStaffID, TxtStaffName, BtnArea);
    def.emptiedWhenMissing = {TxtStaffID};
    def.empty = m_kind.emptyCode;
    def.passesWhenNamed = m_kind.passesWhenNamed;
    def.afterF1 = [this] { return static_cast<QWidget*>(DtpMonth); };
    def.afterButton = [this] { return static_cast<QWidget*>(DtpMonth); };
    def.found = [this](const db::Recordset& row) { staffFound(row); };
    def.notFound = [this] { LblAdvance->clear(); };
    if (m_kind.missEmptiesDetails) {
        def.emptiedWhenMissing += {TxtFName, TxtDesignation, TxtPay, TxtGPFound, TxtKFFound};
        def.nameDropped = [this] {
            TxtFName->SetText(QString());
            TxtDesignation->SetText(QString());
        };
    }
    if (m_kind.notesSavedPay)
        def.beforeQuery = [this](const QString& code) { noteSavedPay(code); };
    m_staffRow = std::make_unique<core::CodeRow>(*this, std::move(def));
}

// ---------------------------------------------------------------- opening and modes

void PayWindow::Form_Load() {
    SetMode(core::Mode::New);
    const QDate today = QDate::currentDate();
    DtpMonth->setValue(QDate(today.year(), today.month(), 1));
    applyViewOnly();
}

void PayWindow::modeEntered(core::Mode mode) {
    switch (mode) {
    case core::Mode::New:
        ClearControls();
        TxtStaffID->SetEnabled(true);
        BtnArea->setEnabled(true);
        DtpMonth->setEnabled(true);
        m_loaded.reset();
        focusIfEnabled(TxtStaffID, true);
        break;
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        TxtStaffID->SetEnabled(false);
        BtnArea->setEnabled(false);
        DtpMonth->setEnabled(false);
        break;
    }
}

void PayWindow::ClearControls() {
    clearBoxes();
    if (Grid)
        Grid->removeAll();
    m_generated = false;
}

QDate PayWindow::salaryMonth() const {
    const QDate d = DtpMonth->Value();
    return d.isValid() ? QDate(d.year(), d.month(), 1) : d;
}

QString PayWindow::staffCode() const {
    return TxtStaffID->Text().trimmed();
}

void PayWindow::dropGeneratedLines() {
    if (!m_generated)
        return;
    m_generated = false;
    Grid->removeAll();
    TxtTotalAmount->SetText(QStringLiteral("0"));
    CalcTotals();
}

// ---------------------------------------------------------------- staff lookup

bool PayWindow::LookupStaff(int mode) {
    return m_staffRow->Lookup(mode);
}

void PayWindow::noteSavedPay(const QString& code) {
    // Only a note: the staff record's figures are shown all the same, and a
    // save then changes the saved row.
    const QString exists =
        ofKey("SELECT COUNT(*) FROM %1 WHERE StaffID = ? AND SalaryMonth = ?", m_kind.headerTable);
    if (core::connection().scalar(exists, {code, salaryMonth()}).toLongLong() > 0)
        ui::msgBox(QStringLiteral("Sarlary Already Exists"), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
}

void PayWindow::staffFound(const db::Recordset& row) {
    TxtFName->SetText(row.text(QStringLiteral("FName")));
    TxtDesignation->SetText(row.text(QStringLiteral("Designation")));
    detailsShown(row);
    TxtPay->SetText(shownNumber(row, QStringLiteral("BasicSalary")));
    TxtGPFound->SetText(shownNumber(row, QStringLiteral("GPFund")));
    TxtKFFound->SetText(shownNumber(row, QStringLiteral("KFFund")));

    const QVariant outstanding = core::connection().scalar(OutstandingAdvanceSql, {staffCode()});
    const double advance = outstanding.isNull() ? 0 : outstanding.toDouble();
    LblAdvance->setText(amountText(advance));
    const QString staffAdvance = QStringLiteral("Advance");
    const double perPay = row.isNull(staffAdvance) ? 0 : row.number(staffAdvance);
    if (advance > 0)
        TxtRecoveryLoan->SetText(amountText(std::min(perPay, advance)));
    else
        TxtRecoveryLoan->SetText(QString());
    CalcTotals();
}

// ---------------------------------------------------------------- generation and totals

void PayWindow::fillLines(db::Recordset& rs) {
    Grid->setRedraw(false);
    Grid->removeAll();
    double total = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantHash cells;
        for (const PayLine& l : std::as_const(m_kind.lines)) {
            const QString source = QString::fromLatin1(l.source);
            QString shown;
            switch (l.cell) {
            case PayCell::Key:
            case PayCell::Name:
            case PayCell::Word:
                shown = rs.text(source);
                break;
            case PayCell::Rate:
                shown = shownNumber(rs, source);
                break;
            case PayCell::Amount: {
                const double amount = rs.isNull(source) ? 0 : rs.number(source);
                total += amount;
                shown = amountText(amount);
                break;
            }
            }
            cells.insert(QString::fromLatin1(l.key), shown);
        }
        Grid->appendRow(cells);
    }
    Grid->setRedraw(true);
    TxtTotalAmount->SetText(amountText(total));
}

void PayWindow::BtnGenerate_Click() {
    if (m_kind.generateChecksCode && !focus().checkLeave())
        return;
    {
        std::optional<ui::Hourglass> wait;
        if (m_kind.hourglass)
            wait.emplace();
        generate();
    }
    if (!BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

void PayWindow::generate() {
    db::Recordset rs = m_kind.generateLines(core::connection(), staffCode(), salaryMonth());
    fillLines(rs);
    m_generated = true;
    CalcTotals();
    CalcAdvance();
}

void PayWindow::CalcAdvance() {
    // The field staff rule: cheques since the later of the two last pays,
    // less a shortfall carried from it.
    SalaryCalculator calculator(core::connection(), staffCode(), salaryMonth(),
                                m_kind.advanceTables);
    TxtAdvance->SetText(amountText(calculator.CalcAdvance()));
}

QList<inkfield::Txt*> PayWindow::earnings() const {
    return {TxtTotalAmount};
}

void PayWindow::CalcTotals() {
    // Left to right, as the pay statement adds them.
    double total = valueOf(TxtPay) - valueOf(TxtAdvance) - valueOf(TxtLess);
    for (const inkfield::Txt* box : earnings())
        total += valueOf(box);
    total += valueOf(TxtOthers);
    TxtTotal->SetText(amountText(total));
    const double net =
        valueOf(TxtTotal) - valueOf(TxtRecoveryLoan) - valueOf(TxtKFFound) - valueOf(TxtGPFound);
    TxtRemaining->SetText(amountText(net));
}

// ---------------------------------------------------------------- save, open, remove, print

bool PayWindow::ValidateEntry() {
    QList<core::SaveCheck> checks = {
        core::requiredBox(TxtStaffID, QStringLiteral("Please specify a Staff ID"))};
    if (!m_kind.notOfKindText.isEmpty()) {
        // A pay saved under anyone but the kind's staff could never be found
        // again: the search lists the pays by their staff record.
        const QString ofKind = QStringLiteral("SELECT COUNT(*) FROM Staff WHERE StaffID = ? AND ") +
                               QLatin1String(core::staffKindCondition(m_kind.staff));
        checks.append({[this, ofKind] {
                           return core::connection().scalar(ofKind, {staffCode()}).toLongLong() ==
                                  0;
                       },
                       m_kind.notOfKindText, TxtStaffID});
    }
    return core::passes(*this, checks);
}

QList<db::Params> PayWindow::gridLines(const QString& staff, const QDate& month) {
    QList<db::Params> lines;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        Grid->setCurrentRow(r);
        db::Params line{staff, month};
        bool keyed = true;
        for (const PayLine& l : std::as_const(m_kind.lines)) {
            const QString text = Grid->cellText(QString::fromLatin1(l.key));
            switch (l.cell) {
            case PayCell::Key:
                keyed = !text.trimmed().isEmpty();
                line.append(text.trimmed());
                break;
            case PayCell::Name:
                break;
            case PayCell::Word:
                line.append(text);
                break;
            case PayCell::Rate:
                line.append(text.trimmed().isEmpty() ? QVariant()
                                                     : QVariant(core::leadingNumber(text)));
                break;
            case PayCell::Amount:
                line.append(core::leadingNumber(text));
                break;
            }
        }
        if (keyed)
            lines.append(line);
    }
    return lines;
}

void PayWindow::BtnSave_Click() {
    if (viewOnly() || !ValidateEntry())
        return;
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    const db::Params key{staff, month};
    const bool exists = conn.scalar(ofKey("SELECT COUNT(*) FROM %1 WHERE StaffID = ? AND "
                                          "SalaryMonth = ?",
                                          m_kind.headerTable),
                                    key)
                            .toLongLong() > 0;

    // A new pay takes the lines shown; a saved one keeps its stored lines
    // unless they were generated again, which replace them: what is stored,
    // listed and printed is the pay the user confirmed.
    const bool writeLines = Grid && (!exists || m_generated);
    const QList<db::Params> lines = writeLines ? gridLines(staff, month) : QList<db::Params>();

    core::DocumentSave save;
    save.window = this;
    save.menuKey = m_kind.menuKey;
    save.table = m_kind.headerTable;
    save.keyColumns = PayKey;
    save.key = key;
    save.binding = &m_amounts;
    // The pay Open showed is written only as it was loaded, its lines
    // included (removed meanwhile, it is not made again); a pay found saved
    // by the staff lookup is changed as it stands.
    if (m_loaded && m_loadedStaff.compare(staff, Qt::CaseInsensitive) == 0 &&
        m_loadedMonth == month)
        save.loaded = m_loaded;
    save.isNew = !exists && !save.loaded;
    if (Grid) {
        save.grid = Grid;
        save.lines = [&](db::Connection& c) {
            if (!writeLines)
                return;
            if (exists)
                c.execute(
                    ofKey("DELETE FROM %1 WHERE StaffID = ? AND SalaryMonth = ?", m_kind.bodyTable),
                    key);
            QStringList columns = PayKey;
            for (const PayLine& l : std::as_const(m_kind.lines))
                if (l.cell != PayCell::Name)
                    columns << QString::fromLatin1(l.source);
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(m_kind.bodyTable, columns.join(QStringLiteral(", ")),
                                            marks.join(QStringLiteral(", ")));
            for (const db::Params& l : lines)
                c.execute(insert, l);
        };
    }
    // Another user saved the same staff member and month in between:
    // nothing of this save was written.
    save.clash = [this] {
        ui::msgBox(m_kind.clashText, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle,
                   this);
    };
    if (!save.run())
        return;

    if (ui::msgBox(m_kind.printQuestion, ui::MsgButtons::YesNo, ui::MsgIcon::Question, AlertTitle,
                   this) == ui::MsgAnswer::Yes)
        core::guarded([this] { printSalary(); });
    SetMode(core::Mode::New);
    focusIfEnabled(TxtStaffID, true);
}

void PayWindow::BtnOpen_Click() {
    const PayChoice chosen = m_kind.openSearch(this);
    if (chosen.staff.isEmpty())
        return;
    TxtStaffID->SetText(chosen.staff);
    DtpMonth->setValue(chosen.month);
    LoadSalary();
}

bool PayWindow::LoadSalary() {
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    // The header as it stands before anything of the pay is read.
    QVariantHash loaded =
        core::DocumentSave::snapshot(conn, m_kind.headerTable, PayKey, {staff, month});
    db::Recordset rs = conn.execute(m_kind.headerSql, {staff, month});
    if (rs.recordCount() <= 0) {
        // Removed by another window since it was listed: nothing of it, or
        // of the pay shown before, may stand under this code.
        SetMode(core::Mode::New);
        ui::msgBox(QStringLiteral("This salary is no longer saved."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
        return false;
    }
    m_details.fill(rs);
    detailsShown(rs);
    m_amounts.fill(rs);
    if (Grid) {
        db::Recordset lines =
            conn.execute(m_kind.storedLinesSql, {staff, month, month.addMonths(1)});
        fillLines(lines);
        m_generated = false;
    }
    m_loaded = std::move(loaded);
    m_loadedStaff = staff;
    m_loadedMonth = month;
    CalcTotals();
    SetMode(core::Mode::Opened);
    return true;
}

void PayWindow::BtnDelete_Click() {
    if (viewOnly() || GetMode() != core::Mode::Opened)
        return;
    const db::Params key{staffCode(), salaryMonth()};
    const char* deleteOf = "DELETE FROM %1 WHERE StaffID = ? AND SalaryMonth = ?";
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = m_kind.menuKey;
    if (Grid)
        removal.statements.append({ofKey(deleteOf, m_kind.bodyTable), key});
    removal.statements.append({ofKey(deleteOf, m_kind.headerTable), key});
    removal.grid = Grid;
    if (!removal.run())
        return;
    ClearControls();
    SetMode(core::Mode::New);
}

void PayWindow::BtnPrint_Click() {
    printSalary();
}

void PayWindow::printSalary() {
    // The saved rows, not the window: after a save it prints what was stored.
    db::Recordset rs =
        core::connection().execute(m_kind.statementSql, {staffCode(), salaryMonth()});
    printPayStatement(m_kind.statement(), rs, m_kind.copies, this);
}

// ---------------------------------------------------------------- keys and closing

void PayWindow::Form_KeyDown(int& keyCode, int shift) {
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0)
        return;
    if (shift == ui::ShiftMask::Ctrl && keyCode == 'G') {
        keyCode = 0;
        if (BtnGenerate->isVisibleTo(this) && BtnGenerate->isEnabled())
            core::guarded([this] { BtnGenerate_Click(); });
        return;
    }
    if (shift == 0 && keyCode == ui::Key::F1 && focus().activeControl() == TxtStaffID) {
        keyCode = 0;
        m_staffRow->F1();
    }
}

} // namespace dealdesk
