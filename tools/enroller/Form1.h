#pragma once

#include <QWidget>

#include <utility>

class QPushButton;

namespace enroller {

// The registration window: Register (or Unregister) registers every
// component library of the folder of a file chosen in the open-file dialog,
// one library after the other through the registration tool regcomp, and
// then shows each library's outcome. One after the other: each run rewrites
// the one registry file.
class Form1 : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The registration tool's program file.
        QString regcomp;
    };

    explicit Form1(Options options, QWidget* parent = nullptr);

    QPushButton* BtnRegister = nullptr;
    QPushButton* BtnUnregister = nullptr;

    // Cancel in the dialog does nothing; a folder without component
    // libraries starts no tool and tells nothing.
    void BtnRegister_Click();
    void BtnUnregister_Click();

private:
    void enrollFolder(bool unregister);
    // Runs the tool on one library and waits for it: its own words on how
    // it went, and whether it went well.
    std::pair<QString, bool> enroll(const QString& library, bool unregister) const;

    Options m_options;
};

} // namespace enroller
