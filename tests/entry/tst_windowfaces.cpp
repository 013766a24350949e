#include "core/kit/UrduCaption.h"
#include "core/state/Declarations.h"
#include "entry/Forms.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/FrameWindow.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>

// Every window the library opens, and every search those windows show, as
// the user first sees it: no two controls of one page overlap, and every
// Urdu caption spells the word it was declared with. The windows are found
// through the openers the menu program calls, and the searches by pressing
// what leads to them, so a window added later is walked as well.
namespace {

using WindowCheck = std::function<void(QWidget* window)>;

// Shows each search the walk reaches, lets the check look at it and closes
// it again; a search shown from it in turn is checked the same way.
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

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->font().family() == QLatin1String(urdu::FontFamily) ? urdu::toUnicode(l->text())
                                                                     : l->text();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('"') + text +
           QLatin1Char('"');
}

// Where a control draws: a caption whose text is wider than its label runs
// on past the label's edge, on the side its alignment leaves open.
QRect drawnRect(const QWidget* w) {
    QRect r = w->geometry();
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty() || label->wordWrap() ||
        label->textFormat() == Qt::RichText)
        return r;
    const int extra =
        label->fontMetrics().horizontalAdvance(label->text()) - label->contentsRect().width();
    if (extra <= 0)
        return r;
    const Qt::Alignment a = label->alignment();
    if (a & Qt::AlignRight)
        r.setLeft(r.left() - extra);
    else if (a & Qt::AlignHCenter)
        r.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        r.setRight(r.right() + extra);
    return r;
}

// A page: a plain area that holds controls of its own (a window's page or
// framed panel), as against a control whose parts are its own business.
bool isPage(const QWidget* w) {
    const QByteArray kind = w->metaObject()->className();
    return kind == "QFrame" || kind == "QWidget";
}

// The pairs of shown controls of one page that draw over each other, for the
// page and every page inside it (hidden pages too: each is shown in its
// turn). A page is the background of the controls stacked above it.
void findOverlaps(const QWidget* page, const QString& where, QStringList& out) {
    QList<const QWidget*> shown;
    for (const QObject* o : page->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (!w->isHidden())
            shown << w;
        if (isPage(w))
            findOverlaps(w, where + QLatin1Char('/') + nameOf(w), out);
    }
    // Children stand in stacking order, the lowest first.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (isPage(shown[i]))
                continue;
            if (drawnRect(shown[i]).intersects(drawnRect(shown[j])))
                out << QStringLiteral("%1: %2 and %3")
                           .arg(where, nameOf(shown[i]), nameOf(shown[j]));
        }
    }
}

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
    // Captions are measured in the font they are drawn in.
    void initTestCase() { QVERIFY(urdu::registerFont()); }

    void controlsApart_data() {
        QTest::addColumn<QString>("opener");
        for (const QString& opener : dealdesk::Forms::availableOpeners())
            QTest::newRow(qPrintable(opener)) << opener;
    }
    void controlsApart() {
        QFETCH(QString, opener);
        QStringList overlaps;
        QSet<QString> walked;
        walk(opener, [&](QWidget* window) {
            walked << QString::fromLatin1(window->metaObject()->className());
            findOverlaps(window, QString::fromLatin1(window->metaObject()->className()), overlaps);
        });
        QVERIFY2(walked.size() > 1, "no search was reached from the window");
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    }

    // Each caption typed through the keyboard gives its word; a caption given
    // as glyph codes shows it. An Urdu caption on a window that was declared
    // without its word is a caption nobody checks.
    void captionsSpellTheirWords() {
        QStringList shownCaptions;
        for (const QString& opener : dealdesk::Forms::availableOpeners()) {
            walk(opener, [&](QWidget* window) {
                for (const QLabel* l : window->findChildren<QLabel*>()) {
                    if (l->font().family() == QLatin1String(urdu::FontFamily) &&
                        !l->text().isEmpty())
                        shownCaptions << l->text();
                }
            });
        }
        const QList<core::DeclaredCaption> captions = core::declaredCaptions();
        QVERIFY(captions.size() > 50);
        QStringList wrong;
        for (const QString& text : shownCaptions) {
            const bool declared = std::any_of(captions.begin(), captions.end(),
                                              [&](const auto& c) { return c.glyphs == text; });
            if (!declared)
                wrong << QStringLiteral("%1 was declared without its word")
                             .arg(urdu::toUnicode(text));
        }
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
