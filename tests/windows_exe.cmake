# Checks what Windows reads from lumbo.exe, the stripped program of a Windows build folder: the DLLs it
# imports are all Windows' own (none of those that only MinGW-w64 or Qt ships, so that it needs nothing
# beside it); Explorer's icon; the version resource of this build; and the application manifest that
# Windows reads before the program starts: Windows 10 and 11 (one identifier), per-monitor DPI awareness
# (version 2, as Qt 6 sets it itself), the user's own rights.
# Usage: cmake -DEXE=lumbo.exe -DOBJDUMP=objdump -DWINDRES=windres -DVERSION=x.y.z
#              "-DDLL_DIRS=folders whose DLLs must not be needed" -P windows_exe.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "${EXE} does not exist (the build makes it)")
endif()
set(faults "")

# --- The DLLs it loads ---
execute_process(COMMAND ${OBJDUMP} -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed (${rc})")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
set(imports "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^DLL Name: *" "" dll "${line}")
  string(STRIP "${dll}" dll)
  list(APPEND imports "${dll}")
endforeach()
message(STATUS "DLLs it loads: ${imports}")
if(NOT imports)
  # Every Windows program imports at least KERNEL32.dll: an empty list means the headers were misread.
  string(APPEND faults "found no imported DLL in the output of ${OBJDUMP} -p\n")
endif()
set(shipped "")
foreach(dir IN LISTS DLL_DIRS)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${dir}/*.[dD][lL][lL]")
  foreach(path IN LISTS found)
    get_filename_component(name "${path}" NAME)
    string(TOLOWER "${name}" name)
    list(APPEND shipped "${name}")
  endforeach()
endforeach()
if(NOT "libstdc++-6.dll" IN_LIST shipped)
  # The C++ runtime's DLL is among MinGW-w64's: without it the list below would let anything through.
  string(APPEND faults "found no libstdc++-6.dll in ${DLL_DIRS}: the DLLs that MinGW-w64 ships were not found\n")
endif()
foreach(dll IN LISTS imports)
  string(TOLOWER "${dll}" name)
  if(name IN_LIST shipped)
    string(APPEND faults "lumbo.exe needs ${dll} beside it (it comes with MinGW-w64 or Qt, not with Windows)\n")
  endif()
endforeach()

# --- Its resources: icon, version, manifest ---
execute_process(COMMAND ${WINDRES} -i "${EXE}" -O rc OUTPUT_VARIABLE resources RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  # (windres fails on a file without any resources.)
  string(APPEND faults "cannot read the resources of lumbo.exe with ${WINDRES} (${rc}): it may have none\n")
  set(resources "")
endif()
if(NOT resources MATCHES "RT_GROUP_ICON")
  string(APPEND faults "lumbo.exe has no icon resource\n")
endif()
string(REPLACE "." ", " numbers "${VERSION}")
foreach(field FILEVERSION PRODUCTVERSION)
  if(NOT resources MATCHES "\n ${field} ${numbers}, 0\n")
    string(APPEND faults "the version resource of lumbo.exe has no ${field} ${numbers}, 0 (version ${VERSION})\n")
  endif()
endforeach()
foreach(value FileVersion ProductVersion)
  string(FIND "${resources}" "VALUE \"${value}\", \"${VERSION}\"" at)
  if(at EQUAL -1)
    string(APPEND faults "the version resource of lumbo.exe has no ${value} \"${VERSION}\"\n")
  endif()
endforeach()

# Resource 1 of type 24 (RT_MANIFEST), up to the END of its block.
string(FIND "${resources}" "\n1 24 " start)
if(start EQUAL -1)
  string(APPEND faults "lumbo.exe has no application manifest (resource 1 of type 24)\n")
else()
  string(SUBSTRING "${resources}" ${start} -1 manifest)
  string(FIND "${manifest}" "\nEND" end)
  string(SUBSTRING "${manifest}" 0 ${end} manifest)
  # windres writes the manifest's lines as resource strings, with each quote doubled.
  foreach(declared [[<supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""/>]]
                   [[>PerMonitorV2</dpiAwareness>]] [[>true/pm</dpiAware>]]
                   [[<requestedExecutionLevel level=""asInvoker"" uiAccess=""false""/>]])
    string(FIND "${manifest}" "${declared}" at)
    if(at EQUAL -1)
      string(APPEND faults "the manifest of lumbo.exe lacks ${declared}\n")
    endif()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
