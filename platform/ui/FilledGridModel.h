#pragma once

#include "ui/LineGridModel.h"

#include <QVariantHash>

namespace ui {

// The rows of a grid that the window fills itself (the line grids of the
// entry windows): a cell holds whatever value the window wrote into it.
class FilledGridModel final : public LineGridModel {
    Q_OBJECT
public:
    explicit FilledGridModel(QObject* parent = nullptr);

    // Appends a row with the given cells (by key; the others empty) and
    // returns its index. An unknown key throws before anything is added.
    int appendRow(const QVariantHash& cells = {});
    void setValue(int row, int column, const QVariant& value);
    // Removes the rows at these indexes (in any order, repeats allowed).
    void removeRowsAt(QList<int> rows);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant value(int row, int column) const override;
    Bookmark bookmark(int row) const override;
    int rowOf(Bookmark bookmark) const override;

protected:
    void adoptColumns() override;

private:
    struct Row {
        Bookmark id;
        QVariantList cells;
    };
    QList<Row> m_rows;
    Bookmark m_nextId = 1;
};

} // namespace ui
