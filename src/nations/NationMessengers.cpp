// Whether a messenger gets through to this nation: against the person in charge he is measured by
// wits, popularity and the sender's standing; with a treaty in hand, by the treaty's chance, his
// charm and how often this nation refused the other lately.
#include "nations/Nation.h"
#include "nations/TreatyTypes.h"

#include "persons/Person.h"

#include "foundation/RandStream.h"

#include <cmath>

namespace
{
int32_t DrawForMessenger(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// A figure that would divide by nothing or turn the measure round counts as 1.
double AtLeastOne(int32_t n)
{
    return n <= 0 ? 1.0 : n;
}
} // namespace

bool CNation::TestMessengerSuccess(const CNation* pSender, const CPerson* pMessenger) const
{
    if (!pMessenger || !pSender)
        return false;
    DWORD nStored = 0;
    const double f = pSender->m_mapFriendliness.Get(static_cast<DWORD>(m_nID), nStored) ? nStored : 0.0;
    const CPerson* pInCharge = GetPolicyPerson();
    if (!pInCharge)
        return DrawForMessenger(1, 100) < f + 50;
    const double x = (100 - pInCharge->m_nCharisma) / 100.0 *
                     (pInCharge->m_nIntelligence / AtLeastOne(pMessenger->m_nIntelligence)) *
                     (pInCharge->GetPopularity() / AtLeastOne(pMessenger->GetPopularity())) * f *
                     (pInCharge->m_nAmbition / AtLeastOne(100 - pMessenger->m_nIntelligence));
    return DrawForMessenger(1, 100) < static_cast<int64_t>(std::trunc(x)) + 10;
}

double CNation::GetMessengerTreatyChance(const CPerson* pMessenger, const CNation* pOther) const
{
    if (!pOther)
        return 0.0;
    const double x = GetChanceOfSigningTreatySuccessfully(pOther, TREATY_TYPE_MILITARY, nullptr, 0.0, nullptr);
    const double c = pMessenger ? (pMessenger->m_nCharisma / 2) / 100.0 : 0.0;
    int32_t nRefusals = 0;
    for (int32_t nID : m_AIData.m_listRecentRefusals)
        nRefusals += nID == pOther->m_nID ? 1 : 0;
    return (x + c + 0.1 - 0.075 * nRefusals) * 100.0;
}

bool CNation::TestMessengerTreaty(const CNation* pOther, const CPerson* pMessenger) const
{
    if (pOther == this)
        return true;
    const int32_t d = DrawForMessenger(0, 100);
    return static_cast<int64_t>(std::trunc(GetMessengerTreatyChance(pMessenger, pOther))) >= d;
}
