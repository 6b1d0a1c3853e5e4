// The frame of the city status area below the map. Two editions dress it in the selected castle's
// own look: a frame of its own for the great castles, and one of two common frames for the others,
// alternating by the castle's id. The other editions keep the one plain frame for every castle.
#include "worldmap/DDModeWrld.h"

#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t CASTLE_FRAME_SET_BASE = 2957;
constexpr int32_t HIGHEST_FRAMED_CASTLE = 37;

struct SOwnFrame
{
    int32_t nCastleID;
    const char* pPath;
};
const SOwnFrame OWN_FRAMES[] = {
    {4, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Pormelvin.BMP"},
    {6, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Pharrest.BMP"},
    {12, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Belkstrom.BMP"},
    {13, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Draveln.BMP"},
    {19, "images\\wrld\\wrld_icon_CityStatusAreaFrame_Brelvosk.BMP"},
};
constexpr int32_t SECOND_COMMON_FRAME_CASTLES[] = {2, 5, 7, 9, 11, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 36};
constexpr const char* FIRST_COMMON_FRAME = "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic1.BMP";
constexpr const char* SECOND_COMMON_FRAME = "images\\wrld\\wrld_icon_CityStatusAreaFrame_Genetic2.BMP";

// The symbols of the troop kinds and the supplies, each a single picture, from this set on.
constexpr int32_t UNIT_SYMBOL_FIRST_SET = 203100;
constexpr const char* UNIT_SYMBOL_PATHS[] = {
    "images\\wrld\\wrld_icon_symbol_supply.BMP",    "images\\wrld\\wrld_icon_symbol_Hinfantry.BMP",
    "images\\wrld\\wrld_icon_symbol_Linfantry.BMP", "images\\wrld\\wrld_icon_symbol_archer.BMP",
    "images\\wrld\\wrld_icon_symbol_rifle.BMP",     "images\\wrld\\wrld_icon_symbol_cavalry.BMP"};
// The check box: clear above, ticked below.
constexpr int32_t CHECK_BOX_SET = 3011;

bool DressesCastleFrames()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}
} // namespace

const char* CDDModeWrld::GetCityStatusFramePath(int32_t nCastleID)
{
    if (!DressesCastleFrames() || nCastleID < 1 || nCastleID > HIGHEST_FRAMED_CASTLE)
        return nullptr;
    for (const SOwnFrame& frame : OWN_FRAMES)
        if (frame.nCastleID == nCastleID)
            return frame.pPath;
    const bool bSecond = std::find(std::begin(SECOND_COMMON_FRAME_CASTLES), std::end(SECOND_COMMON_FRAME_CASTLES),
                                   nCastleID) != std::end(SECOND_COMMON_FRAME_CASTLES);
    return bSecond ? SECOND_COMMON_FRAME : FIRST_COMMON_FRAME;
}

void CDDModeWrld::SetCityStatusFrame(const CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pArea = pScene ? pScene->GetSprite(CITY_STATUS_AREA_SPRITE) : nullptr;
    if (!pArea)
        return;
    const char* pPath = pCastle ? GetCityStatusFramePath(pCastle->m_nCastleID) : nullptr;
    // Without a castle, in the editions of the plain frame, or for a castle without a frame of its
    // own look, the area shows the plain frame it was made with.
    CDDImageSet* pSet = pScene->GetImageSet(CITY_STATUS_AREA_SET);
    if (pPath)
    {
        const int32_t nSetID = CASTLE_FRAME_SET_BASE + pCastle->m_nCastleID;
        CDDImageSet* pOwn = pScene->GetImageSet(nSetID);
        if (!pOwn)
            pOwn = pScene->NewImageSet(GAME_GetEditionPath(pPath), nSetID, 1, 1, nullptr, true);
        if (pOwn)
            pSet = pOwn;
    }
    if (pSet)
        pArea->m_pImageSet = pSet;
}

void CDDModeWrld::BuildUnitSymbolImageSets()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(UNIT_SYMBOL_PATHS)); ++i)
        if (!pScene->GetImageSet(UNIT_SYMBOL_FIRST_SET + i))
            pScene->NewImageSet(GAME_GetEditionPath(UNIT_SYMBOL_PATHS[i]), UNIT_SYMBOL_FIRST_SET + i, 1, 1, nullptr,
                                true);
    const char* pCheckBox = GAME_GetEdition() == EDITION_BEXA ? "images\\cmn\\dlgoptions_btn_checkbox.bmp"
                                                              : "images\\cmn\\cmn_btn_checkbox.bmp";
    if (!pScene->GetImageSet(CHECK_BOX_SET))
        pScene->NewImageSet(GAME_GetEditionPath(pCheckBox), CHECK_BOX_SET, 2, 1, nullptr, true);
}

void CDDModeWrld::BuildCityStatusArea()
{
    BuildUnitSymbolImageSets();
    // The buttons' set-up makes the area itself; its frame then takes the selected castle's look.
    CreatePanelButtons();
    SetCityStatusFrame(m_pSelectedCastle);
}
