# Installing: the bundle as the build lays it out under <prefix>/lib/folvane, so
# the plug-in and the installer find each other by the same path rules;
# <prefix>/bin/folvane a relative link to its program (which finds its bundle
# through its own resolved path); the desktop entry, the icon and folvane(1).
# `cmake --install <build> --prefix P [--strip]`, or `make install PREFIX=P`.
set(folvane_bundle_destination "lib/folvane/Folvane 3.app")
set(folvane_program_destination "${folvane_bundle_destination}/Contents/MacOS")
set(folvane_identifier "com.quillmoor.folvane")

install(TARGETS Folvane RUNTIME DESTINATION "${folvane_program_destination}")
install(TARGETS acroplugin LIBRARY DESTINATION "${folvane_bundle_destination}/Contents/Resources")
install(TARGETS FolvaneInterface LIBRARY DESTINATION "${folvane_bundle_destination}/Contents/Frameworks")

install(CODE "set(folvane_link_target \"../${folvane_program_destination}/Folvane\")")
install(CODE [[
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/folvane")
  message(STATUS "Installing: ${link} -> ${folvane_link_target}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(REMOVE "${link}")
  file(CREATE_LINK "${folvane_link_target}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
]])

install(FILES ${FOLVANE_ROOT}/packaging/${folvane_identifier}.desktop DESTINATION share/applications)
install(FILES ${FOLVANE_ROOT}/packaging/folvane.1 DESTINATION share/man/man1)

# The program's mark at each size of the icon theme, drawn as the interface's images are.
set(folvane_icon_sizes 16 24 32 48 64 128 256 512)
set(folvane_icon_folder ${PROJECT_BINARY_DIR}/application-icon)
set(folvane_icons)
foreach(size IN LISTS folvane_icon_sizes)
  list(APPEND folvane_icons ${folvane_icon_folder}/application-${size}.png)
endforeach()
add_custom_command(OUTPUT ${folvane_icons}
  COMMAND make_interface_images --application-icon ${folvane_icon_folder}
  DEPENDS make_interface_images
  COMMENT "Drawing the application's icon")
add_custom_target(application_icon ALL DEPENDS ${folvane_icons})
foreach(size IN LISTS folvane_icon_sizes)
  install(FILES ${folvane_icon_folder}/application-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${folvane_identifier}.png)
endforeach()
