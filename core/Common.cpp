#include "Common.h"

namespace core {

void ShowError(const QString& description) {
    ui::reportFailure(description);
}

} // namespace core
