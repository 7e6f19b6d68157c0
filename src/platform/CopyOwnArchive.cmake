# cmake -DSOURCE=<zip> -DTARGET=<copy> -P CopyOwnArchive.cmake
# Copies the own archive when it changed; writes an empty file when there is none (the
# program then reads an empty archive). Keeps the copy's time stamp when nothing changed.
if(EXISTS ${SOURCE})
  file(COPY_FILE ${SOURCE} ${TARGET} ONLY_IF_DIFFERENT)
else()
  if(NOT EXISTS ${TARGET})
    file(WRITE ${TARGET} "")
  else()
    file(SIZE ${TARGET} size)
    if(NOT size EQUAL 0)
      file(WRITE ${TARGET} "")
    endif()
  endif()
endif()
