// Loading the world map's background from the data tree: the picture the world map reads first
// when it opens, as the scroll scene loads it (the whole file, then the view's buffer), and the
// plain load alone. The picture is 12960 x 6160 pixels of 8 bits over a palette, stored top row
// first.
#include "ui/DDBkgnd.h"
#include "ui/DDScrollScene.h"
#include "ui/MyImage.h"

#include "foundation/Rect2i.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const std::string BACKGROUND = std::string(GAME_BUILT_TREE_DIR) + "/Cirn/images/wrld/CampaignLong/wrld_bkgnd_big.bmp";

void BM_LoadBackgroundPicture(benchmark::State& state)
{
    for (auto _ : state)
    {
        CMyImage image;
        if (FAILED(image.LoadBmp(BACKGROUND.c_str())))
            state.SkipWithError("the background does not load");
        benchmark::DoNotOptimize(image.GetPixels());
    }
}
BENCHMARK(BM_LoadBackgroundPicture)->Unit(benchmark::kMillisecond);

void BM_NewScrollBackground(benchmark::State& state)
{
    for (auto _ : state)
    {
        CDDScrollScene scene;
        if (!scene.NewBackground(BACKGROUND.c_str(), CRect2i(0, 0, 1024, 613), 1024 * 4, IMAGE_FORMAT_B8G8R8A8))
            state.SkipWithError("the background does not load");
    }
}
BENCHMARK(BM_NewScrollBackground)->Unit(benchmark::kMillisecond);
} // namespace
