# The AppStream metadata (METAINFO) passes appstreamcli's validator without any tag it does not know, and
# the software centres' catalogue made from it names the developer and the licence: a tag that this
# machine's AppStream does not read is dropped silently, with an "unknown-tag" note at most.
# The developer is named in two forms, one for each AppStream the supported releases carry: 1.0's
# <developer id><name> (Debian 13), which 0.16 (Debian 12) notes as an unknown tag, and 0.16's
# <developer_name>, which 1.0 notes as deprecated and no longer takes into the catalogue. So the one
# unknown tag let through is <developer> on an AppStream before 1.0, and the catalogue must name the
# developer in the form this AppStream writes.
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version_text ERROR_VARIABLE version_text)
if(NOT version_text MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
  message(FATAL_ERROR "cannot read the version of appstreamcli: ${version_text}")
endif()
set(version ${CMAKE_MATCH_1})
message(STATUS "AppStream ${version}")

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${METAINFO}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed (${rc}):\n${log}")
endif()
string(REGEX MATCHALL "unknown-tag[^\n]*" unknown "${log}")
foreach(note IN LISTS unknown)
  if(NOT (note MATCHES "^unknown-tag developer$" AND version VERSION_LESS 1.0))
    message(FATAL_ERROR "appstreamcli ${version} does not read every tag (${note}):\n${log}")
  endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} convert --format=yaml "${METAINFO}" "${WORK}/catalogue.yml"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli convert failed (${rc}):\n${log}")
endif()
file(READ "${WORK}/catalogue.yml" catalogue)
if(version VERSION_LESS 1.0)
  set(developer "\nDeveloperName:\n  C: The Lumbó authors\n")
else()
  set(developer "\nDeveloper:\n  id: org.example.lumbo\n  name:\n    C: The Lumbó authors\n")
endif()
string(FIND "${catalogue}" "${developer}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the catalogue of AppStream ${version} names no developer:\n${catalogue}")
endif()
if(NOT catalogue MATCHES "\nProjectLicense: GPL-3.0-or-later\n")
  message(FATAL_ERROR "the catalogue does not give the licence as GPL-3.0-or-later:\n${catalogue}")
endif()
