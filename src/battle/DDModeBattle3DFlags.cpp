// The armies' flags and camps on the battle screen. Every flag the battle planted gets a waving
// mesh dressed as its edition dresses armies (a clan's camp flag, a ruling family's flag or a
// mission enemy's flag; the army's colour flag when that picture is not in the tree) that follows
// its flag every pass: its frame steps on in about a
// quarter of the passes (drawn on the screen's own generator, never a battle stream), it turns
// with the step rule toward its state's pose (the wind, or its fall) and a carried banner off the
// field is parked out of sight. The camps the battle pitched are counted here. Drawing only reads
// the battle.
#include "battle/BattleScreenAngles.h"
#include "battle/BattleScreenConstants.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "campaign/CampaignData.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/Matrix3f.h"
#include "foundation/Quaternion.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/NationColorName.h"

int32_t CDDModeBattle3D::DrawLooksNumber(int32_t nLow, int32_t nHigh)
{
    // A small generator of the screen's own (the looks), so that frames never touch a battle stream.
    m_dwLooksSeed = m_dwLooksSeed * 1103515245u + 12345u;
    const int32_t nSpan = nHigh - nLow + 1;
    return nSpan <= 0 ? nLow : nLow + static_cast<int32_t>((m_dwLooksSeed >> 16) % static_cast<DWORD>(nSpan));
}

CMesh* CDDModeBattle3D::GetFlagMesh(const std::string& strMesh, int32_t nMeshId)
{
    const std::string path =
        FILE_GetPath((std::string(GAME_GetEditionPath(BTTL3D::STRUCTURE_FOLDER)) + strMesh).c_str());
    if (CMesh* pShared = m_p3DScene->GetMeshByFileName(path.c_str()))
        return pShared;
    if (m_FailedMeshes.count(strMesh))
        return nullptr;
    CMesh* pMesh = m_p3DScene->NewMesh(nMeshId);
    if (pMesh)
        pMesh->SetFrameCount(BTTL3D::FLAG_FRAMES);
    if (!pMesh || !m_p3DScene->AddMeshFile(pMesh, path.c_str(), 0))
    {
        LOG_Message(200, "CDDModeBattle3D: the flag mesh %s cannot be loaded\n", path.c_str());
        m_p3DScene->RemoveMesh(nMeshId, true);
        m_FailedMeshes.insert(strMesh);
        return nullptr;
    }
    pMesh->LoadFrameSequence(path.c_str(), BTTL3D::FLAG_FRAMES, nullptr);
    return pMesh;
}

BTTL3D::SFlagSetup CDDModeBattle3D::GetFlagSetup() const
{
    const CBattleInfo& info = m_pBattle->m_BattleInfo;
    BTTL3D::SFlagSetup setup;
    setup.eEdition = GAME_GetEdition();
    setup.pNations = info.m_pCampaignData ? &info.m_pCampaignData->GetNationList() : nullptr;
    for (int32_t nSlot = 0; nSlot < CBattleInfo::ARMY_COUNT; ++nSlot)
    {
        setup.slots[nSlot].nNationID = info.m_aArmies[nSlot].m_nNationID;
        setup.slots[nSlot].nColour = info.m_aArmies[nSlot].m_nNationColor;
    }
    return setup;
}

BTTL3D::SArmyFlagFacts CDDModeBattle3D::GetArmyFlagFacts(const CArmy& army) const
{
    const CBattleInfo& info = m_pBattle->m_BattleInfo;
    const int32_t nArmy = army.GetArmyIndex();
    const int32_t nSetupNation = nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT ? info.m_aArmies[nArmy].m_nNationID : -1;
    const CPerson* pCommander = army.GetGeneral();
    const CNation* pNation = pCommander ? pCommander->GetNation() : nullptr;
    const CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    BTTL3D::SArmyFlagFacts facts;
    // A commander outside the campaign's nations (a quick battle's) shows the flag of his army's.
    facts.nNationID = pNation ? pNation->GetID() : army.m_nNationID;
    facts.nArmyNationID = army.m_nNationID;
    facts.strFamily = BTTL3D::GetFlagFamily(pRuler ? pRuler->GetFamilyName() : nullptr, pNation != nullptr,
                                            m_pBattle->IsNetworkBattle(), nSetupNation);
    if (const CCampaignData* pCampaign = info.m_pCampaignData)
    {
        facts.dwCampaignFlags = pCampaign->m_dwCampaignFlags;
        facts.nMission = pCampaign->m_nMissionNumber;
    }
    facts.bMissionBattle = info.m_nBattleKind == BTTL3D::MISSION_BATTLE_KIND;
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    facts.bPlayersEnemy = pLocal && pLocal->GetRelation(nArmy) == CPlayer::RELATION_HOSTILE;
    return facts;
}

std::string CDDModeBattle3D::GetArmyFlagTexture(const CArmy& army, int32_t nFlag) const
{
    const std::string texture = BTTL3D::GetArmyFlagTexture(GetFlagSetup(), GetArmyFlagFacts(army), nFlag);
    if (!texture.empty() && BTTL3D::EditionFileExists(std::string(BTTL3D::STRUCTURE_FOLDER) + texture))
        return texture;
    // Never a flag without a cloth: the army's colour stands in, and the log names what was missing.
    const int32_t nArmy = army.GetArmyIndex();
    const int32_t nColour =
        nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT ? m_pBattle->m_BattleInfo.m_aArmies[nArmy].m_nNationColor : -1;
    const std::string colour = BTTL3D::GetFlagTexture(GAME_GetNationColorName(nColour), nFlag);
    LOG_Message(200, "CDDModeBattle3D: the flag texture \"%s\" is not in the data, the colour flag %s stands in\n",
                texture.c_str(), colour.c_str());
    return colour;
}

void CDDModeBattle3D::InitFlags()
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    for (const CArmy* pArmy : m_pBattle->GetArmyList())
    {
        const int32_t nArmy = pArmy->GetArmyIndex();
        if (nArmy < 0 || nArmy >= CBattle::MAX_ARMIES)
            continue;
        for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
        {
            const CFlag* pFlag = pArmy->GetFlag(nFlag);
            int32_t nIndex = -1;
            for (int32_t i = 0; i < objects.GetCount() && nIndex < 0; ++i)
                if (objects.GetAt(i) == pFlag)
                    nIndex = i;
            const CMesh* pMesh = pFlag && nIndex >= 0 ? GetFlagMesh(BTTL3D::FLAG_MESH, BTTL3D::FLAG_MESH_ID) : nullptr;
            const int32_t nInstId = BTTL3D::FLAG_INST_BASE + nArmy * CArmy::FLAGS_PER_ARMY + nFlag;
            CMeshInst* pInst = pMesh ? m_p3DScene->NewMeshInst(nInstId, pMesh->GetId(), false, false) : nullptr;
            if (!pInst)
                continue;
            CMaterial& material = pInst->m_material;
            material.m_nTextureId = GetMeshTextureId(GetArmyFlagTexture(*pArmy, nFlag));
            for (int k = 0; k < 3; ++k)
            {
                material.m_afAmbient[k] = 0.6f;
                material.m_afEmission[k] = 0.35f;
            }
            pInst->m_savedMaterial = material;
            SFlagView view;
            view.nIndex = nIndex;
            view.nInstId = nInstId;
            view.fX = pFlag->m_fTilt;
            view.fY = pFlag->m_fHeading;
            view.fZ = pFlag->m_fRoll;
            m_FlagViews.push_back(view);
        }
    }
    DressBattalionBanners();
    UpdateFlagMeshInsts();
}

void CDDModeBattle3D::CreateCamps()
{
    // The camps are the battle's own terrain objects, pitched as it started: they were drawn with
    // the other structures, their tents by their armies' facings.
    m_nCamps = 0;
    for (const SStructureView& view : m_StructureViews)
        m_nCamps += view.look.eLook == BTTL3D::LOOK_CAMP;
}

void CDDModeBattle3D::UpdateFlagMeshInsts()
{
    const CBattlefield& field = *m_pBattle->GetBattlefield();
    const CRect2i world(0, 0, field.GetWidth(), field.GetHeight());
    const CRect2i& rcField = m_p3DScene->m_rcField;
    const DWORD dwNow = SYS_GetTime();
    for (SFlagView& view : m_FlagViews)
    {
        const CTerrain* pFlag = GetStructureObject(view.nIndex);
        CMeshInst* pInst = m_p3DScene->GetMeshInst(view.nInstId);
        if (!pFlag || !pInst)
            continue;
        const CPoint2i pos = pFlag->GetPosition();
        if ((pFlag->m_dwTypeFlags & TERRAIN_CARRIED_BANNER) && pFlag->m_pCarrier && !world.Contains(pos))
        {
            pInst->m_vPosition.y = PARKED_HEIGHT;
            continue;
        }
        // A banner whose bearer has faded out of sight goes with him.
        pInst->m_bVisible = view.fFade > 0.5f ? 1 : 0;
        const CPoint2i ptScene(rcField.left + pos.x, rcField.top + pos.y);
        pInst->m_vPosition =
            CVector3f(static_cast<float>(ptScene.x), GetBannerHeight(*pFlag, ptScene), static_cast<float>(ptScene.y));
        // Every pass draws once per flag, whether or not it steps on.
        pInst->m_nFrameA = ((pFlag->m_nFrame % BTTL3D::FLAG_FRAMES) + BTTL3D::FLAG_FRAMES) % BTTL3D::FLAG_FRAMES;
        pInst->m_nFrameB = BTTL3D::GetFlagNextFrame(pInst->m_nFrameA, DrawLooksNumber(1, 100), BTTL3D::FLAG_FRAMES);
        pInst->m_fBlendWeight = 1.0f - static_cast<float>(dwNow % 1000) * 0.001f;
        const CTerrainState* pCurrent = pFlag->GetStateAt(pFlag->GetCurrentState());
        if (pFlag->GetCurrentState() != 4 && pCurrent)
        {
            const float fTilt = static_cast<float>(pCurrent->m_nTiltSpeed);
            const float fHeading = static_cast<float>(pCurrent->m_nHeadingSpeed);
            const float fRoll = static_cast<float>(pCurrent->m_nRollSpeed);
            view.fX = BTTL3D::StepAngle(view.fX, pFlag->GetStateAngleX(pFlag->GetState()), fTilt, fTilt);
            view.fZ = BTTL3D::StepAngle(view.fZ, pFlag->GetStateAngleZ(pFlag->GetState()), fRoll, fRoll);
            view.fY = BTTL3D::StepAngle(view.fY, pFlag->GetStateAngleY(pFlag->GetState()), fHeading, fHeading);
        }
        CMatrix3f rotation;
        MATH_EulerToMatrix(rotation, view.fX * SCREEN_DEGREES_TO_RADIANS,
                           (360.0f - view.fY) * SCREEN_DEGREES_TO_RADIANS, view.fZ * SCREEN_DEGREES_TO_RADIANS);
        pInst->m_qRotation.SetFromMatrix(rotation);
    }
}
