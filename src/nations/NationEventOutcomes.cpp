// The outcomes of the court's events: the generals' reward, a verdict on a person, the governors
// slighted, and the nation's people losing heart.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "campaign/WorldArmy.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <algorithm>

namespace
{
constexpr int32_t GENERALS_REWARD_GOLD = 1000;
constexpr int32_t REWARDED_GENERAL_MIN_HONOUR = 75;
constexpr int32_t PAID_HONOUR = 2;
constexpr int32_t REFUSED_HONOUR = -1;
constexpr int32_t EXECUTED_HONOUR = 1;
constexpr int32_t SPARED_HONOUR = -3;
constexpr int32_t VERDICT_SATISFACTION = -5;
constexpr int32_t SLIGHTED_SATISFACTION = -5;
constexpr int32_t SPARED_SUPPLIES_STEP = 100;
// Both names share one value, so an execution cannot be told by its cause from the death of a
// former ruler.
constexpr int32_t KILL_CAUSE_EXECUTED = KILL_CAUSE_FORMER_RULER;
constexpr int32_t MIN_BASE_VALUE5 = 1;
constexpr int32_t MAX_BASE_VALUE5 = 98;

// Everyone of the nation's castles but its visitors and agents.
CPersonList CollectEventPersons(const CNation& nation)
{
    // The list is returned by value, and a range-for keeps it alive until its loop ends, so
    // callers may loop over the call directly.
    CPersonList persons;
    nation.CollectCastlePersons(persons, SNationPersonFilter());
    return persons;
}

void AdjustRulerHonour(const CNation& nation, int32_t nAmount)
{
    if (CPerson* pRuler = nation.GetRulerNoCheck())
        pRuler->AdjustHonour(nAmount);
}
} // namespace

void CNation::DecideGeneralsReward(bool bPay)
{
    int32_t nGold = 0;
    // The payment stops at zero: 2500 gold becomes 1500, and 600 becomes 0. Without a capital or
    // its gold nothing is paid, yet honour and satisfaction below still follow bPay.
    if (bPay && m_pCampaignData && HasCapital() && m_pCampaignData->GetCastleGold(m_nCapitalID, nGold))
        m_pCampaignData->SetCastleGold(m_nCapitalID, std::max(0, nGold - GENERALS_REWARD_GOLD));
    AdjustRulerHonour(*this, bPay ? PAID_HONOUR : REFUSED_HONOUR);
    for (CPerson* pPerson : CollectEventPersons(*this))
        if ((pPerson->m_dwJob & PERSON_JOB_GENERAL) != 0 && pPerson->m_nHonour >= REWARDED_GENERAL_MIN_HONOUR)
            pPerson->AdjustSatisfaction(bPay ? 1 : -1, bPay ? SATISFACTION_CAUSE_GENERALS_REWARDED
                                                            : SATISFACTION_CAUSE_REWARD_REFUSED);
}

void CNation::JudgePerson(CPerson* pPerson, bool bExecute)
{
    if (!pPerson)
        return;
    // The honour is noted before the verdict takes effect, so that the others are compared with
    // what he had when judged. At 60, an execution troubles those of 59 or less, and mercy those
    // of 60 or more.
    const int32_t nHonour = pPerson->m_nHonour;
    if (bExecute)
    {
        pPerson->Kill(KILL_CAUSE_EXECUTED, -1, true);
        AdjustRulerHonour(*this, EXECUTED_HONOUR);
        // Those of less honour fear for themselves.
        for (CPerson* pOther : CollectEventPersons(*this))
            if (pOther->m_nHonour < nHonour)
                pOther->AdjustSatisfaction(VERDICT_SATISFACTION, SATISFACTION_CAUSE_VERDICT_EXECUTED);
        return;
    }
    // An army id of -1 means he belongs to none. Only a spared person's army gains supplies, 100
    // times a number drawn between 1 and 3.
    CWorldArmy* pArmy = m_pCampaignData && pPerson->m_nWorldArmyID != -1
                            ? m_pCampaignData->FindWorldArmy(pPerson->m_nWorldArmyID)
                            : nullptr;
    if (pArmy)
        pArmy->m_nSupplies += SPARED_SUPPLIES_STEP * MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__);
    AdjustRulerHonour(*this, SPARED_HONOUR);
    // Those of as much honour or more see justice undone.
    for (CPerson* pOther : CollectEventPersons(*this))
        if (pOther->m_nHonour >= nHonour)
            pOther->AdjustSatisfaction(VERDICT_SATISFACTION, SATISFACTION_CAUSE_VERDICT_SPARED);
}

void CNation::LowerGovernorSatisfaction(bool bSlight)
{
    if (!bSlight)
        return;
    // The flag is only ever set here; a call with bSlight false returns earlier and does not clear
    // it.
    m_bGovernorsSlighted = true;
    CPersonList governors;
    CollectGovernors(governors);
    for (CPerson* pGovernor : governors)
        pGovernor->AdjustSatisfaction(SLIGHTED_SATISFACTION, SATISFACTION_CAUSE_GOVERNORS_SLIGHTED);
}

void CNation::HalveMembersAttribute(double dValue)
{
    // In the Bexa edition dValue replaces the attribute, cut to a whole number (12.7 gives 12).
    // Elsewhere dValue is ignored and the old value is halved.
    const bool bSet = GAME_GetEdition() == EDITION_BEXA;
    for (CPerson* pPerson : CollectEventPersons(*this))
    {
        if (!pPerson->m_bAlive)
            continue;
        int32_t& nValue = pPerson->m_tblAttributes.m_nBaseValue5;
        // The reference writes straight into the person's attributes. Halving drops the remainder,
        // 45 becoming 22, and the lower limit keeps a 1 from falling to 0.
        nValue = std::clamp(bSet ? static_cast<int32_t>(dValue) : nValue / 2, MIN_BASE_VALUE5, MAX_BASE_VALUE5);
    }
}
