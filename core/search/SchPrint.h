#pragma once

#include "ui/FrameWindow.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace core {

// The choice of copies to print: "1", "2" or "3" prints that copy, "B" every
// copy the asking window offers, empty prints nothing.
//
// The asking window first shows or hides the option buttons it offers
// (touching them loads the window, which sets "1"), presets the value with
// Option1_Click ... Option4_Click, shows the window modally and reads
// ParaOutPrint. A preset made without touching the buttons does not load the
// window, and the value can then be read without showing it. Select (the
// button, Enter) keeps the value; Close (the button, Esc) empties it; both
// unload the window.
class SchPrint final : public ui::FrameWindow {
    Q_OBJECT
public:
    SchPrint();
    ~SchPrint() override;
    static SchPrint& instance();

    QString ParaOutPrint;

    void Option1_Click() { ParaOutPrint = QStringLiteral("1"); }
    void Option2_Click() { ParaOutPrint = QStringLiteral("2"); }
    void Option3_Click() { ParaOutPrint = QStringLiteral("3"); }
    void Option4_Click() { ParaOutPrint = QStringLiteral("B"); }

    // The controls; touching any of them loads the window.
    QRadioButton* Option1();
    QRadioButton* Option2();
    QRadioButton* Option3();
    QRadioButton* Option4();
    QPushButton* BtnSelect();
    QPushButton* BtnClose();
    // The heading that shows the window text; touching it loads nothing.
    QLabel* LblTitle() const { return m_lblTitle; }

    // Shows the window modally over the asking window; false, with nothing
    // shown, while it is shown for another window (ParaOutPrint is then that
    // window's answer, not this caller's).
    bool showModal(QWidget* owner);
    bool isLoaded() const { return m_loaded; }

    void Select();
    void Close();

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void showValue();

    QRadioButton* m_option[4];
    QPushButton* m_btnSelect;
    QPushButton* m_btnClose;
    QLabel* m_lblTitle;
    bool m_loaded = false;
};

} // namespace core
