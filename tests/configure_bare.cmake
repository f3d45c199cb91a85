# The tree configures in a fresh build folder (OUT) where none of the optional checking tools is
# installed, as on a fresh machine where ./run.sh has installed only what building needs: each tool is
# given as OFF, which find_program takes as already found and if() as missing.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${OUT}" -G "${GENERATOR}"
                        -DLUMBO_TESTS=ON -DLUMBO_BENCH=ON -DLUMBO_DESKTOP_TESTS=AUTO
                        -DDESKTOP_FILE_VALIDATE=OFF -DAPPSTREAMCLI=OFF -DDPKG_SHLIBDEPS=OFF -DFILE_PROGRAM=OFF
                        -DDPKG_DEB=OFF
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(REMOVE_RECURSE "${OUT}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring without the checking tools failed (${rc}):\n${log}")
endif()
