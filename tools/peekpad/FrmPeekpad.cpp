#include "tools/peekpad/FrmPeekpad.h"

#include "db/Connection.h"
#include "server/Routines.h"
#include "tools/common/PasswordSetting.h"
#include "tools/common/ResultGrid.h"
#include "tools/common/WindowParts.h"
#include "ui/Guarded.h"
#include "ui/MessageBoxService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace peekpad {

namespace {

QPushButton* button(QWidget* parent, const QString& caption, int left) {
    auto* b = tools::place(new QPushButton(caption, parent), left, 5640, 1275, 420);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    b->setFont(font);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: #E0E0E0; color: black; }"));
    return b;
}

// A statement may run for minutes; the server ends it after five.
void prepareConnection(db::Connection& conn) {
    server::Routines::attach(conn);
    if (conn.backend() == db::Backend::Postgres)
        conn.execute(QStringLiteral("SET statement_timeout = 300000"));
}

} // namespace

FrmPeekpad::FrmPeekpad(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_server(options.dataFolder, &prepareConnection)
    , m_queryPasswordHash(options.queryPasswordHash) {
    setObjectName(QStringLiteral("FrmPeekpad"));
    setWindowTitle(QStringLiteral("Show Query"));
    resize(ui::px(10230), ui::px(6480));

    TxtQuery = tools::place(new QPlainTextEdit(this), 0, 120, 9975, 2175);
    Grid = tools::place(new tools::ResultGrid(this), 0, 2280, 9975, 2655);
    lblLabels[1] = tools::label(this, QStringLiteral("Password"), 3953, 5040, 690, 195);
    lblLabels[1]->adjustSize();
    txtPassword = tools::place(new QLineEdit(this), 3953, 5250, 2325, 345);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(50);
    BtnExecuteQuery = button(this, QStringLiteral("Execute"), 3158);
    BtnClear = button(this, QStringLiteral("Clear"), 4478);
    BtnClose = button(this, QStringLiteral("Close"), 5798);

    tools::onEvent(BtnExecuteQuery, &QPushButton::clicked, this,
                   &FrmPeekpad::BtnExecuteQuery_Click);
    tools::onEvent(BtnClear, &QPushButton::clicked, this, &FrmPeekpad::BtnClear_Click);
    tools::onEvent(BtnClose, &QPushButton::clicked, this, &FrmPeekpad::BtnClose_Click);
    // F5 runs the query from wherever the focus is in the window.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    tools::onEvent(f5, &QShortcut::activated, this, &FrmPeekpad::BtnExecuteQuery_Click);
}

FrmPeekpad::~FrmPeekpad() {
    // The rows shown go before the connection they came from.
    Grid->clearRows();
}

void FrmPeekpad::BtnExecuteQuery_Click() {
    const QString query = TxtQuery->toPlainText();
    if (query.trimmed().isEmpty())
        return;
    if (!tools::PasswordSetting::matches(txtPassword->text(), m_queryPasswordHash)) {
        ui::msgBox(QStringLiteral("Incorrect Password."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Exclamation, QStringLiteral("Alert"), this);
        return;
    }
    Grid->run(m_server.connection(), query, this);
}

void FrmPeekpad::BtnClear_Click() {
    TxtQuery->clear();
    Grid->clearRows();
}

void FrmPeekpad::BtnClose_Click() {
    close();
}

} // namespace peekpad
