// Peace asked of this nation by another: one draw against the chance that this nation grants it.
// Granted, both sides end the war, like each other better and remember the peace; refused, the
// asking ruler and his envoy lose face.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/TreatyTypes.h"

#include "persons/Person.h"
#include "persons/PersonCauses.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

namespace
{
constexpr int32_t REASON_PEACE_RETURNED = 8;
constexpr int32_t PEACE_FRIENDLINESS = 25;
constexpr int32_t PEACE_POPULARITY = 3;
// Both sides warm to each other this much when the holder of the set of three grants peace.
constexpr int32_t SET_HOLDER_FRIENDLINESS = 100;

void RewardForPeace(CPerson* pPerson)
{
    if (!pPerson)
        return;
    pPerson->AdjustPopularity(PEACE_POPULARITY, POPULARITY_CAUSE_DIPLOMACY, __FILE__, __LINE__);
    pPerson->m_nStartPopularity += PEACE_POPULARITY;
    pPerson->AdjustBoldness(1);
}

void ShameForRefusedPeace(CPerson* pPerson, double dFactor)
{
    if (!pPerson)
        return;
    pPerson->ScalePopularity(dFactor, POPULARITY_CAUSE_DIPLOMACY, __FILE__, __LINE__);
    pPerson->AdjustBoldness(-1);
}
} // namespace

bool CNation::SignPeace(CNation* pOther, int32_t /*nReason*/, CPerson* pEnvoy, double dChance, double dExtra)
{
    if (!pOther || pOther == this)
        return false;
    if (HoldsSpecialItemSet())
    {
        // The holder of the set grants peace at once, and both sides warm to each other.
        AdjustFriendliness(pOther, SET_HOLDER_FRIENDLINESS, FRIEND_CAUSE_DIPLOMACY);
        pOther->AdjustFriendliness(this, SET_HOLDER_FRIENDLINESS, FRIEND_CAUSE_DIPLOMACY);
        dChance = 1.0;
    }
    else if (dChance < 0.0)
        dChance = GetChanceOfSigningTreatySuccessfully(pOther, TREATY_TYPE_PEACE, pEnvoy, dExtra, nullptr);
    if (dChance * 100.0 < MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__))
    {
        ShameForRefusedPeace(pOther->GetRulerNoCheck(), -0.05);
        ShameForRefusedPeace(pEnvoy, -0.01);
        return false;
    }
    m_setAtWar.erase(pOther->m_nID);
    AdjustFriendliness(pOther, PEACE_FRIENDLINESS, FRIEND_CAUSE_PEACE);
    if (pOther->m_setAtWar.Contains(m_nID))
        pOther->SignPeace(this, REASON_PEACE_RETURNED, nullptr, 1.0, 0.0);
    m_AIData.m_listRecentPeace.Add(pOther->m_nID);
    if (CPerson* pRuler = pOther->GetRulerNoCheck())
    {
        LOG_Message(100, "Adjusting popularity of ruler %s by %d\n", pRuler->m_szName, PEACE_POPULARITY);
        RewardForPeace(pRuler);
    }
    RewardForPeace(pEnvoy);
    return true;
}
