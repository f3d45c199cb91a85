# Runs the built program (PROGRAM) with its options and without any display, as a user's shell would,
# and checks the exit status and what it prints. The platform is the desktop's (QT_QPA_PLATFORM unset,
# or xcb), never offscreen: these are the runs that used to start every window or abort in the toolkit.
set(faults "")
set(runtime "${WORK}/runtime")
file(MAKE_DIRECTORY "${runtime}")
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_SESSION_TYPE "XDG_RUNTIME_DIR=${runtime}")

# check(NAME STATUS STDOUT_REGEX STDERR_REGEX PLATFORM ENV... -- ARGS...): PLATFORM "unset" or a name.
function(check name status out_regex err_regex platform)
  set(env "")
  set(args "")
  set(in_args FALSE)
  foreach(item ${ARGN})
    if(item STREQUAL "--")
      set(in_args TRUE)
    elseif(in_args)
      list(APPEND args "${item}")
    else()
      list(APPEND env "${item}")
    endif()
  endforeach()
  if(platform STREQUAL "unset")
    list(APPEND env --unset=QT_QPA_PLATFORM)
  else()
    list(APPEND env "QT_QPA_PLATFORM=${platform}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} ${env} "${PROGRAM}" ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  set(why "")
  if(NOT rc STREQUAL "${status}")
    string(APPEND why " status ${rc}, expected ${status};")
  endif()
  if(NOT out MATCHES "${out_regex}")
    string(APPEND why " stdout does not match '${out_regex}';")
  endif()
  if(NOT err MATCHES "${err_regex}")
    string(APPEND why " stderr does not match '${err_regex}';")
  endif()
  if(why)
    set(faults "${faults}${name} (platform ${platform}, lumbo ${args}):${why}\n  stdout: ${out}\n  stderr: ${err}\n"
        PARENT_SCOPE)
  else()
    message(STATUS "ok: ${name} (platform ${platform})")
  endif()
endfunction()

set(nothing "^$")
set(version "^lumbo 0\\.1\\.0\n$")
set(usage "^Usage: lumbo \\[OPTION\\]\\.\\.\\.\n.*-h, --help.*-v, --version")
set(one_line_no_display "^lumbo: no display to show the windows on: [^\n]+\n$")
foreach(platform unset xcb)
  foreach(option --help -h)
    check("${option} prints the usage" 0 "${usage}" "${nothing}" ${platform} -- ${option})
  endforeach()
  foreach(option --version -v)
    check("${option} prints the version" 0 "${version}" "${nothing}" ${platform} -- ${option})
  endforeach()
  check("an unknown option is refused" 2 "${nothing}" "^lumbo: unknown option '--bogus'\n" ${platform} -- --bogus)
  check("an unknown short option is refused" 2 "${nothing}" "^lumbo: unknown option '-x'\n" ${platform} -- -x)
  check("an argument is refused" 2 "${nothing}" "^lumbo: unexpected argument 'file.txt'\n" ${platform} -- file.txt)
  check("a Qt option without its value is refused" 2 "${nothing}" "^lumbo: option '-platform' needs a value\n"
        ${platform} -- -platform)
  check("the first of help and an unknown option decides" 2 "${nothing}" "unknown option '--bogus'" ${platform}
        -- --bogus --help)
  check("no display at all" 1 "${nothing}" "${one_line_no_display}" ${platform} --)
  # An X display that is named but does not answer: the toolkit's abort becomes the same one line.
  check("a display that does not answer" 1 "${nothing}"
        "^lumbo: no display to show the windows on: [^\n]*could not connect to display :4711\n$"
        ${platform} DISPLAY=:4711 --)
endforeach()
# Qt's own options are let through to the toolkit, and --version after them still ends the run at once.
check("Qt's own options are let through" 0 "${version}" "${nothing}" unset -- -platform offscreen -reverse --version)
check("the version is read in any position" 0 "${version}" "${nothing}" unset -- -style Fusion -v)

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
