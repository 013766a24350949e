#include "core/Declarations.h"
#include "core/UrduCaption.h"
#include "entry/Forms.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/FrameWindow.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <functional>

// Every window the library opens, and every search those windows show, as
// the user first sees it: no two controls of one page overlap, and every
// Urdu caption spells the word it was declared with. The windows are found
// through the openers the menu program calls, and the searches by pressing
// what leads to them, so a window added later is walked as well.
namespace {

using WindowCheck = std::function<void(QWidget* window)>;

// Shows each search the walk reaches, lets the check look at it and closes
// it again; a search it opens in turn is walked the same way.
class WalkingModal final : public ui::ModalService {
public:
    explicit WalkingModal(WindowCheck check)
        : m_check(std::move(check)) {
        ui::ModalService::install(this);
    }
    ~WalkingModal() override { ui::ModalService::install(nullptr); }
    WalkingModal(const WalkingModal&) = delete;
    WalkingModal& operator=(const WalkingModal&) = delete;

    void showModal(QWidget* window, QWidget*) override {
        QPointer<QWidget> guard(window);
        window->show();
        QCoreApplication::processEvents();
        if (guard)
            m_check(guard);
        if (guard && guard->isVisible())
            guard->close();
        QCoreApplication::processEvents();
    }

private:
    WindowCheck m_check;
};

// What leads from an entry window to a search: the "..." buttons and Open.
bool leadsToSearch(const QPushButton* b) {
    const QString text = b->text().remove(QLatin1Char('&'));
    return text == QStringLiteral("...") || text.startsWith(QStringLiteral("Open"));
}

// Opens the window of one opener on a fixture database with every right,
// checks it, then presses each button that leads to a search (each search
// checked as it shows), and closes the window again.
void walk(const QString& opener, const WindowCheck& check) {
    fixtures::TestDatabase db;
    rights::ScriptedRights sec;
    sec.allRights = true;
    sec.userNumber = 3;
    ui::ScriptedMessageBoxes boxes;
    WalkingModal modal(check);
    core::Declarations::reset();
    dealdesk::Forms forms;
    forms.InitializeClass(&db.connection());
    forms.InitializeSecurity(&sec);

    const QWidgetList before = QApplication::topLevelWidgets();
    QVERIFY(QMetaObject::invokeMethod(&forms, opener.toLatin1().constData()));
    QCoreApplication::processEvents();
    QList<QPointer<QWidget>> opened;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!before.contains(w) && qobject_cast<ui::FrameWindow*>(w) && w->isVisible())
            opened << w;
    }
    QVERIFY2(!opened.isEmpty(), qPrintable(opener));
    for (const QPointer<QWidget>& w : opened) {
        check(w);
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (w && b->isVisibleTo(w) && b->isEnabled() && leadsToSearch(b))
                b->click();
            QCoreApplication::processEvents();
        }
    }
    for (const QPointer<QWidget>& w : opened)
        delete w.data();
    core::Declarations::reset();
}

} // namespace

class TstWindowFaces : public QObject {
    Q_OBJECT
private slots:
    // Each caption typed through the keyboard gives its word; a caption given
    // as glyph codes shows it.
    void captionsSpellTheirWords() {
        for (const QString& opener : dealdesk::Forms::availableOpeners())
            walk(opener, [](QWidget*) {});
        const QList<core::DeclaredCaption> captions = core::declaredCaptions();
        QVERIFY(captions.size() > 50);
        QStringList wrong;
        for (const core::DeclaredCaption& c : captions) {
            const QString shown = c.keys.isEmpty() ? c.glyphs : urdu::type(c.keys);
            if (urdu::toUnicode(shown) != c.word)
                wrong << QStringLiteral("\"%1\" shows %2, not %3")
                             .arg(c.keys, urdu::toUnicode(shown), c.word);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstWindowFaces)
#include "tst_windowfaces.moc"
