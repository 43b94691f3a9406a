# Compiles each data/<name>.txt into the target as the text zarn::shipped::<name>.
function(add_shipped_tables target)
    file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tables})

    set(constants "")
    foreach(table IN LISTS tables)
        get_filename_component(name ${table} NAME_WE)
        file(READ ${table} text)
        string(APPEND constants "inline constexpr std::string_view ${name} = R\"~(${text})~\";\n")
    endforeach()

    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/records/shipped_tables.h @ONLY CONTENT
        "#pragma once\n#include <string_view>\nnamespace zarn::shipped {\n@constants@}\n")
    target_include_directories(${target} PUBLIC ${generated})
endfunction()
