# Fails when the program given as PROGRAM needs Qt Widgets or Qt Print Support (which brings
# Widgets): the logic libraries and their tests must link without them.
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE needed RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "libQt6(Widgets|PrintSupport)[^]]*" widgets "${needed}")
if(widgets)
    message(FATAL_ERROR "${PROGRAM} is a logic test but needs ${widgets}")
endif()
