// The intro movie: four seconds of the dusk landscape brightening, the crest and the title
// fading in, encoded with the platform's movie writer.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include "platform/MovieWriter.h"
#include "shell/FileCatalogue.h"

#include <algorithm>

namespace
{
constexpr int MOVIE_WIDTH = 640;
constexpr int MOVIE_HEIGHT = 480;
constexpr int FRAMES_PER_SECOND = 25;
constexpr int FRAME_COUNT = 4 * FRAMES_PER_SECOND;

float SmoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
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

    CMovieWriter writer;
    if (!writer.Open(CBuildContext::PrepareOutput(treePath).c_str(), MOVIE_WIDTH, MOVIE_HEIGHT, FRAMES_PER_SECOND))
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
        if (!writer.WriteFrame(reinterpret_cast<const uint8_t*>(pixels.data())))
            return context.Fail("cannot encode the intro movie");
    }
    if (!writer.Close())
        return context.Fail("cannot finish the intro movie");
    context.CountWritten();
}
