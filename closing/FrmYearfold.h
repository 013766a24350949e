#pragma once

#include "closing/ClosingButton.h"
#include "closing/ClosingSink.h"
#include "db/Backend.h"
#include "dbserver/DatabaseServer.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class DatePicker;
}

namespace closing {

// The closing window: log in to a server, choose the current and the
// previous year's database and the closing date, and run Current, Previous
// or History. Each run's failures stand in the results box; the progress
// message and counter show how far it is, repainted while it runs. A run
// takes the window's values at its start, and Connect and the three buttons
// stay disabled until it ends, so that no second run starts inside it.
class FrmYearfold : public QWidget, private ClosingSink {
    Q_OBJECT
public:
    // What the program is started with: the server kind, the data folder
    // "(local)" names on SQLite, and the default login name.
    struct Options {
        db::Backend backend = db::Backend::Sqlite;
        QString localFolder;
        QString user = QStringLiteral("sa");
    };

    explicit FrmYearfold(const Options& options, QWidget* parent = nullptr);
    ~FrmYearfold() override;

    QLabel* Label1 = nullptr;
    QLineEdit* TxtUid = nullptr;
    std::array<QLabel*, 4> Label2{};
    QLineEdit* TxtPwd = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtServer = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* CmbPDB = nullptr;
    QPushButton* BtnPrevious = nullptr;
    QComboBox* CmbCDB = nullptr;
    QPushButton* BtnCurrent = nullptr;
    QPushButton* BtnHistory = nullptr;
    ui::DatePicker* DtpClosingDate = nullptr;
    QFrame* Frame3 = nullptr;
    QRadioButton* OptLastPrice = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* LblMSG = nullptr;
    QLabel* LblCounter = nullptr;

    // The program's one connection: the server logged in to and the
    // database a run made current.
    dbserver::DatabaseServer& ClosingConnection() { return m_server; }

    void Command2_Click();
    void BtnCurrent_Click();
    void BtnPrevious_Click();
    void BtnHistory_Click();
    void Command4_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void progress(const QString& message) override;
    void counter(const QString& text) override;
    void failure(const QString& description) override;
    void message(const QString& text) override;

    void runButton(ClosingButton button);
    void setRunning(bool running);

    db::Backend m_backend;
    dbserver::DatabaseServer m_server;
    bool m_running = false;
    bool m_centred = false;
};

} // namespace closing
