#include "tools/scriptrun/FrmExecuteScript.h"

#include "db/Connection.h"
#include "server/Routines.h"
#include "tools/common/Centred.h"
#include "tools/common/PasswordSetting.h"
#include "tools/common/WindowParts.h"
#include "tools/scriptrun/FrmExecuteSQLStatement.h"
#include "tools/scriptrun/PasswordPrompt.h"
#include "tools/scriptrun/ScriptRun.h"
#include "ui/Guarded.h"
#include "ui/Hourglass.h"
#include "ui/MessageBoxService.h"
#include "ui/ModalService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace scriptrun {

namespace {} // namespace

FrmExecuteScript::FrmExecuteScript(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_backend(options.backend)
    , m_server(options.dataFolder, &server::Routines::attach)
    , m_statementPasswordHash(options.statementPasswordHash) {
    setObjectName(QStringLiteral("FrmExecuteScript"));
    setWindowTitle(QStringLiteral("Execute Script"));
    setFixedSize(ui::px(9945), ui::px(6765));

    Label1 = tools::label(this, QStringLiteral("User ID"), 60, 75, 900, 210);
    TxtUid = tools::place(new QLineEdit(this), 60, 330, 1965, 330);
    Label2[0] = tools::label(this, QStringLiteral("Password"), 2070, 75, 900, 210);
    TxtPwd = tools::place(new QLineEdit(this), 2070, 330, 1965, 330);
    TxtPwd->setEchoMode(QLineEdit::Password);
    Label3 = tools::label(this, QStringLiteral("Server"), 4065, 75, 900, 210);
    TxtServer =
        tools::place(new QLineEdit(dbserver::DatabaseServer::local(), this), 4065, 330, 1965, 330);
    Command2 = tools::place(new QPushButton(QStringLiteral("Connect"), this), 6150, 360, 1230, 375);
    Label2[1] = tools::label(this, QStringLiteral("Database:"), 7530, 75, 855, 255);
    CmbDB = tools::place(new QComboBox(this), 7500, 330, 2265, 315);
    Text1 = tools::place(new QPlainTextEdit(this), 60, 795, 9840, 5505);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Frame1 =
        tools::place(new QGroupBox(QStringLiteral("Query Results"), this), 75, 3090, 9810, 3210);
    Text2 = tools::place(new QPlainTextEdit(Frame1), 15, 375, 9750, 2790);
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #E0E0E0; }"));
    Command4 = tools::place(new QPushButton(QStringLiteral("\u00D7"), Frame1), 9480, 105, 270, 285);
    Command4->setToolTip(QStringLiteral("Hide the results"));
    Frame1->hide();

    Command3 = tools::place(new QPushButton(QStringLiteral("Execute SQL Statement..."), this), 60,
                            6330, 2190, 405);
    Command1 =
        tools::place(new QPushButton(QStringLiteral("Execute"), this), 8655, 6330, 1245, 405);
    tools::centreOnScreen(*this);

    tools::onEvent(Command2, &QPushButton::clicked, this, &FrmExecuteScript::Command2_Click);
    // Only a choice the user makes; Connect makes its own.
    tools::onEvent(CmbDB, &QComboBox::activated, this, &FrmExecuteScript::CmbDB_Click);
    tools::onEvent(Command1, &QPushButton::clicked, this, &FrmExecuteScript::Command1_Click);
    tools::onEvent(Command4, &QPushButton::clicked, this, &FrmExecuteScript::Command4_Click);
    tools::onEvent(Command3, &QPushButton::clicked, this, &FrmExecuteScript::Command3_Click);
}

FrmExecuteScript::~FrmExecuteScript() = default;

void FrmExecuteScript::closeEvent(QCloseEvent* event) {
    if (m_statement)
        m_statement->close();
    QWidget::closeEvent(event);
}

void FrmExecuteScript::Command2_Click() {
    // The list names the databases of the server connected to, and of no
    // other: it is emptied before the login, which may fail.
    m_server.disconnect();
    CmbDB->clear();
    const dbserver::Login login{.backend = m_backend,
                                .server = TxtServer->text(),
                                .user = TxtUid->text(),
                                .password = TxtPwd->text()};
    QStringList names;
    try {
        m_server.connect(login);
        names = m_server.databases();
    } catch (...) {
        m_server.disconnect();
        throw;
    }
    CmbDB->addItems(names);
    if (CmbDB->count() > 0) {
        CmbDB->setCurrentIndex(0);
        // As a click on the list would: its failure is told, the login stays.
        ui::guarded([&] { CmbDB_Click(); });
    }
    ui::msgBox(QStringLiteral("Connection Established"), ui::MsgButtons::Ok, ui::MsgIcon::None,
               QString(), this);
}

void FrmExecuteScript::CmbDB_Click() {
    m_server.use(CmbDB->currentText());
}

void FrmExecuteScript::Command1_Click() {
    ScriptRun::Counts counts;
    {
        const ui::Hourglass hourglass;
        Text2->clear();
        Frame1->show();
        for (const QString& piece : ScriptRun::pieces(Text1->toPlainText())) {
            ++counts.run;
            try {
                m_server.connection().executeStatements(piece);
            } catch (...) {
                ++counts.failed;
                Text2->moveCursor(QTextCursor::End);
                Text2->insertPlainText(ScriptRun::failureEntry(ui::currentFailure(), piece));
            }
        }
    }
    ui::msgBox(ScriptRun::countsMessage(counts), ui::MsgButtons::Ok, ui::MsgIcon::None, QString(),
               this);
    if (counts.failed == 0)
        Frame1->hide();
}

void FrmExecuteScript::Command4_Click() {
    Frame1->hide();
}

void FrmExecuteScript::Command3_Click() {
    PasswordPrompt prompt(this);
    ui::showModal(&prompt, this);
    if (prompt.result() != QDialog::Accepted ||
        !tools::PasswordSetting::matches(prompt.entry(), m_statementPasswordHash))
        return;
    if (!m_statement)
        // A window of this one's, over it.
        m_statement = std::make_unique<FrmExecuteSQLStatement>(m_server, this);
    m_statement->show();
    m_statement->raise();
    m_statement->activateWindow();
}

} // namespace scriptrun
