#pragma once

#include <QString>

namespace closing {

// The data folder that the server name "(local)" stands for on SQLite: the
// closing program's own folder under the user's data location, where the
// demo databases are made too.
QString localDataFolder();

} // namespace closing
