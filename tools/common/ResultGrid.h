#pragma once

#include "ui/LineGrid.h"

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace tools {

// The grid of a statement that a user typed: it shows whatever columns the
// result has, by position and under the names the result gives them (two
// columns of one name included), and the rows stay in the result set. The
// grid is read-only.
class ResultGrid : public ui::LineGrid {
    Q_OBJECT
public:
    explicit ResultGrid(QWidget* parent = nullptr);

    // Shows a result in place of the one shown.
    void showRows(const db::Recordset& rows);
    // Shows nothing, no columns either, and lets go of the result.
    void clearRows();

    // Runs a text the user typed on conn, as typed, and shows what it gave:
    // its rows, or, for a statement without rows (an update), the number of
    // rows it changed, "N rows affected", in a message box over `owner`.
    // Throws what the server said; the grid then keeps what it showed.
    void run(db::Connection& conn, const QString& text, QWidget* owner);
};

} // namespace tools
