// One character of a campaign: a ruler, a member of a ruling family, an official, a general, a
// ninja, a visitor staying at a castle, or a child. Castles hold persons, nations appoint them,
// armies are led by them, and battles take their generals from them.
//
// A person is either attached to a campaign (m_pCampaign set) or free-standing: persons read from
// the person-list files of battles and multiplayer set-ups have ids, names and values, and every
// test that needs the campaign falls back (the current year is 1548, no castle, no nation).
//
// The values are public members, as the whole campaign side reads and sets them; the operations
// below are the tests and accessors that most other code calls. The file form is PersonFile.cpp.
#pragma once

#include "persons/HistoryList.h"
#include "persons/PersonMemory.h"
#include "persons/Reward.h"
#include "persons/Table.h"

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <map>

class CCastle;
class CNation;
class CPersonCampaign;
class CPersonBattleSides;
class CPersonList;
class CPersonWorld;
class CWorldArmy;
class CSpecialItemList;
struct SPersonMission;

// The largest popularity.
constexpr int32_t MAX_POPULARITY = 5000;

// Job flags (m_dwJob): exactly one is held at a time.
enum EPersonJob : int32_t
{
    PERSON_JOB_GENERAL = 0x1,
    PERSON_JOB_VISITOR = 0x2,
    // A job that no rule assigns; it has a job text of its own.
    PERSON_JOB_UNASSIGNED = 0x4,
    PERSON_JOB_NINJA = 0x8,
    PERSON_JOB_RULER = 0x10,
    PERSON_JOB_GOVERNOR = 0x20,
    PERSON_JOB_PRIME_MINISTER = 0x40,
    PERSON_JOB_RULER_SPOUSE = 0x80,
    PERSON_JOB_ECONOMIC_MINISTER = 0x100,
    PERSON_JOB_MILITARY_MINISTER = 0x200,
    PERSON_JOB_CULTURE_MINISTER = 0x400,
    PERSON_JOB_MINISTER_OF_OFFICE2 = 0x4000,
    // The offices 2 to 5 by their numbers, as the government's seats are laid out.
    PERSON_JOB_MINISTER2 = PERSON_JOB_MINISTER_OF_OFFICE2,
    PERSON_JOB_MINISTER3 = PERSON_JOB_ECONOMIC_MINISTER,
    PERSON_JOB_MINISTER4 = PERSON_JOB_MILITARY_MINISTER,
    PERSON_JOB_MINISTER5 = PERSON_JOB_CULTURE_MINISTER,
};

// Masks over the job flags.
constexpr int32_t PERSON_JOB_MASK_MINISTERS = 0x4740;
constexpr int32_t PERSON_JOB_MASK_OFFICIALS = 0x4760;
constexpr int32_t PERSON_JOB_MASK_OFFICIALS_AND_RULER = 0x4770;

// Category flags (m_dwCategory).
constexpr int32_t PERSON_CATEGORY_MESSENGER = 0x800;
constexpr int32_t PERSON_CATEGORY_RECRUITED = 0x2000;

// Culture codes (m_nCulture, m_nNameListCulture).
enum EPersonCulture : int32_t
{
    PERSON_CULTURE_NONE = -1,
    PERSON_CULTURE_QUESMIRAN = 1,
    PERSON_CULTURE_BELVASKOR = 2,
    PERSON_CULTURE_MALVORRAN = 3,
    PERSON_CULTURE_HALVENNIC = 4,
    PERSON_CULTURE_KESSOLANI = 5,
    PERSON_CULTURE_DROVANIC = 6,
    PERSON_CULTURE_PELKS = 7,
    PERSON_CULTURE_TORVIC = 8,
    PERSON_CULTURE_WESSVARAN = 9,
};

// Background codes (m_nBackground).
enum EPersonBackground : int32_t
{
    PERSON_BACKGROUND_NOBLE = 0,
    PERSON_BACKGROUND_GOVERNMENT_OFFICIAL = 1,
    PERSON_BACKGROUND_MINISTER = 2,
    PERSON_BACKGROUND_SAMURAI = 3,
    PERSON_BACKGROUND_PEASANT = 4,
    PERSON_BACKGROUND_MONK = 5,
    PERSON_BACKGROUND_GUARDIAN = 6,
    PERSON_BACKGROUND_NINJA = 7,
    PERSON_BACKGROUND_MERCHANT = 8,
    PERSON_BACKGROUND_MASTER_SWORDSMAN = 9,
    PERSON_BACKGROUND_MAGISTRATE = 10,
    PERSON_BACKGROUND_PIRATE = 11,
};

class CPerson
{
public:
    // The record version the writer writes, and the oldest the reader takes.
    static constexpr int32_t WRITE_VERSION = 67;
    static constexpr int32_t OLDEST_VERSION = 27;
    // The fewest bytes a record of any version takes (a version-27 record with empty texts and
    // empty nested lists), so that a list's count can be checked against what is left.
    static constexpr DWORD MIN_RECORD_BYTES = 512;

    // Sizes of the fixed text buffers, terminator included.
    static constexpr size_t TEXT_SIZE = 257;
    static constexpr size_t NOTES_SIZE = 1025;
    static constexpr size_t PORTRAIT_SIZE = 520;
    // Units of the wide display name a record may hold, terminator included.
    static constexpr size_t WIDE_NAME_SIZE = 770;

    static constexpr int32_t FLAG_COUNT = 9;
    static constexpr int32_t COUNTER_COUNT = 13;
    static constexpr int32_t LINK_ID_COUNT = 5;
    static constexpr int32_t TYPE_VALUE_COUNT = 4;
    static constexpr int32_t RANDOM_VALUE_COUNT = 3;
    static constexpr int32_t SCRATCH_COUNT = 8;
    // The current year of a person without a campaign.
    static constexpr int32_t FREE_STANDING_YEAR = 1548;
    // The argument of GetAge that stands for the current year.
    static constexpr int32_t CURRENT_YEAR = INT_MAX;
    // The two persons who are grown up younger: one in the edition without a flag, one in Cirn.
    static constexpr int32_t SPECIAL_PERSON_JUSK = 72;
    static constexpr int32_t SPECIAL_PERSON_CIRN = 10261;

    // Builds the members, drawing the four attribute tables (48 draws of the default stream); with
    // bFullInit every member also gets its default (every caller passes true).
    explicit CPerson(bool bFullInit = true);
    CPerson(const CPerson&) = delete;
    CPerson& operator=(const CPerson&) = delete;
    // Releases the person's own members, his head-taken records included.
    virtual ~CPerson();

    // Reads one record of version 27 to 67 (PersonFile.cpp). False on any other version, a short
    // stream, a text longer than its buffer or a nested record that fails.
    virtual bool Read(CFileStream& stream);
    // Writes the record in version 67; false when the stream refused a write.
    virtual bool Write(CFileStream& stream);

    // Age in whole years at a year (CURRENT_YEAR: the current year); negative for the unborn.
    int32_t GetAge(int32_t nYear = CURRENT_YEAR) const;
    // The campaign's current year, or 1548 without a campaign.
    int32_t GetCurrentYear() const;
    bool IsChild(bool bCountUnborn = false) const;
    bool IsAdult() const;
    bool IsAliveAdult() const;
    // An alive adult who is at home.
    bool IsActiveAdult() const;

    bool IsVisitor() const { return m_dwJob == PERSON_JOB_VISITOR; }
    bool IsRuler() const;
    bool IsAppointable() const;
    bool IsNinja() const;
    bool HasValidCategory() const;
    void ClearCategory() { m_dwCategory = 0; }
    // The seniority of a job flag; 0 stands for the person's own job.
    int32_t GetJobRank(int32_t dwJob = 0) const;
    static int32_t GetRankOfJob(int32_t dwJob);

    // The person's nation and castle; null for a free-standing person.
    CNation* GetNation() const;
    CCastle* GetCastle() const;
    // The first nation the person left; -1 when he never left one.
    int32_t GetFirstNationID() const;
    // The base popularity plus a tenth of the reward score with its bonus, at least 1.
    int32_t GetPopularity() const;
    // Listed, the ruler, or a value above the threshold (popularity above five times it).
    bool HasStatAbove(int32_t nThreshold) const;
    bool HasGeneralRank() const { return m_nRankPoints > 200; }
    bool HasCaptainRank() const { return m_nRankPoints >= 100 && m_nRankPoints <= 200; }
    bool IsChildOf(int32_t nPersonID) const;
    // A unit type and more than 200 rank points (and, unless a ninja is known by his category alone,
    // not a castle's recruit).
    bool IsGeneralWithUnit() const;
    // The skill of m_tblSkills with a division type 0..4, without the bonuses of special items; -1
    // for any other type.
    int32_t GetDivisionTypeSkill(int32_t nDivisionType) const;
    // Friends are trusted and enemies not; then relatives and the bonded person; then, by his
    // ambition, the honourable or the able.
    bool TrustsPerson(const CPerson& other) const;
    // Parent and child, brothers and sisters, or husband and wife.
    bool IsCloseRelativeOf(const CPerson& other) const;
    // A father or mother (a positive id) in common, whichever parent each is to each.
    bool SharesParentWith(const CPerson& other) const;

    // Copies the skills and the attributes into their backups.
    void BackupTables();
    // Boldness as a fraction, and the ambition bits of the personality flags.
    void UpdateDerivedTraits();
    // How readily the person seeks a fight: (boldness + ambition - charisma + 100) / 300.
    float GetAggressiveness() const;
    // The turn step of the person's memory.
    void RecordMemoryTurn() { m_Memory.RecordTurn(m_pCampaign, this); }
    // Sum of the five division-type skills and the leadership, within 0..9999.
    int32_t ComputeOverallRating() const;

    void SetCampaign(CPersonCampaign* pCampaign) { m_pCampaign = pCampaign; }
    CPersonCampaign* GetCampaign() const { return m_pCampaign; }
    void SetBaseCity(CCastle* pCastle) { m_pBaseCity = pCastle; }

    int32_t GetID() const { return m_nID; }
    int32_t GetNationID() const { return m_nNationID; }
    int32_t GetJob() const { return m_dwJob; }
    // A new job word; with bNotify the campaign hears of the change (in its world-map mode only).
    void SetJob(int32_t dwJob, bool bNotify)
    {
        m_dwJob = dwJob;
        if (bNotify)
            MarkChanged();
    }
    int32_t GetUnitType() const { return m_nUnitType; }
    int32_t GetTroops() const { return m_nTroops; }
    int32_t GetLoyalty() const { return m_nLoyalty; }
    int32_t GetRewardStars() const { return m_Reward.GetStars(); }
    int32_t GetTraitFlags() const { return m_dwTraits; }
    CPersonWorld* GetWorld() const;
    int32_t GetLevel() const { return m_nLevel; }
    int32_t GetLevelUpPoints() const { return m_nLevelUpPoints; }
    // A level gained and not yet shown: set by CheckLevelUp, cleared by the screens that show it.
    bool GetLevelUpNotice() const { return m_bLevelUpNotice; }
    void SetLevelUpNotice(bool bNotice) { m_bLevelUpNotice = bNotice; }
    bool IsRecruitedLocal() const { return (m_dwCategory & PERSON_CATEGORY_RECRUITED) != 0; }
    const char* GetFamilyName() const { return m_szFamilyName; }
    const char* GetPersonalName() const { return m_szPersonalName; }
    const char* GetFullName() const { return m_szName; }
    // The four name texts, each copied and cut to its buffer (a null text empties it).
    void SetFamilyName(const char* pText) { SetText(m_szFamilyName, pText); }
    void SetPersonalName(const char* pText) { SetText(m_szPersonalName, pText); }
    void SetCommonName(const char* pText) { SetText(m_szCommonName, pText); }
    void SetOtherName(const char* pText) { SetText(m_szOtherName, pText); }
    const CReward& GetReward() const { return m_Reward; }
    // The deeds his reward record counts, as the person tables show and sort them.
    int32_t GetBattleCount() const { return m_Reward.m_nBattlesA + m_Reward.m_nBattlesB; }
    int32_t GetFlagsTaken() const { return m_Reward.m_anCounters[8]; }
    int32_t GetHeadsTaken() const { return m_Reward.m_anCounters[11] + m_Reward.m_anCounters[12]; }
    CReward& GetReward() { return m_Reward; }
    const CPersonMemory& GetMemory() const { return m_Memory; }
    CPersonMemory& GetMemory() { return m_Memory; }

    // Generation (PersonGeneration.cpp). Fills a freshly constructed person as a random character
    // born in a castle (or, without one, of a culture 1..9), named from the name lists of the data
    // folder and given a portrait; sex 0 male, 1 female, -1 drawn; age -1 drawn. False when no name
    // could be generated: the person is then filled only up to the naming.
    bool InitRandom(int32_t nID, const char* pDataFolder, CCastle* pCastle, CPersonCampaign* pCampaign,
                    int32_t nCulture, bool bLoyaltyFromRulers, const char* pPortraitRoot, int32_t nSex, int32_t nAge,
                    CPerson* pFather);
    // The personality flags from the traits and two draws.
    void InitPersonalityFlags();
    // A given name as the other name; an empty one draws one of the eight religious names.
    void PickRandomGivenName(CMyString name);
    // Attribute tables and leadership derived from a model person (a captain's from his commander).
    void GenerateRandomAttributes(const CPerson* pModel, double dFactor);
    // Whether this married person and the spouse have a child now.
    bool CheckForNewChild();
    // A child of this person and the spouse, made in the campaign; null without the spouse.
    CPerson* CreateChild(int32_t nAge);

    // Names (PersonNaming.cpp). Draws the names from the name-list file that the father's culture,
    // the birth castle's region or the culture names; false when no file applies or opens.
    bool GenerateName(CCastle* pBirthCastle, const char* pDataFolder, const CPerson* pFather, int32_t nCulture);
    // The common name, cut to six characters and "." when longer than seven.
    void MakeShortName();
    // The name keys of the name texts, each in a buffer of its own (valid until the next call).
    const char* GetNameTextKey() const;
    const char* GetCampaignEndNameKey() const;
    const char* GetOtherNameKey() const;
    const char* GetCommonNameKey() const;
    const char* GetShortNameKey() const;
    // The display name, at most 7 characters, kept in m_wstrName.
    const WCHAR* GetName();
    // The name through the name texts, in a buffer shared by all persons (valid until the next call).
    const WCHAR* GetLocalizedName();
    void ApplyNewFamilyName(bool bWithDescendants);
    void ApplyNewPersonalName();
    void ApplyNewShortName(bool bWithDescendants);

    // Portraits (PersonPortrait.cpp): a bitmap drawn from the folder of the person's culture, sex
    // and mood (or of the children), under the root folder or the edition's; the default portrait
    // when the folder holds none.
    void ChoosePortrait(const char* pRoot, bool bChild, bool bRulerChild);
    void ChooseGuestPortrait(const char* pRoot);
    // The base portrait's path (with the edition's root folder, a stored size variant turned back
    // into its base); with bChildIcon a child of a campaign gets the child's default portrait.
    const char* GetPortraitFileName(bool bChildIcon = false);
    // The banner texture of his units (PersonBanner.cpp): the general's big flag, or with bCaptain
    // the captain's; nColorIndex -1 for his nation's colour. In a buffer shared by all persons.
    const char* GetBannerTextureNames(bool bCaptain, int32_t nColorIndex);

    // Battle skills (PersonBattleSkills.cpp). The steps a battle skill of the bit takes to recharge
    // (0 for a bit that is no battle skill), by his intelligence with his items' bonuses.
    int32_t GetSkillRechargeTime(int32_t nSkillBit) const;
    // Restarts the recharge after a use: the full time, or less for a use that failed.
    void ResetSkillTimer(int32_t nSkillBit, bool bFull);
    // The recharge left moves by the amount, never below 0.
    void AddToSkillTimer2(int32_t nAmount);
    bool IsSkillReady() const { return m_nSkillTimer2 <= 0; }
    // The text of a battle skill's message (0 use, 1 success, 2 failure, 3 end) about a person
    // (null: nobody in particular), worded by whether the sides say he commands a division of an
    // army of relation 3 to the player; -1 when the skill or its message has no text. Whoever used
    // the skill, the words are the same: the battle may ask it knowing only the division concerned.
    static int32_t GetSkillMessageText(int32_t nSkillBit, int32_t nMessage, const CPersonBattleSides* pSides,
                                       const CPerson* pAbout);

    // The campaign's special items that he carries (PersonItems.cpp).
    void GetSpecialItems(CSpecialItemList* pList) const;
    void GetSpecialItemsOfType(CSpecialItemList* pList, int32_t nCategory) const;
    int32_t GetSpecialItemCount() const;

    // Loyalty, satisfaction and popularity (PersonSatisfaction.cpp). Adjusters add and clamp.
    int32_t AdjustLoyalty(int32_t nAmount);
    void AdjustHonour(int32_t nAmount);
    void AdjustAmbition(int32_t nAmount);
    int32_t AdjustBoldness(int32_t nAmount);
    void AdjustVirtue(int32_t nAmount);
    void AdjustLeadership(int32_t nAmount);
    void AdjustExperience(int32_t nAmount);
    // Satisfaction by a cause: the memory, the rulers' popularity and the loyalty follow it.
    void AdjustSatisfaction(int32_t nAmount, int32_t nCause);
    // A gain is scaled by charisma; popularity stays within 1..5000.
    void AdjustPopularity(int32_t nAmount, int32_t nCause, const char* pFile = "", int32_t nLine = 0);
    void ScalePopularity(double dFactor, int32_t nCause, const char* pFile = "", int32_t nLine = 0);
    void AddPopularityAndSatisfaction(int32_t nAmount);
    void AdjustRewardStars(int32_t nAmount);
    // A change of nation sets loyalty and satisfaction by the new ruler's honour and starts afresh.
    void SetNationID(int32_t nNationID);
    // The monthly steps.
    void GainMonthlyPopularity();
    DWORD ReviewSatisfaction();
    void ApplyRivalry();
    void DriftLoyalty();
    CPerson* GetSuperior() const;
    int32_t GetYearsOfService(int32_t nYear = CURRENT_YEAR) const;
    // Affinity 0..100 to a nation's ruler and to a castle's governor (castle id -1: none).
    int32_t GetRulerAffinity(int32_t nNationID, int32_t nCastleID) const;
    // Whether an official moved from job B to job A loses rank by it (A's rank below B's plus
    // 100); never for jobs sharing a bit nor for a person without office.
    bool IsJobChangeDemotion(int32_t dwJobA, int32_t dwJobB) const;
    // Whether the castle holds more people than the one he is based in.
    bool IsMoveToLargerCity(int32_t nCastleID) const;
    bool CanBeDismissed() const;
    bool CanBeReassigned(bool bRequireExceptional) const;
    // Campaign-end scores.
    int32_t GetBraveryScore() const;
    int32_t GetHonourScore();
    int32_t GetAchievementScore() const;
    // The ruler's score at the campaign's end: his latest reign over his nation, his battles, the
    // three scores with his popularity, his special items and his nation's world-army troops.
    int32_t GetTotalScore();

    // Rebellion (PersonRebellion.cpp).
    bool IsSafeFromRebellion(int32_t nLoyaltyLimit, bool bOfficialsOnly) const;
    bool CanRebel(int32_t nLoyaltyLimit) const;
    // The same test as a story event asks it of the person it would make a rebel.
    bool IsAbleToRebel(int32_t nLoyaltyLimit) const { return CanRebel(nLoyaltyLimit); }
    // The chance in percent that he follows the rebel leader; the distance term is the campaign's.
    int32_t GetChancesToJoinRebel(const CPerson* pLeader, int32_t nUnused, float fBonus) const;
    bool DecideToJoinRebel(const CPerson* pLeader, int32_t nRebelStrength, int32_t nLoyalStrength,
                           int32_t nPassed) const;
    // Whether he rebels now; the chance he saw, when he weighed one, goes to pChance.
    bool DecideToRebel(int32_t* pChance, int32_t nLoyaltyLimit, bool bForced, bool bOfficialsOnly) const;
    // Whether he rebels rather than move from job B to job A (at the destination castle). Never over
    // the post he holds at his own castle.
    bool DecideToRebelOverJobChange(int32_t dwJobA, int32_t dwJobB, int32_t nDestinationCastleID, bool bQuickAnswer,
                                    int32_t nLoyaltyLimit) const;
    // A foreign nation at war with his that might back him; -1 when none.
    int32_t ChooseBackingNation() const;
    // The nation a rebel takes his castle over to: the foreign nation that would back his rising
    // (at war with his own and bordering it); -1 when none, and he founds a nation of his own.
    int32_t ChooseNationToJoin() const;
    // He goes over to the nation (PersonJoinNation.cpp): the governor of the castle where he is
    // takes his castle with him; anyone else serves the nation at its capital. He keeps his
    // loyalty, satisfaction, popularity and memory, as a rebel who joins does. DefectToNation is
    // the same step under the name the founding of a nation gives it.
    void JoinNation(int32_t nNationID);
    void DefectToNation(int32_t nNationID) { JoinNation(nNationID); }

    // Talk texts (PersonTalk.cpp): text indexes of the local texts, 0 for none.
    DWORD SelectTalkSubject(DWORD dwSubject, DWORD dwMode) const;
    int32_t GetSmallTalkText(DWORD dwSubject, DWORD dwMode) const;
    static DWORD SelectComplaint(DWORD dwComplaints);
    int32_t GetComplaintText(DWORD dwComplaint);
    static int32_t GetStrategyTalkText(int32_t nTopic);
    // What he advises on the subject (PersonAdvice.cpp): a situation advice new to him, a tip the
    // player has not been shown, a strategy topic of the campaign's queue, or the generic text.
    int32_t GetAdviceTalkText(DWORD dwSubject, DWORD dwMode);
    // The advice of the ninja editions' advisors (PersonNationAdvice.cpp): on the nation's
    // situation word by his character; 0 without a nation, from a child or from the ruler's spouse.
    int32_t GetNationAdviceTalkText(DWORD dwSubject, DWORD dwMode) const;
    // The advice on the castle where he is (PersonCastleAdvice.cpp): from its diagnosis, its state
    // and his character; the strategy topics or what everybody says when nothing applies.
    int32_t GetCastleAdviceTalkText(DWORD dwSubject, DWORD dwMode) const;

    // Skills and levels (PersonLevels.cpp).
    static int32_t GetLevelUpPointsPerLevel();
    bool CheckLevelUp();
    bool SetLevel(int32_t nLevel);
    bool RaiseLevel();
    bool SetLevelUpPoints(int32_t nPoints);
    int32_t RaiseIntelligenceWithPoints(int32_t nAmount, int32_t nMinimum);
    int32_t RaiseLeadershipWithPoints(int32_t nAmount, int32_t nMinimum);
    int32_t RaiseCombatSkillWithPoints(int32_t nAmount, int32_t nMinimum);
    void AddSkillCavalry(int32_t nAmount);
    void AddSkillArcher(int32_t nAmount);
    void AddSkillHeavyInfantry(int32_t nAmount);
    void AddSkillLightInfantry(int32_t nAmount);
    void AddSkillRifle(int32_t nAmount);
    static int32_t AbilityIndexToFlag(int32_t nIndex);
    static int32_t FlagToAbilityIndex(int32_t dwFlags);
    int32_t GetMeritPoints() const;
    int32_t CountSpecialTraits() const;
    // Values with the bonuses of his special items.
    int32_t GetCombatSkill(bool bWithItems) const;
    int32_t GetIntelligence(bool bWithItems) const;
    int8_t GetLeadership(bool bWithItems) const;
    int32_t GetLuck(bool bWithItems) const;
    int32_t GetCombatSkillPlain() const { return m_nCombatSkill; }
    // Both abilities stay within 1 to 99.
    void SetCombatSkill(int32_t nValue) { m_nCombatSkill = std::clamp(nValue, 1, 99); }
    int32_t SetIntelligence(int32_t nValue) { return m_nIntelligence = std::clamp(nValue, 1, 99); }
    // So lucky that wounds never kill him.
    bool HasLuckAtLeast100() const { return m_nLuck >= 100; }
    // His skill with a unit type, from the unit kind the type draws on; 0 for a type without one.
    int32_t GetUnitValueOfType(int32_t nUnitType) const;
    // The battle values his items give the units he commands: the attack sum (n != 0: the health
    // sum), the healing, the fear and the fatigue sums. A pair of items of the paired categories
    // adds to the first and deepens the fear.
    int32_t GetBattleBonus1(int32_t n) const;
    int32_t GetBattleBonus2() const;
    int32_t GetBattleBonus3() const;
    int32_t GetBattleBonus4() const;
    int32_t GetAbilityFlags() const;
    int32_t GetOverallRating();
    bool HasAbilityBit11() const;
    // After a battle: both tables again from their backups, raised by the kills.
    void RecomputeTablesFromKills();
    // The army-type code he prefers: his personality, then his castle's civilization.
    int32_t GetPreferredArmyType() const;
    // The defence his troops of a unit kind give a castle (n < 0: all his troops).
    double GetUnitPower(int32_t nUnitKind, int32_t nTroops) const;
    void SetOverallRating(int32_t nValue);

    // Troops (PersonTroops.cpp).
    static float SkillToFactor(int32_t nSkill);
    double GetUnitTypeStrength(int32_t nUnitType, int32_t nTroops) const;
    int32_t GetTroopsOfUnitKind(int32_t nUnitKind) const;
    int32_t GetUnitTroopCount(int32_t nUnitType) const;
    bool CanLeadUnitType(int32_t nUnitType, double dFraction, int32_t nMinimum) const;
    void ChooseBestUnitType();
    void SetTroopCount(int32_t nTroops);
    void SetUnitType(int32_t nUnitType);
    void MarkChanged();

    // Life events (PersonLifeEvents.cpp).
    int32_t CollectChildren(CPersonList* pList) const;
    int32_t CheckMarriage(const CPerson* pPartner) const;
    void SetSpouseID(int32_t nID) { m_nSpouseID = nID; }
    void Marry(CPerson* pPartner);
    void LearnFromSpouse();
    bool IsPresentAtCastle(int32_t nCastleID, bool bOnlyIfActive) const;
    // Moves him to a castle: the old castle lets him go and the new one takes him in (with
    // bOnlySet only his location is set). Whether he is at a castle afterwards.
    bool MoveToCastle(int32_t nCastleID, bool bOnlySet, bool bDropPosts, bool bLeaveArmies);
    // Takes him out of his castle's posts (with bLeaveArmies its world armies too), his nation's
    // offices and armies; he becomes a visitor. The ruler's spouse keeps her place.
    void RemoveFromPosts(bool bLeaveArmies);
    // Whether he governs his castle, settling his job on the way.
    bool IsCastleGovernor();
    // How well his castle's capacity of a category (0..5) matches its value, 0..1, and a roll on it.
    float GetGovernorMatch(int32_t nCategory);
    bool RollGovernorMatch(int32_t nCategory);
    // Empties the list and fills it with those he leads: a governor's generals and lesser army
    // commanders at his castle, or the officers of the army he commands.
    void CollectSubordinates(CPersonList* pList);
    CWorldArmy* FindWorldArmy() const;
    // Without a campaign his commander is cleared and the answer is true.
    bool IsWorldArmyCommander();
    CWorldArmy* FindCommandedWorldArmy() const;
    void MakeFollower(CPerson* pFollower);
    bool TakeDamage(double dFraction, bool bKillNow);
    bool RollDeathFromWounds() const;
    int32_t GetSurvivalLuck() const;
    void SetAliveState(bool bAlive, int32_t nValue);
    // A death (causes 1..12) or a removal (value -1) deletes the person unless he is recorded as the
    // player's dead ruler; any other value only sends him away. The caller must not use him after.
    int32_t Kill(int32_t nCause, int32_t nValue, bool bNotify);
    // This person tries to kill the target; the outcome maps person ids to the causes to kill with.
    int32_t TryToAssassinateThisPerson(CPerson* pTarget, std::map<int32_t, int32_t>* pOutcome);
    bool IsCharmedBy(const CPerson& other) const;
    static int32_t GetTitleRequirement(int32_t nRank);
    static void GetAllTitleRanks(CIntList* pList, bool bAllEditions);
    int32_t GetNextTitleRank() const;
    void AddFormerNation(int32_t nNationID);
    // Whether he has something to ask of his ruler: a complaint not voiced in his last six talks.
    bool HasComplaint() const;
    // His complaint topics less those he voiced in his last nCount talks.
    DWORD GetOpenComplaintTopics(int32_t nCount) const { return m_Memory.GetUnvoicedComplaints(nCount); }
    // Whether the official notices a problem of his nation that his nation has not heard of yet,
    // and records it for the player.
    bool CheckForProblemReport();
    bool CanHoldPalacePost() const;

    // Queries (PersonQueries.cpp).
    void CollectCloseRelatives(CPersonList* pOut, bool bIncludeSpouse, bool bIncludeSelf, bool bAnyNation,
                               bool bIncludeChildren) const;
    BYTE GetSelectionBlockers(int32_t nYear = CURRENT_YEAR) const;
    // Alive, grown, at home, free of any world army, and neither visitor, agent nor ruler: whom a
    // transfer may move.
    bool IsAvailableAtHome() const;
    // Whom the palace offers for a city's government: the ruler; and those whose post the nation
    // does not move at will (the named persons, the nobles' children, governors, agents), once
    // grown, except the ruler's spouse, who keeps his household.
    bool IsGovernorCandidate() const;

    // His missions (PersonMissions.cpp), as the campaign keeps them.
    int32_t GetMissionCount() const;
    int32_t CountSuccessfulMissions() const;
    // The mission carried out last (of equal dates the earlier in his list); false when none.
    bool GetLatestMission(SPersonMission& out) const;
    // A visitor moves on to one of the castles within reach of his own, or stays.
    void WanderToRandomCastle();
    // Whether he is found where his job places him; logged when not.
    bool IsJobFlagValid() const;
    // The governor's request to raise his castle's stock limit of a category (0..5): the raise,
    // and its cost in gold (the amount does not change the cost).
    int32_t GetInventoryRaise(int32_t nCategory) const;
    int32_t GetInventoryRaiseCost(int32_t nAmount, int32_t nCategory) const;
    // Whether he thinks of a raise of the kind this round: a draw 1..100 within his skill with the
    // kind of troops (0..4), or within his political skill for the supplies (5).
    bool RollRaiseMaxInventory(int32_t nCategory) const;
    // A generous lord (trait 0x80) at a castle spends the amount of his capital's gold on his
    // castle's standing, and is not asked again for ten months.
    void ApplyGenerosity(int32_t nAmount);

    // Copies a text into a fixed buffer, cut to what the buffer holds less its terminator.
    template <size_t N> static void SetText(char (&buffer)[N], const char* pText) { CopyText(buffer, N, pText); }
    static void CopyText(char* pBuffer, size_t nSize, const char* pText);

    // Members in declaration order.
    int32_t m_nTitleRank = 47;
    CMyString m_strExtraText;
    int32_t m_nKillCause = 0;
    // The reign records of his reigns: the campaign's history list owns them (stored as ids).
    CHistoryList m_lstHistoryRefs;
    // His own head-taken records, stored whole; the person owns them.
    CHistoryList m_lstHistory;
    int32_t m_nAwayState = 0;
    CMyString m_strDescription;
    int32_t m_nPhilosophy = 0;
    int32_t m_nAmbition = 0;
    int32_t m_nBoldness = 0;
    int32_t m_nCharisma = 0;
    int32_t m_nHonour = 0;
    int32_t m_nIntelligence = 0;
    int32_t m_nTrait6 = 0;
    int32_t m_nTrait7 = 0;
    int32_t m_nVirtue = 0;
    char m_szText1[TEXT_SIZE] = {};
    bool m_bListed = false;
    int32_t m_nCulture = 0;
    bool m_bRareFlag = false;
    int32_t m_nCreatedYear = 0;
    int32_t m_nCreatedMonth = 0;
    char m_szNotes[NOTES_SIZE] = {};
    char m_szNotes2[NOTES_SIZE] = {};
    int32_t m_nPersonType = 0;
    int32_t m_anTypeValues[TYPE_VALUE_COUNT] = {};
    char m_szText2[TEXT_SIZE] = {};
    int32_t m_anRandomValues[RANDOM_VALUE_COUNT] = {};
    int32_t m_nSatisfaction = 0;
    int32_t m_nLoyalty = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nStartPopularity = 0;
    int32_t m_nPopularity = 0;
    int32_t m_nEventCooldown = 0;
    // Recharge left of the battle skill; not stored.
    int32_t m_nSkillTimer2 = 0;
    int32_t m_nSkillTimer3 = 0;
    int32_t m_nSkillTimer4 = 0;
    int32_t m_anCounters[COUNTER_COUNT] = {};
    int32_t m_anLinkIDs[LINK_ID_COUNT] = {};
    int32_t m_nRegionID = 0;
    int32_t m_nNameListCulture = 0;
    CDate m_dateMarried;
    CIntList m_lstValues;
    int32_t m_nWorldArmyID = 0;
    int32_t m_nTroopsB = 0;
    int32_t m_nTroopsType3 = 0;
    int32_t m_nTroopsType2 = 0;
    int32_t m_nTroops = 0;
    int32_t m_nValue3 = 0;
    bool m_abFlags[FLAG_COUNT] = {};
    int32_t m_nVersion = 0;
    bool m_bFlag1 = false;
    int32_t m_dwNoticeFlags = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    CPersonMemory m_Memory;
    CReward m_Reward;
    CTable m_tblSkillsBackup;
    CTable m_tblAttributesBackup;
    CTable m_tblSkills;
    char m_szText3[TEXT_SIZE] = {};
    char m_szPortrait[PORTRAIT_SIZE] = {};
    char m_szFamilyName[TEXT_SIZE] = {};
    char m_szPersonalName[TEXT_SIZE] = {};
    char m_szCommonName[TEXT_SIZE] = {};
    char m_szOtherName[TEXT_SIZE] = {};
    char m_szName[TEXT_SIZE] = {};
    char m_szNameText1[TEXT_SIZE] = {};
    char m_szNameText2[TEXT_SIZE] = {};
    char m_szNameText3[TEXT_SIZE] = {};
    char m_szNewFamilyName[TEXT_SIZE] = {};
    char m_szNewPersonalName[TEXT_SIZE] = {};
    CMyString m_strShortName;
    CMyString m_strText;
    int32_t m_nStartHonour = 0;
    int32_t m_nID = 0;
    int32_t m_bMale = 0;
    int32_t m_nBirthYear = 0;
    int32_t m_nBirthMonth = 0;
    int32_t m_nDeathValue = 0;
    int32_t m_nLuck = 0;
    int32_t m_nValue7 = 0;
    bool m_bAlive = false;
    // Set when chosen as a commander; not stored.
    bool m_bAssigned = false;
    CTable m_tblAttributes;
    int8_t m_nLeadership = 0;
    int32_t m_nUnitType = 0;
    int32_t m_nCommanderID = 0;
    int32_t m_nRankPoints = 0;
    int32_t m_dwJob = 0;
    int32_t m_nBackground = 0;
    int32_t m_nValue8 = 0;
    int32_t m_nValue9 = 0;
    int32_t m_nValue10 = 0;
    int32_t m_nValue11 = 0;
    int32_t m_dwExtraFlags = 0;
    int32_t m_nCombatSkill = 0;
    int32_t m_nNinjaExperience = 0;
    int32_t m_nValue12 = 0;
    int32_t m_nValue13 = 0;
    int32_t m_nPoliticalSkill = 0;
    int32_t m_nValue14 = 0;
    int32_t m_nSpecialUnitSkill = 0;
    int32_t m_nValue16 = 0;
    int32_t m_nValue17 = 0;
    int32_t m_nValue18 = 0;
    float m_fBoldness = 0.0f;
    int32_t m_dwTraits = 0;
    int32_t m_dwAbilities = 0;
    int32_t m_nFatherID = 0;
    int32_t m_nMotherID = 0;
    int32_t m_nSpouseID = 0;
    int32_t m_nBondID = 0;
    int32_t m_nValue19 = 0;
    int32_t m_nHomeCityID = 0;
    int32_t m_nBaseCityID = 0;
    // The castle of m_nBaseCityID while the person is attached; not stored.
    CCastle* m_pBaseCity = nullptr;
    int32_t m_nValue20 = 0;
    int32_t m_nNationID = 0;
    int32_t m_nValue21 = 0;
    int32_t m_dwPersonalityFlags = 0;
    int32_t m_dwTypeTraits = 0;
    int32_t m_dwCategory = 0;
    // The rival, who may halve his popularity; -1 none.
    int32_t m_nPersonRef = 0;
    bool m_bFlag2 = false;
    int32_t m_dwPersonalityFlagsInit = 0;
    bool m_bFlag3 = false;
    int32_t m_nOriginCityID = 0;
    // Working values of the skill computations; not stored.
    double m_adScratch[SCRATCH_COUNT] = {};
    int32_t m_anScratch[SCRATCH_COUNT] = {};
    CDate m_dateRecord;
    // The special items he holds and the missions he takes part in, by id: the campaign owns them.
    CIntList m_lstSpecialItems;
    CIntList m_lstJobs;
    // Null for a free-standing person; not stored.
    CPersonCampaign* m_pCampaign = nullptr;
    CPerson* m_pCommander = nullptr;
    CMyWideString m_wstrName;
    int32_t m_nTextID = 0;
    int32_t m_nOverallRating = 0;
    int32_t m_nLevelUpPoints = 0;
    int32_t m_nLevel = 1;
    bool m_bLevelUpNotice = false;

private:
    void SetFullDefaults();
    // The parts of the satisfaction rules (PersonSatisfaction.cpp).
    void ShareSatisfactionWithRulers(int32_t nAmount, int32_t nCause);
    void ApplySatisfactionToLoyalty(int32_t nAmount);
    void TakeValuesFromRuler(int32_t nRulerHonour);
    bool OutshinesSuperior() const;
    DWORD ReviewSatisfactionByJob(DWORD dwFlags);
    void ShareDemotion();
    DWORD CompareWithRuler();
    // The castle test shared by the rebellion rules (PersonRebellion.cpp).
    bool IsCastleSafeFromRebellion() const;
    bool IsOpenToRebellion(int32_t nLoyaltyLimit) const;
    // The castles that would back him: whether any would, and the military power of those that
    // would (S) and of the nation's others (O).
    bool EvaluateRebelSupport(int32_t& nSupport, int32_t& nOthers) const;
    bool DecideWithBacking(int32_t* pChance, int32_t nSupport, int32_t nOthers) const;
    // The three searches for his world army (PersonPosts.cpp).
    CWorldArmy* SearchWorldArmy(bool bCommander) const;
    // The kill's parts (PersonLifeEvents.cpp).
    void ShareBattleDeathWithRuler();
    void LeaveSpouseAtDeath();
    void LeaveItemsAtCastle();
    // The personal small talk (PersonTalk.cpp).
    int32_t GetPersonalTalkText() const;
    // His castle's value and capacity of a stock category; false without castle or category
    // (PersonQueries.cpp).
    bool GetStockFigures(int32_t nCategory, int32_t& nValue, int32_t& nCapacity) const;
    // Whether the capital of his nation places him: ruler, office holder, ruler's spouse, or an
    // officer of the nation's armies (PersonQueries.cpp).
    bool IsPlacedByCapital(int32_t nCastleID) const;
    // The edition's special person and the age from which he is grown up, or -1 when none applies.
    int32_t GetSpecialAdultAge() const;

    // The file form, by version (PersonFile.cpp).
    bool ReadNames(CFileStream& stream, int32_t nVersion);
    bool ReadCareer(CFileStream& stream, int32_t nVersion);
    bool ReadTables(CFileStream& stream);
    bool ReadOrigins(CFileStream& stream);
    bool ReadTraits(CFileStream& stream, int32_t nVersion);
    bool ReadSkills(CFileStream& stream, int32_t nVersion);
    bool ReadLaterFields(CFileStream& stream, int32_t nVersion);
    bool ReadNewestFields(CFileStream& stream, int32_t nVersion);
    void CheckAfterReading(int32_t nVersion);
    void SettleStartHonour();
    bool WriteNames(CFileStream& stream);
    bool WriteCareer(CFileStream& stream);
    bool WriteTraitsAndSkills(CFileStream& stream);
    bool WriteLaterFields(CFileStream& stream);
};
