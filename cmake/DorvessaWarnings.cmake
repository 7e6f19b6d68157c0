# dorvessa_warnings: the one interface target every target of ours links. It carries the
# language level, the warning set, -Werror when asked for, and the sanitizers.
add_library(dorvessa_warnings INTERFACE)
target_compile_features(dorvessa_warnings INTERFACE cxx_std_20)
target_compile_options(dorvessa_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast)
if(DORVESSA_WERROR)
  target_compile_options(dorvessa_warnings INTERFACE -Werror)
endif()
if(DORVESSA_SANITIZE)
  target_compile_options(dorvessa_warnings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(dorvessa_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(DORVESSA_FUZZ)
  # Instrument every library for coverage; the fuzz targets add the libFuzzer main.
  target_compile_options(dorvessa_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(dorvessa_warnings INTERFACE -fsanitize=address,undefined)
endif()
