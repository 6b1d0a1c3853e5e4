// The tournament screen's pictures, drawn by code: the tournament ground (a tiltyard of banners and
// lists), each nation's flag as a button (normal, highlighted, pressed), its greyed cover once the
// nation is out, and the long banners that show the player and his opponent above the flags. The
// nations wear the colours the campaigns give them, so that a flag looks like its armies.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr int TOURNAMENT_FLAG_WIDTH = 92;
constexpr int TOURNAMENT_FLAG_HEIGHT = 140;
constexpr int TOURNAMENT_BANNER_WIDTH = 300;
constexpr int TOURNAMENT_BANNER_HEIGHT = 90;
// The flags are drawn for every flag number a campaign of ours gives a nation (its id).
constexpr int TOURNAMENT_FLAGS = 18;
// The colours of the nations' armies (campaigns.txt gives each nation a colour index), by flag
// number; the flags past the campaigns' nations take the palette in turn.
constexpr uint32_t TOURNAMENT_PALETTE[] = {0xC02020, 0xE07820, 0xE0C820, 0x20A890, 0x2040C0, 0x7030A0,
                                           0xE070B0, 0x7A4A20, 0x20C8E0, 0x202020, 0xF0F0F0, 0x30A030,
                                           0x4A5A2A, 0x30C0B0, 0x9A3A20, 0x7A9A6A, 0xD8C8A0, 0xA0C0E0};
constexpr int TOURNAMENT_COLOUR_OF_FLAG[TOURNAMENT_FLAGS] = {9, 4,  0,  2,  3,  1,  5,  6,  7,
                                                             8, 10, 11, 12, 13, 14, 15, 16, 17};

uint32_t TournamentFlagRgb(int nFlag)
{
    return TOURNAMENT_PALETTE[TOURNAMENT_COLOUR_OF_FLAG[nFlag % TOURNAMENT_FLAGS]];
}

SColor TournamentShade(uint32_t rgb, float fLight)
{
    SColor c = DT_Rgb(rgb);
    c.r = std::min(1.0f, c.r * fLight);
    c.g = std::min(1.0f, c.g * fLight);
    c.b = std::min(1.0f, c.b * fLight);
    return c;
}

// A standard on its pole: the cloth with a swallow-tail, the nation's emblem, a gilt finial.
void PaintStandard(CCanvas& c, float x0, uint32_t rgb, float fLight, bool bGrey)
{
    const float w = TOURNAMENT_FLAG_WIDTH;
    const float h = TOURNAMENT_FLAG_HEIGHT;
    const SColor pole = bGrey ? DT_Rgb(0x707070) : DT_Rgb(0x6A4A2A);
    const SColor field = bGrey ? TournamentShade(0x8A8A8A, fLight) : TournamentShade(rgb, fLight);
    const SColor metal = bGrey ? DT_Rgb(0xB0B0B0) : DT_Rgb(0xE8C860);
    c.Line(x0 + 10, 6, x0 + 10, h - 4, 4, pole);
    c.FillCircle(x0 + 10, 6, 5, metal);
    c.FillPolygon({{x0 + 12, 12}, {x0 + w - 4, 12}, {x0 + w - 4, h - 30}, {x0 + w * 0.62f, h - 46}, {x0 + 12, h - 30}},
                  field);
    c.Emblem(x0 + w / 2 + 4, h / 2.6f, 18, metal, field);
    c.Line(x0 + 12, 14, x0 + w - 4, 14, 3, TournamentShade(bGrey ? 0x8A8A8A : rgb, fLight * 0.6f));
}

void PaintFlagButton(CCanvas& c, int nFlag)
{
    const uint32_t rgb = TournamentFlagRgb(nFlag);
    const float lights[] = {1.0f, 1.25f, 0.8f};
    for (int cell = 0; cell < 3; ++cell)
        PaintStandard(c, static_cast<float>(cell * TOURNAMENT_FLAG_WIDTH), rgb, lights[cell], false);
}

void PaintFlagCover(CCanvas& c, int nFlag)
{
    PaintStandard(c, 0, TournamentFlagRgb(nFlag), 0.8f, true);
    // Struck: a dark bar across the cloth.
    c.Line(14, 24, TOURNAMENT_FLAG_WIDTH - 8, TOURNAMENT_FLAG_HEIGHT - 40, 5, DT_Rgb(0x301010, 0.9f));
}

void PaintBanner(CCanvas& c, int nFlag)
{
    const uint32_t rgb = TournamentFlagRgb(nFlag);
    const float lights[] = {1.0f, 1.2f, 0.85f};
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * TOURNAMENT_BANNER_WIDTH);
        const float w = TOURNAMENT_BANNER_WIDTH;
        const float h = TOURNAMENT_BANNER_HEIGHT;
        const SColor field = TournamentShade(rgb, lights[cell]);
        c.FillPolygon({{x0 + 2, 4}, {x0 + w - 2, 4}, {x0 + w - 22, h / 2}, {x0 + w - 2, h - 4}, {x0 + 2, h - 4}},
                      field);
        c.Line(x0 + 2, 8, x0 + w - 8, 8, 3, DT_Rgb(0xE8C860));
        c.Line(x0 + 2, h - 8, x0 + w - 8, h - 8, 3, DT_Rgb(0xE8C860));
        c.Emblem(x0 + 44, h / 2, 26, DT_Rgb(0xE8C860), field);
    }
}

// The tiltyard: sky over a green field, the wooden barrier of the lists down the middle, the
// stands with their pennants behind, and a dark strip below for the buttons and the hints.
void PaintGround(CCanvas& c)
{
    c.VerticalGradient(0, 0, SCREEN_WIDTH, 180, DT_Rgb(0x6A8AB0), DT_Rgb(0xB8C8D0));
    c.VerticalGradient(0, 180, SCREEN_WIDTH, 700, DT_Rgb(0x4A7A34), DT_Rgb(0x2E5222));
    for (int x = 0; x < SCREEN_WIDTH; x += 64)
    {
        c.FillRoundRect(static_cast<float>(x), 150, static_cast<float>(x + 60), 182, 3, DT_Rgb(0x8A6A44));
        c.FillPolygon(
            {{static_cast<float>(x + 30), 120}, {static_cast<float>(x + 44), 130}, {static_cast<float>(x + 30), 140}},
            DT_Rgb(TOURNAMENT_PALETTE[(x / 64) % 8]));
        c.Line(static_cast<float>(x + 30), 118, static_cast<float>(x + 30), 150, 2, DT_Rgb(0x5A4028));
    }
    c.FillRoundRect(20, 412, SCREEN_WIDTH - 20, 424, 4, DT_Rgb(0x9A7444));
    for (int x = 40; x < SCREEN_WIDTH - 20; x += 80)
        c.FillRoundRect(static_cast<float>(x), 404, static_cast<float>(x + 8), 432, 2, DT_Rgb(0x6A4A2A));
    c.VerticalGradient(0, 700, SCREEN_WIDTH, SCREEN_HEIGHT, DT_Rgb(0x2A2014), DT_Rgb(0x140E08));
    c.Grain(0.04f, 23);
    c.Vignette(0.35f);
}
} // namespace

void DT_BuildTournamentImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_EditionPath("images\\tournament\\tournament_bkgnd.BMP"), SCREEN_WIDTH, SCREEN_HEIGHT,
                    PaintGround);
    char name[128];
    for (int nFlag = 0; nFlag < TOURNAMENT_FLAGS; ++nFlag)
    {
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\yarv_cmn_btn_NationFlag%.3d.bmp", nFlag);
        DT_BuildPicture(context, DT_EditionPath(name), 3 * TOURNAMENT_FLAG_WIDTH, TOURNAMENT_FLAG_HEIGHT,
                        [nFlag](CCanvas& c) { PaintFlagButton(c, nFlag); });
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\yarv_cmn_btn_NationFlagCover%.3d.bmp", nFlag);
        DT_BuildPicture(context, DT_EditionPath(name), TOURNAMENT_FLAG_WIDTH, TOURNAMENT_FLAG_HEIGHT,
                        [nFlag](CCanvas& c) { PaintFlagCover(c, nFlag); });
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\yarv_cmn_btn_NationBanner%.3d.bmp", nFlag);
        DT_BuildPicture(context, DT_EditionPath(name), 3 * TOURNAMENT_BANNER_WIDTH, TOURNAMENT_BANNER_HEIGHT,
                        [nFlag](CCanvas& c) { PaintBanner(c, nFlag); });
    }
}
