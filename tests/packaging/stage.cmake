# Installs the build folder BUILD into an empty staging folder STAGE, as a
# distribution's packaging does: prefix /usr, DESTDIR the staging folder.
file(REMOVE_RECURSE "${STAGE}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  COMMAND_ERROR_IS_FATAL ANY)
