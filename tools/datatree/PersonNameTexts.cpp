/*
 * Gathers name-and-text pairs from the name-list sources and the campaign start list, and splices
 * numbered entries into the text of the lookup file. The collectors only append to the caller's
 * vectors, so entries already there stay, even after a failure. Collecting comes first: the
 * formatter takes names paired with an index, which the caller has to assign in between. Persons
 * and nations each read the start list anew and share no state.
 */
#include "PersonNameTexts.h"

#include "EditionPaths.h"
#include "StartListFileId.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCultures.h"
#include "platform/PathResolver.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
constexpr const char* PERSON_SECTION_BEGINS = "---- PERSON NAME SECTION BEGINS ----";
constexpr const char* NATION_SECTION_BEGINS = "---- NATION NAME SECTION BEGINS ----";

// Nothing is merged here: a name that stands in two lists, or twice in one, gives two entries.
void CollectNameLists(CBuildContext& context, std::vector<SPersonNameEntry>& entries,
                      std::vector<std::filesystem::path>& inputs)
{
    for (int i = 0; i < PERSON_NUM_NAME_LIST_FILES; ++i)
    {
        // "name list torvic.txt" comes from "torvic.txt".
        const std::string file = PERSON_GetNameListFileByIndex(i);
        // A file name without a space is used whole, since rfind then gives npos and npos + 1
        // wraps to 0.
        const std::filesystem::path source = context.Source("persons/names/" + file.substr(file.rfind(' ') + 1));
        // Fresh for each file, so a source that fails halfway leaves none of its names in the
        // entries.
        std::vector<SNameListSection> sections;
        if (!DT_ReadNameSource(source, sections))
            continue; // the person data step reports a list it cannot read
        inputs.push_back(source);
        for (const SNameListSection& section : sections)
            for (const std::string& name : section.names)
                entries.push_back({name, name});
    }
}

// The texts of a listed person's keys: his full name for the campaign end and the dialogs, his
// other name, the name he is called by and its short form.
void CollectKeys(CPerson& person, std::map<std::string, std::string>& keys)
{
    // Must run before the table below is built, which copies the short name's text as it stands at
    // that moment.
    person.MakeShortName();
    const std::pair<std::string, std::string> named[] = {
        {person.GetCampaignEndNameKey(), person.GetFullName()},
        {person.GetOtherNameKey(), person.m_szOtherName},
        {person.GetCommonNameKey(), person.m_szCommonName},
        {person.GetShortNameKey(), person.m_strShortName.GetText()},
        {person.GetNameTextKey(), person.GetFullName()},
    };
    // A name the person lacks gets no entry. When two rows yield the same key, emplace keeps the
    // earlier row, so the table's order decides and one person never conflicts with himself.
    for (const auto& [key, text] : named)
        if (!text.empty())
            keys.emplace(key, text);
}

bool CollectListedPersons(CBuildContext& context, std::vector<SPersonNameEntry>& entries,
                          std::vector<std::filesystem::path>& inputs)
{
    // A tree without the start list is no error; the persons are then simply left out.
    const std::filesystem::path list = PLAT_ResolvePath(DT_FilePath(FILEID_START_LIST).c_str());
    std::error_code ec;
    if (!std::filesystem::exists(list, ec))
        return true;
    inputs.push_back(list);
    CCampaignDataList campaigns;
    if (!campaigns.ReadFile(list.string().c_str()))
    {
        context.Fail("cannot read the campaign start list for its persons' names");
        return false;
    }
    // Spans all campaigns, so a person who appears in several of them with the same texts is
    // entered once.
    std::map<std::string, std::string> texts;
    for (CCampaignData* pCampaign : campaigns)
    {
        CPersonList& persons = pCampaign->GetPersonList();
        // Positions in the person list count from 1, so the last one is GetCount() itself.
        for (int32_t n = 1; n <= persons.GetCount(); ++n)
        {
            CPerson* pPerson = persons.GetAt(n);
            if (!pPerson || !pPerson->m_bListed)
                continue;
            std::map<std::string, std::string> keys;
            CollectKeys(*pPerson, keys);
            for (const auto& [key, text] : keys)
            {
                // A key seen before is fine with the same text: K with "Anna" twice gives one
                // entry, but K with "Anna" and then "Berta" stops the build, as one key can show
                // only one text.
                auto [it, bNew] = texts.emplace(key, text);
                if (!bNew && it->second != text)
                {
                    context.Fail("two listed persons share the name key " + key);
                    return false;
                }
            }
        }
    }
    // Reached only when no key conflicts, so a failure adds no listed person at all. The map makes
    // the order that of the keys, whatever the order of the campaigns.
    for (const auto& [key, text] : texts)
        entries.push_back({key, text});
    return true;
}

// The lines of one section's entries, written after its begin-marker line.
void WriteEntries(std::ostringstream& written, const std::vector<std::pair<std::string, int>>& entries)
{
    // Each entry takes two lines: {"Anna", 12} becomes "Anna" and then "12".
    for (const auto& [name, nIndex] : entries)
        written << name << '\n' << nIndex << '\n';
}
} // namespace

bool DT_ReadNameSource(const std::filesystem::path& source, std::vector<SNameListSection>& sections)
{
    std::ifstream in(source);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        // Drops the carriage return of a CRLF file, which would otherwise hide the closing bracket
        // and end up in the names.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // "[Men]" has 5 characters, so substr(1, 3) gives "Men". The names that follow go to this
        // section until the next title.
        if (line.front() == '[' && line.back() == ']')
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (sections.empty() || line.size() > NAMELIST_LINE_LIMIT - 1)
            return false;
        else
            sections.back().names.push_back(line);
    }
    // A source of nothing but comments and blank lines counts as unreadable, while a section
    // without names is accepted.
    return !sections.empty();
}

bool DT_CollectPersonNames(CBuildContext& context, std::vector<SPersonNameEntry>& entries,
                           std::vector<std::filesystem::path>& inputs)
{
    CollectNameLists(context, entries, inputs);
    return CollectListedPersons(context, entries, inputs);
}

bool DT_FormatNameLookup(const std::string& source, const std::vector<std::pair<std::string, int>>& persons,
                         const std::vector<std::pair<std::string, int>>& nations, std::string& out)
{
    std::istringstream in(source);
    std::ostringstream written;
    bool bPersonsPlaced = false;
    bool bNationsPlaced = false;
    for (std::string line; std::getline(in, line);)
    {
        // The line is copied with its carriage return, if any; only the copy used for comparing
        // loses it.
        written << line << '\n';
        std::string bare = line;
        if (!bare.empty() && bare.back() == '\r')
            bare.pop_back();
        // Only the first marker of each kind is filled; a repeated one is copied as plain text.
        // The new entries precede whatever the section already held.
        if (!bPersonsPlaced && bare == PERSON_SECTION_BEGINS)
        {
            WriteEntries(written, persons);
            bPersonsPlaced = true;
        }
        else if (!bNationsPlaced && bare == NATION_SECTION_BEGINS)
        {
            WriteEntries(written, nations);
            bNationsPlaced = true;
        }
    }
    // Set even when a marker was not found, so the caller must check the result before using the
    // text.
    out = written.str();
    return bPersonsPlaced && bNationsPlaced;
}

bool DT_CollectNationNames(CBuildContext& context, std::vector<SPersonNameEntry>& entries)
{
    const std::filesystem::path list = PLAT_ResolvePath(DT_FilePath(FILEID_START_LIST).c_str());
    std::error_code ec;
    if (!std::filesystem::exists(list, ec))
        return true;
    CCampaignDataList campaigns;
    if (!campaigns.ReadFile(list.string().c_str()))
    {
        context.Fail("cannot read the campaign start list for its nations' names");
        return false;
    }
    // Merges nations that several campaigns share and sorts the names, which keeps the order of
    // entries stable.
    std::set<std::string> names;
    for (CCampaignData* pCampaign : campaigns)
        for (const CNation* pNation : pCampaign->GetNationList())
            if (pNation && pNation->GetName().GetText() && *pNation->GetName().GetText())
                names.insert(pNation->GetName().GetText());
    for (const std::string& name : names)
        entries.push_back({name, name});
    return true;
}
