/*
 * Runs command lines through GAME_ParseCommandLine and checks the mode it picks and the record it
 * returns, whose payload class depends on that mode. Tables hold the accepted lines with their
 * expected fields, and the tests walk through them. The caller owns a returned record, so the
 * tests hold it in a unique_ptr or delete it. A refused line must leave both outputs as they were
 * and put its message in the log, which has to be closed before the test reads it back.
 */
#include "shell/CommandLine.h"
#include "foundation/Log.h"
#include "shell/DDInterModeData.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiCreateGameInfo.h"
#include "shell/NetBattleStartInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A string object makes EXPECT_EQ compare the text and not the addresses. It reads up to the first
// zero unit, so the field must be terminated.
std::u16string Wide(const WCHAR* pText)
{
    return std::u16string(pText);
}

struct SCommandLineCase
{
    const char* pLine;
    int nMode;
    const char16_t* pName;
    const char16_t* pAddress; // join only
    const char16_t* pPort;
};

// A host option wins over a join option in either order, even when it is stuck to the port as in
// 80-host. Ports are digits up to the first other character, cut to nine: 80-1 gives 80 and x80
// gives nothing. A join address is cut to twenty characters, and one with letters comes out empty
// while its port is kept. The byte F6 in a name becomes the unit 00F6.
const SCommandLineCase VALID_LINES[] = {
    {"", MODE_LOGO, u"", u"", u""},
    {"-host 2400 -playersName \"Anna\"", MODE_MCREATEGAME, u"Anna", u"", u"2400"},
    {"-playersName \"Bertrand\" -join 10.0.0.5:2302", MODE_MCONN, u"Bertrand", u"10.0.0.5", u"2302"},
    {"-join 10.0.0.5", MODE_MCONN, u"", u"10.0.0.5", u""},
    {"-join 10.0.0.5 -playersName \"Cleo\"", MODE_MCONN, u"Cleo", u"10.0.0.5", u""},
    {"-join :2302", MODE_MCONN, u"", u"", u"2302"},
    {"-join", MODE_MCONN, u"", u"", u""},
    {"-join host.example:77", MODE_MCONN, u"", u"", u"77"},
    {"-join 192.168.100.200.1.2.3.4.5.6:1", MODE_MCONN, u"", u"192.168.100.200.1.2.", u"1"},
    {"-join 1.2.3.4:12345678901", MODE_MCONN, u"", u"1.2.3.4", u"123456789"},
    {"-join 1.2.3.4:80-host", MODE_MCREATEGAME, u"", u"", u""},
    {"-host", MODE_MCREATEGAME, u"", u"", u""},
    {"-host -playersName \"Anna\"", MODE_MCREATEGAME, u"Anna", u"", u""},
    {"-host 12345678901234", MODE_MCREATEGAME, u"", u"", u"123456789"},
    {"-host 80-1", MODE_MCREATEGAME, u"", u"", u"80"},
    {"-host x80", MODE_MCREATEGAME, u"", u"", u""},
    {"-join 1.2.3.4 -host 99", MODE_MCREATEGAME, u"", u"", u"99"},
    {"-host 5 -join 1.2.3.4:6", MODE_MCREATEGAME, u"", u"", u"5"},
    // Names: the text between the quotes, cut to ten characters.
    {"-host -playersName \"Maximilianus II\"", MODE_MCREATEGAME, u"Maximilian", u"", u""},
    {"-host -playersName \"0123456789\"", MODE_MCREATEGAME, u"0123456789", u"", u""},
    {"-host -playersName \"Ann", MODE_MCREATEGAME, u"Ann", u"", u""},
    {"-host -playersName Anna", MODE_MCREATEGAME, u"", u"", u""},
    {"-host -playersName \"\"", MODE_MCREATEGAME, u"", u"", u""},
    {"-host -playersName \"J\xF6rg\"", MODE_MCREATEGAME, u"J\u00F6rg", u"", u""},
};

TEST(CommandLine, ValidFormsGiveTheModeAndItsPayload)
{
    for (const SCommandLineCase& c : VALID_LINES)
    {
        SCOPED_TRACE(c.pLine);
        CDDInterModeData* pRecord = nullptr;
        int nMode = -1;
        ASSERT_TRUE(GAME_ParseCommandLine(c.pLine, &pRecord, &nMode));
        // Ownership is taken before the first check that can end the test early, so such an exit
        // doesn't leak the record.
        std::unique_ptr<CDDInterModeData> record(pRecord);
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(nMode, c.nMode);
        // The chosen mode travels through the separate output; the record's own next mode stays 0.
        EXPECT_EQ(pRecord->m_nNextMode, 0);
        if (c.nMode == MODE_LOGO)
        {
            EXPECT_EQ(pRecord->m_pData, nullptr);
            continue;
        }
        if (c.nMode == MODE_MCREATEGAME)
        {
            // The cast gives null for a missing payload or one of another class, and the assertion
            // then ends the test before the fields are read.
            auto* pInfo = dynamic_cast<CMultiCreateGameInfo*>(pRecord->m_pData);
            ASSERT_NE(pInfo, nullptr);
            EXPECT_EQ(Wide(pInfo->m_szPlayerName), c.pName);
            EXPECT_EQ(Wide(pInfo->m_szPort), c.pPort);
            continue;
        }
        auto* pInfo = dynamic_cast<CMultiConnectGameInfo*>(pRecord->m_pData);
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(Wide(pInfo->m_szPlayerName), c.pName);
        EXPECT_EQ(Wide(pInfo->m_szHostIP), c.pAddress);
        EXPECT_EQ(Wide(pInfo->m_szPort), c.pPort);
        // This is the element behind the longest address, so it must be zero even when twenty
        // characters were kept.
        EXPECT_EQ(pInfo->m_szHostIP[MULTI_HOST_IP_CHARS], 0);
    }
}

TEST(CommandLine, OtherLinesAreRefusedWithTheUsageText)
{
    CTempFolder folder;
    // A single space is refused although the empty line is valid. Options are case-sensitive, and
    // a name without a host or join option is not enough.
    const char* refused[] = {" ", "   ", "-playersName \"Anna\"", "-HOST", "-Join 1.2.3.4", "host", "-hst 1", "x"};
    for (const char* pLine : refused)
    {
        ASSERT_EQ(LOG_Open("result.txt"), S_OK);
        // A marker that is compared but not dereferenced. Starting from null would not tell an
        // untouched output from one that was set to null.
        CDDInterModeData* pRecord = reinterpret_cast<CDDInterModeData*>(0x1);
        int nMode = 77;
        EXPECT_FALSE(GAME_ParseCommandLine(pLine, &pRecord, &nMode)) << pLine;
        EXPECT_EQ(pRecord, reinterpret_cast<CDDInterModeData*>(0x1)) << "nothing returned";
        EXPECT_EQ(nMode, 77);
        LOG_Close();
        EXPECT_EQ(folder.ReadBytes("result.txt"),
                  "The cmd line '" + std::string(pLine) + "' is invalid.\n" + GAME_COMMAND_LINE_USAGE);
    }
    // The loop compares the log with the constant itself, so a changed usage text would pass
    // there; here its wording is pinned.
    EXPECT_STREQ(GAME_COMMAND_LINE_USAGE,
                 "Valid Parameters:\n\t-host [port number to host on]\n\t-playersName \"name\" (quotes required)\n"
                 "\t-join [ip address of hosted game(s)][:port number of hosted game(s) (note the colon at the start "
                 "of the port number)]\n");
}

TEST(CommandLine, ANullLineIsEmptyAndMissingOutputsAreRefused)
{
    CDDInterModeData* pRecord = nullptr;
    int nMode = 0;
    ASSERT_TRUE(GAME_ParseCommandLine(nullptr, &pRecord, &nMode));
    EXPECT_EQ(nMode, MODE_LOGO);
    delete pRecord;
    // The line is valid, so the missing output alone causes the refusal.
    EXPECT_FALSE(GAME_ParseCommandLine("-host", nullptr, &nMode));
    EXPECT_FALSE(GAME_ParseCommandLine("-host", &pRecord, nullptr));
}

TEST(CommandLine, PayloadsCopyWithinTheirFields)
{
    CMultiConnectGameInfo from;
    const char16_t* pLong = u"abcdefghijklmnopqrstuvwxyz";
    // The bound is inclusive and fills the terminator's place as well. The copy must therefore
    // stop by length and add its own zero, giving the ten letters a to j.
    for (int i = 0; i <= MULTI_NAME_CHARS; ++i)
        from.m_szPlayerName[i] = pLong[i]; // no terminator inside the field
    MULTI_CopyField(from.m_szHostIP, u"10.0.0.1", MULTI_HOST_IP_CHARS);
    CMultiConnectGameInfo to;
    // An old port in the target shows that copying an empty field clears what was there.
    MULTI_CopyField(to.m_szPort, u"99999", MULTI_PORT_CHARS);
    to.CopyFrom(from);
    EXPECT_EQ(Wide(to.m_szPlayerName), u"abcdefghij");
    EXPECT_EQ(Wide(to.m_szHostIP), u"10.0.0.1");
    EXPECT_EQ(Wide(to.m_szPort), u"");

    CMultiCreateGameInfo host, hostCopy;
    MULTI_CopyField(host.m_szPort, u"1234567890123", MULTI_PORT_CHARS);
    hostCopy.CopyFrom(host);
    EXPECT_EQ(Wide(hostCopy.m_szPort), u"123456789");

    CDDInterModeData record;
    record.m_pData = new CMultiCreateGameInfo;
    // TakeData hands the payload over and nulls the record's pointer, so the unique_ptr becomes
    // its one owner.
    std::unique_ptr<CDDInterModeDataObj> taken(record.TakeData());
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(record.m_pData, nullptr);
}
} // namespace

namespace
{
// The expected start record of one line. The separate flag tells a line without a seed from one
// that gives seed 0, and -1 steps means that no step count was given.
struct SNetBattleCase
{
    const char* pLine;
    bool bHost;
    const char* pAddress;
    DWORD nPort;
    const char* pSetup;
    bool bSeedGiven;
    DWORD dwSeed;
    int32_t nEndAfterSteps;
    bool bQuit;
};

// A host may give a port alone or an IPv4 number with it, and port 0 is accepted; joining needs an
// address and a port. The options may come before or after -netbattle, the seed reaches the
// largest unsigned 32-bit number, and quotes keep a path with spaces together.
const SNetBattleCase NET_BATTLE_LINES[] = {
    {"-netbattle host 2400 a.bts", true, "", 2400, "a.bts", false, 0, -1, false},
    {"-netbattle host 127.0.0.1:0 \"data\\bttl3d\\setups\\field duel.bts\" -battleSeed 5757 -battleSteps 100 "
     "-quitAfterBattle",
     true, "127.0.0.1", 0, "data\\bttl3d\\setups\\field duel.bts", true, 5757, 100, true},
    {"-quitAfterBattle -battleSeed 4294967295 -netbattle join host.example:65535 s.bts", false, "host.example", 65535,
     "s.bts", true, 4294967295u, -1, true},
    // The set-up file's path may hold the other options' texts.
    {"-netbattle join 10.0.0.5:2302 \"-host -join.bts\"", false, "10.0.0.5", 2302, "-host -join.bts", false, 0, -1,
     false},
};

// Each line with what makes it wrong.
const char* const REFUSED_NET_BATTLE_LINES[] = {
    "-netbattle",
    "-netbattle host 2400",
    "-netbattle serve 2400 a.bts",
    "-netbattle join 2400 a.bts",              // no address
    "-netbattle join :2400 a.bts",             // empty address
    "-netbattle join 10.0.0.5:0 a.bts",        // no port to join
    "-netbattle host 65536 a.bts",             // beyond the ports
    "-netbattle host 99999999999999 a.bts",    // a number that would overflow
    "-netbattle host -1 a.bts",                // not digits
    "-netbattle host localhost:80 a.bts",      // a host listens on a number
    "-netbattle host 1.2.3.256:80 a.bts",      // not an IPv4 number
    "-netbattle join a;b:80 a.bts",            // no address has ';'
    "-netbattle host 80 \"\"",                 // no set-up file
    "-netbattle host 80 a.bts -battleSeed",    // a seed without its number
    "-netbattle host 80 a.bts -battleSeed x1", // not a number
    "-netbattle host 80 a.bts -battleSteps 0", // no steps at all
    "-netbattle host 80 a.bts -battleSteps 10000001",
};
} // namespace

TEST(CommandLine, ANetworkBattleGoesToTheBattleScreenWithItsStartRecord)
{
    for (const SNetBattleCase& c : NET_BATTLE_LINES)
    {
        SCOPED_TRACE(c.pLine);
        CDDInterModeData* pRecord = nullptr;
        int nMode = -1;
        ASSERT_TRUE(GAME_ParseCommandLine(c.pLine, &pRecord, &nMode));
        std::unique_ptr<CDDInterModeData> record(pRecord);
        EXPECT_EQ(nMode, MODE_BTTL3D);
        // The battle screen has a payload class of its own, so a line parsed as an ordinary host
        // or join would give null here.
        auto* pInfo = dynamic_cast<CNetBattleStartInfo*>(pRecord->m_pData);
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(pInfo->m_bHost, c.bHost);
        EXPECT_EQ(pInfo->m_strAddress, c.pAddress);
        EXPECT_EQ(pInfo->m_nPort, c.nPort);
        EXPECT_EQ(pInfo->m_strSetupFile, c.pSetup);
        EXPECT_EQ(pInfo->m_bSeedGiven, c.bSeedGiven);
        EXPECT_EQ(pInfo->m_dwSeed, c.dwSeed);
        EXPECT_EQ(pInfo->m_nEndAfterSteps, c.nEndAfterSteps);
        EXPECT_EQ(pInfo->m_bQuitAfterBattle, c.bQuit);
    }
}

TEST(CommandLine, AWrongNetworkBattleLineIsRefusedWithItsReason)
{
    CTempFolder folder;
    for (const char* pLine : REFUSED_NET_BATTLE_LINES)
    {
        ASSERT_EQ(LOG_Open("result.txt"), S_OK);
        CDDInterModeData* pRecord = nullptr;
        int nMode = 77;
        EXPECT_FALSE(GAME_ParseCommandLine(pLine, &pRecord, &nMode)) << pLine;
        EXPECT_EQ(pRecord, nullptr);
        EXPECT_EQ(nMode, 77);
        LOG_Close();
        const std::string log = folder.ReadBytes("result.txt");
        // A reverse search from position 0 can match only at the very start, so this checks a
        // prefix. The colon is followed by the particular reason, which is not compared; the next
        // check wants the usage text somewhere in the log.
        EXPECT_EQ(log.rfind("The cmd line '" + std::string(pLine) + "' is invalid: ", 0), 0u) << log;
        EXPECT_NE(log.find(GAME_NETBATTLE_USAGE), std::string::npos);
    }
}
