# The asset build. Generators write resources into their own stage folder,
#   ${DORVESSA_STAGE_DIR}/<generator>/<library file>/<TYPE>/<NAME>.<ext>
# (TYPE as the resource library knows it: BITMAP, RCDATA, JPEG, GIF, ANICURSOR; the extension
# is dropped from the resource name), and dorvessa_assets packs every library folder of every
# generator into ${DORVESSA_DATA_DIR}/<library file>, rewriting a library only when its
# contents changed. The own archive is the library folder "Dorvessa4Own.zip".
# Packing runs only when a generator ran (each leaves a stamp file) or the packer changed; its
# own stamp, DORVESSA_ASSETS_STAMP, is what waits for the packed libraries.
set(DORVESSA_STAGE_DIR ${DORVESSA_DATA_DIR}/stage)

# dorvessa_asset_generator(<name> COMMAND <command...> [DEPENDS <files or targets...>])
# Runs <command> when a dependency changed; the command is handed its stage folder as the
# variable DORVESSA_GENERATOR_STAGE (substitute it into COMMAND yourself) and must clear and
# refill that folder.
function(dorvessa_asset_generator name)
  cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${ARG_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_DEPENDS}
    COMMENT "Generating the resources of ${name}"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${stamp})
  add_dependencies(dorvessa_assets ${name})
  set_property(GLOBAL APPEND PROPERTY DORVESSA_ASSET_STAMPS ${stamp})
endfunction()
