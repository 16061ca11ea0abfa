/// A recorded sound, whole in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr std::string_view extensions[] = {".wav"};
    /// Throws, naming the fault, if the file is damaged or has more than two channels.
    static AudioClip Read(const std::filesystem::path& file);

    std::string name;  ///< The file's name without its ending.
    int sampleRate = 44'100;
    int channels = 1;                   ///< Only a clip with one is heard from a direction.
    std::vector<std::int16_t> samples;  ///< Left and right by turns, if there are two.

    /// Seconds.
    float Length() const { return float(samples.size()) / float(channels * sampleRate); }
};

}  // namespace engine
