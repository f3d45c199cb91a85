# `cmake --build build --target format` rewrites every C++ source of the tree in the style of .clang-format;
# `--target format-check` only lists the places that differ from it and fails when there are any.
find_program(CLANG_FORMAT NAMES clang-format clang-format-19 clang-format-18 clang-format-17 clang-format-16
                                clang-format-15 clang-format-14)
if(CLANG_FORMAT)
  file(GLOB_RECURSE LUMBO_FORMAT_SOURCES CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
       ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
       ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)
  add_custom_target(format COMMAND ${CLANG_FORMAT} --style=file -i ${LUMBO_FORMAT_SOURCES}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Formatting the sources with clang-format"
                    VERBATIM)
  add_custom_target(format-check COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${LUMBO_FORMAT_SOURCES}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the sources against .clang-format"
                    VERBATIM)
else()
  message(STATUS "clang-format not found: the format targets are left out")
endif()
