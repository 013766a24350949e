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

// How many copies of a pay statement print: as the user chooses in the
// copies window (one, or all: copy 1 then copy 2; closing it prints
// nothing), or copy 1 without asking.
enum class PayCopies { Ask, FirstOnly };

// Prints a pay statement straight to the printer, never through the
// preview: the definition becomes the preview window's Report, takes a copy
// of the rows as its data, the pay printer and portrait paper, then prints
// each copy with parameter field 1 set to the copy's number ("1", "2").
void printPayStatement(std::shared_ptr<report::Report> statement, const db::Recordset& rows,
                       PayCopies copies, QWidget* owner);

} // namespace dealdesk
