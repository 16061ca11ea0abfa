# Java is needed to build, but the game loads it only when it is given plug-ins.

find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -encoding UTF-8 -Xlint:all -Werror)

# spoor_jar(<name> <folder>) puts <name>.jar beside the programs.
function(spoor_jar name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.java)
    add_jar(${name} SOURCES ${sources} OUTPUT_DIR ${PROJECT_BINARY_DIR})
endfunction()
