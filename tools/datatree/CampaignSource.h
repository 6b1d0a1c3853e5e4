// The sources of the campaign start list: data/wrld/campaigns.txt (campaigns, nations, castles with
// their figures and developments, the relations each campaign starts with, the rulers' friends) and
// data/wrld/offices.txt
// (the skills of every office by culture and how many persons each castle keeps), read and checked
// before anything is made of them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SCampaignSource
{
    int32_t nID = 0;
    int32_t nYear = 0;
    std::string name;
};

struct SNationSource
{
    int32_t nID = 0;
    int32_t nColor = 0;
    int32_t nCulture = 0;
    // The national tax the nation starts with, in percent.
    int32_t nTaxPercent = 0;
    std::string name;
};

struct SCastleSource
{
    int32_t nID = 0;
    int32_t nNation = 0;
    int32_t nColumn = 0;
    int32_t nRow = 0;
    int32_t nPopulation = 0;
    int32_t nSoldiers = 0;
    int32_t nSupplies = 0;
    int32_t nGold = 0;
    int32_t nOrder = 0;
    int32_t nWealth = 0;
    std::vector<int32_t> developments;
    std::string name;
};

// A special item lying in a castle when a campaign begins, not yet come upon: what the nation's
// people or a daughter married into it may present to a ruler.
struct SItemSource
{
    int32_t nCastle = 0;
    int32_t nType = 0;
    int32_t nCategory = 0;
    int32_t nValue = 0;
    std::string name;
    // Held by the castle's nation from the start rather than lying undiscovered.
    bool bNationTreasure = false;
};

// How two nations stand when a campaign begins.
enum class ERelationKind
{
    WAR,
    ALLIANCE,
    PACT,
    TRADE,
    NONE,
};

struct SRelationSource
{
    int32_t nCampaign = 0;
    int32_t nNation = 0;
    int32_t nOther = 0;
    ERelationKind kind = ERelationKind::NONE;
    int32_t nFriendliness = 50;
};

// The offices a start campaign fills, and the skills drawn for each.
enum EOffice
{
    OFFICE_RULER,
    OFFICE_PRIME_MINISTER,
    OFFICE_GOVERNOR,
    OFFICE_GENERAL,
    OFFICE_AGENT,
    OFFICE_COUNT,
};

enum ESkill
{
    SKILL_AGE,
    SKILL_POLITICAL,
    SKILL_INTELLIGENCE,
    SKILL_LEADERSHIP,
    SKILL_COMBAT,
    SKILL_LOYALTY,
    SKILL_HONOUR,
    // Fame (the person's popularity, 1 to 5000) is the one optional range: an office without it
    // keeps the fame the person's generation gave him.
    SKILL_FAME,
    SKILL_COUNT,
};

struct SSkillRange
{
    int32_t nMin = 0;
    int32_t nMax = 0;
    bool bSet = false;
};

using SOfficeRanges = std::array<SSkillRange, SKILL_COUNT>;

// Cultures 1 to 9; entry 0 holds the ranges every culture shares unless its own row says otherwise.
constexpr int32_t CULTURE_ROWS = 10;

// The ruler's family a start campaign gives him: his wife at his court, married some years before the
// campaign begins, the children they have and the children still to come, born in the years ahead.
struct SFamilySource
{
    SSkillRange spouseAge;
    SSkillRange marriedYears;
    SSkillRange children;
    SSkillRange expected;
    SSkillRange dueInYears;
    bool bSet = false;
};

struct SOfficeSource
{
    std::array<std::array<SOfficeRanges, CULTURE_ROWS>, OFFICE_COUNT> ranges{};
    // How many generals and agents a capital and any other castle keep.
    int32_t nCapitalGenerals = 0;
    int32_t nCapitalAgents = 0;
    int32_t nCastleGenerals = 0;
    int32_t nCastleAgents = 0;
    SFamilySource family;

    // The range of a skill for an office of a culture: the culture's own row, else the shared row.
    SSkillRange GetRange(EOffice office, int32_t nCulture, ESkill skill) const;
};

struct SSource
{
    std::vector<SCampaignSource> campaigns;
    std::vector<SNationSource> nations;
    std::vector<SCastleSource> castles;
    std::vector<SRelationSource> relations;
    std::vector<SItemSource> items;
    // A ruler's grown daughter married into another nation's court: (her father's nation, hers).
    std::vector<std::pair<int32_t, int32_t>> brides;
    // The castles whose first general serves grudgingly.
    std::vector<int32_t> grudges;
    // Rulers who count another nation's ruler among their friends: (his nation, his friend's).
    std::vector<std::pair<int32_t, int32_t>> friends;
    SOfficeSource offices;
    std::vector<std::string> mapRows;
};

// Each reader returns false with a reason when a line cannot be read or a value lies outside what
// the game's rules take.
bool DT_ReadCampaignSource(const std::filesystem::path& path, SSource& source, std::string& error);
bool DT_ReadOfficeSource(const std::filesystem::path& path, SOfficeSource& offices, std::string& error);
// The rows of cells of the world-map source, to keep castles off the sea.
bool DT_ReadMapRows(const std::filesystem::path& path, std::vector<std::string>& rows);
bool DT_IsLand(const std::vector<std::string>& rows, int32_t nColumn, int32_t nRow);
