/// A recorded sound: whole in memory, or, if it is long, read from its file a little at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    /// Where a streamed clip's samples lie in its file.
    struct Stored {
        std::filesystem::path file;
        std::uintmax_t offset = 0;    ///< Bytes from the start of the file to the first sample.
        std::size_t sampleCount = 0;  ///< Of both channels together.
    };

    static constexpr std::string_view extensions[] = {".wav"};
    /// Throws, naming the fault, if the file is damaged or has more than two channels. A file of
    /// 16-bit samples that would take more than `streamedAbove` bytes is streamed.
    static AudioClip Read(const std::filesystem::path& file);
    static constexpr std::size_t streamedAbove = 1024 * 1024;

    std::string name;  ///< The file's name without its ending.
    int sampleRate = 44'100;
    int channels = 1;                   ///< Only a clip with one is heard from a direction.
    std::vector<std::int16_t> samples;  ///< Left and right by turns, if there are two. Empty if
                                        ///< the clip is streamed.
    std::optional<Stored> stored;       ///< Only for a streamed clip.

    std::size_t SampleCount() const { return stored ? stored->sampleCount : samples.size(); }
    /// Seconds.
    float Length() const { return float(SampleCount()) / float(channels * sampleRate); }
    /// Up to `count` samples from `first` on, fewer at the end. Reading a streamed clip costs a
    /// visit to its file, and throws, naming it, if that can no longer be read.
    std::vector<std::int16_t> Samples(std::size_t first, std::size_t count) const;
};

}  // namespace engine
