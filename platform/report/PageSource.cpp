#include "report/PageSource.h"

namespace report {

bool PageSource::layOutAll(const Progress&) const {
    return true;
}

QStringList PageSource::allTexts() const {
    QStringList result;
    const int count = pageCount();
    for (int i = 0; i < count; ++i)
        result += pageAt(i).texts();
    return result;
}

QStringList PageSource::allTexts(const QString& objectName) const {
    QStringList result;
    const int count = pageCount();
    for (int i = 0; i < count; ++i)
        result += pageAt(i).texts(objectName);
    return result;
}

} // namespace report
