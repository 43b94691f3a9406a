# add_room(<folder> [USES <room>...] [LIBRARIES <target>...])
#
# Makes the library zarn_<folder> of all that src/<folder> holds. A room may include the rooms it
# uses and those that they use; any other include stops the build.
function(add_room room)
    cmake_parse_arguments(ROOM "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${room}/*.cpp ${room}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(reachable ${room})
    foreach(used IN LISTS ROOM_USES)
        get_target_property(further zarn_${used} REACHABLE_ROOMS)
        list(APPEND reachable ${further})
    endforeach()
    list(REMOVE_DUPLICATES reachable)
    list(JOIN reachable "," allowed)

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${room}.checked
        COMMAND ${CMAKE_COMMAND} -DROOM=${CMAKE_CURRENT_SOURCE_DIR}/${room} -DALLOWED=${allowed}
                -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${room}.checked
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${room}"
        VERBATIM)
    add_custom_target(zarn_${room}_includes ALL DEPENDS ${room}.checked)

    list(TRANSFORM ROOM_USES PREPEND zarn_)
    add_library(zarn_${room} STATIC ${files})
    target_include_directories(zarn_${room} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zarn_${room} PUBLIC ${ROOM_USES} ${ROOM_LIBRARIES})
    set_target_properties(zarn_${room} PROPERTIES REACHABLE_ROOMS "${reachable}")
endfunction()
