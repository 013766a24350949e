#include "tools/scriptrun/FrmExecuteSQLStatement.h"

#include "db/Error.h"
#include "dbserver/DatabaseServer.h"
#include "tools/common/Centred.h"
#include "tools/common/ResultGrid.h"
#include "tools/common/WindowParts.h"
#include "ui/Guarded.h"
#include "ui/MessageBoxService.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace scriptrun {

namespace {} // namespace

FrmExecuteSQLStatement::FrmExecuteSQLStatement(dbserver::DatabaseServer& server, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_server(server) {
    setObjectName(QStringLiteral("FrmExecuteSQLStatement"));
    setWindowTitle(QStringLiteral("Execute SQL Statements"));
    setFixedSize(ui::px(9945), ui::px(6765));
    Text1 = tools::place(new QPlainTextEdit(this), 0, 0, 9930, 2070);
    DataGrid1 = tools::place(new tools::ResultGrid(this), 30, 2115, 9930, 3735);
    Command1 =
        tools::place(new QPushButton(QStringLiteral("Execute"), this), 8685, 5895, 1215, 495);
    tools::centreOnScreen(*this);
    tools::onEvent(Command1, &QPushButton::clicked, this, &FrmExecuteSQLStatement::Command1_Click);
}

FrmExecuteSQLStatement::~FrmExecuteSQLStatement() = default;

void FrmExecuteSQLStatement::Command1_Click() {
    try {
        DataGrid1->run(m_server.connection(), Text1->toPlainText(), this);
    } catch (const db::Error& e) {
        ui::msgBox(e.text(), ui::MsgButtons::Ok, ui::MsgIcon::None, QString(), this);
    }
}

} // namespace scriptrun
