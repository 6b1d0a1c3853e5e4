// Who owns and runs a castle, its base output with the edition, game-type and philosophy factors,
// the leader, government and tax factors, and the move times from a castle to a map point.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/CastleMoveTime.h"

#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The game-type bits of the edition flag word that the campaign's difficulty sets.
constexpr DWORD GAME_TYPE_FLAG_4 = 0x4;
constexpr DWORD GAME_TYPE_FLAG_8 = 0x8;
// GetMoveTurnsTo divides a path cost by this and rounds: a cost of 40 is 2.67 and becomes 3 turns.
constexpr double MOVE_COST_PER_TURN = 15.0;
} // namespace

void CCastle::SetOwner(int32_t nNationID, CNation* pNation)
{
    m_pNation = pNation;
    // A null nation stores -1 whatever id was passed, so the id and the pointer agree on whether
    // there is an owner.
    m_nOwnerNationID = pNation ? nNationID : -1;
}

bool CCastle::IsComputerControlled() const
{
    if ((m_dwFlags & CASTLE_FLAGS_COMPUTER) != 0)
        return true;
    // Without a campaign a castle counts as computer run. With one, so does a castle whose nation
    // is not the player's, even when its flag is clear.
    return !m_pCampaignData || GetNationID() != m_pCampaignData->GetPlayerNationID();
}

bool CCastle::IsCapital() const
{
    // A true result also proves that the nation and the campaign are set; GetLeader and
    // IsGovernorOrRuler use the campaign pointer on the strength of it.
    return m_pNation && m_pCampaignData && m_pCampaignData->GetNationCapitalID(m_nOwnerNationID) == m_nCastleID;
}

void CCastle::SetControlBits(DWORD dwBits)
{
    // Role and computer bits are replaced as a group, other flags survive. dwBits is not masked,
    // so a foreign bit passed in is set too, and cannot be cleared this way.
    m_dwFlags = dwBits | (m_dwFlags & ~(CASTLE_FLAGS_ROLE | CASTLE_FLAGS_COMPUTER));
}

bool CCastle::MatchesRelation(int32_t nNationID, int32_t nRelationMask, int32_t& nOutMask, int32_t nOtherNationID) const
{
    nOutMask = 0;
    if (!m_pNation || nNationID == -1 || !m_pCampaignData)
        return false;
    // -1 as the other nation means the castle's owner.
    const int32_t nLevel =
        m_pCampaignData->GetRelationLevel(nNationID, nOtherNationID != -1 ? nOtherNationID : m_nOwnerNationID);
    // The level is a bit position: level 2 against a mask of 6 matches and puts 4 into nOutMask.
    // The range check comes first because a negative shift is undefined.
    if (nLevel >= 0 && nLevel <= 6 && (nRelationMask & (1 << nLevel)) != 0)
        nOutMask |= 1 << nLevel;
    return nOutMask != 0;
}

void CCastle::SetGovernor(int32_t nPersonID)
{
    if (nPersonID == -1 || !m_pCampaignData)
    {
        m_pGovernor = nullptr;
        m_nGovernorID = -1;
        return;
    }
    m_pGovernor = m_pCampaignData->FindPerson(nPersonID);
    // An id the campaign does not find leaves the castle without a governor, so the stored id
    // never names a person the pointer lacks.
    m_nGovernorID = m_pGovernor ? nPersonID : -1;
    // In an owned castle the new governor is put under the nation's prime minister. The previous
    // governor's record is not touched.
    if (m_pGovernor && HasCampaignOwner())
        m_pGovernor->m_nCommanderID = m_pCampaignData->GetPrimeMinisterID(m_nOwnerNationID);
}

int32_t CCastle::GetGovernorID(bool bOnlyAvailable) const
{
    if (!m_pGovernor)
        return -1;
    if (bOnlyAvailable && !m_pGovernor->IsActiveAdult())
        return -1;
    return m_pGovernor->GetID();
}

bool CCastle::IsGovernorOrRuler(int32_t nPersonID) const
{
    if (nPersonID == -1)
        return false;
    // In the capital the ruler alone counts, even if m_pGovernor is somebody else.
    if (IsCapital())
    {
        const CPerson* pRuler = m_pCampaignData->GetNationRuler(m_nOwnerNationID, false);
        return pRuler && pRuler->GetID() == nPersonID;
    }
    return m_pGovernor && m_pGovernor->GetID() == nPersonID;
}

CPerson* CCastle::GetLeader() const
{
    if (IsCapital())
        return m_pCampaignData->GetNationRuler(m_nOwnerNationID, false);
    return m_pGovernor;
}

double CCastle::GetBaseOutput(int32_t nCategory) const
{
    // A siege overrides the rest: the result is tiny but above zero for every category, even one
    // out of range.
    if ((m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0)
        return 0.00001;
    const EEdition edition = GAME_GetEdition();
    double f = edition == EDITION_CIRN || edition == EDITION_BEXA ? 1.0 : 0.3;
    const bool bOwnerComputer = HasCampaignOwner() && m_pCampaignData->IsNationComputerControlled(m_nOwnerNationID);
    // These factors replace the edition's factor instead of multiplying it, and bit 8 wins over
    // bit 4. A castle without a campaign owner counts as not computer controlled, so bit 8 gives
    // it 1.5.
    if ((g_dwEditionFlags & GAME_TYPE_FLAG_8) != 0)
        f = bOwnerComputer ? 0.45 : 1.5;
    else if ((g_dwEditionFlags & GAME_TYPE_FLAG_4) != 0 && HasCampaignOwner() && !bOwnerComputer)
        f = 0.45;
    if (edition == EDITION_YARV || edition == EDITION_DOLV || edition == EDITION_JUSK)
    {
        // 0.5 is the neutral share, since 0.75 + 0.5 * 0.5 is exactly 1. A share of 0.7 gives 1.1.
        double s = 0.5;
        if (m_nPhilosophy == 0 || m_nPhilosophy == 2)
            s = m_adPhilosophyShares[0];
        else if (m_nPhilosophy == 1)
            s = m_adPhilosophyShares[1];
        if (nCategory == 1 || nCategory == 3)
            f *= 0.75 + 0.5 * s;
        else if (nCategory == 4)
            f *= 0.9 + m_adPhilosophyShares[2];
    }
    // The array follows the category numbers, not the member names: categories 0 and 1 read
    // m_dBaseOutput1 and m_dBaseOutput0, and 3 and 4 are crossed likewise.
    const double adBase[6] = {m_Resource.m_dBaseOutput1, m_Resource.m_dBaseOutput0, m_Resource.m_dBaseOutput2,
                              m_Resource.m_dBaseOutput4, m_Resource.m_dBaseOutput3, m_Resource.m_dBaseSupplyOutput};
    return nCategory >= 0 && nCategory <= 5 ? f * m_dOutputFactor * adBase[nCategory] : 1.0;
}

double CCastle::GetLeaderFactor(const CPerson* pPerson, int32_t nCategory)
{
    if (!pPerson)
        return 0.0;
    // A leader who is not an active adult still counts for a quarter: a skill of 80 gives 2.0 when
    // active and 0.5 otherwise.
    const double dAvailability = pPerson->IsActiveAdult() ? 1.0 : 0.25;
    if (nCategory == CASTLE_CATEGORY_SUPPLIES)
        return dAvailability * pPerson->m_nPoliticalSkill / 40.0;
    const int32_t nType = GetCategoryDivisionType(nCategory);
    return nType < 0 ? 0.0 : dAvailability * pPerson->GetDivisionTypeSkill(nType) / 40.0;
}

double CCastle::GetGovernmentFactor(int32_t nCategory, int32_t nMode) const
{
    const double g = m_pGovernor ? m_pGovernor->m_nPoliticalSkill / 100.0 : 0.0;
    // Mode 32 asks for the governor's part alone, before the floor of 0.1 and the ruler's factor
    // come in.
    if (nMode == 32)
        return g;
    const double c = 0.9 * g + 0.1;
    const double d = HasCampaignOwner() ? m_pCampaignData->GetRulerPoliticalFactor(m_nOwnerNationID, nCategory) : 0.01;
    // The weights add up to 1, and the product term rewards having both: c = 0.82 with d = 0.5
    // gives 0.075 + 0.123 + 0.287 = 0.485.
    return 0.15 * d + 0.15 * c + 0.7 * c * d;
}

double CCastle::GetTaxRelief() const
{
    const double dNational = HasCampaignOwner() ? m_pCampaignData->GetNationalTaxRate(m_nOwnerNationID) : 0.0;
    const double t = std::clamp(dNational + m_dLocalTaxRate, 0.0, 1.0);
    // The first 15 percent of tax cost nothing: a total of 0.25 gives 0.9, and the full rate of 1
    // leaves 0.15.
    return t <= 0.15 ? 1.0 : 1.0 - (t - 0.15);
}

void CCastle::AdjustPhilosophyShare(int32_t nIndex, double dChange)
{
    if (nIndex < 0 || nIndex > 2)
        return;
    const double dOld = m_adPhilosophyShares[nIndex];
    // The change is relative. Shares 0.5, 0.3, 0.2 with a change of 0.2 give 0.6, and the others
    // shrink by 0.4 / 0.5 to 0.24 and 0.16.
    const double dNew = dOld * (1.0 + dChange);
    m_adPhilosophyShares[nIndex] = dNew;
    // A share of 1 leaves nothing to scale the others by: they keep their values.
    if (dOld < 1.0)
        for (int32_t i = 0; i < 3; ++i)
            if (i != nIndex)
                m_adPhilosophyShares[i] *= (1.0 - dNew) / (1.0 - dOld);
    m_adPhilosophyShares[nIndex] = std::clamp(dNew, 0.0, 1.0);
}

void CCastle::AdjustShare(int32_t nIndex, double dAmount)
{
    if (nIndex < 0 || nIndex > 2)
        return;
    // Unlike AdjustPhilosophyShare, the share is clamped before the others are scaled by their
    // real sum, so the three add up to 1 afterwards even if they did not before.
    const double dNew = std::clamp(m_adPhilosophyShares[nIndex] * (1.0 + dAmount), 0.0, 1.0);
    m_adPhilosophyShares[nIndex] = dNew;
    const int32_t a = (nIndex + 1) % 3;
    const int32_t b = (nIndex + 2) % 3;
    const double dOthers = m_adPhilosophyShares[a] + m_adPhilosophyShares[b];
    if (dOthers > 0.0)
    {
        m_adPhilosophyShares[a] *= (1.0 - dNew) / dOthers;
        m_adPhilosophyShares[b] *= (1.0 - dNew) / dOthers;
    }
    else
    {
        // With both others at zero there is no ratio to keep, so they split the rest: a new share
        // of 0.6 gives 0.2 each.
        m_adPhilosophyShares[a] = (1.0 - dNew) / 2.0;
        m_adPhilosophyShares[b] = (1.0 - dNew) / 2.0;
    }
}

int32_t CCastle::GetMoveCost(int32_t nCastleID, const CPoint2i& pt) const
{
    return m_pCampaignData ? m_pCampaignData->GetMoveCost(nCastleID, pt) : 0;
}

int32_t CCastle::GetMoveTimeTo(const CCastle& from, const CPoint2i& pt) const
{
    // The product is formed in 64 bits and then clamped, so a very large cost cannot overflow.
    return CASTLE_ClampToInt(int64_t{GetMoveCost(from.m_nCastleID, pt)} * MOVE_TIME_PER_COST);
}

int32_t CCastle::GetMoveTimeFrom(const CCastle& from) const
{
    return GetMoveTimeTo(from, m_ptMapPosition);
}

int32_t CCastle::GetMoveTimeBetween(const CPoint2i& a, const CPoint2i& b) const
{
    // The campaign is needed here to find the castle at the first point, before GetMoveCost makes
    // its own check.
    if (!m_pCampaignData)
        return 0;
    return CASTLE_ClampToInt(int64_t{GetMoveCost(m_pCampaignData->GetCastleAt(a), b)} * MOVE_TIME_PER_COST);
}

int32_t CCastle::GetMoveTurnsTo(const CCastle& from, const CPoint2i& pt) const
{
    const EEdition edition = GAME_GetEdition();
    // These two editions report no turns at all, whatever the distance.
    if (edition == EDITION_YARV || edition == EDITION_BEXA)
        return 0;
    return MATH_Round(GetMoveCost(from.m_nCastleID, pt) / MOVE_COST_PER_TURN);
}

int32_t CCastle::GetMoveTurnsBetween(const CPoint2i& a, const CPoint2i& b) const
{
    // Without a castle near the first point there is no way to measure: no turns.
    const CCastle* pNearest = m_pCampaignData ? m_pCampaignData->GetCastleList().FindNearest(a) : nullptr;
    return pNearest ? GetMoveTurnsTo(*pNearest, b) : 0;
}
