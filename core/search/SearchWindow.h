#pragma once

#include "db/Recordset.h"
#include "ui/FrameWindow.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace ui {
class LineGrid;
}

namespace core {

// The one shared window of a class for the whole library, created on first
// use and again after the window it was last shown over went away (a modal
// showing makes the asking window its owner).
template <class W> W& sharedWindow() {
    static QPointer<W> shared;
    if (!shared)
        shared = new W(); // owned by the asking window once shown over it
    return *shared;
}

// How a quick find compares a box's text with a column of the list.
struct FindRule {
    QString column;
    db::Match match = db::Match::BeginsWith;
    // Codes compare without regard to case, Urdu names exactly.
    db::Compare compare = db::Compare::IgnoreCase;
    // The column holds numbers: the typed text is read as a number first.
    bool number = false;
};

// The list searches: the asking window sets the search's input members,
// shows it modally over itself and reads the output members once it has
// closed.
//
//   auto& search = core::SchArea::instance();
//   search.ParaInBranchCode = core::security().UserBranchCode();
//   search.showModal(this);
//   if (!search.ParaOutAID.isEmpty()) ...
//
// Each search class has one shared instance. It loads when it is shown
// (outputs reset, boxes emptied, list built from the inputs) and unloads when
// it closes, so every showing starts afresh; the input and output members
// outlive the unloading. Select (the button, Enter anywhere, a double click on
// a grid with rows) takes the current row and closes; on an empty list it
// does nothing. Close (the button, Esc) sets nothing chosen and closes. The
// close image closes too, leaving the outputs as the load set them. Every
// failure is reported through ShowError and the window stays as it was.
class SearchWindow : public ui::FrameWindow {
    Q_OBJECT
public:
    ~SearchWindow() override;

    // The one shared instance of a search class, created on first use (and
    // again after the window it was shown over went away).
    template <class W> static W& instance() { return sharedWindow<W>(); }

    // Shows the search modally over the asking window, the whole program
    // waiting for it; returns once it has closed (or hidden). While it is
    // shown no other window can show it (false, the outputs untouched): its
    // choice goes to the window it was shown over.
    bool showModal(QWidget* owner);

    bool isLoaded() const { return m_loaded; }

    ui::LineGrid* Grid() const { return m_grid; }
    QPushButton* BtnSelect() const { return m_btnSelect; }
    QPushButton* BtnClose() const { return m_btnClose; }
    // The heading in the top left corner that shows the window text: the
    // frame has no title bar.
    QLabel* LblTitle() const { return m_lblTitle; }
    // The caption over a filter box; nullptr for a box without one.
    QLabel* captionOf(const QWidget* box) const;

    // What the buttons, Enter and Esc run.
    void Select();
    void Close();

    // The list as it stands; closed before the first load and after a
    // failing one.
    const db::Recordset& list() const { return m_list; }
    // Rows of the whole list (read in full first).
    int rowCount() const;
    // The list's last rows are still being read.
    bool listReading() const { return m_readingList; }
    // Reads what is left of the list now, the hourglass up meanwhile.
    void completeList();

protected:
    explicit SearchWindow(QWidget* parent = nullptr, int widthTwips = 12000,
                          int heightTwips = 9000);

    // The search's own load: reset the outputs and the boxes, then build the
    // list. Runs each time the window is shown while not loaded.
    virtual void Form_Load() = 0;
    // Sets the outputs from the current row (the list has rows).
    virtual void takeRow() = 0;
    // Sets the outputs to nothing chosen.
    virtual void clearOutputs() = 0;
    // How Select and Close end: unloading the window, unless a search keeps
    // itself between showings.
    virtual void endSelect();
    virtual void endClose();

    // Sets the window text and the heading that shows it.
    void SetTitle(const QString& text);
    // Puts a caption over a filter box, as wide as the box, from where the
    // box stands now. An Urdu caption (glyph codes) is drawn in the display
    // font and right-aligned, as Urdu reads.
    QLabel* addCaption(QWidget* box, const QString& text, bool urdu = true);

    // Opens the list and shows it, its first row current and the only
    // selected row. A failing query throws and leaves the old list shown
    // (unless that one was not read in full: it goes first).
    void openList(const QString& sql, const db::Params& params = {});
    // Once the list is read in full, at once for a short one: what counts
    // it or follows its current row runs here.
    virtual void listRead() {}
    // Lets go of the list: the grid is empty.
    void dropList();
    // How the grid shows the cells of a list column (a date in the window's
    // format); the list keeps the values as read.
    using CellDisplay = std::function<QVariant(const QVariant&)>;
    void setCellDisplay(const QString& column, CellDisplay display);
    static CellDisplay dateDisplay(const QString& format);
    bool hasRows() const { return m_list.rowCount() > 0; }

    // The branch an asking window limits a list to: none for "0" (every
    // branch), else the code as a number; anything else fails, so a list
    // never widens to every branch by mistake.
    static std::optional<qlonglong> branchLimit(const QString& branchCode);

    // Moves to the first row whose column matches the box's text as the rule
    // says: an empty trimmed text moves to the first row, no match to the
    // last. The current row becomes the only selected row.
    void quickFind(const QString& text, const FindRule& rule);
    void selectCurrentOnly();

    // The box that a letter or digit typed in the grid goes into, alone.
    void setGridTypingBox(QWidget* box, std::function<void(const QString&)> setText);
    // Boxes from which Down moves into the grid.
    void addDownToGrid(QWidget* box);
    // True while the load or a reset sets the boxes: their change handlers
    // must not act on it.
    bool settingUp() const { return m_settingUp; }
    class SetUp;

    // Unloads: lets go of the list and hides; the next showing loads afresh.
    void Unload();

    void Form_KeyDown(int& keyCode, int shift) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Places the grid and the two buttons (pixels from the window's corner).
    void placeGrid(int x, int y, int width, int height);
    void placeButtons(int y);

private:
    void gridKeyPress(int& keyAscii);
    void readOn();
    void placeReadingLabel();
    void startReading();
    void endReading();
    bool focusIn(const QWidget* box) const;

    ui::LineGrid* m_grid;
    QPushButton* m_btnSelect;
    QPushButton* m_btnClose;
    QLabel* m_lblTitle;
    QLabel* m_lblReading;
    QTimer* m_reading;
    QHash<const QWidget*, QLabel*> m_captions;
    db::Recordset m_list;
    QPointer<QWidget> m_typingBox;
    std::function<void(const QString&)> m_setTypingText;
    QList<QPointer<QWidget>> m_downToGrid;
    QHash<QString, CellDisplay> m_display; // by upper-case column name
    bool m_loaded = false;
    bool m_settingUp = false;
    bool m_readingList = false;
};

// Marks the window as setting up its boxes for the lifetime of the object.
class SearchWindow::SetUp {
public:
    explicit SetUp(SearchWindow& w)
        : m_w(w)
        , m_was(w.m_settingUp) {
        w.m_settingUp = true;
    }
    ~SetUp() { m_w.m_settingUp = m_was; }
    SetUp(const SetUp&) = delete;
    SetUp& operator=(const SetUp&) = delete;

private:
    SearchWindow& m_w;
    bool m_was;
};

} // namespace core
