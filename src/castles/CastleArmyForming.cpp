// The castle's army orders: an army raised of chosen officers, each leading troops of a unit type
// taken from the castle's stocks, an army at the castle re-equipped, and an army disbanded into
// the castle. The order is checked whole before anything changes, so that a refused order leaves
// the campaign as it was and every soldier stays counted once: in a stock or with an officer.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "campaign/WorldArmySupplies.h"
#include "castles/CastleArithmetic.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleFlagBits.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/Log.h"

#include <algorithm>
#include <array>

namespace
{
// Checks an army order against the castle's persons, soldiers and supplies and then carries it
// out. FormArmy and EditArmy both pass through CheckArmyOrder, where a null army stands for one
// still to be raised, and change officers only after it answers Done. EquipOfficer then moves the
// soldiers between the stocks and each officer, and AddPersonToArmy enters those who are new. An
// officer counts as one of his own troops, so stocks gain or lose one less than his troop number.
// An order without officers turns EditArmy into DisbandArmy.
constexpr int32_t MIN_ARMY_AGE = 15;
// Stocks of soldiers an officer may hand back (the division types with a stock).
constexpr int32_t STOCK_TYPES = 9;

using CStocks = std::array<int64_t, STOCK_TYPES>;

// Types 5 and 7 lie inside the range but have no stock, so their slots in a CStocks array of
// available soldiers stay 0.
bool IsStockType(int32_t nType)
{
    return nType >= 0 && nType < STOCK_TYPES && nType != 5 && nType != 7;
}

// The soldiers an officer hands back when his troops change: all but himself.
void CountReturned(const CPerson& person, CStocks& stocks)
{
    // The test for more than one keeps an officer with 0 troops from taking a soldier out of the
    // count. With 120 troops he hands back 119.
    if (IsStockType(person.m_nUnitType) && person.m_nTroops > 1)
        stocks[person.m_nUnitType] += person.m_nTroops - 1;
}

// Gives the first entry for the person, as a pointer into the order itself. CheckArmyOrder
// compares that address with the entry in hand to find a person named twice.
const SArmyOfficerOrder* FindOfficerOrder(const SArmyOrder& order, int32_t nPersonID)
{
    for (const SArmyOfficerOrder& officer : order.officers)
        if (officer.nPersonID == nPersonID)
            return &officer;
    return nullptr;
}
} // namespace

// Done gives null, as there is nothing to tell the player. NoCampaign, and a value without a case,
// fall through to the text at the end.
const char* ARMY_GetOrderResultTextKey(EArmyOrderResult result)
{
    switch (result)
    {
    case EArmyOrderResult::Done:
        return nullptr;
    case EArmyOrderResult::NoOfficers:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_NO_OFFICERS";
    case EArmyOrderResult::TooManyOfficers:
        return "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_TOO_MANY_GENERALS_FOR_ARMY";
    case EArmyOrderResult::TooManyArmies:
        return "LOCALTEXT_JUSK_ARMY_MANAGEMENT_CANNOT_CREATE_ANYMORE_ARMIES";
    case EArmyOrderResult::NoMarshal:
        return "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_ASSIGN_MARSHALL";
    case EArmyOrderResult::RulerMustCommand:
        return "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_RULER_MUST_BE_MARSHALL";
    case EArmyOrderResult::GovernorMustCommand:
        return "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_GOVERNOR_MUST_BE_MARSHALL";
    case EArmyOrderResult::PersonCannotJoin:
        return "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY";
    case EArmyOrderResult::UnitTypeUnavailable:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_UNIT_TYPE_UNAVAILABLE";
    case EArmyOrderResult::NotEnoughSoldiers:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_NOT_ENOUGH_SOLDIERS";
    case EArmyOrderResult::NotEnoughSupplies:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_NOT_ENOUGH_SUPPLIES";
    case EArmyOrderResult::NotTheCastlesArmy:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_NOT_THE_CASTLES_ARMY";
    case EArmyOrderResult::ArmyAway:
        return "LOCALTEXT_STD_WRLD_ARMY_ORDER_ARMY_AWAY";
    case EArmyOrderResult::NoCampaign:
        break;
    }
    return "LOCALTEXT_STD_WRLD_ARMY_ORDER_NO_CAMPAIGN";
}

// Gathers every reason at once instead of stopping at the first; ARMY_JOIN_FREE comes back only
// when no other bit is set. CheckArmyOrder refuses a person only for the bits in
// ARMY_JOIN_REFUSALS.
uint32_t CCastle::GetArmyJoinFlags(const CPerson& person, const CWorldArmy* pEdited) const
{
    uint32_t dwFlags = 0;
    if (person.m_nBaseCityID != m_nCastleID)
        dwFlags |= ARMY_JOIN_OTHER_CASTLE;
    if (person.GetJob() == PERSON_JOB_VISITOR || person.GetJob() == PERSON_JOB_NINJA)
        dwFlags |= ARMY_JOIN_GUEST;
    const bool bTravelling = person.m_nAwayState > 0;
    if (!person.IsAliveAdult() || bTravelling)
        dwFlags |= ARMY_JOIN_NOT_ACTIVE;
    const bool bGrown = person.GetAge() >= MIN_ARMY_AGE;
    if (!bGrown)
        dwFlags |= ARMY_JOIN_TOO_YOUNG;
    // In an army, or on his way to one: he serves another army than the one being edited.
    const bool bServes = person.m_nWorldArmyID != -1 && m_pCampaignData &&
                         m_pCampaignData->FindWorldArmy(person.m_nWorldArmyID) != nullptr &&
                         (!pEdited || person.m_nWorldArmyID != pEdited->GetID());
    // An army id that finds no army does not count as service. A traveller aged 20 gets both
    // NOT_ACTIVE and NOT_IN_CITY; one aged 12 who serves nowhere gets NOT_ACTIVE and TOO_YOUNG.
    if (bServes || (bTravelling && bGrown))
        dwFlags |= ARMY_JOIN_NOT_IN_CITY;
    return dwFlags != 0 ? dwFlags : ARMY_JOIN_FREE;
}

// The added one is the officer himself. With a full strength of 100, a stock of 80 gives 81 and a
// stock of 300 gives 100. Soldiers an officer would hand back are not counted here, though
// CheckArmyOrder does count them.
int32_t CCastle::GetFillTroops(int32_t nUnitType) const
{
    if (nUnitType < 0 || nUnitType >= ARMY_UNIT_TYPE_COUNT)
        return 1;
    return std::min(GetSoldiersOfDivType(nUnitType) + 1, GetDivisionFullStrength(nUnitType));
}

bool CCastle::MustCommandArmy(const CPerson& person) const
{
    return person.IsRuler() || (m_pGovernor && m_pGovernor->GetID() == person.GetID()) ||
           IsGovernorOrRuler(person.GetID());
}

// Changes nothing and answers with the first reason that fails, so the order of the tests decides
// which message the player reads.
EArmyOrderResult CCastle::CheckArmyOrder(const SArmyOrder& order, const CWorldArmy* pEdited) const
{
    if (!m_pCampaignData)
        return EArmyOrderResult::NoCampaign;
    if (order.officers.empty())
        return EArmyOrderResult::NoOfficers;
    if (static_cast<int32_t>(order.officers.size()) > ARMY_MAX_OFFICERS)
        return EArmyOrderResult::TooManyOfficers;
    // Only a new army can break the limit; an edited one is already in the list.
    if (!pEdited && m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND) >= MAX_CASTLE_ARMIES)
        return EArmyOrderResult::TooManyArmies;
    // Stocks as they will be once every officer of the order (and every officer leaving the
    // edited army) has handed his soldiers back.
    CStocks available = {};
    for (int32_t nType = 0; nType < STOCK_TYPES; ++nType)
        available[nType] = IsStockType(nType) ? m_Resource.GetSoldiersOf(nType) : 0;
    CStocks needed = {};
    const CPerson* pMustCommand = nullptr;
    bool bMarshalChosen = false;
    for (const SArmyOfficerOrder& officer : order.officers)
    {
        const CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID);
        // A second entry for the same person finds the first one's address and is refused.
        // Otherwise his old soldiers would be counted as returned twice.
        if (!pPerson || FindOfficerOrder(order, officer.nPersonID) != &officer)
            return EArmyOrderResult::PersonCannotJoin;
        // Passing the edited army on keeps its own officers from being refused for serving in it.
        if ((GetArmyJoinFlags(*pPerson, pEdited) & ARMY_JOIN_REFUSALS) != 0)
            return EArmyOrderResult::PersonCannotJoin;
        if (officer.nUnitType < 0 || officer.nUnitType >= ARMY_UNIT_TYPE_COUNT ||
            !IsDivTypeAvailable(officer.nUnitType))
            return EArmyOrderResult::UnitTypeUnavailable;
        if (officer.nTroops < 1 || officer.nTroops > GetDivisionFullStrength(officer.nUnitType))
            return EArmyOrderResult::NotEnoughSoldiers;
        // With 50 soldiers of type 1 in stock and an officer who already leads 101 of them, 150
        // are available. An order for 151 troops needs 150 and passes; one for 152 fails.
        CountReturned(*pPerson, available);
        needed[officer.nUnitType] += officer.nTroops - 1;
        if (!pMustCommand && MustCommandArmy(*pPerson))
            pMustCommand = pPerson;
        bMarshalChosen = bMarshalChosen || officer.nPersonID == order.nMarshalID;
    }
    // Officers who stay were counted in the loop above, so only those missing from the order are
    // added here.
    if (pEdited)
        for (const CPerson* pOfficer : pEdited->m_Officers)
            if (pOfficer && !FindOfficerOrder(order, pOfficer->GetID()))
                CountReturned(*pOfficer, available);
    // Tested before the missing marshal, so that an order with the ruler but no marshal names the
    // ruler as the one to choose.
    if (pMustCommand && pMustCommand->GetID() != order.nMarshalID)
        return pMustCommand->IsRuler() ? EArmyOrderResult::RulerMustCommand : EArmyOrderResult::GovernorMustCommand;
    if (!bMarshalChosen)
        return EArmyOrderResult::NoMarshal;
    // Compared only after all returns are in, because one officer's old soldiers may fill
    // another's division.
    for (int32_t nType = 0; nType < STOCK_TYPES; ++nType)
        if (needed[nType] > available[nType])
            return EArmyOrderResult::NotEnoughSoldiers;
    // More than the castle owns is refused, while more than the army can carry passes and is cut
    // down by the callers.
    if (order.nSupplies < 0 || order.nSupplies > m_Resource.m_nSupplies)
        return EArmyOrderResult::NotEnoughSupplies;
    return EArmyOrderResult::Done;
}

// The room is what the ordered officers eat in MAX_SUPPLY_TURNS less what the army carries. With a
// cap of 500, 300 carried and 120 in the castle it is 120; with 600 carried it is 0, and the army
// keeps its surplus.
int32_t CCastle::GetArmySupplyRoom(const SArmyOrder& order, const CWorldArmy* pEdited) const
{
    const int32_t nCarried = pEdited ? pEdited->m_nSupplies : 0;
    const int32_t nCap = MAX_SUPPLY_TURNS * CWorldArmy::GetNominalFoodConsumption(*this, order.officers);
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    return std::clamp(nCap - nCarried, 0, std::max(0, m_Resource.m_nSupplies));
}

// A negative amount takes soldiers out. A type without a stock is logged and changes nothing.
void CCastle::AddSoldiersOfUnitType(int32_t nUnitType, int32_t nAmount)
{
    if (!IsStockType(nUnitType))
    {
        LOG_Message(100, "AddSoldiersOfUnitType: no stock of unit type %d\n", nUnitType);
        return;
    }
    CASTLE_AddTo(*m_Resource.GetSoldierCount(nUnitType), nAmount);
}

// Returns the old troops before drawing the new ones, and must read the old type and number before
// they are overwritten. Going from 101 of type 1 to 61 of type 2 adds 100 to stock 1 and takes 60
// from stock 2. Whether the stocks suffice is not tested here; that is CheckArmyOrder's part.
void CCastle::EquipOfficer(CPerson& person, int32_t nUnitType, int32_t nTroops)
{
    if (IsStockType(person.m_nUnitType) && person.m_nTroops > 1)
        AddSoldiersOfUnitType(person.m_nUnitType, person.m_nTroops - 1);
    AddSoldiersOfUnitType(nUnitType, -(nTroops - 1));
    person.m_nUnitType = nUnitType;
    person.m_nTroops = nTroops;
    person.MarkChanged();
}

void CCastle::AddPersonToArmy(CWorldArmy* pArmy, CPerson* pPerson, bool bMarshal)
{
    AddPersonToWorldArmy(pArmy, pPerson, bMarshal);
}

EArmyOrderResult CCastle::FormArmy(const SArmyOrder& order, CWorldArmy** ppArmy)
{
    // Cleared before the check, so that a refused order leaves the caller with null and not an old
    // pointer.
    if (ppArmy)
        *ppArmy = nullptr;
    const EArmyOrderResult result = CheckArmyOrder(order, nullptr);
    if (result != EArmyOrderResult::Done)
        return result;
    const int32_t nSupplies = std::min(order.nSupplies, GetArmySupplyRoom(order, nullptr));
    // The last step that can fail, taken before soldiers or supplies move.
    CWorldArmy* pArmy = m_pCampaignData->CreateWorldArmy();
    if (!pArmy)
        return EArmyOrderResult::NoCampaign;
    pArmy->Init(m_nCastleID, m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
    pArmy->m_dTroopShare = 1.0;
    pArmy->m_bComputerControlled = IsComputerControlled() || GetNationID() != m_pCampaignData->GetPlayerNationID();
    for (const SArmyOfficerOrder& officer : order.officers)
    {
        // Not null, since CheckArmyOrder has found every person of the order.
        CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID);
        EquipOfficer(*pPerson, officer.nUnitType, officer.nTroops);
        AddPersonToArmy(pArmy, pPerson, officer.nPersonID == order.nMarshalID);
    }
    pArmy->ChooseCommander(order.nMarshalID);
    m_WorldArmyList.Add(pArmy);
    pArmy->m_dwUnitFlags = static_cast<DWORD>(m_nValue4) & ~UNIT_FLAG_GARRISON;
    // The same amount is added here and taken from the castle below, so the sum of both stays as
    // it was.
    pArmy->m_nSupplies += nSupplies;
    m_Resource.m_nSupplies -= nSupplies;
    LOG_Message(200, "CCastle: castle %d formed army %d of %d officers\n", m_nCastleID, pArmy->GetID(),
                static_cast<int32_t>(order.officers.size()));
    if (ppArmy)
        *ppArmy = pArmy;
    return EArmyOrderResult::Done;
}

EArmyOrderResult CCastle::EditArmy(CWorldArmy& army, const SArmyOrder& order)
{
    if (!m_pCampaignData)
        return EArmyOrderResult::NoCampaign;
    if (!m_WorldArmyList.Contains(&army))
        return EArmyOrderResult::NotTheCastlesArmy;
    // Officers change and soldiers move only where the castle's stocks are: at the castle.
    if (army.GetPosition(true) != m_ptMapPosition && !army.IsNearCastle(this, 1))
        return EArmyOrderResult::ArmyAway;
    // Must come before CheckArmyOrder, which refuses an order without officers.
    if (order.officers.empty())
        return DisbandArmy(army);
    const EArmyOrderResult result = CheckArmyOrder(order, &army);
    if (result != EArmyOrderResult::Done)
        return result;
    const int32_t nSupplies = std::min(order.nSupplies, GetArmySupplyRoom(order, &army));
    // Leaving officers go first, so that their soldiers are in stock when those who stay or join
    // draw theirs. The loop runs over a copy because officers are removed on the way.
    for (CPerson* pOfficer : CPersonList(army.m_Officers))
        if (pOfficer && !FindOfficerOrder(order, pOfficer->GetID()))
        {
            army.RemoveOfficer(pOfficer, false);
            // Equipping him with 1 of his own type returns everyone but himself: of 81 troops, 80
            // go to the stock.
            EquipOfficer(*pOfficer, pOfficer->m_nUnitType, 1);
            // Joining the army took him off the general list, so a general is put back unless he
            // is already there.
            if (pOfficer->GetJob() == PERSON_JOB_GENERAL && !m_GeneralList.FindByID(pOfficer->GetID()))
                m_GeneralList.Add(pOfficer);
            AddPresentPerson(pOfficer);
        }
    for (const SArmyOfficerOrder& officer : order.officers)
    {
        CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID);
        // Officers who stay pass through too; from 101 to 121 of the same type, 100 go back and
        // 120 come out, 20 in all.
        EquipOfficer(*pPerson, officer.nUnitType, officer.nTroops);
        if (!army.m_Officers.FindByID(officer.nPersonID))
            AddPersonToArmy(&army, pPerson, officer.nPersonID == order.nMarshalID);
    }
    // Needed when the marshal was already in the army, as the marshal flag above reaches only
    // officers who join now.
    army.ChooseCommander(order.nMarshalID);
    army.m_nSupplies += nSupplies;
    m_Resource.m_nSupplies -= nSupplies;
    LOG_Message(200, "CCastle: castle %d changed army %d to %d officers under %d\n", m_nCastleID, army.GetID(),
                army.m_Officers.GetCount(), army.m_nCommanderID);
    return EArmyOrderResult::Done;
}

// Repeats EditArmy's tests for campaign, ownership and place, so it does not depend on being
// called through EditArmy.
EArmyOrderResult CCastle::DisbandArmy(CWorldArmy& army)
{
    if (!m_pCampaignData)
        return EArmyOrderResult::NoCampaign;
    if (!m_WorldArmyList.Contains(&army))
        return EArmyOrderResult::NotTheCastlesArmy;
    if (army.GetPosition(true) != m_ptMapPosition && !army.IsNearCastle(this, 1))
        return EArmyOrderResult::ArmyAway;
    army.Disband(0.0, false, 0, false);
    return EArmyOrderResult::Done;
}
