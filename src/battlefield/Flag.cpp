/*
 * Takes damage on a flag, keeps the frames of its last two hits and tells the player's army about
 * the first hit and the final loss. ApplyDamage drives it all and turns away a flag without an
 * army, so AreBothFlagsDown and AnnounceFlagsLost can use m_pArmy unchecked. The under-attack
 * queries read only the recorded frames and the flag's stillness.
 */
#include "battlefield/Flag.h"

#include "battlefield/Battlefield.h"
#include "battlefield/TerrainArmy.h"
#include "battlefield/TerrainUnit.h"
#include "foundation/BattleGlobals.h"
#include "foundation/SysHooks.h"

CFlag::CFlag(int32_t nTypeID, int32_t nID, const CPoint2i& position, CTerrainArmy* pArmy)
    : CTerrain(nTypeID, nID, COrientation(), position, position), m_pArmy(pArmy)
{
    SYS_Assert(pArmy != nullptr, __FILE__, __LINE__);
    m_nOwnerArmy = pArmy ? pArmy->GetArmyIndex() : -1;
    m_nLastHitFrame = NEVER_HIT;
    m_nPrevHitFrame = -2000;
}

CTerrainArmy* CFlag::GetLocalArmy() const
{
    // Null without a battlefield, or when the player's army is not a CTerrainArmy; no message is
    // posted then.
    return m_pBattlefield ? dynamic_cast<CTerrainArmy*>(m_pBattlefield->GetPlayerArmy()) : nullptr;
}

void CFlag::AnnounceFirstHit(CTerrainUnit* pAttacker) const
{
    CTerrainArmy* pLocal = GetLocalArmy();
    if (!pLocal || !m_pArmy)
        return;
    // An allied army's flag brings no message, and an enemy's only when the attacker has a
    // division.
    if (pLocal == m_pArmy)
        pLocal->PostPopupMessage(CTerrainArmy::MSG_FLAG_ATTACKED_OWN, pLocal->GetGeneralUnit());
    else if (!pLocal->IsAlliedWith(m_pArmy->GetArmyIndex()) && pAttacker && pAttacker->HasDivision())
    {
        const auto* pAttackerArmy = dynamic_cast<const CTerrainArmy*>(pAttacker->GetArmy());
        pLocal->PostPopupMessage(CTerrainArmy::MSG_FLAG_ATTACKED_ENEMY,
                                 pAttackerArmy ? pAttackerArmy->GetDivisionGeneralOf(pAttacker) : nullptr);
    }
}

void CFlag::AnnounceFlagsLost(CTerrainUnit* pAttacker) const
{
    CTerrainArmy* pLocal = GetLocalArmy();
    if (!pLocal)
        return;
    if (pLocal == m_pArmy)
        pLocal->PostPopupMessage(CTerrainArmy::MSG_FLAGS_LOST_OWN, nullptr);
    else if (!pLocal->IsAlliedWith(m_pArmy->GetArmyIndex()) && pAttacker && pAttacker->HasDivision())
    {
        const auto* pAttackerArmy = dynamic_cast<const CTerrainArmy*>(pAttacker->GetArmy());
        pLocal->PostPopupMessage(CTerrainArmy::MSG_FLAGS_LOST_ENEMY,
                                 pAttackerArmy ? pAttackerArmy->GetDivisionGeneralOf(pAttacker) : nullptr);
    }
}

// A missing flag counts as down, so an army with one flag loses both with it.
bool CFlag::AreBothFlagsDown() const
{
    for (int32_t i = 0; i < 2; ++i)
    {
        const CFlag* pFlag = m_pArmy->GetFlag(i);
        if (pFlag && pFlag->m_nHitPoints > 0)
            return false;
    }
    return true;
}

void CFlag::ApplyDamage(int32_t nAmount, CTerrainUnit* pAttacker)
{
    if (!m_pArmy)
        return;
    const CFlag* pFirst = m_pArmy->GetFlag(0);
    const CFlag* pSecond = m_pArmy->GetFlag(1);
    // Must be worked out before the hit is recorded below, or no hit would ever count as the
    // first.
    const bool bNeverHit =
        (!pFirst || pFirst->m_nLastHitFrame == NEVER_HIT) && (!pSecond || pSecond->m_nLastHitFrame == NEVER_HIT);
    if (bNeverHit)
        AnnounceFirstHit(pAttacker);
    m_nPrevHitFrame = m_nLastHitFrame;
    m_nLastHitFrame = g_nFrame;
    if (m_nHitPoints <= 0)
        return;
    // With 50 points left, a hit of 49 leaves 1 and a hit of 50 brings the flag down.
    if (nAmount < m_nHitPoints)
    {
        m_nHitPoints -= nAmount;
        return;
    }
    m_nHitPoints = 0;
    SetState(3);
    ReleaseAttackers();
    if (pAttacker)
        pAttacker->CreditFlagCapture(CAPTURE_MORALE);
    // Clearing the standing mark keeps the morale loss and its message from repeating.
    if (AreBothFlagsDown() && m_pArmy->AreFlagsStanding())
    {
        m_pArmy->SetFlagsStanding(false);
        m_pArmy->AdjustMorale(FLAGS_LOST_MORALE);
        AnnounceFlagsLost(pAttacker);
    }
}

bool CFlag::IsUnderAttack() const
{
    // Hit at frame 500, the flag counts as attacked through frame 600. NEVER_HIT lies far enough
    // back to fail this from frame 0 on.
    return g_nFrame - m_nLastHitFrame <= ATTACK_MEMORY && IsStill();
}

bool CFlag::IsUnderSustainedAttack() const
{
    // Hits at 500 and 580 are sustained, hits at 500 and 650 are not.
    return IsUnderAttack() && m_nLastHitFrame - m_nPrevHitFrame <= ATTACK_MEMORY;
}
