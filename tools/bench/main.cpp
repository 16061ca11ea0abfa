/// `spoor-bench [MEASUREMENT...]` prints one `name value` a line; without arguments, of them all
/// but `shading`, which prints a table of where a frame's pixels go.
/// The last line is the peak resident size of the whole run.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/bench.h"

namespace bench {
namespace {

// One row of the table below: the name given on the command line, the function it runs, and
// whether a run without arguments includes it.
struct Measurement {
    std::string_view name;
    void (*measure)(const engine::ApplicationSettings&);
    bool isByDefault = true;
};

constexpr double megabyte = 1024 * 1024;

// Without arguments the rows run in this order.
constexpr Measurement measurements[] = {
    {"loading", MeasureLoading},
    {"walk", MeasureHuntWalk},
    {"sim", MeasureHerds},
    {"trips", MeasureTrips},
    {.name = "shading", .measure = MeasureShading, .isByDefault = false},
};

const Measurement& Find(std::string_view name) {
    const auto found = std::ranges::find(measurements, name, &Measurement::name);
    if (found != std::end(measurements)) return *found;
    throw std::invalid_argument(fmt::format("there is no measurement named {}", name));
}

/// Keeps the player's own saves out of it.
struct ScratchFolder {
    // The error code overload keeps a failed removal from throwing out of a destructor, which
    // would end the program.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The process id keeps benches that run at the same time out of each other's folders.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("spoor-bench-{}", getpid());
};

void Run(const Measurement& measurement) {
    // Declared before the measurement starts, so the folder is removed when it returns and also
    // when it throws.
    const ScratchFolder saves;
    engine::ApplicationSettings settings;
    settings.hasWindow = true;
    settings.seed = 1;
    settings.saveFolder = saves.path;
    measurement.measure(settings);
}

}  // namespace

void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, std::round(value * 100) / 100);
}

// Nearest rank, on a sorted copy: with 10 samples and a share of 0.95, 9.5 rounds up to rank 10,
// index 9. A share of 0 is lifted to rank 1, the smallest sample. No samples make `at` throw.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto rank = std::size_t(std::ceil(share * double(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

double ResidentMegabytes() {
    // The first two fields are the total and the resident size, both counted in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (!(statm >> pages >> resident)) throw std::runtime_error("the resident size is unknown");
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / megabyte;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, so 204800 becomes 200.
    return double(usage.ru_maxrss) * 1024 / megabyte;
}

}  // namespace bench

int main(int argc, char** argv) {
    try {
        if (argc == 1) {
            for (const bench::Measurement& measurement : bench::measurements) {
                if (measurement.isByDefault) bench::Run(measurement);
            }
        }
        // Names are looked up one at a time, so an unknown one ends the run only after those
        // before it have reported.
        for (int i = 1; i < argc; ++i) bench::Run(bench::Find(argv[i]));
        bench::Report("peak_rss_mb", bench::PeakResidentMegabytes());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "spoor-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
