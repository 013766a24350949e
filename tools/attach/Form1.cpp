#include "tools/attach/Form1.h"

#include "tools/common/FileChooser.h"
#include "tools/common/WindowParts.h"
#include "ui/Guarded.h"
#include "ui/MessageBoxService.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace attach {

namespace {

const QString DefaultName = QStringLiteral("Orchardv1");
const QString DefaultDataFile = QStringLiteral("DataBase/Orchardv1_Data.MDF");
const QString DefaultLogFile = QStringLiteral("DataBase/Orchardv1_Log.LDF");
const QString DataSuffix = QStringLiteral("_Data.mdf");
const QString LogSuffix = QStringLiteral("_Log.LDF");

} // namespace

Form1::Form1(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_backend(options.backend)
    , m_programFolder(options.programFolder)
    , m_server(options.dataFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Attach Database"));
    resize(ui::px(7590), ui::px(4095));

    Label1[1] = tools::label(this, QStringLiteral("User ID"), 135, 180, 900, 210);
    TxtUid = tools::place(new QLineEdit(QStringLiteral("sa"), this), 135, 435, 1965, 330);
    Label2[0] = tools::label(this, QStringLiteral("Password"), 2145, 180, 900, 210);
    TxtPwd = tools::place(new QLineEdit(this), 2145, 435, 1965, 330);
    TxtPwd->setEchoMode(QLineEdit::Password);
    Label3 = tools::label(this, QStringLiteral("Server"), 4140, 180, 900, 210);
    TxtServer =
        tools::place(new QLineEdit(dbserver::DatabaseServer::local(), this), 4140, 435, 1965, 330);
    Command2 = tools::place(new QPushButton(QStringLiteral("Connect"), this), 6225, 465, 1230, 375);
    TxtLDFFile = tools::place(new QLineEdit(this), 1590, 1050, 3795, 405);
    TxtLDFFile->setToolTip(
        m_backend == db::Backend::Sqlite
            ? QStringLiteral("The log file: not used, a SQLite database is one file")
            : QStringLiteral("The log file"));
    TxtMDFFile = tools::place(new QLineEdit(this), 1590, 1560, 3795, 405);
    TxtMDFFile->setToolTip(QStringLiteral("The data file"));
    BtnMDF = tools::place(new QPushButton(QStringLiteral("..."), this), 5400, 1560, 435, 405);
    Label1[0] = tools::label(this, QStringLiteral("Attach as :"), 780, 2280, 765, 195);
    Label1[0]->adjustSize();
    TxtAttach = tools::place(new QLineEdit(this), 1620, 2160, 2715, 405);
    BtnAttach =
        tools::place(new QPushButton(QStringLiteral("ATTACH"), this), 1920, 2820, 1605, 615);
    BtnDetach =
        tools::place(new QPushButton(QStringLiteral("DETACH"), this), 3840, 2820, 1605, 615);

    tools::onEvent(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    tools::onEvent(BtnMDF, &QPushButton::clicked, this, &Form1::BtnMDF_Click);
    tools::onEvent(BtnAttach, &QPushButton::clicked, this, &Form1::BtnAttach_Click);
    tools::onEvent(BtnDetach, &QPushButton::clicked, this, &Form1::BtnDetach_Click);
}

Form1::~Form1() = default;

void Form1::Command2_Click() {
    const dbserver::Login login{.backend = m_backend,
                                .server = TxtServer->text(),
                                .user = TxtUid->text(),
                                .password = TxtPwd->text()};
    m_server.connect(login);
    const QDir folder(m_programFolder);
    TxtMDFFile->setText(folder.filePath(DefaultDataFile));
    TxtLDFFile->setText(folder.filePath(DefaultLogFile));
    TxtAttach->setText(DefaultName);
    ui::msgBox(QStringLiteral("Connection Established"), ui::MsgButtons::Ok, ui::MsgIcon::None,
               QString(), this);
}

void Form1::BtnMDF_Click() {
    const QString chosen = tools::chooseOpenFile(
        this, {.title = QStringLiteral("Enter Path To Open"),
               .filter = QStringLiteral("(*.mdf *.MDF *.sqlite);;All files (*)"),
               .folder = m_programFolder});
    if (chosen.isEmpty())
        return;
    TxtMDFFile->setText(chosen);
    // Another name says nothing of a log file: none is made up for it.
    TxtLDFFile->setText(chosen.endsWith(DataSuffix, Qt::CaseInsensitive)
                            ? chosen.chopped(DataSuffix.size()) + LogSuffix
                            : QString());
}

void Form1::BtnAttach_Click() {
    m_server.attach(TxtAttach->text(), TxtMDFFile->text(), TxtLDFFile->text());
    ui::msgBox(QStringLiteral("The File Attached Successfully"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, QStringLiteral("OK"), this);
}

void Form1::BtnDetach_Click() {
    m_server.detach(TxtAttach->text());
    ui::msgBox(QStringLiteral("The File Detached Successfully"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, QStringLiteral("OK"), this);
}

} // namespace attach
