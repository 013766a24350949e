#pragma once

#include "db/Backend.h"
#include "dbserver/DatabaseServer.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace attach {

// The attach window: log in to a server, then attach a database's files to
// it under a name, or detach a database from it (see
// dbserver::DatabaseServer::attach for what that is on each server).
class Form1 : public QWidget {
    Q_OBJECT
public:
    struct Options {
        db::Backend backend = db::Backend::Sqlite;
        // The data folder that "(local)" stands for on SQLite.
        QString dataFolder;
        // The program's folder, where the default database files lie.
        QString programFolder;
    };

    explicit Form1(const Options& options, QWidget* parent = nullptr);
    ~Form1() override;

    std::array<QLabel*, 2> Label1{};
    QLineEdit* TxtUid = nullptr;
    std::array<QLabel*, 1> Label2{};
    QLineEdit* TxtPwd = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtServer = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* TxtLDFFile = nullptr;
    QLineEdit* TxtMDFFile = nullptr;
    QPushButton* BtnMDF = nullptr;
    QLineEdit* TxtAttach = nullptr;
    QPushButton* BtnAttach = nullptr;
    QPushButton* BtnDetach = nullptr;

    // The window's connection, opened by Connect.
    dbserver::DatabaseServer& CN() { return m_server; }

    // Connects (an open connection is closed first) and fills the default
    // file and database names, replacing what the boxes held.
    void Command2_Click();
    // The chosen file is the data file; a name ending in "_Data.mdf" gives
    // its log file's name too. Cancel changes nothing.
    void BtnMDF_Click();
    void BtnAttach_Click();
    void BtnDetach_Click();

private:
    db::Backend m_backend;
    QString m_programFolder;
    dbserver::DatabaseServer m_server;
};

} // namespace attach
