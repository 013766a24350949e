#include "core/search/SchPrint.h"

#include "core/search/SearchWindow.h"
#include "core/state/Common.h"
#include "ui/KeyCodes.h"
#include "ui/ModalService.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace core {

SchPrint::SchPrint()
    : ui::FrameWindow(ui::FrameKind::Search, nullptr, 5355, 3990)
    , m_btnSelect(new QPushButton(QStringLiteral("Select"), this))
    , m_btnClose(new QPushButton(QStringLiteral("Close"), this))
    , m_lblTitle(new QLabel(QStringLiteral("Print Copies"), this)) {
    removeCornerImages();
    // No title bar: the window text shows as the heading.
    SetWindowText(m_lblTitle->text());
    m_lblTitle->setObjectName(QStringLiteral("LblTitle"));
    QFont heading = m_lblTitle->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    m_lblTitle->setFont(heading);
    m_lblTitle->setGeometry(ui::px(240), ui::px(60), ui::px(4800), ui::px(400));
    const char* captions[4] = {"Copy One", "Copy Two", "Copy Three", "All Copies"};
    for (int i = 0; i < 4; ++i) {
        m_option[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        m_option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_option[i]->setGeometry(ui::px(600), ui::px(540 + i * 540), ui::px(3000), ui::px(400));
        focus().add(m_option[i], i);
    }
    // A click, or an arrow key moving between the options, picks the value.
    void (SchPrint::*picks[4])() = {&SchPrint::Option1_Click, &SchPrint::Option2_Click,
                                    &SchPrint::Option3_Click, &SchPrint::Option4_Click};
    for (int i = 0; i < 4; ++i)
        connect(m_option[i], &QRadioButton::toggled, this, [this, pick = picks[i]](bool on) {
            if (on)
                (this->*pick)();
        });
    m_btnSelect->setObjectName(QStringLiteral("BtnSelect"));
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    m_btnSelect->setAutoDefault(false);
    m_btnClose->setAutoDefault(false);
    m_btnSelect->setGeometry(ui::px(1200), ui::px(3000), ui::px(1300), ui::px(450));
    m_btnClose->setGeometry(ui::px(2700), ui::px(3000), ui::px(1300), ui::px(450));
    focus().add(m_btnSelect, 4);
    focus().add(m_btnClose, 5);
    connect(m_btnSelect, &QPushButton::clicked, this, &SchPrint::Select);
    connect(m_btnClose, &QPushButton::clicked, this, &SchPrint::Close);
}

SchPrint::~SchPrint() = default;

SchPrint& SchPrint::instance() {
    return sharedWindow<SchPrint>();
}

void SchPrint::Load() {
    if (m_loaded)
        return;
    m_loaded = true;
    ParaOutPrint = QStringLiteral("1");
}

QRadioButton* SchPrint::Option1() {
    Load();
    return m_option[0];
}
QRadioButton* SchPrint::Option2() {
    Load();
    return m_option[1];
}
QRadioButton* SchPrint::Option3() {
    Load();
    return m_option[2];
}
QRadioButton* SchPrint::Option4() {
    Load();
    return m_option[3];
}
QPushButton* SchPrint::BtnSelect() {
    Load();
    return m_btnSelect;
}
QPushButton* SchPrint::BtnClose() {
    Load();
    return m_btnClose;
}

bool SchPrint::showModal(QWidget* owner) {
    return ui::showModal(this, owner);
}

void SchPrint::showValue() {
    // The option of the value that will be printed, so that what the user
    // sees is what Select hands back.
    const QString codes = QStringLiteral("123B");
    const int i = codes.indexOf(ParaOutPrint);
    if (i >= 0 && !ParaOutPrint.isEmpty())
        m_option[i]->setChecked(true);
}

void SchPrint::Select() {
    guarded([this] { close(); });
}

void SchPrint::Close() {
    guarded([this] {
        ParaOutPrint.clear();
        close();
    });
}

void SchPrint::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::Key::Return) {
        keyCode = 0;
        Select();
    } else if (keyCode == ui::Key::Escape) {
        keyCode = 0;
        Close();
    }
    ui::FrameWindow::Form_KeyDown(keyCode, shift);
}

void SchPrint::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    ui::FrameWindow::showEvent(event);
    if (!event->spontaneous()) {
        Load();
        showValue();
        for (QRadioButton* option : m_option)
            if (option->isChecked() && option->isVisible())
                option->setFocus(Qt::OtherFocusReason);
    }
}

void SchPrint::closeEvent(QCloseEvent* event) {
    ui::FrameWindow::closeEvent(event);
    if (event->isAccepted())
        m_loaded = false;
}

} // namespace core
