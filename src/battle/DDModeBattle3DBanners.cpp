// The battalions' banners on the battle screen: every banner the battle raised (the leading
// battalion's big one, the others' small ones and the Bexa generals' motto banners) gets a waving
// mesh of its kind dressed in its general's cloth, or in its motto; a cloth the tree lacks gives way
// to the army's colour flag. The banners then follow their bearers with the armies' flags.
#include "battle/BattleFlagTextures.h"
#include "battle/BattleScreenConstants.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/NationColorName.h"
#include "units/Unit.h"

namespace
{
// The four banner meshes take ids one after another from the first.
int32_t BannerMeshOffset(const std::string& strMesh)
{
    const char* const meshes[] = {"MeshObjFlag_BigFlag1_00.obj", "MeshObjFlag_General_A00.obj",
                                  "MeshObjFlag_CastleSmallFlag2_00.obj", "MeshObjFlag_HulvQuomTorvPlonFlag_00.obj"};
    for (int32_t i = 0; i < 4; ++i)
        if (strMesh == meshes[i])
            return i;
    return 0;
}
} // namespace

int32_t CDDModeBattle3D::GetBannerInstId(const CTerrain& banner) const
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (objects.GetAt(i) == &banner)
            return BTTL3D::BANNER_INST_BASE + i;
    return -1;
}

std::string CDDModeBattle3D::GetBannerTexture(const CTerrain& banner, const CUnit& bearer) const
{
    const bool bLeading = bearer.GetBattalionNo() == 0;
    const std::string motto = BTTL3D::GetMottoTexture(banner.m_dwExtraFlags);
    if (!motto.empty())
        return motto;
    const auto* pDivision = dynamic_cast<const CDivision*>(bearer.GetDivision());
    CPerson* pGeneral = pDivision ? pDivision->GetGeneral() : nullptr;
    const int32_t nArmy = bearer.GetArmyNo();
    const int32_t nSlotColour =
        nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT ? m_pBattle->m_BattleInfo.m_aArmies[nArmy].m_nNationColor : -1;
    std::string texture;
    if (pGeneral && GAME_GetEdition() == EDITION_YARV && pGeneral->GetNation() &&
        pGeneral->GetNation()->GetID() == BTTL3D::YELLOW_BANNER_NATION)
        texture = BTTL3D::YELLOW_BANNER;
    else if (pGeneral)
        texture = pGeneral->GetBannerTextureNames(bLeading, m_pBattle->IsNetworkBattle() ? nSlotColour : -1);
    if (!texture.empty() && BTTL3D::EditionFileExists(std::string(BTTL3D::STRUCTURE_FOLDER) + texture))
        return texture;
    // A general's cloth the tree lacks: his army's colour, the big flag's pattern on the leading
    // battalion's banner and the band on the others'.
    return BTTL3D::GetFlagTexture(GAME_GetNationColorName(nSlotColour), bLeading ? 0 : 1);
}

void CDDModeBattle3D::DressBattalionBanners()
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    const EEdition edition = GAME_GetEdition();
    for (int32_t i = 0; i < objects.GetCount(); ++i)
    {
        const auto* pBanner = dynamic_cast<const CTerrain*>(objects.GetAt(i));
        const auto* pBearer = pBanner ? dynamic_cast<const CUnit*>(pBanner->m_pCarrier) : nullptr;
        if (!pBearer || !(pBanner->m_dwTypeFlags & TERRAIN_CARRIED_BANNER))
            continue;
        const std::string mesh =
            BTTL3D::GetBannerMesh(edition, pBearer->GetBattalionNo() == 0, pBanner->m_dwExtraFlags);
        const CMesh* pMesh = GetFlagMesh(mesh, BTTL3D::BANNER_MESH_ID + BannerMeshOffset(mesh));
        const int32_t nInstId = BTTL3D::BANNER_INST_BASE + i;
        CMeshInst* pInst = pMesh ? m_p3DScene->NewMeshInst(nInstId, pMesh->GetId(), false, false) : nullptr;
        if (!pInst)
            continue;
        CMaterial& material = pInst->m_material;
        material.m_nTextureId = GetMeshTextureId(GetBannerTexture(*pBanner, *pBearer));
        for (int k = 0; k < 3; ++k)
        {
            material.m_afAmbient[k] = 0.6f;
            material.m_afEmission[k] = 0.35f;
        }
        pInst->m_savedMaterial = material;
        SFlagView view;
        view.nIndex = i;
        view.nInstId = nInstId;
        view.fX = pBanner->m_fTilt;
        view.fY = pBanner->m_fHeading;
        view.fZ = pBanner->m_fRoll;
        m_FlagViews.push_back(view);
        ++m_nBannerViews;
    }
    LOG_Message(200, "CDDModeBattle3D: %d banners raised\n", m_nBannerViews);
}

float CDDModeBattle3D::GetBannerHeight(const CTerrain& flag, const CPoint2i& ptScene) const
{
    const EEdition edition = GAME_GetEdition();
    const auto* pBearer = dynamic_cast<const CUnit*>(flag.m_pCarrier);
    const bool bRaised = edition == EDITION_YARV || edition == EDITION_BEXA || edition == EDITION_CIRN;
    if ((flag.m_dwTypeFlags & TERRAIN_CARRIED_BANNER) && pBearer && bRaised)
        if (const CBillboardInst* pInst = m_p3DScene->GetBillboardInst(GetUnitBillboardId(*pBearer)))
            return pInst->m_vPosition.y;
    return m_p3DScene->GetHeightAt(ptScene);
}
