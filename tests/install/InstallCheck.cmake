# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DBINDIR=bin -DDATADIR=share -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../package/DesktopChecks.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(share ${prefix}/${DATADIR})
set(expected
  ${prefix}/${BINDIR}/tandemix
  ${share}/applications/${app_id}.desktop
  ${share}/metainfo/${app_id}.metainfo.xml
  ${share}/mime/packages/tandemix-databank.xml
  ${share}/icons/hicolor/scalable/apps/tandemix.svg
  ${share}/icons/hicolor/48x48/apps/tandemix.png
  ${share}/icons/hicolor/256x256/apps/tandemix.png
  ${share}/tandemix/images/noimage.jpg)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB databanks ${share}/tandemix/samples/*.db)
if(NOT databanks)
  message(FATAL_ERROR "no sample databank under ${share}/tandemix/samples")
endif()

# Starts the installed program in its self-check mode (see src/app/StartupCheck.h) with
# the given XDG_DATA_DIRS, and checks that everything it found lies under the prefix.
function(check_installed_program label data_dirs)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            TANDEMIX_STARTUP_CHECK=1 QT_QPA_PLATFORM=offscreen
            XDG_DATA_HOME=${WORK_DIR}/xdg-home XDG_DATA_DIRS=${data_dirs}
            ${prefix}/${BINDIR}/tandemix
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  message(STATUS "${label}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${label}: the installed program exited with ${rc}\n${out}\n${err}")
  endif()
  foreach(line splash-painted main-window-shown "result ok")
    string(FIND "${out}" "${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${label}: no '${line}' in\n${out}")
    endif()
  endforeach()
  # The main window comes up exactly once.
  string(REGEX MATCHALL "main-window-shown" shown "${out}")
  list(LENGTH shown times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "${label}: main window shown ${times} times")
  endif()
  foreach(key samples databank picture noimage)
    string(REGEX MATCH "(^|\n)${key} ([^\n]*)" found "${out}")
    set(path "${CMAKE_MATCH_2}")
    file(REAL_PATH "${path}" real)
    file(REAL_PATH "${share}/tandemix" expected_root)
    string(FIND "${real}" "${expected_root}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${label}: ${key} '${path}' is not in the installed data under ${expected_root}")
    endif()
  endforeach()
endfunction()

# Found through the standard data folders, as under /usr or /usr/local ...
check_installed_program("standard data folders" "${share}")
# ... and beside the program, for a prefix the desktop does not know about.
check_installed_program("beside the program" "${WORK_DIR}/no-such-folder")

check_desktop_files(${share})

file(REMOVE_RECURSE ${WORK_DIR})
