/*
 * Turns the program's command line into a start mode and a heap-allocated record that carries the
 * mode's data. GAME_ParseCommandLine looks for the options by plain substring search in a fixed
 * order: the network battle first, then host, then join. The small finders cut a name, port or
 * address out of the raw line, and the record makers copy those pieces into the payload's
 * wide-character fields. The battle step limit does not travel in the record: it is kept in a
 * file-wide variable, which GAME_GetLobbyBattleEndSteps reads after parsing.
 */
#include "shell/CommandLine.h"

#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "shell/DDInterModeData.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiCreateGameInfo.h"
#include "shell/NetBattleStartInfo.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char* const GAME_COMMAND_LINE_USAGE =
    "Valid Parameters:\n\t-host [port number to host on]\n\t-playersName \"name\" (quotes required)\n\t-join [ip "
    "address of hosted game(s)][:port number of hosted game(s) (note the colon at the start of the port number)]\n";

const char* const GAME_NETBATTLE_USAGE =
    "A network battle without the lobby:\n\t-netbattle host [address:]port \"set-up file\"\n\t-netbattle join "
    "address:port \"set-up file\"\n\tand -battleSeed n, -battleSteps n, -quitAfterBattle\n";

namespace
{
constexpr const char* OPTION_HOST = "-host";
constexpr const char* OPTION_JOIN = "-join";
constexpr const char* OPTION_NAME = "-playersName";
constexpr const char* OPTION_LOBBY_STEPS = "-battleSteps";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text after the first quote that follows "-playersName", up to the next quote or the end of
// the line, cut to the field's length; empty without the option or the quote.
std::string FindPlayerName(const char* pLine)
{
    const char* pOption = strstr(pLine, OPTION_NAME);
    const char* pQuote = pOption ? strchr(pOption + strlen(OPTION_NAME), '"') : nullptr;
    if (!pQuote)
        return std::string();
    std::string name;
    for (const char* p = pQuote + 1; *p && *p != '"' && name.size() < MULTI_NAME_CHARS; ++p)
        name += *p;
    return name;
}

// The run of digits that starts at p, at most nMax of them.
std::string DigitsAt(const char* p, size_t nMax)
{
    // Anything but a digit at p gives an empty string, so "-host -playersName" yields no port
    // rather than an error.
    std::string digits;
    for (; IsDigit(*p) && digits.size() < nMax; ++p)
        digits += *p;
    return digits;
}

// The port after the first blank that follows the option; a blank followed by another option
// gives none.
std::string FindPortAfterBlank(const char* pOption)
{
    const char* pBlank = strchr(pOption, ' ');
    return pBlank ? DigitsAt(pBlank + 1, MULTI_PORT_CHARS) : std::string();
}

// The digits and dots directly after the first blank that follows "-join".
std::string FindHostAddress(const char* pOption)
{
    // Only one blank is skipped: with two in a row the loop below starts on a blank and the
    // address stays empty.
    const char* pBlank = strchr(pOption, ' ');
    std::string address;
    if (!pBlank)
        return address;
    // A colon ends the run, which leaves the port to FindPortAfterColon. The form of the address
    // is not checked here.
    for (const char* p = pBlank + 1; (IsDigit(*p) || *p == '.') && address.size() < MULTI_HOST_IP_CHARS; ++p)
        address += *p;
    return address;
}

std::string FindPortAfterColon(const char* pOption)
{
    const char* pColon = strchr(pOption, ':');
    return pColon ? DigitsAt(pColon + 1, MULTI_PORT_CHARS) : std::string();
}

void SetField(WCHAR* pField, const std::string& text, int nChars)
{
    // The extra character is for the terminator; the finders have already cut the text to nChars.
    STR_NarrowToWide(pField, text.c_str(), nChars + 1);
}

CDDInterModeData* MakeRecord(CDDInterModeDataObj* pPayload)
{
    CDDInterModeData* pRecord = new CDDInterModeData;
    pRecord->m_pData = pPayload;
    return pRecord;
}

CDDInterModeData* MakeHostRecord(const char* pHost, const std::string& name)
{
    CMultiCreateGameInfo* pInfo = new CMultiCreateGameInfo;
    SetField(pInfo->m_szPlayerName, name, MULTI_NAME_CHARS);
    SetField(pInfo->m_szPort, FindPortAfterBlank(pHost + strlen(OPTION_HOST)), MULTI_PORT_CHARS);
    return MakeRecord(pInfo);
}

CDDInterModeData* MakeJoinRecord(const char* pJoin, const std::string& name)
{
    const char* pAfter = pJoin + strlen(OPTION_JOIN);
    CMultiConnectGameInfo* pInfo = new CMultiConnectGameInfo;
    SetField(pInfo->m_szPlayerName, name, MULTI_NAME_CHARS);
    SetField(pInfo->m_szHostIP, FindHostAddress(pAfter), MULTI_HOST_IP_CHARS);
    SetField(pInfo->m_szPort, FindPortAfterColon(pAfter), MULTI_PORT_CHARS);
    return MakeRecord(pInfo);
}
bool ParseNetBattle(const char* pLine, CDDInterModeData** ppRecord, int* pnMode)
{
    // The payload parses itself, so it must exist before the line is known to be valid. On failure
    // no record holds it yet, so it is deleted here, and the caller's outputs stay untouched.
    auto* pInfo = new CNetBattleStartInfo;
    std::string strWhy;
    if (!pInfo->ParseCommandLine(pLine, strWhy))
    {
        delete pInfo;
        LOG_Message(200, "The cmd line '%s' is invalid: %s.\n%s", pLine, strWhy.c_str(), GAME_NETBATTLE_USAGE);
        return false;
    }
    *ppRecord = MakeRecord(pInfo);
    *pnMode = MODE_BTTL3D;
    return true;
}
} // namespace

namespace
{
// -1 stands for no limit. An empty line or a network battle line leaves the value as it was.
int32_t s_nLobbyBattleEndSteps = -1;

int32_t FindLobbyBattleEndSteps(const char* pLine)
{
    const char* pOption = strstr(pLine, OPTION_LOBBY_STEPS);
    if (!pOption)
        return -1;
    char* pEnd = nullptr;
    const long long nSteps = strtoll(pOption + strlen(OPTION_LOBBY_STEPS), &pEnd, 10);
    // pEnd still at the start means no number was read. The range is tested in 64 bits before the
    // cast, and strtoll saturates on overflow, so a huge number is rejected instead of wrapping to
    // a small one. "-battleSteps 0" is logged and gives -1.
    if (pEnd == pOption + strlen(OPTION_LOBBY_STEPS) || nSteps < 1 || nSteps > CNetBattleStartInfo::MAX_END_STEPS)
    {
        LOG_Message(200, "The cmd line's %s takes a number of steps from 1 to %d\n", OPTION_LOBBY_STEPS,
                    CNetBattleStartInfo::MAX_END_STEPS);
        return -1;
    }
    return static_cast<int32_t>(nSteps);
}
} // namespace

int32_t GAME_GetLobbyBattleEndSteps()
{
    return s_nLobbyBattleEndSteps;
}

// On true the caller receives a new record and its mode; on false neither output is written.
bool GAME_ParseCommandLine(const char* pCommandLine, CDDInterModeData** ppRecord, int* pnMode)
{
    if (!ppRecord || !pnMode)
        return false;
    const char* pLine = pCommandLine ? pCommandLine : "";
    if (!*pLine)
    {
        *ppRecord = new CDDInterModeData;
        *pnMode = MODE_LOGO;
        return true;
    }
    std::string name = FindPlayerName(pLine);
    // First: its set-up file's path may hold any of the other options' texts.
    if (strstr(pLine, CNetBattleStartInfo::OPTION))
        return ParseNetBattle(pLine, ppRecord, pnMode);
    // A bad step count does not fail the parse: the host or join option is still honoured, without
    // a limit.
    s_nLobbyBattleEndSteps = FindLobbyBattleEndSteps(pLine);
    // Host is tested before join, so a line with both options hosts.
    if (const char* pHost = strstr(pLine, OPTION_HOST))
    {
        *ppRecord = MakeHostRecord(pHost, name);
        *pnMode = MODE_MCREATEGAME;
        return true;
    }
    if (const char* pJoin = strstr(pLine, OPTION_JOIN))
    {
        *ppRecord = MakeJoinRecord(pJoin, name);
        *pnMode = MODE_MCONN;
        return true;
    }
    // A line with only a name or a step count also ends here, since neither selects a mode.
    LOG_Message(200, "The cmd line '%s' is invalid.\n%s", pLine, GAME_COMMAND_LINE_USAGE);
    return false;
}
