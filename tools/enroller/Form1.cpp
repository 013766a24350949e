#include "tools/enroller/Form1.h"

#include "tools/common/FileChooser.h"
#include "tools/common/WindowParts.h"
#include "ui/Guarded.h"
#include "ui/Hourglass.h"
#include "ui/MessageBoxService.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace enroller {

namespace {

// Component libraries are shared library files.
const QString LibraryPattern = QStringLiteral("*.so");
// A tool that does not end in this time is taken for hung.
constexpr int ToolMilliseconds = 120000;

} // namespace

Form1::Form1(Options options, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_options(std::move(options)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(ui::px(6810), ui::px(5580));
    BtnRegister =
        tools::place(new QPushButton(QStringLiteral("Register"), this), 3855, 1035, 2625, 885);
    BtnUnregister =
        tools::place(new QPushButton(QStringLiteral("Unregister"), this), 3855, 2190, 2625, 1080);
    tools::onEvent(BtnRegister, &QPushButton::clicked, this, &Form1::BtnRegister_Click);
    tools::onEvent(BtnUnregister, &QPushButton::clicked, this, &Form1::BtnUnregister_Click);
}

void Form1::BtnRegister_Click() {
    enrollFolder(false);
}

void Form1::BtnUnregister_Click() {
    enrollFolder(true);
}

void Form1::enrollFolder(bool unregister) {
    const QString chosen = tools::chooseOpenFile(
        this, {.filter = QStringLiteral("Component libraries (%1)").arg(LibraryPattern)});
    if (chosen.isEmpty())
        return;
    const QFileInfoList libraries =
        QFileInfo(chosen).absoluteDir().entryInfoList({LibraryPattern}, QDir::Files, QDir::Name);
    if (libraries.isEmpty())
        return;
    QStringList outcomes;
    bool allWell = true;
    {
        const ui::Hourglass hourglass;
        for (const QFileInfo& library : libraries) {
            const auto [outcome, well] = enroll(library.absoluteFilePath(), unregister);
            outcomes << outcome;
            allWell = allWell && well;
        }
    }
    ui::msgBox(outcomes.join(u'\n'), ui::MsgButtons::Ok,
               allWell ? ui::MsgIcon::Information : ui::MsgIcon::Exclamation,
               unregister ? QStringLiteral("Unregister") : QStringLiteral("Register"), this);
}

std::pair<QString, bool> Form1::enroll(const QString& library, bool unregister) const {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // The path is one argument of its own, blanks and all: no shell reads it.
    tool.start(m_options.regcomp,
               unregister ? QStringList{QStringLiteral("-u"), library} : QStringList{library});
    if (!tool.waitForStarted())
        return {QStringLiteral("%1: the registration tool %2 cannot be started (%3).")
                    .arg(library, m_options.regcomp, tool.errorString()),
                false};
    if (!tool.waitForFinished(ToolMilliseconds)) {
        tool.kill();
        tool.waitForFinished();
        return {QStringLiteral("%1: the registration tool did not end.").arg(library), false};
    }
    const bool well = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    const QString said = QString::fromLocal8Bit(tool.readAll()).trimmed();
    if (!said.isEmpty())
        return {said, well};
    return {QStringLiteral("%1: the registration tool ended with code %2.")
                .arg(library)
                .arg(tool.exitCode()),
            well};
}

} // namespace enroller
