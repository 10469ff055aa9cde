# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<x.y.z> -DSOURCE_DIR=<src> -P PackageCheck.cmake
# Makes the package with CPack, then reads it back with dpkg-deb: its name, its dependencies,
# where every file goes, and that the desktop entry and the metainfo are valid.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND cpack -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK_DIR}/tandemix_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK_DIR}/*.deb)
  message(FATAL_ERROR "expected ${deb}, made: ${made}")
endif()

function(must_contain text what)
  foreach(item IN LISTS ARGN)
    string(FIND "${text}" "${item}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks ${item}:\n${text}")
    endif()
  endforeach()
endfunction()

# Dependencies worked out from the binaries, plus the ones the binaries cannot show.
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --field failed")
endif()
must_contain("${depends}" "Depends" libqt6widgets6 libqt6core6 libqt6charts6 libc6 libstdc++6 fonts-liberation)
execute_process(COMMAND dpkg-deb --info ${deb} OUTPUT_VARIABLE info)
must_contain("${info}" "the package's control data" "Package: tandemix" "Version: ${VERSION}" "Section: games"
             "Description: pair fictional characters at random")

# Every file in its place under /usr, nothing elsewhere.
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
must_contain("${contents}" "the package"
  " ./usr/bin/tandemix\n"
  " ./usr/share/applications/tandemix.desktop\n"
  " ./usr/share/metainfo/io.github.tandemix.Tandemix.metainfo.xml\n"
  " ./usr/share/icons/hicolor/48x48/apps/tandemix.png\n"
  " ./usr/share/icons/hicolor/scalable/apps/tandemix.svg\n"
  " ./usr/share/man/man1/tandemix.1.gz\n"
  " ./usr/share/doc/tandemix/copyright\n"
  " ./usr/share/tandemix/samples/classics.db\n"
  " ./usr/share/tandemix/images/noimage.jpg\n")
string(REGEX MATCHALL " \\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^ \\./(usr/?|usr/(bin|share)(/.*)?)?$")
    message(FATAL_ERROR "outside /usr/bin and /usr/share: ${path}")
  endif()
endforeach()

# The desktop entry and the metainfo as installed, checked by the desktop's own tools when
# they are on the machine; lintian on the whole package likewise.
set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb --extract ${deb} ${root} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --extract failed")
endif()
# The program never looks into the tree it was built from: not even the path is in it.
file(STRINGS ${root}/usr/bin/tandemix leaked REGEX "${SOURCE_DIR}")
if(leaked)
  message(FATAL_ERROR "the packaged program holds the build machine's path ${SOURCE_DIR}")
endif()

# A checker run on a file when the checker is on the machine; any complaint fails the test.
function(check_with tool)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    return()
  endif()
  execute_process(COMMAND ${tool_path} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${tool}:\n${out}${err}")
  endif()
endfunction()
check_with(desktop-file-validate ${root}/usr/share/applications/tandemix.desktop)
check_with(appstreamcli validate --no-net ${root}/usr/share/metainfo/io.github.tandemix.Tandemix.metainfo.xml)
check_with(lintian --fail-on error ${deb})
message(STATUS "${deb}: ${depends}")
