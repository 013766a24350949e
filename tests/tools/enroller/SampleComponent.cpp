// A component library for the registration tests. Loading it leaves a mark
// (the file SAMPLE_LOAD_MARK names), so a test sees whether registering it
// ran its code.
#include "components/ComponentEntry.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct LoadMark {
    LoadMark() {
        if (const char* path = std::getenv("SAMPLE_LOAD_MARK"))
            if (std::FILE* f = std::fopen(path, "w"))
                std::fclose(f);
    }
} mark;
} // namespace

BACKOFFICE_COMPONENT_NAMES("Sample.Thing\0Sample.Other");

BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char*) {
    return nullptr;
}
