# Fails when the file is not what the generator writes now.
execute_process(COMMAND ${GENERATOR} OUTPUT_VARIABLE generated RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
file(READ ${TABLE} stored)
if(NOT generated STREQUAL stored)
    message(FATAL_ERROR "${TABLE} is not the generator's output; run it again")
endif()
