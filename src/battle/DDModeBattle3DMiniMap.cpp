// The soldiers on the minimap: every unit has a dot in its nation's colour, made at the start from
// the nation-coloured dot sets and placed over the minimap after each pass; a fallen unit's dot and
// that of a unit outside the field are hidden. Also the loader of image sets by file id, which
// recolours a purple picture into a nation's colour.
#include "army/Army.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/NationColorName.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Render3DPass.h"
#include "units/Unit.h"

#include <algorithm>
#include <cstdint>
#include <string>

void CDDModeBattle3D::LoadImageSet(int32_t nFileId)
{
    SImageSetDesc desc;
    BTTL3D::GetImageSetDesc(nFileId, desc);
    if (desc.m_nImageSetId < 0 || !m_p3DScene || m_p3DScene->GetImageSet(desc.m_nImageSetId))
        return;
    const char* szPath = FILE_GetFileName(nFileId);
    if (!szPath)
        return;
    // A picture that cannot be read becomes the scene's blank placeholder set.
    CDDImageSet* pSet = m_p3DScene->NewImageSet(FILE_GetPath(szPath).c_str(), desc.m_nImageSetId, desc.m_nRows,
                                                desc.m_nColumns, nullptr, desc.m_bColorKey);
    if (!pSet || desc.m_nRecolourColour < 0 || !m_pColourTable || !pSet->GetImage())
        return;
    const std::string name = std::string("Purple to ") + GAME_GetNationColorName(desc.m_nRecolourColour);
    const CColorConversion* pEntry = m_pColourTable->GetEntry(m_pColourTable->FindByName(name.c_str()));
    if (!pEntry)
        return;
    // Pair after pair, as the image sets are recoloured (a colour may change twice).
    for (int32_t i = 0; i < pEntry->GetPairCount(); ++i)
        pSet->GetImage()->ReplaceColor(static_cast<DWORD>(pEntry->GetSourceColor(i)),
                                       static_cast<DWORD>(pEntry->GetTargetColor(i)));
}

int32_t CDDModeBattle3D::GetUnitDotColour(const CUnit& unit) const
{
    const int32_t nArmy = unit.GetArmyNo();
    if (nArmy < 0 || nArmy >= CBattleInfo::ARMY_COUNT)
        return 0;
    const int32_t nColour = m_pBattle->m_BattleInfo.m_aArmies[nArmy].m_nNationColor;
    return nColour >= 0 && nColour < BTTL3D::NATION_COLOURS ? nColour : 0;
}

void CDDModeBattle3D::CreateMiniMapDots()
{
    const int32_t nDepth = GetHudDepth();
    for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
    {
        const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
        if (!pUnit)
            continue;
        const int32_t nColour = GetUnitDotColour(*pUnit);
        LoadImageSet(BTTL3D::UNIT_DOT_FIRST_FILE_ID + nColour);
        const int32_t nSprite = BTTL3D::UNIT_DOT_SPRITE_OFFSET + GetUnitBillboardId(*pUnit);
        if (CDDSprite* pDot = m_p3DScene->NewSprite1(BTTL3D::UNIT_DOT_FIRST_SET_ID + nColour, nSprite, 0, 0, nDepth))
            pDot->SetVisible(false);
        UpdateMiniMapDot(*pUnit);
    }
}

void CDDModeBattle3D::UpdateMiniMapDot(const CUnit& unit)
{
    CDDSprite* pDot = m_p3DScene->GetSprite(BTTL3D::UNIT_DOT_SPRITE_OFFSET + GetUnitBillboardId(unit));
    if (!pDot)
        return;
    const CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    const int32_t x = unit.GetPositionX(), y = unit.GetPositionY();
    // The dots go with the minimap ('/').
    const bool bMiniMap = !m_pInput || m_pInput->m_bMiniMapShown;
    if (!bMiniMap || !unit.IsAlive() || x < 0 || y < 0 || x >= pBattlefield->GetWidth() ||
        y >= pBattlefield->GetHeight())
    {
        pDot->SetVisible(false);
        return;
    }
    const CRect2i& rcField = m_p3DScene->m_rcField;
    const CPoint2i topLeft = BTTL3D::GetMiniMapMarkerTopLeft(CPoint2i(rcField.left + x, rcField.top + y), rcField,
                                                             m_p3DScene->m_rcMiniMap, pDot->m_nWidth, pDot->m_nHeight);
    pDot->SetPosition(topLeft.x, topLeft.y, false);
    pDot->SetVisible(true);
}

int32_t CDDModeBattle3D::GetUnitBillboardId(const CUnit& unit)
{
    return BTTL3D::GetUnitBillboardId(unit.GetArmyNo(), unit.GetDivisionNo(), unit.GetBattalionNo(), unit.GetUnitNo());
}

int32_t CDDModeBattle3D::GetUnitHighlightId(const CUnit& unit)
{
    return GetUnitBillboardId(unit) + BTTL3D::HIGHLIGHT_ID_OFFSET;
}

bool CDDModeBattle3D::IsReinforcement(const CDivision& division)
{
    const int32_t nArrival = division.GetArrivalFrame();
    return division.GetDivisionNo() > LAST_FIELD_DIVISION && nArrival != CDivision::ARRIVAL_RETREAT &&
           nArrival != CDivision::ARRIVAL_PRESENT && nArrival != INT32_MAX;
}

bool CDDModeBattle3D::GetReinforcementMarkerInfo(const CDivision& division, int32_t& nImageSetId, int32_t& nSpriteId,
                                                 CPoint2i& point) const
{
    // The arrow points the way the division will march onto the field: up, right, down or left.
    switch (division.GetFacing().GetDirection(8))
    {
    case 0:
        nImageSetId = REINFORCEMENT_SET_UP;
        break;
    case 2:
        nImageSetId = REINFORCEMENT_SET_RIGHT;
        break;
    case 4:
        nImageSetId = REINFORCEMENT_SET_DOWN;
        break;
    case 6:
        nImageSetId = REINFORCEMENT_SET_LEFT;
        break;
    default:
        break;
    }
    nSpriteId = REINFORCEMENT_SPRITE_BASE + division.GetDivisionNo();
    // It waits beyond the field's edge: the arrow stands on the minimap's edge nearest to it.
    const CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    const CPoint2i position = division.GetPosition();
    const CPoint2i inside(std::clamp(position.x, 0, std::max(0, pBattlefield->GetWidth() - 1)),
                          std::clamp(position.y, 0, std::max(0, pBattlefield->GetHeight() - 1)));
    const CRect2i& rcField = m_p3DScene->m_rcField;
    point = BTTL3D::GetMiniMapMarkerTopLeft(inside + rcField.GetTopLeft(), rcField, m_p3DScene->m_rcMiniMap,
                                            REINFORCEMENT_MARKER_SIDE, REINFORCEMENT_MARKER_SIDE);
    return nImageSetId >= 0;
}

void CDDModeBattle3D::CreateReinforcementMarkers()
{
    const CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy || !m_p3DScene)
        return;
    for (const CDivision* pDivision : pArmy->m_DivList)
    {
        if (!pDivision || !IsReinforcement(*pDivision))
            continue;
        int32_t nSetId = -1, nSpriteId = -1;
        CPoint2i point;
        if (!GetReinforcementMarkerInfo(*pDivision, nSetId, nSpriteId, point) || m_p3DScene->GetSprite(nSpriteId))
            continue;
        LoadImageSet(nSetId + REINFORCEMENT_FILE_TO_SET);
        if (CDDSprite* pMarker = m_p3DScene->NewSprite1(nSetId, nSpriteId, point.x, point.y, GetHudDepth() + 1))
        {
            pMarker->m_dwFlags |= RENDER_FLAG_OVERLAY | RENDER_FLAG_MINIMAP;
            pMarker->SetVisible(false);
        }
    }
    UpdateReinforcementMarkers();
}

void CDDModeBattle3D::UpdateReinforcementMarkers()
{
    const CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy || !m_p3DScene)
        return;
    const bool bMiniMap = !m_pInput || m_pInput->m_bMiniMapShown;
    for (const CDivision* pDivision : pArmy->m_DivList)
        if (pDivision)
            if (CDDSprite* pMarker = m_p3DScene->GetSprite(REINFORCEMENT_SPRITE_BASE + pDivision->GetDivisionNo()))
                // Shown with the minimap while the division still waits to come; gone once it is on
                // the field or lost.
                pMarker->SetVisible(bMiniMap && IsReinforcement(*pDivision) && !pDivision->m_bEliminated);
}
