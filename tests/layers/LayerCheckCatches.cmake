# The layer check must catch what it is for: a copy of src/ with one include of each kind
# that breaks the layers must fail it, naming each.
#   cmake -DSRC_DIR=<src> -DWORK_DIR=<scratch folder> -P LayerCheckCatches.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SRC_DIR} DESTINATION ${WORK_DIR})
set(copy ${WORK_DIR}/src)
file(APPEND ${copy}/databank/Databank.cpp "#include <match/MatchEngine.h>\n")
file(APPEND ${copy}/databank/CharsetBuilder.cpp "#include \"platform/Look.h\"\n")
file(APPEND ${copy}/match/MatchEngine.cpp "#include <QtWidgets/QWidget>\n")
file(APPEND ${copy}/databank/LineOrder.cpp "#include \"platform/CollationDetail.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC_DIR=${copy} -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake
                RESULT_VARIABLE result ERROR_VARIABLE out OUTPUT_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with broken layers")
endif()
foreach(expected "databank/Databank.cpp includes match/" "databank/CharsetBuilder.cpp is logic and includes platform/Look.h"
                 "match/MatchEngine.cpp is logic and includes QtWidgets/QWidget"
                 "databank/LineOrder.cpp includes platform/CollationDetail.h, which only tests may include")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check missed: ${expected}\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
