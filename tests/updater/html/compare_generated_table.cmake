# Runs the named-reference generator and fails when its output differs from
# the committed table.
execute_process(COMMAND ${PYTHON} ${GENERATOR} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "generate_named_references.py failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "named_references.cpp is out of date: run generate_named_references.py")
endif()
