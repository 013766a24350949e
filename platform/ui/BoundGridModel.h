#pragma once

#include "ui/LineGridModel.h"
#include "ui/LineGridSource.h"

#include <memory>

namespace ui {

// The rows of a grid bound to a read-only list: nothing is copied, each cell
// is read from the list when it is painted. A row's bookmark is its position,
// the list being a fixed snapshot (that a list still being read lengthens at
// its end).
class BoundGridModel final : public LineGridModel {
    Q_OBJECT
public:
    explicit BoundGridModel(QObject* parent = nullptr);

    // Shows a list (nullptr: none). Every column's field must be a column of
    // the list; otherwise this throws and the model keeps what it showed.
    void setSource(std::shared_ptr<LineGridSource> source);
    LineGridSource* source() const { return m_source.get(); }
    // Takes the list's rows afresh after the list changed them itself (a
    // requery or a filter). Returns true when the rows were reset.
    bool reread();
    // Takes up, at the end, the rows that a list still being read has read
    // since; the rows shown stay as they are. Returns true when rows came.
    bool takeNewRows();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant value(int row, int column) const override;
    Bookmark bookmark(int row) const override;
    int rowOf(Bookmark bookmark) const override;

protected:
    void adoptColumns() override;

private:
    QList<int> resolve(const LineGridSource* source, bool strict) const;

    std::shared_ptr<LineGridSource> m_source;
    QList<int> m_fieldOf; // grid column -> list column, -1 for none
    int m_rows = 0;       // grows only as a list still being read reads on
};

} // namespace ui
