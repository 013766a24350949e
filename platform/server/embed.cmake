# Writes the schema files into a C++ source as byte arrays, so that the
# installer carries them whatever the program's working folder.
#   cmake -DOUT=<file.cpp> -DNAMES=<a;b> -DFILES=<a.sql;b.sql> -P embed.cmake
list(LENGTH NAMES count)
set(body "// Generated from the schema files; do not edit.\n#include \"server/SchemaText.h\"\n\nnamespace server {\nnamespace {\n")
set(table "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET NAMES ${i} name)
    list(GET FILES ${i} file)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char text${i}[] = {${bytes}0x00};\n")
    string(APPEND table "    {\"${name}\", reinterpret_cast<const char*>(text${i})},\n")
endforeach()
string(APPEND body "} // namespace\n\nconst SchemaText kSchemaTexts[] = {\n${table}};\nconst int kSchemaTextCount = ${count};\n\n} // namespace server\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
