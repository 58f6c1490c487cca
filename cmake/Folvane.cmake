# Build helpers shared by every layer and its tests.
include(GoogleTest)

set(FOLVANE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
# The program's bundle in the build folder: Contents/MacOS holds the program,
# Contents/Resources the plug-in.
set(FOLVANE_BUNDLE_DIR "${CMAKE_BINARY_DIR}/Folvane 3.app")

# folvane_glob_sources(<out>)
# Every source in the current folder and below, except in subfolders that hold
# a CMakeLists.txt of their own: those build a layer or program of their own.
function(folvane_glob_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(nested_list IN LISTS nested_lists)
    get_filename_component(nested_folder ${nested_list} DIRECTORY)
    foreach(source IN LISTS sources)
      string(FIND "${source}" "${nested_folder}/" position)
      if(position EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# folvane_add_layer(<target> [DEPENDS <libs>...])
# One static library from the sources of the current folder and below.
function(folvane_add_layer target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  folvane_glob_sources(sources)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${target} PUBLIC ${FOLVANE_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# folvane_add_tests(<label> [OWN_MAIN] [ONE_PROCESS] DEPENDS <libs>...)
# One GoogleTest executable from the sources of the current folder and below,
# labelled with the layer. Each test case runs as its own process, as layers
# with process-wide services need; with ONE_PROCESS the whole executable is one
# ctest test named after the layer, whose output names the failed cases. The
# shared main makes the application object first and gives each test of a
# process a fresh start; with OWN_MAIN the sources bring a main of their own
# (tests that make the program's application object).
function(folvane_add_tests label)
  cmake_parse_arguments(ARG "OWN_MAIN;ONE_PROCESS" "" "DEPENDS" ${ARGN})
  folvane_glob_sources(sources)
  set(target ${label}_tests)
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${target} PRIVATE folvane_test_support ${ARG_DEPENDS})
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${target} PRIVATE folvane_test_main)
  endif()
  if(ARG_ONE_PROCESS)
    add_test(NAME ${label} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${label} PROPERTIES LABELS ${label} TIMEOUT 300)
  else()
    # Parameterised cases are named by their name generators alone: the
    # printed value CMake would add changes from run to run for some types.
    gtest_discover_tests(${target}
      PROPERTIES LABELS ${label} TIMEOUT 300
      DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()

# folvane_add_qml_tests(<label> <folder> [DEPENDS <libs>...] [SETUP <file.cpp>])
# A Qt Quick Test runner for the tst_*.qml files of <folder>; each file is a
# test of its own, labelled qml and <label>, and fails on any warning of the
# QML engine. The SETUP file defines folvane::test::setUpQmlTestEngine
# (tests/support/qml/QmlTestSetup.h) to publish context properties first.
function(folvane_add_qml_tests label folder)
  cmake_parse_arguments(ARG "" "SETUP" "DEPENDS" ${ARGN})
  if(NOT ARG_SETUP)
    set(ARG_SETUP ${FOLVANE_ROOT}/tests/support/qml/NoQmlTestSetup.cpp)
  endif()
  set(target ${label}_qml_tests)
  add_executable(${target} ${ARG_SETUP})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE folvane_qml_test_support ${ARG_DEPENDS})
  get_filename_component(folder ${folder} ABSOLUTE)
  file(GLOB test_files CONFIGURE_DEPENDS ${folder}/tst_*.qml)
  foreach(test_file IN LISTS test_files)
    get_filename_component(name ${test_file} NAME_WE)
    add_test(NAME qml.${label}.${name} COMMAND ${target} -input ${test_file})
    set_tests_properties(qml.${label}.${name} PROPERTIES LABELS "qml;${label}" TIMEOUT 300)
  endforeach()
endfunction()
