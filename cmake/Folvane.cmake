# Build helpers shared by every layer and its tests.
include(GoogleTest)

# The project's own folders, also where another project adds this one as a subdirectory.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH FOLVANE_ROOT)
# The program's bundle in the build folder: Contents/MacOS holds the program,
# Contents/Resources the plug-in.
set(FOLVANE_BUNDLE_DIR "${PROJECT_BINARY_DIR}/Folvane 3.app")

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

# folvane_layer(<folder> [USES <folders>...])
# Adds the layer that <folder>'s CMakeLists.txt builds, with the lower layers
# it may use; the library the folder defines is the layer's library.
function(folvane_layer folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY FOLVANE_LAYERS ${folder})
  set_property(GLOBAL PROPERTY FOLVANE_LAYER_USES_${folder} ${ARG_USES})
  add_subdirectory(${folder})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "_LIBRARY$")
      set_property(GLOBAL PROPERTY FOLVANE_LAYER_LIBRARY_${folder} ${target})
      set_property(GLOBAL PROPERTY FOLVANE_LIBRARY_LAYER_${target} ${folder})
    endif()
  endforeach()
endfunction()

# folvane_layer_uses(<out>)
# The libraries of the layers the current folder's layer may use.
function(folvane_layer_uses out)
  file(RELATIVE_PATH folder ${FOLVANE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(uses GLOBAL PROPERTY FOLVANE_LAYER_USES_${folder})
  set(libraries)
  foreach(used IN LISTS uses)
    get_property(library GLOBAL PROPERTY FOLVANE_LAYER_LIBRARY_${used})
    if(NOT library)
      message(FATAL_ERROR "${folder} uses ${used}, which is no library added before it")
    endif()
    list(APPEND libraries ${library})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# folvane_compile_qml(<target> <qrc>)
# The resource file's QML and JavaScript compiled ahead of time into <target>,
# so that no run compiles them; the files stay in the resources as well. The
# resource is initialised by its name as before (Q_INIT_RESOURCE).
find_package(Qt5QuickCompiler REQUIRED)
function(folvane_compile_qml target qrc)
  set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
  qtquick_compiler_add_resources(compiled ${qrc})
  target_sources(${target} PRIVATE ${compiled})
endfunction()

# folvane_add_layer(<target> [DEPENDS <libs>...])
# One static library from the sources of the current folder and below, linked
# with the libraries of the layers it uses and with <libs> from outside.
function(folvane_add_layer target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  folvane_glob_sources(sources)
  folvane_layer_uses(layers)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${target} PUBLIC ${FOLVANE_ROOT})
  target_link_libraries(${target} PUBLIC ${layers} ${ARG_DEPENDS})
endfunction()

# folvane_check_layer_links()
# Stops the configuration when a target of a layer's folder links the library
# of a layer the table does not let it use.
function(folvane_check_layer_links)
  get_property(layers GLOBAL PROPERTY FOLVANE_LAYERS)
  set(problems)
  foreach(folder IN LISTS layers)
    get_property(uses GLOBAL PROPERTY FOLVANE_LAYER_USES_${folder})
    set(directories ${FOLVANE_ROOT}/${folder})
    while(directories)
      list(POP_FRONT directories directory)
      get_property(nested DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
      list(APPEND directories ${nested})
      get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
          get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
        else()
          get_target_property(links ${target} LINK_LIBRARIES)
        endif()
        foreach(linked IN LISTS links)
          get_property(linked_layer GLOBAL PROPERTY FOLVANE_LIBRARY_LAYER_${linked})
          if(linked_layer AND NOT linked_layer STREQUAL folder AND NOT linked_layer IN_LIST uses)
            string(APPEND problems "\n  ${target} in ${folder} links ${linked} of ${linked_layer}")
          endif()
        endforeach()
      endforeach()
    endwhile()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Links to layers the top-level table does not allow:${problems}")
  endif()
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
