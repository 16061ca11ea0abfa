#include "bake/sound/sources.h"

namespace bake {
namespace {

/// A list of values spread evenly over a layer's length, and eased between.
class Curve {
public:
    Curve(const Recipe& list, float factor) {
        for (const Recipe& point : list.Items(1))
            points.push_back(point.Number(0.1f, 20'000) * factor);
        points.push_back(points.back());
    }

    float operator()(float share) const {
        const float place = share * float(points.size() - 2);
        const auto index = std::size_t(place);
        return Mix(points[index], points[index + 1], Ramp(0, 1, place - float(index)));
    }

private:
    std::vector<float> points;
};

/// A layer that is being rendered.
struct Job {
    const Recipe& layer;
    float pitch;
    Random& random;
    Signal signal;
    const Curve hertz{layer["hz"], pitch};

    /// Adds what `sampleAt` gives for each share of the length, from 0 to 1.
    template <class Generator>
    void Fill(Generator sampleAt) {
        const float count = float(signal.samples.size());
        for (std::size_t i = 0; i < signal.samples.size(); ++i)
            signal.samples[i] += sampleAt(float(i) / count);
    }
};

template <float Filter::Bands::*band>
void Hiss(Job& job) {
    const float sharpness = job.layer.NumberOr("q", 0.7f);
    Filter filter(job.signal.rate);
    job.Fill([&](float share) {
        return filter.Tune(job.hertz(share), sharpness)(job.random.Spread(1)).*band;
    });
}

/// Many small events, most of them faint: leaves, gravel, droplets, a crackling fire.
void Grit(Job& job) {
    const float sharpness = job.layer.NumberOr("q", 2);
    const float chance = job.layer["density"].Number(1, 10'000) / job.signal.rate;
    const float fading = std::exp(-1 / (0.0015f * job.signal.rate));
    Filter filter(job.signal.rate);
    float grain = 0;
    job.Fill([&](float share) {
        grain *= fading;
        if (share == 0 || job.random.Chance(chance)) {
            grain = std::max(grain, std::pow(job.random.Between(0.3f, 1), 3.0f));
            filter.Tune(job.hertz(share) * std::exp2(job.random.Spread(0.8f)), sharpness);
        }
        return filter(grain * job.random.Spread(1)).band;
    });
}

/// Sines at the "partials" of a pitch. Each is weaker than the one before, and dies sooner.
void Tone(Job& job) {
    std::vector<float> ratios{1};
    if (job.layer.Has("partials")) {
        for (const Recipe& ratio : job.layer["partials"].Items())
            ratios.push_back(ratio.Number(0.1f, 20));
    }
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const float order = float(i);
        float phase = 0;
        job.Fill([&](float share) {
            const float step = job.hertz(share) * ratios[i] / job.signal.rate;
            phase = glm::fract(phase + step);
            return step < 0.5f ? std::sin(phase * fullTurn) * std::exp(-order * (0.4f + share)) : 0;
        });
    }
}

/// Pulses, as of vocal cords. Roughness makes each differ from the last, and every second one weak,
/// which is what turns a note into a growl.
class Cords {
public:
    Cords(float roughness, float breath) : roughness(roughness), breath(breath) {}

    float Next(float step, Random& random) {
        phase += step * haste;
        if (phase >= 1) {
            phase -= 1;
            isWeak = !isWeak;
            haste = 1 + random.Spread(0.01f + 0.16f * roughness);
            force = 1 - roughness * random.Between(0, isWeak ? 1 : 0.4f);
        }
        // The cords snap shut at the start of each period, and that is when air hisses too.
        const float sinceSnap = phase / step;
        const float snap = Ramp(0, 3, sinceSnap) * std::exp(-phase * 14);
        return force * (snap + breath * random.Spread(1) * (1 - 0.7f * phase));
    }

private:
    float roughness, breath;
    float phase = 0, haste = 1, force = 1;
    bool isWeak = false;
};

/// Cords behind the "formants" of a throat, which rise as the "mouth" opens.
void Voice(Job& job) {
    Cords cords(job.layer.NumberOr("rough", 0), job.layer.NumberOr("breath", 0));
    const Vec3 formants = job.layer["formants"].Triple();
    const Curve mouth(job.layer["mouth"], std::sqrt(job.pitch));
    const Vec3 weights{1, 1.1f, 0.8f};
    std::vector<Filter> throat(3, Filter(job.signal.rate));
    job.Fill([&](float share) {
        const float pulse = cords.Next(job.hertz(share) / job.signal.rate, job.random);
        float sample = 0;
        for (int i = 0; i < 3; ++i) {
            sample += throat[i].Tune(formants[i] * mouth(share), 4 + 2 * float(i))(pulse).band *
                      weights[i];
        }
        return std::tanh(sample * 4);
    });
}

constexpr Named<void (*)(Job&)> sources[] = {
    {"low", Hiss<&Filter::Bands::low>},
    {"band", Hiss<&Filter::Bands::band>},
    {"high", Hiss<&Filter::Bands::high>},
    {"grit", Grit},
    {"tone", Tone},
    {"voice", Voice},
};

void Shape(Signal& signal, const Recipe& layer, float stretch, Random& random) {
    const float decay = layer.NumberOr("decay", INFINITY) * stretch;
    const Vec2 flutter = layer.Has("flutter") ? layer["flutter"].Pair() : Vec2(1, 0);
    const Noise unrest(random.For("flutter"), 1 / flutter.x, 2);
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const float time = float(i) / signal.rate;
        signal.samples[i] *=
            std::exp(-time / decay + (flutter.y > 0 ? flutter.y * unrest({time, 0}) : 0));
    }
    signal.Fade(layer.NumberOr("attack", 0.0005f) * stretch,
                layer.NumberOr("release", signal.Seconds() * 0.4f));
}

}  // namespace

Signal Synthesise(const Recipe& layer, Take take, float rate, Random& random) {
    const float seconds = layer["seconds"].Number(0.002f, 60) * take.stretch;
    Job job{layer, take.pitch, random, Signal(rate, seconds)};
    layer["source"].OneOf(sources)(job);
    Shape(job.signal, layer, take.stretch, random);
    if (job.signal.Peak() == 0) layer.Fail("makes no sound");
    return job.signal.Amplify(1 / job.signal.Peak());
}

}  // namespace bake
