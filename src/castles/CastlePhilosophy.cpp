// The three philosophy shares of a castle's people: each turn they drift toward the ruler's
// philosophy, within caps that the philosophy sets, and two of them spread to the castles nearby.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The nation whose people all lean to the second philosophy.
constexpr int32_t SECOND_PHILOSOPHY_NATION = 2;
constexpr DWORD STORY_FLAG_TIGHT_CAPS = 0x80;
constexpr int32_t SPREAD_RANGE = 2700;
constexpr int32_t ANY_RELATION = 127;
constexpr double SPREAD_SHARE = 0.02;
constexpr double MIN_SHARE = 0.005;
} // namespace

void CCastle::UpdatePhilosophyShares()
{
    // Read before the philosophy can change below, as the later test for slow growth compares
    // against this value.
    const double dOld = m_nPhilosophy >= 0 && m_nPhilosophy <= 2 ? m_adPhilosophyShares[m_nPhilosophy] : 0.0;
    const bool bSecondNation = GetNationID() == SECOND_PHILOSOPHY_NATION;
    const bool bSecondExists = m_pCampaignData && m_pCampaignData->FindNation(SECOND_PHILOSOPHY_NATION) != nullptr;
    // The second nation ignores its ruler's philosophy. Elsewhere a castle without a ruler keeps
    // the philosophy it had.
    if (bSecondNation)
        m_nPhilosophy = 1;
    else if (const CPerson* pRuler =
                 HasCampaignOwner() ? m_pCampaignData->GetNationRuler(m_nOwnerNationID, false) : nullptr)
        m_nPhilosophy = pRuler->m_nPhilosophy;
    const int32_t f = m_nPhilosophy;

    double adCaps[3] = {1.0, 1.0, 1.0};
    if (f == 1 || bSecondNation)
    {
        adCaps[0] = 0.5;
        adCaps[2] = 0.1;
    }
    else if (f == 0)
    {
        const bool bTight = m_pCampaignData && (m_pCampaignData->GetStoryEventFlags2() & STORY_FLAG_TIGHT_CAPS) != 0;
        adCaps[1] = bTight ? 0.1 : 0.2;
        adCaps[2] = 0.1;
    }
    else if (f == 2)
        adCaps[1] = adCaps[2] = 0.25;
    // Comes last so that it overrides the cap chosen by philosophy for these two castles.
    if (m_nCastleID == 4 || m_nCastleID == 5)
        adCaps[2] = 0.25;

    CCastleList nearby;
    if (m_pCampaignData)
        m_pCampaignData->GetCastleList().CollectWithinMoveTime(m_ptMapPosition, &nearby, ANY_RELATION, SPREAD_RANGE,
                                                               -1);
    for (int32_t i = 0; i < 3; ++i)
    {
        double& dShare = m_adPhilosophyShares[i];
        if (dShare >= adCaps[i] || (i == 1 && !bSecondExists))
        {
            dShare = adCaps[i];
            continue;
        }
        dShare = std::max(dShare, MIN_SHARE);
        // The ruler's philosophy grows by about 3 percent of itself, so 0.40 becomes about 0.412.
        // The others move by half a percent up or down, or stay.
        if (i == f)
            dShare += dShare * MATH_RandomGaussian(0.03, 0.0015, 0, __FILE__, __LINE__, true, 0.021, 0.039);
        else
            dShare += dShare * 0.005 * MATH_RandomInRange(-1, 1, 0, __FILE__, __LINE__);
        // Neighbours receive 2 percent of the share as just updated. Nothing caps or rescales them
        // here; that waits for their own update.
        for (CCastle* pOther : nearby)
        {
            if (i == 2 && !(pOther->GetNationID() == SECOND_PHILOSOPHY_NATION && pOther->m_nCastleID == m_nCastleID))
                pOther->m_adPhilosophyShares[2] += SPREAD_SHARE * m_adPhilosophyShares[2];
            if (i == 1 && pOther != this)
                pOther->m_adPhilosophyShares[1] += SPREAD_SHARE * m_adPhilosophyShares[1];
        }
    }
    nearby.RemoveAll(false);

    // Guarantees progress while a share is small: 0.20 growing to 0.206 gains less than 0.01 and
    // is lifted to 0.216.
    if (f >= 0 && f <= 1 && m_adPhilosophyShares[f] - dOld < 0.01 && m_adPhilosophyShares[f] < 1.0)
        m_adPhilosophyShares[f] += 0.01;
    // Shares that sum to nothing (a damaged record) are left as they are, not divided by 0.
    const double dSum = m_adPhilosophyShares[0] + m_adPhilosophyShares[1] + m_adPhilosophyShares[2];
    if (dSum > 0.0)
        for (double& dShare : m_adPhilosophyShares)
            dShare /= dSum;
}

void CCastle::HoldOutputFactor()
{
    // Written as a negated comparison so that a NaN, which fails every comparison, is reset along
    // with negative values. A factor of 0 is kept.
    if (!(m_dOutputFactor >= 0.0))
        m_dOutputFactor = 1.0;
    m_dOutputFactor = std::min(m_dOutputFactor, MAX_OUTPUT_FACTOR);
}
