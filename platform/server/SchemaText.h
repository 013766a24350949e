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

// The upgrade texts of upgrades/, in the order of their numbers; each name
// begins with the schema version its text brings a database to.
extern const SchemaText kUpgradeTexts[];
extern const int kUpgradeTextCount;

} // namespace server
