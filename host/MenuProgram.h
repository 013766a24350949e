#pragma once

#include <QString>
#include <QStringList>

namespace host {

// The menu program from its command line to its end. It opens (and on first
// start creates) the database, signs the user in, creates the entry classes
// by their programmatic names, hands them the connection, rights and texts,
// and shows a menu of their windows. Every failure to start is shown in a
// message box and gives a non-zero exit code; the application object must
// exist. buildRegistry: the component registry of the build tree, used while
// the libraries are not registered for the user.
int runMenuProgram(const QStringList& arguments, const QString& buildRegistry = QString());

} // namespace host
