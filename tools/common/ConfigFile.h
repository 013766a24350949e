#pragma once

#include <QString>

namespace tools {

// Config.ini, the plain text file beside a program whose first line names
// the database that the program opens. Nothing else is read from it.
class ConfigFile {
public:
    // The file of that name in `folder`.
    explicit ConfigFile(const QString& folder);

    const QString& path() const { return m_path; }

    // The whole first line, without its line break. Throws (saying which
    // file and why) for a file that is missing, unreadable or empty.
    QString firstLine() const;
    // The first item of the first line: the text before the first comma or
    // the end of the line, without the blanks around it; an item written in
    // double quotes is taken without its quotes, commas and blanks inside
    // them included. Throws as firstLine() does.
    QString firstItem() const;

private:
    QString m_path;
};

} // namespace tools
