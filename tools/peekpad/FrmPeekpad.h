#pragma once

#include "dbserver/DatabaseServer.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tools {
class ResultGrid;
}

namespace peekpad {

// The query window: a user who knows the query password types a statement,
// runs it (Execute or F5, anywhere in the window) against the program's one
// connection, and sees its rows in the grid. The text runs as typed, with
// the rights of the connection's login.
class FrmPeekpad : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The data folder that the server name "(local)" stands for on SQLite.
        QString dataFolder;
        // The hash of the query password (see tools::PasswordSetting).
        QString queryPasswordHash;
    };

    explicit FrmPeekpad(const Options& options, QWidget* parent = nullptr);
    ~FrmPeekpad() override;

    QPlainTextEdit* TxtQuery = nullptr;
    tools::ResultGrid* Grid = nullptr;
    std::array<QLabel*, 2> lblLabels{}; // index 1 only, as the window was drawn
    QLineEdit* txtPassword = nullptr;
    QPushButton* BtnExecuteQuery = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnClose = nullptr;

    // The program's connection, opened by ConnectDatabase.
    dbserver::DatabaseServer& connection() { return m_server; }

    // A query of blanks only does nothing, not even the password check; a
    // wrong password is told and nothing runs.
    void BtnExecuteQuery_Click();
    // Empties the query and the grid; the password stays.
    void BtnClear_Click();
    void BtnClose_Click();

private:
    dbserver::DatabaseServer m_server;
    QString m_queryPasswordHash;
};

} // namespace peekpad
