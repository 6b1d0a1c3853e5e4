// The division's per-frame step: position and markers every frame, and on its think frame the
// arrival of a reinforcement, the timers, the situation check, the crowding level and the check
// whether the battalions have finished the current step. Also the player's selection.
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "units/Unit.h"

#include <cassert>

namespace
{
// The crowding level is refreshed on every fifth think.
constexpr int8_t CROWDING_THINKS = 4;
// Arrivals of enemies are not reported in the dark.
constexpr int32_t ARRIVAL_LIGHT_LEVEL = 35;
// Index into m_apSprites of the sprite that also shows the selection; ArriveOnBattlefield reveals
// the same slot by its plain number 2.
constexpr int32_t ICON_SPRITE = 2;

void SetSpriteVisible(CDivisionSprite* pSprite, bool bVisible)
{
    if (pSprite)
        pSprite->SetVisible(bVisible);
}
} // namespace

// The result turns false only on a think frame of an eliminated division; on the frames between
// thinks it is true even then.
bool CDivision::Action()
{
    m_Position = ComputePosition();
    UpdateSprites();
    if (g_nFrame % THINK_PERIOD != GetThinkSlot(m_nDivNo))
        return true;
    if (m_bEliminated)
        return false;
    // The field holds a frame number or a marker. An arrival set for frame 100 is carried out on
    // the first think at frame 100 or later, and until then the division skips the rest of its
    // think.
    if (m_nArrivalFrame != ARRIVAL_PRESENT)
    {
        if (m_nArrivalFrame > g_nFrame)
            return true;
        if (m_nArrivalFrame == ARRIVAL_RETREAT)
        {
            Retreat();
            return true;
        }
        // This sets the field to ARRIVAL_PRESENT, so the block is passed over from the next think
        // on, and the rest of this think already runs for the new arrival.
        ArriveOnBattlefield();
    }
    UpdateStatus();
    // Both timers count thinks, not frames: a value of 3 runs out after three thinks, or 3 *
    // THINK_PERIOD frames.
    if (m_nRegroupTimer > 0)
        --m_nRegroupTimer;
    if (m_nOrderHoldTimer > 0)
        --m_nOrderHoldTimer;
    CheckSituation();
    if (m_nThinkCount >= CROWDING_THINKS)
    {
        UpdateCrowdingLevel(CRect2i());
        m_nThinkCount = 0;
    }
    else
        ++m_nThinkCount;
    CheckActionDone();
    if (m_pArmy && !m_pArmy->IsHumanPlayer())
        UseSpecialAbilityAI();
    return true;
}

// The side is 0 for the local player's own division, 1 for an ally and 2 for the rest. Division 15
// on side 2 gives 32; a side or division without a message gives -1, which the caller must test
// before posting.
int32_t CDivision::GetArrivalMessageID(int32_t nDivNo, int32_t nSide)
{
    static constexpr int32_t FIRST_GROUP[3] = {28, 35, 33};
    static constexpr int32_t SECOND_GROUP[3] = {27, 34, 32};
    if (nSide < 0 || nSide > 2)
        return -1;
    switch (nDivNo)
    {
    case 12:
    case 13:
    case 14:
    case 18:
        return FIRST_GROUP[nSide];
    case 15:
    case 16:
    case 17:
    case 19:
        return SECOND_GROUP[nSide];
    default:
        return -1;
    }
}

void CDivision::ArriveOnBattlefield()
{
    assert(m_nDivNo >= FIRST_REINFORCEMENT_NO);
    m_nMorale = CalculateMorale();
    // Set before the test for an army, so that a division without one also counts as arrived and
    // does not come here again.
    m_nArrivalFrame = ARRIVAL_PRESENT;
    SetSpriteVisible(m_apSprites[1], m_bShowSprites);
    SetSpriteVisible(m_apSprites[2], m_bShowSprites);
    if (!m_pArmy)
        return;
    const int32_t nLocalArmy = m_pArmy->GetLocalHumanArmyIndex();
    if (nLocalArmy >= 0 && nLocalArmy == m_nArmyIndex)
    {
        SetSpriteVisible(m_apSprites[0], m_bShowSprites);
        const int32_t nID = GetArrivalMessageID(m_nDivNo, 0);
        if (nID >= 0)
            m_pArmy->PostArrivalMessage(nID, m_pGeneral);
    }
    else if (nLocalArmy >= 0 && m_pArmy->GetRelation(nLocalArmy) == CDivisionArmy::RELATION_ALLIED)
    {
        const int32_t nID = GetArrivalMessageID(m_nDivNo, 1);
        if (nID >= 0)
            m_pArmy->PostArrivalMessage(nID, m_pGeneral);
    }
    else if (m_pArmy->GetLightLevel() > ARRIVAL_LIGHT_LEVEL)
    {
        // With no local human army the index is negative and the arrival also ends up here as side
        // 2. A light level of 35 stays silent, 36 reports, and the general is not passed on.
        const int32_t nID = GetArrivalMessageID(m_nDivNo, 2);
        if (nID >= 0)
            m_pArmy->PostArrivalMessage(nID, nullptr);
    }
}

void CDivision::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    for (CBattalion* pBattalion : m_BattList)
        if (pBattalion)
            pBattalion->SetSelected(bSelected);
    if (m_apSprites[ICON_SPRITE])
        m_apSprites[ICON_SPRITE]->SetSelected(bSelected);
    if (bSelected)
        UpdateSprites();
}

// Grades the share of own units from 0 (no hostile units, or no units at all) to 3 (own units in
// the minority). 30 own against 10 hostile is 0.75 and gives 1, 20 against 20 gives 2, 10 against
// 30 gives 3.
int8_t CDivision::GetCrowdingLevelFor(int32_t nOwnUnits, int32_t nHostileUnits)
{
    if (nOwnUnits + nHostileUnits <= 0)
        return 0;
    const double x = static_cast<double>(nOwnUnits) / static_cast<double>(nOwnUnits + nHostileUnits);
    // The exact comparison holds because a number divided by itself is exactly 1.0; a single
    // hostile unit already brings the share below it.
    if (x == 1.0)
        return 0;
    if (x >= 0.75)
        return 1;
    if (x >= 0.5)
        return 2;
    return 3;
}

// Own units count only while alive; the hostile side is the sum of the perimeter lists at index 1,
// which must be filled beforehand.
void CDivision::UpdateCrowdingLevel(CRect2i)
{
    int32_t nOwn = 0;
    for (CBattalion* pBattalion : m_BattList)
        if (pBattalion)
            for (CUnit* pUnit : pBattalion->m_Units)
                if (pUnit && pUnit->IsAlive())
                    ++nOwn;
    int32_t nHostile = 0;
    for (int32_t nPart = 0; nPart < PERIMETER_PARTS; ++nPart)
        nHostile += m_aHostileUnits[1][nPart].GetCount();
    m_nCrowdingLevel = GetCrowdingLevelFor(nOwn, nHostile);
}
