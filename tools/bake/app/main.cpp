/*
 * Bakes the recipe named by the first argument into the output named by the second, and reports
 * standard exceptions on stderr with a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "bake/kinds.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: spoor-bake RECIPE.json OUTPUT\n");
        return EXIT_FAILURE;
    }
    try {
        bake::Bake(bake::Recipe::Load(argv[1]), bake::Output(argv[2]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
