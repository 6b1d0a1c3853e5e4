/*
 * Turns the line-based text sources of the start campaigns into the source structs and refuses
 * them at the first line it cannot accept, naming the path and line number. Each line's first word
 * picks its reader, which extracts the fields, stores them and checks their ranges. Lines that
 * refer to a castle, and friend lines that refer to nations, are checked against what has been
 * read so far, so those castles and nations must stand earlier in the file. Results are added to
 * the caller's structs as reading goes on, so after a false return they may hold partial or
 * rejected entries and should not be used.
 */
#include "CampaignSource.h"
#include "WorldMapGrid.h"

#include "persons/Person.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
// The limits the castle and person rules keep their values in.
constexpr int32_t MAX_POPULATION = 1000000;
constexpr int32_t MAX_TREASURY = 99999;
constexpr int32_t MAX_WEALTH = 5000000;
constexpr int32_t MIN_TAX_PERCENT = 5;
constexpr int32_t MAX_TAX_PERCENT = 50;
// Only the developments whose finished count the castle keeps can stand finished at the start.
constexpr int32_t BUILT_DEVELOPMENTS[] = {1, 3, 4, 8, 9, 12, 13, 14};
// The upper limit for each staff count, whether of generals or agents, in a capital or another
// castle.
constexpr int32_t MAX_STAFF = 8;
// A couple with five children has no more (the newborn counted), so a start family holds four at most.
constexpr int32_t MAX_FAMILY_CHILDREN = 4;

// Takes what is left of the line as one text, so names may contain spaces and must come last. When
// nothing is left the stream is put in a failed state, so the callers' words.fail() also catches a
// missing name.
std::string RestOfLine(std::istringstream& in)
{
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

// Both ends belong to the range: Within(100, 0, 100) is true.
bool Within(int32_t nValue, int32_t nLow, int32_t nHigh)
{
    return nValue >= nLow && nValue <= nHigh;
}

// Reads a castle's figures in their fixed order, then its name. A number that cannot be read
// leaves the stream failed for the rest of the line, so one fail() test afterwards covers every
// field. Column and row are not tested against the map here; DT_IsLand answers that question.
bool ReadCastle(std::istringstream& words, SCastleSource& c)
{
    words >> c.nID >> c.nNation >> c.nColumn >> c.nRow >> c.nPopulation >> c.nSoldiers >> c.nSupplies >> c.nGold >>
        c.nOrder >> c.nWealth;
    c.name = RestOfLine(words);
    return !words.fail() && !c.name.empty() && Within(c.nPopulation, 1, MAX_POPULATION) && c.nSoldiers >= 0 &&
           c.nSupplies >= 0 && Within(c.nGold, 0, MAX_TREASURY) && Within(c.nOrder, 0, 100) &&
           Within(c.nWealth, 0, MAX_WEALTH);
}

// Adds finished developments to a castle that an earlier line has defined. A further line for the
// same castle appends to its list.
bool ReadDevelopments(std::istringstream& words, std::vector<SCastleSource>& castles)
{
    int32_t nCastle = 0;
    if (!(words >> nCastle))
        return false;
    auto it =
        std::find_if(castles.begin(), castles.end(), [nCastle](const SCastleSource& c) { return c.nID == nCastle; });
    if (it == castles.end())
        return false;
    // The loop ends when no further number can be read. A type outside BUILT_DEVELOPMENTS, such as
    // 2, rejects the line, though the types before it have already been added.
    for (int32_t nType = 0; words >> nType;)
    {
        if (std::find(std::begin(BUILT_DEVELOPMENTS), std::end(BUILT_DEVELOPMENTS), nType) ==
            std::end(BUILT_DEVELOPMENTS))
            return false;
        it->developments.push_back(nType);
    }
    return !it->developments.empty();
}

// Expects campaign, nation, other nation, kind and friendliness, as in "1 2 3 war 10" after the
// keyword. Friendliness has to be written out, because a missing number fails the stream and the
// struct's default of 50 does not step in. A nation cannot have a relation with itself.
bool ReadRelation(std::istringstream& words, SRelationSource& r)
{
    static const std::map<std::string, ERelationKind> KINDS = {{"war", ERelationKind::WAR},
                                                               {"alliance", ERelationKind::ALLIANCE},
                                                               {"pact", ERelationKind::PACT},
                                                               {"trade", ERelationKind::TRADE},
                                                               {"none", ERelationKind::NONE}};
    std::string kind;
    words >> r.nCampaign >> r.nNation >> r.nOther >> kind >> r.nFriendliness;
    const auto it = KINDS.find(kind);
    if (words.fail() || it == KINDS.end() || r.nNation == r.nOther || !Within(r.nFriendliness, 0, 100))
        return false;
    r.kind = it->second;
    return true;
}

// Knows only the nations read so far, which is why a friend line has to follow both of its nation
// lines.
bool IsNation(const SSource& source, int32_t nNation)
{
    return std::any_of(source.nations.begin(), source.nations.end(),
                       [nNation](const SNationSource& n) { return n.nID == nNation; });
}

// Reads one line into the matching list of the source. Most branches store the entry before
// checking it; that works because the caller stops at the first false.
bool ReadLine(const std::string& line, SSource& source)
{
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    // Blank lines and lines whose first word starts with # count as read.
    if (kind.empty() || kind[0] == '#')
        return true;
    if (kind == "campaign")
    {
        SCampaignSource c;
        words >> c.nID >> c.nYear;
        c.name = RestOfLine(words);
        source.campaigns.push_back(c);
        return !words.fail();
    }
    if (kind == "nation")
    {
        SNationSource n;
        words >> n.nID >> n.nColor >> n.nCulture >> n.nTaxPercent;
        n.name = RestOfLine(words);
        source.nations.push_back(n);
        // Culture starts at 1 because row 0 of the office ranges is the row shared by all
        // cultures, not a culture.
        return !words.fail() && Within(n.nCulture, 1, CULTURE_ROWS - 1) &&
               Within(n.nTaxPercent, MIN_TAX_PERCENT, MAX_TAX_PERCENT);
    }
    if (kind == "castle")
    {
        source.castles.emplace_back();
        return ReadCastle(words, source.castles.back());
    }
    if (kind == "development")
        return ReadDevelopments(words, source.castles);
    // Both keywords take the same fields: castle, type, category, value and name. Only the flag
    // tells a treasure the nation already holds from an item still undiscovered.
    if (kind == "item" || kind == "treasure")
    {
        SItemSource item;
        item.bNationTreasure = kind == "treasure";
        words >> item.nCastle >> item.nType >> item.nCategory >> item.nValue;
        item.name = RestOfLine(words);
        source.items.push_back(item);
        return !words.fail() && item.nType >= 0 && item.nValue >= 0 && !item.name.empty() &&
               std::any_of(source.castles.begin(), source.castles.end(),
                           [&item](const SCastleSource& c) { return c.nID == item.nCastle; });
    }
    if (kind == "bride")
    {
        std::pair<int32_t, int32_t> bride;
        words >> bride.first >> bride.second;
        source.brides.push_back(bride);
        return !words.fail() && bride.first != bride.second;
    }
    if (kind == "grudge")
    {
        int32_t nCastle = 0;
        words >> nCastle;
        source.grudges.push_back(nCastle);
        return !words.fail() && std::any_of(source.castles.begin(), source.castles.end(),
                                            [nCastle](const SCastleSource& c) { return c.nID == nCastle; });
    }
    if (kind == "friend")
    {
        std::pair<int32_t, int32_t> pair;
        words >> pair.first >> pair.second;
        source.friends.push_back(pair);
        return !words.fail() && pair.first != pair.second && IsNation(source, pair.first) &&
               IsNation(source, pair.second);
    }
    if (kind == "relation")
    {
        source.relations.emplace_back();
        return ReadRelation(words, source.relations.back());
    }
    // An unknown keyword is an error, so a misspelt one stops the reading instead of being
    // skipped.
    return false;
}

// Reads "low-high" with both ends included, so a single value is written "30-30". The text is
// split at the first dash, hence a negative low end such as "-5-10" leaves nothing before the dash
// and fails.
bool ParseRange(const std::string& text, SSkillRange& range, int32_t nLowest = 1, int32_t nHighest = 99)
{
    const size_t nDash = text.find('-');
    if (nDash == std::string::npos)
        return false;
    try
    {
        // stoi stops quietly at the first character that is not a digit, so the count of used
        // characters must equal the length of the part. In "20x-45" it uses 2 of 3 characters and
        // the range is refused. Empty or oversized numbers throw and end in the catch below.
        size_t nUsed = 0;
        range.nMin = std::stoi(text.substr(0, nDash), &nUsed);
        if (nUsed != nDash)
            return false;
        range.nMax = std::stoi(text.substr(nDash + 1), &nUsed);
        if (nUsed != text.size() - nDash - 1)
            return false;
    }
    catch (const std::exception&)
    {
        return false;
    }
    // The range is marked as set before its limits are checked, so callers must go by the return
    // value and not by bSet when this fails.
    range.bSet = true;
    return range.nMin >= nLowest && range.nMin <= range.nMax && range.nMax <= nHighest;
}

// Reads an office, a culture and any number of skill ranges, for example "general 3 combat=40-80".
// Only the named skills change, so the ranges of one row may be spread over several lines, and a
// later range replaces an earlier one.
bool ReadOfficeLine(std::istringstream& words, SOfficeSource& offices)
{
    static const std::map<std::string, EOffice> OFFICES = {{"ruler", OFFICE_RULER},
                                                           {"prime-minister", OFFICE_PRIME_MINISTER},
                                                           {"governor", OFFICE_GOVERNOR},
                                                           {"general", OFFICE_GENERAL},
                                                           {"agent", OFFICE_AGENT}};
    static const std::map<std::string, ESkill> SKILLS = {{"age", SKILL_AGE},
                                                         {"political", SKILL_POLITICAL},
                                                         {"intelligence", SKILL_INTELLIGENCE},
                                                         {"leadership", SKILL_LEADERSHIP},
                                                         {"combat", SKILL_COMBAT},
                                                         {"loyalty", SKILL_LOYALTY},
                                                         {"honour", SKILL_HONOUR},
                                                         {"fame", SKILL_FAME}};
    std::string office;
    std::string culture;
    words >> office >> culture;
    const auto officeIt = OFFICES.find(office);
    if (words.fail() || officeIt == OFFICES.end())
        return false;
    int32_t nRow = 0;
    // An asterisk selects the shared row 0. Otherwise the culture must be a single digit from 1 to
    // 9: "12" becomes -1 and "0" stays 0, and both are refused.
    if (culture != "*")
    {
        nRow = culture.size() == 1 ? culture[0] - '0' : -1;
        if (!Within(nRow, 1, CULTURE_ROWS - 1))
            return false;
    }
    SOfficeRanges& ranges = offices.ranges[officeIt->second][static_cast<size_t>(nRow)];
    for (std::string pair; words >> pair;)
    {
        const size_t nEquals = pair.find('=');
        const auto skillIt = nEquals == std::string::npos ? SKILLS.end() : SKILLS.find(pair.substr(0, nEquals));
        if (skillIt == SKILLS.end())
            return false;
        // Fame runs on the popularity scale and has its own upper limit; the other skills end at
        // 99.
        const int32_t nHighest = skillIt->second == SKILL_FAME ? MAX_POPULARITY : 99;
        if (!ParseRange(pair.substr(nEquals + 1), ranges[skillIt->second], 1, nHighest))
            return false;
    }
    return true;
}

// Sets one of the four staff counts, for example "capital general 3". A count that no line
// mentions keeps its default of 0, and a repeated line replaces the earlier value.
bool ReadStaffLine(std::istringstream& words, SOfficeSource& offices)
{
    std::string where;
    std::string office;
    int32_t nCount = 0;
    words >> where >> office >> nCount;
    if (words.fail() || !Within(nCount, 0, MAX_STAFF) || (office != "general" && office != "agent"))
        return false;
    const bool bGeneral = office == "general";
    if (where == "capital")
        (bGeneral ? offices.nCapitalGenerals : offices.nCapitalAgents) = nCount;
    else if (where == "castle")
        (bGeneral ? offices.nCastleGenerals : offices.nCastleAgents) = nCount;
    else
        return false;
    return true;
}

// A ruler's family: a wife of 15 to 40, married up to 30 years, and at most four children in all, the
// most a couple's children may number before a newborn is refused.
bool ReadFamilyLine(std::istringstream& words, SFamilySource& family)
{
    // Each key names the family member it fills, through a pointer to member, along with the
    // limits for it, so one loop serves all five keys.
    struct SKey
    {
        SSkillRange SFamilySource::*pRange;
        int32_t nLowest;
        int32_t nHighest;
    };
    static const std::map<std::string, SKey> KEYS = {{"spouse-age", {&SFamilySource::spouseAge, 15, 40}},
                                                     {"married-years", {&SFamilySource::marriedYears, 1, 30}},
                                                     {"children", {&SFamilySource::children, 0, 4}},
                                                     {"expected", {&SFamilySource::expected, 0, 4}},
                                                     {"due-in", {&SFamilySource::dueInYears, 1, 10}}};
    for (std::string pair; words >> pair;)
    {
        const size_t nEquals = pair.find('=');
        const auto keyIt = nEquals == std::string::npos ? KEYS.end() : KEYS.find(pair.substr(0, nEquals));
        if (keyIt == KEYS.end() || !ParseRange(pair.substr(nEquals + 1), family.*(keyIt->second.pRange),
                                               keyIt->second.nLowest, keyIt->second.nHighest))
            return false;
    }
    // All five ranges must be set by the end of a family line, though some may come from an
    // earlier one, since the struct keeps them between lines.
    for (const auto& [name, key] : KEYS)
        if (!(family.*(key.pRange)).bSet)
            return false;
    family.bSet = true;
    // The upper ends are added so that even the largest draw fits: children 0-3 with expected 0-1
    // passes at 4, while 0-3 with 0-2 could reach 5 and is refused.
    return family.children.nMax + family.expected.nMax <= MAX_FAMILY_CHILDREN;
}

// Every office needs every skill but its fame in its shared row, so that no culture is left without
// a range.
bool HasEveryRange(const SOfficeSource& offices, std::string& error)
{
    for (int32_t nOffice = 0; nOffice < OFFICE_COUNT; ++nOffice)
        for (int32_t nSkill = 0; nSkill < SKILL_FAME; ++nSkill)
            if (!offices.ranges[static_cast<size_t>(nOffice)][0][static_cast<size_t>(nSkill)].bSet)
            {
                error = "office " + std::to_string(nOffice) + " has no shared range of skill " + std::to_string(nSkill);
                return false;
            }
    return true;
}
} // namespace

// The fallback works skill by skill. If culture 3 sets only combat for generals, its generals take
// combat from row 3 and the rest from row 0. A culture outside 1 to 9 uses the shared row, and
// fame may come back with bSet false.
SSkillRange SOfficeSource::GetRange(EOffice office, int32_t nCulture, ESkill skill) const
{
    const auto& rows = ranges[static_cast<size_t>(office)];
    if (Within(nCulture, 1, CULTURE_ROWS - 1) && rows[static_cast<size_t>(nCulture)][static_cast<size_t>(skill)].bSet)
        return rows[static_cast<size_t>(nCulture)][static_cast<size_t>(skill)];
    return rows[0][static_cast<size_t>(skill)];
}

// Entries are appended, so the source should start out empty. A file that cannot be opened yields
// no lines and is reported by the check after the loop.
bool DT_ReadCampaignSource(const std::filesystem::path& path, SSource& source, std::string& error)
{
    std::ifstream in(path);
    int32_t nLine = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++nLine;
        if (!ReadLine(line, source))
        {
            error = path.string() + ":" + std::to_string(nLine) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    if (source.campaigns.empty() || source.nations.empty() || source.castles.empty())
    {
        error = path.string() + " holds no campaign, nation or castle";
        return false;
    }
    return true;
}

bool DT_ReadOfficeSource(const std::filesystem::path& path, SOfficeSource& offices, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot open " + path.string();
        return false;
    }
    int32_t nLine = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++nLine;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // The tests stop at the first that holds, so at most one reader consumes the words of a
        // line.
        const bool bRead = kind.empty() || kind[0] == '#' || (kind == "office" && ReadOfficeLine(words, offices)) ||
                           (kind == "staff" && ReadStaffLine(words, offices)) ||
                           (kind == "family" && ReadFamilyLine(words, offices.family));
        if (!bRead)
        {
            error = path.string() + ":" + std::to_string(nLine) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    // Checked only after the last line, since office lines may come in any order. Staff and family
    // lines are not required; without a family line, family.bSet stays false.
    return HasEveryRange(offices, error);
}

// Keeps every line after the "map " header whatever its length and needs at least MAP_ROWS of
// them, so further lines may follow the map.
bool DT_ReadMapRows(const std::filesystem::path& path, std::vector<std::string>& rows)
{
    std::ifstream in(path);
    bool bInMap = false;
    for (std::string line; std::getline(in, line);)
    {
        if (bInMap)
            rows.push_back(line);
        else if (line.rfind("map ", 0) == 0)
            bInMap = true;
    }
    return static_cast<int32_t>(rows.size()) >= MAP_ROWS;
}

// Any cell inside the map other than '~' and '#' counts as land. The rows must number at least
// MAP_ROWS, as a true result of DT_ReadMapRows ensures, because only the length of the chosen row
// is checked here. A column beyond the end of a short row is not land.
bool DT_IsLand(const std::vector<std::string>& rows, int32_t nColumn, int32_t nRow)
{
    if (nRow < 0 || nRow >= MAP_ROWS || nColumn < 0 || nColumn >= MAP_COLUMNS ||
        static_cast<int32_t>(rows[static_cast<size_t>(nRow)].size()) <= nColumn)
        return false;
    const char c = rows[static_cast<size_t>(nRow)][static_cast<size_t>(nColumn)];
    return c != '~' && c != '#';
}
