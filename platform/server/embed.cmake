# Writes schema files into a C++ source as byte arrays, so that the
# installer carries them whatever the program's working folder.
#   cmake -DOUT=<file.cpp> -DNAMES=<a;b> -DFILES=<a.sql;b.sql> [-DARRAY=kSchemaTexts]
#         -P embed.cmake
# The array is ARRAY, its length ARRAY with "Count" in place of "s" at the end
# (kSchemaTexts, kSchemaTextCount). An empty list gives an array of one unused
# entry and a count of 0.
if(NOT ARRAY)
    set(ARRAY kSchemaTexts)
endif()
string(REGEX REPLACE "s$" "Count" count_name "${ARRAY}")
list(LENGTH FILES count)
set(body "// Generated from the schema files; do not edit.\n#include \"server/SchemaText.h\"\n\nnamespace server {\nnamespace {\n")
set(table "")
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        list(GET NAMES ${i} name)
        list(GET FILES ${i} file)
        file(READ "${file}" hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(APPEND body "const unsigned char text${i}[] = {${bytes}0x00};\n")
        string(APPEND table "    {\"${name}\", reinterpret_cast<const char*>(text${i})},\n")
    endforeach()
else()
    set(table "    {nullptr, nullptr},\n")
endif()
string(APPEND body "} // namespace\n\nconst SchemaText ${ARRAY}[] = {\n${table}};\nconst int ${count_name} = ${count};\n\n} // namespace server\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
