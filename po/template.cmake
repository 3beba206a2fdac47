# Compares the template made from the sources (BUILT) with the one kept in po/ (KEPT), the
# date of their making aside. MODE=update writes BUILT over KEPT where they differ; MODE=check
# fails.
function(without_date file result)
  file(READ ${file} text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

without_date(${BUILT} built)
set(kept "")
if(EXISTS ${KEPT})
  without_date(${KEPT} kept)
endif()
if(built STREQUAL kept)
  return()
endif()
if(MODE STREQUAL "update")
  file(COPY_FILE ${BUILT} ${KEPT})
  message(STATUS "Written anew: ${KEPT}")
else()
  message(FATAL_ERROR "${KEPT} lags behind the program's texts; "
    "write it anew with: cmake --build <build folder> --target zr_pot")
endif()
