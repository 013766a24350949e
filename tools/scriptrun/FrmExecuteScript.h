#pragma once

#include "db/Backend.h"
#include "dbserver/DatabaseServer.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace scriptrun {

class FrmExecuteSQLStatement;

// The script window: log in to a server, pick one of its databases, and run
// a script of pieces cut at "GO" lines. Each piece runs by itself; a piece
// that fails is listed in the results box and the run goes on; a message
// then counts the pieces that ran and failed. The statement window, behind
// its password, runs on the same connection.
class FrmExecuteScript : public QWidget {
    Q_OBJECT
public:
    struct Options {
        db::Backend backend = db::Backend::Sqlite;
        // The data folder that "(local)" stands for on SQLite.
        QString dataFolder;
        // The hash of the statement window's password (tools::PasswordSetting).
        QString statementPasswordHash;
    };

    explicit FrmExecuteScript(const Options& options, QWidget* parent = nullptr);
    ~FrmExecuteScript() override;

    QLabel* Label1 = nullptr;
    QLineEdit* TxtUid = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLineEdit* TxtPwd = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtServer = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* CmbDB = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;

    // The program's one connection, shared by both windows.
    dbserver::DatabaseServer& connection() { return m_server; }
    // The one statement window; null until the password first opened it.
    FrmExecuteSQLStatement* statementWindow() const { return m_statement.get(); }

    // Connects (closing any connection first), lists the databases and makes
    // the first current.
    void Command2_Click();
    // Makes the chosen database current; when it cannot be opened, the one
    // that was current stays.
    void CmbDB_Click();
    // Runs the script.
    void Command1_Click();
    void Command4_Click();
    // Asks for the password and opens the statement window; a wrong one (or
    // Cancel) does nothing, without a word.
    void Command3_Click();

protected:
    // The statement window goes with it: the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    db::Backend m_backend;
    dbserver::DatabaseServer m_server;
    QString m_statementPasswordHash;
    std::unique_ptr<FrmExecuteSQLStatement> m_statement;
};

} // namespace scriptrun
