#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The workshop part search: every part with its rate.
class SchParts final : public CodeNameSearch {
    Q_OBJECT
public:
    SchParts();
    static SchParts& instance() { return SearchWindow::instance<SchParts>(); }

    // The chosen part's number, as text. Empty when nothing was chosen.
    QString ParaOutPID;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
};

} // namespace core
