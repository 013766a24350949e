#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The sector search: every sector.
class SchSector final : public CodeNameSearch {
    Q_OBJECT
public:
    SchSector();
    static SchSector& instance() { return SearchWindow::instance<SchSector>(); }

    // The chosen sector's number, as text. Empty when nothing was chosen.
    QString ParaOutID;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
