#pragma once

#include "core/kit/CodeRow.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/kit/LineRow.h"
#include "db/LineBatch.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QMenu;
class QPushButton;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
class LineGrid;
} // namespace ui

namespace dealdesk {

// What a stock window names for the plumbing it shares: its tables, its
// number column, and the boxes the modes and the line row work on.
struct StockDocument {
    QString title;        // window text
    QString menuKey;      // the rights' key of the window
    QString headerTable;  // one row per document, keyed by numberColumn
    QString bodyTable;    // its lines, with ProductID and numberColumn
    QString numberColumn; // "StockID", "GatePassID"
    QStringList bodyKeys; // the line table's key, for the batch's writes
    // The header by number (the one parameter), with the names its boxes
    // show beside its codes; none found opens nothing.
    QString loadHeaderSql;
    // Told when the document to open is not found; "%1" stands for its
    // number.
    QString missingText;
    // Told when a new document's number was taken meanwhile, and when the
    // number box holds none above 0 (the stock documents' texts unless
    // given); a fresh number follows either.
    QString clashText = QStringLiteral(
        "This Stock ID already exists. A new Stock ID. has been generated. Please try again");
    QString noNumberText = QStringLiteral(
        "This Stock has no valid ID. A new Stock ID has been generated. Please try again");
    // The number box; typed over in a new document where numberTypedOver.
    inkfield::Txt* number = nullptr;
    bool numberTypedOver = true;
    // Where the focus goes in a new document.
    QWidget* firstBox = nullptr;
    // Where the focus goes once a line is chosen in the grid.
    QWidget* chosenLineBox = nullptr;
    // The line row box whose colour the unlocked product box takes.
    inkfield::Txt* unlockedLook = nullptr;
};

// The base of the stock windows: a numbered document with a header, a line
// row over a grid and the lines held in a batch until the save writes them.
//
// Modes: 1 new (the next number, today, no lines, the product box open),
// 2 changed, 3 opened (the number box locked where it could be typed over).
// Open shows the document's search and then the chosen document, Clear
// returns to 1, Close closes; closing while Save is enabled asks first.
//
// The line row starts with the product box. The grid ends in a blank entry
// row; entering the grid locks the product box, moving in it shows the
// current line in the row; leaving it (or Enter, or a double click) chooses:
// the entry row opens the row for a new line, a line keeps its product
// locked and takes the focus to chosenLineBox. Esc at any time returns the
// row to a new line. A right click on a line offers "Remove This Row": the
// line goes from the batch now and from the table at the next save.
//
// Keys: Enter on the grid chooses the line; Esc; the Ctrl keys of the button
// row; F1 in a code box opens its search; Down in the product box goes to
// the grid, F12 to Save while it is enabled.
//
// While the window itself fills or empties its boxes (m_filling,
// fillingBoxes) nothing it writes counts as a change.
class StockWindow : public core::EntryWindow {
    Q_OBJECT
public:
    ~StockWindow() override;

    using core::EntryWindow::SetMode;
    bool LineIsNew() const { return m_lines->isNew(); }
    bool GridHasFocus() const { return m_lines->gridHasFocus(); }
    // The lines as the window holds them until the save writes them.
    const db::LineBatch& LineBatch() const { return m_lineBatch; }

    // The product lookup: mode 1 checks the typed code, 2 comes from F1, 3
    // from the "..." button (both open the search first). True when the
    // code in the box was found.
    bool LookupProduct(int mode) { return m_productRow->Lookup(mode); }

    // Empties every box under the Clear rule and the grid to its entry row.
    void ClearControls();
    // Empties the line row; shows the grid's current line in it.
    virtual void ClearLine() = 0;
    virtual void ShowLine() = 0;
    // Reads the document's lines afresh into the batch and the grid.
    void LoadLines();

    void BtnOpen_Click();
    virtual void BtnSave_Click() = 0;
    // Removes the opened document, lines first; mode 1 once done.
    void BtnDelete_Click();

    ui::DatePicker* DtpDate = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    QPushButton* BtnProduct = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    ui::LineGrid* Grid = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnClose = nullptr;
    QMenu* MnuDelete = nullptr;
    QAction* mniRemoveRow = nullptr;

protected:
    // The background runs from top to bottom.
    StockWindow(QWidget* parent, const QColor& top, const QColor& bottom);

    // The tables and boxes; set once, after the controls are made.
    void setDocument(StockDocument document) { m_doc = std::move(document); }
    const StockDocument& document() const { return m_doc; }

    // The number a new document takes: the largest saved plus one; 0 after
    // a failure, which has been reported.
    qint64 nextNumber();
    // The number in the number box.
    qint64 documentNumber() const;
    // Shows the document whose number stands in the number box and enters
    // mode 3; false when it could not be found (the window is then new).
    bool loadDocument();

    // The window text, mode 1, the view-only rule: the window's load step.
    void Form_Load();
    // The remove-row menu over the grid.
    void addRemoveRowMenu();
    // Open, Clear, Save, Remove and Close, 1320 twips apart from openLeft,
    // after the window's own leading buttons.
    void addStockButtons(QList<core::EntryButton> leading, int openLeft,
                         core::InMode clearWhenChanged);
    // The line row over the grid, with the remove-row menu.
    void wireGrid();

    // The branch code row: a number, limited to the user's branch; leaving
    // it empty opens the search; a code found sends the focus to `next`.
    static core::CodeRowDef branchRow(inkfield::Txt* code, inkfield::UTxt* name,
                                      QPushButton* button, QWidget* next);

    bool fillingBoxes() const override { return m_filling; }
    void lockProductBox(bool locked);
    // Takes the line row for the product into the batch and the grid: a new
    // line under the document's number, or the line chosen in the grid.
    // `values` are the batch's columns beyond the number and the product,
    // `cells` the grid's beyond the code. A new line whose product stands
    // among the lines already is refused (refuseDoubleLine) and gives false.
    bool writeLine(const QString& product, const QList<std::pair<QString, QVariant>>& values,
                   const QVariantHash& cells);
    // Tells the user the line stands already and empties the row for a new
    // one.
    void refuseDoubleLine();
    // The number a save writes under; none in a view-only installation, or
    // when the number box holds none above 0 (noNumberText and a fresh
    // number: a document numbered 0 could not be found again).
    std::optional<qint64> numberToSave();
    // A save of the document on screen under number n, as far as every
    // stock window sets it: its lines carried over to n, a clash told with
    // clashText. The window adds its checks and stamp.
    core::DocumentSave documentSave(qint64 n);

    // Hooks. The search of Open: the chosen number, 0 for none.
    virtual std::int32_t chooseDocument() = 0;
    // The grid cells of a line beyond its code and name, from a row of the
    // body table.
    virtual QVariantHash lineCells(const db::Recordset& line) const = 0;
    // After ClearControls emptied the boxes, while still filling.
    virtual void controlsCleared() {}
    // After Esc emptied the line row.
    virtual void lineDropped() {}
    // The batch row of the grid's current line; by default the line of its
    // product.
    virtual QList<db::Condition> gridLine() const;

    void Form_KeyDown(int& keyCode, int shift) override;
    void modeEntered(core::Mode mode) override;

    bool m_isNew = true;
    bool m_filling = false;
    db::LineBatch m_lineBatch;
    std::unique_ptr<core::LineRow> m_lines;
    // The product code row, which every window declares; it stands among
    // m_codeRows too.
    std::unique_ptr<core::CodeRow> m_productRow;
    QList<core::CodeRow*> m_codeRows;
    core::HeaderBinding m_header;
    // The opened document's header as it was loaded: it is saved only while
    // it still stands so.
    std::optional<QVariantHash> m_loaded;

private:
    // Tells `text`, then puts a fresh number in the number box.
    void offerFreshNumber(const QString& text);
    void openLineBatch(qint64 n);

    StockDocument m_doc;
};

} // namespace dealdesk
