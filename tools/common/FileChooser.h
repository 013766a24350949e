#pragma once

#include <QList>
#include <QQueue>
#include <QString>

class QWidget;

namespace tools {

// What an open-file dialog is shown with.
struct FileRequest {
    QString title = {};
    QString filter = {}; // as QFileDialog takes it: "Libraries (*.so)"
    QString folder = {}; // where it starts; empty: where the system starts it
};

// Every open-file dialog of the tools goes through this service, so that
// tests can see what a user would have been asked and answer it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's full path; empty when the user cancelled.
    virtual QString openFile(QWidget* parent, const FileRequest& request) = 0;

    // The service in force: the real dialog unless a test installed another.
    static FileChooser& instance();
    // Installs a service (not owned); nullptr restores the real dialog.
    static void install(FileChooser* service);
};

// Shows the open-file dialog through the service in force.
QString chooseOpenFile(QWidget* parent, const FileRequest& request);

// Test double: records each request and answers from a queue (an empty
// answer is a cancel; so is a request with the queue empty). Installs itself
// for its lifetime.
class ScriptedFileChooser final : public FileChooser {
public:
    ScriptedFileChooser();
    ~ScriptedFileChooser() override;
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

    ScriptedFileChooser& answer(const QString& path);
    const QList<FileRequest>& requests() const { return m_requests; }

    QString openFile(QWidget* parent, const FileRequest& request) override;

private:
    QList<FileRequest> m_requests;
    QQueue<QString> m_answers;
};

} // namespace tools
