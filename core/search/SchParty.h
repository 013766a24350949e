#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The party search: every party.
class SchParty final : public CodeNameSearch {
    Q_OBJECT
public:
    SchParty();
    static SchParty& instance() { return SearchWindow::instance<SchParty>(); }

    // The chosen party's code. Empty when nothing was chosen.
    QString ParaOutPartyCode;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
