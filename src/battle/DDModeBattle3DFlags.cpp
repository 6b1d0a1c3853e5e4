// The armies' flags and camps on the battle screen. Every flag the battle planted gets a waving
// mesh in its army's colour that follows its flag every pass: its frame steps on in about a
// quarter of the passes (drawn on the screen's own generator, never a battle stream), it turns
// with the step rule toward its state's pose (the wind, or its fall) and a carried banner off the
// field is parked out of sight. The camps the battle pitched are counted here. Drawing only reads
// the battle.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/Log.h"
#include "foundation/Matrix3f.h"
#include "foundation/Quaternion.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/NationColorName.h"

namespace
{
constexpr float DEGREES_TO_RADIANS = 0.0174533f;
constexpr float PARKED_HEIGHT = -50000.0f;
} // namespace

int32_t CDDModeBattle3D::DrawLooksNumber(int32_t nLow, int32_t nHigh)
{
    // A small generator of the screen's own (the looks), so that frames never touch a battle stream.
    m_dwLooksSeed = m_dwLooksSeed * 1103515245u + 12345u;
    const int32_t nSpan = nHigh - nLow + 1;
    return nSpan <= 0 ? nLow : nLow + static_cast<int32_t>((m_dwLooksSeed >> 16) % static_cast<DWORD>(nSpan));
}

CMesh* CDDModeBattle3D::GetFlagMesh()
{
    const std::string path =
        FILE_GetPath((std::string(GAME_GetEditionPath(BTTL3D::STRUCTURE_FOLDER)) + BTTL3D::FLAG_MESH).c_str());
    if (CMesh* pShared = m_p3DScene->GetMeshByFileName(path.c_str()))
        return pShared;
    if (m_FailedMeshes.count(BTTL3D::FLAG_MESH))
        return nullptr;
    CMesh* pMesh = m_p3DScene->NewMesh(BTTL3D::FLAG_MESH_ID);
    if (pMesh)
        pMesh->SetFrameCount(BTTL3D::FLAG_FRAMES);
    if (!pMesh || !m_p3DScene->AddMeshFile(pMesh, path.c_str(), 0))
    {
        LOG_Message(200, "CDDModeBattle3D: the flag mesh %s cannot be loaded\n", path.c_str());
        m_p3DScene->RemoveMesh(BTTL3D::FLAG_MESH_ID, true);
        m_FailedMeshes.insert(BTTL3D::FLAG_MESH);
        return nullptr;
    }
    pMesh->LoadFrameSequence(path.c_str(), BTTL3D::FLAG_FRAMES, nullptr);
    return pMesh;
}

void CDDModeBattle3D::InitFlags()
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    for (const CArmy* pArmy : m_pBattle->GetArmyList())
    {
        const int32_t nArmy = pArmy->GetArmyIndex();
        if (nArmy < 0 || nArmy >= CBattle::MAX_ARMIES)
            continue;
        const char* szColour = GAME_GetNationColorName(m_pBattle->m_BattleInfo.m_aArmies[nArmy].m_nNationColor);
        for (int32_t nFlag = 0; nFlag < CArmy::FLAGS_PER_ARMY; ++nFlag)
        {
            const CFlag* pFlag = pArmy->GetFlag(nFlag);
            int32_t nIndex = -1;
            for (int32_t i = 0; i < objects.GetCount() && nIndex < 0; ++i)
                if (objects.GetAt(i) == pFlag)
                    nIndex = i;
            const CMesh* pMesh = pFlag && nIndex >= 0 ? GetFlagMesh() : nullptr;
            const int32_t nInstId = BTTL3D::FLAG_INST_BASE + nArmy * CArmy::FLAGS_PER_ARMY + nFlag;
            CMeshInst* pInst = pMesh ? m_p3DScene->NewMeshInst(nInstId, pMesh->GetId(), false, false) : nullptr;
            if (!pInst)
                continue;
            CMaterial& material = pInst->m_material;
            material.m_nTextureId = GetMeshTextureId(BTTL3D::GetFlagTexture(szColour, nFlag));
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
        const CPoint2i ptScene(rcField.left + pos.x, rcField.top + pos.y);
        pInst->m_vPosition =
            CVector3f(static_cast<float>(ptScene.x), m_p3DScene->GetHeightAt(ptScene), static_cast<float>(ptScene.y));
        // Every pass draws once per flag, whether or not it steps on.
        pInst->m_nFrameA = ((pFlag->m_nFrame % BTTL3D::FLAG_FRAMES) + BTTL3D::FLAG_FRAMES) % BTTL3D::FLAG_FRAMES;
        pInst->m_nFrameB = BTTL3D::GetFlagNextFrame(pInst->m_nFrameA, DrawLooksNumber(1, 100), BTTL3D::FLAG_FRAMES);
        pInst->m_fBlendWeight = 1.0f - static_cast<float>(dwNow % 1000) * 0.001f;
        const CTerrainState* pCurrent = pFlag->GetStateAt(pFlag->GetCurrentState());
        const CTerrainState* pTarget = pFlag->GetStateAt(pFlag->GetState());
        if (pFlag->GetCurrentState() != 4 && pCurrent)
        {
            const float fTilt = static_cast<float>(pCurrent->m_nTiltSpeed);
            const float fHeading = static_cast<float>(pCurrent->m_nHeadingSpeed);
            const float fRoll = static_cast<float>(pCurrent->m_nRollSpeed);
            view.fX = BTTL3D::StepAngle(view.fX, pTarget ? pTarget->m_fTilt : -1.0f, fTilt, fTilt);
            view.fZ = BTTL3D::StepAngle(view.fZ, pTarget ? pTarget->m_fRoll : -1.0f, fRoll, fRoll);
            view.fY = BTTL3D::StepAngle(view.fY, pTarget ? pTarget->m_fHeading : -1.0f, fHeading, fHeading);
        }
        CMatrix3f rotation;
        MATH_EulerToMatrix(rotation, view.fX * DEGREES_TO_RADIANS, (360.0f - view.fY) * DEGREES_TO_RADIANS,
                           view.fZ * DEGREES_TO_RADIANS);
        pInst->m_qRotation.SetFromMatrix(rotation);
    }
}
