# dorvessa_embed_own_archive(<target> [ARCHIVE <zip> [DEPENDS <files...>]])
# Embeds the program's own resource archive (default ${DORVESSA_DATA_DIR}/Dorvessa4Own.zip,
# made by the asset build) into <target>, read back through OwnArchiveBytes() (UOwnArchive.h).
# The archive is copied into the target's binary folder when what makes it ran (the packer's
# stamp for the default archive, DEPENDS for another one) and included with an assembler
# .incbin; the copy keeps its time stamp when the contents are the same, so the object is
# rebuilt exactly when the archive changes. When the archive is missing the program gets an
# empty archive.
set(DORVESSA_EMBED_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")
set(DORVESSA_ASSETS_STAMP ${CMAKE_BINARY_DIR}/tools/dorvessa_assets.stamp CACHE INTERNAL "")

function(dorvessa_embed_own_archive target)
  cmake_parse_arguments(ARG "" "ARCHIVE" "DEPENDS" ${ARGN})
  if(NOT ARG_ARCHIVE)
    set(ARG_ARCHIVE ${DORVESSA_DATA_DIR}/Dorvessa4Own.zip)
    if(DORVESSA_GUI)
      set(ARG_DEPENDS ${DORVESSA_ASSETS_STAMP})
    endif()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_own_archive)
  set(DORVESSA_EMBED_COPY ${dir}/Own.zip)
  configure_file(${DORVESSA_EMBED_DIR}/UOwnArchive.cpp.in ${dir}/UOwnArchive_${target}.cpp @ONLY)
  add_custom_command(OUTPUT ${dir}/Own.stamp
    BYPRODUCTS ${DORVESSA_EMBED_COPY}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${ARG_ARCHIVE} -DTARGET=${DORVESSA_EMBED_COPY}
            -P ${DORVESSA_EMBED_DIR}/CopyOwnArchive.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/Own.stamp
    DEPENDS ${ARG_DEPENDS} ${DORVESSA_EMBED_DIR}/CopyOwnArchive.cmake
    COMMENT "Own resource archive of ${target}"
    VERBATIM)
  add_custom_target(${target}_own_archive DEPENDS ${dir}/Own.stamp)
  target_sources(${target} PRIVATE ${dir}/UOwnArchive_${target}.cpp)
  target_include_directories(${target} PRIVATE ${DORVESSA_EMBED_DIR})
  set_source_files_properties(${dir}/UOwnArchive_${target}.cpp PROPERTIES
    OBJECT_DEPENDS ${DORVESSA_EMBED_COPY})
  add_dependencies(${target} ${target}_own_archive)
  # Deferred arguments are expanded when the call runs, so the name is written in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
    CALL _dorvessa_embed_wait_for_assets [[${target}_own_archive]])")
endfunction()

function(_dorvessa_embed_wait_for_assets copy_target)
  if(TARGET dorvessa_assets)
    add_dependencies(${copy_target} dorvessa_assets)
  endif()
endfunction()
