#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

class TstServices : public QObject {
    Q_OBJECT
private slots:
    void scriptedBoxesAnswerInOrder() {
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::No).answer(ui::MsgAnswer::Yes);
        QCOMPARE(ui::msgBox(QStringLiteral("first"), ui::MsgButtons::YesNo, ui::MsgIcon::Question,
                            QStringLiteral("T")),
                 ui::MsgAnswer::No);
        QCOMPARE(ui::msgBox(QStringLiteral("second"), ui::MsgButtons::YesNo), ui::MsgAnswer::Yes);
        QVERIFY(boxes.unexpected().isEmpty());
        // Nothing queued: recorded as unexpected and answered with its default.
        QCOMPARE(ui::msgBox(QStringLiteral("third"), ui::MsgButtons::YesNoCancel,
                            ui::MsgIcon::Exclamation, QStringLiteral(""), nullptr, 2),
                 ui::MsgAnswer::No);
        QCOMPARE(boxes.unexpected().size(), 1);
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("T"));
    }

    void scriptedModalDrivesTheWindow() {
        ui::ScriptedModal modal;
        QWidget owner;
        QWidget search;
        QString chosen;
        modal.then([&](QWidget* w) {
            QVERIFY(w->isVisible());
            chosen = QStringLiteral("K12");
            w->close();
        });
        ui::showModal(&search, &owner);
        QCOMPARE(chosen, QStringLiteral("K12"));
        QVERIFY(!search.isVisible());
        QCOMPARE(search.parentWidget(), &owner);
        ui::showModal(&search, &owner); // no script left
        QCOMPARE(modal.unexpectedCount(), 1);
        QVERIFY(!search.isVisible());
    }

    void realModalReturnsWhenHidden() {
        QWidget owner;
        QWidget search;
        QTimer::singleShot(0, &search, &QWidget::hide);
        ui::showModal(&search, &owner); // returns once hidden
        QVERIFY(!search.isVisible());
    }

    // While shown, the window belongs to its owner: the whole program waits
    // for it, and another window asking for it meanwhile is refused without
    // taking it over.
    void aShownWindowIsNotShownAgain() {
        QWidget owner;
        QWidget other;
        QWidget search;
        bool again = true;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, &search, [&] {
            modality = search.windowModality();
            again = ui::showModal(&search, &other);
            QVERIFY(search.isVisible());
            search.hide();
        });
        QVERIFY(ui::showModal(&search, &owner));
        QVERIFY(!again);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(search.parentWidget(), &owner);
        // Once closed, any window may show it again.
        QTimer::singleShot(0, &search, &QWidget::hide);
        QVERIFY(ui::showModal(&search, &other));
        QCOMPARE(search.parentWidget(), &other);
    }

    void hourglassRestoresOnEveryPath() {
        QVERIFY(!QGuiApplication::overrideCursor());
        try {
            ui::Hourglass wait;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw std::runtime_error("fails");
        } catch (const std::exception&) {
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void datePicker() {
        ui::DatePicker dtp;
        QVERIFY(dtp.calendarPopup());
        QCOMPARE(dtp.Value(), QDate::currentDate());
        dtp.setCustomFormat(QStringLiteral("dd-MMM-yyyy"));
        QSignalSpy change(&dtp, &ui::DatePicker::Change);
        dtp.setValue(QDate(2026, 3, 5));
        QCOMPARE(change.count(), 1);
        QCOMPARE(dtp.text(), QLocale().toString(QDate(2026, 3, 5), QStringLiteral("dd-MMM-yyyy")));
        dtp.setCustomFormat(QStringLiteral("MMM-yyyy"));
        QCOMPARE(dtp.text(), QLocale().toString(QDate(2026, 3, 5), QStringLiteral("MMM-yyyy")));
    }
};

QTEST_MAIN(TstServices)
#include "tst_services.moc"
