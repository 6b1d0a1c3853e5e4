// Stance choice: which stance a computer army fights under, from the sector tallies, its
// commander's aggressiveness and its plan mode, and the role word that each division gets for it.
#include "army/Army.h"

#include "army/ArmyPlanTests.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <array>
#include <climits>
#include <utility>

namespace
{
// Role words of a division.
constexpr DWORD ROLE_KEEP_SECTOR = 0x8;
constexpr DWORD ROLE_GROUP01 = 0x20;
constexpr DWORD ROLE_GROUP45 = 0x40;
constexpr DWORD ROLE_GROUP23 = 0x80;
constexpr DWORD ROLE_GENERAL = 0x100;
constexpr DWORD ROLE_TOO_WEAK = 0x200;
// Role words overlap: this one contains the bit of ROLE_KEEP_SECTOR, and ROLE_RESERVE contains
// those of ROLE_GENERAL and ROLE_SET_APART. A test of a single bit therefore also matches the
// combined words.
constexpr DWORD ROLE_REINFORCEMENT = 0x808;
constexpr DWORD ROLE_RESERVE = 0x4101;
constexpr DWORD ROLE_SET_APART = 0x1;
constexpr DWORD ROLE_BUSY = 0x1000;

// Army flags: a reserve is kept whatever happens; no reserves for the rest of the battle.
constexpr DWORD ARMY_FLAG_ALWAYS_RESERVE = 0x2;
constexpr DWORD ARMY_FLAG_NO_RESERVES = 0x4;

constexpr int32_t ATTACK_STANCES = 0x3fe;
constexpr double MIN_GROUP_STRENGTH = 0.35;
constexpr int32_t NATION_ALL_OUT = 7;

// The chance in the reserve draw that the army gives up its reserves, by the commander's rating.
int32_t GetReserveGiveUpChance(int32_t nRating)
{
    // Each limit belongs to the band above it: a rating of 39 gives 1, 40 gives 3 and 90 gives 30.
    // How the number is used depends on the plan mode, see GetReserveCount.
    if (nRating < 40)
        return 1;
    if (nRating < 60)
        return 3;
    if (nRating < 80)
        return 5;
    if (nRating < 90)
        return 10;
    return 30;
}

int32_t NewFormationMask(int32_t nStance, int32_t nCurrent)
{
    // Stances 0x4 to 0x200 map to the same bit shifted left by 10, but 0x400 and 0x800 shift by
    // 19, so one shift cannot replace the table. Any other stance keeps the mask the army already
    // has.
    switch (nStance)
    {
    case 0x4:
        return 0x1000;
    case 0x8:
        return 0x2000;
    case 0x10:
        return 0x4000;
    case 0x20:
        return 0x8000;
    case 0x40:
        return 0x10000;
    case 0x80:
        return 0x20000;
    case 0x100:
        return 0x40000;
    case 0x200:
        return 0x80000;
    case 0x400:
        return 0x20000000;
    case 0x800:
        return 0x40000000;
    default:
        return nCurrent;
    }
}

bool IsWithinDivisionRange(const CDivision* pDivision, int32_t nFirst, int32_t nLast)
{
    return pDivision->m_nDivNo >= nFirst && pDivision->m_nDivNo <= nLast;
}
} // namespace

// --- The stance switch ---

void CArmy::UpdateStance()
{
    // A plan mode not listed below keeps STANCE_NONE, which ApplyStance treats as grouping the
    // divisions by where they stand.
    int32_t nStance = STANCE_NONE;
    switch (m_nAIPlanMode)
    {
    case AIPLAN_DEPLOY:
    case AIPLAN_FORMATION:
        nStance = ChooseStanceEarly();
        break;
    case AIPLAN_STANCE:
    case AIPLAN_CASTLE_DEFEND:
    case AIPLAN_CASTLE_ATTACK:
        nStance = ChooseStance();
        break;
    default:
        break;
    }
    const bool bCastleMode = m_nAIPlanMode == AIPLAN_CASTLE_DEFEND || m_nAIPlanMode == AIPLAN_CASTLE_ATTACK;
    // The switch runs a nested UpdateStance under AIPLAN_STANCE, where bCastleMode is false, so it
    // goes one level deep. Afterwards this outer call goes on with its own nStance, and that is
    // the stance, role words and mask that remain. The comparison with m_nStance makes the switch
    // happen on a change of stance, not on a repeat.
    if (bCastleMode && (nStance == STANCE_ALL_OUT || nStance == STANCE_ENGAGE_NEAREST) && nStance != m_nStance)
        SwitchToStancePlan();
    // In a castle battle a division still held by the castle order that sent it against a wall,
    // gate or structure keeps its word (a division is held 500 steps on its way up a wall): a role
    // would free it on its way, or make it a reserve that others move, and the next run of the
    // castle behaviour would send it elsewhere.
    // (A table of the army's divisions on the stack: the stance is weighed during the fight.)
    std::array<std::pair<CDivision*, DWORD>, MAX_DIVISIONS> aHeld{};
    size_t nHeld = 0;
    for (CDivision* pDivision : m_DivList)
        if (nHeld < aHeld.size() && IsHeldByCastleOrder(*pDivision))
            aHeld[nHeld++] = {pDivision, pDivision->m_dwStatusFlags};
    // ApplyStance overwrites whole status words, so the held ones must be copied before it and put
    // back after it.
    ApplyStance(nStance);
    for (size_t i = 0; i < nHeld; ++i)
        aHeld[i].first->m_dwStatusFlags = aHeld[i].second;
    // Stored after the choice because AdjustScoreByStance and the comparison above need the
    // previous stance.
    m_nStance = nStance;
    m_nFormationMask = NewFormationMask(nStance, m_nFormationMask);
}

void CArmy::SwitchToStancePlan()
{
    // The mode has to change before UpdateStance is called: in a castle mode the nested call could
    // choose an all-out stance again and come back here.
    ClearDivisionAIHolds();
    m_nAIPlanMode = AIPLAN_STANCE;
    UpdateStance();
}

int32_t CArmy::ChooseStanceEarly()
{
    // A holding formation defends through frame 7200 while unengaged, but through frame 3600 once
    // engaged. At frame 5000 an unengaged army still defends and an engaged one makes the ordinary
    // choice.
    if (IsHoldingFormationType(m_nArmyFormationType) && g_nFrame <= 7200 && (!m_bEngaged || g_nFrame <= 3600))
        return STANCE_DEFEND;
    return ChooseStance();
}

CArmy::SStanceShares CArmy::GetStanceShares() const
{
    // Both copies of each tally, plus 2 so that an empty block has a share.
    auto own = [this](int32_t b0, int32_t b1, int32_t r0, int32_t r1)
    { return SumSectorTallies(m_aSectorOwnStrength, m_aSectorOwnStrengthCopy, b0, b1, r0, r1) + 2; };
    auto enemy = [this](int32_t b0, int32_t b1, int32_t r0, int32_t r1)
    { return SumSectorTallies(m_aSectorEnemyStrength, m_aSectorEnemyStrengthCopy, b0, b1, r0, r1) + 2; };
    // The three band pairs are summed over the full depth, while the rear (rows 0 and 1) and the
    // far rows (10 and 11) are summed over the full front. A sector in those rows thus counts in
    // two shares.
    const int64_t nP01 = own(0, 1, 0, 11), nP23 = own(2, 3, 0, 11), nP45 = own(4, 5, 0, 11);
    const int64_t nR01 = own(0, 5, 0, 1);
    int64_t nR1011 = own(0, 5, 10, 11);
    const int64_t nQ01 = enemy(0, 1, 0, 11), nQ23 = enemy(2, 3, 0, 11), nQ45 = enemy(4, 5, 0, 11);
    const int64_t nQR01 = enemy(0, 5, 0, 1), nQR1011 = enemy(0, 5, 10, 11);
    // Reinforcements that have entered off the field count for the far rows.
    if (m_nReinforcementStrength > 500 && m_nAILevel > 1)
        nR1011 += static_cast<int64_t>(0.8 * m_nReinforcementStrength);
    // An aggressiveness of 0.5 gives k = 1 and leaves the shares as they are; a higher one
    // inflates them, so a share can pass 1.
    const float k = GetGeneralAggressiveness() + 0.5f;
    // With k = 1, tallies of 300 against 100 become 302 and 102, a share of about 0.75. An empty
    // block is 2 against 2, a share of 0.5 instead of a division by zero.
    auto share = [k](int64_t nOwn, int64_t nEnemy)
    { return k * static_cast<float>(nOwn) / static_cast<float>(nOwn + nEnemy); };
    SStanceShares shares;
    shares.r01 = share(nP01, nQ01);
    shares.r23 = share(nP23, nQ23);
    shares.r45 = share(nP45, nQ45);
    shares.rRear = share(nR01, nQR01);
    shares.rFar = share(nR1011, nQR1011);
    return shares;
}

int64_t CArmy::SumSectorTallies(const int32_t* pTally, const int32_t* pCopy, int32_t nBandFrom, int32_t nBandTo,
                                int32_t nRowFrom, int32_t nRowTo)
{
    // The index must match the band-major layout of the sector arrays. The ranges are inclusive
    // and not clamped, so callers have to stay within bands 0 to 5 and rows 0 to 11. A null pCopy
    // sums the one tally alone.
    int64_t nSum = 0;
    for (int32_t nBand = nBandFrom; nBand <= nBandTo; ++nBand)
        for (int32_t nRow = nRowFrom; nRow <= nRowTo; ++nRow)
        {
            const int32_t nSector = nBand * SECTOR_ROWS + nRow;
            nSum += pTally[nSector] + (pCopy ? pCopy[nSector] : 0);
        }
    return nSum;
}

float CArmy::AdjustScoreByStance(SStanceShares& s, float g) const
{
    // Changes the shares in place and returns the new score, both weighted by the stance now in
    // force. The factors mostly push the numbers toward the side of the limits in ChooseStance and
    // ChooseAttackStance that picks the same stance again.
    switch (m_nStance)
    {
    case STANCE_ALL_OUT:
    case STANCE_ENGAGE_NEAREST:
        return g * 1.2f;
    case STANCE_CENTRE:
        if (s.r01 > 0.6f)
            s.r01 *= 0.8f;
        if (s.r45 > 0.6f)
            s.r45 *= 0.8f;
        // A centre share of 0.55 becomes 0.66 and passes the 0.6 limit for STANCE_CENTRE, while a
        // flank share of 0.7 drops to 0.56 and no longer rules the centre out.
        if (s.r23 < 0.6f)
            s.r23 *= 1.2f;
        return g < 0.5f ? g * 1.2f : g;
    case STANCE_FLANK01:
    case STANCE_FLANK45:
        (m_nStance == STANCE_FLANK01 ? s.r01 : s.r45) *= 1.2f;
        if (g < 0.5f)
            return g * 1.2f;
        // A score of 0.7 becomes 0.56, back under the 0.6 above which ChooseAttackStance prefers
        // the strong form of the flank stance.
        return g > 0.6f ? g * 0.8f : g;
    case STANCE_STRONG_FLANK01:
    case STANCE_STRONG_FLANK45:
        (m_nStance == STANCE_STRONG_FLANK01 ? s.r01 : s.r45) *= 1.2f;
        // The reverse of the plain flank stances: 0.55 becomes 0.66, which keeps the strong form.
        return g < 0.6f ? g * 1.2f : g;
    case STANCE_DEFEND:
        return g * 0.8f;
    default:
        return g;
    }
}

void CArmy::GetStanceThresholds(float& fCautious, float& fAllOut) const
{
    // A score up to fCautious leads to the cautious choice and one above fAllOut to an all-out
    // attack. A castle defender thus needs more than 0.8 to come out, while a castle attacker
    // holds back at 0.2 or less.
    switch (m_nAIPlanMode)
    {
    case AIPLAN_DEPLOY:
    case AIPLAN_FORMATION:
        fCautious = 0.6f, fAllOut = 0.88f;
        break;
    case AIPLAN_STANCE:
        fCautious = 0.6f, fAllOut = 0.85f;
        break;
    case AIPLAN_CASTLE_DEFEND:
        fCautious = 0.8f, fAllOut = 0.88f;
        break;
    case AIPLAN_CASTLE_ATTACK:
        fCautious = 0.2f, fAllOut = 0.9f;
        break;
    default:
        fCautious = 0.6f, fAllOut = 0.9f;
        break;
    }
}

int32_t CArmy::ChooseStance()
{
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) && m_nNationID == NATION_ALL_OUT)
        return STANCE_ALL_OUT;
    // These early returns come before any random draw or tally. A single hostile division left is
    // simply hunted down, whatever the shares say.
    if (GetEnemyDivisionCount() <= 1 && m_nDivisionCount >= 1)
        return STANCE_ENGAGE_NEAREST;
    const bool bCastleMode = m_nAIPlanMode == AIPLAN_CASTLE_DEFEND || m_nAIPlanMode == AIPLAN_CASTLE_ATTACK;
    if (m_nAILevel < 1 && !bCastleMode && !IsHoldingFormationType(m_nArmyFormationType))
        return STANCE_ALL_OUT;
    // Drawn anew on each call, so near the limit bLate can differ from one call to the next. A
    // draw of 11 gives frame 3960: at frame 4000 the army is late, but with a draw of 12 (4320) it
    // is not.
    const int32_t r1 = MATH_RandomInRange(8, 15, 0, __FILE__, __LINE__);
    const bool bLate = g_nFrame > r1 * 360;
    SStanceShares s = GetStanceShares();
    const bool bObjective = HasAttackObjective();
    // Even rear and far shares of 0.5 add 0.2 in all, which the constant takes away again, so the
    // score equals the strength share. Shares of 0.8 and 0.9 raise it by 0.14.
    float g = m_fStrengthShare + s.rFar / 5.0f + s.rRear / 5.0f - 0.2f;
    g = AdjustScoreByStance(s, g);
    // One factor at most applies, and a castle battle takes precedence over the formation type.
    if (m_bCastleBattle)
        g *= 0.8f;
    else if (m_nArmyFormationType == FORMATION_TYPE_HOLD_A)
        g *= 0.7f;
    else if (m_nArmyFormationType == FORMATION_TYPE_HOLD_B)
        g *= 0.5f;
    // A bold army skips the cautious branch even with a low score. AdjustScoreByStance leaves rFar
    // and rRear untouched, so these are the shares as tallied.
    const bool bBold = (s.rFar > 0.5f && s.rRear > 0.75f) || bLate;
    float fCautious = 0.0f;
    float fAllOut = 0.0f;
    GetStanceThresholds(fCautious, fAllOut);
    // A fifth of the aggressiveness in percent: 0.5 gives 10, so draws of 1 to 9 below let a weak
    // army attack all the same. Without a leading commander it is 0 and every draw is cautious.
    const int32_t nAggression =
        IsCommanderLeading(m_pCommander) ? static_cast<int32_t>(m_pCommander->GetAggressiveness() * 100 * 0.2) : 0;
    // Under AIPLAN_STANCE this turns 0.6 into -0.15, so that hardly any score still counts as
    // cautious. The test that gathers divisions comes last and is skipped when a cheaper one
    // fails.
    if (m_nAILevel >= 3 && !HasPendingReinforcements() && IsStrongerInFarRowsWithReserves())
        fCautious -= 0.75f;
    if (g <= fCautious && !bBold)
    {
        const int32_t r2 = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
        if (r2 >= nAggression)
            return ChooseCautiousStance();
    }
    return ChooseAttackStance(s, g, fAllOut, bObjective);
}

bool CArmy::IsStrongerInFarRowsWithReserves()
{
    // Both calls append to the same list: living second-wave divisions, then the living main
    // divisions with 7 and 11 but without 0.
    CDivList reserves;
    GetReinforcementsSecondWave(reserves, true, true, true);
    GetMainDivisions(reserves, true, true, false);
    int32_t nExtra = 0;
    for (const CDivision* pDivision : reserves)
        nExtra += pDivision->GetStrength(true, true);
    // The more aggressive the commander, the smaller the superiority asked for: 0.5 requires a
    // ratio above 1.33, 0.75 one above 1.0.
    return IsStrongerInFarRows(1.0 / (GetGeneralAggressiveness() + 0.25), nExtra);
}

int32_t CArmy::ChooseCautiousStance() const
{
    // Has to precede the plan variants, which can turn a cautious choice into an attack: variant 1
    // goes all out here, for example.
    if ((m_nAILevel >= 3 && HasPendingReinforcements()) || m_bCastleBattle)
        return STANCE_DEFEND;
    switch (m_nPlanVariant)
    {
    case 1:
        return STANCE_ALL_OUT;
    case 2:
        return STANCE_CENTRE;
    case 3:
        return STANCE_STRONG_FLANK45;
    case 4:
        return STANCE_STRONG_FLANK01;
    default:
        return STANCE_DEFEND;
    }
}

int32_t CArmy::ChooseAttackStance(const SStanceShares& s, float g, float fAllOut, bool bObjective)
{
    // Tested before the score, so even an overwhelming army goes for the nearest enemy once
    // HasAttackObjective finds nothing to take.
    if (!bObjective)
        return STANCE_ENGAGE_NEAREST;
    if (g > fAllOut)
        return STANCE_ALL_OUT;
    // Equal shares go to bands 4 and 5.
    const bool bFlank01 = s.r01 > s.r45;
    // The centre is considered when neither flank exceeds 0.6. One strong flank is enough to skip
    // it, even if r23 is higher still.
    if (s.r01 <= 0.6f && s.r45 <= 0.6f)
    {
        if (s.r23 > 0.6f)
            return STANCE_CENTRE;
        return bFlank01 ? STANCE_FLANK01 : STANCE_FLANK45;
    }
    // With r01 = 0.7 and r45 = 0.5, a score of 0.55 gives STANCE_FLANK01 and one of 0.65
    // STANCE_STRONG_FLANK01.
    if (g <= 0.6f)
        return bFlank01 ? STANCE_FLANK01 : STANCE_FLANK45;
    return bFlank01 ? STANCE_STRONG_FLANK01 : STANCE_STRONG_FLANK45;
}

// --- Role words ---

void CArmy::ApplyStance(int32_t nStance)
{
    if (nStance == STANCE_ENGAGE_NEAREST)
    {
        // Replaces the whole word of each division, the general's and the eliminated ones
        // included, so no earlier group or reserve role survives.
        for (CDivision* pDivision : m_DivList)
            pDivision->m_dwStatusFlags = ROLE_KEEP_SECTOR;
        return;
    }
    if (!IsGroupStance(nStance))
    {
        ApplyGroupsByPosition();
        return;
    }
    CDivList available;
    for (CDivision* pDivision : m_DivList)
    {
        // An eliminated division keeps its old word and counts toward neither the reserves nor the
        // groups.
        if (pDivision->m_bEliminated)
            continue;
        const int32_t nNo = pDivision->m_nDivNo;
        if (nNo >= FIRST_EXTRA_DIVISION)
            pDivision->m_dwStatusFlags = ROLE_REINFORCEMENT;
        else if (nNo == 0)
            pDivision->m_dwStatusFlags = ROLE_GENERAL;
        else if (pDivision->GetStrengthRatio(false) >= MIN_GROUP_STRENGTH)
        {
            pDivision->m_bFollowsFormation = true;
            // Its status word stays as it was until TakeReserves or AssignGroupsByLateralPosition
            // writes a new one. If GetStanceGroupSizes refuses the count, the old word remains.
            available.Add(pDivision);
        }
        else
            pDivision->m_dwStatusFlags = ROLE_TOO_WEAK;
    }
    const int32_t e01 = GetEnemyBandPressure(0), e23 = GetEnemyBandPressure(2), e45 = GetEnemyBandPressure(4);
    // Reserves leave the list first, and the group sizes are worked out from what remains: 9
    // divisions less 1 reserve are split as 8.
    TakeReserves(available, GetReserveCount(nStance, available.GetCount()));
    int32_t anSizes[3] = {};
    if (GetStanceGroupSizes(nStance, available.GetCount(), e01, e23, e45, anSizes))
        AssignGroupsByLateralPosition(available, anSizes);
}

bool CArmy::IsGroupStance(int32_t nStance)
{
    switch (nStance)
    {
    case STANCE_ALL_OUT:
    case STANCE_CENTRE:
    case STANCE_FLANK01:
    case STANCE_FLANK45:
    case STANCE_STRONG_FLANK01:
    case STANCE_STRONG_FLANK45:
    case STANCE_DEFEND:
        return true;
    default:
        return false;
    }
}

void CArmy::ApplyGroupsByPosition()
{
    // Unlike the group stances, this sets no sizes and keeps no reserves: each division joins the
    // group of the block it stands in. One outside all three blocks keeps its former word.
    const CRect2i flank01 = GetSectorRect(0, 1, 0, 7);
    const CRect2i centre = GetSectorRect(2, 3, 2, 7);
    const CRect2i flank45 = GetSectorRect(4, 5, 2, 7);
    for (CDivision* pDivision : m_DivList)
    {
        pDivision->m_bFollowsFormation = true;
        const int32_t nNo = pDivision->m_nDivNo;
        const CPoint2i position = pDivision->GetPosition();
        // The number tests come before the position tests, so reinforcements, 7, 11 and 0 get
        // their own word wherever they stand.
        if (nNo >= FIRST_EXTRA_DIVISION)
            pDivision->m_dwStatusFlags = ROLE_REINFORCEMENT;
        else if (nNo == 7 || nNo == 11)
            pDivision->m_dwStatusFlags = ROLE_SET_APART;
        else if (nNo == 0)
            pDivision->m_dwStatusFlags = ROLE_GENERAL;
        else if (flank01.Contains(position))
            pDivision->m_dwStatusFlags = ROLE_GROUP01 | ROLE_KEEP_SECTOR;
        else if (centre.Contains(position))
            pDivision->m_dwStatusFlags = ROLE_GROUP23 | ROLE_KEEP_SECTOR;
        else if (flank45.Contains(position))
            pDivision->m_dwStatusFlags = ROLE_GROUP45 | ROLE_KEEP_SECTOR;
    }
}

int32_t CArmy::GetEnemyBandPressure(int32_t nFirstBand) const
{
    // Sums two neighbouring bands over all rows, without the copy tally that GetStanceShares adds.
    // The results are compared with each other to place spare divisions, and bands without an
    // enemy give 1.
    return static_cast<int32_t>(
               SumSectorTallies(m_aSectorEnemyStrength, nullptr, nFirstBand, nFirstBand + 1, 0, SECTOR_ROWS - 1)) +
           1;
}

void CArmy::TakeReserves(CDivList& available, int32_t nReserves)
{
    // Zone 0 spans all bands of rows 0 and 1, the army's own rear, so the fallback below picks the
    // division standing closest to it.
    const CPoint2i centre = m_aZoneRects[0].GetCenter();
    for (int32_t nTaken = 0; nTaken < nReserves && !available.IsEmpty(); ++nTaken)
    {
        // Division 7 is preferred, then 11, and the distance decides when neither is in the list.
        // With two reserves and both present, both are taken.
        CDivision* pReserve = available.GetDivision(7, false, false);
        if (!pReserve)
            pReserve = available.GetDivision(11, false, false);
        if (!pReserve)
        {
            uint64_t nBest = UINT64_MAX;
            for (CDivision* pDivision : available)
            {
                const uint64_t nDistance = MATH_SquaredDistance(centre, pDivision->GetPosition());
                // The strict comparison lets the earlier division in the list win a tie.
                if (nDistance < nBest)
                    nBest = nDistance, pReserve = pDivision;
            }
        }
        // Must leave the list, or the group assignment that follows would overwrite the reserve
        // word.
        available.Remove(pReserve);
        pReserve->m_dwStatusFlags = ROLE_RESERVE;
    }
}

void CArmy::AssignGroupsByLateralPosition(CDivList& available, const int32_t anSizes[3])
{
    // Group order and the coordinate taken greatest first: the far side of the line comes first.
    enum
    {
        // The indexes of anSizes and ROLE_OF_GROUP: bands 0-1, centre, bands 4-5. All three have
        // to keep the same order.
        L,
        C,
        R
    };
    static constexpr DWORD ROLE_OF_GROUP[3] = {ROLE_GROUP01, ROLE_GROUP23, ROLE_GROUP45};
    // Since divisions are popped from the greatest coordinate down, the group at that end must
    // come first. Facing up or right, bands 4-5 lie there, so R leads; facing down or left it is
    // bands 0-1. Facing up with sizes 3, 2, 1, the division with the greatest x gets bands 4-5,
    // the next two the centre and the last three bands 0-1.
    int32_t aOrder[3] = {L, C, R};
    bool bByY = false;
    if (m_Orientation.IsNearlyEqual(COrientation(4, 1)))
        aOrder[0] = R, aOrder[2] = L, bByY = true;
    else if (m_Orientation.IsNearlyEqual(COrientation(4, 3)))
        bByY = true;
    else if (m_Orientation.IsNearlyEqual(COrientation(4, 0)))
        aOrder[0] = R, aOrder[2] = L;
    for (int32_t nGroup : aOrder)
        for (int32_t i = 0; i < anSizes[nGroup]; ++i)
        {
            CDivision* pDivision = bByY ? available.PopMaxY() : available.PopMaxX();
            // An exhausted list ends the whole assignment, not just the current group.
            if (!pDivision)
                return;
            pDivision->m_dwStatusFlags = ROLE_OF_GROUP[nGroup] | (pDivision->m_bBusy ? ROLE_BUSY : 0);
        }
}

// --- Group sizes ---

bool CArmy::GetStanceGroupSizes(int32_t nStance, int32_t n, int32_t e01, int32_t e23, int32_t e45, int32_t anSizes[3])
{
    // Cleared first, so a refused count or stance leaves zeros and not stale sizes.
    anSizes[0] = anSizes[1] = anSizes[2] = 0;
    if (n < 0)
        return false;
    if (nStance == STANCE_ALL_OUT)
    {
        SplitAllOut(n, e01, e23, e45, anSizes);
        return true;
    }
    // The size tables end at index 11 and each group is one decimal digit. The all-out split above
    // is plain arithmetic and has no such limit.
    if (n > 11)
        return false;
    const SBandPressure p{e01, e23, e45};
    int32_t nPacked = -1;
    switch (nStance)
    {
    case STANCE_FLANK01:
        nPacked = GetFlank01Sizes(n, p);
        break;
    case STANCE_STRONG_FLANK01:
        nPacked = GetStrongFlank01Sizes(n, p);
        break;
    case STANCE_FLANK45:
        nPacked = GetFlank45Sizes(n, p);
        break;
    case STANCE_STRONG_FLANK45:
        nPacked = GetStrongFlank45Sizes(n, p);
        break;
    case STANCE_CENTRE:
        nPacked = GetCentreSizes(n, p);
        break;
    case STANCE_DEFEND:
        nPacked = GetDefendSizes(n, p);
        break;
    default:
        return false;
    }
    // 421 unpacks to 4, 2 and 1, and 12 to 0, 1 and 2. Packed values under 100 must be written
    // without a leading zero, which C++ would read as octal.
    anSizes[0] = nPacked / 100;
    anSizes[1] = nPacked / 10 % 10;
    anSizes[2] = nPacked % 10;
    return true;
}

void CArmy::SplitAllOut(int32_t n, int32_t e01, int32_t e23, int32_t e45, int32_t anSizes[3])
{
    // The remainder follows the enemy pressure: one spare goes to the strongest side, and with two
    // spares the weakest goes without. For n = 8 and pressures of 100, 400 and 200 the result is
    // 2, 3, 3.
    const int32_t q = n / 3;
    anSizes[0] = anSizes[1] = anSizes[2] = q;
    switch (n % 3)
    {
    case 1:
        // The centre has to exceed both flanks to get the spare. When it doesn't, equal flanks
        // give it to bands 0-1.
        if (e23 > e01 && e23 > e45)
            ++anSizes[1];
        else if (e45 > e01)
            ++anSizes[2];
        else
            ++anSizes[0];
        break;
    case 2:
        if (e23 < e01 && e23 < e45)
            ++anSizes[0], ++anSizes[2];
        else if (e45 >= e01)
            ++anSizes[1], ++anSizes[2];
        else
            ++anSizes[0], ++anSizes[1];
        break;
    default:
        break;
    }
}

// The sizes below are packed as three digits: bands 0-1, centre, bands 4-5.

int32_t CArmy::GetFlank01Sizes(int32_t n, const SBandPressure& p)
{
    // A -1 marks a count that the switch decides by pressure; each needs its case there. The
    // digits of every entry add up to n, which keeps the assignment from leaving divisions without
    // a group or running out of them.
    static constexpr int32_t FIXED[12] = {0, 100, 200, -1, 211, 311, -1, -1, 422, 522, -1, -1};
    switch (n)
    {
    case 3:
        return p.e23 <= p.e45 ? 201 : 210;
    case 6:
        // When the enemy is strongest opposite bands 0-1 the flank gets 4 of 6; if not, it gives
        // one up to the stronger of the other two sides. Pressures of 100, 500 and 300 give 321.
        return p.Strongest01() ? 411 : (p.e45 <= p.e23 ? 321 : 312);
    case 7:
        return p.e45 <= p.e23 ? 421 : 412;
    case 10:
        return p.Strongest01() ? 622 : (p.e45 <= p.e23 ? 532 : 523);
    case 11:
        return p.e45 <= p.e23 ? 632 : 623;
    default:
        return FIXED[n];
    }
}

int32_t CArmy::GetStrongFlank01Sizes(int32_t n, const SBandPressure& p)
{
    // Compared with the plain flank plan, the spare divisions of larger armies go to the centre
    // without weighing it against bands 4-5.
    static constexpr int32_t FIXED[12] = {0, 100, 110, -1, 211, 311, -1, 421, 422, -1, -1, 632};
    switch (n)
    {
    case 3:
        return GetFlank01Sizes(n, p);
    case 6:
        return p.Strongest01() ? 411 : 321;
    case 9:
        return p.Strongest01() ? 522 : 432;
    case 10:
        return p.Strongest01() ? 622 : 532;
    default:
        return FIXED[n];
    }
}

int32_t CArmy::GetFlank45Sizes(int32_t n, const SBandPressure& p)
{
    // Mirrors GetFlank01Sizes: the digits are reversed and the pressures of the two flanks swap
    // places.
    static constexpr int32_t FIXED[12] = {0, 1, 2, -1, 112, 113, -1, -1, 224, 225, -1, -1};
    switch (n)
    {
    case 3:
        return p.e23 <= p.e01 ? 102 : 12;
    case 6:
        return p.Strongest45() ? 114 : (p.e01 <= p.e23 ? 123 : 213);
    case 7:
        return p.e01 <= p.e23 ? 124 : 214;
    case 10:
        return p.Strongest45() ? 226 : (p.e01 <= p.e23 ? 235 : 325);
    case 11:
        return p.e01 <= p.e23 ? 236 : 326;
    default:
        return FIXED[n];
    }
}

int32_t CArmy::GetStrongFlank45Sizes(int32_t n, const SBandPressure& p)
{
    static constexpr int32_t FIXED[12] = {0, 1, 11, -1, 112, 113, -1, 124, 224, -1, -1, 236};
    // The line reads bands 0-1 as the strongest here, as the mirror plan of bands 0-1 does.
    switch (n)
    {
    case 3:
        return p.e23 > p.e45 ? 12 : 21;
    case 6:
        return p.Strongest01() ? 114 : 123;
    case 9:
        return p.Strongest01() ? 225 : 234;
    case 10:
        return p.Strongest01() ? 226 : 235;
    default:
        return FIXED[n];
    }
}

int32_t CArmy::GetCentreSizes(int32_t n, const SBandPressure& p)
{
    static constexpr int32_t FIXED[12] = {0, 10, 20, -1, 121, 131, -1, -1, 242, 252, -1, -1};
    switch (n)
    {
    case 3:
        // The centre keeps two and the third division goes to the flank under more pressure; a tie
        // favours bands 4-5.
        return p.e01 <= p.e45 ? 21 : 120;
    case 6:
        return p.Strongest23() ? 141 : (p.e45 <= p.e01 ? 231 : 132);
    case 7:
        return p.e45 <= p.e01 ? 241 : 142;
    case 10:
        return p.Strongest23() ? 262 : (p.e45 <= p.e01 ? 352 : 253);
    case 11:
        return p.e45 <= p.e01 ? 362 : 263;
    default:
        return FIXED[n];
    }
}

int32_t CArmy::GetDefendSizes(int32_t n, const SBandPressure& p)
{
    // Spreads the divisions so that no two groups differ by more than one. Pressure decides just
    // who gets the odd ones: 7 become 322, 232 or 223.
    switch (n)
    {
    case 0:
        return 0;
    case 1:
        return p.Strongest01() ? 100 : (p.e45 <= p.e23 ? 10 : 1);
    case 2:
        return p.e01 <= p.e45 ? 11 : 110;
    case 3:
        return 111;
    case 4:
        return p.Strongest01() ? 211 : (p.e45 <= p.e23 ? 121 : 112);
    case 5:
        return p.e01 <= p.e45 ? 122 : 221;
    case 6:
        return 222;
    case 7:
        return p.Strongest01() ? 322 : (p.e45 <= p.e23 ? 232 : 223);
    case 8:
        return p.e01 <= p.e45 ? 233 : 332;
    case 9:
        return 333;
    case 10:
        return p.Strongest01() ? 433 : (p.e45 <= p.e23 ? 343 : 334);
    default:
        // Reached with n = 11, since GetStanceGroupSizes turns away negative and larger counts.
        return p.e01 <= p.e45 ? 344 : 443;
    }
}

// --- Reserves ---

int32_t CArmy::GetReserveCount(int32_t nStance, int32_t n)
{
    // The order of these tests is their priority: having given up reserves beats the flag that
    // demands one, and that flag beats the castle rule. It also needs at least three available
    // divisions.
    if (m_dwArmyFlags & ARMY_FLAG_NO_RESERVES)
        return 0;
    if ((m_dwArmyFlags & ARMY_FLAG_ALWAYS_RESERVE) && n > 2)
        return 1;
    if (m_bCastleBattle)
        return 0;
    // Stays at 50 without a commander, and also with one whose general unit is not found, unless
    // plan variant 4 sets it to 5.
    int32_t nChance = 50;
    if (m_pCommander)
    {
        if (m_nPlanVariant == 4)
            nChance = 5;
        else if (GetGeneralUnit(false))
            nChance = GetReserveGiveUpChance(m_pCommander->m_nLeadership);
    }
    // While this holds, the short-circuit below skips the draw altogether, so the army cannot lose
    // its reserves yet.
    const bool bEarly = m_nPlanVariant < 3 && !m_bEngaged;
    const bool bAttack = (nStance & ATTACK_STANCES) != 0;
    switch (m_nAIPlanMode)
    {
    case AIPLAN_STANCE:
        // The draw has to equal nChance, one value out of 500. The formation and castle attack
        // modes below accept each draw up to nChance instead, so there a rating of 85 means 10 in
        // 100.
        if (!bEarly && GivesUpReserves(500, [nChance](int32_t d) { return d == nChance; }))
            return 0;
        return GetStanceReserveCount(n, bAttack, HasPendingReinforcements());
    case AIPLAN_FORMATION:
    case AIPLAN_CASTLE_ATTACK:
        if (!bEarly && GivesUpReserves(100, [nChance](int32_t d) { return d <= nChance; }))
            return 0;
        return n > 3 ? 2 : (n == 3 ? 1 : 0);
    default:
        return 0;
    }
}

int32_t CArmy::GetStanceReserveCount(int32_t n, bool bAttack, bool bPending)
{
    if (n <= 0)
        return 0;
    // A lone division that is not attacking becomes the reserve itself, which leaves no one for
    // the groups.
    if (n == 1)
        return bAttack ? 0 : 1;
    if (n == 2)
        return bPending || !bAttack ? 1 : 0;
    if (n <= 4)
        return 1;
    // An attacking army of 10 holds back 2 divisions while reinforcements are pending and 1
    // otherwise.
    if (!bAttack || n == 11 || (n == 10 && bPending))
        return 2;
    return 1;
}

template <class TTest> bool CArmy::GivesUpReserves(int32_t nHigh, TTest isGiveUp)
{
    const int32_t d = MATH_RandomInRange(1, nHigh, 0, __FILE__, __LINE__);
    // The general is checked after a hit, and a threatened one keeps the reserves for now; a later
    // call may draw again.
    if (!isGiveUp(d) || IsGeneralThreatened())
        return false;
    // Makes the decision last: GetReserveCount returns 0 at its first test from now on.
    m_dwArmyFlags |= ARMY_FLAG_NO_RESERVES;
    return true;
}

// --- Queries ---

int32_t CArmy::GetEnemyDivisionCount() const
{
    int32_t n = 0;
    for (int32_t nIndex = 0; nIndex < MAX_ARMIES; ++nIndex)
        if (m_apArmies[nIndex] && m_Player.m_aRelation[nIndex] == CPlayer::RELATION_HOSTILE)
            n += m_apArmies[nIndex]->m_nDivisionCount;
    return n;
}

bool CArmy::HasAttackObjective() const
{
    // Once all enemy flags have fallen, the one objective left is a living enemy general within
    // zone 4, rows 10 and 11 across all bands.
    if (!HaveAllEnemyFlagsFallen())
        return true;
    const CUnit* pGeneral = GetEnemyGeneralUnit(false);
    return pGeneral && pGeneral->m_bActive && !pGeneral->m_bEliminated &&
           m_aZoneRects[4].Contains(pGeneral->GetPosition());
}

float CArmy::GetGeneralAggressiveness() const
{
    // The fallback of 0.5 is the neutral value: it leaves the shares in GetStanceShares unscaled.
    return IsCommanderLeading(m_pCommander) ? m_pCommander->GetAggressiveness() : 0.5f;
}

bool CArmy::HasPendingReinforcements() const
{
    for (const CDivision* pDivision : m_DivList)
    {
        // The two named arrival values and INT_MAX don't count as pending; any other value on a
        // division numbered FIRST_EXTRA_DIVISION or higher does.
        const int32_t nDelay = pDivision->m_nArrivalFrame;
        if (pDivision->m_nDivNo >= FIRST_EXTRA_DIVISION && nDelay != CDivision::ARRIVAL_PRESENT &&
            nDelay != CDivision::ARRIVAL_RETREAT && nDelay != INT_MAX)
            return true;
    }
    return false;
}

void CArmy::GetMainDivisions(CDivList& out, bool bLivingOnly, bool bInclude7And11, bool bInclude0) const
{
    // Appends to the list without clearing it, so a caller can collect several kinds of divisions
    // in one list.
    for (CDivision* pDivision : m_DivList)
    {
        const int32_t nNo = pDivision->m_nDivNo;
        if (!IsWithinDivisionRange(pDivision, 0, FORMATION_SLOTS - 1) || (!bInclude0 && nNo == 0) ||
            (!bInclude7And11 && (nNo == 7 || nNo == 11)))
            continue;
        if (bLivingOnly && (pDivision->m_bEliminated || !pDivision->m_bHasLivingBattalions))
            continue;
        out.Add(pDivision);
    }
}

void CArmy::GetReinforcementsFirstWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const
{
    GetReinforcements(out, 12, 17, bLivingOnly, bEnteredOnly, bAlsoWaiting);
}

void CArmy::GetReinforcementsSecondWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const
{
    GetReinforcements(out, 20, 24, bLivingOnly, bEnteredOnly, bAlsoWaiting);
}

void CArmy::GetReinforcements(CDivList& out, int32_t nFirst, int32_t nLast, bool bLivingOnly, bool bEnteredOnly,
                              bool bAlsoWaiting) const
{
    for (CDivision* pDivision : m_DivList)
    {
        if (!IsWithinDivisionRange(pDivision, nFirst, nLast))
            continue;
        if (bLivingOnly && (pDivision->m_bEliminated || !pDivision->m_bHasLivingBattalions))
            continue;
        const int32_t nDelay = pDivision->m_nArrivalFrame;
        // The two flags cut opposite ends of the range: bEnteredOnly drops values below -1, and a
        // false bAlsoWaiting drops those above 0. With both set, as for the far-row test,
        // everything from -1 up is taken.
        if ((bEnteredOnly && nDelay < -1) || (!bAlsoWaiting && nDelay > 0))
            continue;
        out.Add(pDivision);
    }
}
