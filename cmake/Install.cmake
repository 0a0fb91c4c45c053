# Installation as Linux software: the program in bin, the module and the project's own shared
# libraries in a private folder lib/<multiarch>/talmo, desktop entry, icons and manual page under
# share. Run paths are relative to each binary ($ORIGIN), so an installed prefix can be moved.
# The report's statements are compiled in as Qt resources and its translations are code, so
# nothing else is read from share at run time.

include(GNUInstallDirs)
# GNUInstallDirs picks lib/<multiarch> only for the /usr prefix; the private folder is
# multiarch whatever the prefix, so that any installed tree looks like the package.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(TALMO_INSTALL_PKGLIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/talmo")
else()
  set(TALMO_INSTALL_PKGLIBDIR "${CMAKE_INSTALL_LIBDIR}/talmo")
endif()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# talmo_shared_libraries(OUT target...): the project's shared libraries that the targets link,
# directly or through others (imported libraries, such as Qt's, are the system's).
function(talmo_shared_libraries out)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending target)
    # A static library's private links come wrapped as $<LINK_ONLY:target>.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" target "${target}")
    if(NOT TARGET "${target}" OR "${target}" IN_LIST seen)
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    list(APPEND seen ${target})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${target} ${property})
      if(links)
        list(APPEND pending ${links})
      endif()
    endforeach()
  endwhile()
  set(libraries)
  foreach(target IN LISTS seen)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND libraries ${target})
    endif()
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# The libraries find each other beside themselves; the program finds them through a run path
# from bin to the private folder, and opens the module beside them.
file(RELATIVE_PATH bin_to_pkglib "/${CMAKE_INSTALL_BINDIR}" "/${TALMO_INSTALL_PKGLIBDIR}")
set_target_properties(talmo PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_pkglib}")
talmo_shared_libraries(talmo_libraries talmo Z85160_KD17441)
install(TARGETS talmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${talmo_libraries} LIBRARY DESTINATION ${TALMO_INSTALL_PKGLIBDIR})

set(dist ${PROJECT_SOURCE_DIR}/dist)
install(FILES ${dist}/talmo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/icons/talmo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 128 256)
  install(FILES ${dist}/icons/talmo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME talmo.png)
endforeach()
install(FILES ${dist}/talmo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
