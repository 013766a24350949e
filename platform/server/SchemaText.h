#pragma once

namespace server {

// One schema file as the build embedded it: its name and its portable SQL.
struct SchemaText {
    const char* name;
    const char* text;
};

// In install order: master tables, the subsystems' tables, views.
extern const SchemaText kSchemaTexts[];
extern const int kSchemaTextCount;

} // namespace server
