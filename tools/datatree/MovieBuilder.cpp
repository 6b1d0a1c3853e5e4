// The intro movie: four seconds of the dusk landscape brightening, the crest and the title
// fading in, with a sound track of a swelling chord and a bell as the title appears, encoded with
// the platform's movie writer.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include "platform/MovieWriter.h"
#include "shell/FileCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr int MOVIE_WIDTH = 640;
constexpr int MOVIE_HEIGHT = 480;
constexpr int FRAMES_PER_SECOND = 25;
constexpr int FRAME_COUNT = 4 * FRAMES_PER_SECOND;
constexpr int SOUND_RATE = 22050; // the sound device's rate
constexpr int SOUND_FRAMES_PER_PICTURE = SOUND_RATE / FRAMES_PER_SECOND;

float SmoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The sound of the whole movie, stereo interleaved: an open fifth on A swelling with the light,
// a bell (a few inharmonic partials) as the title fades in, all fading out with the picture.
std::vector<int16_t> IntroSound()
{
    size_t nFrames = static_cast<size_t>(FRAME_COUNT) * SOUND_FRAMES_PER_PICTURE;
    std::vector<int16_t> samples(nFrames * 2);
    const double chord[] = {110.0, 164.81, 220.0, 329.63};
    const double bell[] = {1.0, 2.76, 5.40};
    for (size_t i = 0; i < nFrames; ++i)
    {
        double t = static_cast<double>(i) / SOUND_RATE;
        double swellIn = SmoothStep(static_cast<float>(t / 2.0));
        double swell = swellIn * (1.0 - SmoothStep(static_cast<float>((t - 3.3) / 0.7)));
        double left = 0.0, right = 0.0;
        for (size_t k = 0; k < std::size(chord); ++k)
        {
            double v = std::sin(2 * std::numbers::pi * chord[k] * t) *
                       (0.5 + 0.5 * std::sin(2 * std::numbers::pi * 0.3 * t + k));
            (k % 2 ? right : left) += v * 0.6;
            (k % 2 ? left : right) += v * 0.4;
        }
        left *= swell * 0.16;
        right *= swell * 0.16;
        double tb = t - 1.0;
        if (tb >= 0.0)
        {
            double ring = 0.0;
            for (size_t k = 0; k < std::size(bell); ++k)
                ring += std::sin(2 * std::numbers::pi * 440.0 * bell[k] * tb) * std::exp(-tb * (1.5 + k)) / (k + 1);
            left += ring * 0.22;
            right += ring * 0.22;
        }
        samples[i * 2] = static_cast<int16_t>(std::lrint(std::clamp(left, -1.0, 1.0) * 32000.0));
        samples[i * 2 + 1] = static_cast<int16_t>(std::lrint(std::clamp(right, -1.0, 1.0) * 32000.0));
    }
    return samples;
}
} // namespace

void DT_BuildMovie(CBuildContext& context)
{
    std::string treePath = DT_FilePath(FILEID_MOVIE_INTRO);
    if (context.IsUpToDate({treePath}, {}))
        return;
    // The scene and the title are painted once; the frames blend them.
    CCanvas landscape(MOVIE_WIDTH, MOVIE_HEIGHT);
    DT_PaintLandscape(landscape, 1.0f, 0.05f);
    landscape.Vignette(0.6f);
    CCanvas title(MOVIE_WIDTH, MOVIE_HEIGHT, {0, 0, 0, 0});
    title.Emblem(MOVIE_WIDTH / 2.0f, 120.0f, 70.0f, DT_Rgb(0xE8C872), DT_Rgb(0x721414));
    STextStyle style = DT_TitleStyle(84);
    title.DrawTextCentred(u"CIRN", MOVIE_WIDTH / 2, 270, style);
    STextStyle subtitle = DT_BodyStyle(22, false);
    subtitle.color = DT_Rgb(0xE8D8B0);
    title.DrawTextCentred(u"Castles, nations and the field of battle", MOVIE_WIDTH / 2, 320, subtitle);

    std::vector<int16_t> sound = IntroSound();
    CMovieWriter writer;
    if (!writer.Open(CBuildContext::PrepareOutput(treePath).c_str(), MOVIE_WIDTH, MOVIE_HEIGHT, FRAMES_PER_SECOND, 2,
                     SOUND_RATE))
        return context.Fail("cannot create the intro movie " + treePath);
    for (int frame = 0; frame < FRAME_COUNT; ++frame)
    {
        float t = static_cast<float>(frame) / FRAMES_PER_SECOND;
        CCanvas picture = landscape;
        float light = 0.15f + 0.85f * SmoothStep(t / 2.0f);
        // Fades out to black over the last half second.
        float fadeOut = 1.0f - SmoothStep((t - 3.5f) / 0.5f);
        picture.Composite(title, SmoothStep((t - 1.0f) / 1.5f) * fadeOut, light * fadeOut);
        std::vector<uint32_t> pixels = picture.ToArgb();
        const int16_t* pSound = sound.data() + static_cast<size_t>(frame) * SOUND_FRAMES_PER_PICTURE * 2;
        if (!writer.WriteFrame(reinterpret_cast<const uint8_t*>(pixels.data())) ||
            !writer.WriteSound(pSound, SOUND_FRAMES_PER_PICTURE))
            return context.Fail("cannot encode the intro movie");
    }
    if (!writer.Close())
        return context.Fail("cannot finish the intro movie");
    context.CountWritten();
}
