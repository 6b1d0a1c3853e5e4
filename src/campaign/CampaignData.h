// The whole state of one campaign: its persons, castles, nations, states, territories, world armies,
// jobs, special items, treaties, history records and event database, the campaign date and the
// campaign-wide values. One holder owns it at a time (the world-map screen, a hand-over record, a
// campaign list, a battle's set-up) and it moves between holders by pointer; every object in it
// points back to it. It hands out the ids of new persons, nations, territories, world armies and
// jobs, and tells the running screen of births, deaths and removed armies through its
// CCampaignInterface.
//
// Files: the lifecycle and ids here (CampaignData.cpp), the stored record of version 146 and its
// older versions (CampaignDataFile.cpp), the link resolution after reading (CampaignDataLinks.cpp),
// the integrity check (CampaignDataIntegrity.cpp), the world armies and their cell index
// (CampaignDataArmies.cpp).
#pragma once

#include "campaign/ArmyMoveOrder.h"
#include "campaign/CastleTalk.h"
#include "campaign/EngagementBattle.h"
#include "campaign/EventDB.h"
#include "campaign/GovernorAppointment.h"
#include "campaign/PalaceActs.h"
#include "campaign/PendingEngagement.h"
#include "campaign/StateList.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WrldAnimatedObj.h"
#include "campaign/WrldEventQueue.h"
#include "campaign/WrldInfluenceMap.h"
#include "campaign/WrldTerrainMapInfo.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/TerritoryList.h"
#include "nations/JobList.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/Treaty.h"
#include "persons/HistoryList.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"
#include "persons/SpecialItemList.h"
#include "units/CampaignLink.h"
#include "units/UnitGroupInfo.h"

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/MyString.h"
#include "foundation/PathMapInformation.h"
#include "foundation/Point2i.h"
#include "foundation/UIntMap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SCapitalMovedNotice;
class CCampaignInterface;
class CCampaignRound;
class CMapLoadProgress;
class CMissionEvent;
class CMyImage;
class CPathFinder;
class CPt2iList;
class CCastle;
class CHistoryRecord;
class CJob;
class CNation;
class CPerson;
class CSpecialItem;
class CTerritory;
class CWorldArmy;
struct STreatyOffer;

class CCampaignData : public CPersonCampaign,
                      public CNationCampaign,
                      public CCastleCampaign,
                      public CPersonWorld,
                      public CWorldArmyCampaign,
                      public CCampaignLink
{
public:
    static constexpr int32_t WRITE_VERSION = 147;
    static constexpr int32_t OLDEST_VERSION = 100;
    static constexpr int32_t TEXT_ENTRIES = 10;
    static constexpr int32_t TEXTS_PER_ENTRY = 4;
    // Person ids below this belong to the scenario's own persons.
    static constexpr int32_t FIRST_PERSON_ID = 10000;
    // The world of the land and sea grids when no map has set them up, and its cells.
    static constexpr int32_t WORLD_WIDTH = 12960;
    static constexpr int32_t WORLD_HEIGHT = 6160;
    static constexpr int32_t CELL_WIDTH = 60;
    static constexpr int32_t CELL_HEIGHT = 40;
    // The node cap of the path finder that floods the land from each castle.
    static constexpr int32_t MOVE_COST_NODE_CAP = 500;
    // The year in which every new campaign of the Yarv edition begins, whatever its list says.
    static constexpr int32_t YARV_START_YEAR = 213;
    // A bit of the state flags, which a battle sets while it is fought (not stored).
    static constexpr DWORD STATE_IN_BATTLE = 0x2;
    // A bit of m_dwCampaignFlags: the player's ruler does not die of old age.
    static constexpr DWORD CAMPAIGN_FLAG_RULER_AGELESS = 0x100;

    // A campaign of the id (-1 for one about to be read), empty, at the edition's start date.
    explicit CCampaignData(int32_t nCampaignID = -1);
    virtual ~CCampaignData();
    CCampaignData(const CCampaignData&) = delete;
    CCampaignData& operator=(const CCampaignData&) = delete;

    // Lifecycle and ids (CampaignData.cpp).
    // Empties the campaign to its start values; with bDelete the objects of its lists are deleted.
    void Reset(bool bDelete);
    // New objects under an id (-1: the next free one), bound to this campaign and appended to their
    // lists. An id that is taken already gets the next free id instead, so that no two objects of
    // a kind answer to one id.
    CPerson* CreatePerson(int32_t nID) override;
    CNation* CreateNation(int32_t nID);
    CTerritory* CreateTerritory(int32_t nID) override;
    CJob* CreateJob(const CPerson& person, DWORD dwMissionType, int32_t nTargetID, int32_t nID);
    // The palace's name for the same step.
    CJob* NewJob(const CPerson& person, DWORD dwMissionType, int32_t nTargetID, int32_t nID)
    {
        return CreateJob(person, dwMissionType, nTargetID, nID);
    }
    // A new world army of the id (-1: the largest id of the list + 1), bound to this campaign and
    // appended to its list. Null, with a log line, when an army of the id exists already.
    CWorldArmy* CreateWorldArmy(int32_t nArmyID);
    // Takes a castle into the campaign's list, bound to the campaign (the caller gives up the castle).
    void AddCastle(CCastle* pCastle);
    // The first person of the id, null when none.
    CPerson* FindPerson(int32_t nID) const override;
    // Takes the person over (the list owns its persons); a null person is ignored.
    void AddPerson(CPerson* pPerson);
    CNation* FindNation(int32_t nNationID) const override { return m_NationList.FindByID(nNationID); }
    CCastle* FindCastle(int32_t nCastleID) const override { return m_CastleList.FindByID(nCastleID); }
    const CPersonList& GetPersonList() const { return m_PersonList; }
    CPersonList& GetPersonList() { return m_PersonList; }
    const CCastleList& GetCastleList() const { return m_CastleList; }
    CCastleList& GetCastleList() override { return m_CastleList; }
    CTerritoryList& GetTerritoryList() override { return m_TerritoryList; }
    int32_t GetPlayerNationID() const override { return m_nPlayerNationID; }
    int32_t GetCampaignID() const override { return m_nCampaignID; }

    // What the persons ask of their campaign (CampaignDataPersons.cpp).
    int32_t GetCurrentYear() const override { return m_Date.GetYear(); }
    CDate GetCurrentDate() const override { return m_Date; }
    CNation* GetNationOfPerson(const CPerson& person) const override;
    int32_t GetRulerID(const CNation& nation) const override;
    bool IsCastleGovernor(const CPerson& person) const override;
    void CollectCastlePersons(const CPerson& person, CPersonList& out) const override;
    int32_t GetCastleSoldierCount(const CPerson& person) const override;
    int32_t GetCastleSoldiersOfType(const CPerson& person, int32_t nDivisionType) const override;
    int32_t GetCastleSpecialUnitID(const CPerson& person) const override;
    bool HasArmyCommandedBy(const CCastleList& castles, const CPerson& person) const override;
    const CPersonList* GetPersons() const override { return &m_PersonList; }
    CPerson* GetCastleGovernor(int32_t nCastleID) const override;
    void TransferPerson(CPerson& person, int32_t nToCastleID) override;
    void CollectTerritoriesOf(int32_t nNationID, CTerritoryList& out) const override;
    int32_t GetAreaNationOfArmy(const CWorldArmy& army) const override;
    CWorldArmy* FindArmyByOfficer(const CIntList& armyIDs, int32_t nPersonID) const override;
    int32_t GetNationCapitalID(int32_t nNationID) const override;
    bool IsCastleOfNation(int32_t nCastleID, int32_t nNationID) const override;
    CSpecialItemList* GetSpecialItems() const override;
    // What a battle's commanders ask of their campaign (CampaignDataBattleLink.cpp): the mission
    // played, the first special item of a type handed to a nation, and what an event of the
    // battlefield means to the mission.
    int32_t GetMissionNumber() const override { return m_nMissionNumber; }
    bool GiveSpecialItemToNation(int32_t nItemType, int32_t nNation) override;
    int32_t EvaluateMissionEvent(const CUnitMissionEvent& event) override;
    // What a scripted mission's battle reports (its start, an army's defeat, a step of the game
    // flow): the battle's result code 0-24 for it, or -1 when it means nothing
    // (CampaignDataMissionEvents.cpp).
    int32_t EvaluateMissionEvent(const CMissionEvent& event);
    int32_t TakeStrategyTopic() override;
    // What a ninja edition's advisor weighs of his nation (CampaignDataPersons.cpp).
    double GetNationalTax(const CNation& nation) const override;
    bool IsNationAtWar(const CNation& nation) const override;
    bool GetCastleAdviceFigures(const CPerson& adviser, SCastleAdviceFigures& out) const override;
    void CollectMostPopularPersons(const CNation& nation, int32_t nMax, int32_t nPerCastle,
                                   CPersonList& out) const override;
    bool NeedsImperialArmies(const CNation& nation, double dKeptFraction) const override;
    int32_t GetNationColorIndex(const CNation& nation) const override;
    // The abilities the nation has in effect: what its armies bring to a battle (pots of boiling
    // oil on its walls, better ladders, ...).
    DWORD GetNationTraits(const CNation& nation) const override;
    // The person's base castle becomes the castle of the id, whose persons present he joins (out of
    // those of the castle he leaves); his job stays.
    void MovePersonToCastle(CPerson& person, int32_t nCastleID) override;
    void AddToCastlePresent(CPerson& person, int32_t nCastleID) override;
    // Notes a person whose portrait the open screens should draw again (his troops, unit, job,
    // stars or family changed); only while the world map runs the campaign, the one screen that
    // reads the list. A person is noted once until the list is emptied.
    void MarkPersonChanged(CPerson& person) override;
    const CPersonList& GetChangedPersons() const { return m_ChangedPersonList; }
    void ClearChangedPersons() { m_ChangedPersonList.Clear(false); }
    void RemoveFromCastleGenerals(CPerson& person, int32_t nCastleID) override;

    // What the nations ask of their campaign (CampaignDataNations.cpp): their castles by id and the
    // totals over the castles each owns.
    CCastle* FindCastleOfNation(int32_t nCastleID, int32_t nNationID) const override;
    int32_t GetCastleCount(int32_t nNationID) const override;
    int32_t GetTotalPopulation(int32_t nNationID) const override;
    // Wealth per head and public order, weighted by population.
    double GetMeanEconomy(int32_t nNationID) const override;
    double GetMeanHappiness(int32_t nNationID) const override;
    double GetValuePerCapita(int32_t nNationID) const override;
    void LowerHappiness(int32_t nNationID, int32_t nAmount) override;
    int32_t GetCastleArmyCount(int32_t nNationID) const override;
    int32_t CountCastleCommanders(int32_t nNationID) const override;
    void CollectCastlePersons(const CNation& nation, CPersonList& out,
                              const SNationPersonFilter& filter) const override;
    bool GetCastleGold(int32_t nCastleID, int32_t& nGold) const override;
    void SetCastleGold(int32_t nCastleID, int32_t nGold) override;
    bool GetCastleMapPoint(int32_t nCastleID, CPoint2i& point) const override;
    int32_t GetMoveTurnsBetween(int32_t nFromCastleID, int32_t nToCastleID) const override;
    void OfferGovernorship(int32_t nCastleID, CPerson& person) override;
    // The nations' geography (CampaignDataNationGeography.cpp).
    const CNationList& GetNationList() const override { return m_NationList; }
    void CollectCastleIDsOf(int32_t nNationID, CIntList& out) const override;
    int32_t GetMoveTimeBetweenCastles(int32_t nFromCastleID, int32_t nToCastleID) const override;
    int32_t GetTotalCastleCount() const override { return m_CastleList.GetCount(); }
    int32_t GetTotalCampaignPopulation() const override;
    int32_t FindNearestCastleOf(int32_t nNationID, const CPoint2i& point) const override;
    bool HasArmyNear(int32_t nNationID, int32_t nCastleID, int32_t nMoveTime) const override;
    // What the nations' diplomacy asks of the campaign: the castles' figures and strengths.
    int32_t GetMilitaryPowerOf(int32_t nNationID) const override;
    CTreatyList& GetPendingNotices() override { return m_TreatyList; }
    int32_t GetSeedValue() const override { return m_nRandomSeed; }
    // The map structures of a campaign fresh from a file or a start list, which are not saved with
    // it (CampaignDataMapStructures.cpp): the land and sea grids and the seasonal terrain from their
    // colour maps, the highway graphs, the influence map with the trade-path cost tables and the
    // terrain codes, the port list and the castles' links to it. The cache files (graphs,
    // nearby-vertex tables, link file, move-cost tables) are read from the game folder, or computed
    // and written when missing. False, with a log line naming the file, when a colour map is missing
    // or unreadable or a file present is damaged: the map is then not to be shown. The progress,
    // which may be null, hears the stages and the computing.
    bool InitMapStructures(CMapLoadProgress* pProgress);
    // Its steps, in this order.
    bool InitPathfinderData();
    bool InitTerrainMapData();
    bool InitHighwayGraph(bool bLand, CMapLoadProgress* pProgress);
    bool InitInfluenceMap(CMapLoadProgress* pProgress);
    bool InitTradePathCostTables(CMapLoadProgress* pProgress);
    bool ReadPathfinderColorMap();
    void FillPortList();
    void LinkCastlePorts();
    // The castle ports no castle stands on belong to the castle nearest to them: it raises their
    // special units.
    void AssignSpecialUnitsToCastles();
    // The ring search around a cell: rings of growing radius, each listed top, right, bottom, left,
    // the first cell inside the valid rectangle that passes the test; false when none lies within
    // the grid's larger side.
    static bool FindCellInRings(const CPathMapInformation& map, const CPoint2i& centre,
                                const std::function<bool(const CPoint2i&)>& test, CPoint2i& found);
    // The figures of a nation's diagnosis (CampaignDataNationFigures.cpp).
    void GetCastleFigures(int32_t nNationID, SNationCastleFigures& out) const override;
    int64_t GetArmiesStrength(const CIntList& armyIDs) const override;
    int64_t GetHostileStrengthNear(const CNation& nation, int32_t nCastleID, int32_t nMoveTime) const override;
    int32_t GetCastleEffectiveStrength(int32_t nCastleID) const override;
    // The computer nations' diplomacy in the round (CampaignDataDiplomacy.cpp, NationDiplomacyTurn.cpp):
    // the nation's step (or every nation's, -1) with its foreign policy and AI; after its armies
    // moved, the other nations' answer to its armies in their territories; the player's answer to
    // a computer nation's offer (PlayerTreatyAnswer.cpp); the nations giving themselves up to others
    // (NationJoining.cpp), and one nation taking every castle of another.
    void AnswerTreatyOffer(const STreatyOffer& offer, bool bAccepted);
    // The palace's acts on the campaign (CampaignDataPalace.cpp). A general of the nation sent to
    // another of its castles (he travels there), or why not; a marriage proposed by one nation's
    // person to another's, decided by the asked nation, with what it brought about.
    EPalaceTransfer TransferGeneral(int32_t nPersonID, int32_t nCastleID);
    // A person of the nation joins one of its world armies (as its commander when asked) and
    // leaves his posts for it, becoming a general: the government's drop on an army seat. Not for
    // the ruler, a person away, already in an army, nor into an army of 24 officers or one that
    // does not stand by his castle.
    EPalaceTransfer SendPersonToArmy(int32_t nPersonID, int32_t nArmyID, bool bAsCommander);
    // A person leaves his posts and his army to serve his castle as a general: the government's
    // drop on a general's seat. An official may refuse it and rise (a nation more). Not for the
    // ruler nor a person away; nothing for a general at home already.
    EPalaceTransfer MakeGeneral(int32_t nPersonID);
    EMarriageProposal ProposeMarriage(int32_t nAskedID, int32_t nProposerID);
    // Governors (CampaignDataGovernors.cpp). The risk of moving the person from the old job to the
    // new one at the castle, as he would weigh it now; the appointment of a governor: the cost paid
    // by the nation's capital (nothing when below 0), the castle's ReplaceGovernor, and whoever
    // refuses rising and founding a nation. The job is the post the new governor leaves, which the
    // displaced governor takes over at the source castle when that is another castle.
    SPostChangeRisk GetPostChangeRisk(int32_t nPersonID, int32_t nNewJob, int32_t nOldJob, int32_t nCastleID) const;
    SGovernorAppointment AppointGovernor(int32_t nPersonID, int32_t nCastleID, int32_t nJob, int32_t nSourceCastleID,
                                         int32_t nCost);
    // The displaced governor takes over the post the new governor left at his former castle: the
    // castle's government, the nation's offices the job word names, or a general's place there.
    void TakeOverLeftPost(CNation& nation, CPerson& person, CCastle& source, int32_t nJob);
    void AI_MainNationsWantingToJoinOthers();
    void ProcessNationAnnexation(int32_t nAnnexingID, int32_t nAnnexedID);
    // At the start of each round every nation draws its front line and its picture of the world
    // afresh from the campaign as it stands (CampaignDataRound.cpp). Nothing of either is saved, so
    // a month must not read what an earlier month left there: a campaign loaded from its save would
    // read it empty.
    void InformNations();
    // The nation's army commands: a castle's deployment and the raising of the nation's own armies
    // at a castle (CampaignDataNationArmies.cpp); its armies by id are the castles' FindWorldArmy.
    void DeployCastleArmies(int32_t nCastleID) override;
    bool CanCastleRaiseArmy(int32_t nCastleID, int32_t nArmyTypeCode, double dKeptFraction,
                            int32_t nReserve) const override;
    CWorldArmy* RaiseNationalArmy(int32_t nCastleID, int32_t nArmyTypeCode, int32_t nMaxArmies,
                                  int32_t nKeepBack) override;
    // The world armies a nation asks about: all of them, and those of its castles
    // (CampaignDataNationArmyQueries.cpp).
    const CWorldArmyList* GetWorldArmies() const override;
    void CollectCastleArmies(int32_t nNationID, CWorldArmyList& out) const override;
    // The end of a nation's turn for its armies' food (CampaignDataEconomy.cpp): its armies eat and
    // draw on their castles, villages and nearby castles; every army's morale wanes; in the editions
    // that spoil supplies its castles lose a hundredth.
    void ProcessNationSupplies(int32_t nNationID);

    // A nation without castles leaves the campaign and is deleted (CampaignDataNationRemoval.cpp);
    // the conqueror, when given, counts it in his ruler's reign.
    void RemoveNation(CNation* pNation, CNation* pConqueror);
    // The nations' colours (CampaignDataNationRemoval.cpp): a freed colour rests three months
    // before it is free again; the free colours are 0..17 without white and the resting ones; the
    // nations share them out again by strength.
    void PruneFreedNationColors();
    void GetFreeNationColors(CIntSet& out) const;
    void ReassignNationColors();
    // The number of months from the date class's reference date to the campaign's date.
    int32_t GetMonthStamp() const;
    // A rebel founds a nation (CampaignDataNationFounding.cpp) with the castles of his nation whose
    // leaders follow him (weighing his chances with the join bonus) and those of the list given;
    // its capital is the most populous of them. The new nation's name is the one given, else the
    // rebel's; its id the one asked for (-1: the next free). Null when the rebel has no nation or
    // no castle follows him. The fourth value has no effect.
    CNation* CreateANewNation(CPerson* pRebel, int32_t nJoinBonus, const CCastleList* pJoining, int32_t nUnused,
                              const CMyString& strName, int32_t nRequestedID);
    // A person founds a nation of his own out of his nation (CampaignDataEventQueue.cpp), with the
    // castles given beside those that follow him, the name and the id asked for (-1: the next
    // free): it takes its colour at once and the screen hears of the new nation. Null when none
    // could be founded.
    CNation* CreateANewNationWithRuler(CPerson& ruler, const CCastleList* pCastles = nullptr,
                                       const CMyString& strName = CMyString(), int32_t nRequestedID = -1);
    // The story events the round raised are carried out at its end, in the order raised; the screen
    // hears of those the player is to read. The number he is to read.
    int32_t RunStoryEvents();
    // The court of a nation moved: a story event about the nation, naming its new capital first.
    void QueueCapitalMovedEvent(const SCapitalMovedNotice& notice);
    // A guest received by the player's ruler tries to kill him (CampaignDataAssassination.cpp): the
    // attempt's result bits (ASSASSINATION_*), its dead already dead; -1 when the player's nation has
    // no ruler.
    int32_t HandleAssassinationAttempt(CPerson& assassin);
    // The rebellion check that ends the world map's monthly event checks
    // (CampaignDataRebellion.cpp): the castles in order, the first leader who rises takes his
    // castle to the enemy that backs him or founds a nation; at most one a month, told to the
    // campaign's interface. True when one rose.
    bool CheckForRebellion();
    // The talk when the player opens his castle (CampaignDataCastleTalk.cpp): the first of its
    // persons who wishes to advise and sees a problem of the nation, else the first who wishes to
    // complain and has a topic not voiced in his last six talks. Each person asked loses his wish;
    // those after the speaker keep theirs. Nothing for a castle that is not the player's.
    SCastleTalk ChooseCastleTalk(int32_t nCastleID);
    // The month's event checks (CampaignDataGeneralEvents.cpp), run after the month turns: the
    // chance events of the player's nation in the Cirn edition, then the rebellion check in every
    // edition. Without a player's nation only the rebellion check runs.
    void CheckForEvents();
    // The Cirn edition's chance events of the player's nation: one draw 1..100 decides the month.
    // At most 10 a disloyal general may leave and a citizen may present an item; every month a
    // daughter married abroad may send one.
    void CheckForGeneralEventsCirn();
    // The three events, each told to the campaign's interface when it happened. A disloyal general
    // leaves for the strongest enemy; a daughter picked among those the draw lets send a gift sends
    // an item on offer in her nation (nothing without one).
    bool TryGeneralLeaves(CNation& nation, int32_t nLoyaltyLimit = 10);
    bool TryDaughterGift(CNation& nation, int32_t nDraw);
    // The first listed general of the nation's castles whose loyalty is at most the limit; null
    // when none.
    CPerson* FindDisloyalGeneral(const CNation& nation, int32_t nLoyaltyLimit = 10) const;
    // The general goes over to the strongest nation at war with his own: he joins it at its capital,
    // keeping his job. False, nothing changed, without such a nation or a capital.
    bool SendGeneralToStrongestEnemy(CPerson& general, const CNation& nation);
    // A citizen's gift when the draw is below the nation's average loyalty: an item on offer in the
    // nation becomes the nation's. False, nothing changed, when there is none on offer.
    bool TryCitizenGift(CNation& nation, int32_t nDraw);
    // The ruler's daughters married into nations not at war with his, for whom the month's draw is
    // above the chance their nation's friendliness and the player's items give.
    void CollectGiftingDaughters(const CNation& nation, int32_t nDraw, CPersonList& out) const;
    // The chance (0..100) below which a daughter in the other nation sends nothing.
    static double GetDaughterGiftChance(int32_t nFriendliness, int32_t nItemsHeld);
    // An item on offer in the giver's nation passes to the nation; the item's index in the
    // campaign's list, -1 when none is on offer.
    int32_t GiveOfferedItem(const CNation& giver, CNation& receiver);

    // The Jusk and Yarv editions' general events of the month (CampaignDataJuskEvents.cpp), in
    // their order, one draw 1..100 for all: the ruler's child, the rifles (their coming, their
    // first use from 1549), the suicide in protest at a ruler of virtue 20 or less (while the
    // campaign enables it, draw 80 or more), a general of loyalty 30 or less leaving (draw 70 or
    // more), the great battle (nation 10's campaign army, the clan war's tally above the draw), a
    // merchant's offer, a citizen's and a daughter's gift, the Buddhist name, and the raises of
    // their castles' stocks the leaders offer (draw below 10).
    void CheckForGeneralEventsJusk();
    // The scripted history among the clans (CampaignDataJuskHistory.cpp): whether the campaign holds
    // a nation it names (nation 10 or 22); the quarrel over nation 22's succession, its civil war
    // won (draw 50 or more, from 1549), the alliance of nations 10, 11 and 12 (draw above 96,
    // 1550 to 1564), the new nation of nation 10's heir in the north and nation 10's campaign.
    bool HasScriptedHistory() const;
    void CheckJuskHistory(int32_t nDraw);
    void CheckSuccessionQuarrel();
    void CheckUlvrethCivilWar(int32_t nDraw);
    void CheckThreeNationAlliance(int32_t nDraw);
    void CheckNorthernNation();
    void CheckGorvessanCampaign();
    // An engagement between nations 9 and 10 once nation 10's campaign began, both sides above 200
    // soldiers, adds a fiftieth of both sides' soldiers to the clan war's tally (Jusk and Yarv).
    void TallyClanWar(int32_t nNationA, int32_t nNationB, int32_t nStrengthA, int32_t nStrengthB);
    // The faith, the army and the land (CampaignDataJuskQuestions.cpp): the religious uprising
    // against a Christian ruler, the questions of becoming Christian and of letting missionaries
    // in, a plundering army, murdered Christians, free trade and hungry peasants.
    void CheckReligiousUprising(CNation& nation);
    void CheckBecomeChristian(CNation& nation, int32_t nDraw);
    void CheckPromoteChristian(CNation& nation, int32_t nDraw);
    // The chance (0..10) of the missionaries' question, -1 when the nation's faith blocks it.
    int32_t GetPromoteChristianChance(const CNation& nation) const;
    void CheckPlunderingArmy(CNation& nation);
    void CheckLandQuestions(CNation& nation, int32_t nDraw);
    // The player's answer to a question of no event group (the plundering army, murdered
    // Christians, free trade, hungry peasants), Jusk edition only: carried out and its answer told.
    // The person is the plundering army's commander. False for another key or edition.
    bool AnswerJuskQuestion(const char* pQuestionKey, bool bYes, int32_t nPersonID);
    void CheckRulersChild(CNation& nation);
    void CheckRifles();
    void CheckProtestSuicide(CNation& nation, int32_t nDraw);
    // Two rulers' retainers first; else the most virtuous of the nation's ten most popular.
    CPerson* FindProtestVictim(const CNation& nation) const;
    void CheckGreatBattle(int32_t nDraw);
    // Every world army of the nation is disbanded with the loss.
    void DisbandArmiesOfNation(int32_t nNationID, double dLoss);
    // The merchant comes while few items are held or lie in the nation (their share of 37 below
    // the draw) and at most five lie unowned in it; his price is drawn about twice the item's value.
    bool CheckMerchantOffer(CNation& nation, int32_t nDraw);
    void CheckJuskGifts(CNation& nation, int32_t nDraw);
    void CheckBuddhistName(CNation& nation, int32_t nDraw);
    // The capital's ruler and the castles' governors: each item a leader holds that lets his castle
    // hold more of a kind, while his cooldown allows (6 rounds after each), he offers a raise; a
    // castle short of the price hears that it cannot pay.
    void CheckRaiseMaxInventory(CNation& nation);
    void OfferRaisesOfLeader(CCastle& castle, CPerson& leader);
    // Items that lie in the nation's castles with no holder.
    int32_t CountUnassignedItemsOfNation(int32_t nNationID) const;
    // What kind an item lets its holder's castle hold more of (a flag of the raise table).
    static DWORD GetItemRaiseFlags(const CSpecialItem& item);

    // The Yes to a question of an event group (CampaignDataJuskAnswers.cpp): 1 the general events,
    // 4 the third clan, 2 the first, all in the Jusk edition only (the Yarv edition asks the same
    // questions of no clan). Each answer is carried out and its answer's notice told. False when
    // the key matches no question of the group, or in another edition.
    bool AnswerEventQuestionYes(int32_t nGroup, const char* pQuestionKey);
    bool AnswerGeneralEventYes(const char* pQuestionKey);
    // The ruler becomes Christian (nation 2 goes to war unless it is at war already); the
    // missionaries settle in the nation's castle of the lowest religion code.
    bool AnswerBecomeChristianYes(CNation* pNation, CPerson* pRuler);
    bool AnswerPromoteChristianYes(CNation* pNation);
    bool AnswerVarosaClanYes(const char* pQuestionKey);
    bool AnswerHeskClanYes(const char* pQuestionKey);
    // The No to a question of the general events (1), the third (4), the first (2) or the second
    // (8) clan (CampaignDataClanAnswersNo.cpp), Jusk edition only; the general events' questions
    // and most of the second clan's change nothing on a No but show their answer. False when the
    // key matches no question of the category.
    bool AnswerEventQuestionNo(int32_t nCategory, const char* pQuestionKey);
    bool AnswerVarosaClanNo(const char* pQuestionKey);
    bool AnswerHeskClanNo(const char* pQuestionKey);
    bool AnswerUlvrethClanNo(const char* pQuestionKey);
    bool AnswerGeneralEventNo(const char* pQuestionKey);
    // The alliance of two nations of the clans' stories: peace where at war, a military treaty
    // where none, and 70 more friendliness, both ways.
    void AllyNations(CNation& first, CNation& second);
    // The ruler's virtue moves by the amount, kept within 1..99.
    void AdjustPlayerRulerVirtue(int32_t nAmount);
    // The person goes to the castle keeping his job and takes its nation.
    void SendPersonToCastle(CPerson& person, CCastle& castle);

    // The third clan's story events (CampaignDataClanEvents.cpp), for the player ruling nation 12.
    void CheckForVarosaClanEvents();
    // The first and the second clan's story events (CampaignDataClanChecks.cpp), for the player
    // ruling nation 9 and nation 22.
    void CheckForHeskClanEvents();
    void CheckForUlvrethClanEvents();
    // The quarrel over nation 22's succession: the son of its old lord who does not rule takes the
    // popularity of the nation's most popular person and a loyalty of 25; its governors lose
    // loyalty (the second clan's story) or satisfaction (the general events') the less honourable
    // they are. False, nothing changed, when the nation has nobody to count.
    bool RaiseRivalHeir(CNation& nation, bool bGovernorsLoyalty);
    // After the rival sons' rising: with both in nation 22, one its ruler and the other able to
    // rise, the other founds a nation and the player is asked which ally he keeps.
    void CheckRivalSonsChoice(CNation* pNation, CNation* pThrosk, CNation* pUlvreth, CPerson* pRivalA,
                              CPerson* pRivalB);

    // The special points of the Jusk and Yarv maps (CampaignDataSpecialCheats.cpp): an army of the
    // player's near an unused point for four turns in a row is asked its question, and the point is
    // used; the right option grants a person, an item or gold.
    void CheckForSpecialCheats();
    void AskSpecialCheatQuestion(int32_t nBit, const CWorldArmy& army);
    // The option the player chose (-1: none) for the point's bit and the army asked; true when the
    // option was the right one. Nothing for an army the campaign does not hold.
    bool HandleSpecialCheatAnswer(int32_t nBit, int32_t nOption, int32_t nArmyID);
    // A battle screen was built with the campaign: the battle point (its bit 0x2) is used up.
    static constexpr int32_t SPECIAL_CHEAT_BATTLE_NINJA = 0x2;
    void NoteBattleScreenBuilt();
    // What the castles and territories ask of their campaign (CampaignDataCastles.cpp): the nations
    // by id, the influence map, the economy's national totals and the person rules.
    bool IsNationComputerControlled(int32_t nNationID) const override;
    double GetNationalTaxRate(int32_t nNationID) const override;
    int32_t GetRelationLevel(int32_t nNationID, int32_t nOtherNationID) const override;
    bool IsFriendOfEnemy(int32_t nNationID, int32_t nOtherNationID) const override;
    double GetRulerPoliticalFactor(int32_t nNationID, int32_t nCategory) const override;
    CPerson* GetNationRuler(int32_t nNationID, bool bOnlyAvailable) const override;
    int32_t GetPrimeMinisterID(int32_t nNationID) const override;
    // A view of the castles the nation owns, in the campaign's order, refreshed on each call.
    CCastleList* GetNationCastles(int32_t nNationID) override;
    int32_t GetMoveCost(int32_t nCastleID, const CPoint2i& ptTarget) const override;
    int32_t GetCastleAt(const CPoint2i& ptPoint) const override;
    int32_t GetPrestige(const CCastle& castle) const override;
    int32_t GetSupplyScore(const CCastle& castle) const override;
    int32_t GetProduction(const CCastle& castle, int32_t nCategory) const override;
    void ChangeCastleOwner(CCastle& castle, int32_t nNationID, double dLossFraction, bool bConquest) override;
    DWORD GetNationAbilities(int32_t nNationID) const override;
    bool HasTradeTreaty(int32_t nNationID, int32_t nOtherNationID) const override;
    int32_t GetNationIncomeEstimate(int32_t nNationID, bool bWithTrade, double dFactor) const override;
    void AddNationIncome(int32_t nNationID, int32_t nAmount, int32_t nCapitalGold) override;
    void AddNationWealth(int32_t nNationID, int32_t nChange) override;
    void DeleteTerritory(CTerritory* pTerritory) override;
    bool GetCityRoute(int32_t nCastleID, int32_t nOtherCastleID, std::vector<CPoint2i>& route) const override;
    int32_t GetStepMoveCost(const CPoint2i& from, const CPoint2i& to) const override;
    int32_t GetPathCellWidth() const override;
    double GetUnitTypeStrength(const CPerson& person, int32_t nDivisionType, int32_t nSoldiers) const override;
    double GetTroopStrength(const CPerson& person, int32_t nKind, int32_t nSoldiers) const override;
    void AdjustPopularity(CPerson& person, int32_t nChange, int32_t nCause) override;
    void AdjustHonour(CPerson& person, int32_t nChange) override;
    int32_t GetMerit(const CPerson& person) const override;
    void SetBraveryPoints(CPerson& person, int32_t nPoints) override;
    CPerson* GetPersonInCharge(int32_t nNationID) const override;
    DWORD GetStoryEventFlags2() const override { return m_adwEventFlags[1]; }
    void AddCampaignPerson(CPerson& person) override;
    CPerson* GetNationOfficeHolder(int32_t nNationID, int32_t nOffice) const override;
    void SetNationRuler(int32_t nNationID, CPerson* pRuler) override;

    // The world armies as the castles see them (CampaignDataCastleArmies.cpp): a castle's armies are
    // those whose base castle it is.
    int32_t GetArmySoldiers(const CCastle& castle, int32_t nSoldierKind) const override;
    int32_t GetArmySupplies(const CCastle& castle) const override;
    int32_t GetArmyOfficerCount(const CCastle& castle) const override;
    int32_t GetMilitaryPower(const CCastle& castle) const override;
    int32_t GetArmyStrengthInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                   const CPoint2i& pt) const override;
    int32_t GetNearbyArmyStrength(const CCastle& castle, bool bFriendly) const override;
    int32_t GetArmiesStrength(const CCastle& castle, bool bNation) const override;
    int32_t GetArmiesSoldierTotal(const CCastle& castle, bool bNation) const override;
    int32_t GetLandArmyCount(const CCastle& castle) const override;
    void GetArmySupplyReserves(const CCastle& castle, std::vector<std::pair<int32_t, int32_t>>& out) const override;
    int32_t GetArmyStrengthNear(const CCastle& castle, int32_t nRange, bool bFriendly) const override;
    int32_t GetNationArmyCount(int32_t nNationID) const override;
    bool IsWorldArmyOfficer(int32_t nPersonID) const override;
    bool IsWorldArmyCommander(int32_t nPersonID) const override;
    // An agent's intelligence records are his missions, in his job list's order: the castle it is
    // about is the job's target, its flag word the mission type (bit 0 a spy mission), its kind the
    // result (0x2, 0x4, 0x8 the successes) and its date the day the mission was carried out.
    bool HasFreshSpyReport(const CPerson& agent, int32_t nCastleID, int32_t nMonths) const override;
    bool GetFirstIntelligenceRecord(const CPerson& agent, DWORD& dwFlags, CDate& date) const override;
    // The move time from the castle whose area holds the first point to the cell of the second.
    int32_t GetMoveTimeBetween(const CPoint2i& from, const CPoint2i& to) const;

    // What the person rules ask of the nations, castles and world armies (CampaignDataWorld.cpp).
    CPersonWorld* GetWorld() const override { return const_cast<CCampaignData*>(this); }
    CPerson* GetRuler(int32_t nNationID, bool bPresentOnly) const override;
    CPerson* GetPrimeMinister(int32_t nNationID) const override;
    int32_t GetMinister2ID(int32_t nNationID) const override;
    int32_t GetNationCastleCount(int32_t nNationID) const override { return GetCastleCount(nNationID); }
    int32_t GetCapitalID(int32_t nNationID) const override { return GetNationCapitalID(nNationID); }
    int32_t GetNationCount() const override { return m_NationList.GetCount(); }
    int32_t GetImperialFavour(int32_t nNationID) const override;
    bool IsPlayerNation(int32_t nNationID) const override;
    int32_t CountWeakerGovernors(int32_t nNationID, const CPerson& person) const override;
    void CollectNationCastlePersons(int32_t nNationID, CPersonList& out) const override;
    void CollectRulerFamily(int32_t nNationID, CPersonList& out, bool bWithRuler, bool bAdultsOnly,
                            bool bWithSpouse) const override;
    void SetRuler(int32_t nNationID, CPerson* pRuler) override { SetNationRuler(nNationID, pRuler); }
    void ChooseSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family) override;
    void AdjustFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD dwCause) override;
    void CollectNationIDs(std::vector<int32_t>& out) const override;
    void CollectNationCastleIDs(int32_t nNationID, std::vector<int32_t>& out) const override;
    int32_t GetRelationFlag(int32_t nNationID, int32_t nTowardNationID) const override;
    bool AreNationsWithin(int32_t nNationID, int32_t nOtherNationID, int32_t nDistance) const override;
    int32_t GetIntelligenceStrength(int32_t nNationID, int32_t nLevel) const override;
    DWORD DiagnoseNationProblems(int32_t nNationID, const CPerson& person) const override;
    bool GetReportedProblems(int32_t nNationID, CIntList*& pProblems, CIntList*& pReporters) override;
    int64_t GetCapitalDistanceSquared(int32_t nNationID, int32_t nCastleID) const override;
    void RemoveFromNationPosts(CPerson& person, int32_t nNationID) override;
    int32_t GetCastleNationID(int32_t nCastleID) const override;
    int32_t GetCastleSupplies(int32_t nCastleID) const override;
    int32_t GetCastlePopulation(int32_t nCastleID) const override;
    DWORD GetCastleStateFlags(int32_t nCastleID) const override;
    int32_t GetCastlePhilosophy(int32_t nCastleID) const override;
    int32_t GetDivisionFullStrength(int32_t nCastleID, int32_t nUnitType) const override;
    CPerson* GetCastleBestLeader(int32_t nCastleID) const override;
    // The castle policy's view and settings of the castles (CampaignDataCastlePolicy.cpp).
    void GetCastlePolicyFigures(int32_t nNationID, double dAggressiveness,
                                std::vector<SCastlePolicyFigures>& out) const override;
    void ApplyCastlePolicy(const SCastlePolicySetting& setting) override;
    int32_t GetCastleMilitaryPower(int32_t nCastleID) const override;
    bool IsHomeAtCastle(int32_t nPersonID, int32_t nCastleID) const override;
    void RemovePersonFromCastle(CPerson& person, int32_t nCastleID, bool bDropPosts, bool bLeaveArmies) override;
    bool AddPersonToCastle(CPerson& person, int32_t nCastleID) override;
    void ChangeCastleOwnerNation(int32_t nCastleID, int32_t nNationID) override;
    void RemoveFromCastlePosts(CPerson& person, int32_t nCastleID, bool bLeaveArmies) override;
    CWorldArmy* FindArmyAtCastle(int32_t nCastleID, int32_t nPersonID, bool bCommander) const override;
    CWorldArmy* FindArmyOfNation(int32_t nNationID, int32_t nPersonID, bool bCommander) const override;
    CWorldArmy* FindArmyAnywhere(int32_t nPersonID, bool bCommander) const override;
    void CollectArmyOfficers(const CWorldArmy& army, CPersonList& out) const override;
    int32_t GetCastleGovernorID(int32_t nCastleID) const override;
    void SetCastleGovernor(int32_t nCastleID, int32_t nPersonID) override;
    void ReplaceCastleGovernor(int32_t nCastleID, CPerson& person, int32_t dwJob) override;
    bool IsCastleGeneral(int32_t nCastleID, int32_t nPersonID) const override;
    int32_t GetCastleResourceValue(int32_t nCastleID, int32_t nCategory) const override;
    int32_t GetCastleResourceCapacity(int32_t nCastleID, int32_t nCategory) const override;
    int32_t GetCastleBaseSupplyCapacity(int32_t nCastleID) const override;
    int32_t GetNationWorldArmyTroops(int32_t nNationID) const override;
    void AdjustCapitalGold(int32_t nNationID, int32_t nAmount) override;
    int32_t GetMoveCostToCapital(int32_t nCastleID, int32_t nNationID) const override;
    void OnPersonDeath(CPerson& person, int32_t nCause) override;
    bool RecordDeadPlayerRuler(CPerson& person) override;
    void ClearRulerEventFlags() override;
    void DeletePerson(CPerson& person) override;
    // A person's mission, the castles a visitor may wander to and the offices that place a person,
    // as the persons ask for them (CampaignDataPersonMissions.cpp).
    bool GetMission(int32_t nJobID, SPersonMission& out) const override;
    void CollectCastlesWithinMoveTime(int32_t nCastleID, int32_t nMoveTime, std::vector<int32_t>& out) const override;
    bool IsNationOfficeHolder(int32_t nNationID, int32_t nPersonID) const override;
    // Logs every person who is not where his job places him (after a load and before a save).
    void CheckPersonsJobPlaces() const;

    // What a person born or living at a castle needs of it: its nation, culture and special unit
    // (CampaignDataCastleRequests.cpp).
    bool GetCastleInfo(const CCastle& castle, SPersonCastleInfo& info) const override;
    void OnPersonNationChanged(CPerson& person, int32_t nOldNationID) override;

    // Persons and armies coming and going, and a nation's capital and end, as the castles ask for
    // them (CampaignDataCastleRequests.cpp).
    CPerson* CreateCampaignPerson(int32_t nPersonID) override;
    void DeleteCampaignPerson(CPerson& person) override;
    CWorldArmy* CreateWorldArmy() override;
    void DeleteWorldArmy(CWorldArmy& army) override;
    CWorldArmy* FindWorldArmy(int32_t nArmyID) const override;
    void CollectArmiesInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime, const CPoint2i& pt,
                              CWorldArmyList& out) const override;
    void CollectNationArmies(int32_t nNationID, CWorldArmyList& out) const override;
    CCastle* ChooseNewCapital(int32_t nNationID, int32_t nConquerorID) override;
    void VerifyCampaignIntegrity() override;
    void CollectNationTerritories(int32_t nNationID, CTerritoryList& out) const override;
    void AdjustNationFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD dwCause) override;
    void RemoveNation(int32_t nNationID, int32_t nConquerorID) override;
    void NoteConquest(int32_t nCastleID, int32_t nOldNationID, int32_t nConquerorID) override;
    void MoveNationCapital(int32_t nNationID, int32_t nCastleID) override;
    void NotePersonCaptured(CPerson& person) override;
    int32_t GetPortNodeID(int32_t nCastleID) const override;

    // Every castle, territory and world army points at this campaign for its campaign questions.
    void SetCastleCampaignPointers();

    // Maps from id to object in list order; of equal ids the later object wins.
    void BuildCastleIDMap(std::map<int32_t, CCastle*>& map) const;
    void BuildPersonIDMap(std::map<int32_t, CPerson*>& map) const;
    void BuildNationIDMap(std::map<int32_t, CNation*>& map) const;
    void BuildTerritoryIDMap(std::map<int32_t, CTerritory*>& map) const;
    void BuildHistoryIDMap(std::map<int32_t, CHistoryRecord*>& map) const;
    void BuildWorldArmyIDMap(std::map<int32_t, CWorldArmy*>& map) const;
    void BuildSpecialItemIDMap(std::map<int32_t, CSpecialItem*>& map) const;
    void BuildJobIDMap(std::map<int32_t, CJob*>& map) const;

    // Engagements the player commands (CampaignDataBattleHandOver.cpp). The checks of the walk ask
    // the screen, through the campaign interface, whether the player commands an engagement his
    // armies take part in; when it is to ask him, the engagement waits here and the walk stops.
    bool HoldEngagementForPlayer(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                 int32_t nStartingArmyID, const CCastle* pCastle, double dCastleFactor);
    bool HasPendingEngagement() const { return m_PendingEngagement.IsPending(); }
    // The succession of the player's ruler waits for his choice (CampaignDataSuccession.cpp).
    bool HasPendingSuccession() const { return m_nPendingSuccessionNationID != -1; }
    const std::vector<int32_t>& GetSuccessorCandidateIDs() const { return m_PendingSuccessorIDs; }
    // Who may follow a ruler who died: the grown men of his family (his sons first when the
    // family list is empty), alive, at most MAX_SUCCESSOR_CANDIDATES, in the family's order.
    static constexpr int32_t MAX_SUCCESSOR_CANDIDATES = 7;
    void CollectSuccessorCandidates(int32_t nFormerRulerID, const CPersonList& family, CPersonList& out) const;
    // The player's choice: a candidate takes the throne; -1 leaves the choice to the nation's own
    // rule. False, nothing changed, when no succession waits or the person is no candidate.
    bool AppointSuccessor(int32_t nPersonID);
    const CPendingEngagement& GetPendingEngagement() const { return m_PendingEngagement; }

    // The campaign's end and its succession (CampaignDataCampaignEnd.cpp).
    enum class ECampaignEnd : int32_t
    {
        None,
        // The player's nation owns no castle.
        NationFell,
        // The player's ruler died and no choice of his successor waits on the map.
        RulerDied,
        // No other nation owns a castle or a world army.
        LandUnited,
    };
    ECampaignEnd CheckCampaignEnd() const;
    // Some castle or world army belongs to a nation other than the given one. Castles and armies of
    // no nation do not count: a land whose last free castle stands unclaimed is united all the same.
    bool DoesAnyOtherNationHold(int32_t nNationID) const;
    // The first world army of the nation, in list order, that has not moved this turn; null when
    // none (CampaignDataArmies.cpp).
    CWorldArmy* FindIdleArmyOfNation(int32_t nNationID) const;
    // The player's ruler whose death ended the campaign (-1: none); he stays in the person list,
    // out of his nation, until the campaign goes on without him.
    int32_t GetFallenPlayerPersonID() const { return m_nFallenPlayerPersonID; }
    // The ruler whose reign ended: the fallen ruler, else the ruler of the player's nation.
    CPerson* FindFinalRuler() const;
    // The fallen ruler leaves the campaign for good (deleted); false when none was recorded.
    bool ReleaseFallenPlayerRuler();
    // Who may continue the campaign after the final ruler.
    struct SCampaignEndSuccessorRules
    {
        bool bRulerIncluded = false;
        bool bSpouseIncluded = true;
        // Women may follow too; else only men.
        bool bEveryone = true;
        int32_t nKept = 3;
        // Without a family member, the most popular persons of the capital.
        bool bCapitalFallback = true;
    };
    // The candidates: the final ruler's grown family of his nation (he himself only when asked and
    // alive), least popular first, the most popular nKept of them; none when the nation was taken
    // over.
    void CollectCampaignEndSuccessors(const CPerson& finalRuler, const SCampaignEndSuccessorRules& rules,
                                      CPersonList& out) const;
    // The successor takes the throne of the player's nation at its capital; the ruler he replaces
    // stays as a general of the capital when alive. With bCourtReacts the successor gains a third
    // of the old ruler's popularity, the old ruler loses seven tenths of his and the nation's
    // persons lose satisfaction. False, nothing changed, without a player's nation, its capital or
    // a living successor of the campaign.
    bool ContinueWithSuccessor(CPerson& successor, bool bCourtReacts);
    // The ruler's latest reign over the player's nation ends today: its end date and the nation's
    // castle value, economy and happiness (in hundredths) and population at its end. False when he
    // has no such reign.
    bool CloseReign(CPerson& ruler);
    // The player's choice of the army that leads his side (one of his own or an ally's) and, at a
    // castle, of its commander; an army of the other side or of no engagement is refused.
    bool SetEngagementLeader(int32_t nArmyID, int32_t nCommanderID);
    // The player lets the engagement be reckoned on the map; true when the attackers won.
    bool ReckonPendingEngagement();
    // The battle map of the waiting engagement: the castle's, or the field's at the first attacker.
    std::string GetEngagementBattlefieldName();
    // The waiting engagement as a battle: slots, sides, facings from the map's attack direction (a
    // field battle, or a castle map without one, draws north or south), colours apart. Notes each
    // army's soldiers and strength for the outcome. False when a side has no army left.
    bool DescribeEngagementBattle(CEngagementBattle& battle, int32_t nAttackDirection);
    // The battle fought: the losses the battle left in the armies, morale, fame and move points,
    // the fallen officers' and killed captives' deaths, the hired captives' new nation, the beaten
    // side's retreat or disbanding and the castle's owner. An outcome that does not match the
    // waiting engagement (no engagement, another castle, a missing army or person) is refused with
    // a log line and changes nothing; either way the engagement no longer waits.
    bool ApplyEngagementBattleOutcome(const SEngagementOutcome& outcome);

    // Battle map names (CampaignDataBattlefieldNames.cpp), without ".ted".
    static std::string GetCastleBattlefieldName(int32_t nCastleID);
    std::string GetFieldBattlefieldName(const CPoint2i& pt);
    std::string GetBattlefieldNameFromEngagementPt(int32_t nTerrainCode);
    // One marker file's name (without ".txt") of the folder, drawn on the default stream; "" when
    // the folder holds none.
    static std::string GetRandomBattlefieldNameInFolder(const char* pFolder);
    static std::string CastleMapOfCirn(int32_t nCastleID);

    CPendingEngagement m_PendingEngagement;
    // The succession that waits for the player: his nation, the ruler who died, the candidates.
    int32_t m_nPendingSuccessionNationID = -1;
    int32_t m_nPendingFormerRulerID = -1;
    std::vector<int32_t> m_PendingSuccessorIDs;

    // The sink of the campaign's notices; with bOwned the campaign deletes it.
    void SetCampaignInterface(CCampaignInterface* pInterface, bool bOwned);
    // The sink; a do-nothing one, owned, when none is set.
    CCampaignInterface* GetCampaignInterface();
    // Reseeds random stream 2 with the campaign's seed and draws from min to max on it.
    int32_t SeededRandomInRange(int32_t nMin, int32_t nMax) override;
    int32_t GetRandomSeed() const { return m_nRandomSeed; }
    // Stores the difficulty; 1 and 3 also set the program flags the castle output rules read.
    int32_t SetDifficulty(int32_t nValue);
    // Every person, nation, world army, castle, state, territory, job and special item points here.
    void SetOwnerPointers();
    // Fills the advice queue with the numbers 1 to 14 in an order drawn from the campaign's seed.
    void ShuffleAdviceOrder();
    // The debug key's two comma-separated files in the working folder (CampaignDataDumps.cpp): the
    // listed persons' abilities and the castles' base outputs. A file that does not open is skipped.
    void WriteDebugDumps() const;

    // The stored record (CampaignDataFile.cpp). Runs the integrity check, then writes version 146;
    // false when the stream refused a write.
    bool Write(CFileStream& stream);
    // Reads one record of version 100 to 146 into this campaign, turns its ids into links and
    // checks it. False, with a log line and the campaign left empty, on any other version or a
    // record whose nested records do not read whole.
    bool Read(CFileStream& stream);

    // After reading (CampaignDataLinks.cpp): ids into pointers, the grids set up, officers
    // collected, persons placed in their castles, rulers' jobs and reign records mended, armies
    // entered in their castles and the cell index.
    void ConvertLinkIDsToRealPointers();
    // The integrity check (CampaignDataIntegrity.cpp): logs what should never be and repairs what it
    // can. Always true.
    bool VerifyIntegrity();

    // The world armies and the cell index (CampaignDataArmies.cpp).
    // Takes an army without officers out of the cell index and the list, tells the campaign
    // interface and deletes it. False, with a log line and nothing changed, for a null army, one
    // that is not the campaign's, or one that still has officers.
    bool RemoveWorldArmy(CWorldArmy* pArmy);
    // The cell index of an army: the index of its cell on the grid it moves on (the land grid when
    // it has none); -1 when that grid has no cells.
    int32_t GetArmyCellIndex(const CWorldArmy* pArmy) const;
    // Enters the army in the cell (-1: its current cell), once.
    void AddArmyToCellIndex(CWorldArmy* pArmy, int32_t nCell);
    // Takes the army out of the cell (-1: its current cell); a cell left empty is erased. When the
    // cell has no entry, the army's id is taken out of every cell instead.
    void RemoveArmyFromCellIndex(CWorldArmy* pArmy, int32_t nCell);
    // Appends the cell's armies to out (without repeated ids); false, out untouched, when the cell
    // has none.
    bool GetArmiesInCell(int32_t nCell, CWorldArmyList& out) const;
    // Rotates the cell's armies: without a target the first goes to the end (backwards: the last
    // becomes the target); with a target, until the target is first.
    void CycleArmiesInCell(int32_t nCell, CWorldArmy* pTarget, bool bBackwards);
    void ClearArmyCellIndex();
    int32_t GetArmyCellCount() const { return static_cast<int32_t>(m_mapArmiesByCell.size()); }

    // Move orders (CampaignDataArmyOrders.cpp): the one way an army of a nation, the player's or a
    // computer's, is sent toward a map point. The army takes the point as its destination and the
    // path to it, which it walks in its nation's place of the round; a refused order (why: the
    // result) changes nothing. The player's orders do not reach an army he left to its castle.
    EArmyMoveOrder OrderArmyMove(int32_t nNationID, int32_t nArmyID, const CPoint2i& target);
    // The path the army would take to the point, changing nothing; false, route empty, when the
    // order would be refused (pnWhy, when given, says why).
    bool PreviewArmyMove(int32_t nNationID, int32_t nArmyID, const CPoint2i& target, CPt2iList& route,
                         EArmyMoveOrder* pnWhy = nullptr);

    // Members in the order of the campaign's declaration; "stored" names the first record version
    // that holds a member.
    CUIntMap m_mapFreedNationColors;                           // stored 109
    CCastleList m_CastleList;                                  // stored 100
    CNationList m_NationList;                                  // stored 100
    CStateList m_StateList;                                    // stored 100
    CTerritoryList m_TerritoryList;                            // stored 142
    CJobList m_JobList;                                        // stored 126
    CMyString m_aCampaignTexts[TEXT_ENTRIES][TEXTS_PER_ENTRY]; // stored 108
    int32_t m_nPlayerNationID = -1;                            // stored 101
    int32_t m_nCurrentNationID = -1;                           // stored 101
    int32_t m_nMissionNumber = 1;                              // stored 136
    int32_t m_nLastMissionNumber = -1;                         // stored 138
    int32_t m_nMissionEventChoice = -1;                        // stored 138
    bool m_bLastBattleWon = false;                             // stored 138
    int32_t m_nDifficulty = 0;                                 // stored 140
    // The world armies; the list owns them.
    CWorldArmyList m_WorldArmyList;               // stored 101
    CHistoryList m_HistoryList;                   // stored 106
    CDate m_Date;                                 // stored 101
    int32_t m_nHighestPersonID = FIRST_PERSON_ID; // stored 111
    int32_t m_nHighestNationID = -1;              // stored 113
    int32_t m_nHighestTerritoryID = -1;           // stored 142
    CMyString m_strCampaignName;                  // stored 103
    CMyString m_strCampaignDescription;           // stored 103
    CEventDB m_EventDB;                           // stored 104
    CSpecialItemList m_SpecialItemList;           // stored 129
    // The story events raised this round and not yet carried out (never saved: the round's end
    // takes them all).
    CWrldEventQueue m_EventRecordQueue;
    // The run-time map data: the influence map, the land grid (on which land armies move and the
    // cell index counts), the sea grid of fleets, the terrain information, the world-map nodes.
    CWrldInfluenceMap m_InfluenceMap;
    CPathMapInformation m_PathMapInfo;
    CPathMapInformation m_SeaPathMap;
    CWrldTerrainMapInfo m_TerrainMapInfo;
    CWrldMapNodeList m_MapNodeList;
    // Every land cell that cannot be entered, by cell index, to the index of the nearest cell that
    // can: where a trade path's flood did not reach, the nearest passable cell's cost stands in.
    CUIntMap m_NearestPassableCell;
    // Persons killed since the campaign was loaded (a view).
    CPersonList m_DeadPersonList;
    // Persons changed since the world map's screens last drew them again (a view).
    CPersonList m_ChangedPersonList;
    int32_t m_nFallenPlayerPersonID = -1;   // stored 114
    bool m_bEvilFactorEventEnabled = false; // stored 116
    CIntList m_AdviceOrder;                 // stored 117
    bool m_bOldAgeWarningShown = false;     // stored 118
    int32_t m_anReserved[4] = {};           // stored 119
    DWORD m_adwEventFlags[4] = {};          // stored 129
    DWORD m_dwCampaignFlags = 0;            // stored 135
    DWORD m_dwWorld2Flags = 1;              // stored 142
    CPoint2i m_ptEffectDirection{0, 0};     // stored 131
    float m_fEffectLevel = 0.0f;            // stored 131
    CWrldAnimatedObjList m_AnimatedObjList; // stored 131
    CDate m_Date2{1, 0, 1, 0, 0};           // stored 128
    int32_t m_nCampaignArmyID = -1;         // stored 130
    int32_t m_nEventYear = -1;              // stored 122
    int32_t m_nRandomSeed = 0;              // stored 132
    CTreatyList m_TreatyList;               // stored 134
    int32_t m_nClanWarTally = 0;            // stored 133
    int32_t m_anBattleTotals[4] = {};       // stored 137
    // The battle hand-over (not stored): the battle's two nations and flag.
    bool m_bBattleNationsSet = false;
    int32_t m_nBattleNationID = 0;
    int32_t m_nBattleNationID2 = 0;
    bool m_bBattleFlag = false;
    // The world map's view when the player left it for a battle (not stored): the map opens there
    // again on his return. A zoom of 0 means none was kept.
    CPoint2i m_ptWorldViewCenter{0, 0};
    double m_dWorldViewZoom = 0.0;
    CIntList m_TransferredPersonIDs;                  // stored 141
    int32_t m_nWorld2Value1 = 0, m_nWorld2Value2 = 0; // stored 143
    int32_t m_nWorld2Value3 = 0;                      // stored 144
    int32_t m_nWorld2Value4 = 0, m_nWorld2Value5 = 0; // stored 145
    CTerritoryList m_TerritoryList2;                  // stored 146
    // The special points used (one bit a point) and the year the body double's secret comes out.
    int32_t m_nSpecialCheatFlags = 0;  // stored 147
    int32_t m_nBodyDoubleEndYear = -1; // stored 147

    // The month step (CampaignDataMonth.cpp), between two integrity checks: the date moves a month
    // on, the persons born this year are born, children come of age and the old may die.
    // AdvanceMonths does it n times (none for n of 0 or less).
    void AdvanceMonth();
    void AdvanceMonths(int32_t n);
    // The campaign's whole month without a screen: the round (CampaignRound.h) played to its end,
    // the same steps the world map's end of turn takes one at a time.
    void PlayRound();
    // The round that the world map's end of turn steps and PlayRound plays to its end
    // (CampaignRound.h); the campaign keeps one.
    CCampaignRound& GetRound();
    // A nation's place in the round (CampaignDataDiplomacy.cpp). AI_MainNations: the nation's turn
    // start, a computer nation's foreign policy (about one turn in four) and its AI.
    // AI_CheckForArmiesInNationsTerritory: the other nations' answer to its armies on their land.
    void AI_MainNations(int32_t nNationID);
    void AI_CheckForArmiesInNationsTerritory(int32_t nNationID);
    // The supply forecasts of the armies of every castle of the nation (-1: every castle).
    void UpdateNationCastles(int32_t nNationID);
    // The forecast of what each army based at the castle will have left at every step of its
    // path, from its share of the castle's supplies and the steps' costs (dearer in enemy land and
    // near foreign castles); an army without a path gets [0].
    void ComputeArmySupplyForecast(const CCastle& castle);
    // The armies' upkeep at the start of their nation's place: they eat and their morale wanes.
    void PrepareNationArmies(int32_t nNationID);
    // Armies of the nation (-1: all) without morale lose a tenth of their supplies and soldiers.
    void ApplyDesertion(int32_t nNationID);
    // The player's turn begins: his armies have their move points back and may move again.
    void BeginPlayerTurnArmies(bool bResetArmies);
    // The colours handed out again; the ids of the nations whose colour changed.
    std::vector<int32_t> ReassignNationColorsReportingChanges();
    // The special ability at the round's end (CampaignDataAbilities.cpp): a commander with the
    // tactic ability, ready, takes the first enemy castle near his army's path without a battle (the
    // player's capital is never taken so); the player is asked for his own commanders.
    void TryTacticAbility(CPerson* pPerson);
    // Whether a castle the player's commander tries his tactic on gives itself up: the stronger the
    // castle's side near it and the fewer its people, the likelier (false without a castle).
    bool RollTacticAbility(const CCastle* pCastle) const;
    // The chance in percent from the castle's strength ratio (range 2) and its population.
    static int32_t GetTacticTakeChance(double dStrengthRatio, int32_t nPopulation);
    // The development ability at a round's end, in one edition only (CampaignDataDevelopment
    // Ability.cpp): one round in two, a ready governor who has it offers to develop his castle for
    // seven tenths of its supply room in gold from the capital; the player is asked for his own, a
    // computer governor takes it three times in four. A castle under siege is passed over; one
    // whose capital cannot pay is marked so until it can, and its governor waits six rounds.
    void TryDevelopmentAbility(CPerson* pPerson);
    // The governor develops his castle: the capital pays the cost and the castle starts a building
    // of its own choice in its first free plot, free of its supplies. False, and nothing changes,
    // when the person governs no castle, the capital cannot pay or no plot is free.
    bool UseDevelopmentAbility(CPerson& person, int32_t nCost);
    static int32_t GetDevelopmentAbilityCost(const CCastle& castle);
    // Raids (CampaignDataDevelopmentFire.cpp): an army that ends its walk within reach of a
    // building of a castle at war with its nation sets the nearest one on fire. The building loses
    // substance; one left without any is gone from its castle at once. True when a building was hit.
    bool BurnNearestDevelopment(const CWorldArmy& army);
    // At the round's end the fires of buildings with almost nothing left burn out, leaving them
    // burnt down; a building with more to burn burns on until further raids bring it low.
    void BurnDownDevelopments();
    static constexpr int32_t DEVELOPMENT_RAID_RANGE = 65;
    static constexpr int32_t DEVELOPMENT_RAID_DAMAGE = 91;
    static constexpr int32_t DEVELOPMENT_BURNT_OUT_BELOW = 10;
    // The stone army (CampaignDataArmyStone.cpp): once, an army led by its nation's ruler
    // sets a stone across the land where it stands, when its nation has learned the ability and
    // has not used it yet, and no gate, village or castle stands within reach of the spot, which
    // must be land.
    enum class EStonePlacing
    {
        Placed,
        NotReady,
        TooNearAPlace,
    };
    bool CanArmySetStone(const CWorldArmy& army) const;
    bool IsStoneSpotFree(const CPoint2i& point) const;
    // The stone is a territory of its own on the map, of the army's nation; the ability is then in
    // effect. Nothing changes unless Placed.
    EStonePlacing SetArmyStone(const CWorldArmy& army, CTerritory** ppStone = nullptr);
    static constexpr int32_t STONE_KEEP_OFF_RANGE = 65;
    // The ten gates of the land (CampaignDataGates.cpp), made for a new campaign of the editions
    // whose map has them, unless its start data brought its own; each a territory of its own.
    void CreateGateTerritories();
    // The villages of the land (CampaignDataCastleTerritories.cpp), made for a new campaign of the
    // Bexa and Cirn editions, whose start data brings none, unless it brought its own: one at each
    // of the land's village points, on the centre of its cell, in the care of the castle nearest to
    // it (in that castle's territory list, with the way from the castle kept).
    void CreateCastleTerritories();
    // The centre of the land grid's cell of the point, or of the nearest cell an army can enter when
    // that one is closed; the point itself without a grid.
    CPoint2i PlaceOnLand(const CPoint2i& point) const;
    // The player allowed his commander's tactic ability against the castle: taken, failed (his
    // army pays for it), or refused with a log line when the person, his army or the castle is
    // missing, or the person or the castle is no longer the player's and the enemy's.
    enum class ETacticAttempt
    {
        Refused,
        Taken,
        Failed
    };
    ETacticAttempt UseTacticAbility(int32_t nPersonID, int32_t nCastleID);
    // What a failed tactic costs, by the first of its result flags set: the person's death, the
    // army's soldiers and supplies (a small army is lost whole), or the army held three rounds.
    // Nothing without an army.
    static constexpr int32_t TACTIC_FAILURE_DEATH = 0x2;
    static constexpr int32_t TACTIC_FAILURE_LOST_SOLDIERS = 0x4;
    static constexpr int32_t TACTIC_FAILURE_DELAYED = 0x8;
    void ApplyTacticFailureOutcome(int32_t nResultFlags, CWorldArmy* pArmy, CPerson& person);
    std::unique_ptr<CCampaignRound> m_pRound;
    // The pass at the start of a month: the persons on the road come a month nearer, the castles'
    // economy, the visitors, the persons' month, the castles' decisions.
    void AI_MainProductionAndSpending();
    // The castles' decisions: the military step, the computer castles raising their armies and
    // starting their buildings.
    void AI_MainCastles();
    // July's court promotions (CampaignDataTitlePromotions.cpp): a ruler may rise to the best free
    // title his favour at court allows; none in the Cirn edition, whose court is fixed.
    void AI_MainCheckForEmperorVisit();
    // A computer castle starts buildings while it has the supplies to spare, a free building slot
    // and the price of the building it chose (CampaignDataCastleDevelopments.cpp).
    void StartCastleDevelopments(CCastle& castle);
    // One month off every person's months away and off every event cooldown (never below 0).
    void CountDownAbsences();
    void CountDownEventCooldowns();
    // The seed value moves a step on and seeds the month's random streams.
    void SeedMonthStreams();
    // The castles' harvest, economy step and buildings of a round, then every capital's income of
    // the national tax (CampaignDataEconomy.cpp).
    void ProcessCastlesEconomy();
    void CollectNationalTaxes();
    void ProcessBirths();
    void ProcessComingOfAge();
    void ProcessNaturalDeaths();
    // The officials of a city taken by force (CampaignDataCapturedPersonnel.cpp): a computer
    // conqueror chooses their fate, executing them (the others lose heart) or leaving the personnel
    // in place with a smaller loss; the player's leaves them without their posts in the editions
    // of the Bexa family, and is his own choice in the others.
    void SettleCapturedPersonnel(CCastle& castle);
    // The player's choice for the persons of a city of his he took (1 all die, 2 its officials
    // die, 3 they are spared): the other nations but his military allies think less of him for a
    // killing, and his ruler's virtue follows. False, nothing changed, for another castle or choice.
    bool AnswerCapturedPersonnel(int32_t nCastleID, int32_t nOption);
    // The persons' month (CampaignDataPersonsTurn.cpp): every grown person of a castle gains his
    // popularity, learns from his spouse, reviews his satisfaction, feels his rival, drifts in
    // loyalty and remembers the month; the notable persons of the player's nation then ask for a
    // talk with the player when they have a problem to report or a complaint.
    void AI_MainPeople();
    void RemoveUnbornWithoutFather();
    void LogDeadPersonsListed() const;
    // The visitors of the round (CampaignDataVisitors.cpp): guests wander to nearby castles, new
    // guests arrive at the castles of the agent editions, and guests of the computer nations take
    // service: as agents sent to the capital, which pays their wage, or in the messenger editions
    // as generals.
    void AI_MainVisitors();
    void WanderVisitors();
    void ProcessCastleVisitors(CCastle& castle);
    void OfferServiceToNation(CCastle& castle, CCastle& capital, CPerson& visitor);
    // A guest of the player's nation who would serve asks the player through the screen.
    void OfferServiceToPlayer(CCastle& castle, CCastle& capital, CPerson& visitor);
    // The player took a guest of one of his castles into his service (CampaignDataVisitorService.cpp):
    // in the messenger editions the guest goes to the capital as a general; in the others as an
    // agent, when the capital holds an agent's wage, and the capital pays it for a guest who asks
    // for one. Anything else leaves the campaign as it was.
    enum class EVisitorService : int32_t
    {
        Taken,
        NotEnoughGold,
        // No such guest, not a guest of the player's castles, a merchant, or no capital to go to.
        Refused,
    };
    EVisitorService TakeVisitorIntoService(int32_t nVisitorID);
    // The living agents the capital keeps: persons of the agent's job recruited by a castle.
    static int32_t CountCapitalAgents(const CCastle& capital);
    // The steps of the rebellion check: who speaks for a castle this month, the story's holds on
    // the rooted edition's castles, and the rising itself.
    CPerson* FindRebellionLeader(const CCastle& castle) const;
    bool IsQuietInStory(const CCastle& castle) const;
    bool IsHeldBackByStory(const CCastle& castle, const CPerson& leader) const;
    // The leader rises: over to the nation that backs him, or, with none, founding his own.
    void Rebel(CCastle& castle, CPerson& leader, CNation* pJoined);
    // Whether the person once ruled a nation that is no more.
    bool HasLostOwnNation(const CPerson& person) const;
    // The steps of CreateANewNation: the castles that follow the rebel, the rebel made ruler at the
    // new capital, and one follower going over (or staying, by its distance to the new capital).
    void GatherRebelCastles(CPerson& rebel, CNation& old, int32_t nJoinBonus, const CCastleList* pJoining,
                            CCastleList& followers);
    void InstallRebelRuler(CPerson& rebel, CNation& nation, CCastle& capital);
    void TakeOverFollower(CCastle& castle, CNation& nation, const CPerson& rebel, const CCastle& capital,
                          const CPoint2i& oldCapital);

    // Game preparation (CampaignDataPreparation.cpp). At the start the persons' abilities are scaled
    // by edition; later (between tournament rounds) the computer's persons train.
    void PrepareNewGame(bool bStart, bool bTransfer);
    // A new campaign's first steps (CampaignDataNewCampaign.cpp), the same on the world map and in a
    // campaign run without a window: every ruler's reign record takes his nation's opening figures,
    // the game is prepared, and the castles produce and spend once before the first turn.
    void BeginNewCampaign();
    // A campaign of the start list made a player's, as the briefing hands it to the world map (and
    // as a campaign run without a window plays a player who only ends his turns): his nation
    // (chosen and current; no longer the computer's), the difficulty (1 easy, 2 normal, 3 hard)
    // and the castles' starting values (RateStartCastles).
    void MakePlayersCampaign(int32_t nNationID, int32_t nDifficulty);
    // Every castle's starting rating (a draw of 60 to 100 from the default stream) and ratios
    // (one half each).
    void RateStartCastles();
    void RecordOpeningFigures();
    // The Cirn court of a new campaign: the ruler of the emperor's nation holds the first rank,
    // every other ruler the lord's rank under him.
    void AssignOpeningCourtRanks();
    // Finished buildings for every castle of a new campaign: a random number up to half its slots
    // (all of them with bCompleteAll), each of a kind the castle would build, in a random slot; a
    // slot drawn twice loses its draw. A castle the start list gave buildings keeps its own.
    void SeedInitialDevelopments(bool bCompleteAll);
    // A draw of 1..100 above the threshold trains nothing; type -1 trains the skills of division
    // types 0, 1, 2 and 4, type 3 and others nothing.
    void TrainPersonAbilities(CPerson* pPerson, int32_t nUnused, int32_t nThreshold, int32_t nType);
    void TrainPersonAbilitiesRandomly(CPerson* pPerson, int32_t nUnused, int32_t nThreshold);
    // Sends the persons of the ids (taken from the front, emptying the list) to the castle; the
    // ids of those sent are appended to pOut.
    void TransferPersonsToCastle(int32_t nCastleID, CIntList& ids, CIntList* pOut);

    // The officers a scripted mission moves (CampaignDataMissionGenerals.cpp). Both lists are
    // emptied; after missions 5 and 8 (codes 55 and 56) the one enemy officer won over goes to the
    // player's capital and his id goes into the first list; code 57 moves nobody. In the Bexa
    // edition the code is the id of a castle taken (SetUpCastleDefectors); the other editions
    // move nobody. The scripts
    // that set up each mission's castles before its battle are the briefing's and are not kept here.
    void SetUpMissionGenerals(int32_t nCode, bool bWon, CIntList* pFirst, CIntList* pSecond);
    // The Bexa campaign's officers of a castle taken who go over to the victor (to castle 12).
    void SetUpCastleDefectors(int32_t nCastleID, CIntList* pFirst);

    // What a scripted mission sets up besides its generals (CampaignDataMissionSetUp.cpp): the
    // soldiers of the capitals that take part, and the conditions by which each army of the
    // mission's battle wins or loses. Both change something only in the edition that plays the
    // missions, apart from the default every army record gets.
    void SetUpMissionCastles(int32_t nMission, bool bWon);
    void AddMissionSoldiers(int32_t nMission, bool bWon);
    // Army indices above 3 leave the record untouched. A record left without conditions gets the
    // "no checks" flag; one that holds out or races the clock without a limit gets 300.
    static void SetUpMissionUnitGroup(int32_t nMission, int32_t nArmyIndex, CUnitGroupInfo& group);
    static void SetArmyBattleConditions(int32_t nMission, int32_t nSlot, CUnitGroupInfo& conditions)
    {
        SetUpMissionUnitGroup(nMission, nSlot, conditions);
    }
    // Makes the person ruler of the nation (a person id naming nobody: the capital's least able
    // leader who is not a ruler already). The old ruler steps down to general of his castle and
    // hands his emblem on; a new ruler away from the capital goes there. False when the nation or
    // a ruler is missing.
    bool InstallRuler(int32_t nPersonID, int32_t nNationID);
    // The officer who comes to help in one phase of one mission; null when nobody comes. The
    // caller owns the list.
    static CIntList* GetMissionReinforcementIDs(int32_t nMission, int32_t nPhase);

    // The tournament between its rounds (CampaignDataTournament.cpp): the nation marked as the one
    // the battle is fought against, whether a capital is too weak to field a full army, whether a
    // nation is out of the tournament (its capital's soldiers then cleared), the capitals' soldiers
    // for a round, and the move of a defeated capital's persons to the player's capital.
    bool IsMarkedNation(int32_t nNationID) const;
    bool IsCapitalWeak(int32_t nNationID) const;
    bool IsNationOutOfTournament(int32_t nNationID);
    void ReplenishTournamentCapitals(bool bFirstRound);
    void TransferDefeatedCapitalPersons();
    // The tournament's battle (CampaignDataTournamentBattle.cpp): every world army goes home, then
    // each side raises one army in its capital (the player's with his own unit types); the
    // opponent fields castle troops on a castle map. False, with nothing raised, when either nation
    // has no capital.
    void DisbandAllWorldArmies();
    // Who attacks and where: the player attacks in the field, unless a nation's capital is weak: a
    // weak player (looked at first) defends his capital, a weak opponent defends its own.
    void ChooseTournamentSides(int32_t nOpponentNationID, bool& bPlayerAttacks, bool& bCastleBattle) const;
    bool RaiseTournamentArmies(int32_t nOpponentNationID, bool bPlayerAttacks, bool bCastleMap,
                               CWorldArmyList& attackers, CWorldArmyList& defenders);
    // A battle of the given sides as the preparation screen takes it: slots, lords, colours,
    // relations and facings (nDirection 0-7 of 8 the side the attackers come from, -1 none). The
    // player's engagements on the world map and the tournament's battles share it.
    void DescribeBattleOfArmies(CEngagementBattle& battle, const CWorldArmyList& attackers,
                                const CWorldArmyList& defenders, int32_t nDirection, int32_t nCommandedArmyID);

    // The scripted missions' flow and their fixed generals (CampaignDataMissionScript.cpp): the
    // mission that follows a won one (by the story event's answer where the story branches), the
    // commander a nation's army takes in a mission, and the officers it brings besides.
    static int32_t GetNextMission(int32_t nMission, bool bWon, int32_t nAnswer, int32_t nCodeAfterLoss);
    static int32_t GetNextMissionNumber(int32_t nMission, bool bWon, int32_t nAnswer, int32_t nCodeAfterLoss)
    {
        return GetNextMission(nMission, bWon, nAnswer, nCodeAfterLoss);
    }
    // The same chain without the edition's gate: the Cirn edition plays the series from its
    // main menu, and its debriefing walks the chain through this.
    static int32_t GetMissionChainStep(int32_t nMission, bool bWon, int32_t nAnswer, int32_t nCodeAfterLoss);
    // True for the missions after which the story asks the player which road to take (the story
    // event comes between them and the next debriefing).
    static bool HasMissionStoryEvent(int32_t nPreviousMission);
    static bool IsSeriesMission(int32_t nMission);
    // A mission battle is over: it becomes the previous mission, with its outcome; the story's
    // answer of an earlier branch no longer counts.
    void EndMissionBattle(bool bWon);
    // The debriefing's step on: after a mission fought, the mission number becomes the chain's next
    // step (a number outside the series when the series is over). False when it is over.
    bool TakeNextMission();
    static int32_t GetMissionCommanderID(int32_t nMission, int32_t nNationID);
    static int32_t GetMissionLeaderID(int32_t nMission) { return GetMissionCommanderID(nMission, -1); }
    // Null when the mission brings no one; the caller owns the list.
    static CIntList* GetMissionArmyPersonIDs(int32_t nMission, int32_t nNationID);
    static double GetMissionSkillFactor(int32_t nMission);
    static double GetMissionPowerFactor(int32_t nMission);
    // A draw of 1..100 at most the chance raises one of the person's abilities below 99 (the step
    // is not used); the speciality's pair of the training kind rises by 1, at most to 99. True when
    // something rose.
    bool GrowPersonAbilities(CPerson* pPerson, int32_t nStep, int32_t nChance);
    bool GrowPersonSpeciality(CPerson* pPerson, int32_t nMission, int32_t nChance, int32_t nTrainingKind);
    // The persons as the mission finds them: the first mission weakens everyone, a campaign begun
    // at a later mission grows everyone up to it, and between missions the player's officers in
    // the field and every enemy grow (CampaignDataMissionPersons.cpp).
    void PrepareMissionPersons(int32_t nMission);

    // What a battle reads and writes of its campaign while it runs (not stored): the game-flow
    // value the battle's end looks at, the state flags, and the last battle's fields that the
    // after-battle hand-over fills.
    int32_t m_nGameFlowValue = 0;
    DWORD m_dwStateFlags = 0;
    bool m_bLastBattleAtCastle = false;
    bool m_bLastBattleLocalArmyOnField = false;
    int32_t m_nLastBattleNationSideA = -1;
    int32_t m_nLastBattleNationSideB = -1;

private:
    // The record's fields after the version word, as the version lays them out
    // (CampaignDataFile.cpp); false when a nested record does not read.
    bool ReadFields(CFileStream& stream, int32_t nVersion);
    bool ReadLists(CFileStream& stream, int32_t nVersion);
    bool ReadEventsAndTexts(CFileStream& stream, int32_t nVersion);
    bool ReadOldScratchPersons(CFileStream& stream);
    bool ReadMiddleFields(CFileStream& stream, int32_t nVersion);
    bool ReadLateFields(CFileStream& stream, int32_t nVersion);
    bool ReadNewestFields(CFileStream& stream, int32_t nVersion);
    // The highest ids raised to what the lists hold.
    void RaiseHighestIDs(int32_t nVersion);

    // The steps of the link resolution (CampaignDataLinks.cpp).
    void SetUpGrids();
    void CollectArmyOfficers();
    void PlacePersonsInCastles();
    // The rulers' jobs as the record held them, by person id.
    void LinkNations(const std::map<int32_t, int32_t>& rulerJobs);
    void LinkWorldArmies();
    void MendPersonJobs();
    // After reading (CampaignDataMissions.cpp): every job points at the campaign, a person's job
    // ids that name no job are dropped, and the castles' damage is rebuilt from the missions that
    // did it, since the castle record does not hold it.
    void RestoreMissionRecords(const std::map<int32_t, CJob*>& jobs);
    // The steps of the map structures (CampaignDataMapStructures.cpp and beside it).
    bool LinkImpassableCells(const std::vector<CPoint2i>& cellsToLink);
    void FindNearestPassableCells();
    bool BuildHighwayGraph(bool bLand, CMapLoadProgress* pProgress);
    bool BuildNearbyVertexTable(bool bLand, CMapLoadProgress* pProgress);
    bool ComputeCityTradePaths(CPathFinder& finder, int32_t nCity, const std::map<int32_t, int32_t>& cityAtCell,
                               std::vector<BYTE>& visited);
    bool ReadOrComputeCityTradePaths(CPathFinder& finder, int32_t nCity, const std::map<int32_t, int32_t>& cityAtCell,
                                     std::vector<BYTE>& visited);
    // Each castle's table gives its own cell cost 0 (a table of castles elsewhere does not).
    bool MoveCostsFitCastles() const;
    bool CityMoveCostsFitCastle(int32_t nCity) const;
    // A reign record for the ruler of the nation when his history has none for it.
    void AddMissingReignRecord(CNation& nation, CPerson& ruler);
    // The nation's figures as the reign opens (its castles' value, economy, happiness, population)
    // with the ruler and the nation it is of.
    static void SetReignOpening(CHistoryRecord& record, const CNation& nation, const CPerson& ruler);

    // The succession (CampaignDataWorld.cpp): an heir among the former ruler's family, or else among
    // the nation's persons; null when none.
    // Another nation forgets a removed nation as its target.
    void ForgetTarget(CNation& nation, int32_t nNationID) const;
    CPerson* ChooseHeirOfFamily(const CPersonList& candidates, int32_t nFormerRulerID) const;
    // The nation's own rule: the family's heir, else one of the nation, else a new person.
    void ChooseSuccessorByNationRule(CNation& nation, int32_t nFormerRulerID, const CPersonList& family);
    // The heir takes the throne: his posts left, the former ruler's title, moved to the capital.
    void InstallSuccessor(CNation& nation, CPerson& heir, int32_t nFormerRulerID);
    // The player's nation lost its ruler (CampaignDataSuccession.cpp): the screen is asked to let
    // the player choose among the candidates; true when it will (the choice is then pending).
    bool AskPlayerForSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family);
    CPerson* ChooseHeirOfNation(const CNation& nation, int32_t nFormerRulerID) const;
    // The Bexa edition's heirs of nation 7 when its ruler's family gives none.
    CPerson* ChooseBexaHeir(CPersonList& candidates) const;
    // New persons of the capital (or of the most populous castle, then made the capital) until one
    // is a man; null when the nation has no castle or no person can be made.
    CPerson* CreateHeir(CNation& nation);
    // The fall of a capital (CampaignDataCapitalFall.cpp): the castles whose leaders may go over to
    // the conqueror, those that do, and the court's move to the new capital.
    bool IsDoubtfulAfterFall(const CCastle& castle, const CPerson* pConquerorRuler) const;
    bool DefectsAfterFall(const CCastle& castle, const CPerson* pConquerorRuler, int32_t nRebelPower,
                          int32_t nLoyalPower) const;
    void MoveCourtAfterFall(CNation& nation, CCastle& fallen, CCastle& capital);
    // The person leaves every world army stationed at the castle; an emptied army is deleted.
    void LeaveCastleArmies(CPerson& person, int32_t nCastleID);
    static bool HoldsOfficer(const CWorldArmy& army, int32_t nPersonID, bool bCommander);

    // The passes of the integrity check (CampaignDataIntegrity.cpp).
    void VerifyNations();
    void VerifyCastles();
    void VerifyPersons();
    void VerifyPerson(CPerson& person, CPersonList& removals);
    void VerifyGrownChild(CPerson& person);
    void VerifyPersonArmy(CPerson& person);
    void VerifySpecialItems();
    // Whether any world army (of the castle, or of the whole campaign) has the person as officer.
    bool IsArmyOfficer(const CPerson& person, const CCastle* pCastle) const;
    // Sends the person to the castle as a castle transfer does: out of the castle where he is, into
    // the persons present at the destination, his base castle changed, his job dropped unless kept.
    void TransferPerson(CPerson& person, CCastle& to, bool bKeepJob);

    CPersonList m_PersonList; // stored 100
    // The views of each nation's castles that GetNationCastles hands out (run time only).
    std::map<int32_t, std::unique_ptr<CCastleList>> m_mapNationCastles;
    // The economy's national totals of the running turn, by nation id (run time only): the income,
    // the treasury tally (below 0 until the first income of the turn).
    struct SNationTurnTotals
    {
        int32_t nIncome = 0;
        int32_t nTreasuryTally = -1;
    };
    std::map<int32_t, SNationTurnTotals> m_mapNationTurnTotals;
    // Cell index to the armies in that cell, in cycling order (views; the map owns the lists).
    std::map<int32_t, std::unique_ptr<CWorldArmyList>> m_mapArmiesByCell;
    CCampaignInterface* m_pCampaignInterface = nullptr;
    bool m_bOwnsCampaignInterface = false;
    int32_t m_nCampaignID = -1; // stored 100
};
