# The AppStream metadata (METAINFO) passes appstreamcli's validator without any tag it does not know, and
# the software centres' catalogue made from it names the developer: a tag that this machine's AppStream
# does not read is dropped silently, with an "unknown-tag" note at most.
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${METAINFO}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed (${rc}):\n${log}")
endif()
if(log MATCHES "unknown-tag")
  message(FATAL_ERROR "appstreamcli does not read every tag:\n${log}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} convert --format=yaml "${METAINFO}" "${WORK}/catalogue.yml"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli convert failed (${rc}):\n${log}")
endif()
file(READ "${WORK}/catalogue.yml" catalogue)
if(NOT catalogue MATCHES "\nDeveloperName:\n  C: The Lumbó authors\n")
  message(FATAL_ERROR "the catalogue names no developer:\n${catalogue}")
endif()
