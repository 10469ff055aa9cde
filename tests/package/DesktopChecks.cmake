# Shared by the package and install checks: running a checker, and the desktop's own
# checkers on the installed menu entry and metainfo.

set(app_id io.github.tandemix.tandemix)

# Runs a tool that must be on the machine (scripts/setup.sh installs it); fails the test
# when it exits with anything but 0. Its output is left in the variable `out`.
function(run tool)
  find_program(tool_path ${tool} NO_CACHE REQUIRED)
  execute_process(COMMAND ${tool_path} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${tool} ${ARGN} failed (${rc}):\n${output}${err}")
  endif()
  set(out "${output}${err}" PARENT_SCOPE)
endfunction()

# desktop-file-validate prints nothing for a clean file; appstreamcli lists every issue down
# to pedantic hints, and only one is expected: AppStream 1.0's <developer>, which Debian 12's
# AppStream 0.16 does not know yet (the file carries <developer_name> for it too).
function(check_desktop_files share)
  run(desktop-file-validate ${share}/applications/${app_id}.desktop)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
  run(appstreamcli validate --pedantic --no-net ${share}/metainfo/${app_id}.metainfo.xml)
  string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" issues "${out}")
  list(FILTER issues EXCLUDE REGEX "^\n?I: ${app_id}:[0-9]+: unknown-tag developer$")
  if(issues)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
  message(STATUS "appstreamcli validate:\n${out}")
endfunction()
