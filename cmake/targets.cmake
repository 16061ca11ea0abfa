# A target is a folder: every source file below it belongs to it.

function(spoor_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# spoor_layer(<folder> <what it stands on>...)
function(spoor_layer folder)
    spoor_sources(sources ${folder})
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# spoor_program(<name> <folder> <libraries>...)
function(spoor_program name folder)
    spoor_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
