// Usage: revoice IN.pat OUT.pat LOW HIGH ATTACK DECAY RELEASE CENTS
//
// Fits a Gravis patch to Allegro's DIGMID synthesiser, which has neither filter
// nor reverberation. As packaged, the winds stop with a click, plucked strings
// never die, bright sounds alias at low mixing rates, and neighbouring notes
// differ by up to 12 dB. The settings are explained in instruments.txt.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "assets/tools/tool.h"

namespace {

using assets::fail;
using Bytes = std::vector<unsigned char>;
using Samples = std::vector<double>;

// A patch is a header, then waves; a wave is a header, then samples, and serves
// a range of notes. Numbers are little-endian, lengths are in bytes, and pitches
// in thousandths of a hertz.
constexpr std::size_t patch_header_size = 239;
constexpr std::size_t wave_header_size = 96;

struct Field {
    std::size_t offset;
    std::size_t size;
};

constexpr Field wave_count{198, 1};
constexpr Field length{8, 4};
constexpr Field loop_start{12, 4};
constexpr Field sample_rate{20, 2};
constexpr Field low_pitch{22, 4};
constexpr Field high_pitch{26, 4};
constexpr Field root_pitch{30, 4};
constexpr Field mode{55, 1};
constexpr std::size_t envelope_rates = 37;   // six bytes
constexpr std::size_t envelope_levels = 43;  // six bytes

constexpr unsigned mode_16_bits = 1;
constexpr unsigned mode_unsigned = 2;
constexpr unsigned mode_sustain = 32;

constexpr double cutoff_hertz = 4800;
constexpr double common_level = 0.071 * 32768;  // RMS of the start of every wave

struct Voicing {
    int low, high, attack, decay, release, cents;
};

std::uint32_t get(const Bytes& bytes, Field field) {
    std::uint32_t value = 0;
    for (std::size_t i = field.size; i-- > 0;) value = value << 8 | bytes.at(field.offset + i);
    return value;
}

void set(Bytes& bytes, Field field, long value) {
    for (std::size_t i = 0; i < field.size; ++i)
        bytes.at(field.offset + i) = static_cast<unsigned char>(value >> 8 * i);
}

Bytes read(std::istream& in, std::size_t size) {
    Bytes bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        fail("the patch is missing or truncated");
    return bytes;
}

Samples decode(const Bytes& data, unsigned wave_mode) {
    if (!(wave_mode & mode_16_bits)) fail("8-bit samples are not supported");
    const unsigned sign = wave_mode & mode_unsigned ? 0x8000 : 0;
    Samples samples;
    for (std::size_t at = 0; at + 1 < data.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(get(data, {at, 2}) ^ sign));
    return samples;
}

Bytes encode(const Samples& samples) {
    Bytes data(2 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        set(data, {2 * i, 2}, std::clamp(std::lround(samples[i]), -32768L, 32767L));
    return data;
}

// A second-order Butterworth filter.
void low_pass(Samples& samples, double rate) {
    const double k = std::tan(std::numbers::pi * std::min(cutoff_hertz / rate, 0.45));
    const double damping = std::numbers::sqrt2 * k;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : samples) {
        const double x = sample;
        sample = (k * k * (x + 2 * x1 + x2) - 2 * (k * k - 1) * y1 - (1 - damping + k * k) * y2) /
                 (1 + damping + k * k);
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = sample;
    }
}

void even_level(Samples& samples, double rate) {
    const std::size_t count = std::min(samples.size(), static_cast<std::size_t>(0.3 * rate));
    double energy = 1;
    for (std::size_t i = 0; i < count; ++i) energy += samples[i] * samples[i];
    const double gain = common_level / std::sqrt(energy / static_cast<double>(count));
    for (double& sample : samples) sample *= gain;
}

void fade_in(Samples& samples, double count) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (const auto position = static_cast<double>(i); position < count)
            samples[i] *= position / count;
}

// A rate byte is two bits of range and six of speed: a ramp over the whole
// scale lasts 16 * 8^range / speed milliseconds.
long envelope_rate(int milliseconds) {
    const double speed = 16.0 / std::max(milliseconds, 1);
    const int range = milliseconds > 130 ? 3 : 2;
    return range << 6 | std::clamp(std::lround(speed * std::pow(8, range)), 1L, 63L);
}

// DIGMID keeps two ramps of the six stages. The first ends at the third level
// and lasts as long as the first three stages; the release always falls to
// silence and lasts as long as the rest. Hence the fourth stage spans the whole
// scale, even if that means rising.
void set_envelope(Bytes& header, const Voicing& voicing) {
    constexpr long instant = 63;
    const long held = voicing.decay > 0 ? 0 : 255;
    const long levels[] = {255, 255, held, 255 - held, 0, 0};
    const long rates[] = {
        instant, instant, envelope_rate(voicing.decay), envelope_rate(voicing.release),
        instant, instant};
    for (std::size_t stage = 0; stage < std::size(levels); ++stage) {
        set(header, {envelope_levels + stage, 1}, levels[stage]);
        set(header, {envelope_rates + stage, 1}, rates[stage]);
    }
}

bool is_played(const Bytes& header, const Voicing& voicing) {
    const auto pitch = [](int note) { return 440000 * std::exp2((note - 69) / 12.0); };
    return get(header, high_pitch) >= pitch(voicing.low) &&
           get(header, low_pitch) <= pitch(voicing.high);
}

Bytes revoice_wave(Bytes header, const Bytes& data, const Voicing& voicing) {
    const double rate = get(header, sample_rate);
    Samples samples = decode(data, get(header, mode));
    low_pass(samples, rate);
    even_level(samples, rate);
    fade_in(samples, std::min(voicing.attack * rate / 1000, get(header, loop_start) / 2.0));

    const Bytes encoded = encode(samples);
    set(header, length, std::ssize(encoded));
    set(header, mode, (get(header, mode) & ~mode_unsigned) | mode_sustain);
    set(header, root_pitch,
        std::lround(get(header, root_pitch) / std::exp2(voicing.cents / 1200.0)));
    set_envelope(header, voicing);
    header.insert(header.end(), encoded.begin(), encoded.end());
    return header;
}

Bytes revoice_patch(std::istream& in, const Voicing& voicing) {
    Bytes patch = read(in, patch_header_size);
    long kept = 0;
    for (auto left = get(patch, wave_count); left > 0; --left) {
        const Bytes header = read(in, wave_header_size);
        const Bytes data = read(in, get(header, length));
        if (!is_played(header, voicing)) continue;
        const Bytes wave = revoice_wave(header, data, voicing);
        patch.insert(patch.end(), wave.begin(), wave.end());
        ++kept;
    }
    if (kept == 0) fail("no wave serves these notes");
    set(patch, wave_count, kept);
    return patch;
}

void write(const char* path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        fail(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) fail("expected IN.pat OUT.pat LOW HIGH ATTACK DECAY RELEASE CENTS");
    const auto number = [argv](int index) { return std::stoi(argv[index]); };
    const Voicing voicing{number(3), number(4), number(5), number(6), number(7), number(8)};
    std::ifstream in(argv[1], std::ios::binary);
    write(argv[2], revoice_patch(in, voicing));
}
