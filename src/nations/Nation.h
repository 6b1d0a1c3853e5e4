// One nation (a clan) of a campaign: its name and colours, its ruler and five ministers, its posts,
// its diplomatic state toward every other nation (treaties, wars, friendliness), its technology and
// the emperor's favour, and the working state of its AI. The campaign's nation list holds it, and
// the campaign owns it.
//
// Castles stay with the campaign: the nation names its capital by id and asks the campaign (its
// CNationCampaign) for the totals over its castles. World armies are named by id: the lists of
// armies hold the army ids as they are stored.
//
// The record is written in version 35 and read in versions 16 to 35 (NationFile.cpp).
#pragma once

#include "nations/Government.h"
#include "nations/JointAttack.h"
#include "nations/NationAIData.h"
#include "nations/NationalIntelligence.h"
#include "nations/Treaty.h"

#include "persons/PersonList.h"

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/IntSet.h"
#include "foundation/MyString.h"
#include "foundation/Point2i.h"
#include "foundation/UIntMap.h"

#include <map>
#include <vector>

class CCastle;
class CCastleList;
class CJob;
class CNationCampaign;
class CNationList;
class CPerson;
class CSpecialItemList;
class CTerritoryList;
class CWorldArmy;
class CWorldArmyList;
struct SCastlePolicyFigures;
struct SNationPersonFilter;

// The colour that stands for "no colour of its own", and the flag shown for a nation without one.
constexpr int32_t NATION_COLOR_WHITE = 10;
constexpr int32_t NATION_COLOR_COUNT = 18;
constexpr int32_t NATION_FLAG_DEFAULT = 62;

// The offices of a nation, by the number the palace uses (the ruler is 0).
enum ENationOffice : int32_t
{
    NATION_OFFICE_RULER = 0,
    NATION_OFFICE_PRIME_MINISTER = 1,
    NATION_OFFICE_MINISTER2 = 2,
    NATION_OFFICE_ECONOMY = 3,
    NATION_OFFICE_MILITARY = 4,
    NATION_OFFICE_CULTURE = 5,
};
constexpr int32_t NATION_OFFICE_COUNT = 6;

// The cause of a change of friendliness, recorded with it.
enum EFriendCause : DWORD
{
    FRIEND_CAUSE_DIPLOMACY = 0x1,
    FRIEND_CAUSE_TREATY_BROKEN = 0x2,
    FRIEND_CAUSE_PERSON_EXECUTED = 0x4,
    FRIEND_CAUSE_ATTACK = 0x8,
    FRIEND_CAUSE_ARMY_IN_TERRITORY = 0x40,
    FRIEND_CAUSE_HOSTILE_ACT = 0x80,
    FRIEND_CAUSE_DRIFT = 0x100,
    FRIEND_CAUSE_RULER_CHARISMA = 0x200,
    FRIEND_CAUSE_ALLIANCE = 0x400,
    FRIEND_CAUSE_POLITICAL_TIES = 0x800,
    FRIEND_CAUSE_TRADE_TIES = 0x1000,
    FRIEND_CAUSE_WAR_DECLARED = 0x2000,
    FRIEND_CAUSE_COMMON_ENEMY = 0x4000,
    FRIEND_CAUSE_WAR_SIDE_TAKEN = 0x8000,
    FRIEND_CAUSE_PEACE = 0x10000,
    FRIEND_CAUSE_MILITARY_BROKEN = 0x20000,
    FRIEND_CAUSE_POLITICAL_BROKEN = 0x40000,
    FRIEND_CAUSE_TRADE_BROKEN = 0x80000,
    FRIEND_CAUSE_REQUEST_REFUSED = 0x100000,
    FRIEND_CAUSE_ASSASSINATION = 0x200000,
    FRIEND_CAUSE_MARRIAGE = 0x400000,
    FRIEND_CAUSE_AI_POLICY = 0x800000,
};

// The abilities of the technology tree: three groups of six, bits 0..17.
enum ENationAbility : DWORD
{
    NATION_ABILITY_WATCH_TOWER = 0x1,
    NATION_ABILITY_CONSCRIPTION = 0x2,
    NATION_ABILITY_CITY_COMMERCE = 0x4,
    NATION_ABILITY_FOREIGN_POLICY = 0x8,
    NATION_ABILITY_SOLDIERS_FARMERS = 0x10,
    NATION_ABILITY_PRISONER_SOLDIER = 0x20,
    NATION_ABILITY_SUPPLY_WAGON = 0x40,
    NATION_ABILITY_AUTO_BOW = 0x80,
    NATION_ABILITY_SIEGE_LADDER = 0x100,
    NATION_ABILITY_FIX_MOUNTAIN_ROADS = 0x200,
    NATION_ABILITY_STEEL_MAKING = 0x400,
    NATION_ABILITY_BOILING_OIL = 0x800,
    NATION_ABILITY_BATTLE_FORMATION = 0x1000,
    NATION_ABILITY_WEATHER_PREDICTION = 0x2000,
    NATION_ABILITY_LONGIVITY = 0x4000,
    NATION_ABILITY_7_STAR_TEMPLE = 0x8000,
    NATION_ABILITY_STONE_ARMY = 0x10000,
    NATION_ABILITY_BATTLE_HEAL = 0x20000,
    // Set at creation, cleared when the palace buys the first ability.
    NATION_ABILITY_NONE_BOUGHT = 0x80000000u,
};
constexpr int32_t NATION_ABILITY_GROUP_SIZE = 6;
constexpr int32_t NATION_ABILITY_COUNT = 18;
// The branches of the technology tree: three of six abilities each; the first ability a nation
// learns closes the other two for good.
constexpr int32_t NATION_ABILITY_BRANCH_SIZE = 6;

// What an attempt to learn an ability came to.
enum class ETechLearning : int32_t
{
    Learned,
    AlreadyLearned,
    // Another branch was chosen before.
    BranchClosed,
    // The earned points do not cover the ability with those already spent.
    NotEnoughPoints,
    NoSuchAbility,
};

// What sending an agent on a mission came to.
enum class EMissionLaunch : int32_t
{
    Sent,
    // The capital's gold is below nothing (or the nation has no capital).
    CannotAfford,
    // The agent's nation already has current news of the castle; the army is already delayed.
    AlreadyDone,
    // The target is missing, of the agent's own nation, or not a target of that mission.
    NoTarget,
    // The person is not an agent of the nation able to go.
    NoAgent,
};

// What a court-rank grant would meet: done, a rank the nation cannot grant now, a person who holds it.
enum class ECourtRankGrant
{
    Grantable,
    NotOpen,
    AlreadyHeld,
};

class CNation
{
public:
    static constexpr int32_t WRITE_VERSION = 36;
    static constexpr int32_t OLDEST_VERSION = 16;
    // The fewest bytes of a record of the oldest version, with empty texts and empty nested lists,
    // so that a nation list's count can be checked against what is left.
    static constexpr DWORD MIN_RECORD_BYTES = 500;

    static constexpr int32_t MAX_TECH_EXPERIENCE = 180000;
    static constexpr int32_t TECH_EXPERIENCE_PER_POINT = 8100;
    static constexpr int32_t TECH_EXPERIENCE_PER_FINE_POINT = 90;
    static constexpr int32_t MAX_TECH_POINTS = 20;
    static constexpr int32_t MAX_FINE_TECH_POINTS = 1800;
    static constexpr int32_t EMPEROR_CASTLE_ID = 5;
    static constexpr int32_t MIN_GOLD_DEMAND = 3000;

    CNation();
    virtual ~CNation();
    CNation(const CNation&) = delete;
    CNation& operator=(const CNation&) = delete;

    // NationFile.cpp. Sets the version to 36 and writes the record; false when the stream refused.
    bool Write(CFileStream& stream);
    // Versions 16 to 35. False, with a log line, on another version (nothing after the version word
    // is read), a short stream, a text without its end or a nested record that does not read.
    bool Read(CFileStream& stream);
    // The dates of the military, political and trade treaties: per map a count, then (id, date)
    // pairs ascending by id. Reading replaces the dates of the ids read and keeps the others.
    bool WriteTreatyDates(CFileStream& stream);
    bool ReadTreatyDates(CFileStream& stream);

    // Identity.
    CMyString GetName() const { return m_strName; }
    bool HasNegativeID() const { return m_nID < 0; }
    int32_t GetID() const { return m_nID; }
    bool IsComputerControlled() const { return m_bComputerControlled; }
    // "Red" .. "PaleBlue" for the indexes 0..17, "" for any other.
    static const char* GetColorName(int32_t nColorIndex);
    // The clan names of ids 0..23 and 61; "Unknown Nation" for any other id.
    static const char* GetDefaultClanName(int32_t nNationID);

    void SetCampaign(CNationCampaign* pCampaign) { m_pCampaignData = pCampaign; }
    CNationCampaign* GetCampaign() const { return m_pCampaignData; }

    // Offices. With bAvailable a holder counts only when alive, adult and at home.
    CPerson* GetRuler(bool bAvailable) const { return GetOfficeHolder(NATION_OFFICE_RULER, bAvailable); }
    CPerson* GetPrimeMinister(bool bAvailable) const;
    CPerson* GetMinister2(bool bAvailable) const { return GetOfficeHolder(NATION_OFFICE_MINISTER2, bAvailable); }
    CPerson* GetMinister3(bool bAvailable) const { return GetOfficeHolder(NATION_OFFICE_ECONOMY, bAvailable); }
    CPerson* GetMinister4(bool bAvailable) const { return GetOfficeHolder(NATION_OFFICE_MILITARY, bAvailable); }
    CPerson* GetMinister5(bool bAvailable) const { return GetOfficeHolder(NATION_OFFICE_CULTURE, bAvailable); }
    // The office-2 minister under the name the court's gathering at a taken capital calls him by:
    // the last of the five officials it calls, after the prime minister.
    CPerson* GetMinister6(bool bAvailable) const { return GetMinister2(bAvailable); }
    CPerson* GetRulerNoCheck() const { return m_pRuler; }
    // The holder's id, -1 where the getter gives none.
    int32_t GetRulerID(bool bAvailable) const { return GetOfficeHolderID(NATION_OFFICE_RULER, bAvailable); }
    int32_t GetPrimeMinisterID(bool bAvailable) const;
    int32_t GetMinister2ID(bool bAvailable) const;
    int32_t GetMinister3ID(bool bAvailable) const;
    int32_t GetMinister4ID(bool bAvailable) const;
    int32_t GetMinister5ID(bool bAvailable) const;
    CPerson* GetOfficeHolder(int32_t nOffice, bool bAvailable) const;
    int32_t GetOfficeHolderID(int32_t nOffice, bool bAvailable) const;
    // Whether the person of the id holds an office. A vacant office holds nobody, so -1 (no
    // person) is never an office holder.
    bool IsOfficeHolder(int32_t nPersonID) const;
    // Store the holder (null vacates); he takes the office's job and its commander, and is marked
    // changed for the world map.
    void SetPrimeMinister(CPerson* pPerson) { SetOfficeHolder(NATION_OFFICE_PRIME_MINISTER, pPerson); }
    void SetMinister2(CPerson* pPerson) { SetOfficeHolder(NATION_OFFICE_MINISTER2, pPerson); }
    void SetMinister3(CPerson* pPerson) { SetOfficeHolder(NATION_OFFICE_ECONOMY, pPerson); }
    void SetMinister4(CPerson* pPerson) { SetOfficeHolder(NATION_OFFICE_MILITARY, pPerson); }
    void SetMinister5(CPerson* pPerson) { SetOfficeHolder(NATION_OFFICE_CULTURE, pPerson); }
    // The same with the campaign's person of the id; an id not found vacates the office.
    void SetMinister2ByID(int32_t nPersonID) { SetMinister2(FindCampaignPerson(nPersonID)); }
    void SetMinister3ByID(int32_t nPersonID) { SetMinister3(FindCampaignPerson(nPersonID)); }
    void SetMinister4ByID(int32_t nPersonID) { SetMinister4(FindCampaignPerson(nPersonID)); }
    void SetMinister5ByID(int32_t nPersonID) { SetMinister5(FindCampaignPerson(nPersonID)); }
    // The job flag an office gives.
    static int32_t GetOfficeJob(int32_t nOffice);
    // The palace's appointments (NationAppointments.cpp): to office 2, and to office 3, 4 or 5 by
    // the new job. 1 done; 64 (office 2) or 8 rebelled; 0 for no person to office 2.
    int32_t AppointMinister2(CPerson* pPerson, int32_t dwPreviousJob);
    // The same posts given without asking (the person was asked already, or takes over the post
    // of the one who displaced him): he comes to the capital, leaves his posts and holds office 3,
    // 4 or 5 by the office's job, office 2, or the prime minister's office. Nothing for no person.
    void ReplaceMinister(CPerson* pPerson, int32_t dwOfficeJob, int32_t dwPreviousJob);
    void ReplaceMinister2(CPerson* pPerson, int32_t dwPreviousJob);
    void ReplacePrimeMinister(CPerson* pPerson, int32_t dwPreviousJob);
    int32_t AppointMinister(CPerson* pPerson, int32_t dwPreviousJob, int32_t dwNewJob, int32_t nUnused1,
                            int32_t nUnused2);
    // The palace's appointment of the prime minister: 1 done, 4 he refused (the castles lose more
    // happiness than for a minister), 0 for no person.
    int32_t AppointPrimeMinister(CPerson* pPerson, int32_t dwPreviousJob, int32_t nUnused1, int32_t nUnused2);
    // Puts a person to death: -1 he cannot be, 2 he rebelled, 1 an agent sent away, 0 executed.
    int32_t ExecutePerson(CPerson* pPerson, int32_t nUnused);
    // Dismisses a person on the order of another (the ruler; null: nobody): -1 he cannot be
    // dismissed, 1 he rebelled instead, 0 dismissed (his service ends, or he stays as a visitor).
    int32_t DismissPerson(CPerson* pPerson, const CPerson* pDismisser);
    // After loading: the office ids read become the campaign's persons of those ids when they are
    // of this nation (else the office is vacated), each with the job of his office, and the list
    // of persons, read as ids, is emptied for the campaign to fill.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons);
    // Vacates every office whose holder has gone over to another nation: reading the nation back
    // would leave it empty, so the nation that goes on does too.
    void VacateOfficesOfOtherNations();
    // The campaign's set-up of the posts (the world map's, in the edition with an imperial court):
    // a nation with a ruler links its government; the court nation's ruler takes the emperor's
    // post, every other ruler his nation's first post, and the court becomes that nation's court.
    // A nation without a ruler stays unlinked.
    void SetUpGovernment();
    // Whether the nation can give the person the court rank now: the rank must be among those its
    // government can grant, and the person must not hold it already (NationCourtRanks.cpp).
    ECourtRankGrant CheckCourtRankGrant(int32_t nRank, const CPerson& person) const;
    // Gives the person the court rank: a rank of the imperial court is recorded by the court's
    // government first, then by the nation's own. The palace's grant and a computer nation's go
    // through here; a rank that CheckCourtRankGrant refuses changes nothing.
    bool GrantCourtRank(int32_t nRank, CPerson* pPerson);
    // The persons of the nation's castles that pass the filter, through the campaign; nothing
    // without one.
    void CollectCastlePersons(CPersonList& out, const SNationPersonFilter& filter) const;

    // Friendliness (0..100) and relations.
    // Adds the amount to the stored friendliness toward the other (0 when none is stored), keeps it
    // within 0..100, stores it on both sides and records the change with its cause.
    void AdjustFriendliness(CNation* pOther, int32_t nAmount, DWORD dwCause);
    // 100 toward itself, the stored value, or 50 when none is stored.
    int32_t GetFriendliness(const CNation* pOther) const;
    int32_t GetFriendlinessByID(int32_t nNationID) const;
    bool IsAtWarWith(int32_t nNationID) const;
    bool IsAtWarWithNation(const CNation* pOther) const;
    bool HasMilitaryTreatyWith(const CNation* pOther) const;
    bool IsMilitaryAlly(const CNation* pOther) const { return HasMilitaryTreatyWith(pOther); }
    bool HasPoliticalTreatyWith(const CNation* pOther) const;
    bool HasTradeTreatyWith(const CNation* pOther) const;
    bool IsFriendlyToID(int32_t nNationID) const;
    bool IsFriendlyTo(const CNation* pOther) const { return pOther && IsFriendlyToID(pOther->m_nID); }
    bool IsFriendOfEnemy(const CNation* pOther) const;
    // 0 at war .. 6 no nation (ERelationLevel), and the level as one bit.
    int32_t GetRelationLevel(const CNation* pOther) const;
    int32_t GetRelationFlag(const CNation* pOther) const { return 1 << GetRelationLevel(pOther); }

    // Further relations (NationRelationQueries.cpp): whether R may declare war on the other, shared
    // enemies, the age of a military treaty, and friendliness toward many nations at once.
    bool CanDeclareWarOn(const CNation* pOther) const;
    bool SharesEnemyWith(const CNation* pEnemy, const CNation* pOther) const;
    // Appends, in the campaign's order, every nation other than this one at war with both.
    void CollectCommonEnemies(const CNation* pOther, CNationList& out) const;
    bool SignedMilitaryTreatyWithin(const CNation* pOther, int32_t nYears) const;
    // 50 both ways toward every nation of the campaign (a nation created while it runs).
    void ResetFriendliness();
    // Every nation of the list changes its friendliness toward this one.
    void AdjustFriendlinessOfList(const CNationList& nations, int32_t nAmount, DWORD dwCause);

    // Geography between the castles of two nations (NationGeography.cpp). Move times of castles
    // this close border each other; near nations are farther off than this but within a limit.
    static constexpr int32_t BORDER_MOVE_TIME = 3600;
    static constexpr int32_t NEAR_MIN_MOVE_TIME = 7200;
    // The smallest move time from a castle of this nation to one of the other's; INT_MAX when
    // either has none.
    int32_t GetMinMoveTimeTo(const CNation* pOther) const;
    bool IsBordering(const CNation* pOther) const;
    bool IsNearButNotBordering(const CNation* pOther, int32_t nLimit) const;
    bool IsThreatenedBy(const CNation* pOther, int32_t nLimit) const;
    bool CanOverwhelm(const CNation* pOther, int32_t nLimit) const;
    // Append, in the campaign's order, the nations of the relation mask that are neighbours
    // (within the border time, by the other's relation toward this one), near, or bordering.
    void CollectNeighbourNations(CNationList& out, int32_t nRelationMask) const;
    void CollectNearNations(CNationList& out, int32_t nRelationMask, int32_t nLimit) const;
    void CollectBorderingNations(CNationList& out, int32_t nRelationMask) const;

    // A computer nation asked by the requester to join its war against the target
    // (NationWarDecisions.cpp). On a refusal nRefusal becomes -10 and the requester loses 10 of
    // friendliness.
    bool DecideToJoinWar(CNation* pRequester, const CNation* pTarget, int32_t nUnused, int32_t* pRefusal);

    // Whether this computer nation hands itself over to the other (NationSubmission.cpp): only a
    // much stronger, more popular, close and (at war) present nation, and in one month of five.
    bool WantsToJoinNation(const CNation* pOther) const;

    // Ending treaties and joint attacks (NationTreatyBreaks.cpp). A break records itself on both
    // sides; with bNotify the third nations that liked this one think less of it.
    void BreakMilitaryTreaty(CNation* pOther, int32_t nReason, CPerson* pUnused, bool bNotify);
    void BreakPoliticalTreaty(CNation* pOther, CPerson* pUnused, bool bNotify);
    void BreakTradeTreaty(CNation* pOther, CPerson* pUnused, bool bNotify);
    // The organiser (this nation) dissolves its joint attack for every member, or a member leaves
    // the organiser's.
    void LeaveJointAttack(CNation* pOrganizer);
    // Attacked by a nation other than the joint attack's target: leave it and aim at the attacker.
    void LeaveJointAttackOnAttack(const CNation* pAttacker);
    // The joint attack between this nation and the partner ends on both sides: a member leaves the
    // organiser's, the organiser lets the member go and gives its attack up when none is left. A
    // partner no longer there leaves this nation's record cleared. The minister has no effect.
    void EndJointAttack(CNation* pPartner, CPerson* pMinister);

    // The chance figures of the diplomacy (NationTreatyChances.cpp). A missing ruler on either side
    // counts as neutral: his lists and traits add nothing.
    // The score (about 0..100, not clamped) of this nation declaring war on the other.
    int32_t GetChanceToDeclareWar(const CNation* pOther) const;
    // The chance (nominally 0..1, not clamped) that the other accepts this nation's treaty of a
    // type: 1 military, 2 political, 3 trade, 4 peace, 6 joint attack, 7 marriage.
    double GetChanceOfSigningTreatySuccessfully(const CNation* pOther, int32_t nType, const CPerson* pMessenger,
                                                double dBonus, const CPerson* pPerson) const;
    // The term that weighs a new ally against the old ones; out receives the allies dropped for it.
    double GetChanceOfSigningMilitaryTreatyOverOtherAllies(const CNation* pOther, CNationList& out) const;
    bool IsWillingToAlly(const CNation* pOther) const;
    // The messengers that reach this nation (NationMessengers.cpp): whether the sender's messenger
    // gets through to the person in charge, and the chance (a percentage) and draw of a military
    // treaty this nation's messenger carries to the other.
    bool TestMessengerSuccess(const CNation* pSender, const CPerson* pMessenger) const;
    double GetMessengerTreatyChance(const CPerson* pMessenger, const CNation* pOther) const;
    bool TestMessengerTreaty(const CNation* pOther, const CPerson* pMessenger) const;

    // The diplomatic acts (NationTreaties.cpp, NationWarDeclaration.cpp, NationPeace.cpp). A chance
    // below 0 is computed; a chance of 0..1 is drawn against as given.
    bool SignMilitaryTreaty(CNation* pOther, int32_t nCause, double dChance, CPerson* pMessenger, double dBonus,
                            bool bBringAllies);
    bool SignPoliticalTreaty(CNation* pOther, double dChance, CPerson* pMessenger);
    bool SignTradeTreaty(CNation* pOther, double dChance, CPerson* pMessenger);
    bool SignJointAttack(CNation* pPartner, double dChance, CPerson* pMessenger, CNation* pTarget);
    // This nation declares war on the target, or on behalf of the declarer (third nations blame it).
    void DeclareWar(CNation* pTarget, int32_t nReason, int32_t nUnused, bool* pChanged, CNation* pDeclarer);
    // The other nation asks this one for peace; both sides end the war when it is granted.
    bool SignPeace(CNation* pOther, int32_t nReason, CPerson* pEnvoy, double dChance, double dExtra);
    // Every piece of the set of three special items lies unowned in a castle of this nation, and
    // at least one piece exists (NationSpecialItems.cpp): whoever holds them is granted peace.
    bool HoldsSpecialItemSet() const;
    // The campaign's special items, in its order, that lie unowned in the nation's castles or are
    // carried by its persons; those that lie unowned in its castles; and those of neither owner nor
    // nation that can be found in one of its castles.
    // The items lying unowned in the nation's castles that are not in play yet: what its people may
    // still come upon and present.
    void CollectOfferableSpecialItems(CSpecialItemList& out) const;
    void CollectSpecialItems(CSpecialItemList& out) const;
    void CollectItemsInCastles(CSpecialItemList& out) const;
    void CollectUnassignedItems(CSpecialItemList& out) const;
    // The man and the woman of the two ruling families marry; the marriage ends a war between the
    // nations, deepens their alliance or makes them allies. False, nothing changed, without both.
    bool SignMarriageAlliance(CNation* pOther, double dChance, CPerson* pMessenger, CPerson* pMan, CPerson* pWoman,
                              double dBonus);

    // What another nation's negotiator meets here (NationTreatyOffers.cpp). The gold this nation
    // asks of the payer for peace: half the payer's capital gold in the share of this nation's
    // strength, never below PEACE_COST_MIN (that much when the payer has no capital).
    static constexpr int32_t PEACE_COST_MIN = 3000;
    int32_t GetPeaceCost(const CNation* pPayer) const;
    // Whether the sender's envoy is kept here (the messenger rule: he fails to get through).
    bool RollEnvoyLoss(const CNation* pSender, const CPerson* pEnvoy) const
    {
        return TestMessengerSuccess(pSender, pEnvoy);
    }
    // Whether this nation joins the requester's joint attack on the target (the rule of a war
    // asked of it; a refusal lowers its friendliness toward the requester and writes the loss).
    bool AgreesToJointAttack(CNation* pRequester, const CNation* pTarget, int32_t* pGoldDemand, int32_t* pLoss)
    {
        (void)pGoldDemand;
        return DecideToJoinWar(pRequester, pTarget, 0, pLoss);
    }
    bool HasRecentTreatyWith(const CNation* pOther, int32_t nYears) const
    {
        return SignedMilitaryTreatyWithin(pOther, nYears);
    }
    // The palace's names for the rules it shares with the computer nations: one rule each, so the
    // player's request and a computer nation's are weighed alike.
    // Whether this nation joins the leading nation's joint attack on the target (a refusal lowers
    // its friendliness toward the leader by 10).
    bool AgreesToJoinAttack(CNation* pLeader, const CNation* pTarget, int32_t nPassed, int32_t* pRefusal)
    {
        return DecideToJoinWar(pLeader, pTarget, nPassed, pRefusal);
    }
    int32_t GetTreatyOptionRequestChance(CNation* pPlayer, const CPerson* pMessenger, const CNation* pThird,
                                         int32_t nMode, int32_t* pReason, int32_t nPassed, int32_t* pPassed)
    {
        return GetRequestAcceptanceChance(pPlayer, pMessenger, pThird, nMode, pReason, nPassed, pPassed);
    }
    bool RulerHasHighRank() const { return HasHighRankingRuler(); }
    bool CanAffordMission(DWORD dwMissionType) const { return CanCapitalAfford(dwMissionType); }

    // The ruling family and its marriages (NationMarriages.cpp). Nothing without a ruler or capital.
    // The family: the ruler (when asked), then his living close relatives oldest first; of other
    // nations, children (counting the unborn) and his spouse only when asked; never a ruler.
    void CollectRulerFamily(bool bIncludeRuler, int32_t nUnused, CPersonList& out, bool bOtherNations, bool bChildren,
                            bool bSpouse) const;
    // How a person belongs to the ruling family of his nation (null: none), for the marks on
    // portraits: the ruler (by his job, nation or not), his spouse, a child of his, another
    // member, or none.
    enum ERulerFamilyTie
    {
        FAMILY_TIE_NONE,
        FAMILY_TIE_RULER,
        FAMILY_TIE_SPOUSE,
        FAMILY_TIE_CHILD,
        FAMILY_TIE_OTHER
    };
    static ERulerFamilyTie GetRulerFamilyTie(const CPerson& person, const CNation* pNation);
    // The members of the family (the ruler and his grown relatives wherever they serve, not his
    // spouse) married to a person born to the other nation.
    int32_t CountMarriageTiesWith(const CNation* pOther) const;
    // The least charming member of the family (male only when asked) free to marry the partner.
    CPerson* FindMarriageCandidate(bool bMaleOnly, const CPerson* pPartner) const;
    // Appends a member of this family and, when the other family has one for him or her, the
    // partner: 0, 1 or 2 persons.
    void ArrangeMarriagePair(const CNation* pOther, CPersonList& out) const;
    // The couple a computer nation proposes to the other: both persons, or nothing.
    void AI_ProposeMarriage(const CNation* pOther, CPersonList& out) const;
    // A marriage asked of this nation by another's person (NationMarriageProposals.cpp): the
    // percentage of acceptance (its own person's marriage always is), the decision drawn against
    // it, and the refusals this nation remembers of each proposer, each lowering the next chance.
    int32_t GetMarriageAcceptChance(const CNation* pProposerNation, const CPerson* pProposer) const;
    bool AcceptsMarriageProposal(const CNation* pProposerNation, const CPerson* pProposer) const;
    int32_t CountMarriageRefusals(int32_t nNationID) const;
    void RecordMarriageRefusal(int32_t nNationID) { m_MarriageRefusals.push_back(nNationID); }
    void ForgetMarriageRefusals(int32_t nNationID);

    // Requests the player's messenger brings (NationRequests.cpp). The best diplomat at the capital
    // (the ruler himself when he may and dares); null when nobody is at home.
    CPerson* PickMessenger(bool bRulerMayGo, bool bAllowRuler) const;
    // The percentage with which this nation grants the requester's wish toward the third nation:
    // kind 0 declare war on it, 1 join the requester's joint attack on it, 2 ally with it; -1 for
    // another kind. The reason out gives the refusal text: 0 outwitted, 3 likes the third better,
    // 1 no wish to fight, 2 otherwise.
    int32_t GetRequestAcceptanceChance(CNation* pRequester, const CPerson* pMessenger, const CNation* pThird,
                                       int32_t nKind, int32_t* pReason, int32_t nPassed, int32_t* pPassed);

    // The diagnosis of the nation's problems (NationDiagnosis.cpp): the person at the capital in
    // charge, the most popular persons of the castles, and the situation word with its problem bits
    // raised or withdrawn; the previous word unchanged without a person in charge.
    CPerson* GetPersonInCharge(bool bIncludeRuler) const;
    void CollectMostPopularPersons(CPersonList& out, int32_t nMax, int32_t nPerCastle, bool bIncludeOfficials,
                                   bool bIncludeRuler) const;
    DWORD DiagnoseProblems(const CPerson* pInCharge, DWORD dwPrevious) const;
    // The mean loyalty of the persons of the nation's castles other than visitors and agents, only
    // adults when asked, rulers only when asked; 0 when nobody counts. The third flag would admit
    // the agents, whom the castles' persons already leave out.
    double GetAverageLoyalty(bool bAdultsOnly, bool bIncludeRulers, bool bUnused) const;

    // The nation's turn (NationTurn.cpp): the intelligence rebuilt, friendliness drifting, the
    // officials' honour following the ruler's; then the AI's passes.
    void UpdateIntelligence();
    void StartTurn();
    void DriftOfficialsHonour();
    void AI_Main(bool bForce);
    // The turn's statistics and friendliness, at the start of the nation's place in the round.
    void UpdateTurnStatistics() { StartTurn(); }
    // A computer nation's January: its reward points spent on its governors and office holders.
    void AI_GiveCivilRewards() { DistributeRewards(CPersonList()); }
    // One civil reward, as the player's token or the computer's pass gives it: the person gains
    // popularity (and satisfaction by his ambition) and the nation's pool pays for it. False,
    // nothing changed, when the pool cannot pay.
    static constexpr int32_t POINTS_PER_REWARD = 100;
    static constexpr int32_t REWARD_POPULARITY = 100;
    bool GiveCivilReward(CPerson& person);
    // The governors of the nation's castles, put at the front of the list (so in reverse castle
    // order before what it held), and the office holders (the ruler first when asked, then offices
    // 1 to 5 that are filled); no office holders without a capital (NationRewards.cpp).
    void CollectGovernors(CPersonList& out) const;
    void CollectOfficeHolders(bool bIncludeRuler, CPersonList& out) const;
    // The governors who would follow the person if he rose: every governor of the nation but him
    // and the capital's own, less popular than him by a quarter and more, and not kept loyal
    // (NationWeakerGovernors.cpp).
    void CollectWeakerGovernors(const CPerson* pPerson, CPersonList& out) const;
    // The reward points, 100 a reward, go to at most 16 of the less loyal among the persons of the
    // list (the governors and office holders when it is empty), the most loyal and popular first,
    // then to at most 16 of the others; exactly 100 points reward nobody.
    void DistributeRewards(CPersonList persons);
    // The outcomes of the court's events (NationEventOutcomes.cpp) on the persons of the nation's
    // castles other than visitors and agents. A missing ruler gains and loses no honour.
    // The generals of high honour are paid 1000 gold from the treasury, or refused.
    void DecideGeneralsReward(bool bPay);
    // The person is executed or spared: those of less honour resent an execution, those of as much
    // honour or more a pardon, whose army is given supplies.
    void JudgePerson(CPerson* pPerson, bool bExecute);
    // With true the governors are slighted and lose satisfaction; false changes nothing.
    void LowerGovernorSatisfaction(bool bSlight);
    // Every living person's fifth base value is halved (set to the value in the Bexa edition),
    // kept within 1..98.
    void HalveMembersAttribute(double dValue);
    // The castle of the nation becomes its capital and the court moves there from the old one
    // (NationCapitalMove.cpp): false when the castle is missing or not the nation's.
    bool MoveCapitalTo(CCastle* pCastle);
    // The castles within reach of an enemy castle form the front line, the others the inner cities
    // (NationCastlePolicy.cpp); the third list is only emptied.
    void AI_DefineFrontLineAndInnerCities();
    // The capitals of the two enemies the nation makes war upon: the first enemy kept from earlier
    // turns while still at war, else the strongest or the weakest by the policy; the second kept
    // likewise; without one, the enemy capital nearest to the own. Nothing without a capital.
    void AI_SetWarTargets();
    // The nation's armies (NationArmies.cpp): its own armies get their orders (home guard, regional
    // or campaign by their distance from the capital) and choose their moves, then every castle
    // sends its armies on their way. The capital raises an army of the nation's own while the
    // nation has fewer than three (null when it raised none).
    void AI_DeployArmies();
    void AI_CommandArmies();
    void AI_OrderNationArmies();
    CWorldArmy* RaiseCapitalArmy(int32_t nArmyTypeCode, int32_t nKeepBack);
    // A computer nation at war whose own armies are weak raises one more at the capital when the
    // capital can spare the men, as its officials advise the player's nation to.
    void AI_RaiseNationArmy();
    // What the nation sees of the world armies (NationArmyQueries.cpp). An army is near when it
    // stands in the nation's territory, within the distance of one of its castles, or of one of
    // its armies (the nation's own, then those of its castles), each test only when asked.
    bool IsArmyNear(const CWorldArmy* pArmy, int32_t nDistance, bool bNearCastles, bool bInTerritory,
                    bool bNearArmies) const;
    // Whether the nation sees the army: it is its own or a military ally's (bOwnOrAlly), or stands
    // within the range of one of its castles (bNearCastles) or of one of its armies (bNearArmies).
    bool IsArmyInSight(const CWorldArmy* pArmy, int32_t nRange, bool bOwnOrAlly, bool bNearCastles,
                       bool bNearArmies) const;
    // Nearer than the distance (rounded straight line) to a front-line or an inner city.
    bool IsArmyNearFrontOrInnerCities(const CWorldArmy* pArmy, int32_t nDistance) const;
    // The armies of the nation's castles that have the army as their target.
    int32_t CountArmiesTargeting(const CWorldArmy* pArmy) const;
    // The soldiers of every category in the campaign's armies of this nation.
    int32_t GetWorldArmyTroops() const;
    // Appends the armies on the same ground (water or land) of the nations at war with this one
    // that can reach the point or, with a distance other than -1, stand within it; true when the
    // list holds any army afterwards.
    bool CollectEnemyArmiesNear(const CPoint2i& point, CWorldArmyList* pOut, bool bOnWater, int32_t nDistance) const;
    // Appends the armies on that ground of this nation and of its military allies at war with
    // every attacker that can stand within the first distance, reach the point, or stand within
    // the second distance (-1: no such distance); true when the list holds any army afterwards.
    bool CollectDefendingArmies(const CPoint2i& point, CWorldArmyList* pOut, bool bOnWater,
                                const CNationList* pAttackers, int32_t nDistance1, int32_t nDistance2) const;
    // The castle policy (NationCastleStances.cpp): the war targets, then for a computer nation (or
    // when forced) every castle's stance, attack mark, target, army type and orders; for the
    // player's nation only the castles he left to the computer or to his person in charge.
    void AI_SetCastlePolicy(bool bForce);
    // The army type's low bits for the nation's castles; sets the nation's own army type.
    int32_t AI_ChooseArmyType();
    // The policy word and the national tax rate of this turn (NationPolicy.cpp), from the person
    // in charge: the ruler at home, else the prime minister at home, else the ruler.
    void AI_SetNationPolicy();
    // The national tax and the castles' allocation shares (NationShares.cpp). The national tax
    // is what the national rate takes of each castle's income per head beside the castle's own
    // share, summed over the castles for the capital to collect.
    int32_t GetNationalTaxIncome(bool bUnused, double dFactor) const;
    // The castles whose allocation share of the index (0..2) is at least the minimum; nothing for
    // another index.
    void CollectCastlesByShare(CCastleList* pOut, int32_t nIndex, int32_t nMinimum) const;
    // The castles where the religion (a share index, 2 the Christians) holds at least the percent
    // of the people; nothing for another index.
    void CollectCastlesByReligionShare(CCastleList& out, int32_t nReligion, int32_t nPercent) const;
    // The population-weighted average of a share over the castles: 0 without population, -1 for
    // an index outside 0..2.
    double GetAverageShare(int32_t nIndex) const;
    // The share 0..2 with the largest average above 0, the lower on ties; -1 when none is above 0.
    int32_t GetLargestShareIndex() const;
    // The event's outcome on every castle and on the ruler's popularity: the first choice raises
    // shares 1 and 2 at the people's cost, the other lowers share 2 and the castles' category-4
    // output for the people's favour.
    void ApplyShareDecision(bool bFirst);
    // The capital collects the national tax of the turn into the treasury; nothing without one.
    void CollectNationalTax();
    // Mission planning (NationMissions.cpp): agents of the castle (-1: the capital) go against the
    // castles and armies of the target enemy. The job of a mission against the player's nation,
    // which ends the planning; null otherwise.
    CJob* AI_HandleNinjaMissions(int32_t nCastleID);
    // The turn's planning: once from the capital in the ninja editions, castle by castle in the
    // messenger editions until a mission against the player's nation; its job in m_pMissionThisTurn.
    void AI_PlanMissions();
    CPerson* GetPolicyPerson() const;
    // The foreign-policy step (NationForeignPolicy.cpp): 0 done; 1, 4, 7 an offer to the player's
    // nation and 5 a war on it, for the world map to carry out with the out value.
    int32_t AI_SetForeignPolicy(bool bDirect, int32_t* pOut);

    // Strength and ratings.
    // The blended strength of the nation's intelligence.
    int32_t GetStrength() const;
    // The military power of its own castles, as its intelligence holds it.
    int32_t GetMilitaryPower() const { return m_Intelligence.GetOwnMilitaryPower(); }
    // The enemy the nation's armies go for first from now on.
    void SetAttackTarget(const CNation* pTarget) { m_Intelligence.m_nTargetEnemyID = pTarget ? pTarget->m_nID : -1; }
    int32_t GetPopulation() const;
    int32_t GetCastleCount() const;
    // 0..1 from the castles' economy, happiness and military power; 1 for a nation without
    // population (no castles), whose means do not exist.
    double GetEconomyRating() const;
    double GetHappinessRating() const;
    double GetMilitaryRating() const;
    // The castles' value per head, at most 1; 1 without population.
    double GetCastleValueRatio() const;
    double GetRulerPoliticalFactor(int32_t nKind) const;
    double GetRulerAggressiveness() const;
    // The ruler holds one of the six highest titles; false without a ruler.
    bool HasHighRankingRuler() const;
    // The capital when it is one of the nation's castles; null otherwise.
    CCastle* GetCapital() const;
    bool HasCapital() const { return GetCapital() != nullptr; }
    // Whether the capital's gold pays for a mission kind (bits of 0x7b or 0x300); false without
    // a capital.
    bool CanCapitalAfford(DWORD dwMissionKind) const;
    // An agent of the nation sent on a mission at once (NationMissionLaunch.cpp): the job is made
    // and carried out, and the capital pays its cost; the mission's rules then take their course.
    // The player's missions check first what the computer's planner has chosen with care: that
    // the capital can pay, that the target is another nation's, and that the mission is not done
    // already (news of the castle current, the army already delayed). The job, when sent, to ppJob.
    EMissionLaunch LaunchMission(CPerson& agent, DWORD dwMissionType, int32_t nTargetID, CJob** ppJob);
    CJob* SendAgentOnMission(CPerson& agent, DWORD dwMissionType, int32_t nTargetID);
    void SetArmyType(int32_t nCode) { m_nArmyType = nCode; }
    // The gold asked of another nation: half the other capital's gold in the share of the own
    // strength, at least 3000.
    int32_t GetGoldDemand(const CNation* pOther) const;
    // 1: the officials of a captured castle are taken captive; 2: they stay.
    int32_t ChooseCapturedPersonnelFate(int32_t nCastleID) const;
    // The territories and armies of the nation (NationTerritories.cpp): its territories appended
    // to the list, whether an army stands in the area of one of its castles, and its army that
    // holds a person as officer.
    void CollectTerritories(CTerritoryList* pList) const;
    bool IsArmyInOwnTerritory(const CWorldArmy& army) const;
    // The same test as the treaty talks ask it: is a foreign army on this nation's land.
    bool IsArmyOnOwnTerritory(const CWorldArmy& army) const { return IsArmyInOwnTerritory(army); }
    CWorldArmy* FindArmyByOfficer(int32_t nPersonID) const;

    // Technology and the emperor.
    int32_t GetEarnedTechPoints(bool bFine) const;
    int32_t GetSpentTechPoints() const;
    static int32_t GetAbilityCost(int32_t nBit);
    // The branch (0..2) of an ability bit; -1 outside the tree.
    static int32_t GetAbilityBranch(int32_t nBit);
    // The branch the nation has chosen by its first ability, -1 while none is learned.
    int32_t GetChosenBranch() const;
    // Learns the ability of the bit when its branch is open and the points cover it; the first
    // ability chooses the branch. Nothing changes on a refusal.
    ETechLearning LearnAbility(int32_t nBit);
    // A castle's contribution, shared by the nation's castles, kept within 0..180000.
    void AddTechExperience(int32_t nAmount);
    void AI_LearnAbilities();
    void AI_VisitingEmperor();
    // The computer's government personnel (NationPersonnel.cpp): every castle of the nation (or
    // the castle of the id alone; -1 every castle) that is not the capital and has no governor is
    // offered to the most popular or the ablest politician among the loyal persons at home, each
    // offered one post at most, and either side may refuse; then the ruler bears the ruler's job.
    void AI_Check_GovernmentPersonnel(int32_t nOnlyCastleID);
    // The capital pays the gold; the visit succeeds by a draw of the campaign's seeded stream
    // against the travel turns from the emperor's castle. False without a capital.
    bool VisitEmperor(int32_t nGold);

    // Identity and presentation.
    int32_t m_nID = -1;
    CMyString m_strName;
    CMyString m_strPeopleName;
    CMyString m_strAdjective;
    CMyString m_strTitle;
    int32_t m_nColorIndex = -1;
    int32_t m_nAltColorIndex = -1;
    int32_t m_nNationFlagID = -1;
    int32_t m_nAltNationFlagID = -1;
    int32_t m_nArmyType = 0x6423;
    bool m_bComputerControlled = true;
    CNationCampaign* m_pCampaignData = nullptr;

    // Government. Until the campaign links them after loading, the office ids read are held in
    // m_anOfficeLinkIDs and the person list holds ids.
    CPerson* m_pRuler = nullptr;
    CPerson* m_pPrimeMinister = nullptr;
    CPerson* m_pMinister2 = nullptr;
    CPerson* m_pMinister3 = nullptr;
    CPerson* m_pMinister4 = nullptr;
    CPerson* m_pMinister5 = nullptr;
    int32_t m_anOfficeLinkIDs[NATION_OFFICE_COUNT] = {-1, -1, -1, -1, -1, -1};
    CGovernment m_Government;
    CPersonList m_listPersons;

    // Territory and forces: the castles are the campaign's; the armies are held by id.
    int32_t m_nCapitalID = -1;
    CIntList m_listArmies;

    // Diplomacy.
    CUIntMap m_mapFriendliness;
    CIntSet m_setAtWar;
    CIntSet m_setMilitaryTreaties;
    CIntSet m_setPoliticalTreaties;
    CIntSet m_setTradeTreaties;
    std::map<int32_t, CDate> m_mapMilitaryTreatyDates;
    std::map<int32_t, CDate> m_mapPoliticalTreatyDates;
    std::map<int32_t, CDate> m_mapTradeTreatyDates;
    CIntSet m_setBrokenMilitaryTreaties;
    CIntSet m_setBrokenPoliticalTreaties;
    CIntSet m_setBrokenTradeTreaties;
    CTreatyList m_listTreaties;
    // Stored in the place of the record's reserved list C.
    CJointAttack m_JointAttack;

    // The nation AI's state.
    DWORD m_dwPolicyFlags = 0;
    double m_dNationalTax = 0.0;
    CNationalIntelligence m_Intelligence;
    CNationAIData m_AIData;
    int32_t m_nTargetCastleID = -1;
    int32_t m_nSecondTargetCastleID = -1;
    int32_t m_nOffensiveTurns = -1;
    int32_t m_nCastlePolicyCode = 3;
    int32_t m_nRewardPoints = 0;
    double m_dOfficerAverage = -1.0;
    int32_t m_anOfficerAverages[4] = {-1, -1, -1, -1};
    bool m_bGovernorsSlighted = false;
    // The castle ids of the front line and the inner cities, rebuilt every turn; not saved.
    CIntList m_listFrontLineCastles;
    CIntList m_listInnerCastles;
    CIntList m_listThirdCastles;

    // The battle tallies the campaign-end report shows, in their stored order: the units the
    // nation lost, the units it killed, the special merits its enemies won against it and its own.
    enum EBattleTally : int32_t
    {
        TALLY_UNITS_LOST,
        TALLY_UNITS_KILLED,
        TALLY_SPECIAL_MERITS_AGAINST,
        TALLY_SPECIAL_MERIT,
        BATTLE_TALLIES,
    };
    int32_t m_anBattleTallies[BATTLE_TALLIES] = {};

    // Economy, technology and the emperor.
    int32_t m_nTechExperience = 0;
    DWORD m_dwLearnedAbilities = NATION_ABILITY_NONE_BOUGHT;
    DWORD m_dwActiveAbilities = NATION_ABILITY_NONE_BOUGHT;
    bool m_bVisitedEmperor = false;
    // The mission of this turn against the player's nation, for the world map; not saved.
    CJob* m_pMissionThisTurn = nullptr;
    int32_t m_nImperialFavour = 50;
    int32_t m_nTradePoints = 0;
    int32_t m_nTradeCounter = 0;

    // Reserved values: stored and restored as they are held.
    CIntList m_listReservedA;
    CIntList m_listReservedB;
    CIntList m_listReservedD;
    CIntList m_listReservedE;
    CUIntMap m_mapReserved;
    int32_t m_nReservedA = -1;
    int32_t m_nReservedB = 0;
    int32_t m_nReservedC = 0;
    int32_t m_nReservedD = -1;
    int32_t m_nReservedF = 0;
    int32_t m_anReserved[13] = {};
    int32_t m_anReservedMax[3] = {2147483647, 2147483647, 2147483647};
    int32_t m_anReservedCastleIDs[2] = {-1, -1};
    int32_t m_anReservedIDs[2] = {-1, -1};
    double m_adReserved[10] = {};
    int32_t m_anReservedZero[4] = {};

    // Marriage and court.
    bool m_bAcceptsMarriage = true;
    // The nations whose marriage proposals this one refused, once per refusal (not stored).
    std::vector<int32_t> m_MarriageRefusals;
    // The court nation whose government also takes this nation's grants of court posts; -1 none.
    int32_t m_nCourtNationID = -1;
    int32_t m_nVersion = WRITE_VERSION;

private:
    // The capital's move (NationCapitalMove.cpp): who of the old capital follows the court, and the
    // generals of the new capital found neither in reserve nor in an army.
    void GatherCourt(CCastle& oldCapital, CCastle& newCapital, std::vector<CPerson*>& court) const;
    void LogGeneralsWithoutPlace(const CCastle& capital) const;
    // The nation's castles in the campaign's order (NationShares.cpp).
    std::vector<CCastle*> GetOwnCastles() const;
    CPerson* const& OfficeSlot(int32_t nOffice) const;
    CPerson*& OfficeSlot(int32_t nOffice);
    void SetOfficeHolder(int32_t nOffice, CPerson* pPerson);
    // The id the record stores for an office: the holder's, or the id read while not yet linked.
    int32_t GetStoredOfficeID(int32_t nOffice) const;
    CPerson* FindCampaignPerson(int32_t nPersonID) const;
    // The intelligence's army lists (all, enemies', allies'), by id in the campaign's order; the
    // result is the strength of the armies, whoever's, near the front-line and inner cities
    // (NationArmyQueries.cpp).
    int64_t GatherArmyIntelligence();
    void AddNearArmyStrength(int64_t nNearStrength, const CNation* pOther);
    // Brings an appointed person to the capital with his job kept; he leaves his other posts.
    void BringToOffice(CPerson& person, int32_t dwPreviousJob, int32_t dwNewJob);
    // Every castle of the nation loses happiness (the campaign's castle rule).
    void LowerHappiness(int32_t nAmount);
    // The gold of the capital; false without a capital.
    bool GetCapitalGold(int32_t& nGold) const;
    // One group of the tech tree in the learning of the AI.
    void LearnInGroup(int32_t nGroup, const int32_t* anPositions, int32_t nPositions, int32_t nThreshold);
    // An ability learned takes effect at once: the rules read the word of abilities in effect.
    void AddLearnedAbility(DWORD dwBit);
    // The castle policy's steps (NationCastleStances.cpp): the story's early defensive nations, the
    // split of the castles into attackers, defenders and the rest, and the player's castles.
    bool AI_HoldsBackByStory() const;
    void AI_SplitCastles(std::vector<SCastlePolicyFigures>& rest, std::vector<SCastlePolicyFigures>& attack,
                         std::vector<SCastlePolicyFigures>& defend, double dAggressiveness);
    void AI_SetPlayerCastlesPolicy(const std::vector<SCastlePolicyFigures>& castles, int32_t nArmyType);

    // NationFile.cpp: the record's parts, by version.
    bool ReadGovernment(CFileStream& stream, int32_t nVersion);
    bool ReadDiplomacy(CFileStream& stream, int32_t nVersion);
    bool ReadLaterFields(CFileStream& stream, int32_t nVersion);
    bool WriteGovernment(CFileStream& stream);
    bool WriteDiplomacy(CFileStream& stream);
    bool WriteLaterFields(CFileStream& stream);
};
