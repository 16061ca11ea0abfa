#include "engine/audio/audio_clip.h"

#include <algorithm>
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
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = int(size);
    std::copy_n(data, size, conversion.buf);
    if (SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());
    samples.resize(conversion.len_cvt / 2);
    samples.shrink_to_fit();
    return samples;
}

}  // namespace

AudioClip AudioClip::Read(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format,
                        &data, &size)) {
        throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.channels > 2) throw std::runtime_error("it has more than two channels");
    if (size == 0) throw std::runtime_error("it holds no sound");
    return {file.stem().string(), format.freq, format.channels, ToSixteenBits(format, data, size)};
}

}  // namespace engine
