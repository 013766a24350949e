#include "ui/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

class DialogMessageBoxes final : public MessageBoxService {
public:
    MsgAnswer show(QWidget* parent, const MessageRequest& r) override {
        QMessageBox box(parent ? parent : QApplication::activeWindow());
        box.setText(r.text);
        box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationName() : r.title);
        switch (r.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        }
        QList<QMessageBox::StandardButton> order;
        switch (r.buttons) {
        case MsgButtons::Ok:
            order = {QMessageBox::Ok};
            break;
        case MsgButtons::OkCancel:
            order = {QMessageBox::Ok, QMessageBox::Cancel};
            break;
        case MsgButtons::YesNo:
            order = {QMessageBox::Yes, QMessageBox::No};
            break;
        case MsgButtons::YesNoCancel:
            order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
            break;
        }
        QMessageBox::StandardButtons all;
        for (auto b : order)
            all |= b;
        box.setStandardButtons(all);
        const int def = qBound(1, r.defaultButton, int(order.size())) - 1;
        box.setDefaultButton(order.at(def));
        // Esc answers Cancel where there is one, otherwise the last button.
        box.setEscapeButton(all.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : order.last());
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            return MsgAnswer::Ok;
        }
    }
};

DialogMessageBoxes& dialogs() {
    static DialogMessageBoxes d;
    return d;
}

MessageBoxService* installed = nullptr;

} // namespace

MessageBoxService& MessageBoxService::instance() {
    return installed ? *installed : dialogs();
}

void MessageBoxService::install(MessageBoxService* service) {
    installed = service;
}

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 QWidget* parent, int defaultButton) {
    return MessageBoxService::instance().show(
        parent, MessageRequest{text, buttons, icon, title, defaultButton});
}

} // namespace ui
