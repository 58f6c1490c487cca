# folvane_run_alone(<test name>...): the named tests of this folder run with
# no other test beside them. Dropping the kernel's caches, say, gives every
# file of every file system in user space a new inode number, those of the
# tests that run meanwhile too.
function(folvane_run_alone)
  set(names "")
  foreach(name IN LISTS ARGN)
    string(APPEND names " [==[${name}]==]")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/run_alone.cmake)
  file(WRITE ${file} "set_tests_properties(${names} PROPERTIES RUN_SERIAL TRUE)\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
