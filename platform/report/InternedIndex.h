#pragma once

#include <vector>

namespace report {

// The index of value in values, added at the end when it is not there yet.
// last is the index found the time before and tried first: the items of a
// page come in runs of one object, so it is most often the one.
template <class T> int internedIndex(std::vector<T>& values, int& last, const T& value) {
    if (last >= 0 && static_cast<std::size_t>(last) < values.size() &&
        values[static_cast<std::size_t>(last)] == value)
        return last;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value)
            return last = static_cast<int>(i);
    }
    values.push_back(value);
    return last = static_cast<int>(values.size() - 1);
}

} // namespace report
