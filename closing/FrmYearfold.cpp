#include "closing/FrmYearfold.h"

#include "closing/ClosingRoutines.h"
#include "closing/ClosingRun.h"
#include "ui/DatePicker.h"
#include "ui/Guarded.h"
#include "ui/Hourglass.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>

namespace closing {

namespace {

// Places a control by the twips of its layout.
template <class W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(ui::px(left), ui::px(top), ui::px(width), ui::px(height));
    return w;
}

// A caption at its place, as wide as its text needs in the system's font.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    QLabel* l = place(new QLabel(text, parent), left, top, width, height);
    l->resize(qMax(l->width(), l->sizeHint().width()), l->height());
    return l;
}

} // namespace

FrmYearfold::FrmYearfold(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_backend(options.backend)
    , m_server(options.localFolder, &ClosingRoutines::attach) {
    setObjectName(QStringLiteral("FrmYearfold"));
    setWindowTitle(QStringLiteral("Yearfold"));
    setFixedSize(ui::px(9945), ui::px(7740));

    Label1 = label(this, QStringLiteral("User ID"), 60, 75, 900, 210);
    TxtUid = place(new QLineEdit(options.user, this), 60, 330, 1965, 330);
    Label2[0] = label(this, QStringLiteral("Password"), 2070, 75, 900, 210);
    TxtPwd = place(new QLineEdit(this), 2070, 330, 1965, 330);
    TxtPwd->setEchoMode(QLineEdit::Password);
    Label3 = label(this, QStringLiteral("Server"), 4065, 75, 900, 210);
    TxtServer = place(new QLineEdit(dbserver::DatabaseServer::local(), this), 4065, 330, 1965, 330);
    Command2 = place(new QPushButton(QStringLiteral("Connect"), this), 90, 765, 1230, 375);
    Label2[1] = label(this, QStringLiteral("Previous Database:"), 7425, 75, 1440, 165);
    CmbPDB = place(new QComboBox(this), 7425, 330, 2265, 315);
    BtnPrevious = place(new QPushButton(QStringLiteral("Previous"), this), 6075, 270, 1245, 405);
    Label2[2] = label(this, QStringLiteral("Current Database:"), 7425, 765, 1350, 165);
    CmbCDB = place(new QComboBox(this), 7425, 1020, 2265, 315);
    BtnCurrent = place(new QPushButton(QStringLiteral("Current"), this), 6075, 1440, 1245, 405);
    BtnHistory = place(new QPushButton(QStringLiteral("History"), this), 4680, 1440, 1245, 405);
    Label2[3] = label(this, QStringLiteral("Closing Date"), 2070, 810, 900, 210);
    DtpClosingDate = place(new ui::DatePicker(this), 2070, 1035, 1395, 315);
    DtpClosingDate->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    DtpClosingDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    DtpClosingDate->setValue(QDate::currentDate());
    Frame3 = place(new QFrame(this), 3555, 990, 3690, 315);
    OptLastPrice =
        place(new QRadioButton(QStringLiteral("Last Price"), Frame3), 2565, 45, 1035, 195);
    OptLastPrice->setChecked(true);
    OptLastPrice->resize(qMax(OptLastPrice->width(), OptLastPrice->sizeHint().width()),
                         OptLastPrice->height());

    Frame1 = place(new QGroupBox(QStringLiteral("Query Results"), this), 75, 3585, 9810, 3210);
    Text2 = place(new QPlainTextEdit(Frame1), 15, 375, 9750, 2790);
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #E0E0E0; }"));
    Command4 = place(new QPushButton(QStringLiteral("\u00D7"), Frame1), 9480, 105, 270, 285);
    Command4->setToolTip(QStringLiteral("Hide the results"));
    Frame1->hide();

    LblMSG = label(this, QStringLiteral("message"), 4365, 6840, 630, 195);
    LblCounter = label(this, QStringLiteral("Count"), 7650, 6840, 420, 195);
    LblMSG->adjustSize();
    LblCounter->adjustSize();

    const auto guard = [this](void (FrmYearfold::*handler)()) {
        return [this, handler] { ui::guarded([&] { (this->*handler)(); }); };
    };
    connect(Command2, &QPushButton::clicked, this, guard(&FrmYearfold::Command2_Click));
    connect(BtnCurrent, &QPushButton::clicked, this, guard(&FrmYearfold::BtnCurrent_Click));
    connect(BtnPrevious, &QPushButton::clicked, this, guard(&FrmYearfold::BtnPrevious_Click));
    connect(BtnHistory, &QPushButton::clicked, this, guard(&FrmYearfold::BtnHistory_Click));
    connect(Command4, &QPushButton::clicked, this, guard(&FrmYearfold::Command4_Click));
}

FrmYearfold::~FrmYearfold() = default;

void FrmYearfold::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void FrmYearfold::Command2_Click() {
    // The lists name the databases of the server connected to, and of no
    // other: they are emptied before the login, which may fail.
    m_server.disconnect();
    CmbPDB->clear();
    CmbCDB->clear();
    const QStringList names = [&] {
        try {
            dbserver::Login login;
            login.backend = m_backend;
            login.server = TxtServer->text();
            login.user = TxtUid->text();
            login.password = TxtPwd->text();
            m_server.connect(login);
            return m_server.databases();
        } catch (...) {
            m_server.disconnect();
            throw;
        }
    }();
    for (const QString& name : names) {
        CmbPDB->addItem(name);
        CmbCDB->addItem(name);
    }
    CmbCDB->setCurrentIndex(CmbCDB->count() > 0 ? 0 : -1);
    CmbPDB->setCurrentIndex(CmbPDB->count() > 0 ? 0 : -1);
    ui::msgBox(QStringLiteral("Connection Established"), ui::MsgButtons::Ok, ui::MsgIcon::None,
               QString(), this);
}

void FrmYearfold::BtnCurrent_Click() {
    runButton(ClosingButton::Current);
}

void FrmYearfold::BtnPrevious_Click() {
    runButton(ClosingButton::Previous);
}

void FrmYearfold::BtnHistory_Click() {
    runButton(ClosingButton::History);
}

void FrmYearfold::Command4_Click() {
    Frame1->hide();
}

void FrmYearfold::runButton(ClosingButton button) {
    if (m_running)
        return;
    setRunning(true);
    const auto ended = qScopeGuard([this] { setRunning(false); });
    bool completed = false;
    {
        const ui::Hourglass hourglass;
        Text2->clear();
        Frame1->show();
        if (button == ClosingButton::Current) {
            LblCounter->clear();
            LblCounter->adjustSize();
        }
        const QString database =
            (button == ClosingButton::Previous ? CmbPDB : CmbCDB)->currentText();
        completed = ClosingRun::run(button, m_server, database, DtpClosingDate->Value(), *this);
    }
    if (!completed)
        ui::msgBox(QStringLiteral("Closing Failed"), ui::MsgButtons::Ok, ui::MsgIcon::Critical,
                   QString(), this);
    else if (button == ClosingButton::Current)
        ui::msgBox(QStringLiteral("Closing Completed"), ui::MsgButtons::Ok, ui::MsgIcon::None,
                   QString(), this);
}

void FrmYearfold::setRunning(bool running) {
    m_running = running;
    for (QPushButton* b : {Command2, BtnCurrent, BtnPrevious, BtnHistory})
        b->setEnabled(!running);
}

void FrmYearfold::progress(const QString& message) {
    LblMSG->setText(message);
    LblMSG->adjustSize();
    QCoreApplication::processEvents();
}

void FrmYearfold::counter(const QString& text) {
    LblCounter->setText(text);
    LblCounter->adjustSize();
    QCoreApplication::processEvents();
}

void FrmYearfold::message(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::None, QString(), this);
}

void FrmYearfold::failure(const QString& description) {
    Text2->moveCursor(QTextCursor::End);
    Text2->insertPlainText(ClosingSink::entry(description));
}

} // namespace closing
