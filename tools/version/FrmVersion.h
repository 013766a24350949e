#pragma once

#include "dbserver/DatabaseServer.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace tools {
class ResultGrid;
}

namespace version {

// The version viewer: the database's version table or its update history,
// for the database that the first line of Config.ini names. The window
// connects once, when it loads, and the grid only shows the rows.
class FrmVersion : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Where Config.ini lies: the program's folder.
        QString folder;
        // The data folder that "(local)" stands for on SQLite.
        QString dataFolder;
        dbserver::Login login;
    };

    explicit FrmVersion(Options options, QWidget* parent = nullptr);
    ~FrmVersion() override;

    QComboBox* Cmbtable = nullptr;
    QLabel* LblDataBaseName = nullptr;
    tools::ResultGrid* DataGrid1 = nullptr;
    QPushButton* CmdRefresh = nullptr;
    QPushButton* CmdClose = nullptr;

    // The program's start: fills the list (on "Last Update"), reads the
    // database's name, connects, shows the name and the chosen view. A
    // failure is reported and ends the loading, except that of the
    // connection, after which the loading goes on (and so fails once more).
    void Form_Load();
    // Opens the program's connection.
    void OpenConnection();
    // Shows the view chosen in Cmbtable; while the list shows neither
    // choice, the view last shown.
    void ShowVersionTable();

    void Cmbtable_Click();
    void CmdRefresh_Click();
    void CmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class View { Version, LastUpdate };

    Options m_options;
    QString m_database;
    dbserver::DatabaseServer m_server;
    View m_view = View::LastUpdate;
};

} // namespace version
