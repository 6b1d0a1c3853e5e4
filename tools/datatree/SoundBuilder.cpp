// The front end's sounds, synthesised: the menu music (a short loop of plucked strings over a
// drone, 22050 Hz 16-bit stereo, as the sound device plays), the intro music, and the effects of
// the menu, the credits and the exit screen; and the battle's: volleys of guns and bows, the
// fighting, marching feet and hooves, the drum, the horn calls of the orders, screams, wind, rain,
// snow, fire and the gates, and nine battle music tracks.
#include "BuildContext.h"
#include "EditionPaths.h"

#include "shell/FileCatalogueRanges.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// Each sound is built as floating-point samples in an SStereo. The generators add their waves to
// whatever the buffer already holds, so layers can be laid in any order, and they stop at the
// buffer's end. Composing functions such as MenuMusic or Melee pick the length and place the
// layers; EncodeWav then scales the whole to a common peak and packs it as a WAV file. BuildSound
// and BuildFileId run this chain for one target, and only when the context says it is not up to
// date. Noise comes from fixed seeds rather than a clock, so a rebuild repeats the same material.
constexpr int SAMPLE_RATE = 22050;

// Both channels have the same length, which lets every loop test Size() alone. Samples have no
// fixed range while mixing: sums may pass 1.0, since EncodeWav rescales at the end.
struct SStereo
{
    std::vector<float> left;
    std::vector<float> right;

    // The vectors start at zero, which the generators need because they add with +=. The length is
    // cut to whole samples: 16 seconds give 352800 per channel.
    explicit SStereo(double seconds)
        : left(static_cast<size_t>(seconds * SAMPLE_RATE)), right(static_cast<size_t>(seconds * SAMPLE_RATE))
    {
    }
    size_t Size() const { return left.size(); }
};

// Twelve semitones double the frequency: note 0 is 440 Hz, 12 is 880 Hz and -12 is 220 Hz.
double NoteFrequency(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A plucked note: a few harmonics under a fast attack and a long decay; pan -1 (left) .. 1 (right).
void Pluck(SStereo& out, double start, double length, int note, float volume, float pan)
{
    double f = NoteFrequency(note);
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    size_t count = static_cast<size_t>(length * SAMPLE_RATE);
    // A note that outlasts the buffer is cut off, not an error. In MenuMusic the last bass note
    // starts at 15.5 s and would run to 16.4 s, but stops at 16.
    for (size_t i = 0; i < count && first + i < out.Size(); ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The attack reaches full level after 5 ms (t * 200 = 1), which avoids a click. The decay
        // is scaled by length, so any note has fallen to about 4% (e^-3.2) when it ends.
        double envelope = std::min(1.0, t * 200.0) * std::exp(-3.2 * t / length);
        // The second and third harmonics die away faster than the fundamental, so the tone starts
        // bright and mellows as a string does.
        double v = std::sin(2 * std::numbers::pi * f * t) +
                   0.45 * std::sin(4 * std::numbers::pi * f * t) * std::exp(-4.0 * t) +
                   0.2 * std::sin(6 * std::numbers::pi * f * t) * std::exp(-7.0 * t);
        float s = static_cast<float>(v * envelope * volume);
        // The two shares add up to s whatever the pan: -0.4 gives 0.7 to the left and 0.3 to the
        // right, 0 gives half to each.
        out.left[first + i] += s * (1.0f - pan) * 0.5f;
        out.right[first + i] += s * (1.0f + pan) * 0.5f;
    }
}

// A soft held chord that swells in and out.
void Pad(SStereo& out, double start, double length, std::initializer_list<int> notes, float volume)
{
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    size_t count = static_cast<size_t>(length * SAMPLE_RATE);
    for (size_t i = 0; i < count && first + i < out.Size(); ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // Half a sine: silent at both ends and loudest in the middle, so pads laid end to end join
        // without a click.
        double envelope = std::sin(std::numbers::pi * t / length);
        double v = 0.0;
        int k = 0;
        for (int note : notes)
        {
            double f = NoteFrequency(note);
            // The phase offset k keeps the notes from peaking together at the start. The second
            // sine is 0.3% sharp and beats slowly against the first, about 1.3 times a second at
            // 440 Hz.
            v += std::sin(2 * std::numbers::pi * f * t + k) + 0.3 * std::sin(2 * std::numbers::pi * f * 1.003 * t);
            ++k;
        }
        // Dividing by the number of notes keeps a fuller chord from growing louder; the list must
        // hold at least one note.
        float s = static_cast<float>(v * envelope * volume / notes.size());
        out.left[first + i] += s;
        out.right[first + i] += s * 0.9f;
    }
}

// A hand drum: a falling low tone with a little noise.
void Drum(SStereo& out, double start, float volume)
{
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    // The seed is fixed, so every hit has the same noise and differs only in volume.
    uint32_t noise = 12345;
    for (size_t i = 0; i < static_cast<size_t>(0.35 * SAMPLE_RATE) && first + i < out.Size(); ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The multiplication wraps at 32 bits by design. The upper 24 bits are then brought to
        // -0.5..0.5, and this noise fades much sooner than the tone, leaving it only at the
        // strike.
        noise = noise * 1664525u + 1013904223u;
        double n = (static_cast<double>(noise >> 8) / 16777216.0 - 0.5) * std::exp(-40.0 * t);
        // Because the falling frequency is multiplied by t, the pitch heard drops twice as fast as
        // the factor suggests: from 90 Hz to 48 Hz at 0.35 s.
        double v = std::sin(2 * std::numbers::pi * (90.0 - 60.0 * t) * t) * std::exp(-9.0 * t) + 0.3 * n;
        out.left[first + i] += static_cast<float>(v * volume);
        out.right[first + i] += static_cast<float>(v * volume);
    }
}

// The loudest sample of either channel sets one gain for both, which keeps the stereo balance.
// Volumes passed to the generators therefore matter only relative to each other within one sound.
std::vector<uint8_t> EncodeWav(const SStereo& sound)
{
    float peak = 0.0f;
    for (size_t i = 0; i < sound.Size(); ++i)
        peak = std::max(peak, std::max(std::fabs(sound.left[i]), std::fabs(sound.right[i])));
    // The peak lands at 85% of full scale. A silent or empty buffer gets gain 0 instead of a
    // division by zero.
    float gain = peak > 0.0f ? 0.85f / peak : 0.0f;
    // Two channels of two bytes make 4 bytes per sample pair; the 16-second menu music takes
    // 1411200.
    uint32_t dataBytes = static_cast<uint32_t>(sound.Size() * 4);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    // WAV numbers are little-endian; shifting the bytes out gives that order on any host.
    auto put32 = [&](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Exactly four characters are written, without the terminator, which is why "fmt " carries a
    // trailing space.
    auto tag = [&](const char* t)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: the 44-byte header less 8 is 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(2);
    put32(SAMPLE_RATE);
    // Bytes per second, which must agree with the rate and the 4-byte block below: 88200.
    put32(SAMPLE_RATE * 4);
    put16(4);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (size_t i = 0; i < sound.Size(); ++i)
    {
        // With the peak at 0.85 the largest value is 27852, so the cast to 16 bits cannot
        // overflow. Left comes before right in each pair.
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(sound.left[i] * gain * 32767.0f))));
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(sound.right[i] * gain * 32767.0f))));
    }
    return bytes;
}

// Eight bars in D minor, two seconds each; the loop ends where it began.
SStereo MenuMusic()
{
    SStereo music(16.0);
    const int chords[4][3] = {{-7, -3, 0}, {-11, -7, -4}, {-9, -5, -2}, {-12, -8, -5}}; // Dm, Bb, C, A
    // Two notes to a bar, so the eight bars use all sixteen once.
    const int melody[16] = {5, 3, 0, 3, 1, -2, 1, 3, 3, 5, 7, 5, 4, 0, 1, 4};
    for (int bar = 0; bar < 8; ++bar)
    {
        // The four chords are played twice over the eight bars.
        const int* chord = chords[bar % 4];
        double t = bar * 2.0;
        Pad(music, t, 2.0, {chord[0] - 12, chord[0], chord[1], chord[2]}, 0.22f);
        // The bass walks root, middle, top, root, with the first beat an octave down: bar 0 plays
        // -19, -3, 0, -7. Each note rings 0.9 s over a 0.5 s beat, so neighbours overlap.
        for (int beat = 0; beat < 4; ++beat)
            Pluck(music, t + beat * 0.5, 0.9, chord[beat % 3] - (beat == 0 ? 12 : 0), 0.25f, -0.4f);
        Pluck(music, t, 1.6, melody[(bar * 2) % 16] + 12, 0.3f, 0.3f);
        Pluck(music, t + 1.0, 1.0, melody[(bar * 2 + 1) % 16] + 12, 0.26f, 0.3f);
        Drum(music, t, 0.5f);
        Drum(music, t + 1.5, 0.3f);
    }
    return music;
}

// One pad spans the whole piece while a note is plucked each second, even ones to the left and odd
// ones to the right. The last starts at 7 s and is cut at 8.
SStereo IntroMusic()
{
    SStereo music(8.0);
    Pad(music, 0.0, 8.0, {-19, -12, -7, -3}, 0.3f);
    const int notes[8] = {0, 3, 7, 5, 3, 2, 0, -2};
    for (int i = 0; i < 8; ++i)
        Pluck(music, i * 1.0, 1.4, notes[i] + 12, 0.3f, i % 2 ? 0.3f : -0.3f);
    return music;
}

// The buffer leaves one spacing of silence after the last note: four notes 0.2 s apart and 1.2 s
// long end at 1.8 s in a 2.0 s sound. With spacing 0 they would sound together.
SStereo Chime(std::initializer_list<int> notes, double spacing, double length)
{
    SStereo sound(length + spacing * notes.size());
    double t = 0.0;
    for (int note : notes)
    {
        Pluck(sound, t, length, note, 0.5f, 0.0f);
        t += spacing;
    }
    return sound;
}

// make is a plain function pointer, so only functions and lambdas without captures fit;
// BuildFileId takes the others. It is called only after the up-to-date check, which spares the
// synthesis.
void BuildSound(CBuildContext& context, const std::string& treePath, SStereo (*make)())
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    if (!CBuildContext::WriteBytes(treePath, EncodeWav(make())))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}
// ---- the battle's sounds ----

// White noise of a seed, the same for the same seed.
struct SNoise
{
    uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just under 2, so the result lies in -1..1
        // with 1 itself excluded. The jitter sums of the callers rely on this range.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Noise through a one-pole low-pass (cutoff 0..1, small is dark) under an envelope of time.
template <class Envelope>
void AddNoise(SStereo& out, double start, double length, float cutoff, float volume, uint32_t seed, Envelope envelope)
{
    SNoise noise{seed};
    float low = 0.0f;
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    const size_t count = static_cast<size_t>(length * SAMPLE_RATE);
    for (size_t i = 0; i < count && first + i < out.Size(); ++i)
    {
        // The output moves towards each new noise value by the share cutoff. A small cutoff also
        // makes the result quieter, which is why dark layers are given larger volumes.
        low += cutoff * (noise.Next() - low);
        // The envelope gets seconds since this layer's start, not since the start of the buffer.
        const float v = low * volume * static_cast<float>(envelope(static_cast<double>(i) / SAMPLE_RATE));
        out.left[first + i] += v;
        out.right[first + i] += v * 0.95f;
    }
}

// A shot: a sharp crack of bright noise over a low thump.
void Shot(SStereo& out, double start, float volume, uint32_t seed)
{
    AddNoise(out, start, 0.5, 0.6f, volume, seed, [](double t) { return std::exp(-14.0 * t); });
    // A shifted seed gives the thump a noise sequence of its own instead of a darker copy of the
    // crack.
    AddNoise(out, start, 0.6, 0.05f, volume * 2.5f, seed + 7, [](double t) { return std::exp(-6.0 * t); });
}

// An arrow's whistle: a band of noise that rises and fades.
void Whoosh(SStereo& out, double start, float volume, uint32_t seed)
{
    AddNoise(out, start, 0.7, 0.35f, volume, seed,
             [](double t) { return std::sin(std::numbers::pi * std::min(1.0, t / 0.7)); });
}

// Steel on steel: a few inharmonic ringing partials.
void Clang(SStereo& out, double start, float volume, double pitch)
{
    // The partials at 2.76 and 5.4 times the pitch are not whole multiples, which makes the ring
    // metallic. The pitch must stay below about 2040 Hz, or the top partial passes half the sample
    // rate and folds back; the highest used here, 1800, puts it at 9720 Hz.
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    for (size_t i = 0; i < static_cast<size_t>(0.4 * SAMPLE_RATE) && first + i < out.Size(); ++i)
    {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double v =
            (std::sin(2 * std::numbers::pi * pitch * t) + 0.6 * std::sin(2 * std::numbers::pi * pitch * 2.76 * t) +
             0.4 * std::sin(2 * std::numbers::pi * pitch * 5.4 * t)) *
            std::exp(-12.0 * t);
        out.left[first + i] += static_cast<float>(v * volume);
        out.right[first + i] += static_cast<float>(v * volume * 0.8);
    }
}

// A horn's call: a reedy tone of the notes one after the other.
void Horn(SStereo& out, double start, const std::vector<int>& notes, double length, float volume)
{
    double t0 = start;
    for (int note : notes)
    {
        const double f = NoteFrequency(note);
        const size_t first = static_cast<size_t>(t0 * SAMPLE_RATE);
        for (size_t i = 0; i < static_cast<size_t>(length * SAMPLE_RATE) && first + i < out.Size(); ++i)
        {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // The note rises over 0.05 s and falls over its last 0.125 s. Ending at zero lets the
            // next note start without a click; a 0.25 s note holds full level from 0.05 to 0.125
            // s.
            const double envelope = std::min(1.0, t * 20.0) * std::min(1.0, (length - t) * 8.0);
            double v = 0.0;
            // Six harmonics, each weaker in proportion to its number, approach a sawtooth and give
            // the reedy edge.
            for (int h = 1; h <= 6; ++h)
                v += std::sin(2 * std::numbers::pi * f * h * t) / h;
            out.left[first + i] += static_cast<float>(v * envelope * volume);
            out.right[first + i] += static_cast<float>(v * envelope * volume);
        }
        t0 += length;
    }
}

// Shots start at random between 0.02 and 0.52 s, and the longest layer of a shot lasts 0.6 s, so
// all fit in the 1.6 s. Each shot has its own seed, or they would sound like one report echoed.
SStereo Volley(int shots, uint32_t seed)
{
    SStereo sound(1.6);
    SNoise jitter{seed};
    for (int i = 0; i < shots; ++i)
        Shot(sound, 0.02 + 0.5 * (jitter.Next() + 1.0) * 0.5, 0.6f, seed + static_cast<uint32_t>(i) * 31u);
    return sound;
}

// Starts spread over 0 to 0.6 s; with 0.7 s per whistle the last is over by 1.3 s, inside the
// buffer.
SStereo Arrows(int arrows, uint32_t seed)
{
    SStereo sound(1.4);
    SNoise jitter{seed};
    for (int i = 0; i < arrows; ++i)
        Whoosh(sound, 0.3 * (jitter.Next() + 1.0), 0.5f, seed + static_cast<uint32_t>(i) * 17u);
    return sound;
}

// A fight: a murmur of voices and feet under steel striking steel.
SStereo Melee(uint32_t seed)
{
    SStereo sound(3.0);
    AddNoise(sound, 0.0, 3.0, 0.08f, 0.8f, seed, [](double) { return 1.0; });
    SNoise jitter{seed + 3};
    // Strikes begin between 0 and 2.88 s with pitches from 400 to 1400 Hz; one that starts after
    // 2.6 s is cut at the end.
    for (int i = 0; i < 14; ++i)
        Clang(sound, 3.0 * (jitter.Next() + 1.0) * 0.48, 0.35f, 900.0 + 500.0 * jitter.Next());
    return sound;
}

// Feet or hooves in step: thumps at the pace, with a clink of gear when bClink.
SStereo Steps(double pace, double gait, bool bClink, uint32_t seed)
{
    SStereo sound(2.0);
    // pace is steps per second: 2.0 puts them at 0, 0.5, 1.0 and 1.5 s.
    for (double t = 0.0; t < 2.0; t += 1.0 / pace)
    {
        // gait is the number of thumps in a step, 0.06 s apart: 4 gives 0, 0.06, 0.12 and 0.18 s.
        // Time and thump both enter the seed, so the hits differ in noise.
        for (double g = 0.0; g < gait; g += 1.0)
            AddNoise(sound, t + g * 0.06, 0.15, 0.06f, 1.2f, seed + static_cast<uint32_t>(t * 100 + g),
                     [](double u) { return std::exp(-30.0 * u); });
        if (bClink)
            Clang(sound, t + 0.03, 0.15f, 1800.0);
    }
    return sound;
}

// The closing beats are 0.25 s apart while a hit lasts 0.35 s, so they overlap and add up. The
// last ends at 1.85 s.
SStereo MoraleDrum()
{
    SStereo sound(2.0);
    for (double t : {0.0, 0.5, 1.0, 1.25, 1.5})
        Drum(sound, t, 1.0f);
    return sound;
}

// The pitch slides down, and since f is multiplied by t it falls to 37% at 0.9 s: 520 Hz ends near
// 192. Voice and breath noise share one half-sine envelope whose 0.9 must match the buffer's
// length.
SStereo Scream(double pitch, uint32_t seed)
{
    SStereo sound(0.9);
    const size_t count = sound.Size();
    for (size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double f = pitch * (1.0 - 0.35 * t);
        const double v = (std::sin(2 * std::numbers::pi * f * t) + 0.5 * std::sin(4 * std::numbers::pi * f * t)) *
                         std::sin(std::numbers::pi * t / 0.9);
        sound.left[i] += static_cast<float>(v * 0.5);
        sound.right[i] += static_cast<float>(v * 0.5);
    }
    AddNoise(sound, 0.0, 0.9, 0.3f, 0.2f, seed, [](double t) { return std::sin(std::numbers::pi * t / 0.9); });
    return sound;
}

// Weather: wind swells and falls, rain hisses with drops, snow is a hush.
SStereo Weather(int kind, uint32_t seed)
{
    // The wind's level moves between 0.1 and 1.0 in one full swing over these 4 seconds, so it
    // ends at the level it began. The seed also shifts the phase, making each recording swell at a
    // different moment.
    SStereo sound(4.0);
    if (kind == 0)
        AddNoise(sound, 0.0, 4.0, 0.02f, 3.0f, seed,
                 [seed](double t) { return 0.55 + 0.45 * std::sin(2 * std::numbers::pi * t / 4.0 + seed); });
    else if (kind == 1)
    {
        AddNoise(sound, 0.0, 4.0, 0.7f, 0.4f, seed, [](double) { return 1.0; });
        // The 60 drops are 0.03 s bursts scattered over the whole 4 seconds, brighter than the
        // hiss beneath them.
        SNoise jitter{seed + 1};
        for (int i = 0; i < 60; ++i)
            AddNoise(sound, 2.0 * (jitter.Next() + 1.0), 0.03, 0.9f, 0.6f, seed + static_cast<uint32_t>(i),
                     [](double u) { return std::exp(-120.0 * u); });
    }
    else
        AddNoise(sound, 0.0, 4.0, 0.01f, 2.0f, seed, [](double) { return 1.0; });
    return sound;
}

// A dark steady roar under 40 crackles of 0.02 s, placed at random over the 3 seconds. The seeds
// are constants, as there is only one recording.
SStereo Fire()
{
    SStereo sound(3.0);
    AddNoise(sound, 0.0, 3.0, 0.04f, 1.5f, 91, [](double) { return 1.0; });
    SNoise jitter{92};
    for (int i = 0; i < 40; ++i)
        AddNoise(sound, 1.5 * (jitter.Next() + 1.0), 0.02, 0.9f, 0.8f, 100 + static_cast<uint32_t>(i),
                 [](double u) { return std::exp(-200.0 * u); });
    return sound;
}

// A heavy gate: a slow creak, a slam, a clunk.
SStereo Gate(int kind)
{
    SStereo sound(kind == 0 ? 2.5 : 0.8);
    if (kind == 0)
        for (size_t i = 0; i < sound.Size(); ++i)
        {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // f wavers slowly, and multiplying it by t widens the pitch swing as the creak goes
            // on. The 13 Hz phase wobble in the next statement adds the grating.
            const double f = 90.0 + 30.0 * std::sin(2 * std::numbers::pi * 0.7 * t);
            const double v = std::sin(2 * std::numbers::pi * f * t + 3.0 * std::sin(2 * std::numbers::pi * 13.0 * t)) *
                             std::sin(std::numbers::pi * t / 2.5);
            sound.left[i] += static_cast<float>(v * 0.4);
            sound.right[i] += static_cast<float>(v * 0.4);
        }
    else
    {
        // Kind 1 and the remaining kind differ in mixture more than in loudness, since EncodeWav
        // brings both to the same peak: the noise is 1.5 times the drum's volume in one and 1.2
        // times in the other.
        Drum(sound, 0.0, kind == 1 ? 1.0f : 0.5f);
        AddNoise(sound, 0.0, 0.5, 0.1f, kind == 1 ? 1.5f : 0.6f, 77, [](double u) { return std::exp(-10.0 * u); });
    }
    return sound;
}

// A battle track: a held minor chord under a march of drums and a plucked line, by track.
SStereo BattleTrack(int track)
{
    SStereo music(12.0);
    // Steps of five semitones modulo twelve give each of the tracks 1 to 9 a different root: track
    // 1 gets -9, track 2 gets -4, track 3 gets -11.
    const int root = -14 + (track * 5) % 12;
    // The tempo cycles through three values: 0.45 s a beat for track 3, 0.5 for track 4, 0.55 for
    // track 5.
    const double beat = 0.45 + 0.05 * (track % 3);
    for (int bar = 0; bar < 4; ++bar)
    {
        const double t = bar * 3.0;
        Pad(music, t, 3.0, {root - 12, root, root + 3, root + 7}, 0.25f);
        // The beat restarts with every bar, so the last gap may be short: at 0.55 s the sixth hit
        // falls at 2.75 and the next bar follows 0.25 s later. Comparing with 0.0 is exact because
        // b starts there.
        for (double b = 0.0; b < 3.0; b += beat)
            Drum(music, t + b, b == 0.0 ? 0.7f : 0.35f);
        // The remainder varies the line by bar and track within a small span: track 4 adds 0, 4, 1
        // and 5 semitones over the four bars.
        Pluck(music, t, 1.5, root + 12 + (bar * track) % 7, 0.2f, -0.3f);
        Pluck(music, t + 1.5, 1.5, root + 15 + (bar + track) % 5, 0.18f, 0.3f);
    }
    return music;
}

// The path comes from the catalogue by file id. An id that yields an empty path is skipped without
// a failure. make is a std::function because several callers capture loop variables.
void BuildFileId(CBuildContext& context, int nFileId, const std::function<SStereo()>& make)
{
    SCatalogueEntry entry;
    CATALOGUE_Describe(CATALOGUE_CIRN, nFileId, entry);
    const std::string path = entry.szPath;
    if (path.empty() || context.IsUpToDate({path}, {}))
        return;
    if (!CBuildContext::WriteBytes(path, EncodeWav(make())))
        return context.Fail("cannot write " + path);
    context.CountWritten();
}
} // namespace

// The ids run from 7037 to 7082 without a gap, so a changed count in one of the loops would shift
// a range onto its neighbour. The music tracks have no ids here and are written by path.
void DT_BuildBattleSounds(CBuildContext& context)
{
    // Guns and bows: a volley and a single shot, each twice.
    BuildFileId(context, 7037, [] { return Volley(9, 1); });
    BuildFileId(context, 7038, [] { return Volley(1, 2); });
    BuildFileId(context, 7039, [] { return Volley(7, 3); });
    BuildFileId(context, 7040, [] { return Volley(1, 4); });
    BuildFileId(context, 7041, [] { return Arrows(8, 5); });
    BuildFileId(context, 7042, [] { return Arrows(1, 6); });
    BuildFileId(context, 7043, [] { return Arrows(6, 7); });
    BuildFileId(context, 7044, [] { return Arrows(1, 8); });
    BuildFileId(context, 7045, [] { return Melee(9); });
    BuildFileId(context, 7046, [] { return Melee(10); });
    // The first two have four thumps to a step, the next two a single one, and 7050 differs from
    // 7049 by the clink and the seed.
    BuildFileId(context, 7047, [] { return Steps(6.0, 4.0, false, 11); });
    BuildFileId(context, 7048, [] { return Steps(3.0, 4.0, false, 12); });
    BuildFileId(context, 7049, [] { return Steps(2.0, 1.0, false, 13); });
    BuildFileId(context, 7050, [] { return Steps(2.0, 1.0, true, 14); });
    BuildFileId(context, 7051, MoraleDrum);
    BuildFileId(context, 7052, [] { return Chime({12, 19}, 0.08, 0.3); });
    // The battle cries: horn calls, one for each order.
    const std::vector<int> calls[8] = {{0, 4, 7}, {7, 7, 12, 12}, {0, 7, 0},     {0, 4, 7, 12},
                                       {7, 0},    {0, 0, 4},      {12, 7, 4, 0}, {0, 7}};
    // Capturing calls by reference works because BuildFileId runs the lambda before it returns.
    for (int i = 0; i < 8; ++i)
        BuildFileId(context, 7053 + i,
                    [&calls, i]
                    {
                        // A quarter second per note plus 0.2 s of silence: a four-note call lasts
                        // 1.2 s.
                        SStereo sound(0.25 * static_cast<double>(calls[i].size()) + 0.2);
                        Horn(sound, 0.0, calls[i], 0.25, 0.3f);
                        return sound;
                    });
    // Three voices, at 520, 610 and 700 Hz.
    for (int i = 0; i < 3; ++i)
        BuildFileId(context, 7061 + i, [i] { return Scream(520.0 + 90.0 * i, 20u + static_cast<uint32_t>(i)); });
    // Five recordings each of wind, rain and snow.
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < 5; ++i)
            BuildFileId(context, 7064 + kind * 5 + i,
                        [kind, i] { return Weather(kind, 40u + static_cast<uint32_t>(kind * 5 + i)); });
    // The weather loops end at 7064 + 2 * 5 + 4 = 7078, so the fire takes the next id.
    BuildFileId(context, 7079, Fire);
    BuildFileId(context, 7080, [] { return Gate(0); });
    BuildFileId(context, 7081, [] { return Gate(1); });
    BuildFileId(context, 7082, [] { return Gate(2); });
    for (int track = 1; track <= 9; ++track)
    {
        const std::string path =
            DT_EditionPath(("sound\\bttl\\music\\bttl_bkgnd_track" + std::to_string(track) + ".wav").c_str());
        if (context.IsUpToDate({path}, {}))
            continue;
        // A failed write leaves the loop, and the remaining tracks are not tried.
        if (!CBuildContext::WriteBytes(path, EncodeWav(BattleTrack(track))))
            return context.Fail("cannot write " + path);
        context.CountWritten();
    }
}

// These sounds are named by path instead of file id. Some paths go through DT_EditionPath and
// others are used as written, so the choice decides where a file lands. A track number gives the
// same samples here as in the battle's folder.
void DT_BuildSounds(CBuildContext& context)
{
    // The world map plays three of the battle tracks from the common music folder.
    BuildSound(context, DT_EditionPath("sound\\cmn\\music\\bttl_bkgnd_track4.wav"), [] { return BattleTrack(4); });
    BuildSound(context, DT_EditionPath("sound\\cmn\\music\\bttl_bkgnd_track7.wav"), [] { return BattleTrack(7); });
    BuildSound(context, DT_EditionPath("sound\\cmn\\music\\bttl_bkgnd_track8.wav"), [] { return BattleTrack(8); });
    BuildSound(context, DT_EditionPath("Sound\\menu\\music\\menu_bkgnd_track1.wav"), MenuMusic);
    // The Bexa edition's second world map has a track of its own.
    BuildSound(context, "Bexa\\Sound\\cmn\\Music\\wrld2_bkgnd_track1.wav", [] { return BattleTrack(2); });
    BuildSound(context, "Sound\\intro\\music\\track1.wav", IntroMusic);
    BuildSound(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_Credit.wav"),
               [] {
                   return Chime({3, 7, 10, 15}, 0.18, 1.2);
               });
    // The notes fall from 12 to 0.
    BuildSound(context, "sound\\cmn\\effects\\cmnl_sfx_ExitGame.wav", [] { return Chime({12, 7, 3, 0}, 0.2, 1.2); });
    // A single note needs no spacing, so the file is exactly as long as the note.
    BuildSound(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav"),
               [] { return Chime({15}, 0.0, 0.15); });
    BuildSound(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
               [] {
                   return Chime({-5, 0}, 0.06, 0.3);
               });
    // The briefing's start of a campaign.
    BuildSound(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_GameStart.wav"),
               [] {
                   // Four rising notes up to the octave, 1.38 s with the closing gap.
                   return Chime({0, 4, 7, 12}, 0.12, 0.9);
               });
    // The options dialogs load it from the root folder.
    BuildSound(context, "sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav",
               [] {
                   // The same notes and timing as the copy under the edition path, so both files
                   // sound alike.
                   return Chime({-5, 0}, 0.06, 0.3);
               });
}
