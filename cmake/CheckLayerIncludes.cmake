# Fails when a source of a layer includes what that layer must not use: a header of a higher
# layer, or (for the core) a header of QtGui, QtWidgets or QtDBus.
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "${FORBIDDEN}")
    if(lines)
        message(FATAL_ERROR "${LAYER} must not include this: ${file}: ${lines}")
    endif()
endforeach()
file(TOUCH "${STAMP}")
