#include "entry/customers/SchConvertArea.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/SearchBoxes.h"
#include "core/SearchQuery.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"
#include "urdu/UrduText.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace dealdesk {

namespace {

// Where the first blank of a number stands (0 when there is none); the
// engines name the function differently.
QString firstBlank(const db::Dialect& dialect, const QString& column) {
    return dialect.backend() == db::Backend::Postgres
               ? QStringLiteral("strpos(%1, ' ')").arg(column)
               : QStringLiteral("instr(%1, ' ')").arg(column);
}

// An account number's area code: the text before its first blank.
QString areaPart(const db::Dialect& dialect, const QString& column) {
    const QString blank = firstBlank(dialect, column);
    return QStringLiteral("CASE WHEN %1 > 0 THEN substr(%2, 1, %1 - 1) ELSE %2 END")
        .arg(blank, column);
}

// Its card number: the text after that blank.
QString cardPart(const db::Dialect& dialect, const QString& column) {
    const QString blank = firstBlank(dialect, column);
    return QStringLiteral("CASE WHEN %1 > 0 THEN substr(%2, %1 + 1) ELSE '' END")
        .arg(blank, column);
}

QLabel* caption(QWidget* parent, const char* keys, int left, int top, int width) {
    auto* l = new QLabel(urdu::type(QString::fromLatin1(keys)), parent);
    QFont f(QString::fromLatin1(ui::UrduFontFamily));
    f.setPointSizeF(12);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(ui::px(left), ui::px(top), ui::px(width), ui::px(420));
    return l;
}

} // namespace

QString SchConvertArea::conversionSelect(const db::Dialect& dialect) {
    const QString from = QStringLiteral("c.FromInsCustomerID");
    const QString to = QStringLiteral("c.ToInsCustomerID");
    return QStringLiteral("SELECT %1 AS PrevAreaCode, %2 AS PrevCardNo, h.Name AS Name, "
                          "c.TotalAmount AS Total, c.FromAmount AS Previous, "
                          "%3 AS NewAreaCode, %4 AS NewCardNo, c.ToAmount AS Remain, "
                          "c.ToDate AS ToDate, c.FromInsCustomerID AS FromInsCustomerID, "
                          "c.ToInsCustomerID AS ToInsCustomerID "
                          "FROM ConvertArea c "
                          "INNER JOIN InsCustomerHeader h ON h.InsCustomerID = c.FromInsCustomerID")
        .arg(areaPart(dialect, from), cardPart(dialect, from), areaPart(dialect, to),
             cardPart(dialect, to));
}

SchConvertArea::SchConvertArea()
    : m_txtPrevAreaCode(new inkfield::Txt(this))
    , m_txtPrevCardNo(new inkfield::Txt(this))
    , m_txtName(new inkfield::UTxt(this))
    , m_dtpFrom(new ui::DatePicker(this))
    , m_dtpTo(new ui::DatePicker(this)) {
    setObjectName(QStringLiteral("SchConvertArea"));
    m_txtPrevAreaCode->setObjectName(QStringLiteral("TxtPrevAreaCode"));
    m_txtPrevCardNo->setObjectName(QStringLiteral("TxtPrevCardNo"));
    m_txtName->setObjectName(QStringLiteral("TxtName"));
    m_dtpFrom->setObjectName(QStringLiteral("DtpFrom"));
    m_dtpTo->setObjectName(QStringLiteral("DtpTo"));
    m_dtpFrom->setCustomFormat(QStringLiteral("dd-MM-yyyy"));
    m_dtpTo->setCustomFormat(QStringLiteral("dd-MM-yyyy"));

    // Right to left: the old area and card, the name, then the range.
    const int captionTop = 480, boxTop = 960;
    caption(this, "pranaa ilaqh", 10200, captionTop, 1500);
    m_txtPrevAreaCode->setGeometry(ui::px(10200), ui::px(boxTop), ui::px(1500), ui::px(480));
    caption(this, "pranaa kard", 8580, captionTop, 1500);
    m_txtPrevCardNo->setGeometry(ui::px(8580), ui::px(boxTop), ui::px(1500), ui::px(480));
    caption(this, "nam", 4500, captionTop, 3960);
    m_txtName->setGeometry(ui::px(4500), ui::px(boxTop), ui::px(3960), ui::px(480));
    caption(this, "sE", 2340, captionTop, 1900);
    m_dtpFrom->setGeometry(ui::px(2340), ui::px(boxTop), ui::px(1900), ui::px(420));
    caption(this, "tk", 240, captionTop, 1900);
    m_dtpTo->setGeometry(ui::px(240), ui::px(boxTop), ui::px(1900), ui::px(420));
    core::setBoxMaxLength(m_txtPrevAreaCode, 5);
    core::setBoxMaxLength(m_txtPrevCardNo, 5);

    focus().add(m_txtPrevAreaCode, 0);
    focus().add(m_txtPrevCardNo, 1);
    focus().add(m_txtName, 2);
    focus().add(m_dtpFrom, 3);
    focus().add(m_dtpTo, 4);
    focus().add(Grid(), 5);
    focus().add(BtnSelect(), 6);
    focus().add(BtnClose(), 7);

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto column = [](const char* key, const char* keys, int width) {
        return ui::LineGridColumn{.key = QString::fromLatin1(key),
                                  .caption = urdu::type(QString::fromLatin1(keys)),
                                  .widthTwips = width,
                                  .urduCaption = true};
    };
    auto amount = [&](const char* key, const char* keys, int width) {
        ui::LineGridColumn c = column(key, keys, width);
        c.alignment = right;
        return c;
    };
    ui::LineGridColumn name = column("Name", "nam", 3000);
    name.urdu = true;
    Grid()->setColumns({
        amount("Remain", "baqy rqm", 1100),
        column("ToDate", "tarIK", 1200),
        column("NewCardNo", "nya kard", 1000),
        column("NewAreaCode", "nya ilaqh", 1000),
        amount("Previous", "wswl Sdh", 1100),
        amount("Total", "kl rqm", 1100),
        name,
        column("PrevCardNo", "pranaa kard", 1000),
        column("PrevAreaCode", "pranaa ilaqh", 1000),
    });
    setCellDisplay(QStringLiteral("ToDate"), dateDisplay(QStringLiteral("dd-MM-yyyy")));

    auto reload = [this] {
        if (!settingUp())
            core::guarded([this] { LoadList(); });
    };
    core::onBoxChange(m_txtPrevAreaCode, this, reload);
    core::onBoxChange(m_txtPrevCardNo, this, reload);
    core::onBoxChange(m_txtName, this, reload);
    connect(m_dtpFrom, &ui::DatePicker::Change, this, reload);
    connect(m_dtpTo, &ui::DatePicker::Change, this, reload);
    addDownToGrid(m_txtPrevAreaCode);
    setGridTypingBox(m_txtPrevCardNo,
                     [this](const QString& t) { core::setBoxText(m_txtPrevCardNo, t); });
}

void SchConvertArea::Form_Load() {
    clearOutputs();
    {
        SetUp quiet(*this);
        const QDate today = QDate::currentDate();
        m_dtpFrom->setValue(today.addDays(-180));
        m_dtpTo->setValue(today);
        core::setBoxText(m_txtPrevAreaCode, QString());
        core::setBoxText(m_txtPrevCardNo, QString());
        core::setBoxText(m_txtName, QString());
    }
    dropList();
    m_txtPrevAreaCode->setFocus(Qt::OtherFocusReason);
    LoadList();
}

void SchConvertArea::LoadList() {
    const db::Dialect& dialect = core::connection().dialect();
    const QString from = QStringLiteral("c.FromInsCustomerID");
    core::SearchQuery q{conversionSelect(dialect)};
    q.where(QStringLiteral("c.ToDate BETWEEN ? AND ?"), m_dtpFrom->Value(), m_dtpTo->Value());
    // The name is Urdu glyph text: matched exactly, as typed.
    const QString name = core::boxText(m_txtName);
    if (!name.trimmed().isEmpty())
        q.where(dialect.containsExact(QStringLiteral("h.Name")), name);
    // Codes are trimmed and compared without regard to case.
    const QString area = core::boxText(m_txtPrevAreaCode).trimmed();
    if (!area.isEmpty())
        q.where(QStringLiteral("UPPER(%1) = ?").arg(areaPart(dialect, from)), area.toUpper());
    const QString card = core::boxText(m_txtPrevCardNo).trimmed();
    if (!card.isEmpty())
        q.where(QStringLiteral("UPPER(%1) LIKE ?").arg(cardPart(dialect, from)) +
                    db::Dialect::likeEscape(),
                db::Dialect::likeContains(card.toUpper()));
    openList(q.sql(), q.params());
}

void SchConvertArea::takeRow() {
    ParaOutPrevAreaCode = list().text(QStringLiteral("PrevAreaCode"));
    ParaOutPrevCardNo = list().text(QStringLiteral("PrevCardNo"));
}

void SchConvertArea::clearOutputs() {
    ParaOutPrevAreaCode.clear();
    ParaOutPrevCardNo.clear();
}

} // namespace dealdesk
