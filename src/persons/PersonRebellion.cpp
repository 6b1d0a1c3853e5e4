// Whether a person may rebel against his nation, and how readily he follows a rebel leader.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonWorld.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// A campaign of this many nations takes no more rebels.
constexpr int32_t MAX_NATIONS = 12;
} // namespace

bool CPerson::IsCastleSafeFromRebellion() const
{
    CPersonWorld* pWorld = GetWorld();
    if (pWorld->GetCapitalID(m_nNationID) != m_nBaseCityID)
        return false;
    return pWorld->GetNationCastleCount(m_nNationID) <= 1 || pWorld->CountWeakerGovernors(m_nNationID, *this) <= 1;
}

bool CPerson::IsSafeFromRebellion(int32_t nLoyaltyLimit, bool bOfficialsOnly) const
{
    if (bOfficialsOnly && (m_dwJob & PERSON_JOB_MASK_OFFICIALS) == 0)
        return true;
    CPersonWorld* pWorld = GetWorld();
    if (m_nLoyalty > nLoyaltyLimit || m_nHonour > 95 || !pWorld || pWorld->GetNationCount() >= MAX_NATIONS ||
        !m_pBaseCity)
        return true;
    return IsCastleSafeFromRebellion();
}

bool CPerson::CanRebel(int32_t nLoyaltyLimit) const
{
    return !IsSafeFromRebellion(nLoyaltyLimit, true);
}

int32_t CPerson::GetChancesToJoinRebel(const CPerson* pLeader, int32_t, float fBonus) const
{
    if (pLeader == this)
        return 100;
    if (!CanRebel(89) && fBonus <= 0.0f)
        return 0;
    CPersonWorld* pWorld = GetWorld();
    // A nation without a ruler present leaves nobody to rebel against: neutral, no chance.
    const CPerson* pRuler = pWorld && m_nNationID != -1 ? pWorld->GetRuler(m_nNationID, true) : nullptr;
    if (!pRuler || !pLeader)
        return 0;
    const double dFollow =
        std::min(static_cast<double>(pLeader->m_nPopularity) / (pRuler->GetPopularity() + m_nPopularity + 1), 10.0);
    const double dRebel = (90 - m_nLoyalty) * 3.0 / 90.0 * (fBonus + 1.0);
    const double dDistance = std::min(pWorld->GetMoveCostToCapital(m_nBaseCityID, m_nNationID) * 0.01, 1.0);
    const double dTotal = std::max(dDistance, 0.0) * std::max(dFollow, 0.0) * std::max(dRebel, 0.0);
    LOG_Message(100,
                "GetChancesToJoinRebel(personid%d): total:%f, followcontribution:%f, rebelcontribution:%f, "
                "distcontribution:%f, partybonuscontribution:%d\n",
                m_nID, dTotal, dFollow, dRebel, dDistance, 0);
    return std::min(MATH_Round(dTotal * 100), 100);
}

bool CPerson::DecideToJoinRebel(const CPerson* pLeader, int32_t nRebelStrength, int32_t nLoyalStrength,
                                int32_t nPassed) const
{
    if (pLeader == this)
        return true;
    if (m_nHonour >= 90)
        return false;
    const double dShare = nRebelStrength + nLoyalStrength > 0
                              ? static_cast<double>(nRebelStrength) / (nRebelStrength + nLoyalStrength)
                              : 0.0;
    const int32_t s = static_cast<int32_t>((dShare + m_fBoldness) * 100 * 0.5);
    const int32_t p = GetChancesToJoinRebel(pLeader, nPassed, 0.0f);
    if (p > 99)
        return true;
    if (p <= 0)
        return false;
    if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > p)
        return false;
    return m_nIntelligence < 25 || m_nHonour + s > 100;
}
