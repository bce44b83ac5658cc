# Makes the Debian package of the build folder BUILD into an empty folder
# DEBS, as an administrator would (CPACK -G DEB in the build folder), and
# unpacks it into UNPACKED for the program to be run from there.
file(REMOVE_RECURSE "${DEBS}" "${UNPACKED}")
execute_process(
  COMMAND ${CPACK} -G DEB -B ${DEBS} --config ${BUILD}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD}
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB debs "${DEBS}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${DEBS}, found: ${debs}")
endif()
execute_process(COMMAND dpkg-deb -x ${debs} ${UNPACKED} COMMAND_ERROR_IS_FATAL ANY)
