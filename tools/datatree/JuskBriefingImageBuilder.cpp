// The pictures of the briefing of the edition without a flag (no root folder): the three clans'
// backgrounds, each its land under its own sky, and the pop-up that slides over them, a scroll
// with a box for the clan's story at its foot, all drawn here.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "PictureFile.h"
#include "Scenery.h"

namespace
{
constexpr int JUSK_SCREEN_WIDTH = 1024;
constexpr int JUSK_SCREEN_HEIGHT = 768;

struct SClanLand
{
    const char* pPath;
    float fLight;
    float fSun;
    uint32_t crest;
};
const SClanLand JUSK_CLAN_LANDS[] = {
    {"images\\mission\\mission_BkgndVelmark.bmp", 0.9f, 0.3f, 0x1A3A6A},
    {"images\\mission\\mission_BkgndAllies.bmp", 0.7f, 0.15f, 0x2A5A1A},
    {"images\\mission\\mission_BkgndKarvosk.bmp", 0.45f, 0.05f, 0x6A1A1A},
};

// The scroll over the land, with the story's box at its foot and a plate under OK.
void PaintPopUp(CCanvas& c)
{
    DT_PaintParchment(c, 60, 40, JUSK_SCREEN_WIDTH - 60, 560);
    c.DrawTextCentred(u"The clan's road", JUSK_SCREEN_WIDTH / 2, 120, DT_TitleStyle(46));
    c.Emblem(JUSK_SCREEN_WIDTH / 2.0f, 330, 170, DT_Rgb(0xC8A860), DT_Rgb(0x3A2A1A));
    DT_PaintPanel(c, 80, 590, JUSK_SCREEN_WIDTH - 20, 760, 0.9f);
    DT_KeyTheEdges(c);
}
} // namespace

void DT_BuildJuskBriefingImages(CBuildContext& context)
{
    for (const SClanLand& land : JUSK_CLAN_LANDS)
        DT_BuildPicture(context, land.pPath, JUSK_SCREEN_WIDTH, JUSK_SCREEN_HEIGHT,
                        [land](CCanvas& c)
                        {
                            DT_PaintLandscape(c, land.fLight, land.fSun);
                            c.Vignette(0.6f);
                            c.Emblem(JUSK_SCREEN_WIDTH / 2.0f, 300, 160, DT_Rgb(0xC8A860), DT_Rgb(land.crest));
                        });
    DT_BuildDialogPicture(context, "images\\mission\\mission_menu.bmp", JUSK_SCREEN_WIDTH, JUSK_SCREEN_HEIGHT,
                          PaintPopUp, true);
}
