// The world map's story-event file from data/wrld/events.txt: the game's own event model writes it,
// so the file is what the campaign reads.
#include "BuildContext.h"
#include "EditionPaths.h"

#include "campaign/EventDB.h"

#include <fstream>
#include <sstream>

namespace
{

// A source line taken apart. Both numbers and text may be empty, so numbers[0] may be read only
// after a check.
struct SSourceLine
{
    std::string keyword;
    std::vector<int32_t> numbers;
    std::string text; // after a '|', or the rest of the line for names
};

// "<keyword> <numbers...> [| text]"; the numbers stop at the first word that is not one.
SSourceLine SplitLine(const std::string& line)
{
    // The line "event 12 3 Rice Riot" gives the keyword event, the numbers 12 and 3 and the text
    // "Rice Riot". Without a bar, nBar is npos and substr takes the whole line.
    SSourceLine out;
    const size_t nBar = line.find('|');
    std::istringstream words(line.substr(0, nBar));
    words >> out.keyword;
    std::string word;
    while (words >> word)
    {
        char* pEnd = nullptr;
        const long nValue = strtol(word.c_str(), &pEnd, 10);
        // Once a word has gone to the text, later numbers follow it, so "Year 5" stays whole.
        if (*pEnd != '\0' || !out.text.empty())
        {
            out.text += (out.text.empty() ? "" : " ") + word;
            continue;
        }
        out.numbers.push_back(static_cast<int32_t>(nValue));
    }
    // Text after the bar replaces the words gathered before it, so a function's name does not end
    // up in its description.
    if (nBar != std::string::npos)
    {
        const size_t nStart = line.find_first_not_of(' ', nBar + 1);
        out.text = nStart == std::string::npos ? std::string() : line.substr(nStart);
    }
    return out;
}

// Files one function under its id and under its name, so that it can be looked up either way. The
// caller makes sure that the line has a number.
template <class TTable, class TInfo> void AddFunction(TTable& table, const SSourceLine& line, const std::string& name)
{
    TInfo info;
    info.m_nID = line.numbers[0];
    info.m_strName.SetText(name.c_str());
    info.m_strDescription.SetText(line.text.c_str());
    table.m_mapInfo.Add(info.m_nID, info);
    table.m_mapNameToID.Set(name.c_str(), info.m_nID);
    table.m_mapIDToName.Set(info.m_nID, name.c_str());
    table.m_lstNames.Add(name.c_str());
    table.m_nCurrentID = std::max(table.m_nCurrentID, info.m_nID);
}

// The name of a function line: the word after its id.
std::string FunctionName(const std::string& line)
{
    // Cut at the bar, so that "action 5 | Gives gold" yields an empty name and not "Gives".
    std::istringstream words(line.substr(0, line.find('|')));
    std::string keyword, id, name;
    words >> keyword >> id >> name;
    return name;
}

// Codes past EVENT_ACTIONS_PER_LIST are dropped; a shorter list leaves the remaining slots as they
// were.
void CopyActions(const std::vector<int32_t>& codes, int32_t (&anActions)[EVENT_ACTIONS_PER_LIST])
{
    for (size_t i = 0; i < codes.size() && i < EVENT_ACTIONS_PER_LIST; ++i)
        anActions[i] = codes[i];
}

bool AddToEvent(CEventEntry& entry, const SSourceLine& line, std::string& error)
{
    if (line.keyword == "trigger")
        CopyActions(line.numbers, entry.m_anTriggerActions);
    else if (line.keyword == "option" && entry.m_nOptionCount < EVENT_MAX_OPTIONS)
    {
        // Actions and result text share one slot; the count moves on only after both have used it.
        CopyActions(line.numbers, entry.m_anOptionActions[entry.m_nOptionCount]);
        entry.m_astrResultTexts[entry.m_nOptionCount++].SetText(line.text.c_str());
        entry.m_bHasOptions = true;
    }
    else if (line.keyword == "mandatory")
        entry.m_strMandatoryText.SetText(line.text.c_str());
    else
    {
        error = "a line '" + line.keyword + "' the event source does not know";
        return false;
    }
    // Checked after each line, so that ReadSource can name the line that brought the unknown
    // action.
    if (!entry.HasKnownActions())
        error = "event " + std::to_string(entry.m_nID) + " has an unknown action";
    return error.empty();
}

bool ReadSource(std::istream& in, CEventDB& db, std::string& error)
{
    std::string raw;
    CEventEntry* pEvent = nullptr;
    // Blank lines and notes count too, so that the number in a message matches the file.
    for (int nLine = 1; std::getline(in, raw); ++nLine)
    {
        if (raw.empty() || raw[0] == '#')
            continue;
        const SSourceLine line = SplitLine(raw);
        const std::string where = "line " + std::to_string(nLine) + ": ";
        // A line with a known keyword but the wrong count of numbers falls through to the last
        // branch, which ends the reading with an error.
        if (line.keyword == "action" && !line.numbers.empty())
            AddFunction<CActionFnTable, CActionFnInfo>(db.m_tblActions, line, FunctionName(raw));
        else if (line.keyword == "precondition" && !line.numbers.empty())
            AddFunction<CPrecondFnTable, CPrecondFnInfo>(db.m_tblPreconds, line, FunctionName(raw));
        else if (line.keyword == "event" && line.numbers.size() == 2)
        {
            auto pEntry = std::make_unique<CEventEntry>();
            pEntry->m_nID = line.numbers[0];
            pEntry->m_anAttributes[EVENT_KIND_ATTRIBUTE] = line.numbers[1];
            pEntry->m_strName.SetText(line.text.c_str());
            // Taken before the move, which leaves pEntry empty; the lines that follow add to this
            // entry.
            pEvent = pEntry.get();
            db.m_lstEntries.Add(std::move(pEntry));
            db.m_lstEntries.m_nCurrentID = std::max(db.m_lstEntries.m_nCurrentID, line.numbers[0]);
        }
        else if (!pEvent || !AddToEvent(*pEvent, line, error))
        {
            error = where + (error.empty() ? "a line outside an event" : error);
            return false;
        }
    }
    return true;
}
} // namespace

void DT_BuildEventDB(CBuildContext& context)
{
    const std::filesystem::path source = context.Source("wrld/events.txt");
    const std::string output = DT_EditionPath(CEventDB::FILE_PATH);
    if (context.IsUpToDate({output}, {source}))
        return;
    std::ifstream in(source);
    if (!in)
        return context.Fail("cannot read " + source.string());
    // The whole source is read into db before the output is opened for writing, so a bad line
    // leaves an existing file as it was.
    CEventDB db;
    std::string error;
    if (!ReadSource(in, db, error))
        return context.Fail(source.string() + ", " + error);
    CFileStream stream;
    if (!stream.Open(CBuildContext::PrepareOutput(output).c_str(), "wb") || !db.Write(stream))
        return context.Fail("cannot write " + output);
    context.CountWritten();
}
