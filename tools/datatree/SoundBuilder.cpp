// The front end's sounds, synthesised: the menu music (a short loop of plucked strings over a
// drone, 22050 Hz 16-bit stereo, as the sound device plays), the intro music, and the effects of
// the menu, the credits and the exit screen.
#include "BuildContext.h"
#include "EditionPaths.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr int SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

struct SStereo
{
    std::vector<float> left;
    std::vector<float> right;

    explicit SStereo(double seconds)
        : left(static_cast<size_t>(seconds * SAMPLE_RATE)), right(static_cast<size_t>(seconds * SAMPLE_RATE))
    {
    }
    size_t Size() const { return left.size(); }
};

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
    for (size_t i = 0; i < count && first + i < out.Size(); ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double envelope = std::min(1.0, t * 200.0) * std::exp(-3.2 * t / length);
        double v = std::sin(2 * PI * f * t) + 0.45 * std::sin(4 * PI * f * t) * std::exp(-4.0 * t) +
                   0.2 * std::sin(6 * PI * f * t) * std::exp(-7.0 * t);
        float s = static_cast<float>(v * envelope * volume);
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
        double envelope = std::sin(PI * t / length);
        double v = 0.0;
        int k = 0;
        for (int note : notes)
        {
            double f = NoteFrequency(note);
            v += std::sin(2 * PI * f * t + k) + 0.3 * std::sin(2 * PI * f * 1.003 * t);
            ++k;
        }
        float s = static_cast<float>(v * envelope * volume / notes.size());
        out.left[first + i] += s;
        out.right[first + i] += s * 0.9f;
    }
}

// A hand drum: a falling low tone with a little noise.
void Drum(SStereo& out, double start, float volume)
{
    size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    uint32_t noise = 12345;
    for (size_t i = 0; i < static_cast<size_t>(0.35 * SAMPLE_RATE) && first + i < out.Size(); ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        noise = noise * 1664525u + 1013904223u;
        double n = (static_cast<double>(noise >> 8) / 16777216.0 - 0.5) * std::exp(-40.0 * t);
        double v = std::sin(2 * PI * (90.0 - 60.0 * t) * t) * std::exp(-9.0 * t) + 0.3 * n;
        out.left[first + i] += static_cast<float>(v * volume);
        out.right[first + i] += static_cast<float>(v * volume);
    }
}

std::vector<uint8_t> EncodeWav(const SStereo& sound)
{
    float peak = 0.0f;
    for (size_t i = 0; i < sound.Size(); ++i)
        peak = std::max(peak, std::max(std::fabs(sound.left[i]), std::fabs(sound.right[i])));
    float gain = peak > 0.0f ? 0.85f / peak : 0.0f;
    uint32_t dataBytes = static_cast<uint32_t>(sound.Size() * 4);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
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
    auto tag = [&](const char* t)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(2);
    put32(SAMPLE_RATE);
    put32(SAMPLE_RATE * 4);
    put16(4);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (size_t i = 0; i < sound.Size(); ++i)
    {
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
    const int melody[16] = {5, 3, 0, 3, 1, -2, 1, 3, 3, 5, 7, 5, 4, 0, 1, 4};
    for (int bar = 0; bar < 8; ++bar)
    {
        const int* chord = chords[bar % 4];
        double t = bar * 2.0;
        Pad(music, t, 2.0, {chord[0] - 12, chord[0], chord[1], chord[2]}, 0.22f);
        for (int beat = 0; beat < 4; ++beat)
            Pluck(music, t + beat * 0.5, 0.9, chord[beat % 3] - (beat == 0 ? 12 : 0), 0.25f, -0.4f);
        Pluck(music, t, 1.6, melody[(bar * 2) % 16] + 12, 0.3f, 0.3f);
        Pluck(music, t + 1.0, 1.0, melody[(bar * 2 + 1) % 16] + 12, 0.26f, 0.3f);
        Drum(music, t, 0.5f);
        Drum(music, t + 1.5, 0.3f);
    }
    return music;
}

SStereo IntroMusic()
{
    SStereo music(8.0);
    Pad(music, 0.0, 8.0, {-19, -12, -7, -3}, 0.3f);
    const int notes[8] = {0, 3, 7, 5, 3, 2, 0, -2};
    for (int i = 0; i < 8; ++i)
        Pluck(music, i * 1.0, 1.4, notes[i] + 12, 0.3f, i % 2 ? 0.3f : -0.3f);
    return music;
}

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

void Build(CBuildContext& context, const std::string& treePath, SStereo (*make)())
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    if (!CBuildContext::WriteBytes(treePath, EncodeWav(make())))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}
} // namespace

void DT_BuildSounds(CBuildContext& context)
{
    Build(context, DT_EditionPath("Sound\\menu\\music\\menu_bkgnd_track1.wav"), MenuMusic);
    Build(context, "Sound\\intro\\music\\track1.wav", IntroMusic);
    Build(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_Credit.wav"),
          [] {
              return Chime({3, 7, 10, 15}, 0.18, 1.2);
          });
    Build(context, "sound\\cmn\\effects\\cmnl_sfx_ExitGame.wav", [] { return Chime({12, 7, 3, 0}, 0.2, 1.2); });
    Build(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav"),
          [] { return Chime({15}, 0.0, 0.15); });
    Build(context, DT_EditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
          [] {
              return Chime({-5, 0}, 0.06, 0.3);
          });
    // The options dialogs load it from the root folder.
    Build(context, "sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav",
          [] {
              return Chime({-5, 0}, 0.06, 0.3);
          });
}
