// The armies' flag textures by edition without a window: the clans' camp flags with their
// fallbacks (the flag numbered after the nation's flag, the army slot's colour flag, the last
// flag), the mission enemies' flags, and which of them each edition's armies carry.
#include "battle/BattleFlagTextures.h"
#include "nations/Nation.h"
#include "nations/NationList.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace BTTL3D;

// A tree holding exactly the files given (paths under the edition's root), remembering each test.
struct SFakeTree
{
    // Paths are compared as exact strings, so a different letter case or slash counts as a missing
    // file. The tests build the paths with Jpg to match what the look-up asks for.
    std::set<std::string> files;
    // Hits and misses are both recorded, in call order, so a test can check which paths were
    // tried, in what order, and that nothing was asked at all.
    std::vector<std::string> asked;
    FEditionFileTest Test()
    {
        // The callable captures the tree by pointer, so the tree must outlive every setup that
        // holds it. In return, files added or cleared later take effect without making a new
        // setup.
        return [this](const std::string& relative)
        {
            asked.push_back(relative);
            return files.count(relative) != 0;
        };
    }
};

// The campaign's nations: ids with their flag numbers.
class CFakeNations
{
public:
    void Add(int32_t nID, int32_t nFlag)
    {
        // The list gets a raw pointer while m_owned keeps the nation. Each nation has its own heap
        // allocation, so its address stays the same when the vector grows.
        m_owned.push_back(std::make_unique<CNation>());
        m_owned.back()->m_nID = nID;
        m_owned.back()->m_nNationFlagID = nFlag;
        m_list.Add(m_owned.back().get());
    }
    const CNationList& List() const { return m_list; }

private:
    // Declared before m_list so that it is destroyed after it: the list's pointers stay valid for
    // as long as the list lives.
    std::vector<std::unique_ptr<CNation>> m_owned;
    CNationList m_list;
};

// Nations may be null, which stands for a battle without campaign data. The slots keep their
// defaults, so a test of the colour fallback has to fill them itself.
SFlagSetup CirnSetup(SFakeTree& tree, const CNationList* pNations)
{
    SFlagSetup setup;
    setup.eEdition = EDITION_CIRN;
    setup.pNations = pNations;
    setup.exists = tree.Test();
    return setup;
}

std::string Jpg(const std::string& base)
{
    // The look-up asks with the folder but returns the bare file name, so results are compared
    // with base + ".jpg" and recorded questions with Jpg(base).
    return "Terrain\\" + base + ".jpg";
}
} // namespace

TEST(BattleFlagTextures, TheCirnClansOfTheTableHaveTheirOwnCampFlagsWhenTheFilesAreThere)
{
    // The position is the nation id minus one: nation 1 expects BASES[0] and nation 13 expects
    // BASES[12]. Reordering the names changes which clan is expected to own which flag.
    const char* const BASES[13] = {"MeshTex_clan_Vrass_Tembrel_campFlag", "MeshTex_clan_Drath_Drath_campFlag",
                                   "MeshTex_clan_Horsk_Vemm_campFlag",    "MeshTex_clan_Olbrek_Temmar_campFlag",
                                   "MeshTex_clan_Gurrek_Pauv_campFlag",   "MeshTex_clan_Vrass_Kolmin_campFlag",
                                   "MeshTex_clan_Fesk_Borvil_campFlag",   "MeshTex_clan_Vrass_Orbek_campFlag",
                                   "MeshTex_clan_Gurrek_Bromm_campFlag",  "MeshTex_clan_HennOrvic_campFlag",
                                   "MeshTex_clan_Irrin_Venk_campFlag",    "MeshTex_clan_Ostrel_Druv_campFlag",
                                   "MeshTex_clan_Harth_Kestil_campFlag"};
    SFakeTree tree;
    for (const char* pBase : BASES)
        tree.files.insert(Jpg(pBase));
    // No nation list is given, which shows that clans of the table are named from their id alone.
    const SFlagSetup setup = CirnSetup(tree, nullptr);
    for (int32_t nNation = 1; nNation <= 13; ++nNation)
        EXPECT_EQ(GetClanCampFlagTexture(setup, nNation), std::string(BASES[nNation - 1]) + ".jpg") << nNation;
    // The file was looked for under the edition's terrain folder.
    ASSERT_FALSE(tree.asked.empty());
    EXPECT_EQ(tree.asked.front(), Jpg(BASES[0]));
}

TEST(BattleFlagTextures, ACirnClanOutsideTheTableIsNamedAfterItsNationsFlagNumber)
{
    CFakeNations nations;
    // The flag numbers sit on both sides of each digit boundary: 0, 7 and 9 need two leading
    // zeros, 10, 42 and 99 need one, 100 and 123 need none. Each nation has its own number, so a
    // mix-up of nations shows.
    nations.Add(20, 7);
    nations.Add(21, 42);
    nations.Add(22, 123);
    nations.Add(23, 0);
    nations.Add(24, 9);
    nations.Add(25, 10);
    nations.Add(26, 99);
    nations.Add(27, 100);
    const struct
    {
        int32_t nNation;
        const char* szBase;
    } cases[] = {
        {20, "MeshTex_clan_007_campFlag"},
        {21, "MeshTex_clan_042_campFlag"},
        {22, "MeshTex_clan_123_campFlag"},
        {23, "MeshTex_clan_000_campFlag"},
        {24, "MeshTex_clan_009_campFlag"},
        {25, "MeshTex_clan_010_campFlag"},
        {26, "MeshTex_clan_099_campFlag"},
        {27, "MeshTex_clan_100_campFlag"},
        // A nation the campaign does not hold, and the ids next to the table.
        {30, "MeshTex_clan_-1_campFlag"},
        {0, "MeshTex_clan_-1_campFlag"},
        {14, "MeshTex_clan_-1_campFlag"},
    };
    for (const auto& c : cases)
    {
        // Each case gets a fresh tree holding just the expected file. Any other name would miss,
        // fall back to a colour or to the last flag, and fail the comparison.
        SFakeTree tree;
        tree.files.insert(Jpg(c.szBase));
        EXPECT_EQ(GetClanCampFlagTexture(CirnSetup(tree, &nations.List()), c.nNation), std::string(c.szBase) + ".jpg")
            << c.nNation;
    }
    // Without campaign data, or with an empty nation list, no nation is found.
    SFakeTree tree;
    // A nation that is not found counts as flag number -1, which is written as it is and not
    // padded to three characters.
    tree.files.insert(Jpg("MeshTex_clan_-1_campFlag"));
    CNationList empty;
    EXPECT_EQ(GetClanCampFlagTexture(CirnSetup(tree, nullptr), 20), "MeshTex_clan_-1_campFlag.jpg");
    EXPECT_EQ(GetClanCampFlagTexture(CirnSetup(tree, &empty), 20), "MeshTex_clan_-1_campFlag.jpg");
}

TEST(BattleFlagTextures, AMissingCirnClanFlagFallsBackToItsSlotsColourThenToTheLastFlag)
{
    CFakeNations nations;
    nations.Add(20, 7);
    SFakeTree tree;
    tree.files = {Jpg("MeshTex_clan_Blue_campFlag"), Jpg("MeshTex_clan_Red_campFlag")};
    SFlagSetup setup = CirnSetup(tree, &nations.List());
    // Slots 1 and 3 hold nation 20; the last of them gives the colour (4: blue).
    setup.slots[0] = {2, 6};
    // A slot is a pair of nation id and colour number. Nation 20 stands in two slots with
    // different colours, so the result tells which slot wins: colour 1 from slot 1 would not give
    // the blue flag.
    setup.slots[1] = {20, 1};
    setup.slots[3] = {20, 4};
    EXPECT_EQ(GetClanCampFlagTexture(setup, 20), "MeshTex_clan_Blue_campFlag.jpg");
    // The recorded questions pin the order: first the clan's own file, then the colour of its
    // slot, and nothing after the hit.
    EXPECT_EQ(tree.asked,
              (std::vector<std::string>{Jpg("MeshTex_clan_007_campFlag"), Jpg("MeshTex_clan_Blue_campFlag")}));
    // A clan of the table whose file is missing falls back the same way (slot 0: pink, not there).
    EXPECT_EQ(GetClanCampFlagTexture(setup, 2), "MeshTex_clan_Ossrel_campFlag.jpg");
    // No slot holds the nation: red.
    EXPECT_EQ(GetClanCampFlagTexture(setup, 5), "MeshTex_clan_Red_campFlag.jpg");
    // Neither file there: the last flag, taken without a test.
    tree.files.clear();
    // The record has grown with every call so far and must be emptied, or the count of two below
    // would include the earlier look-ups.
    tree.asked.clear();
    EXPECT_EQ(GetClanCampFlagTexture(setup, 20), "MeshTex_clan_Ossrel_campFlag.jpg");
    EXPECT_EQ(tree.asked.size(), 2u);
}

TEST(BattleFlagTextures, TheOtherEditionsClanTablesNeedNoFile)
{
    // The tree stays empty, yet the names still come back, and the check after the loop confirms
    // that no file was asked for. The extensions differ in letter case from entry to entry and are
    // compared exactly.
    SFakeTree tree;
    SFlagSetup setup;
    setup.exists = tree.Test();
    const struct
    {
        EEdition eEdition;
        int32_t nNation;
        const char* szTexture;
    } cases[] = {
        {EDITION_BEXA, 1, "MeshTex_clan_Vrass_Tembrel_campFlag.JPG"},
        {EDITION_DOLV, 3, "MeshTex_clan_Horsk_Vemm_campFlag.jpg"},
        {EDITION_DOLV, 13, "MeshTex_clan_Harth_Kestil_campFlag.JPG"},
        {EDITION_BEXA, 14, "MeshTex_NewFlag_Yellow.bmp"},
        {EDITION_DOLV, 0, "MeshTex_NewFlag_Yellow.bmp"},
        {EDITION_YARV, 1, "MeshTex_clan_Vrass_Tembrel_campflag.bmp"},
        {EDITION_YARV, 2, "MeshTex_clan_Gurrek_Pauv_campFlag.bmp"},
        {EDITION_YARV, 8, "MeshTex_clan_Drahth_Drahth_campFlag.BMP"},
        {EDITION_YARV, 9, "MeshTex_NewFlag_Yellow.bmp"},
        {EDITION_JUSK, 1, ""},
    };
    for (const auto& c : cases)
    {
        setup.eEdition = c.eEdition;
        EXPECT_EQ(GetClanCampFlagTexture(setup, c.nNation), c.szTexture) << c.eEdition << " " << c.nNation;
    }
    EXPECT_TRUE(tree.asked.empty());
}

TEST(BattleFlagTextures, MissionEnemiesHaveTheirMissionsFlag)
{
    // Missions 2 to 30 have numbered flags, and mission 1 shares the yellow one with every number
    // tried outside the range. The extension of mission 2 is in lower case, unlike the later ones
    // checked here.
    EXPECT_EQ(GetMissionCampFlagTexture(1), "MeshTex_NewFlag_Yellow.bmp");
    EXPECT_EQ(GetMissionCampFlagTexture(2), "MeshTex_mission2_campFlag.bmp");
    EXPECT_EQ(GetMissionCampFlagTexture(3), "MeshTex_mission3_campFlag.BMP");
    EXPECT_EQ(GetMissionCampFlagTexture(17), "MeshTex_mission17_campFlag.BMP");
    EXPECT_EQ(GetMissionCampFlagTexture(30), "MeshTex_mission30_campFlag.BMP");
    for (int32_t nOther : {0, -1, 31, 1000})
        EXPECT_EQ(GetMissionCampFlagTexture(nOther), "MeshTex_NewFlag_Yellow.bmp") << nOther;
}

TEST(BattleFlagTextures, EachEditionDressesItsArmiesInItsOwnFlags)
{
    SFakeTree tree;
    // The Cirn edition tests for the clan's file before using it, so nation 3's flag has to be in
    // the tree for the first and last rows to name it.
    tree.files.insert(Jpg("MeshTex_clan_Horsk_Vemm_campFlag"));
    SFlagSetup setup;
    setup.exists = tree.Test();
    SArmyFlagFacts facts;
    facts.nNationID = 3;
    facts.nArmyNationID = 3;
    // The family name appears in the big flags of the Bexa and Jusk rows, where flag index 0 gives
    // the ending 1 and index 1 the ending 2.
    facts.strFamily = "Hesk";
    facts.nMission = 12;
    const struct
    {
        EEdition eEdition;
        bool bMission;
        bool bEnemy;
        const char* szFlag0;
        const char* szFlag1;
    } cases[] = {
        {EDITION_CIRN, false, false, "MeshTex_clan_Horsk_Vemm_campFlag.jpg", "MeshTex_clan_Horsk_Vemm_campFlag.jpg"},
        {EDITION_DOLV, false, false, "MeshTex_clan_Horsk_Vemm_campFlag.jpg", "MeshTex_clan_Horsk_Vemm_campFlag.jpg"},
        {EDITION_BEXA, false, false, "MeshTex_FlagBig1_Hesk1.bmp", "MeshTex_FlagBig1_Hesk2.bmp"},
        {EDITION_JUSK, false, false, "MeshTex_FlagBig1_Hesk1.bmp", "MeshTex_FlagBig1_Hesk2.bmp"},
        {EDITION_YARV, false, false, "MeshTex_clan_Horsk_Vemm_campFlag.BMP", "MeshTex_clan_Horsk_Vemm_campFlag.BMP"},
        {EDITION_YARV, true, true, "MeshTex_mission12_campFlag.BMP", "MeshTex_mission12_campFlag.BMP"},
        {EDITION_YARV, true, false, "MeshTex_campflag_vrass_dembrel.bmp", "MeshTex_campflag_vrass_dembrel.bmp"},
        // Outside the edition with missions a mission's flags change nothing.
        {EDITION_CIRN, true, true, "MeshTex_clan_Horsk_Vemm_campFlag.jpg", "MeshTex_clan_Horsk_Vemm_campFlag.jpg"},
    };
    for (const auto& c : cases)
    {
        setup.eEdition = c.eEdition;
        facts.bMissionBattle = c.bMission;
        facts.bPlayersEnemy = c.bEnemy;
        EXPECT_EQ(GetArmyFlagTexture(setup, facts, 0), c.szFlag0) << c.eEdition << " " << c.bMission << c.bEnemy;
        EXPECT_EQ(GetArmyFlagTexture(setup, facts, 1), c.szFlag1) << c.eEdition << " " << c.bMission << c.bEnemy;
    }
}

TEST(BattleFlagTextures, TheBexaArmyOfNationSevenCarriesItsOwnBannerWhenTheCampaignSaysSo)
{
    SFlagSetup setup;
    setup.eEdition = EDITION_BEXA;
    // The family is left at its default, which is why the ordinary banners below carry the name
    // Varosa.
    SArmyFlagFacts facts;
    facts.nArmyNationID = 7;
    // The own banner needs three things together: the Bexa edition, army nation 7 and this
    // campaign flag. The steps below take them away one at a time. Flag 1 stays the family's even
    // when all three hold.
    facts.dwCampaignFlags = CAMPAIGN_FLAG_OWN_BANNER;
    EXPECT_EQ(GetArmyFlagTexture(setup, facts, 0), "MeshTex_FlagBig1_Olbrek_Drav.BMP");
    EXPECT_EQ(GetArmyFlagTexture(setup, facts, 1), "MeshTex_FlagBig1_Varosa2.bmp");
    facts.dwCampaignFlags = 0;
    EXPECT_EQ(GetArmyFlagTexture(setup, facts, 0), "MeshTex_FlagBig1_Varosa1.bmp");
    facts.dwCampaignFlags = CAMPAIGN_FLAG_OWN_BANNER;
    facts.nArmyNationID = 6;
    EXPECT_EQ(GetArmyFlagTexture(setup, facts, 0), "MeshTex_FlagBig1_Varosa1.bmp");
    // The edition without a flag has no own banner.
    setup.eEdition = EDITION_JUSK;
    facts.nArmyNationID = 7;
    EXPECT_EQ(GetArmyFlagTexture(setup, facts, 0), "MeshTex_FlagBig1_Varosa1.bmp");
}

TEST(BattleFlagTextures, TheFlagsFamilyIsTheRulersElseTheNetworkNationsElseTheDefault)
{
    // A ruler's family wins in both rows, network or not. Without one, a set second argument gives
    // the default family even in a network battle; with it cleared, the network switch decides
    // between the clan name of the nation id and the default.
    EXPECT_EQ(GetFlagFamily("Brant", true, false, 3), "Brant");
    EXPECT_EQ(GetFlagFamily("Brant", true, true, 3), "Brant");
    EXPECT_EQ(GetFlagFamily(nullptr, true, true, 3), "Varosa") << "a nation without a ruler";
    EXPECT_EQ(GetFlagFamily(nullptr, false, true, 9), CNation::GetDefaultClanName(9));
    EXPECT_EQ(GetFlagFamily(nullptr, false, false, 9), "Varosa");
}
