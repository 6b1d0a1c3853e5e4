// The marks of the player's selection on the battle screen: a ring under every soldier of the
// selected divisions of the local army, whose colour row tells the soldier's health, and two
// markers per selected division, one where it stands and one where its order sends it. They are
// made hidden once the scene stands and follow the selection every pass; drawing only reads the
// battle (the selection is the screen's own).
#include "battle/BattleScreenConstants.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldTerrainList.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace
{
// The rings and markers lie tilted back towards the ground.
constexpr float TILT_RADIANS = -0.785398f;
// A soldier on a wall has his ring this much higher.
constexpr float WALL_RING_LIFT = 5.0f;
constexpr float MARKER_LIFT = 4.0f;
// Drawn at the soldiers' scale, the markers larger, so that they show from the camera's height.
constexpr float RING_SCALE = 1.5f;
constexpr float MARKER_SCALE = 2.5f;

void PrepareFlatBillboard(CBillboardInst& inst, float fScale)
{
    inst.m_fScale = fScale;
    inst.m_qRotation.SetFromAxisAngle(TILT_RADIANS, CVector3f(1.0f, 0.0f, 0.0f));
    for (int k = 0; k < 4; ++k)
        inst.m_material.m_afAmbient[k] = inst.m_material.m_afDiffuse[k] = inst.m_material.m_afColour[k] = 1.0f;
    inst.m_bVisible = 0;
}
} // namespace

bool CDDModeBattle3D::IsUnitSelected(const CUnit& unit) const
{
    return m_pInput && unit.GetArmyNo() == m_pBattle->m_nLocalArmyIndex &&
           m_pInput->GetSelection().Contains(unit.GetDivisionNo());
}

void CDDModeBattle3D::CreateSelectionMarks()
{
    const int32_t nLocal = m_pBattle->m_nLocalArmyIndex;
    if (nLocal < 0 || !m_p3DScene)
        return;
    for (int32_t nFileId :
         {BTTL3D::HIGHLIGHT_FILE_ID, BTTL3D::DIVISION_CENTRE_FILE_ID, BTTL3D::DIVISION_TARGET_FILE_ID})
        LoadBillboard(nFileId);
    if (m_p3DScene->GetBillboardType(BTTL3D::HIGHLIGHT_TYPE_ID))
        for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
        {
            const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
            if (!pUnit || pUnit->GetArmyNo() != nLocal)
                continue;
            const int32_t nId = GetUnitHighlightId(*pUnit);
            if (CBillboardInst* pInst = m_p3DScene->NewBillboardInst(nId, BTTL3D::HIGHLIGHT_TYPE_ID, false))
                PrepareFlatBillboard(*pInst, RING_SCALE);
        }
    if (!m_pInput)
        return;
    for (int32_t nDivNo = 0; nDivNo <= LAST_DIVISION_NO; ++nDivNo)
    {
        if (!m_pInput->GetSelection().GetDivision(nDivNo))
            continue;
        // The target marker first, the position marker sorted after it.
        if (CBillboardInst* pTarget = m_p3DScene->NewBillboardInst(BTTL3D::DIVISION_TARGET_ID_OFFSET + nDivNo,
                                                                   BTTL3D::DIVISION_TARGET_TYPE_ID, false))
            PrepareFlatBillboard(*pTarget, MARKER_SCALE);
        if (CBillboardInst* pCentre = m_p3DScene->NewBillboardInst(BTTL3D::DIVISION_CENTRE_ID_OFFSET + nDivNo,
                                                                   BTTL3D::DIVISION_CENTRE_TYPE_ID, false))
        {
            PrepareFlatBillboard(*pCentre, MARKER_SCALE);
            pCentre->m_fDepthBias = 1.0f;
        }
        m_MarkedDivisions.push_back(nDivNo);
    }
}

void CDDModeBattle3D::UpdateUnitHighlight(const CUnit& unit)
{
    if (unit.GetArmyNo() != m_pBattle->m_nLocalArmyIndex)
        return;
    const int32_t nNumber = GetUnitBillboardId(unit);
    CBillboardInst* pRing = m_p3DScene->GetBillboardInst(GetUnitHighlightId(unit));
    if (!pRing || !pRing->m_pType)
        return;
    const CBillboardInst* pSoldier = m_p3DScene->GetBillboardInst(nNumber);
    if (!pSoldier || !pSoldier->m_bVisible || !unit.IsAlive() || unit.IsCountedLost() || !IsUnitSelected(unit))
    {
        pRing->m_bVisible = 0;
        return;
    }
    pRing->m_bVisible = 1;
    pRing->m_vPosition = pSoldier->m_vPosition;
    if ((unit.GetStateFlags() & CUnit::STATE_ON_WALL) != 0)
        pRing->m_vPosition.y += WALL_RING_LIFT;
    pRing->m_nFrameRow = BTTL3D::GetHighlightRow(pRing->m_pType->m_nRows, unit.GetHealth(), unit.GetMaxHealth());
}

void CDDModeBattle3D::UpdateDivisionMarkers()
{
    if (!m_pInput)
        return;
    const CRect2i& rcField = m_p3DScene->m_rcField;
    for (int32_t nDivNo : m_MarkedDivisions)
    {
        CBillboardInst* pCentre = m_p3DScene->GetBillboardInst(BTTL3D::DIVISION_CENTRE_ID_OFFSET + nDivNo);
        CBillboardInst* pTarget = m_p3DScene->GetBillboardInst(BTTL3D::DIVISION_TARGET_ID_OFFSET + nDivNo);
        const CDivision* pDivision = m_pInput->GetSelection().GetDivision(nDivNo);
        const bool bShown = pDivision && pDivision->m_bHasLivingBattalions && m_pInput->GetSelection().Contains(nDivNo);
        for (CBillboardInst* pMarker : {pCentre, pTarget})
            if (pMarker)
                pMarker->m_bVisible = bShown ? 1 : 0;
        if (!bShown)
            continue;
        auto place = [&](CBillboardInst* pMarker, const CPoint2i& ptMap)
        {
            if (!pMarker)
                return;
            const CPoint2i pt(rcField.left + ptMap.x, rcField.top + ptMap.y);
            pMarker->m_vPosition =
                CVector3f(static_cast<float>(pt.x), GetMarkerGround(ptMap) + MARKER_LIFT, static_cast<float>(pt.y));
        };
        place(pCentre, pDivision->GetPosition());
        place(pTarget, pDivision->GetOrderTargetPoint());
        if (pTarget)
            pTarget->m_vPosition.z -= 0.1f;
    }
}

double CDDModeBattle3D::GetHeightAboveTerrainTop(const CPoint2i& pt, double dHeight) const
{
    CBattlefieldTerrainList under;
    m_pBattle->GetBattlefield()->CollectStructuresAt(pt, &under);
    if (under.IsEmpty())
        return 0.0;
    return dHeight - under.GetFirst()->GetTopHeight();
}

float CDDModeBattle3D::GetMarkerGround(const CPoint2i& pt) const
{
    const CRect2i& rcField = m_p3DScene->m_rcField;
    double dGround = m_p3DScene->GetHeightAt(CPoint2i(rcField.left + pt.x, rcField.top + pt.y));
    if ((g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN)) == 0)
        return static_cast<float>(dGround);
    // Under a platform's floor the marker comes up to it; over a wall or tower it stands on top.
    const double dAbove = GetHeightAboveTerrainTop(pt, dGround);
    if (dAbove < 0.0)
        dGround -= dAbove;
    CBattlefieldTerrainList under;
    m_pBattle->GetBattlefield()->CollectStructuresAt(pt, &under);
    if (!under.IsEmpty())
        dGround = std::max(dGround, under.GetFirst()->GetHeightAt(pt));
    return static_cast<float>(dGround);
}
