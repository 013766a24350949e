#include "tools/version/FrmVersion.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "server/Routines.h"
#include "tools/common/Centred.h"
#include "tools/common/ConfigFile.h"
#include "tools/common/ResultGrid.h"
#include "tools/common/WindowParts.h"
#include "ui/Guarded.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace version {

namespace {

const QString VersionChoice = QStringLiteral("Version");
const QString LastUpdateChoice = QStringLiteral("Last Update");

const QString VersionQuery = QStringLiteral("Select * from Version");

// The update history. The version number is the date-like Value rearranged:
// its last four characters, its first two, its fourth and fifth.
const QString LastUpdateQuery = QStringLiteral(
    "SELECT CAST(Narration AS INTEGER) AS \"SrNo\", "
    "CASE WHEN length(Value) > 4 THEN substr(Value, length(Value) - 3) ELSE Value END || "
    "substr(Value, 1, 2) || substr(Value, 4, 2) AS \"VersionNo\", "
    "RegistryKey AS \"RegistryKey\", Value AS \"Value\" "
    "FROM sysindexs WHERE RegistryKey = ?");
const QString NarrationsQuery =
    QStringLiteral("SELECT CAST(Narration AS TEXT) FROM sysindexs WHERE RegistryKey = ?");
const QString UpdateKey = QStringLiteral("UpdateDatabase");

QFont sansSerif(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    return font;
}

// SrNo is the Narration as a whole number. SQLite would turn any text into
// a number without a word (0 for "abc"), so every Narration is checked first,
// on both servers alike, and a row that is no whole number fails the view.
void requireWholeNarrations(db::Connection& conn) {
    const db::Recordset rows = conn.execute(NarrationsQuery, {UpdateKey});
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariant narration = rows.value(r, 0);
        bool whole = false;
        if (!narration.isNull())
            narration.toString().trimmed().toInt(&whole);
        if (!narration.isNull() && !whole)
            throw db::Error(QStringLiteral("The update history cannot be shown: the Narration "
                                           "\"%1\" of one of its rows is not a whole number.")
                                .arg(narration.toString()));
    }
}

} // namespace

FrmVersion::FrmVersion(Options options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_options(std::move(options))
    , m_server(m_options.dataFolder, &server::Routines::attach) {
    setObjectName(QStringLiteral("FrmVersion"));
    setWindowTitle(QStringLiteral("Version"));
    setFixedSize(ui::px(10485), ui::px(6435));

    Cmbtable = tools::place(new QComboBox(this), 180, 135, 2445, 480);
    Cmbtable->setFont(sansSerif(13.5));
    LblDataBaseName =
        tools::place(new QLabel(QStringLiteral("Data Base Name"), this), 2700, 180, 2100, 360);
    LblDataBaseName->setFont(sansSerif(13.5));
    LblDataBaseName->adjustSize();
    DataGrid1 = tools::place(new tools::ResultGrid(this), 180, 765, 10020, 4845);
    CmdRefresh =
        tools::place(new QPushButton(QStringLiteral("Refresh"), this), 7395, 5730, 1365, 375);
    CmdClose = tools::place(new QPushButton(QStringLiteral("Close"), this), 8865, 5730, 1365, 375);
    tools::centreOnScreen(*this);

    // Only a choice the user makes: the one the loading makes shows nothing.
    tools::onEvent(Cmbtable, &QComboBox::activated, this, &FrmVersion::Cmbtable_Click);
    tools::onEvent(CmdRefresh, &QPushButton::clicked, this, &FrmVersion::CmdRefresh_Click);
    tools::onEvent(CmdClose, &QPushButton::clicked, this, &FrmVersion::CmdClose_Click);
}

FrmVersion::~FrmVersion() {
    // The rows shown go before the connection they came from.
    DataGrid1->clearRows();
}

void FrmVersion::closeEvent(QCloseEvent* event) {
    DataGrid1->clearRows();
    QWidget::closeEvent(event);
}

void FrmVersion::Form_Load() {
    Cmbtable->clear();
    Cmbtable->addItems({VersionChoice, LastUpdateChoice});
    Cmbtable->setCurrentIndex(1);
    ui::guarded([&] {
        m_database = tools::ConfigFile(m_options.folder).firstLine();
        ui::guarded([&] { OpenConnection(); });
        m_server.connection(); // no connection: the loading ends here
        LblDataBaseName->setText(m_server.current());
        LblDataBaseName->adjustSize();
        ShowVersionTable();
    });
}

void FrmVersion::OpenConnection() {
    try {
        m_server.connect(m_options.login);
        m_server.use(m_database);
    } catch (...) {
        m_server.disconnect();
        throw;
    }
}

void FrmVersion::ShowVersionTable() {
    DataGrid1->horizontalHeader()->setFont(sansSerif(14));
    DataGrid1->setFont(sansSerif(12));
    if (Cmbtable->currentText() == VersionChoice)
        m_view = View::Version;
    else if (Cmbtable->currentText() == LastUpdateChoice)
        m_view = View::LastUpdate;
    db::Connection& conn = m_server.connection();
    if (m_view == View::Version) {
        DataGrid1->showRows(conn.execute(VersionQuery));
        return;
    }
    requireWholeNarrations(conn);
    DataGrid1->showRows(conn.execute(LastUpdateQuery, {UpdateKey}));
}

void FrmVersion::Cmbtable_Click() {
    ShowVersionTable();
}

void FrmVersion::CmdRefresh_Click() {
    ShowVersionTable();
}

void FrmVersion::CmdClose_Click() {
    close();
}

} // namespace version
