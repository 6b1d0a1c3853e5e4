// Night on the battle screen: while it is dark and the minimap is shown, the enemy's soldiers fade
// in where the player's divisions (or, in a fight, his soldiers) see them and out where they do
// not; with the light or without the minimap they fade back. The visibilities are the screen's own
// (a look: the battle never reads them). And the weather's announcements: heavy rain, heavy snow
// and darkness, each told once as it sets in, the end of the one before first.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherParams.h"
#include "campaign/CampaignData.h"
#include "divisions/DivList.h"
#include "foundation/BattleGlobals.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
constexpr float NIGHT_FADE_STEP = 0.1f;
constexpr float DAY_FADE_STEP = 0.05f;
constexpr int32_t SIGHT_PER_LIGHT = 30;
constexpr int32_t SIGHT_BASE = 500;
constexpr int32_t ANY_DIRECTION = 360;
} // namespace

void CDDModeBattle3D::AnnounceWeather()
{
    CWeatherParams& weather = m_pBattle->GetBattlefield()->GetWeather();
    const int32_t nWanted = BTTL3D::GetWeatherAnnouncement(weather.m_nPrecipitationType,
                                                           weather.GetPrecipitationStrength(), weather.GetLightLevel());
    if (nWanted < 0 || nWanted == m_nWeatherMessage)
        return;
    // The pop-up list is the screen's message queue; the battle's state does not hold it.
    if (m_nWeatherMessage != -1)
        m_pBattle->PostPopupMessage(m_nWeatherMessage + 1, -1, nullptr, -1);
    m_pBattle->PostPopupMessage(nWanted, -1, nullptr, -1);
    m_nWeatherMessage = nWanted;
}

int32_t CDDModeBattle3D::GetPlayerNation() const
{
    const CBattleInfo& setup = m_pBattle->m_BattleInfo;
    if (setup.m_pCampaignData)
        return setup.m_pCampaignData->m_nPlayerNationID;
    const int32_t nLocal = m_pBattle->m_nLocalArmyIndex;
    return nLocal >= 0 && nLocal < CBattleInfo::ARMY_COUNT ? setup.m_aArmies[nLocal].m_nNationID : -1;
}

float CDDModeBattle3D::GetNightVisibility(const CUnit& unit) const
{
    const int32_t nNumber = GetUnitBillboardId(unit);
    return nNumber >= 0 && nNumber < static_cast<int32_t>(m_NightVisibility.size())
               ? m_NightVisibility[static_cast<size_t>(nNumber)]
               : 1.0f;
}

void CDDModeBattle3D::UpdateNightSighting()
{
    CBattlefield& field = *m_pBattle->GetBattlefield();
    const int32_t nPlayerNation = GetPlayerNation();
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    if (nPlayerNation < 0 || !pLocal)
        return; // a battle watched without a side sees everything
    if (m_NightVisibility.empty())
        m_NightVisibility.assign(static_cast<size_t>(BTTL3D::UNIT_NUMBERS), 1.0f);
    const int32_t nLight = field.GetWeather().GetLightLevel();
    const bool bMiniMap = !m_pInput || m_pInput->m_bMiniMapShown;
    const bool bNight = nLight < BTTL3D::NIGHT_LIGHT_LEVEL && bMiniMap;
    if (!bNight && !m_bNightFadeActive)
        return;
    CDivList watchers;
    if (bNight)
        pLocal->GetAlliedDivisions(watchers, true, true, true);
    const float fStep = g_nFrame <= 1 ? 1.0f : NIGHT_FADE_STEP;
    const int32_t nRange = SIGHT_PER_LIGHT * nLight + SIGHT_BASE;
    const CRect2i rcField = field.GetWorldRect();
    bool bStillFading = false;
    for (const CBattlefieldUnit* pFieldUnit : field.GetUnitList())
    {
        const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
        if (!pUnit || pUnit->GetArmyNo() < 0 || pUnit->GetArmyNo() >= CBattleInfo::ARMY_COUNT ||
            m_pBattle->m_BattleInfo.m_aArmies[pUnit->GetArmyNo()].m_nNationID == nPlayerNation)
            continue;
        const int32_t nNumber = GetUnitBillboardId(*pUnit);
        if (nNumber < 0 || nNumber >= BTTL3D::UNIT_NUMBERS || !pUnit->IsActive() ||
            !rcField.Contains(pUnit->GetPosition()))
            continue;
        float& fVisibility = m_NightVisibility[static_cast<size_t>(nNumber)];
        if (!bNight)
        {
            fVisibility = std::min(1.0f, fVisibility + DAY_FADE_STEP);
            bStillFading = bStillFading || fVisibility < 1.0f;
            continue;
        }
        const bool bSeen = watchers.GetNearestDivision(pUnit->GetPosition(), COrientation(), true, true, nRange, -1,
                                                       ANY_DIRECTION) != nullptr ||
                           (pUnit->IsNearEnemy() && pUnit->FindNearestEnemyUnit(nRange) != nullptr);
        if (bSeen && fVisibility < 1.0f)
            fVisibility = std::min(1.0f, fVisibility + fStep);
        else if (!bSeen && fVisibility > 0.0f)
            fVisibility = std::max(0.0f, fVisibility - fStep);
        else
            continue;
        m_bNightFadeActive = true;
    }
    if (!bNight)
        m_bNightFadeActive = bStillFading;
}

void CDDModeBattle3D::CopyCarrierFade()
{
    for (SFlagView& view : m_FlagViews)
    {
        const CTerrain* pFlag = GetStructureObject(view.nIndex);
        const auto* pCarrier = pFlag && (pFlag->m_dwTypeFlags & TERRAIN_CARRIED_BANNER)
                                   ? dynamic_cast<const CUnit*>(pFlag->m_pCarrier)
                                   : nullptr;
        view.fFade = pCarrier ? GetNightVisibility(*pCarrier) : 1.0f;
    }
}

void CDDModeBattle3D::AdvanceAnimationCounters()
{
    constexpr int32_t ANIMATION_COUNTER_STEPS = 10;
    for (int32_t& nCounter : m_AnimationLists[0])
        nCounter = (nCounter + 1) % ANIMATION_COUNTER_STEPS;
}

int32_t CDDModeBattle3D::AddAnimationCounter(int32_t nList)
{
    if (nList < 0 || nList > 1)
        return -1;
    m_AnimationLists[nList].push_back(0);
    return static_cast<int32_t>(m_AnimationLists[nList].size()) - 1;
}

int32_t CDDModeBattle3D::GetAnimationCounter(int32_t nList, int32_t nIndex) const
{
    if (nList < 0 || nList > 1 || nIndex < 0 || nIndex >= static_cast<int32_t>(m_AnimationLists[nList].size()))
        return -1;
    return m_AnimationLists[nList][static_cast<size_t>(nIndex)];
}
