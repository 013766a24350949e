# Shared build settings for every target of the project.

function(backoffice_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # Text reaches QString only through explicit literals or conversions, so
    # an 8-bit glyph string is never decoded behind our back.
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_FOREACH)
    if(BACKOFFICE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A static library of one layer.
function(backoffice_library target)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
    add_library(${target} STATIC ${L_SOURCES})
    target_link_libraries(${target} PRIVATE ${L_LIBS} PUBLIC ${L_PUBLIC_LIBS})
    backoffice_warnings(${target})
endfunction()

# One Qt Test program, run by CTest on the offscreen platform.
#   backoffice_test(NAME tst_x SOURCES tst_x.cpp LIBS platform_ui [PG])
# PG marks a test that also runs against PostgreSQL when TEST_PG is set.
function(backoffice_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    backoffice_warnings(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BACKOFFICE_REGISTRY=${BACKOFFICE_BUILD_REGISTRY}"
        TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# A benchmark program: built with the project, never run by CTest.
function(backoffice_bench)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
    backoffice_warnings(${B_NAME})
endfunction()

# The build registers its own component libraries into a registry inside the
# build tree, so tests and scripts/run find them without touching the user's.

# backoffice_component(target): registers a component library after each build.
function(backoffice_component target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env BACKOFFICE_REGISTRY=${BACKOFFICE_BUILD_REGISTRY}
                $<TARGET_FILE:regcomp> -s $<TARGET_FILE:${target}>
        VERBATIM)
    add_dependencies(${target} regcomp)
endfunction()
