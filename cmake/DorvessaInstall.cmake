# Installation and the Debian package. `cmake --install build --prefix P` puts the programs in
# P/bin and the read-only data (resource libraries, initial club files, help) in
# P/share/dorvessa4, where an installed program looks for it (src/platform/UDirectories.cpp:
# <directory of the program>/../share/dorvessa4). Launcher, icons, AppStream data, man pages
# and the service's systemd unit go where the Linux file-system layout puts them.
# `cpack -G DEB` in the build folder makes the .deb from the same rules.

set(dorvessa_linux ${PROJECT_SOURCE_DIR}/data/linux)
set(dorvessa_app_id org.dorvessa.Dorvessa4)
# data/linux/icons/<size>.png: the program's logo (RCDATA/LOGO of Dorvessa4Own.zip, 64 x 64)
# scaled with ImageMagick: convert LOGO -filter Lanczos -resize <size>x<size> PNG32:<size>.png

set(dorvessa_programs "")
foreach(program IN ITEMS dorvessa4 dorvessa-bot dorvessa4-service dorvessa4-shot dorvessa-sim)
  if(TARGET ${program})
    list(APPEND dorvessa_programs ${program})
  endif()
endforeach()
install(TARGETS ${dorvessa_programs} RUNTIME DESTINATION bin)

# The data folder of the build without the asset build's stage folders and the program's own
# archive (it is compiled into the programs).
install(DIRECTORY ${DORVESSA_DATA_DIR}/ DESTINATION share/dorvessa4
  FILES_MATCHING PATTERN "*.dll" PATTERN "*.clb" PATTERN "*.net" PATTERN "help/*"
  PATTERN "stage" EXCLUDE)

install(FILES ${dorvessa_linux}/${dorvessa_app_id}.desktop DESTINATION share/applications)
install(FILES ${dorvessa_linux}/${dorvessa_app_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${dorvessa_linux}/icons/${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${dorvessa_app_id}.png)
endforeach()

# Man pages, compressed as Debian ships them.
find_program(DORVESSA_GZIP gzip)
file(GLOB dorvessa_man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/man/*.[1-8])
set(dorvessa_man_outputs "")
foreach(page IN LISTS dorvessa_man_pages)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\.([1-8])$" "\\1" section ${name})
  if(DORVESSA_GZIP)
    set(out ${CMAKE_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${DORVESSA_GZIP} -9n -c ${page} > ${out}
      DEPENDS ${page} VERBATIM)
    list(APPEND dorvessa_man_outputs ${out})
    install(FILES ${out} DESTINATION share/man/man${section})
  else()
    install(FILES ${page} DESTINATION share/man/man${section})
  endif()
endforeach()
add_custom_target(dorvessa_man ALL DEPENDS ${dorvessa_man_outputs})

# The service's unit names the installed program, so it is written at install time with the
# prefix actually used (a --prefix given to `cmake --install`, /usr inside the package).
if(TARGET dorvessa4-service)
  set(unit_out ${CMAKE_BINARY_DIR}/systemd/dorvessa4-service.service)
  install(CODE "
    set(DORVESSA_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${dorvessa_linux}/dorvessa4-service.service.in\" \"${unit_out}\" @ONLY)")
  install(FILES ${unit_out} DESTINATION lib/systemd/system)
endif()
# The tournament's table server and its unit, written the same way.
if(TARGET dorvessa4-tables)
  install(TARGETS dorvessa4-tables RUNTIME DESTINATION bin)
  set(tables_unit_out ${CMAKE_BINARY_DIR}/systemd/dorvessa4-tables.service)
  install(CODE "
    set(DORVESSA_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${dorvessa_linux}/dorvessa4-tables.service.in\" \"${tables_unit_out}\" @ONLY)")
  install(FILES ${tables_unit_out} DESTINATION lib/systemd/system)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvessa-quartet)
set(CPACK_PACKAGE_VENDOR "Dorvessa-Quartet developers")
set(CPACK_PACKAGE_CONTACT "Dorvessa-Quartet developers <dorvessa@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-seat card game of the fishing family")
set(CPACK_PACKAGE_DESCRIPTION "Capture the table cards whose values add up to the card you \
play. Play against three computer players, with friends over a direct TCP connection, or \
online. Includes the network bot, the simulator, the screen renderer and the online service.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries (Qt 6, libzip, libgif, libcurl, libsodium, fluidsynth, ...) come from
# dpkg-shlibdeps; what is loaded at run time or only read is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
timgm6mb-soundfont | fluid-soundfont-gm, fonts-comic-neue, fonts-liberation2, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-wayland, libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql")
include(CPack)
