// Composes a full 1024 x 768 screen in software, as every 2-D frame is: a 24-bit background and
// a screenful of typical 64 x 64 sprites (opaque, colour key, per-pixel alpha, constant opacity,
// scaled, mirrored) into a 32-bit image buffer. Reports frames per second. The same frame and
// the full-screen alpha blit are also made by SDL2's software blitter, the general-purpose one
// ours is measured against (its mirrored sprite is drawn unmirrored: SDL2 has no such blit).
#include "ui/MyImage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t SCREEN_HEIGHT = 768;
// The sprite size divides both screen sides, 1024 / 64 = 16 and 768 / 64 = 12, so the cells cover
// the screen with no partial cell at the right or bottom edge.
constexpr int32_t SPRITE = 64;

// Writes a repeatable byte pattern that wraps at 256, so each run blits the same pixels. In a
// 32-bit image the fourth byte of each pixel gets the pattern too, so alpha varies from pixel to
// pixel: with seed 4 the first row starts at 3 * 3 + 4 = 13 and rises by 12 per pixel.
void Fill(CMyImage& image, int32_t nWidth, int32_t nHeight, DWORD nFormat, int nSeed)
{
    int32_t nBytes = static_cast<int32_t>(CMyImage::GetBPPForImageFormat(nFormat) / 8);
    // Height goes before width here, unlike in Fill's own parameters. The pitch is in bytes and
    // leaves no padding between rows.
    image.Create(nHeight, nWidth, nWidth * nBytes, nFormat);
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth * nBytes; ++x)
            image.m_pPixels[y * image.m_nPitch + x] = static_cast<BYTE>(x * 3 + y * 5 + nSeed);
}

struct SScreen
{
    CMyImage background, opaque, keyed, alpha;
    std::vector<BYTE> buffer = std::vector<BYTE>(SCREEN_WIDTH * SCREEN_HEIGHT * 4);
    SScreen()
    {
        Fill(background, SCREEN_WIDTH, SCREEN_HEIGHT, IMAGE_FORMAT_B8G8R8, 1);
        Fill(opaque, SPRITE, SPRITE, IMAGE_FORMAT_B8G8R8, 2);
        Fill(keyed, SPRITE, SPRITE, IMAGE_FORMAT_B8G8R8, 3);
        // A keyed sprite is mostly key around its figure.
        for (int32_t y = 0; y < SPRITE; ++y)
            for (int32_t x = 0; x < SPRITE; ++x)
                if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 24 * 24)
                    keyed.SetPixel(x, y, 0x00FF00FF);
        // The same value that the loop above wrote outside a circle of radius 24, which leaves a
        // figure of roughly 1800 of the 4096 pixels. The pattern cannot produce this colour inside
        // the figure, since neighbouring bytes differ by 3 and never run FF, 00, FF.
        keyed.m_dwColorKey = 0x00FF00FF;
        keyed.m_bColorKeyEnabled = true;
        Fill(alpha, SPRITE, SPRITE, IMAGE_FORMAT_B8G8R8A8, 4);
    }

    // One frame: the background, then 16 x 12 cells of sprites, one kind per cell in turn.
    void Compose()
    {
        const int32_t nPitch = SCREEN_WIDTH * 4;
        // Covers the whole buffer first, so the blended sprites mix with fresh background in each
        // frame and not with the result of the previous one.
        background.Draw(buffer.data(), IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                        DRAW_STYLE_COPY, nullptr);
        float fOpacity = 0.5f;
        // Runs on across rows instead of restarting: 16 % 6 = 4, so the second row starts with the
        // scaled sprite. Over the 192 cells each kind is drawn 32 times.
        int nKind = 0;
        for (int32_t y = 0; y + SPRITE <= SCREEN_HEIGHT; y += SPRITE)
            for (int32_t x = 0; x + SPRITE <= SCREEN_WIDTH; x += SPRITE, ++nKind)
            {
                // Address of the cell's top left pixel. For x = 128, y = 64 the offset is 64 *
                // 4096 + 128 * 4 = 262656 bytes.
                BYTE* pAt = buffer.data() + y * nPitch + x * 4;
                switch (nKind % 6)
                {
                case 0:
                    opaque.Draw(pAt, IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SPRITE, SPRITE, DRAW_STYLE_COPY, nullptr);
                    break;
                case 1:
                    keyed.Draw(pAt, IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SPRITE, SPRITE, DRAW_STYLE_COLORKEY, nullptr);
                    break;
                case 2:
                    alpha.Draw(pAt, IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SPRITE, SPRITE, DRAW_STYLE_ALPHA, nullptr);
                    break;
                case 3:
                    opaque.Draw(pAt, IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SPRITE, SPRITE, DRAW_STYLE_TRANSLUCENT,
                                &fOpacity);
                    break;
                case 4: // a 48 x 48 part shown at 64 x 64
                    // Draw2 gets the start of the buffer and the cell as corner coordinates, not
                    // pAt, so the position must not be added to the pointer as well.
                    alpha.Draw2(buffer.data(), IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, 48, 48, x, y, x + SPRITE,
                                y + SPRITE, DRAW_STYLE_ALPHA, nullptr);
                    break;
                default:
                    alpha.Draw(pAt, IMAGE_FORMAT_B8G8R8A8, nPitch, 0, 0, SPRITE, SPRITE, DRAW_STYLE_ALPHA_MIRRORED,
                               nullptr);
                    break;
                }
            }
    }
};

void BM_ComposeScreen(benchmark::State& state)
{
    // Built before the loop, so creating and filling the images is not timed.
    SScreen screen;
    for (auto _ : state)
    {
        screen.Compose();
        benchmark::DoNotOptimize(screen.buffer.data());
        // Makes the compiler treat the pixels written through the escaped pointer as read, so it
        // cannot drop a frame's stores.
        benchmark::ClobberMemory();
    }
    // One iteration is one frame; the rate flag divides the count by the measured time, so 200
    // frames in half a second show as 400.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComposeScreen)->Unit(benchmark::kMillisecond);

// The heaviest single kind: a full screen of per-pixel alpha.
void BM_FullScreenAlpha(benchmark::State& state)
{
    CMyImage overlay;
    Fill(overlay, SCREEN_WIDTH, SCREEN_HEIGHT, IMAGE_FORMAT_B8G8R8A8, 7);
    std::vector<BYTE> buffer(SCREEN_WIDTH * SCREEN_HEIGHT * 4);
    for (auto _ : state)
    {
        // No background is drawn between iterations: each blit blends over the previous result,
        // and only the blend is timed.
        overlay.Draw(buffer.data(), IMAGE_FORMAT_B8G8R8A8, SCREEN_WIDTH * 4, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                     DRAW_STYLE_ALPHA, nullptr);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullScreenAlpha)->Unit(benchmark::kMillisecond);

// An SDL2 surface over an image's pixels: 24-bit images as blue, green, red bytes, 32-bit ones with alpha.
SDL_Surface* WrapImage(CMyImage& image)
{
    const bool bAlpha = image.m_nFormat == IMAGE_FORMAT_B8G8R8A8;
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // ARGB8888 names a packed 32-bit value, which on a little-endian machine lies in memory as
    // blue, green, red, alpha; BGR24 names the byte order itself.
    return SDL_CreateRGBSurfaceWithFormatFrom(image.m_pPixels, image.m_nWidth, image.m_nHeight, bAlpha ? 32 : 24,
                                              image.m_nPitch,
                                              bAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_BGR24);
}

// The frame of BM_ComposeScreen through SDL2: the same images, kinds and places.
struct SSdlScreen
{
    // Owns the memory that all the surfaces below point into, target included. The destructor's
    // body runs before members are destroyed, so the surfaces go first.
    SScreen images;
    SDL_Surface* pTarget = nullptr;
    SDL_Surface *pBackground = nullptr, *pOpaque = nullptr, *pKeyed = nullptr, *pAlpha = nullptr,
                *pTranslucent = nullptr;
    SSdlScreen()
    {
        pTarget = SDL_CreateRGBSurfaceWithFormatFrom(images.buffer.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                     SCREEN_WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
        pBackground = WrapImage(images.background);
        pOpaque = WrapImage(images.opaque);
        pKeyed = WrapImage(images.keyed);
        SDL_SetColorKey(pKeyed, SDL_TRUE, SDL_MapRGB(pKeyed->format, 0xFF, 0x00, 0xFF));
        pAlpha = WrapImage(images.alpha);
        SDL_SetSurfaceBlendMode(pAlpha, SDL_BLENDMODE_BLEND);
        // A second surface over the opaque sprite's pixels, because blend mode and alpha
        // modulation belong to the surface: pOpaque stays a plain copy.
        pTranslucent = WrapImage(images.opaque);
        SDL_SetSurfaceBlendMode(pTranslucent, SDL_BLENDMODE_BLEND);
        // 127 / 255 is about 0.498, the nearest step below the 0.5 used in SScreen::Compose. It
        // mixes with the target only because blending was switched on above.
        SDL_SetSurfaceAlphaMod(pTranslucent, 127);
    }
    ~SSdlScreen()
    {
        for (SDL_Surface* p : {pTarget, pBackground, pOpaque, pKeyed, pAlpha, pTranslucent})
            SDL_FreeSurface(p);
    }
    // A copy would free the same surfaces a second time.
    SSdlScreen(const SSdlScreen&) = delete;
    SSdlScreen& operator=(const SSdlScreen&) = delete;

    void Compose()
    {
        SDL_BlitSurface(pBackground, nullptr, pTarget, nullptr);
        int nKind = 0;
        for (int32_t y = 0; y + SPRITE <= SCREEN_HEIGHT; y += SPRITE)
            for (int32_t x = 0; x + SPRITE <= SCREEN_WIDTH; x += SPRITE, ++nKind)
            {
                // Made anew for each cell, since SDL_BlitSurface writes the clipped rectangle back
                // into it. Only SDL_BlitScaled uses its width and height, here to stretch 48
                // pixels to 64.
                SDL_Rect at{x, y, SPRITE, SPRITE};
                switch (nKind % 6)
                {
                case 0:
                    SDL_BlitSurface(pOpaque, nullptr, pTarget, &at);
                    break;
                case 1:
                    SDL_BlitSurface(pKeyed, nullptr, pTarget, &at);
                    break;
                case 3:
                    SDL_BlitSurface(pTranslucent, nullptr, pTarget, &at);
                    break;
                case 4:
                {
                    SDL_Rect part{0, 0, 48, 48};
                    SDL_BlitScaled(pAlpha, &part, pTarget, &at);
                    break;
                }
                // Takes kinds 2 and 5, so a frame has 64 unscaled alpha sprites.
                default:
                    SDL_BlitSurface(pAlpha, nullptr, pTarget, &at);
                    break;
                }
            }
    }
};

void BM_ComposeScreenSdl(benchmark::State& state)
{
    SSdlScreen screen;
    for (auto _ : state)
    {
        screen.Compose();
        benchmark::DoNotOptimize(screen.images.buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComposeScreenSdl)->Unit(benchmark::kMillisecond);

void BM_FullScreenAlphaSdl(benchmark::State& state)
{
    CMyImage overlay;
    // Same size, format and seed as in BM_FullScreenAlpha, so both blitters blend identical
    // pixels.
    Fill(overlay, SCREEN_WIDTH, SCREEN_HEIGHT, IMAGE_FORMAT_B8G8R8A8, 7);
    std::vector<BYTE> buffer(SCREEN_WIDTH * SCREEN_HEIGHT * 4);
    SDL_Surface* pTarget = SDL_CreateRGBSurfaceWithFormatFrom(buffer.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                              SCREEN_WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* pOverlay = WrapImage(overlay);
    SDL_SetSurfaceBlendMode(pOverlay, SDL_BLENDMODE_BLEND);
    for (auto _ : state)
    {
        SDL_BlitSurface(pOverlay, nullptr, pTarget, nullptr);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Frees only the surfaces; the pixels belong to overlay and buffer, which live until the
    // function returns.
    SDL_FreeSurface(pOverlay);
    SDL_FreeSurface(pTarget);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullScreenAlphaSdl)->Unit(benchmark::kMillisecond);
} // namespace
