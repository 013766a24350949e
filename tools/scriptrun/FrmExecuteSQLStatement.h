#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace dbserver {
class DatabaseServer;
}
namespace tools {
class ResultGrid;
}

namespace scriptrun {

// The statement window: one statement, typed and run on the script window's
// connection and current database, its rows in the grid. The statement runs
// as typed, with the rights of the connection's login.
class FrmExecuteSQLStatement : public QWidget {
    Q_OBJECT
public:
    // `server` is the program's connection; it outlives the window.
    explicit FrmExecuteSQLStatement(dbserver::DatabaseServer& server, QWidget* parent = nullptr);
    ~FrmExecuteSQLStatement() override;

    QPlainTextEdit* Text1 = nullptr;
    tools::ResultGrid* DataGrid1 = nullptr;
    QPushButton* Command1 = nullptr;

    // A failure (a statement the server refuses, no connection) is told in
    // a plain message box; the grid keeps what it showed.
    void Command1_Click();

private:
    dbserver::DatabaseServer& m_server;
};

} // namespace scriptrun
