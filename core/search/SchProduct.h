#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// The product search: each product once, with its stock summed over every
// branch; a product without stock rows is not listed. The name box narrows
// the list (the name containing the text) and reloads it.
class SchProduct final : public CodeNameSearch {
    Q_OBJECT
public:
    SchProduct();
    static SchProduct& instance() { return SearchWindow::instance<SchProduct>(); }

    // The current name condition: the text the product name must contain;
    // empty for none.
    QString vName;
    // The chosen product's ID. Empty when nothing was chosen.
    QString ParaOutPID;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
    void TxtName_Change() override;

private:
    void LoadList();
};

} // namespace core
