// Where a point of the battle map's picture lies on the battlefield, held inside the band the
// army may deploy in; where a slot's marker stands; and what this screen adds to the battle set-up
// (the world armies' unit groups and each division's initial behaviour).
#include "preparation/DDModeTctcBexa.h"

#include "army/ArmyInfo.h"
#include "divisions/BattleInfo.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Half the band's width and its depth before and behind the deployment origin, in map units:
// across the map (facing east or west) and along it (facing north or south).
constexpr int32_t ACROSS_HALF_WIDTH = 8000;
constexpr int32_t ACROSS_HALF_DEPTH = 3000;
constexpr int32_t ALONG_HALF_WIDTH = 4000;
constexpr int32_t ALONG_FRONT = 1500;
constexpr int32_t ALONG_BACK = 2750;
// A placed general's small portrait sits a little below his marker's centre.
const CPoint2i MARKER_OFFSET(1, 4);

int32_t Scaled(int32_t nValue, float fScale)
{
    return static_cast<int32_t>(static_cast<float>(nValue) * fScale);
}
} // namespace

CPoint2i CDDModeTctcBexa::ComputeDeploymentPosition(const CPoint2i& ptMouse, bool* pbFlag)
{
    const CDDSprite* pPreview = m_pScene ? m_pScene->GetSprite(SPRITE_MAP_PREVIEW) : nullptr;
    const SDeploymentMap map = GetDeploymentMap();
    if (!m_pMapWidget || !pPreview || map.nWidth <= 0 || pPreview->m_nWidth <= 0)
        return CPoint2i(0, 0);
    const COrientation& facing = m_TctcInfo.m_aArmyFacing[m_nOwnArmy];
    const CPoint2i o = GetArmyOrigin(m_nOwnArmy);
    const CPoint2i s(pPreview->m_nX, pPreview->m_nY);
    const float fScale = static_cast<float>(pPreview->m_nWidth) / static_cast<float>(map.nWidth);
    const float fReverse = static_cast<float>(map.nWidth) / static_cast<float>(pPreview->m_nWidth);
    const int32_t d = facing.GetDirection(8);
    CRect2i band;
    if (d == 2 || d == 6)
        band = CRect2i(s.x + Scaled(o.x - ACROSS_HALF_WIDTH, fScale), s.y + Scaled(o.y - ACROSS_HALF_DEPTH, fScale),
                       s.x + Scaled(o.x + ACROSS_HALF_WIDTH, fScale), s.y + Scaled(o.y + ACROSS_HALF_DEPTH, fScale));
    else
    {
        const int32_t nLeft = s.x + Scaled(o.x - ALONG_HALF_WIDTH, fScale);
        const int32_t nRight = s.x + Scaled(o.x + ALONG_HALF_WIDTH, fScale);
        if (d == 0)
            band =
                CRect2i(nLeft, s.y + Scaled(o.y - ALONG_FRONT, fScale), nRight, s.y + Scaled(o.y + ALONG_BACK, fScale));
        else if (d == 4)
            band =
                CRect2i(nLeft, s.y + Scaled(o.y - ALONG_BACK, fScale), nRight, s.y + Scaled(o.y + ALONG_FRONT, fScale));
        else
            band = CRect2i(nLeft, s.y, nRight, s.y); // a diagonal facing deploys nowhere but the top edge
    }
    // A band wider than the battlefield ends at the battle map's edges.
    band = CRect2i(std::max(band.left, s.x), std::max(band.top, s.y), std::min(band.right, s.x + pPreview->m_nWidth),
                   std::min(band.bottom, s.y + pPreview->m_nHeight));
    // The selected marker must stay whole inside the band.
    if (const CDivisionSlotEntry* pSelected = m_pMapWidget->m_pSlot)
    {
        const CRect2i& r = pSelected->m_Rect;
        const int32_t w = std::abs(r.right - r.left), h = std::abs(r.top - r.bottom);
        band = CRect2i(band.left + w, band.top + h, band.right - w, band.bottom - h);
    }
    CPoint2i p = ptMouse;
    if (pbFlag)
        *pbFlag = true;
    if (!(p.x >= band.left && p.x < band.right && p.y >= band.top && p.y < band.bottom))
    {
        if (pbFlag)
            *pbFlag = false;
        p.x = p.x < band.left ? band.left : p.x > band.right ? band.right : p.x;
        p.y = p.y < band.top ? band.top : p.y > band.bottom ? band.bottom : p.y;
    }
    const CPoint2i fromCorner = p - m_pLayout->ptPreview;
    return CPoint2i(Scaled(fromCorner.x, fReverse), Scaled(fromCorner.y, fReverse)) - o;
}

CPoint2i CDDModeTctcBexa::GetDivisionPosition(int32_t nSlot)
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    return m_aDivisionSlots[nSlot].m_Rect.GetCenter() + MARKER_OFFSET;
}

void CDDModeTctcBexa::FillBattleArmyInfo(int32_t nArmy, CBattleInfo& info)
{
    if (nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT && nArmy < CTctcInfo::ARMY_COUNT)
        info.m_aArmies[nArmy].m_UnitGroupInfo = m_aUnitGroupInfo[nArmy];
    CDDModeTctc::FillBattleArmyInfo(nArmy, info);
}

void CDDModeTctcBexa::FillBattleInfoFormations(CBattleInfo& info)
{
    if (m_nOwnArmy >= 0 && m_nOwnArmy < CBattleInfo::ARMY_COUNT)
    {
        ReadSlotBehaviours();
        CArmyInfo& army = info.m_aArmies[m_nOwnArmy];
        for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
            army.SetDivInitBehaviour(static_cast<DWORD>(s), m_ArmyFormation.m_anSlotOrderFlags[s]);
        army.m_UnitGroupInfo = m_aUnitGroupInfo[m_nOwnArmy];
    }
    CDDModeTctc::FillBattleInfoFormations(info);
}
