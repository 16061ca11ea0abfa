/*
 * Loads WAV files as 16-bit samples in one of two ways. Read first tries StreamedClip, which only
 * notes where the samples lie in a large plain file; an empty result sends the file through SDL,
 * which decodes it whole. Samples hides the difference by copying from memory or reading the
 * stretch from disk.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_audio.h>

#include "engine/platform/files.h"

namespace engine {
namespace {

std::vector<std::int16_t> ToSixteenBits(const SDL_AudioSpec& format, const Uint8* data,
                                        Uint32 size) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          format.channels, format.freq) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL converts in place, and says how much room that takes.
    std::vector<std::int16_t> samples(std::size_t(size) * conversion.len_mult / 2 + 1);
    // SDL writes into the vector's own storage, so it must not be resized before the conversion is
    // done.
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = int(size);
    std::copy_n(data, size, conversion.buf);
    if (SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());
    // len_cvt is in bytes, and each sample takes two.
    samples.resize(conversion.len_cvt / 2);
    samples.shrink_to_fit();
    return samples;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, or 44100. Bytes
    // missing at the end count as zero.
    for (std::size_t i = std::min(at + 4, bytes.size()); i > at; --i) {
        value = value << 8 | std::uint8_t(bytes[i - 1]);
    }
    return value;
}

/// A file of plain 16-bit samples, as the baker writes them, can be read a piece at a time; any
/// other is left to be converted whole.
std::optional<AudioClip> StreamedClip(const std::filesystem::path& file) {
    const std::string head = ReadFile(file, 0, 12);
    if (head.size() < 12 || !head.starts_with("RIFF") || head.substr(8) != "WAVE") return {};
    const std::uintmax_t end = std::filesystem::file_size(file);
    std::optional<AudioClip> clip;
    for (std::uintmax_t at = 12;;) {
        // Enough for the 8-byte chunk header and the 16 bytes of a plain format chunk. Fields two
        // bytes wide are read as four, hence the masks below.
        const std::string chunk = ReadFile(file, at, 24);
        if (chunk.size() < 8) return {};
        const std::uint32_t size = LittleEndian(chunk, 4);
        if (chunk.starts_with("fmt ")) {
            constexpr std::uint32_t plainSamples = 1;
            const std::uint32_t channels = LittleEndian(chunk, 10) & 0xffff;
            if (chunk.size() < 24 || (LittleEndian(chunk, 8) & 0xffff) != plainSamples ||
                (LittleEndian(chunk, 22) & 0xffff) != 16 || channels < 1 || channels > 2) {
                return {};
            }
            clip.emplace(AudioClip{.name = file.stem().string(),
                                   .sampleRate = int(LittleEndian(chunk, 12)),
                                   .channels = int(channels)});
        } else if (chunk.starts_with("data")) {
            // A file cut short is heard as far as it goes.
            const std::uintmax_t bytes =
                std::min<std::uintmax_t>(size, end - std::min(end, at + 8));
            // The format must come before the data, as the sample count depends on the channels.
            // Short clips go the other way and are held in memory.
            if (!clip || bytes <= AudioClip::streamedAbove || clip->sampleRate <= 0) return {};
            // Rounds down to whole frames, so that left and right stay paired: 1003 stereo bytes
            // make 501 samples, then 250 frames, so 500 samples.
            const std::size_t sampleCount = bytes / 2 / clip->channels * clip->channels;
            clip->stored = AudioClip::Stored{file, at + 8, sampleCount};
            return clip;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1.
        at += 8 + size + size % 2;
    }
}

}  // namespace

std::vector<std::int16_t> AudioClip::Samples(std::size_t first, std::size_t count) const {
    first = std::min(first, SampleCount());
    // `first` is clamped beforehand, so the subtraction cannot wrap. Of 1000 samples, asking for
    // 200 from 900 gives 100, and starting past the end gives none.
    count = std::min(count, SampleCount() - first);
    if (!stored)
        return {samples.begin() + std::ptrdiff_t(first),
                samples.begin() + std::ptrdiff_t(first + count)};
    const std::string bytes = ReadFile(stored->file, stored->offset + 2 * first, 2 * count);
    std::vector<std::int16_t> read(bytes.size() / 2);
    // Past the end of a file cut short there is nothing, and no buffer to copy into.
    if (!read.empty()) std::memcpy(read.data(), bytes.data(), 2 * read.size());
    return read;
}

AudioClip AudioClip::Read(const std::filesystem::path& file) {
    if (std::optional<AudioClip> streamed = StreamedClip(file)) return std::move(*streamed);
    const std::string bytes = ReadFile(file);
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format,
                        &data, &size)) {
        throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
    }
    // Frees SDL's buffer on every way out, including the throws below; the samples have been
    // copied by then.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.channels > 2) throw std::runtime_error("it has more than two channels");
    if (size == 0) throw std::runtime_error("it holds no sound");
    return {file.stem().string(), format.freq, format.channels, ToSixteenBits(format, data, size)};
}

}  // namespace engine
