# Shared compile settings for every target of the project.

if(MORVEK_SANITIZE)
    add_compile_options(-fsanitize=${MORVEK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${MORVEK_SANITIZE})
endif()

function(morvek_apply_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wno-sign-conversion -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
        QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER)
endfunction()

# morvek_add_library(name SOURCES ... DEPENDS ...): one static library per subsystem folder.
function(morvek_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    morvek_apply_settings(${name})
endfunction()

# morvek_add_program(name SOURCES ... DEPENDS ...): an executable in build/bin.
function(morvek_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    morvek_apply_settings(${name})
endfunction()

# morvek_add_test(name SOURCES ... DEPENDS ... [DISCOVER filter]): a GoogleTest executable
# registered with CTest, each test (or each one that the gtest filter selects) on its own.
function(morvek_add_test name)
    cmake_parse_arguments(ARG "" "DISCOVER" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} morvek_test_support GTest::gtest GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    morvek_apply_settings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 TEST_FILTER "${ARG_DISCOVER}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
