/*
 * Parses the command line of a network battle into a record of role, address, port, set-up file
 * and options. The line is split into words once; the three words after the option are then taken
 * by position, while the seed, step and quit options are looked for among all the words. Parsed
 * values first go into locals, and the members are assigned only after the last check has passed.
 * The helpers that can refuse a value for a reason of their own put it in strWhy, and the first
 * refusal ends the parsing.
 */
#include "shell/NetBattleStartInfo.h"

#include <cstring>
#include <vector>

namespace
{
constexpr const char* OPTION_SEED = "-battleSeed";
constexpr const char* OPTION_STEPS = "-battleSteps";
constexpr const char* OPTION_QUIT = "-quitAfterBattle";
constexpr DWORD MAX_PORT = 65535;

// The line's words: runs of characters between blanks; a quoted word runs to its closing quote
// (or the end of the line) and may hold blanks.
std::vector<std::string> SplitWords(const char* pLine)
{
    std::vector<std::string> words;
    const char* p = pLine;
    while (*p)
    {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            break;
        std::string word;
        // Quotes count only at the start of a word: a"b c" is split at the blank and keeps its
        // quote marks. An empty pair of quotes gives an empty word, which still takes up its
        // position.
        if (*p == '"')
        {
            for (++p; *p && *p != '"'; ++p)
                word += *p;
            if (*p == '"')
                ++p;
        }
        else
            for (; *p && *p != ' ' && *p != '\t'; ++p)
                word += *p;
        words.push_back(word);
    }
    return words;
}

// A whole number of decimal digits only, at most nMax.
bool ParseNumber(const std::string& text, unsigned long long nMax, unsigned long long& nValue)
{
    // Ten digits hold the largest limit passed in, 4294967295, and keep the sum far below the
    // 64-bit range. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10)
        return false;
    // From here on a refused text may leave a partial or too large number in nValue, so it counts
    // only after a true result.
    nValue = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        nValue = nValue * 10 + static_cast<unsigned long long>(c - '0');
    }
    return nValue <= nMax;
}

bool IsAddressChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
}

// Four numbers of 0 to 255 joined by dots: what a host can listen on.
bool IsDottedAddress(const std::string& text)
{
    size_t nStart = 0;
    for (int nPart = 0; nPart < 4; ++nPart)
    {
        // The last part runs to the end of the text, so a fifth number is refused by the digit
        // check: in 1.2.3.4.5 the last part is "4.5".
        const size_t nDot = nPart < 3 ? text.find('.', nStart) : text.size();
        unsigned long long nValue = 0;
        if (nDot == std::string::npos || nDot - nStart > 3 ||
            !ParseNumber(text.substr(nStart, nDot - nStart), 255, nValue))
            return false;
        nStart = nDot + 1;
    }
    return true;
}

// "<address>:<port>", or for the host "<port>" alone.
bool ParseAddressAndPort(const std::string& text, bool bHost, std::string& strAddress, DWORD& nPort,
                         std::string& strWhy)
{
    // The last colon divides; an earlier one stays in the address and is refused by the character
    // check below.
    const size_t nColon = text.rfind(':');
    if (nColon == std::string::npos && !bHost)
    {
        strWhy = "the host to join is given as <address>:<port>";
        return false;
    }
    const std::string address = nColon == std::string::npos ? std::string() : text.substr(0, nColon);
    const std::string port = nColon == std::string::npos ? text : text.substr(nColon + 1);
    // For the host "5000" passes with an empty address, but ":5000" is refused: a colon promises
    // an address.
    if ((!bHost || nColon != std::string::npos) && address.empty())
    {
        strWhy = "the address is empty";
        return false;
    }
    if (address.size() > CNetBattleStartInfo::MAX_ADDRESS_CHARS)
    {
        strWhy = "the address is too long";
        return false;
    }
    for (char c : address)
        if (!IsAddressChar(c))
        {
            strWhy = "the address holds a character no address has";
            return false;
        }
    // The joining side may give a host name such as localhost; only the listening side needs the
    // numeric form.
    if (bHost && !address.empty() && !IsDottedAddress(address))
    {
        strWhy = "the host listens on a numeric address (such as 127.0.0.1)";
        return false;
    }
    unsigned long long nValue = 0;
    if (!ParseNumber(port, MAX_PORT, nValue) || (!bHost && nValue == 0))
    {
        strWhy = bHost ? "the port is not a number from 0 to 65535" : "the port is not a number from 1 to 65535";
        return false;
    }
    strAddress = address;
    nPort = static_cast<DWORD>(nValue);
    return true;
}

bool ParseSetupPath(const std::string& text, std::string& strWhy)
{
    if (text.empty() || text.size() > CNetBattleStartInfo::MAX_PATH_CHARS)
    {
        strWhy = "the set-up file's path is empty or too long";
        return false;
    }
    // The cast keeps bytes from 128 up from comparing as negative where char is signed, so
    // accented letters in a path pass.
    for (char c : text)
        if (static_cast<unsigned char>(c) < ' ')
        {
            strWhy = "the set-up file's path holds a control character";
            return false;
        }
    return true;
}

// The value of "<option> <n>" anywhere on the line; true when the option is absent.
bool FindNumberOption(const std::vector<std::string>& words, const char* szOption, unsigned long long nLow,
                      unsigned long long nHigh, bool& bFound, unsigned long long& nValue, std::string& strWhy)
{
    bFound = false;
    // The search goes on after a match, so the last occurrence wins (-battleSteps 5 -battleSteps 9
    // gives 9) and one malformed occurrence refuses the line.
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == szOption)
        {
            bFound = true;
            if (i + 1 >= words.size() || !ParseNumber(words[i + 1], nHigh, nValue) || nValue < nLow)
            {
                strWhy = std::string(szOption) + " needs a number from " + std::to_string(nLow) + " to " +
                         std::to_string(nHigh);
                return false;
            }
        }
    return true;
}
} // namespace

bool CNetBattleStartInfo::ParseCommandLine(const char* pLine, std::string& strWhy)
{
    const std::vector<std::string> words = SplitWords(pLine ? pLine : "");
    size_t nAt = 0;
    while (nAt < words.size() && words[nAt] != OPTION)
        ++nAt;
    // With the option as word 0, four words are needed: 0 + 3 >= 4 is false. When the option is
    // absent, nAt equals the word count and the same test refuses the line.
    if (nAt + 3 >= words.size())
    {
        strWhy = "-netbattle needs a role, an address and a set-up file";
        return false;
    }
    const std::string& role = words[nAt + 1];
    if (role != "host" && role != "join")
    {
        strWhy = "-netbattle's role is host or join";
        return false;
    }
    const bool bHost = role == "host";
    std::string strAddress;
    DWORD nPort = 0;
    if (!ParseAddressAndPort(words[nAt + 2], bHost, strAddress, nPort, strWhy) ||
        !ParseSetupPath(words[nAt + 3], strWhy))
        return false;
    bool bSeed = false, bSteps = false;
    unsigned long long nSeed = 0, nSteps = 0;
    if (!FindNumberOption(words, OPTION_SEED, 0, 0xFFFFFFFFull, bSeed, nSeed, strWhy) ||
        !FindNumberOption(words, OPTION_STEPS, 1, MAX_END_STEPS, bSteps, nSteps, strWhy))
        return false;
    m_bHost = bHost;
    m_strAddress = strAddress;
    m_nPort = nPort;
    m_strSetupFile = words[nAt + 3];
    m_bSeedGiven = bSeed;
    m_dwSeed = static_cast<DWORD>(nSeed);
    m_nEndAfterSteps = bSteps ? static_cast<int32_t>(nSteps) : -1;
    // Cleared first, so a record parsed a second time does not keep the flag of the earlier line.
    m_bQuitAfterBattle = false;
    for (const std::string& word : words)
        m_bQuitAfterBattle = m_bQuitAfterBattle || word == OPTION_QUIT;
    return true;
}
