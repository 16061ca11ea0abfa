/// What the measurements of `spoor-bench` share. To add one, write its function in a file of its
/// own, declare it here, and give it a row in main.cpp.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"

namespace bench {

/// Prints one `name value` line.
void Report(std::string_view name, double value);

/// How long the call takes on the machine's clock.
template <class Function>
double Milliseconds(Function&& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// The least of the samples that this share of them, 0..1, does not exceed.
double Percentile(std::vector<double> samples, double share);

/// Steps, paced as in the game, until the scene runs with no loader over it. Returns the longest
/// frame, in milliseconds.
double RunUntil(engine::Application& application, const std::string& scene);

/// What the process holds in memory now, and the most that it ever held.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Each measurement starts its own `Application`: these settings have a window of 1280×720, a fixed
/// seed and an empty save folder.
void MeasureLoading(const engine::ApplicationSettings& settings);
void MeasureHuntWalk(const engine::ApplicationSettings& settings);
/// Not among those run by default: it slows the frames down many times over.
void MeasureShading(const engine::ApplicationSettings& settings);
void MeasureHerds(const engine::ApplicationSettings& settings);
void MeasureTrips(const engine::ApplicationSettings& settings);

}  // namespace bench
