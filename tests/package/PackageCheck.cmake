# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<x.y.z> -DSOURCE_DIR=<src>
#       -DMIME_TYPE_OF=<tests/package/mime_type_of> -P PackageCheck.cmake
# Makes the package with CPack, then reads it back: its control data, where every file goes,
# lintian on the whole package, the desktop's own checkers on the menu entry and the
# metainfo, and the databank's file type as a file manager finds it.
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

include(${CMAKE_CURRENT_LIST_DIR}/DesktopChecks.cmake)

function(must_contain text what)
  foreach(item IN LISTS ARGN)
    string(FIND "${text}" "${item}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks ${item}:\n${text}")
    endif()
  endforeach()
endfunction()

# Dependencies worked out from the binaries, plus the ones the binaries cannot show, each
# named once.
run(dpkg-deb --field ${deb} Depends)
set(depends "${out}")
must_contain("${depends}" "Depends" libqt6widgets6 libqt6core6 libqt6gui6 libqt6charts6 libc6 libstdc++6
             fonts-liberation)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \n]" "" names "${names}")
string(REPLACE "," ";" names "${names}")
set(unique ${names})
list(REMOVE_DUPLICATES unique)
if(NOT names STREQUAL unique)
  message(FATAL_ERROR "a package is named twice in Depends: ${depends}")
endif()
# Qt's own texts in the user's language, which the program loads when they are installed.
run(dpkg-deb --field ${deb} Recommends)
must_contain("${out}" "Recommends" qt6-translations-l10n)
run(dpkg-deb --info ${deb})
must_contain("${out}" "the package's control data" "Package: tandemix" "Version: ${VERSION}" "Section: misc"
             "Description: pair fictional characters at random")

# Every file in its place under /usr, nothing elsewhere.
run(dpkg-deb --contents ${deb})
set(contents "${out}")
must_contain("${contents}" "the package"
  " ./usr/bin/tandemix\n"
  " ./usr/share/applications/${app_id}.desktop\n"
  " ./usr/share/metainfo/${app_id}.metainfo.xml\n"
  " ./usr/share/mime/packages/tandemix-databank.xml\n"
  " ./usr/share/icons/hicolor/48x48/apps/tandemix.png\n"
  " ./usr/share/icons/hicolor/scalable/apps/tandemix.svg\n"
  " ./usr/share/man/man1/tandemix.1.gz\n"
  " ./usr/share/doc/tandemix/copyright\n"
  " ./usr/share/doc/tandemix/changelog.gz\n"
  " ./usr/share/tandemix/samples/classics.db\n"
  " ./usr/share/tandemix/images/noimage.jpg\n")
string(REGEX MATCHALL " \\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^ \\./(usr/?|usr/(bin|share)(/.*)?)?$")
    message(FATAL_ERROR "outside /usr/bin and /usr/share: ${path}")
  endif()
endforeach()

# No folder is packaged empty.
foreach(path IN LISTS paths)
  if(path MATCHES "/$")
    string(FIND "${contents}" "${path}" at)
    string(LENGTH "${path}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${contents}" ${at} -1 rest)
    string(FIND "${rest}" "${path}" inside)
    if(inside EQUAL -1)
      message(FATAL_ERROR "an empty folder in the package: ${path}")
    endif()
  endif()
endforeach()

set(root ${WORK_DIR}/root)
run(dpkg-deb --extract ${deb} ${root})
# The program never looks into the tree it was built from: not even the path is in it.
file(STRINGS ${root}/usr/bin/tandemix leaked REGEX "${SOURCE_DIR}")
if(leaked)
  message(FATAL_ERROR "the packaged program holds the build machine's path ${SOURCE_DIR}")
endif()
# The changelog is the one Debian reads, and its newest entry is this package's version.
run(dpkg-parsechangelog -l ${root}/usr/share/doc/tandemix/changelog.gz -S Version)
if(NOT out STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "the changelog's newest version is ${out}, the package's ${VERSION}")
endif()

# lintian on the whole package: an error or a warning fails the test (pedantic hints and
# informational tags do not); a tag kept on purpose is in the package's own overrides file,
# with its reason. "E:" and "W:" lines are checked too, so a lintian that exits 0 on them
# cannot let one through.
run(lintian --fail-on error,warning --display-info --pedantic ${deb})
if(out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian:\n${out}")
endif()
message(STATUS "lintian:\n${out}")

# The menu entry and the metainfo as installed.
check_desktop_files(${root}/usr/share)

# The databank's file type, as the file managers find it: the system's types plus the
# packaged one, compiled by update-mime-database into a data folder of its own, read by gio
# (GNOME's) and by Qt's QMimeDatabase (KDE's).
# A databank is known by its content, whatever its name; an SQLite file called x.db is
# SQLite's, and an INI-like text file is plain text.
set(data ${WORK_DIR}/xdg-data)
file(GLOB system_types /usr/share/mime/packages/*.xml)
file(COPY ${system_types} ${root}/usr/share/mime/packages/tandemix-databank.xml DESTINATION ${data}/mime/packages)
set(ENV{XDG_DATA_DIRS} ${data})
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/xdg-home)
run(update-mime-database ${data}/mime)
set(files ${WORK_DIR}/files)
file(MAKE_DIRECTORY ${files})
file(GLOB samples ${SOURCE_DIR}/samples/*.db)
file(COPY ${samples} DESTINATION ${files})
string(ASCII 13 cr)
file(WRITE ${files}/windows.db "; made on Windows${cr}\n[Fairy Tales]${cr}\nGretel|Pushed the witch.|Grimm|f${cr}\n")
file(WRITE ${files}/no-extension "[Fairy Tales]\nHansel|Found the way home.|Grimm|M\n")
file(WRITE ${files}/settings.db "[General]\nname=value\n")
# SQLite's header, then a page that holds databank lines: an SQLite file keeps text of any
# kind, so only its header may decide.
execute_process(COMMAND sh -c "printf 'SQLite format 3\\000\\020\\000\\001\\001'; head -c 100 /dev/zero; printf '\\n[Fairy Tales]\\nGretel|x|y|F\\n'"
                OUTPUT_FILE ${files}/x.db COMMAND_ERROR_IS_FATAL ANY)
set(expected_types "")
foreach(sample IN LISTS samples)
  get_filename_component(name ${sample} NAME)
  list(APPEND expected_types "${name}=application/x-tandemix-databank")
endforeach()
list(APPEND expected_types windows.db=application/x-tandemix-databank no-extension=application/x-tandemix-databank
     settings.db=text/plain x.db=application/vnd.sqlite3)
foreach(pair IN LISTS expected_types)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 type)
  run(gio info --attributes standard::content-type ${files}/${name})
  string(FIND "${out}" "standard::content-type: ${type}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} should be ${type} to gio:\n${out}")
  endif()
  run(${MIME_TYPE_OF} ${files}/${name})
  if(NOT out STREQUAL "${files}/${name} ${type}\n")
    message(FATAL_ERROR "${name} should be ${type} to Qt: ${out}")
  endif()
endforeach()

message(STATUS "${deb}: ${depends}")
