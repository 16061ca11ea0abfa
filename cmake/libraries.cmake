# The libraries, all from the Debian packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)

foreach(library bullet cpp-httplib egl glesv2 imgui libcurl libutf8proc openal pugixml sdl2
                SDL2_image sqlite3 stb tinygltf)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

# Recast ships no package description of either kind.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

# The three libraries that every layer may use.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
