#pragma once

#include <memory>

class QWidget;

namespace db {
class Recordset;
}
namespace report {
class Report;
}

namespace dealdesk {

// Prints a pay statement: the definition is handed a copy of the pay's
// rows, the statement printer and portrait paper, and becomes the preview
// window's report without the preview being shown. The copies window asks
// first, offering copy one or all copies: "1" prints copy 1, "B" copy 1
// then copy 2, each with parameter field 1 set to its number; closing the
// copies window prints nothing.
void printPayStatement(QWidget* owner, std::shared_ptr<report::Report> report,
                       const db::Recordset& rows);

} // namespace dealdesk
