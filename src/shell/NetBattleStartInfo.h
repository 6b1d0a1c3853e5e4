// A network battle started from the command line, without the lobby: both players' programs are
// given the same set-up file (and seed); one hosts, the other joins, and both go straight to the
// battle screen. Line:
//     -netbattle host [<address>:]<port> <set-up file>   (port 0: a free one, logged)
//     -netbattle join <address>:<port> <set-up file>
// with, anywhere on the line, "-battleSeed <n>" (the set-up's own seed without it), "-battleSteps
// <n>" (the player ends the battle after that many steps, as with the end button) and
// "-quitAfterBattle" (the program ends with the battle instead of going on to the next screen).
// A set-up file with blanks in its path is given in quotes.
#pragma once

#include "shell/DDInterModeData.h"

#include <string>

class CNetBattleStartInfo : public CDDInterModeDataObj
{
public:
    static constexpr const char* OPTION = "-netbattle";
    static constexpr size_t MAX_ADDRESS_CHARS = 64;
    static constexpr size_t MAX_PATH_CHARS = 259;
    static constexpr int32_t MAX_END_STEPS = 10000000;

    // Reads the options from a line that holds OPTION. False, with the reason in strWhy, on a
    // missing or malformed part; the record is then left as it was.
    bool ParseCommandLine(const char* pLine, std::string& strWhy);

    bool m_bHost = false;
    // The host's address to join, or the address the host listens on (empty: every address).
    std::string m_strAddress;
    DWORD m_nPort = 0;
    std::string m_strSetupFile;
    bool m_bSeedGiven = false;
    DWORD m_dwSeed = 0;
    // The steps after which the player ends the battle; -1: he does not.
    int32_t m_nEndAfterSteps = -1;
    bool m_bQuitAfterBattle = false;
};
