// The billboards of the special abilities' range ring: one picture a kind of ability (bravery,
// fire, tactic, heal) and 36 hidden billboards around the general that the input spreads and
// shows while an ability's reach is shown. The editions without a flag have no ring.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <string>

namespace
{
struct SRingPicture
{
    const char* pFile;
    int32_t nTypeID;
    int32_t nFirstTexture;
};
// Fire, bravery, tactic and heal, in the order they are loaded.
constexpr SRingPicture RING_PICTURES[] = {
    {"images\\bttl\\interface\\SpecialOrders\\SpecialOrder_Fire.bmp", 6409, 9613500},
    {"images\\bttl\\interface\\SpecialOrders\\SpecialOrder_Bravery.bmp", 6408, 9612000},
    {"images\\bttl\\interface\\SpecialOrders\\SpecialOrder_Tactic.bmp", 6410, 9615000},
    {"images\\bttl\\interface\\SpecialOrders\\SpecialOrder_Heal.bmp", 6411, 9616500},
};
constexpr int32_t RING_BASE_TYPE = 6408;
const CPoint2i RING_ANCHOR(0, -10);
} // namespace

void CDDModeBattle3D::InitSpecialOrderBillboards()
{
    if (!m_p3DScene || !g_pRenderer || (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return;
    for (const SRingPicture& picture : RING_PICTURES)
    {
        if (m_p3DScene->GetBillboardType(picture.nTypeID))
            continue;
        const std::string path = FILE_GetPath(std::string(GAME_GetEditionPath(picture.pFile)).c_str());
        CMyImage image;
        if (image.LoadBmp(path.c_str()) != S_OK)
        {
            LOG_Message(200, "CDDModeBattle3D: the ring picture %s cannot be loaded\n", path.c_str());
            continue;
        }
        CBillboardType* pType = m_p3DScene->NewBillboardType(picture.nTypeID, picture.nFirstTexture, 0);
        if (!pType)
            continue;
        pType->LoadGrid(1, 1, path.c_str());
        pType->m_ptPivot = RING_ANCHOR;
        C3DScene::CreateCellTextures(*pType, *g_pRenderer, &image);
    }
    // The ring's billboards, hidden until an ability's reach is shown.
    if (!m_p3DScene->GetBillboardType(RING_BASE_TYPE))
        return;
    for (int32_t k = 0; k < CDDModeBattle3DInput::ABILITY_RING_MAX; ++k)
        if (CBillboardInst* pInst =
                m_p3DScene->NewBillboardInst(CDDModeBattle3DInput::ABILITY_RING_FIRST_ID + k, RING_BASE_TYPE, false))
            pInst->m_bVisible = 0;
}
