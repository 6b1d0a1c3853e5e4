// The warrior monks of the Yarv and Jusk editions: nation 2's monks come out of the castles of
// strong faith and fall on the armies at war with them that stand near (see WorldArmy.h).
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/AutoBattleResult.h"

namespace
{
// Decides whether monks fall on this army and reckons the fight. CheckMonkAttack filters by
// edition, war and commander, then rolls for one castle after another; the first castle whose roll
// succeeds and whose reach holds this army goes to FightMonks, and the search ends. FightMonks
// sets the monks' strength against that of all the armies near, reports this army's part through
// the optional pointers and lowers the castle's faith share. Neither method takes soldiers from
// the army, so applying the losses is left to the caller.
constexpr int32_t MONK_NATION_ID = 2;
// The monks' home castle: while it is their capital they come out in full strength.
constexpr int32_t MONK_HOME_CASTLE_ID = 3;
constexpr double HOME_STRENGTH = 1.0;
constexpr double AWAY_STRENGTH = 0.25;
// A commander with this trait is left alone by the monks.
constexpr DWORD TRAIT_MONKS_FRIEND = 0x4000000;
// The philosophy share whose faithful take up arms.
constexpr int32_t FAITH_SHARE = 1;
constexpr int32_t MONK_REACH_MOVE_TIME = 1125;
constexpr double MONKS_PER_PERSON = 1.5;
constexpr double FAITH_LOST_PER_LOSS = 0.25;

// The castle factor scales only the leadership part, so 0.25 remains as the base. Leadership 60
// with a castle factor of 1.0 gives 0.45 + 0.25 = 0.70.
double MonkFightLeaderFactor(const CPerson* pLeader, double dCastleFactor)
{
    if (!pLeader)
        return 0.25;
    return pLeader->GetLeadership(true) * 0.75 / 100.0 * dCastleFactor + 0.25;
}

bool IsMonkEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}
} // namespace

bool CWorldArmy::CheckMonkAttack(int32_t* pnSoldiersLost, double* pdLossFraction, double* pdStrengthFactor, bool* pbWon)
{
    if (!IsMonkEdition())
        return false;
    // This is the only output set when no attack comes; the others have meaning only after a
    // return of true.
    if (pdLossFraction)
        *pdLossFraction = 0.0;
    CNation* pOwn = GetNation();
    const CPerson* pCommander = GetCommander();
    CNation* pMonks = m_pCampaignData ? m_pCampaignData->FindNation(MONK_NATION_ID) : nullptr;
    // The test of pMonks also covers a null m_pCampaignData, which the loop below uses unchecked.
    if (!pMonks || !pOwn || !pOwn->IsAtWarWith(MONK_NATION_ID) || !pCommander ||
        (pCommander->GetTraitFlags() & TRAIT_MONKS_FRIEND) != 0)
        return false;
    const double q = pMonks->m_nCapitalID == MONK_HOME_CASTLE_ID ? HOME_STRENGTH : AWAY_STRENGTH;
    for (CCastle* pCastle : m_pCampaignData->m_CastleList)
    {
        const double h = pCastle->m_adPhilosophyShares[FAITH_SHARE];
        // The chance grows with the square of the share: 0.5 gives t = 50, and the roll must fall
        // below 2500 of 10000, about one in four. A share under 0.02 never passes.
        const auto t = static_cast<int32_t>(h * 100);
        if (MATH_RandomInRange(1, 10000, 0, __FILE__, __LINE__) >= t * t)
            continue;
        CWorldArmyList near;
        // The war relation is asked for the castle's present owner, whichever nation that is.
        m_pCampaignData->CollectArmiesInRange(pCastle->GetNationID(), RELATION_MASK_WAR, MONK_REACH_MOVE_TIME,
                                              pCastle->m_ptMapPosition, near);
        if (!near.Contains(this))
            continue;
        FightMonks(*pCastle, near, q, pnSoldiersLost, pdLossFraction, pdStrengthFactor, pbWon);
        return true;
    }
    return false;
}

void CWorldArmy::FightMonks(CCastle& castle, const CWorldArmyList& near, double q, int32_t* pnSoldiersLost,
                            double* pdLossFraction, double* pdStrengthFactor, bool* pbWon)
{
    const double h = castle.m_adPhilosophyShares[FAITH_SHARE];
    const int32_t a = near.GetTotalStrength(true, false);
    // A population of 10000 with half of it faithful gives 7500 at full strength and 1875 at a
    // quarter.
    const auto b = static_cast<int32_t>(castle.GetPopulation() * MONKS_PER_PERSON * q * h);
    CWorldArmyList own;
    own.Add(this);
    // The strength is that of all armies near, but the leadership is this army's alone.
    const double dAttacker = MonkFightLeaderFactor(own.GetSeniorCommander(), 1.0);
    const CPerson* pDefender = castle.GetGovernor();
    if (!pDefender && castle.m_pNation)
        pDefender = castle.m_pNation->GetRulerNoCheck();
    const double dDefender = MonkFightLeaderFactor(pDefender, castle.m_dCastleFactor);
    int32_t nLeftA = 0;
    int32_t nLeftB = 0;
    double dFactor = 1.0;
    double dInverse = 1.0;
    bool bWon = false;
    GAME_ResolveBattleLosses(a, b, dAttacker, dDefender, false, &nLeftA, &nLeftB, &dFactor, &dInverse, &bWon);
    if (pbWon)
        *pbWon = bWon;
    // This army bears the group's loss in proportion: 1000 of 5000 strength lost with 2000
    // soldiers gives 1000 * 2000 / 5001 = 399. The added 1 keeps the divisor above zero, and 64
    // bits hold the product.
    if (pnSoldiersLost)
        *pnSoldiersLost =
            static_cast<int32_t>(static_cast<int64_t>(a - nLeftA) * GetSoldiers(-1) / (static_cast<int64_t>(a) + 1));
    // A side of no strength loses nothing.
    if (pdLossFraction)
        *pdLossFraction = a > 0 ? static_cast<double>(a - nLeftA) / a : 0.0;
    if (pdStrengthFactor)
        *pdStrengthFactor = dFactor;
    const double dMonksLost = b > 0 ? static_cast<double>(b - nLeftB) / b : 0.0;
    // Monks who lose half their strength cost the castle 0.125 of faith share.
    if (dMonksLost > 0.0)
        castle.AdjustPhilosophyShare(FAITH_SHARE, -FAITH_LOST_PER_LOSS * dMonksLost);
}
