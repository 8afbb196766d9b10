# What `cmake --install` puts in place for a desktop: the program, its
# manual, a desktop entry, AppStream metainfo and the theme icons; and the
# Debian package that `cpack -G DEB` makes of the same files.
include(GNUInstallDirs)

set(KVISTBORG_APP_ID se.kvistborg.Kvistborg)
set(KVISTBORG_RELEASE_DATE 2026-12-13)
set(KVISTBORG_SCREENSHOT_URL "https://kvistborg.se/screenshots" CACHE STRING
  "Where the screenshots named in the AppStream metainfo are published")
set(KVISTBORG_MANUAL_DIR ${CMAKE_INSTALL_DATADIR}/kvistborg/manual)

# The program finds its manual relative to its own folder, so that the same
# build works under any prefix (and inside the Debian package).
file(RELATIVE_PATH KVISTBORG_MANUAL_FROM_BIN
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KVISTBORG_MANUAL_DIR}/index.html)
target_compile_definitions(kvistborg_gui PRIVATE
  KVISTBORG_MANUAL_FROM_BIN="${KVISTBORG_MANUAL_FROM_BIN}")

install(TARGETS kvistborg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/doc/manual/index.html ${CMAKE_SOURCE_DIR}/doc/manual/build-list.png
  ${CMAKE_SOURCE_DIR}/doc/manual/document-model.png ${CMAKE_SOURCE_DIR}/doc/manual/document-safety.png
  DESTINATION ${KVISTBORG_MANUAL_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KVISTBORG_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${KVISTBORG_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${KVISTBORG_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${KVISTBORG_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(n 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icon/hicolor/${n}x${n}/apps/kvistborg.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvistborg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kvistborg")
set(CPACK_PACKAGE_CONTACT "Kvistborg developers <kvistborg@kvistborg.se>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design vivariums and small aquariums from boards and glass")
set(CPACK_PACKAGE_DESCRIPTION
  "Kvistborg works out the cut sizes, areas, volume, cost and frame of a\n\
vivarium built from wooden boards and glass, shows it in 3D, makes cutting\n\
plans for full boards and a bench to stand it on. Swedish and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies from the shared libraries the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
