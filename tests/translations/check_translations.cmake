# Runs lupdate over the sources into copies of the .ts files and fails when a
# copy comes out different (a text added, changed or gone without the .ts
# file following) or when a translation is unfinished or left over.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        string(APPEND failures "lupdate failed on ${name}: ${output}\n")
        continue()
    endif()
    file(READ ${ts} before)
    file(READ ${WORK}/${name} after)
    if(NOT before STREQUAL after)
        string(APPEND failures "${name} is not in step with the sources: build the target update_translations "
                               "and translate what it adds (diff ${ts} ${WORK}/${name})\n")
    endif()
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<oldsource>[^<]*</oldsource>[ \n]*)?<translation type=\"(unfinished|vanished|obsolete)\""
           open "${after}")
    foreach(entry IN LISTS open)
        string(APPEND failures "${name}: ${entry}\n")
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
