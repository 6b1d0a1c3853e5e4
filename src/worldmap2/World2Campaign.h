// The rules of the second world map on a campaign, without a screen: its territories and their
// neighbours, the current part of the sub-campaign with its goal and defeat, what a completed part
// hands over and which part comes next, the month a visit plays and the story checks that follow
// it. The screen shows what these operations decide; a test plays visits through them alone.
//
// The campaign words of the second map: the part bits are the campaign's second-map flags, the
// event words A and B its first and second second-map values, the start pictures shown its third
// and the gold paid towards the merchant's next batch its fourth (the merchant trades with the
// player's nation alone, so the campaign keeps it for that nation).
#pragma once

#include "worldmap2/World2Event.h"

#include <cstdint>
#include <vector>

class CCampaignData;
class CCastle;
class CNation;

// What an attack of the player's capital on a territory came to.
struct SWorld2AttackResult
{
    bool bFought = false;
    bool bWon = false;
    int32_t nAttackersLeft = 0;
    int32_t nDefendersLeft = 0;
};

class CWorld2Campaign
{
public:
    explicit CWorld2Campaign(CCampaignData& campaign) : m_Campaign(campaign) {}

    uint32_t& SubCampaignFlags();
    uint32_t& EventFlagsA();
    uint32_t& EventFlagsB();
    uint32_t& StartPicturesShown();
    int32_t& MerchantPaid();
    CCampaignData& GetCampaign() { return m_Campaign; }

    // The territories of the ids (1..33 when the list is empty) made and added to the campaign's
    // territory list; a locked one belongs to the player's nation. False when the list did not
    // take them all.
    bool CreateTerritories(const std::vector<int32_t>& anIDs);
    // Every territory's neighbour list from the fixed table (ids without a territory skipped).
    void BuildTerritoryNeighbours();

    // The clan (nation 7) owns the castle; false when either does not exist.
    bool IsClanCastle(int32_t nCastleID) const;
    bool IsSubCampaignGoalReached() const;
    bool IsHomeCastleLost() const;
    // The part that follows the current one (part 1 after part 4 and with no part bit).
    uint32_t GetNextPart() const;
    // The tag of the current part's start text (the campaign description with no part bit).
    const char* GetSubCampaignStartTextKey() const;

    // The part's end: its territories handed to the player's nation and the questions that follow
    // the end of parts 1 and 2 (each asked once), appended to the list.
    void CompleteSubCampaign(std::vector<SWorld2Event>& events);
    // The part bits become the next part's.
    void MoveToNextPart();

    // n campaign months, then every travel counter lowered by n (not below 0).
    void AdvanceTurns(int32_t n);
    // A visit of the map after a battle or at a part's start: the part completed when its goal is
    // reached; else the seed raised, a month played and the story checked. What the screen is to
    // show is appended to the list; true when a month was played.
    bool PlayVisit(std::vector<SWorld2Event>& events);
    // The story's checks (World2Events.cpp): each event at most once, its bit set when it happens.
    void CheckForEvents(std::vector<SWorld2Event>& events);

    // The player's capital can attack the territory (World2Attack.cpp): it is on the current
    // part's map, another nation owns it (and no lock keeps it), it borders land of the player's
    // nation, and the capital has soldiers.
    bool CanAttack(int32_t nTerritoryID) const;
    // The capital's soldiers against those of the castle that guards the territory (its own, or
    // for a field the castle it lies by), reckoned as the world map reckons a battle it does not
    // fight; the two nations are at war from then on. The survivors stay at their castles; a won
    // territory passes, with its castle, to the player's nation.
    SWorld2AttackResult Attack(int32_t nTerritoryID);

    // The player's nation and its capital; null without them.
    CNation* GetPlayerNation() const;
    CCastle* GetCapital() const;

private:
    CNation* GetClan() const;
    bool IsPart(uint32_t dwBit) const;
    bool IsPersonPresent(int32_t nPersonID) const;
    void CheckStoryEvents(std::vector<SWorld2Event>& events, const CNation* pClan);
    void CheckLaterEvents(std::vector<SWorld2Event>& events, const CNation* pClan);
    void CheckAllianceEvents(std::vector<SWorld2Event>& events);

    CCampaignData& m_Campaign;
};
