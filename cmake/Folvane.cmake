# Build helpers shared by every layer and its tests.
include(GoogleTest)

set(FOLVANE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# _folvane_sources(<out>)
# Every source in the current folder and below, leaving out nested folders
# that have a CMakeLists.txt of their own (they are targets of their own).
function(_folvane_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(folder ${list_file} DIRECTORY)
    foreach(source ${sources})
      string(FIND "${source}" "${folder}/" position)
      if(position EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# folvane_add_layer(<target> [DEPENDS <libs>...])
# One static library from every source in the current folder and below.
function(folvane_add_layer target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _folvane_sources(sources)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${target} PUBLIC ${FOLVANE_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# folvane_add_tests(<label> DEPENDS <libs>...)
# One GoogleTest executable from every source in the current folder and below,
# each test case run as its own process and labelled with the layer.
function(folvane_add_tests label)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _folvane_sources(sources)
  set(target ${label}_tests)
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${target} PRIVATE folvane_test_support ${ARG_DEPENDS})
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()
