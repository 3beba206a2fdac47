# Runs when the install begins: writes down every folder of the install that is not there yet,
# and every missing folder above it, so that scripts/uninstall can take them away again once
# they are empty. Folders that were there before stay out of the record. A staged install
# (DESTDIR, as CPack makes one) goes into a package, not onto this machine: it is not recorded.
# Set by the install code before: ZR_INSTALL_FOLDERS (relative to the prefix) and
# ZR_FOLDER_RECORD.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
cmake_path(SET root NORMALIZE "${CMAKE_INSTALL_PREFIX}")

set(missing)
foreach(folder IN LISTS ZR_INSTALL_FOLDERS)
  cmake_path(APPEND root "${folder}" OUTPUT_VARIABLE path)
  while(NOT EXISTS "${path}")
    list(APPEND missing "${path}")
    cmake_path(GET path PARENT_PATH parent)
    if(parent STREQUAL path)
      break()
    endif()
    set(path "${parent}")
  endwhile()
endforeach()
list(REMOVE_DUPLICATES missing)
foreach(path IN LISTS missing)
  file(APPEND "${ZR_FOLDER_RECORD}" "${path}\n")
endforeach()
