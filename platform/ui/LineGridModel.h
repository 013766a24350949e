#pragma once

#include "ui/LineGridColumn.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QList>

namespace ui {

// What both kinds of line grid rows share: the column design (keys,
// captions, fonts, alignment) and the way a cell is shown. Subclasses hold
// the rows: filled by the window, or a read-only list the grid is bound to.
class LineGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Names a row for as long as it exists, whatever is added or removed
    // around it.
    using Bookmark = qint64;
    static constexpr Bookmark NoBookmark = -1;

    explicit LineGridModel(QObject* parent = nullptr);

    void setColumns(const QList<LineGridColumn>& columns);
    const QList<LineGridColumn>& columns() const { return m_columns; }
    // The column of a key, compared without regard to case; -1 when none.
    int columnIndex(const QString& key) const;

    // The font Urdu cells and captions are drawn in (the grid's own size).
    void setUrduFont(const QFont& font);

    virtual QVariant value(int row, int column) const = 0;
    virtual Bookmark bookmark(int row) const = 0;
    // The row a bookmark names; -1 when that row is gone.
    virtual int rowOf(Bookmark bookmark) const = 0;

    // Repaints every cell and caption from the rows as they now stand.
    void refresh();

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    // Called inside the model reset of setColumns, after the design changed.
    virtual void adoptColumns() {}

private:
    QList<LineGridColumn> m_columns;
    QHash<QString, int> m_byKey; // lower-case key -> column
    QFont m_urduFont;
};

} // namespace ui
