#include "core/search/SearchWindow.h"

#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "ui/Hourglass.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/LineGridColumn.h"
#include "ui/LineGridList.h"
#include "ui/ModalService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <stdexcept>

namespace core {

namespace {

// Rows read before a list is first shown: more than a screen holds.
constexpr int FirstRows = 100;
// How long each part of the rest is read before events are seen to.
constexpr int ReadingSliceMs = 25;

bool isLetterOrDigit(int ascii) {
    return (ascii >= '0' && ascii <= '9') || (ascii >= 'A' && ascii <= 'Z') ||
           (ascii >= 'a' && ascii <= 'z');
}

// The typed text as the number a numeric column is compared with.
QVariant typedNumber(const QString& text) {
    bool ok = false;
    const qlonglong whole = text.trimmed().toLongLong(&ok);
    if (ok)
        return whole;
    const double real = text.trimmed().toDouble(&ok);
    if (ok)
        return real;
    throw std::runtime_error("Type mismatch: \"" + text.toStdString() + "\" is not a number");
}

// A list shown with some columns displayed in the window's own form.
class DisplayedList final : public ui::LineGridSource {
public:
    DisplayedList(db::Recordset list, QList<std::function<QVariant(const QVariant&)>> byColumn)
        : m_list(std::move(list))
        , m_byColumn(std::move(byColumn)) {}
    int rowCount() const override { return m_list.rowCount(); }
    QStringList columnNames() const override { return m_list.columnNames(); }
    QVariant value(int row, int column) const override {
        const QVariant v = m_list.value(row, column);
        const auto& show = m_byColumn.at(column);
        return show && !v.isNull() ? show(v) : v;
    }
    int currentRow() const override { return m_list.currentRow(); }
    void setCurrentRow(int row) override { m_list.setCurrentRow(row); }

private:
    db::Recordset m_list;
    QList<std::function<QVariant(const QVariant&)>> m_byColumn;
};

} // namespace

SearchWindow::SearchWindow(QWidget* parent, int widthTwips, int heightTwips)
    : ui::FrameWindow(ui::FrameKind::Search, parent, widthTwips, heightTwips)
    , m_grid(new ui::LineGrid(this))
    , m_btnSelect(new QPushButton(QStringLiteral("Select"), this))
    , m_btnClose(new QPushButton(QStringLiteral("Close"), this))
    , m_lblTitle(new QLabel(this))
    , m_lblReading(new QLabel(QStringLiteral("Still reading the list..."), this))
    , m_reading(new QTimer(this)) {
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_lblTitle->setObjectName(QStringLiteral("LblTitle"));
    QFont heading = m_lblTitle->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    m_lblTitle->setFont(heading);
    // Clear of the corner images on the right.
    m_lblTitle->setGeometry(ui::px(240), ui::px(120), ui::px(4200), ui::px(360));
    m_btnSelect->setObjectName(QStringLiteral("BtnSelect"));
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    // Enter belongs to the window (Select), never to a default button.
    m_btnSelect->setAutoDefault(false);
    m_btnClose->setAutoDefault(false);
    connect(m_btnSelect, &QPushButton::clicked, this, &SearchWindow::Select);
    connect(m_btnClose, &QPushButton::clicked, this, &SearchWindow::Close);
    connect(m_grid, &ui::LineGrid::DblClick, this, [this] {
        if (hasRows())
            Select();
    });
    connect(m_grid, &ui::LineGrid::KeyPress, this, &SearchWindow::gridKeyPress);
    placeGrid(ui::px(240), ui::px(1500), width() - ui::px(480), height() - ui::px(2400));
    placeButtons(height() - ui::px(750));
    m_lblReading->setObjectName(QStringLiteral("LblReading"));
    m_lblReading->hide();
    placeReadingLabel();
    // Each part of a long list is read once the events waiting are seen to,
    // so typing and painting go on meanwhile.
    m_reading->setSingleShot(true);
    m_reading->setInterval(0);
    connect(m_reading, &QTimer::timeout, this, &SearchWindow::readOn);
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::SetTitle(const QString& text) {
    SetWindowText(text);
    m_lblTitle->setText(text);
    placeReadingLabel();
}

void SearchWindow::placeReadingLabel() {
    // Beside the heading, clear of whatever a search places below it.
    const int x = m_lblTitle->x() +
                  m_lblTitle->fontMetrics().horizontalAdvance(m_lblTitle->text()) + ui::px(240);
    m_lblReading->setGeometry(x, m_lblTitle->y(), ui::px(3000), m_lblTitle->height());
}

QLabel* SearchWindow::addCaption(QWidget* box, const QString& text, bool urdu) {
    auto* label = new QLabel(text, this);
    label->setObjectName(box->objectName() + QStringLiteral("Caption"));
    if (urdu) {
        label->setFont(QFont(QString::fromLatin1(ui::UrduFontFamily), 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    const int height = ui::px(420);
    label->setGeometry(box->x(), box->y() - height - ui::px(15), box->width(), height);
    m_captions.insert(box, label);
    return label;
}

QLabel* SearchWindow::captionOf(const QWidget* box) const {
    return m_captions.value(box, nullptr);
}

bool SearchWindow::showModal(QWidget* owner) {
    return ui::showModal(this, owner);
}

std::optional<qlonglong> SearchWindow::branchLimit(const QString& branchCode) {
    const QString code = branchCode.trimmed();
    if (code == QLatin1String("0"))
        return std::nullopt;
    bool ok = false;
    const qlonglong number = code.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("Type mismatch: the branch code \"" + branchCode.toStdString() +
                                 "\" is not a number");
    return number;
}

int SearchWindow::rowCount() const {
    return m_list.isOpen() ? m_list.recordCount() : 0;
}

void SearchWindow::placeGrid(int x, int y, int w, int h) {
    m_grid->setGeometry(x, y, w, h);
}

void SearchWindow::placeButtons(int y) {
    const int w = ui::px(1200);
    const int h = ui::px(400);
    m_btnClose->setGeometry(width() - ui::px(240) - w, y, w, h);
    m_btnSelect->setGeometry(m_btnClose->x() - ui::px(120) - w, y, w, h);
}

void SearchWindow::Select() {
    guarded([this] {
        completeList();
        if (!hasRows())
            return;
        takeRow();
        endSelect();
    });
}

void SearchWindow::Close() {
    guarded([this] {
        clearOutputs();
        endClose();
    });
}

void SearchWindow::endSelect() {
    Unload();
}

void SearchWindow::endClose() {
    Unload();
}

void SearchWindow::Unload() {
    close(); // closeEvent lets go of the list
}

void SearchWindow::openList(const QString& sql, const db::Params& params) {
    ui::Hourglass wait;
    // A list half read is no list to fall back on, and reading its rest only
    // to drop it would keep the user waiting.
    if (m_readingList)
        dropList();
    db::Recordset fresh = db::Recordset::openReading(connection(), sql, params, FirstRows);
    fresh.moveFirst();
    if (m_display.isEmpty()) {
        m_grid->bind(ui::gridSource(fresh)); // throws before anything changes
    } else {
        QList<CellDisplay> byColumn;
        for (const QString& name : fresh.columnNames())
            byColumn.append(m_display.value(name.toUpper()));
        m_grid->bind(std::make_shared<DisplayedList>(fresh, std::move(byColumn)));
    }
    m_list = fresh;
    m_grid->moveFirst();
    selectCurrentOnly();
    if (m_list.isComplete()) {
        endReading();
        listRead();
    } else {
        startReading();
    }
}

void SearchWindow::dropList() {
    endReading();
    m_grid->removeAll();
    m_list = db::Recordset(); // a read still going stops with its last copy
}

void SearchWindow::startReading() {
    m_readingList = true;
    m_lblReading->show();
    setCursor(Qt::BusyCursor);
    m_reading->start();
}

void SearchWindow::endReading() {
    m_readingList = false;
    m_reading->stop();
    m_lblReading->hide();
    unsetCursor();
}

void SearchWindow::readOn() {
    if (!m_readingList)
        return;
    guarded([this] {
        bool done = false;
        try {
            done = m_list.readOn(ReadingSliceMs);
        } catch (...) {
            // Part of a list must not pass for the whole of it.
            dropList();
            throw;
        }
        m_grid->takeNewRows();
        if (!done) {
            m_reading->start();
            return;
        }
        endReading();
        listRead();
    });
}

void SearchWindow::completeList() {
    if (!m_readingList)
        return;
    ui::Hourglass wait;
    try {
        m_list.complete();
    } catch (...) {
        dropList();
        throw;
    }
    m_grid->takeNewRows();
    endReading();
    listRead();
}

void SearchWindow::setCellDisplay(const QString& column, CellDisplay display) {
    m_display.insert(column.toUpper(), std::move(display));
}

SearchWindow::CellDisplay SearchWindow::dateDisplay(const QString& format) {
    return [format](const QVariant& v) -> QVariant {
        QDate d;
        if (v.metaType().id() == QMetaType::QDate)
            d = v.toDate();
        else if (v.metaType().id() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else
            d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d.toString(format)) : v;
    };
}

void SearchWindow::quickFind(const QString& text, const FindRule& rule) {
    completeList();
    if (!hasRows())
        return;
    if (text.trimmed().isEmpty()) {
        m_grid->moveFirst();
    } else {
        const QVariant value = rule.number ? typedNumber(text) : QVariant(text);
        if (m_list.find(rule.column, rule.match, value, rule.compare))
            m_grid->syncCurrentRow();
        else
            m_grid->moveLast();
    }
    selectCurrentOnly();
}

void SearchWindow::selectCurrentOnly() {
    m_grid->clearSelectedRows();
    if (m_grid->currentRow() >= 0)
        m_grid->addSelectedRow(m_grid->bookmark());
}

void SearchWindow::setGridTypingBox(QWidget* box, std::function<void(const QString&)> setText) {
    m_typingBox = box;
    m_setTypingText = std::move(setText);
}

void SearchWindow::addDownToGrid(QWidget* box) {
    m_downToGrid.append(box);
}

bool SearchWindow::focusIn(const QWidget* box) const {
    const QWidget* f = QApplication::focusWidget();
    return box && f && (f == box || box->isAncestorOf(f));
}

void SearchWindow::gridKeyPress(int& keyAscii) {
    if (!isLetterOrDigit(keyAscii) || !m_typingBox)
        return;
    const QString typed{QChar(char16_t(keyAscii))};
    keyAscii = 0;
    // The focus first, so that the box's select-all on entry does not leave
    // the character selected, to be replaced by the next one typed.
    m_typingBox->setFocus(Qt::OtherFocusReason);
    guarded([&] { m_setTypingText(typed); });
}

void SearchWindow::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::Key::Return) {
        keyCode = 0;
        Select();
    } else if (keyCode == ui::Key::Escape) {
        keyCode = 0;
        Close();
    } else if (keyCode == ui::Key::Down) {
        for (const QPointer<QWidget>& box : m_downToGrid) {
            if (focusIn(box)) {
                keyCode = 0;
                m_grid->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    ui::FrameWindow::Form_KeyDown(keyCode, shift);
}

void SearchWindow::showEvent(QShowEvent* event) {
    // Centred on the asking window at every showing: the one instance serves
    // many windows.
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    ui::FrameWindow::showEvent(event);
    if (!m_loaded && !event->spontaneous()) {
        m_loaded = true;
        guarded([this] { Form_Load(); });
    }
}

void SearchWindow::closeEvent(QCloseEvent* event) {
    ui::FrameWindow::closeEvent(event);
    if (event->isAccepted() && m_loaded) {
        m_loaded = false;
        dropList();
    }
}

} // namespace core
