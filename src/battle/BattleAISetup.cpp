// The last step of the start: castle roles, the generals' rating, every division's first order from
// the set-up, the units' first routes, and the reserves. The reserve divisions 12 to 19 of the two
// sides meet off the field before the battle: the fight is decided here at once, the losers never
// arrive, the winners arrive at a step drawn here, and the local player hears of it by pop-up
// messages. Divisions 20 to 24 arrive at once. Every draw is on stream 0, in a fixed order.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "divisions/Division.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "units/Unit.h"

#include <climits>
#include <cmath>
#include <vector>

namespace
{
constexpr int32_t STREAM = 0;
constexpr int32_t FIRST_RESERVE_NO = 12;
constexpr int32_t LAST_FOUGHT_RESERVE_NO = 19;
constexpr int32_t LAST_DIVISION_NO = 24;
// The heavy members of the two reserve sets.
constexpr int32_t HEAVY_OF_SET_B = 18;
constexpr int32_t HEAVY_OF_SET_A = 19;
// A general with this trait (or one of his captains) brings his reserve in whatever the fight.
constexpr int32_t TRAIT_RESERVE_LEADER = 0x4000000;
// What the leader's merit gains when he brings his reserve in.
constexpr int32_t LEADER_MERIT = 10;
constexpr int32_t LEADER_MESSAGE = 36;
// Shares of the off-map fight are out of this; the loss rate is the other side's share in hundredths.
constexpr double SHARE_SCALE = 95.0;
constexpr double HEAVY_STRENGTH_WEIGHT = 3.0;
constexpr double HEAVY_UNIT_WEIGHT = 7.0;
constexpr double STRENGTH_WEIGHT = 0.9;
constexpr double UNIT_WEIGHT = 0.8;
constexpr double HEAVY_COUNT_BASE = 1.0;
constexpr double HEAVY_COUNT_STEP = 0.5;
constexpr int32_t JITTER = 250;
constexpr int32_t NETWORK_JITTER = 100;
// Messages of an earliest arrival come this many steps after it.
constexpr int32_t ARRIVAL_MESSAGE_DELAY = 5;
// A second draw below this on a field map with a long base time adds an extra time.
constexpr int32_t EXTRA_TIME_CHANCE = 20;

bool IsInSetB(int32_t nDivNo)
{
    return (nDivNo >= 12 && nDivNo <= 14) || nDivNo == HEAVY_OF_SET_B;
}
bool IsHeavy(int32_t nDivNo)
{
    return nDivNo == HEAVY_OF_SET_B || nDivNo == HEAVY_OF_SET_A;
}
bool IsBexa()
{
    return (g_dwEditionFlags & EDITION_FLAG_BEXA) != 0;
}
int32_t Draw(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, STREAM, __FILE__, __LINE__);
}

// The messages of one pairing, by the outcome and what the local army has in it.
struct SPairingMessages
{
    // Won, with a division other than the heavy one: heavy losses, light losses.
    int32_t nWonHeavyLosses;
    int32_t nWonLightLosses;
    // The heavy division alone: the hostile set holds others, or it does not.
    int32_t nHeavyFacingOthers;
    int32_t nHeavyAlone;
    // Lost to a set with others than its heavy division: a close fight, or a rout.
    int32_t nLostClose;
    int32_t nLostRout;
    // Lost otherwise, with a division other than the heavy one.
    int32_t nLostOtherwise;
};
constexpr SPairingMessages PAIRING_MESSAGES[2] = {{30, 31, 16, 19, 17, 18, 29}, {25, 24, 21, 20, 22, 23, 26}};
constexpr double WON_HEAVY_LOSSES = 10.0;
constexpr double WON_LIGHT_LOSSES = 0.0;
constexpr double LOST_CLOSE = 5.0;

// The leader of a reserve: the general when he has the trait, else his captain with the trait and
// the highest job rank (the first of equals). The captains are the persons serving under him here.
CPerson* FindReserveLeader(const CDivision& division)
{
    CPerson* pGeneral = division.m_pGeneral;
    if (!pGeneral)
        return nullptr;
    if (pGeneral->GetTraitFlags() & TRAIT_RESERVE_LEADER)
        return pGeneral;
    CPerson* pBest = nullptr;
    for (CPerson* pCaptain : division.m_Captains)
        if (pCaptain && (pCaptain->GetTraitFlags() & TRAIT_RESERVE_LEADER) &&
            (!pBest || pCaptain->GetJobRank() > pBest->GetJobRank()))
            pBest = pCaptain;
    return pBest;
}
} // namespace

struct CBattle::SReserveFight
{
    // The four lists of the fight. Pairing 0 sets the friendly set B against the hostile set A,
    // pairing 1 the friendly set A against the hostile set B.
    enum EList
    {
        FRIENDLY_B,
        FRIENDLY_A,
        HOSTILE_A,
        HOSTILE_B,
        LIST_COUNT
    };
    static constexpr int32_t PAIRING_OF[LIST_COUNT] = {0, 1, 0, 1};
    static constexpr EList OPPOSING[LIST_COUNT] = {HOSTILE_A, HOSTILE_B, FRIENDLY_B, FRIENDLY_A};
    static constexpr EList FRIENDLY_OF_PAIRING[2] = {FRIENDLY_B, FRIENDLY_A};
    static constexpr EList HOSTILE_OF_PAIRING[2] = {HOSTILE_A, HOSTILE_B};
    static EList GetList(bool bFriendly, int32_t nDivNo)
    {
        const bool bSetB = IsInSetB(nDivNo);
        return bFriendly ? (bSetB ? FRIENDLY_B : FRIENDLY_A) : (bSetB ? HOSTILE_B : HOSTILE_A);
    }

    struct SList
    {
        std::vector<CDivision*> divisions;
        double dTotal = 0.0;
        double dHeavyCount = HEAVY_COUNT_BASE;
        // It holds a division other than its heavy member.
        bool bHoldsOthers = false;
        // Of a friendly list: the local army has its heavy member, or another division in it.
        bool bLocalHeavy = false;
        bool bLocalOthers = false;
        // Of a friendly list: whose reserve comes whatever the fight (the local army's only).
        CPerson* pLeader = nullptr;
        int32_t nLeaderDivNo = -1;
        int32_t nEarliestArrival = INT_MAX;
    };
    struct SPairing
    {
        bool bFought = false;
        bool bFriendlyWon = false;
        double dFriendlyShare = 0.0;
        double dHostileShare = 0.0;
    };

    bool bNetwork = false;
    int32_t nBaseTime = 0;
    int32_t nExtraTime = 0;
    SList aLists[LIST_COUNT];
    SPairing aPairings[2];
    // Every division of the fight with its list, in the battlefield's order.
    std::vector<std::pair<CDivision*, EList>> members;
    int32_t nArrivalsDrawn = 0;
    int32_t nLastArrival = -1;
};

int32_t CBattle::GetReserveBaseTime(bool bCastleMap, bool bBexa, int32_t nDraw)
{
    if (bCastleMap)
    {
        static constexpr int32_t BEXA[4] = {1200, 6000, 2400, 4800};
        static constexpr int32_t OTHERS[4] = {500, 8000, 1500, 4000};
        const int32_t* pTimes = bBexa ? BEXA : OTHERS;
        return nDraw <= 5 ? pTimes[0] : nDraw <= 10 ? pTimes[1] : nDraw <= 30 ? pTimes[2] : pTimes[3];
    }
    static constexpr int32_t BEXA[3] = {4800, 1200, 480};
    static constexpr int32_t OTHERS[3] = {5000, 1500, 300};
    const int32_t* pTimes = bBexa ? BEXA : OTHERS;
    return nDraw <= 5 ? pTimes[0] : nDraw <= 20 ? pTimes[1] : pTimes[2];
}

bool CBattle::InitAI()
{
    if (!m_pBattlefield)
    {
        LOG_Message(75, "CBattle::InitAI - no battlefield\n");
        return false;
    }
    const bool bCastleMap = m_pBattlefield->IsCastleMap();
    for (CArmy* pArmy : m_ArmyList)
    {
        // On a castle map the odd armies hold the castle and the even ones assault it.
        const bool bOdd = pArmy->m_nArmyIndex % 2 == 1;
        pArmy->m_bCastleBattle = bCastleMap && bOdd;
        pArmy->m_bCastleBattleOther = bCastleMap && !bOdd;
        if (pArmy->m_pCommander)
            pArmy->SetGeneralRating(GENERAL_RATING);
        GiveInitialOrders(*pArmy);
    }
    for (CBattlefieldUnit* pMember : m_pBattlefield->GetUnitList())
        if (auto* pUnit = dynamic_cast<CUnit*>(pMember))
        {
            pUnit->PlanRoute(false);
            pUnit->NextAction();
        }
    CUnit::BuildFiringTables();
    return InitReserveDivisions();
}

void CBattle::GiveInitialOrders(CArmy& army)
{
    if (army.m_nArmyIndex < 0 || army.m_nArmyIndex >= MAX_ARMIES)
        return;
    const CArmyInfo& info = m_BattleInfo.m_aArmies[army.m_nArmyIndex];
    for (int32_t nDivNo = 0; nDivNo <= LAST_DIVISION_NO; ++nDivNo)
        if (CDivision* pDivision = army.GetDivision(nDivNo, false))
            GiveInitialOrder(army, *pDivision, info.GetDivInitBehaviour(static_cast<DWORD>(nDivNo)));
}

void CBattle::GiveInitialOrder(CArmy& army, CDivision& division, int32_t nType)
{
    auto* pOrder =
        new COrder(__LINE__, __FILE__, nType, division.m_Position, division.GetFormationID(), division.m_Facing);
    if (division.m_nDivNo < FIRST_RESERVE_NO)
    {
        const int32_t nActionType = CDivision::GetDefaultActionType(nType);
        pOrder->SetActionType(nActionType);
        division.m_Order.SetActionType(nActionType);
        division.m_Action.Set(nType, division.m_Position, division.m_Facing);
        division.m_Action.m_pFormation = division.m_pFormation;
        division.SetPerimeters(CRect2i());
    }
    else
        pOrder->SetActionType(ORDER_ATTACK);
    if (pOrder->m_nFormationID == -1 && division.m_Action.m_pFormation)
        pOrder->m_nFormationID = division.m_Action.m_pFormation->m_nID;
    army.IssueDivisionOrder(&division, pOrder, true, true, false, false);
}

// Without a local army the fight is seen from the observer's side: the sides still meet, and the
// same reserves win whichever army is local.
bool CBattle::IsFriendly(const CDivision& division) const
{
    const int32_t nSide = GetObserverArmyIndex();
    if (nSide < 0)
        return false;
    if (division.m_nArmyIndex == nSide)
        return true;
    const CArmy* pArmy = GetArmy(division.m_nArmyIndex);
    return pArmy && pArmy->GetRelation(nSide) == CPlayer::RELATION_ALLIED;
}

// Ties go to the local human side when it plays slot 0 or is allied to army 0. Without a local
// human army the observer's side is asked the same, so that ties go to army 0's side whoever looks.
bool CBattle::DoesLocalSideWinTies() const
{
    const auto* pSide = dynamic_cast<const CArmy*>(m_pBattlefield->GetPlayerArmy());
    if (!pSide)
        pSide = GetArmy(GetObserverArmyIndex());
    return pSide && (pSide->m_Player.m_nSlot == 0 || pSide->m_Player.m_aRelation[0] == CPlayer::RELATION_ALLIED);
}

bool CBattle::InitReserveDivisions()
{
    if (!m_pBattlefield)
        return false;
    SReserveFight fight;
    // A network battle's playback draws as the battle did.
    fight.bNetwork = HasRemotePlayers() || (m_bNetworkReplay && IsPlayback());
    DrawReserveTimes(fight);
    SortReserves(fight);
    FightReserves(fight);
    SetArrivalSteps(fight);
    const int32_t nBase = fight.nBaseTime;
    const int32_t nAnnouncement = fight.bNetwork ? Draw(nBase / 2, 3 * nBase / 4) : Draw(nBase / 3, nBase / 2);
    for (int32_t nPairing = 0; nPairing < 2; ++nPairing)
        PostReserveMessages(fight, nPairing, nAnnouncement);
    return true;
}

void CBattle::DrawReserveTimes(SReserveFight& fight) const
{
    const bool bCastleMap = m_pBattlefield->IsCastleMap();
    const int32_t nDraw = Draw(1, 100);
    fight.nBaseTime = GetReserveBaseTime(bCastleMap, IsBexa(), nDraw);
    if (bCastleMap || nDraw <= 20 || Draw(1, 100) >= EXTRA_TIME_CHANCE)
        return;
    fight.nExtraTime = IsBexa() ? Draw(1800, 4800) : Draw(2000, 5000);
}

void CBattle::SortReserves(SReserveFight& fight) const
{
    for (CDivision* pDivision : m_pBattlefield->GetDivList())
    {
        const int32_t nDivNo = pDivision->m_nDivNo;
        if (nDivNo < FIRST_RESERVE_NO || nDivNo > LAST_FOUGHT_RESERVE_NO)
            continue;
        const bool bFriendly = IsFriendly(*pDivision);
        const SReserveFight::EList eList = SReserveFight::GetList(bFriendly, nDivNo);
        SReserveFight::SList& list = fight.aLists[eList];
        list.divisions.push_back(pDivision);
        fight.members.emplace_back(pDivision, eList);
        const double dStrength = pDivision->UpdateStrength();
        const double dUnits = pDivision->UpdateUnitCount();
        const bool bHeavy = IsHeavy(nDivNo);
        if (bHeavy)
        {
            list.dTotal += HEAVY_STRENGTH_WEIGHT * dStrength + HEAVY_UNIT_WEIGHT * dUnits;
            list.dHeavyCount += HEAVY_COUNT_STEP;
        }
        else
        {
            list.dTotal += STRENGTH_WEIGHT * dStrength + UNIT_WEIGHT * dUnits;
            list.bHoldsOthers = true;
        }
        if (!bFriendly || pDivision->m_nArmyIndex != m_nLocalArmyIndex)
            continue;
        (bHeavy ? list.bLocalHeavy : list.bLocalOthers) = true;
        if (fight.bNetwork)
            continue;
        if (CPerson* pLeader = FindReserveLeader(*pDivision))
        {
            list.pLeader = pLeader;
            list.nLeaderDivNo = nDivNo;
        }
    }
}

void CBattle::FightReserves(SReserveFight& fight)
{
    double adRates[SReserveFight::LIST_COUNT] = {};
    bool abFought[SReserveFight::LIST_COUNT] = {};
    for (int32_t nPairing = 0; nPairing < 2; ++nPairing)
    {
        const SReserveFight::EList eOwn = SReserveFight::FRIENDLY_OF_PAIRING[nPairing];
        const SReserveFight::EList eFoe = SReserveFight::HOSTILE_OF_PAIRING[nPairing];
        const double dOwn = fight.aLists[eOwn].dTotal;
        const double dFoe = fight.aLists[eFoe].dTotal;
        if (dOwn + dFoe <= 0.0)
            continue;
        SReserveFight::SPairing& pairing = fight.aPairings[nPairing];
        pairing.bFought = true;
        pairing.dFriendlyShare = SHARE_SCALE * dOwn / (dOwn + dFoe);
        pairing.dHostileShare = SHARE_SCALE * dFoe / (dOwn + dFoe);
        pairing.bFriendlyWon = dOwn > dFoe || (dOwn == dFoe && DoesLocalSideWinTies());
        adRates[eOwn] = pairing.dHostileShare * 0.01;
        adRates[eFoe] = pairing.dFriendlyShare * 0.01;
        abFought[eOwn] = abFought[eFoe] = true;
    }
    // The losses in the battlefield's order of the divisions.
    for (const auto& [pDivision, eList] : fight.members)
        if (abFought[eList])
            pDivision->ApplyAttrition(adRates[eList], 0.0);
}

void CBattle::SetArrivalSteps(SReserveFight& fight)
{
    for (CDivision* pDivision : m_pBattlefield->GetDivList())
    {
        const int32_t nDivNo = pDivision->m_nDivNo;
        if (nDivNo < FIRST_RESERVE_NO)
            continue;
        if (nDivNo > LAST_FOUGHT_RESERVE_NO)
        {
            pDivision->m_nArrivalFrame = 0;
            continue;
        }
        const bool bFriendly = IsFriendly(*pDivision);
        const SReserveFight::EList eList = SReserveFight::GetList(bFriendly, nDivNo);
        SReserveFight::SList& list = fight.aLists[eList];
        const SReserveFight::SPairing& pairing = fight.aPairings[SReserveFight::PAIRING_OF[eList]];
        const bool bSideWon = pairing.bFriendlyWon == bFriendly;
        const double dOpposingHeavy = fight.aLists[SReserveFight::OPPOSING[eList]].dHeavyCount;
        const auto nTravel = static_cast<int32_t>(std::lround(dOpposingHeavy * fight.nBaseTime));
        int32_t nArrival = CDivision::ARRIVAL_RETREAT;
        if (!IsHeavy(nDivNo) && bSideWon)
        {
            const int32_t nJitter = fight.bNetwork ? NETWORK_JITTER : JITTER;
            nArrival = nTravel + Draw(-nJitter, nJitter);
            if (++fight.nArrivalsDrawn >= 2 && fight.nExtraTime > 0)
                nArrival += fight.nExtraTime;
        }
        const bool bLeads = !fight.bNetwork && pDivision->m_nArmyIndex == m_nLocalArmyIndex && list.pLeader &&
                            list.nLeaderDivNo == nDivNo;
        if (bLeads)
        {
            // The leader brings his reserve in whatever the fight.
            while (nArrival == CDivision::ARRIVAL_RETREAT)
                nArrival = nTravel + Draw(-NETWORK_JITTER, NETWORK_JITTER);
            list.pLeader->m_Reward.m_nExtraBonus += LEADER_MERIT;
            PostPopupMessage(LEADER_MESSAGE, nArrival, list.pLeader, -1);
        }
        pDivision->m_nArrivalFrame = nArrival;
        if (nArrival == CDivision::ARRIVAL_RETREAT)
            continue;
        fight.nLastArrival = nArrival;
        if (nArrival < list.nEarliestArrival)
            list.nEarliestArrival = nArrival;
    }
}

void CBattle::PostReserveMessages(const SReserveFight& fight, int32_t nPairing, int32_t nAnnouncement)
{
    const SReserveFight::SPairing& pairing = fight.aPairings[nPairing];
    if (!pairing.bFought)
        return;
    const SReserveFight::SList& own = fight.aLists[SReserveFight::FRIENDLY_OF_PAIRING[nPairing]];
    const SReserveFight::SList& foe = fight.aLists[SReserveFight::HOSTILE_OF_PAIRING[nPairing]];
    const SPairingMessages& ids = PAIRING_MESSAGES[nPairing];
    const CDivision* pFirst = own.divisions.empty() ? nullptr : own.divisions.front();
    void* pSpeaker = pFirst ? pFirst->m_pGeneral : nullptr;
    const int32_t nSquare = pFirst ? pFirst->m_nDivNo : -1;
    const auto post = [&](int32_t nMessageID, int32_t nValue)
    { PostPopupMessage(nMessageID, nValue, pSpeaker, nSquare); };
    // A list without an arrival has none to announce: the message comes with the others.
    const auto arrival = [&](const SReserveFight::SList& list)
    { return list.nEarliestArrival == INT_MAX ? nAnnouncement : list.nEarliestArrival + ARRIVAL_MESSAGE_DELAY; };
    if (pairing.bFriendlyWon)
    {
        if (own.bLocalOthers)
        {
            if (pairing.dHostileShare > WON_HEAVY_LOSSES)
                post(ids.nWonHeavyLosses, arrival(own));
            else if (pairing.dHostileShare > WON_LIGHT_LOSSES)
                post(ids.nWonLightLosses, arrival(own));
        }
        else if (own.bLocalHeavy)
            post(foe.bHoldsOthers ? ids.nHeavyFacingOthers : ids.nHeavyAlone, nAnnouncement);
        return;
    }
    if (foe.bHoldsOthers)
    {
        if (pairing.dFriendlyShare > LOST_CLOSE)
            post(ids.nLostClose, arrival(foe));
        else if (own.bLocalOthers || own.bLocalHeavy)
            post(ids.nLostRout, arrival(foe));
        return;
    }
    if (own.bLocalOthers)
        post(ids.nLostOtherwise, fight.bNetwork ? fight.nLastArrival : nAnnouncement);
    else if (own.bLocalHeavy)
        post(ids.nHeavyAlone, nAnnouncement);
}

void CBattle::PostPopupMessage(int32_t nMessageID, int32_t nValue, void* pObject, int32_t nExtra)
{
    m_PopupMsgList.Add(new CPopupMsgDataSet(nMessageID, pObject, 0, nValue, nExtra, -1, CPoint2i(), CPoint2i()));
}
