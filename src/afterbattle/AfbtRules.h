// The rules of the after-battle screen that need no screen: applying the battle to the persons,
// counting victories and defeats, the reward medals a merit score earns and who may take one, the
// layout of the division panels, the special items won and where the rest go, which captured
// enemies are asked about, the nations' battle statistics and the screen that follows.
#pragma once

#include "foundation/Point2i.h"
#include "persons/SpecialItemList.h"
#include "platform/WinTypes.h"

#include <vector>

class CAfbtInfo;
class CBattleResultsDiv;
class CCampaignData;
class CMultiSetupArmy;
class CPerson;
class CPersonList;

// The four battle counts a nation keeps; the after-battle screen adds one battle to them.
struct SNationBattleStats
{
    int32_t m_nUnitsLost = 0;
    int32_t m_nSpecialMerit = 0;
    int32_t m_nUnitsKilled = 0;
    int32_t m_nSpecialMeritsAgainst = 0;
};

// The player's and the opponent's statistics of one battle.
struct SAfbtBattleStatistics
{
    int32_t m_nPlayerNationID = -1;
    int32_t m_nOpponentNationID = -1;
    SNationBattleStats m_Player;
    SNationBattleStats m_Opponent;

    // One division's counts: an own division's losses are the player's, an enemy one's the
    // opponent's, and each side's special merit counts against the other.
    void AddDivision(bool bOwnSide, int32_t nUnitsKilled, int32_t nSpecialMerit);
};

class CAfbtRules
{
public:
    static constexpr int32_t MAX_REWARDS = 5;
    static constexpr int32_t MAX_REWARD_ITEMS = 5;
    static constexpr int32_t MAX_REWARD_STARS = 5;
    static constexpr int32_t PANELS_PER_ROW = 3;
    // The campaign's random stream: the reward items are drawn from it, never from the battle's.
    static constexpr int32_t CAMPAIGN_STREAM = 2;

    // Dead generals and captains marked dead, troops and rewards updated, for the own army, then
    // slot by slot the allied and the enemy armies.
    static void ApplyBattleResults(CAfbtInfo& info);
    // One victory (or defeat) to every person of the own and allied lists, the opposite to every
    // person of the enemy lists.
    static void CountVictoriesAndDefeats(CAfbtInfo& info);
    // The winner's world army takes the beaten side's lost soldiers in as recruits when the
    // winning commander's nation has learned to turn prisoners into soldiers: after a victory the
    // own commander's army takes enemy slot 0's losses, after a defeat the enemy commander's army
    // takes the own army's. Nothing without campaign data, commander or world army.
    static void AbsorbCapturedTroops(CAfbtInfo& info);

    // 1000 merit points a medal in the editions with their own features (500 with the campaign
    // menu's choice bit 0x8), 5000 in the others; at most five, none for a score below a medal.
    static int32_t GetRewardDivisor(DWORD dwEditionFlags);
    static int32_t ComputeRewardCount(int32_t nMeritScore, DWORD dwEditionFlags);
    // A living general with fewer than five stars who got no medal in this battle.
    static bool CanReceiveMedal(const CPerson& person);
    // One star more and one more of the battle's stars.
    static void GiveMedal(CPerson& person);
    // The edition without a flag asks about a medal unless the living general has five stars and
    // a medal of this battle already; asking adds one to his battle stars whatever the answer, and a
    // yes adds a star (never beyond five).
    static bool CanReceiveMedalWithoutFlag(const CPerson& person);
    static void OfferMedalWithoutFlag(CPerson& person);
    static void GiveStarWithoutFlag(CPerson& person);

    // Division panel n: three to a row from (12, 180), 336 pixels apart, rows 132 pixels apart.
    static CPoint2i GetPanelPosition(int32_t n);

    // A division's merit shown on its panel: the counter weighted 300 in the merit score, and
    // the sum of the two weighted 100 and 1000.
    static int32_t GetFlagsTaken(const CBattleResultsDiv& result);
    static int32_t GetSpecialMerit(const CBattleResultsDiv& result);

    // Items of the list whose owner (found in persons) is dead and of the nation (then, when the
    // second nation is not -1, of that one), each once.
    static CSpecialItemList CollectSideItems(const CSpecialItemList& items, const CPersonList& persons,
                                             int32_t nNationID, int32_t nSecondNationID);
    // All of the collection when it holds five or fewer; otherwise five drawn from the campaign's
    // stream one after the other, each taken out of the collection (the others stay with it).
    static void ChooseRewardItems(CSpecialItemList& collection, CSpecialItemList& rewards);
    // Items whose owners fell and that nobody took: each is lost or left at the castle, with equal
    // chance drawn from the campaign's stream; without a castle (-1) nothing happens to them.
    static void ScatterItems(const CSpecialItemList& items, int32_t nCastleID);
    // After a mission battle every such item is lost.
    static void LoseItems(const CSpecialItemList& items);

    // Enemy persons the player is asked about: at most one fewer than the living persons of the
    // list; each living, not a ruler, not dead of his wounds and a listed (not generated) person.
    static std::vector<CPerson*> SelectCapturedPersons(const CPersonList& enemies);

    // The nations whose statistics a battle feeds: the campaign's player nation (nation 1 in
    // mission 29) and its opponent, side B unless that is the player's nation, else side A.
    static void GetStatisticsNations(const CCampaignData& campaign, int32_t& nPlayerNationID,
                                     int32_t& nOpponentNationID);

    // The generals of the own divisions whose division leader did not fall, in division order.
    static std::vector<CPerson*> GetSurvivingGenerals(const CAfbtInfo& info);
    // The armies' own merit records start empty: applying the battle sums their divisions' into
    // them, once.
    static void ResetRewards(CAfbtInfo& info);
    // A network battle in the player's army profile (read before, generals the profile's list):
    // its generals become the survivors (the list then names the battle's persons, not its own:
    // the caller lets them go without deleting them once the profile is written), the score
    // (never below 0) waits as the bonus the next lobby adds to the gold, and the battle counts as
    // a victory or a defeat.
    static void UpdateArmyProfile(CMultiSetupArmy& profile, CPersonList& generals,
                                  const std::vector<CPerson*>& survivors, int32_t nScore, bool bVictory);
    // Every person of the battle for its person file: the own list, then the allied slots from
    // slot 0 as long as a slot has a commander, then the enemy slots alike.
    static void CollectBattlePersons(const CAfbtInfo& info, CPersonList& persons);

    // The screen after the results, by the game type: the world map after a campaign engagement,
    // the tournament, the mission briefing (editions Cirn, Bexa, Dolv), else the main menu. A
    // screen that would need the campaign goes to the main menu when there is none.
    static int32_t GetNextMode(int32_t nGameType, bool bHasCampaignData, DWORD dwEditionFlags);
};
