// The engagement the player commands: held while he is asked, described as a battle for the
// preparation screen, and closed with the outcome the battle brought back. The rules of the
// engagement stay the map's (WorldArmyEngagement.cpp): a battle fought only replaces the reckoning
// of the losses.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// Replacement colours are drawn from 0 to 17. At most four armies get a slot in a battle, so a
// colour that none of them wears is always left to find.
constexpr int32_t COLOUR_COUNT = 18;
constexpr int32_t CASTLE_BATTLE_FLAGS = 1;

// The facings of the first defender and of every other army, and the edge the others deploy from,
// by the attack direction (0, 2, 4 or 6 of 8); any other direction sets none.
struct SFacings
{
    // In all three fields -1 means that nothing is set, which is what an unlisted direction
    // leaves.
    int32_t nDefender = -1;
    int32_t nOthers = -1;
    int32_t nOthersEdge = -1;
};

// Facings count 16 steps to the circle and directions 8, so a direction doubles into a facing.
// Direction 2 gives the others facing 4, the defender the opposite facing 12, and the others the
// opposite edge 6. A new row must keep both pairs opposite.
SFacings FacingsOf(int32_t nDirection)
{
    switch (nDirection)
    {
    case 0:
        return {8, 0, 4};
    case 2:
        return {12, 4, 6};
    case 4:
        return {0, 8, 0};
    case 6:
        return {4, 12, 2};
    default:
        return {};
    }
}

// Turns stored ids back into armies in the stored order, leaving out those the campaign no longer
// finds. The result can be shorter than the id list or empty, so callers test it before they take
// the first army.
CWorldArmyList ArmiesOf(const CWorldArmyList& all, const std::vector<int32_t>& ids)
{
    CWorldArmyList side;
    for (int32_t nID : ids)
        if (CWorldArmy* pArmy = all.FindByID(nID))
            side.Add(pArmy);
    return side;
}

bool HasNation(const CWorldArmyList& side, int32_t nNationID)
{
    return std::any_of(side.begin(), side.end(),
                       [nNationID](const CWorldArmy* pArmy) { return pArmy->GetNationID() == nNationID; });
}

} // namespace

// Returns true only when the engagement has been stored to wait for the player. Every refusal
// comes before the first write, so a false result leaves the pending engagement as it was.
bool CCampaignData::HoldEngagementForPlayer(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                            int32_t nStartingArmyID, const CCastle* pCastle, double dCastleFactor)
{
    // Only one engagement can wait at a time; storing a second would overwrite the first.
    if (HasPendingEngagement() || attackers.IsEmpty() || defenders.IsEmpty())
        return false;
    if (!HasNation(attackers, m_nPlayerNationID) && !HasNation(defenders, m_nPlayerNationID))
        return false;
    // No battle is fought at sea: fleets that meet are reckoned on the map.
    const CWorldArmy* pStarting = m_WorldArmyList.FindByID(nStartingArmyID);
    if (pStarting && pStarting->IsFleet())
        return false;
    // The interface is asked last, so it hears only of engagements that pass all the other tests.
    if (!GetCampaignInterface()->OnPlayerEngagement(attackers, defenders, pCastle))
        return false;
    CPendingEngagement& e = m_PendingEngagement;
    e.Clear();
    // Ids are kept instead of pointers because armies may vanish while the player decides. Their
    // order matters: the first attacker's commander later takes the castle, and its position names
    // a field battle's map.
    for (const CWorldArmy* pArmy : attackers)
        e.m_AttackerIDs.push_back(pArmy->GetID());
    for (const CWorldArmy* pArmy : defenders)
        e.m_DefenderIDs.push_back(pArmy->GetID());
    e.m_nStartingArmyID = nStartingArmyID;
    e.m_nCastleID = pCastle ? pCastle->m_nCastleID : -1;
    e.m_dCastleFactor = dCastleFactor;
    const CPerson* pDefending = defenders.GetSeniorCommander();
    // A missing general is stored as 0, while a missing castle is stored as -1.
    e.m_nDefendingGeneralID = pDefending ? pDefending->m_nID : 0;
    LOG_Message(100, "CCampaignData::HoldEngagementForPlayer - army %d: the player is asked to command\n",
                nStartingArmyID);
    return true;
}

// Records which army the player leads. The army must belong to the waiting engagement, still
// exist, and be of the player's nation or of one his nation is friendly to; otherwise the earlier
// choice stays.
bool CCampaignData::SetEngagementLeader(int32_t nArmyID, int32_t nCommanderID)
{
    CPendingEngagement& e = m_PendingEngagement;
    const CWorldArmy* pArmy = e.Contains(nArmyID) ? m_WorldArmyList.FindByID(nArmyID) : nullptr;
    const CNation* pPlayer = FindNation(m_nPlayerNationID);
    if (!pArmy || !pPlayer || (pArmy->GetNationID() != m_nPlayerNationID && !pPlayer->IsFriendlyTo(pArmy->GetNation())))
        return false;
    e.m_nCommandedArmyID = nArmyID;
    e.m_nCommanderID = nCommanderID;
    return true;
}

// Settles the waiting engagement on the map instead of in a battle, and returns whether the
// attackers won.
bool CCampaignData::ReckonPendingEngagement()
{
    if (!HasPendingEngagement())
        return false;
    // The copy keeps the ids usable after the clearing. Clearing first means that no engagement is
    // waiting while the turn code reckons this one.
    const CPendingEngagement e = m_PendingEngagement;
    m_PendingEngagement.Clear();
    CWorldArmyList attackers = ArmiesOf(m_WorldArmyList, e.m_AttackerIDs);
    CWorldArmyList defenders = ArmiesOf(m_WorldArmyList, e.m_DefenderIDs);
    // With a side gone there is nothing to reckon: attackers still present count as winners, and
    // if both sides are gone the result is false. The castle is not handed over on this path.
    if (attackers.IsEmpty() || defenders.IsEmpty())
        return !attackers.IsEmpty();
    // Read before the reckoning, since the first army may not outlast it and the castle still
    // needs its new nation.
    const int32_t nAttackerNationID = attackers.GetFirst()->GetNationID();
    CWorldArmyTurn turn(*this);
    const bool bWon = turn.HandleEngagement(attackers, defenders, e.m_dCastleFactor, e.m_nCastleID);
    // The castle goes to the attackers even when their army did not survive the day.
    // The commander of the first attacking army, when it is still in the field, takes the castle.
    const CWorldArmy* pFirst = m_WorldArmyList.FindByID(e.m_AttackerIDs.front());
    if (CCastle* pCastle = e.m_nCastleID == -1 ? nullptr : FindCastle(e.m_nCastleID); pCastle && bWon)
        turn.ChangeCityClan(*pCastle, nAttackerNationID, true, false, pFirst ? pFirst->GetCommander() : nullptr);
    return bWon;
}

// A castle decides the map by its id; otherwise the first attacker's position does. The name is
// empty when that army cannot be found.
std::string CCampaignData::GetEngagementBattlefieldName()
{
    const CPendingEngagement& e = m_PendingEngagement;
    if (e.m_nCastleID != -1)
        return GetCastleBattlefieldName(e.m_nCastleID);
    const CWorldArmy* pFirst = e.m_AttackerIDs.empty() ? nullptr : m_WorldArmyList.FindByID(e.m_AttackerIDs.front());
    return pFirst ? GetFieldBattlefieldName(pFirst->m_ptPosition) : std::string();
}

// Besides filling the battle, this records the counts that ApplyEngagementBattleOutcome later
// subtracts from. Without them both sides' losses would come out as 0.
bool CCampaignData::DescribeEngagementBattle(CEngagementBattle& battle, int32_t nAttackDirection)
{
    CPendingEngagement& e = m_PendingEngagement;
    CWorldArmyList attackers = ArmiesOf(m_WorldArmyList, e.m_AttackerIDs);
    CWorldArmyList defenders = ArmiesOf(m_WorldArmyList, e.m_DefenderIDs);
    if (attackers.IsEmpty() || defenders.IsEmpty())
        return false;
    const bool bCastle = e.m_nCastleID != -1;
    // A field battle (or a castle map without gates) comes from the north or the south.
    int32_t nDirection = nAttackDirection;
    // A field battle ignores the direction passed in, while a castle battle keeps any but -1.
    // Rolls below 50 give 4, the rest 0.
    if (!bCastle || nDirection == -1)
        nDirection = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < 50 ? 4 : 0;
    // This call resets the whole battle, so the castle and general fields must be filled in after
    // it.
    DescribeBattleOfArmies(battle, attackers, defenders, nDirection, e.m_nCommandedArmyID);
    battle.m_bCastle = bCastle;
    battle.m_nCastleID = e.m_nCastleID;
    battle.m_nDefendingGeneralID = e.m_nDefendingGeneralID;
    battle.m_nStartingArmyID = e.m_nStartingArmyID;
    if (battle.m_bCastle)
    {
        battle.m_nCastleBattleFlags = CASTLE_BATTLE_FLAGS;
        battle.m_nCastleBattleValue = -1;
    }
    // What the outcome is measured against: every army of both sides as it goes into battle.
    e.m_mapSoldiersBefore.clear();
    e.m_mapStrengthBefore.clear();
    for (const CWorldArmyList* pSide : {&attackers, &defenders})
        for (const CWorldArmy* pArmy : *pSide)
        {
            // If a side goes in with 5000 soldiers and comes back with 4000, its loss is later
            // reckoned as 1000 / 5000 = 0.2.
            e.m_mapSoldiersBefore[pArmy->GetID()] = pArmy->GetSoldiers(-1);
            e.m_mapStrengthBefore[pArmy->GetID()] = pArmy->GetStrength(true, false);
        }
    return true;
}

// Attackers take the even slots 0 and 2, defenders the odd slots 1 and 3. Armies past the second
// of a side get no slot but are still counted: three attackers against one defender fill slots 0,
// 1 and 2, and the count is 4.
void CCampaignData::DescribeBattleOfArmies(CEngagementBattle& battle, const CWorldArmyList& attackers,
                                           const CWorldArmyList& defenders, int32_t nDirection,
                                           int32_t nCommandedArmyID)
{
    // Reset before the test, so an empty side yields a blank battle and not the remains of an
    // earlier one.
    battle = CEngagementBattle();
    if (attackers.IsEmpty() || defenders.IsEmpty())
        return;
    const std::vector<CWorldArmy*> a(attackers.begin(), attackers.end());
    const std::vector<CWorldArmy*> d(defenders.begin(), defenders.end());
    CWorldArmy* aSlots[CEngagementBattle::SLOTS] = {a[0], d[0], a.size() > 1 ? a[1] : nullptr,
                                                    d.size() > 1 ? d[1] : nullptr};
    // The player's slot: his commanded army's, else his nation's first army's.
    const auto holds = [&](const std::vector<CWorldArmy*>& side, bool bFirst)
    {
        const auto mine = [&](const CWorldArmy* p)
        { return nCommandedArmyID != -1 ? p->GetID() == nCommandedArmyID : p->GetNationID() == m_nPlayerNationID; };
        return bFirst ? mine(side.front()) : std::any_of(side.begin() + 1, side.end(), mine);
    };
    battle.m_nPlayerSlot = holds(a, true) ? 0 : holds(a, false) ? 2 : holds(d, true) ? 1 : 3;
    battle.m_nNumArmies = static_cast<int32_t>(a.size() + d.size());
    battle.m_nAttackerWorldArmyID = a[0]->GetID();
    battle.m_nDefenderWorldArmyID = d[0]->GetID();
    const SFacings facings = FacingsOf(nDirection);
    const bool bSecondA = a.size() > 1;
    const bool bSecondD = d.size() > 1;
    for (int32_t i = 0; i < CEngagementBattle::SLOTS; ++i)
    {
        CWorldArmy* pArmy = aSlots[i];
        if (!pArmy)
            continue;
        SEngagementSlot& slot = battle.m_aSlots[i];
        const CNation* pNation = pArmy->GetNation();
        const CCastle* pHome = FindCastle(pArmy->GetBaseCastleID());
        slot.nWorldArmyID = pArmy->GetID();
        slot.nLordID = pArmy->m_nCommanderID;
        slot.nNationID = pArmy->GetNationID();
        slot.nCivilization = pHome ? pHome->GetCivilization() : 0;
        slot.nColorIndex = pNation ? pNation->m_nColorIndex : 0;
        slot.nFlagID = pNation ? pNation->m_nNationFlagID : 0;
        slot.nMorale = pArmy->GetMorale();
        slot.nStrength = pArmy->GetStrength(true, true);
        slot.nSoldiers = pArmy->GetSoldiers(-1);
        slot.bHuman = i == battle.m_nPlayerSlot;
        const bool bEven = i % 2 == 0;
        const int32_t nOwn = CEngagementBattle::RELATION_ALLIED;
        const int32_t nOther = CEngagementBattle::RELATION_HOSTILE;
        // Even and odd slots are enemies, and a slot without an army gets 0. For slot 1, with a
        // second attacker but no second defender, the row reads hostile, allied, hostile, 0.
        slot.aRelation[0] = bEven ? nOwn : nOther;
        slot.aRelation[1] = bEven ? nOther : nOwn;
        slot.aRelation[2] = bSecondA ? slot.aRelation[0] : 0;
        slot.aRelation[3] = bSecondD ? slot.aRelation[1] : 0;
        slot.nFacing = i == 1 ? facings.nDefender : facings.nOthers;
        // The first defender deploys at the edge the attack direction names. For direction 4 it
        // stands at edge 4 with facing 0, and the others at edge 0 with facing 8.
        slot.nDeploymentEdge = i == 1 ? (facings.nDefender == -1 ? -1 : nDirection) : facings.nOthersEdge;
    }
    // Allies of the player who wear his colour take one that no army of the battle wears.
    std::vector<int32_t> used;
    for (const SEngagementSlot& slot : battle.m_aSlots)
        if (slot.nWorldArmyID != -1)
            used.push_back(slot.nColorIndex);
    const SEngagementSlot& player = battle.m_aSlots[battle.m_nPlayerSlot];
    for (int32_t j = 0; j < CEngagementBattle::SLOTS; ++j)
    {
        SEngagementSlot& slot = battle.m_aSlots[j];
        if (j == battle.m_nPlayerSlot || slot.nWorldArmyID == -1 ||
            player.aRelation[j] != CEngagementBattle::RELATION_ALLIED || slot.nColorIndex != player.nColorIndex)
            continue;
        int32_t nColour = slot.nColorIndex;
        // The slot's own colour is already in the used list, so at least one draw is made. If
        // player and ally both wear 3 and an enemy 7, it draws until the colour is neither.
        while (std::find(used.begin(), used.end(), nColour) != used.end())
            nColour = MATH_RandomInRange(0, COLOUR_COUNT - 1, 0, __FILE__, __LINE__);
        slot.nColorIndex = nColour;
        // Added at once so that an ally in a later slot cannot draw the same colour.
        used.push_back(nColour);
    }
}
