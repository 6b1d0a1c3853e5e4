// The computer's deployment of an army it plays (and of the player's own with the 'd' key): a
// formation for the commander's civilization, the army's facing and start point, and the
// commander's followers spread over the division slots, some into strike or delay detachments by
// his character and a few dice. Every die is drawn from the battle's default stream in a fixed
// order, so that both peers of a network game and a replay deploy the same.
#include "preparation/DDModeTctc.h"

#include "campaign/CampaignData.h"
#include "divisions/BattleInfo.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysHooks.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
int32_t Roll(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

struct SAggressionBand
{
    // Lowest roll that falls in the band; its upper end is set by the entry before it in BANDS.
    int32_t nFrom;
    int32_t nBand;
    int32_t nStrike;
    int32_t nDelay;
};
// By the aggressiveness roll: from which roll a band holds, its strike and delay budgets.
constexpr SAggressionBand BANDS[] = {{90, 2, 0, 0},  {80, 32, 6, 2}, {70, 16, 3, 1},  {65, 8, 3, 1},   {60, 128, 2, 1},
                                     {50, 64, 2, 1}, {40, 4, 0, 2},  {30, 512, 2, 0}, {20, 256, 2, 0}, {1, 1024, 2, 0}};
// The same budgets as a roll of 80 to 89: up to six strike and two delay detachments.
constexpr SAggressionBand MISSION_27_BAND = {80, 32, 6, 2};
constexpr int32_t YARV_ALL_OUT_MISSION = 27;

// The strike slot orders, by the slot roll.
constexpr int32_t STRIKE_ORDER_LEFT_FIRST[] = {12, 13, 14, 15, 16, 17};
// The four orders hold the same slots, 12 to 17, and differ in which come first. That matters when
// the budget is below six: with two to place and both sides allowed, this order takes 15 and 16, a
// mixed one takes 12 and 15.
constexpr int32_t STRIKE_ORDER_RIGHT_FIRST[] = {15, 16, 17, 12, 13, 14};
constexpr int32_t STRIKE_ORDER_LEFT_MIXED[] = {12, 15, 13, 16, 14, 17};
constexpr int32_t STRIKE_ORDER_RIGHT_MIXED[] = {15, 12, 16, 13, 17, 14};

// A detachment needs this many followers beyond it, and a strike list this many of one kind.
constexpr int32_t MIN_FOLLOWERS_FOR_STRIKE = 7;
constexpr int32_t MIN_STRIKE_KIND = 4;
// Turns a budget into a chance against a roll of 1 to 100. A budget of 1 passes on rolls below 40,
// 2 on rolls below 80, 3 or more on every roll, and 0 on none.
constexpr int32_t BUDGET_WEIGHT = 40;
constexpr int32_t MAX_FILL_PASSES = 100;
// Followers are collected whatever their age: no year of the battle lies so far ahead.
constexpr int32_t ANY_YEAR = 65535;
constexpr DWORD CASTLE_FORCED_STRIKE_FLAG = 0x400;

// BANDS runs from the highest nFrom down, and the first entry reached by the roll wins, so new
// entries must keep that order. A roll of 67 passes over 90, 80 and 70 and stops at 65: three
// strikes and one delay. A roll below 1 gets the last entry.
const SAggressionBand& GetBand(int32_t nRoll)
{
    for (const SAggressionBand& band : BANDS)
        if (nRoll >= band.nFrom)
            return band;
    return BANDS[std::size(BANDS) - 1];
}

// Nations whose commanders never send strike detachments, by edition.
bool NeverStrikes(const CPerson& commander)
{
    // A commander without a nation is not barred from strikes.
    const CNation* pNation = commander.GetNation();
    if (!pNation)
        return false;
    const int32_t nID = pNation->GetID();
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return nID == 9 || nID == 10;
    if (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_DOLV | EDITION_FLAG_YARV))
        return nID == 7;
    return false;
}

// The persons of the list of a unit type, strongest first.
CPersonList PersonsOfType(const CPersonList& persons, int32_t nUnitType)
{
    CPersonList out;
    persons.CollectOfUnitTypeByStrength(&out, nUnitType);
    return out;
}

// Puts the person in the slot and takes him off the candidates in one step, so that a later fill
// cannot place him twice. It does not look whether the slot is taken; callers that may meet an
// occupied slot test it first.
void PlaceInSlot(CArmyInfo& army, int32_t nSlot, CPerson* pPerson, CPersonList& candidates)
{
    army.SetGeneralID(static_cast<DWORD>(nSlot), pPerson->GetID());
    candidates.Remove(pPerson, false);
}
} // namespace

// The masks are not simply successive powers of two from 1: 4 is left out, so civilization 3 gives
// 8 and 4 gives 16. A number outside 1 to 9 asserts and falls back to the mask of civilization 1.
DWORD CDDModeTctc::GetCivilizationMask(int32_t nCivilization)
{
    constexpr DWORD MASKS[] = {1, 2, 8, 16, 32, 64, 128, 256, 512};
    if (nCivilization < 1 || nCivilization > 9)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return 1;
    }
    return MASKS[nCivilization - 1];
}

// Narrows the formations to those flagged for the civilization, then asks that list for its
// default on this map. Returns the formation's ID, or -1 if none is found.
int32_t CDDModeTctc::ChooseComputerFormation(int32_t nMapNumber, int32_t nUnused, CPerson* pLord, int32_t nCivilization,
                                             int32_t nArmy)
{
    (void)nUnused;
    CArmyFormationList fitting(false);
    m_FormationSet.m_ArmyFormations.CollectByFlags(GetCivilizationMask(nCivilization), fitting);
    const CArmyFormation* pChosen = fitting.GetDefaultFormation(nMapNumber, static_cast<DWORD>(-1), pLord, nArmy);
    return pChosen ? pChosen->m_nID : -1;
}

// Fills the army's record in the order FillDivisions needs: the formation ID has to be stored
// before it, because FillDivisions looks the formation up again by that ID. The army's
// civilization is read here, so it must be set beforehand. An army index out of range is ignored.
void CDDModeTctc::FillBattleArmyInfo(int32_t nArmy, CBattleInfo& info)
{
    if (nArmy < 0 || nArmy >= CBattleInfo::ARMY_COUNT)
        return;
    CArmyInfo& army = info.m_aArmies[nArmy];
    const int32_t nLordID = m_TctcInfo.m_aLordID[nArmy];
    CPerson* pLord = FindGeneral(nLordID);
    // The lord is sought among the screen's generals first, and among the persons already in the
    // army's record if he is not there.
    if (!pLord)
        for (CPerson* pPerson : army.GetPersons())
            if (pPerson && pPerson->GetID() == nLordID)
                pLord = pPerson;
    SYS_Assert(pLord != nullptr, __FILE__, __LINE__);
    army.m_nArmyFormationID = ChooseComputerFormation(info.m_nBattlefieldID, -1, pLord, army.m_eCivilization, nArmy);
    const COrientation& facing = m_TctcInfo.m_aArmyFacing[nArmy];
    army.m_Orientation.CopyFrom(facing);
    army.m_ptPosition = GetArmyOrigin(nArmy);
    army.m_nLordID = nLordID;
    army.m_nRecordFormationBaseID = m_LearnedFormationSet.m_ArmyFormations.GetHighestID();
    if (const CArmyFormation* pFormation = m_FormationSet.m_ArmyFormations.GetFormation(army.m_nArmyFormationID))
    {
        for (int32_t i = 0; i < FORMATION_SLOTS; ++i)
        {
            const int32_t nBehaviour = pFormation->m_anSlotOrderFlags[i];
            SYS_Assert(nBehaviour != -1, __FILE__, __LINE__);
            // A slot without an order, marked -1, gets the default behaviour, so the -1 is not
            // passed on to the battle.
            army.SetDivInitBehaviour(static_cast<DWORD>(i),
                                     nBehaviour == -1 ? CArmyInfo::DEFAULT_BEHAVIOUR : nBehaviour);
        }
    }
    else
        SYS_Assert(false, __FILE__, __LINE__);
    FillDivisions(nArmy, info, (g_dwEditionFlags & EDITION_FLAG_BEXA) != 0);
}

// Seats the commander in slot 0, gathers his followers, derives detachment budgets from his
// aggressiveness, places strikes or delays, and then fills the ordinary slots from whoever is
// left. The candidates list is passed through all these steps and shrinks with each placement.
void CDDModeTctc::FillDivisions(int32_t nArmy, CBattleInfo& info, bool bBexa)
{
    CArmyInfo& army = info.m_aArmies[nArmy];
    const CArmyFormation* pFormation = m_FormationSet.m_ArmyFormations.GetFormation(army.m_nArmyFormationID);
    CPerson* pCommander = FindGeneral(m_TctcInfo.m_aLordID[nArmy]);
    if (!pFormation || !pCommander)
    {
        // The data never gives an army without formation or commander; it then keeps no divisions.
        LOG_Message(100, "CDDModeTctc::FillDivisions - army %d has no formation or commander\n", nArmy);
        return;
    }
    army.SetGeneralID(0, pCommander->GetID());
    if (bBexa)
    {
        bool bChosen = false;
        // Slot 0's parameters are unit types in order of preference, and the first the commander
        // can lead wins. With 4 and then 2 wanted, he is tried for 3, then 4, then 2. If none
        // suits, ChooseBestUnitType decides.
        for (int32_t nWanted : pFormation->m_anSlotParams[0])
        {
            const int32_t nType = nWanted == 4 ? 3 : nWanted;
            // Type 3 gives way to type 4 when he cannot lead it.
            const int32_t tries[2] = {nType, nType == 3 ? 4 : -1};
            for (int32_t nTry : tries)
                if (!bChosen && nTry != -1 && pCommander->CanLeadUnitType(nTry, 0.7, 1))
                {
                    pCommander->SetUnitType(nTry);
                    bChosen = true;
                }
        }
        if (!bChosen)
            pCommander->ChooseBestUnitType();
        army.SetGeneralID(0, pCommander->GetID());
    }
    CPersonList candidates;
    m_lstGenerals.CollectFollowersOf(pCommander, &candidates, ANY_YEAR, false);
    // Unit types are settled before the sort, which ranks the followers by their own units; the
    // other way round the order would rest on the old types.
    if (bBexa)
        candidates.ChooseBestUnitTypeAll();
    candidates.SortByOwnUnitStrength(true);

    // The commander's character chooses the budgets of the detachments.
    const int32_t nAggression = static_cast<int32_t>(pCommander->GetAggressiveness() * 100.0f);
    SAggressionBand band = GetBand(Roll(1, nAggression));
    // The screen's campaign data goes first, and the battle's own stands in when the screen has
    // none.
    const CCampaignData* pCampaign = m_TctcInfo.m_pCampaignData ? m_TctcInfo.m_pCampaignData : info.m_pCampaignData;
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) && pCampaign && pCampaign->m_nMissionNumber == YARV_ALL_OUT_MISSION)
        band = MISSION_27_BAND;
    int32_t nStrikeLeft = band.nStrike;
    int32_t nDelayLeft = band.nDelay;
    // A forced strike needs the Bexa edition, the castle flag and the castle byte together. It
    // replaces the band's budgets and passes both the leadership roll and the gate below, though
    // those dice are still drawn.
    const bool bForced = bBexa && (static_cast<DWORD>(m_TctcInfo.m_nCastleBattleFlags) & CASTLE_FORCED_STRIKE_FLAG) &&
                         m_TctcInfo.m_bCastleBattleByte;
    if (bForced)
    {
        nDelayLeft = 0;
        nStrikeLeft = 6;
    }
    // Comes after the forced budget on purpose of order: a barred nation ends with 0 strikes even
    // when they are forced.
    if (NeverStrikes(*pCommander))
        nStrikeLeft = 0;

    int32_t nPlaced = 0;
    const int32_t nLeadershipRoll = Roll(1, 100);
    // The roll must be below the commander's leadership, or no detachment is placed and both
    // budgets stay unspent.
    if (bForced || nLeadershipRoll < pCommander->GetLeadership(true))
    {
        Roll(1, 100); // drawn and not used: the order of the draws is the deployment's
        const int32_t nGate = Roll(1, 100);
        // Strikes and delays exclude each other in one deployment. A strike budget of 2 needs a
        // gate below 80, 3 passes whatever the gate, and 0 leads to the delay branch.
        if (bForced || nStrikeLeft * BUDGET_WEIGHT > nGate)
            PlaceStrikeDetachments(nArmy, army, candidates, nStrikeLeft, nPlaced);
        else
            PlaceDelayDetachments(nArmy, army, candidates, nDelayLeft, nPlaced);
    }
    const int32_t nLimit = GetDivisionLimit(nArmy);
    if (bBexa)
        FillDivisionsBexa(nArmy, pCommander->GetNationID(), pCommander, candidates, *pFormation, nStrikeLeft,
                          nDelayLeft, 0, info);
    const int32_t nCount = std::min(candidates.GetCount(), nLimit - nPlaced);
    // FillByUnitType honours the types the slots want but may stop early. FillByOrder then starts
    // again from the first division and gives the empty slots to whoever remains.
    if (!bBexa)
        FillByUnitType(army, candidates, *pFormation, nCount);
    FillByOrder(army, candidates, *pFormation, nCount);
    SYS_Assert(candidates.GetCount() <= nLimit, __FILE__, __LINE__);
}

// Chooses one unit type for the whole strike force, then a slot order, and places followers of
// that type until the budget, the list or the spare followers run out. nStrikeLeft and nPlaced are
// changed for the caller, which uses both afterwards.
void CDDModeTctc::PlaceStrikeDetachments(int32_t nArmy, CArmyInfo& army, CPersonList& candidates, int32_t& nStrikeLeft,
                                         int32_t& nPlaced)
{
    const CPersonList type3 = PersonsOfType(candidates, 3);
    const CPersonList type2 = PersonsOfType(candidates, 2);
    const CPersonList type0 = PersonsOfType(candidates, 0);
    const CPersonList type1 = PersonsOfType(candidates, 1);
    const CPersonList type4 = PersonsOfType(candidates, 4);
    auto enough = [](const CPersonList& list) { return list.GetCount() >= MIN_STRIKE_KIND; };
    // Gives the first list with at least MIN_STRIKE_KIND persons. If none is long enough the empty
    // list comes back, and the slot loop then places nobody.
    auto firstEnough = [&](std::initializer_list<const CPersonList*> order) -> CPersonList
    {
        for (const CPersonList* pList : order)
            if (enough(*pList))
                return *pList;
        return CPersonList();
    };
    CPersonList strike;
    // The die is rolled only if the list is long enough, because && stops at the first false. The
    // number of dice drawn thus depends on the followers, and swapping the two conditions would
    // shift the later draws.
    if (enough(type3) && Roll(1, 100) > 70)
        strike = type3;
    else if (enough(type2) && Roll(1, 100) > 70)
        strike = type2;
    else
    {
        // Rolls of 1 and 2 prefer type 0, 3 and 4 type 1, and 5 type 4; the other types in each
        // list stand in when the preferred one is too few.
        const int32_t k = Roll(1, 5);
        if (k <= 2)
            strike = firstEnough({&type0, &type1, &type4});
        else if (k <= 4)
            strike = firstEnough({&type1, &type4, &type0});
        else
            strike = firstEnough({&type4, &type1, &type0});
    }
    candidates.SortByOwnUnitStrength(true);
    const int32_t nSlotRoll = Roll(1, 100);
    // Rolls of 61 to 100 take the first order, 21 to 60 the second, 11 to 20 the third and 1 to 10
    // the last.
    const int32_t* pOrder = nSlotRoll > 60   ? STRIKE_ORDER_LEFT_FIRST
                            : nSlotRoll > 20 ? STRIKE_ORDER_RIGHT_FIRST
                            : nSlotRoll > 10 ? STRIKE_ORDER_LEFT_MIXED
                                             : STRIKE_ORDER_RIGHT_MIXED;
    int32_t nStruck = 0;
    for (int32_t i = 0; i < 6; ++i)
    {
        const int32_t nSlot = pOrder[i];
        const bool bAllowed = nSlot < FIRST_RIGHT_STRIKE ? IsLeftStrikeAllowed(nArmy) : IsRightStrikeAllowed(nArmy);
        // The conditions are tested again for each slot because placements change them. With eight
        // candidates, two can go at most: the second leaves six, below MIN_FOLLOWERS_FOR_STRIKE. A
        // barred side is passed over with continue, so slots of the other side later in the order
        // still get their turn.
        if (candidates.GetCount() < MIN_FOLLOWERS_FOR_STRIKE || !bAllowed || strike.GetCount() == 0 ||
            nStrikeLeft <= 0 || nStruck >= MAX_DETACHMENTS)
            continue;
        // Popped from the strike list here and removed from the candidates by PlaceInSlot; both
        // lists must lose him.
        CPerson* pPerson = strike.PopFront();
        PlaceInSlot(army, nSlot, pPerson, candidates);
        --nStrikeLeft;
        ++nStruck;
    }
    nPlaced += nStruck;
}

// Places at most one detachment on either side, within the budget, and updates nDelayLeft and
// nPlaced for the caller.
void CDDModeTctc::PlaceDelayDetachments(int32_t nArmy, CArmyInfo& army, CPersonList& candidates, int32_t& nDelayLeft,
                                        int32_t& nPlaced)
{
    const int32_t nRoll = Roll(1, 100);
    // This is a further die after the caller's gate. A delay budget of 2 fails from a roll of 80
    // up, a budget of 1 from 40 up, and 0 on every roll.
    if (nDelayLeft * BUDGET_WEIGHT <= nRoll)
        return;
    // The coin decides which side is served first, which matters when the budget or the candidates
    // suffice for just one.
    const bool bLeftFirst = Roll(0, 1) == 1;
    const int32_t order[2] = {bLeftFirst ? LEFT_DELAY : RIGHT_DELAY, bLeftFirst ? RIGHT_DELAY : LEFT_DELAY};
    for (int32_t nSlot : order)
    {
        const bool bAllowed = nSlot == LEFT_DELAY ? IsLeftDelayAllowed(nArmy) : IsRightDelayAllowed(nArmy);
        if (!bAllowed || candidates.GetCount() == 0 || nDelayLeft <= 0)
            continue;
        // Positions in a person list count from 1, so this takes the front of the sorted
        // candidates whatever his unit type.
        PlaceInSlot(army, nSlot, candidates.GetAt(1), candidates);
        --nDelayLeft;
        ++nPlaced;
    }
}

// Walks the divisions in formation order and gives each slot the strongest candidate of the first
// type it wants that is available. k numbers the divisions and nLeft the persons still to place,
// so a skipped division uses up a k but no person.
void CDDModeTctc::FillByUnitType(CArmyInfo& army, CPersonList& candidates, const CArmyFormation& formation,
                                 int32_t nCount)
{
    int32_t nLeft = nCount;
    int32_t k = 1;
    for (int32_t nPass = 0; nPass < MAX_FILL_PASSES && nLeft > 0 && candidates.GetCount() > 0 && k <= nCount; ++nPass)
    {
        const int32_t nSlot = formation.GetSlotOfDivision(k);
        // The commander's slot is his; an order no slot has places nobody.
        if (nSlot <= 0)
        {
            ++k;
            continue;
        }
        CPerson* pChosen = nullptr;
        for (int32_t nWanted : formation.m_anSlotParams[nSlot])
        {
            // A wish for type 3 or 4 is met by type 3 first, and by type 4 when no candidate has
            // type 3.
            CPersonList ofType = PersonsOfType(candidates, nWanted == 4 ? 3 : nWanted);
            if (ofType.GetCount() == 0 && (nWanted == 3 || nWanted == 4))
                ofType = PersonsOfType(candidates, 4);
            if (ofType.GetCount() > 0)
            {
                pChosen = ofType.GetAt(1);
                break;
            }
        }
        // One slot whose wishes cannot be met ends the whole pass, not just that slot; the
        // divisions after it are left to FillByOrder.
        if (!pChosen)
            return;
        PlaceInSlot(army, nSlot, pChosen, candidates);
        ++k;
        --nLeft;
    }
}

// Ignores unit types: the front candidate goes to the next empty slot. Occupied slots still count
// towards nCount, since k numbers divisions and not placements.
void CDDModeTctc::FillByOrder(CArmyInfo& army, CPersonList& candidates, const CArmyFormation& formation, int32_t nCount)
{
    for (int32_t k = 1; k <= nCount && candidates.GetCount() > 0; ++k)
    {
        const int32_t nSlot = formation.GetSlotOfDivision(k);
        // The sign is tested first, as a negative slot would index outside the array. An ID of -1
        // marks an empty slot.
        if (nSlot < 0 || army.m_nGeneralIDs[nSlot] != -1)
            continue;
        PlaceInSlot(army, nSlot, candidates.GetAt(1), candidates);
    }
}

// Fills the ordinary slots and also decides which unit type each picked follower leads. Types 2
// and 3 are rationed by budgets that depend on the nation and the map, and are handed out before
// the slots' own wishes are looked at.
void CDDModeTctc::FillDivisionsBexa(int32_t nArmy, int32_t nNationID, CPerson* pCommander, CPersonList& candidates,
                                    const CArmyFormation& formation, int32_t nStrikeLeft, int32_t nDelayLeft,
                                    int32_t nUnused, CBattleInfo& info)
{
    (void)nUnused;
    (void)pCommander;
    CArmyInfo& army = info.m_aArmies[nArmy];
    // The battle's castle and its owner would come from the campaign's castle list, which does
    // not reach this screen: no battle counts as fought at home.
    const bool bHome = false;
    const int32_t nMap = info.m_nBattlefieldID;
    // The detachment budgets not yet spent are held back from the fill. Twelve candidates with two
    // strikes and one delay unspent give nine divisions, if neither FORMATION_SLOTS nor the limit
    // is lower. A result of zero or less places nobody.
    const int32_t nFill =
        std::min(std::min(candidates.GetCount(), FORMATION_SLOTS) - nStrikeLeft - nDelayLeft, GetDivisionLimit(nArmy));
    // Budgets for a nation that has no entry in the table.
    int32_t nBudget2 = 4;
    int32_t nBudget3 = 3;
    struct SBudget
    {
        // An nMap of -1 stands for any map. nCavalry limits type 2 and nRifles type 3.
        int32_t nNation, nMap, nCavalry, nRifles;
    };
    // The first match wins, so a nation's entries for single maps must stand before its -1 entry.
    // Nation 2 gets 12 and 12 on map 15, but 4 and 4 on a map not listed for it.
    constexpr SBudget BUDGETS[] = {{3, 26, 3, 9}, {3, -1, 4, 3},   {6, 24, 6, 2}, {6, -1, 4, 3},
                                   {2, 31, 8, 2}, {2, 15, 12, 12}, {2, -1, 4, 4}, {4, 25, 6, 2},
                                   {4, 8, 2, 8},  {4, 10, 3, 10},  {4, -1, 4, 5}};
    for (const SBudget& budget : BUDGETS)
        if (budget.nNation == nNationID && (budget.nMap == nMap || budget.nMap == -1))
        {
            nBudget2 = budget.nCavalry;
            nBudget3 = budget.nRifles;
            break;
        }
    // How many candidates could lead types 3 and 2. The counts go down with placements and are set
    // to 0 once a pick fails, which stops the loop from preferring that type again.
    int32_t nAble3 = candidates.CountAbleToLead(3, true);
    int32_t nAble2 = candidates.CountAbleToLead(2, true);
    for (int32_t k = 1; k <= nFill && candidates.GetCount() > 0; ++k)
    {
        const int32_t nSlot = formation.GetSlotOfDivision(k);
        if (nSlot <= 0)
            continue;
        CPerson* pPicked = nullptr;
        int32_t nPickedType = 0;
        // Each pass lowers what is asked of the commander: the minimum is 32, then 24, then 16 and
        // so on down. x is reduced before the continue below, so a slot with no usable type still
        // ends the loop.
        for (double x = 0.5; x > 0 && !pPicked;)
        {
            x -= 0.1;
            const int32_t nMinimum = static_cast<int32_t>(80.0 * x);
            int32_t nType = -1;
            // Type 3 goes first, then type 2, while both the budget and the able candidates last.
            // After that the slot's wishes decide; types 0 and 1 have no budget and are accepted
            // at once.
            if (!bHome && nAble3 > 0 && nBudget3 > 0)
                nType = 3;
            else if (!bHome && nAble2 > 0 && nBudget2 > 0)
                nType = 2;
            else
                for (int32_t nWanted : formation.m_anSlotParams[nSlot])
                {
                    const int32_t t = nWanted == 4 ? 3 : nWanted;
                    if ((t == 2 && nBudget2 > 0) || (t == 3 && nBudget3 > 0) || t == 0 || t == 1)
                    {
                        nType = t;
                        break;
                    }
                }
            if (nType == -1)
                continue;
            pPicked = candidates.PickCommanderForUnitType(nType, nMinimum, false);
            nPickedType = nType;
            if (!pPicked)
            {
                // When nobody meets the minimum, type 3 falls back to 4, and the others to 0 or 1
                // by a coin, with a fixed minimum of 5. The coin is drawn only on such a failure,
                // so the number of dice depends on the candidates.
                if (nType == 3)
                {
                    nAble3 = 0;
                    nPickedType = 4;
                }
                else
                {
                    if (nType == 2)
                        nAble2 = 0;
                    nPickedType = Roll(0, 1) == 1 ? 1 : 0;
                }
                pPicked = candidates.PickCommanderForUnitType(nPickedType, 5, false);
            }
        }
        // Last resort once the passes are used up: the front candidate takes the slot with type 0,
        // so the slot does not stay empty.
        if (!pPicked)
        {
            pPicked = candidates.GetAt(1);
            nPickedType = 0;
        }
        pPicked->SetUnitType(nPickedType);
        PlaceInSlot(army, nSlot, pPicked, candidates);
        // The type actually given is charged, not the one first wanted: a wish for type 3 that
        // ended as type 4 costs no budget.
        if (nPickedType == 2)
        {
            --nBudget2;
            --nAble2;
        }
        else if (nPickedType == 3)
        {
            --nBudget3;
            --nAble3;
        }
    }
    for (int32_t k = 1; k <= nFill && candidates.GetCount() > 0; ++k)
    {
        const int32_t nSlot = formation.GetSlotOfDivision(k);
        if (nSlot >= 0 && army.m_nGeneralIDs[nSlot] == -1)
            PlaceInSlot(army, nSlot, candidates.GetAt(1), candidates);
    }
}
