// The friendly army's generals on the portrait panel: when a computer army allied to the player's
// fights beside it, each of its divisions gets a small portrait of its general, with his stars,
// family sign and the red cross of the editions that show one. The panel shows either the player's
// big portraits or these; Tab turns it from one to the other.
#include "battle/BattlePortraitIcons.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "persons/Person.h"
#include "shell/PortraitLooks.h"
#include "ui/DDSprite.h"

#include <algorithm>
#include <string>

namespace
{
// Divisions on the field, waiting to enter or held back show their portrait.
bool IsShownOnPanel(const CDivision& division)
{
    const int32_t nDelay = division.GetArrivalFrame();
    return nDelay == CDivision::ARRIVAL_RETREAT || nDelay == -1 || nDelay == 0x7fffffff;
}
} // namespace

void CDDModeBattle3D::InitFriendPortraits()
{
    if (!m_pInput || !m_p3DScene)
        return;
    CPlayerOrders& orders = m_pInput->GetOrders();
    orders.m_nFriendArmyIndex = orders.FindFriendArmyIndex();
    CArmy* pFriend = m_pBattle->GetArmy(orders.m_nFriendArmyIndex);
    if (!pFriend)
        return;
    int32_t nCount = 0;
    for (int32_t n = 0; n < BTTL3D::PORTRAIT_COUNT; ++n)
    {
        CDivision* pDivision = pFriend->GetDivision(n, false);
        if (!BTTL3D::HasBigPortrait(n) || !pDivision || pDivision->GetArrivalFrame() == CDivision::ARRIVAL_RETREAT ||
            !pDivision->GetGeneral())
            continue;
        CPerson* pGeneral = pDivision->GetGeneral();
        std::string file = pGeneral->GetPortraitFileName(true);
        file = (file.size() > 4 ? file.substr(0, file.size() - 4) : file) + "Mini.bmp";
        const int32_t nSetID = GetImageId(file.c_str()) + BTTL3D::FRIEND_PORTRAIT_SET_OFFSET;
        if (!m_p3DScene->GetImageSet(nSetID))
            m_p3DScene->NewImageSet(file.c_str(), nSetID, 1, PORTRAIT_SMALL_LOOKS, nullptr, false);
        const CPoint2i at = BTTL3D::GetFriendPortraitPosition(nCount++);
        CDDSprite* pPortrait =
            m_p3DScene->NewOverlaySprite1(nSetID, BTTL3D::FRIEND_PORTRAIT_BASE + n, at.x, at.y, BTTL3D::PORTRAIT_DEPTH);
        if (!pPortrait)
            continue;
        pPortrait->SetVisible(false);
        m_FriendPortraits.push_back(n);
        RefreshIconsOnPanelPortrait(pPortrait, n, pGeneral, false, orders.m_nFriendArmyIndex, false);
    }
}

void CDDModeBattle3D::UpdateFriendPortraits()
{
    CArmy* pFriend = m_pInput ? m_pBattle->GetArmy(m_pInput->GetOrders().m_nFriendArmyIndex) : nullptr;
    if (!pFriend)
        return;
    for (int32_t n : m_FriendPortraits)
    {
        CDDSprite* pPortrait = m_p3DScene->GetSprite(BTTL3D::FRIEND_PORTRAIT_BASE + n);
        CDivision* pDivision = pFriend->GetDivision(n, false);
        if (!pPortrait || !pDivision)
            continue;
        // A division gone from the field keeps its portrait off the panel.
        const bool bShown = m_nPortraitPanelArmy != 0 && !pDivision->m_bEliminated && IsShownOnPanel(*pDivision);
        if (pPortrait->IsVisible() != bShown)
            pPortrait->SetVisible(bShown);
        RefreshIconsOnPanelPortrait(pPortrait, n, pDivision->GetGeneral(), false, pFriend->m_nArmyIndex,
                                    GetRedCrossState(*pDivision, true));
    }
}

void CDDModeBattle3D::SetPortraitPanelArmy(int32_t nArmy)
{
    if (!m_p3DScene || (nArmy != 0 && m_FriendPortraits.empty()) || nArmy == m_nPortraitPanelArmy)
        return;
    m_nPortraitPanelArmy = nArmy;
    // The player's big portraits give the panel up while the friendly ones show, and come back as
    // they were.
    for (const auto& [n, nTop] : m_PortraitTops)
        if (CDDSprite* pPortrait = m_p3DScene->GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + n))
        {
            if (nArmy != 0 && pPortrait->IsVisible())
            {
                m_PortraitsGivenUp.push_back(n);
                pPortrait->SetVisible(false);
            }
            else if (nArmy == 0 &&
                     std::find(m_PortraitsGivenUp.begin(), m_PortraitsGivenUp.end(), n) != m_PortraitsGivenUp.end())
                pPortrait->SetVisible(true);
        }
    if (nArmy == 0)
        m_PortraitsGivenUp.clear();
    UpdatePortraits();
}
