#include "tools/common/FileChooser.h"

#include <QFileDialog>

namespace tools {

namespace {

class DialogChooser final : public FileChooser {
public:
    QString openFile(QWidget* parent, const FileRequest& request) override {
        return QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
    }
};

FileChooser* installed = nullptr;

} // namespace

FileChooser& FileChooser::instance() {
    static DialogChooser dialog;
    return installed ? *installed : dialog;
}

void FileChooser::install(FileChooser* service) {
    installed = service;
}

QString chooseOpenFile(QWidget* parent, const FileRequest& request) {
    return FileChooser::instance().openFile(parent, request);
}

ScriptedFileChooser::ScriptedFileChooser() {
    FileChooser::install(this);
}

ScriptedFileChooser::~ScriptedFileChooser() {
    FileChooser::install(nullptr);
}

ScriptedFileChooser& ScriptedFileChooser::answer(const QString& path) {
    m_answers.enqueue(path);
    return *this;
}

QString ScriptedFileChooser::openFile(QWidget*, const FileRequest& request) {
    m_requests.append(request);
    return m_answers.isEmpty() ? QString() : m_answers.dequeue();
}

} // namespace tools
