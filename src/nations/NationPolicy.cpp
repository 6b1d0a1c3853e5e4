// The nation policy: each turn the nation's policy word is the character of the person in charge,
// turned by a joint attack under way or by the nation's standing against its enemies, and the
// national tax rate follows it.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/NationPolicyBits.h"

#include "persons/Person.h"

#include <algorithm>

namespace
{
// Rebuilds the policy word from one person's flags on each call, so a bit set earlier lasts only
// if its cause is found again. GetPolicyPerson supplies the person; with nobody in charge, word
// and tax both stay as they were. A joint attack is settled first and returns early, so the
// strength bands and the tax bits are consulted only when no target is recorded.
constexpr DWORD POLICY_JOINT_ATTACK_SET = 0x90510;
constexpr DWORD POLICY_TAX_HIGH = 0x1000000;
constexpr DWORD POLICY_TAX_LOW = 0x2000000;
constexpr DWORD POLICY_FAR_STRONGER = 0x198;
constexpr DWORD POLICY_FAR_STRONGER_ADDED = 0x8010500;
constexpr DWORD POLICY_FAR_WEAKER = 0x21A;
constexpr DWORD POLICY_FAR_WEAKER_ADDED = 0x8004800;
constexpr double MIN_TAX = 0.05;
constexpr double MAX_TAX = 0.5;

// Four castles give the high-tax bit and 31 the low one; from 5 to 30 neither is set.
DWORD CastleCountBit(int32_t nCastles)
{
    if (nCastles < 5)
        return POLICY_TAX_HIGH;
    return nCastles > 30 ? POLICY_TAX_LOW : 0;
}

double HappinessThreshold(const CPerson& person)
{
    if (person.m_nAmbition > 75)
        return 50.0;
    return person.m_nAmbition > 50 ? 65.0 : 75.0;
}
} // namespace

CPerson* CNation::GetPolicyPerson() const
{
    // The ruler at home decides; away, his prime minister; else whoever holds the throne.
    if (CPerson* pRuler = GetRuler(true))
        return pRuler;
    if (CPerson* pMinister = GetPrimeMinister(true))
        return pMinister;
    return m_pRuler;
}

void CNation::AI_SetNationPolicy()
{
    const CPerson* pPerson = GetPolicyPerson();
    if (!pPerson)
        return;
    m_dwPolicyFlags = static_cast<DWORD>(pPerson->m_dwPersonalityFlagsInit);
    if (m_JointAttack.m_nTargetID != -1)
    {
        if (m_pCampaignData && m_pCampaignData->GetNationList().FindByID(m_JointAttack.m_nTargetID))
            m_dwPolicyFlags |= POLICY_JOINT_ATTACK_SET;
        else
        {
            // The target cannot be found, so both ids return to -1 and the next call takes the
            // ordinary path below.
            m_dwPolicyFlags &= ~POLICY_JOINT_ATTACK;
            m_JointAttack.m_nOrganizerID = -1;
            m_JointAttack.m_nTargetID = -1;
        }
        m_dNationalTax = std::clamp(m_dNationalTax, MIN_TAX, MAX_TAX);
        return;
    }
    m_dwPolicyFlags &= ~POLICY_JOINT_ATTACK;
    if (pPerson->m_nIntelligence < 25)
    {
        // The tax drifts by 5 percent a call instead of being set: 0.20 becomes 0.21 or 0.19. A
        // nation without people counts as unhappy.
        const bool bPeopled = GetPopulation() > 0;
        const bool bHappy = bPeopled && m_pCampaignData->GetMeanHappiness(m_nID) > HappinessThreshold(*pPerson);
        m_dNationalTax *= bHappy ? 1.05 : 0.95;
    }
    else
    {
        double dHigh = 0.25;
        if (pPerson->m_nTrait6 > 50 && pPerson->m_nBoldness < 90)
        {
            const DWORD dwBand = m_Intelligence.m_dwSituationFlags;
            // A band replaces the personality flags instead of adding to them: far stronger with
            // four castles gives 0x9010598.
            if (dwBand & NATION_BAND_FAR_STRONGER)
                m_dwPolicyFlags = POLICY_FAR_STRONGER | CastleCountBit(GetCastleCount()) | POLICY_FAR_STRONGER_ADDED;
            else if (dwBand & NATION_BAND_FAR_WEAKER)
                m_dwPolicyFlags = ((POLICY_FAR_WEAKER | CastleCountBit(GetCastleCount())) & ~POLICY_WARLIKE) |
                                  POLICY_FAR_WEAKER_ADDED;
            // The higher rate goes with the person's traits, even when neither band matched.
            dHigh = 0.35;
        }
        if (m_dwPolicyFlags & POLICY_TAX_HIGH)
            m_dNationalTax = dHigh;
        else
            m_dNationalTax = (m_dwPolicyFlags & POLICY_TAX_LOW) ? MIN_TAX : 0.15;
    }
    m_dNationalTax = std::clamp(m_dNationalTax, MIN_TAX, MAX_TAX);
}
