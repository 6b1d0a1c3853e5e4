/*
 * Verifies how an integer file id turns into a path, a result that depends on three globals: the
 * edition flags, the first-world-map byte and the options record. The CatalogueTest fixture saves
 * those globals, lets a test set them through Use, and puts them back afterwards. Case tables
 * drive the lookups through FILE_GetFileName, while the CatalogueRanges tests call
 * CATALOGUE_Describe with a table named outright and compare whole tables by count and by path.
 * The remaining tests cover how long a returned pointer stays good, what is logged, and opening a
 * file by id.
 */
#include "shell/FileCatalogue.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "shell/FileCatalogueRanges.h"
#include "shell/GameFlags.h"
#include "shell/OptionsInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace
{
// Zero means that no edition flag is set, and FILE_GetFileName then answers from the default
// table.
constexpr DWORD JUSK = 0;
constexpr DWORD YARV = EDITION_FLAG_YARV;
constexpr DWORD BEXA = EDITION_FLAG_BEXA;
constexpr DWORD CIRN = EDITION_FLAG_CIRN;
constexpr DWORD DOLV = EDITION_FLAG_DOLV;

// Sets the program-wide inputs of the catalogue for one test and puts them back afterwards.
class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dwSavedFlags = g_dwEditionFlags;
        m_bSavedFirstWorldMap = g_bFirstWorldMap;
        m_pSavedOptions = g_pOptionsInfo;
        // Lookups read the high-detail setting through this pointer, so a test can change
        // m_options and see the effect at the next call. The record belongs to the fixture, so
        // TearDown must take the pointer away again before the fixture is destroyed.
        g_pOptionsInfo = &m_options;
    }
    void TearDown() override
    {
        // GoogleTest runs this even when an ASSERT ended the test body early, so tests built on
        // the fixture need no clean-up of their own for these globals.
        g_dwEditionFlags = m_dwSavedFlags;
        g_bFirstWorldMap = m_bSavedFirstWorldMap;
        g_pOptionsInfo = m_pSavedOptions;
    }
    // Sets all three inputs at each call: an argument left out goes back to 1 and does not keep
    // its earlier value. The detail setting is written to m_options directly, so this works even
    // while g_pOptionsInfo is null.
    void Use(DWORD dwFlags, BYTE bFirstWorldMap = 1, BYTE bHighDetailUnits = 1)
    {
        g_dwEditionFlags = dwFlags;
        g_bFirstWorldMap = bFirstWorldMap;
        m_options.m_bHighDetailUnits = bHighDetailUnits;
    }

    COptionsInfo m_options;

private:
    DWORD m_dwSavedFlags = 0;
    BYTE m_bSavedFirstWorldMap = 1;
    COptionsInfo* m_pSavedOptions = nullptr;
};

// One lookup: the three inputs given to Use, the id, and the exact path wanted. An empty pExpected
// covers both an unknown id and a known entry without a path; LOG_CASES tells the two apart.
struct SPathCase
{
    DWORD dwFlags;
    BYTE bFirstWorldMap;
    BYTE bHighDetailUnits;
    int nFileId;
    const char* pExpected;
};

// Rows often sit on the first and last id of a numbered range, where a wrong offset shows. In the
// Cirn table saved games run five slots to a profile from 3838: 3887 is 49 further on, 49 / 5 = 9
// and 49 % 5 = 4, hence profile10, slot5, and 3888 starts profile11. The default table's
// formations run nine to a profile from 7: 97 - 7 = 90, and 90 / 9 = 10 gives profile11, clan1.
// The comparison is exact, so upper and lower case count.
const SPathCase PATH_CASES[] = {
    // Cirn: the root folder, numbered, profile, colour and option-pair entries.
    {CIRN, 1, 1, 0, R"(Cirn\data\avi\Ending Victory.avi)"},
    {CIRN, 1, 1, 10006, R"(Cirn\Data\cmn\cmn_data_InputParams.ini)"},
    {CIRN, 1, 1, 2341, R"(Cirn\data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)"},
    {CIRN, 1, 1, 2841, R"(Cirn\data\wrld\CampaignLong\wrld_data_MoveCostTable500.tbl)"},
    {CIRN, 1, 1, 2842, R"(Cirn\images\wrld\CampaignLong\wrld_icon_MiniMapFrame.bmp)"},
    // Every civilization's unit sets, a normal and a high-detail picture each.
    {CIRN, 1, 0, 8951, R"(Cirn\images\bttl\unit sets\Drovaine\bttl_anim_DrovaineGeneralGeneric.bmp)"},
    {CIRN, 1, 1, 7200, R"(Cirn\images\bttl\unit sets\quesmir\bttl_anim_QuesmirMarshallGeneric_High.bmp)"},
    {CIRN, 1, 0, 9296, R"(Cirn\images\bttl\unit sets\Vorsk\bttl_anim_VorskMarshallGeneric.bmp)"},
    {CIRN, 1, 0, 8989, ""},
    {CIRN, 1, 1, 3838, R"(Cirn\data\cmn\profile1\wrld_data_slot1_saved_game.ste)"},
    {CIRN, 1, 1, 3887, R"(Cirn\data\cmn\profile10\wrld_data_slot5_saved_game.ste)"},
    {CIRN, 1, 1, 3888, R"(Cirn\data\cmn\profile11\wrld_data_slot1_saved_game.ste)"},
    {CIRN, 1, 1, 3889, R"(Cirn\data\cmn\profile1\save_game_slot1_info.slt)"},
    {CIRN, 1, 1, 3764, R"(data\cmn\Profile1\wrld_data_LongSaved.gs)"},
    {CIRN, 1, 1, 3776, R"(data\cmn\Profile1\wrld_data_QuesmirAndHalvennaSaved.gs)"},
    {CIRN, 1, 1, 3725, R"(Cirn\data\cmn\cmn_data_CirnDefaultFormationLists.fed)"},
    {CIRN, 1, 1, 3732, R"(Cirn\data\cmn\cmn_data_MultiplayerBattle.per)"},
    {CIRN, 1, 1, 2879, R"(Cirn\images\wrld\wrld_anim_ArmyDotred.bmp)"},
    {CIRN, 1, 1, 2897, R"(Cirn\images\wrld\wrld_anim_ArmyDot.bmp)"},
    {CIRN, 1, 1, 2953, R"(Cirn\images\wrld\wrld_icon_NavyShippale_blue.bmp)"},
    {CIRN, 1, 1, 3480, R"(Cirn\images\wrld\dlgCityMain_btn_ArmyFlag01.bmp)"},
    {CIRN, 1, 1, 3489, R"(Cirn\images\wrld\dlgCityMain_btn_ArmyFlag10.bmp)"},
    {CIRN, 1, 1, 3580, R"(Cirn\images\wrld\dlgCityMain_btn_ArmyFlag101.bmp)"},
    {CIRN, 1, 1, 3681, R"(Cirn\images\wrld\dlgCityMain_btn_NavyFlag101.bmp)"},
    {CIRN, 1, 1, 328, R"(Cirn\images\cmn\portraits\cmn_icon_Portrait0.bmp)"},
    {CIRN, 1, 1, 2329, R"(Cirn\images\cmn\portraits\cmn_icon_Portrait1000Mini.bmp)"},
    {CIRN, 1, 1, 301, R"(Cirn\images\tctc\tctc_anim_UnitDot0.bmp)"},
    {CIRN, 1, 1, 8990, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroHeavyInfantryGeneric_High.bmp)"},
    {CIRN, 1, 0, 8990, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroHeavyInfantryGeneric.bmp)"},
    {CIRN, 1, 0, 9085, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroHeavyInfantryGeneric.bmp)"},
    {CIRN, 1, 0, 9103, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroHeavyInfantryGeneric.bmp)"},
    {CIRN, 1, 0, 9123, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroGeneralGeneric.bmp)"},
    {CIRN, 1, 0, 9316, R"(Cirn\images\bttl\unit sets\WESSVARO\bttl_anim_VarosaHeavyInfantryGeneric.bmp)"},
    {CIRN, 1, 1, 9599, R"(Cirn\data\bttl\unit sets\bttl_data_WessvaroCavalryGeneric_High.isd)"},
    {CIRN, 1, 0, 9599, R"(Cirn\data\bttl\unit sets\bttl_data_WessvaroGeneraGeneric.isd)"},
    {CIRN, 1, 1, 9641, R"(Cirn\data\bttl\unit sets\Wessvaro\bttl_data_DromvelRiflemanrGeneric_High.isd)"},
    {CIRN, 1, 1, 9804, R"(Cirn\data\cmn\fonts\cmn_data_EnglishFontDefault.luf)"},
    {CIRN, 1, 1, 9935, R"(Cirn\images\cmn\fonts\cmn_anim_EnglishFontPortrait.bmp)"},
    {CIRN, 1, 1, 10135, R"(Cirn\images\cmn\cursors\Sword.ani)"},
    {CIRN, 1, 1, 10149, R"(Cirn\images\cmn\cursors\ScrollArrow_bottomright.ani)"},
    {CIRN, 1, 1, 10104, R"(Cirn\images\wrld\dlgBattleReport_HumanWon_CastelBttl_bkgnd.BMP)"},
    {CIRN, 1, 1, 10239, R"(Cirn\images\wrld\event\dlgEvent_bkgnd_FoundSpecialItem)"},
    {CIRN, 1, 1, 10241, R"(Cirn\images\wrld\wrld_btn_Home.BMP)"},
    {CIRN, 1, 1, 7081, R"(Cirn\sound\bttl\effects\bttl_sfx_GateSlam.wav)"},
    {CIRN, 1, 1, 9142, ""},
    {CIRN, 1, 1, 6, ""},
    {CIRN, 1, 1, 3729, R"(Cirn\data\cmn\cmn_saved_multisetup_player_profile.spp)"},
    {CIRN, 1, 1, 2842 + 1, R"(Cirn\images\wrld\wrld_icon_statusareaframe.bmp)"},
    {CIRN, 1, 1, 9835, ""},
    {CIRN, 1, 1, 9936, ""},
    // With the Cirn and Bexa flags both set, the Cirn table answers.
    {CIRN | BEXA, 1, 1, 3725, R"(Cirn\data\cmn\cmn_data_CirnDefaultFormationLists.fed)"},
    {GAME_EDITION_FLAGS, 1, 1, 3, R"(Cirn\data\avi\Intro.avi)"},
    // With the Bexa and Dolv flags both set, the Dolv table answers (the tables are tested Cirn, Dolv,
    // Bexa, Yarv), while a path under the root folder of the edition in force takes Bexa's.
    {BEXA | DOLV, 1, 1, 3725, R"(Dolv\data\cmn\cmn_data_DolvDefaultFormationLists.fed)"},
    {BEXA | DOLV, 1, 1, 2341, R"(Bexa\data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)"},
    // Dolv and Bexa: the same ids under their own roots.
    {DOLV, 1, 1, 3725, R"(Dolv\data\cmn\cmn_data_DolvDefaultFormationLists.fed)"},
    {DOLV, 1, 1, 2341, R"(Dolv\data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)"},
    {BEXA, 1, 1, 215, R"(Bexa\images\wrld\wrld_btn_ok_small.BMP)"},
    {BEXA, 1, 1, 2341, R"(Bexa\data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)"},
    {BEXA, 1, 1, 3725, R"(Bexa\data\cmn\cmn_data_BexaDefaultFormationLists.fed)"},
    // The second Bexa sub-table: the second world map's pictures.
    {BEXA, 0, 1, 215, R"(Bexa\images\wrld2\wrld_btn_ok_small.BMP)"},
    {BEXA, 0, 1, 3723, R"(Bexa\images\wrld2\dlg_bkgnd_default.bmp)"},
    {BEXA, 0, 1, 3457, R"(Bexa\images\wrld2\dlgEngageArmy_bkgnd.bmp)"},
    {BEXA, 0, 1, 10107, R"(Bexa\images\wrld2\dlgBattleReport_HumanLose_LandlBttl_bkgnd.BMP)"},
    {BEXA, 0, 1, 10154, R"(Bexa\images\wrld2\event\dlgEventWithOptions_bkgnd_Choice01.bmp)"},
    {BEXA, 0, 1, 2341, ""},
    {BEXA, 0, 1, 2879, ""},
    {BEXA, 0, 1, 10011, ""},
    // Yarv: a subset under its own root.
    {YARV, 1, 1, 3725, R"(Yarv\data\cmn\cmn_data_YarvDefaultFormationLists.fed)"},
    {YARV, 1, 1, 9351, R"(Yarv\images\bttl\unit sets\Drovaine\bttl_anim_RedSwordmanGeneric_High.bmp)"},
    {YARV, 1, 0, 9343, R"(Yarv\images\bttl\unit sets\Drovaine\bttl_anim_BlueSwordmanGeneric.bmp)"},
    {YARV, 1, 1, 10153, R"(Yarv\data\avi\promotion.mpg)"},
    {YARV, 1, 1, 8990, ""},
    {YARV, 1, 1, 3457, R"(Yarv\images\wrld\dlgEngageArmy_bkgnd.bmp)"},
    {YARV, 1, 1, 2341, ""},
    // The default table: no root folder and its own content.
    {JUSK, 1, 1, 2, R"(data\avi\Orvane Logo.avi)"},
    {JUSK, 1, 1, 4, ""},
    {JUSK, 1, 1, 3732, R"(Yarv\data\cmn\cmn_data_MultiplayerBattle.per)"},
    {JUSK, 1, 1, 3725, R"(data\cmn\cmn_data_DefaultFormationLists.fed)"},
    {JUSK, 1, 1, 6, R"(data\cmn\game_profile_list.gpl)"},
    {JUSK, 1, 1, 7, R"(data\cmn\profile1\customized_army_formation_clan1.frm)"},
    {JUSK, 1, 1, 15, R"(data\cmn\profile1\customized_army_formation_clan9.frm)"},
    {JUSK, 1, 1, 16, R"(data\cmn\profile2\customized_army_formation_clan1.frm)"},
    {JUSK, 1, 1, 97, R"(data\cmn\profile11\customized_army_formation_clan1.frm)"},
    {JUSK, 1, 1, 3787, R"(data\cmn\profile1\wrld_data_slot1_saved_game.gs)"},
    {JUSK, 1, 1, 2341, R"(data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)"},
    {JUSK, 1, 1, 142, R"(images\cmn\dlgoptions_ bkgnd.bmp)"},
    {JUSK, 1, 1, 10007, R"(imgaes\cmn\cmn_anim_exclamation_45.bmp)"},
    {JUSK, 1, 1, 4957, R"(images\bttl\terrain\bttl_icon_FlagBelvaskor1.bmp)"},
    {JUSK, 1, 1, 5032, R"(images\bttl\terrain\bttl_icon_FlagBelvaskor1.bmp)"},
    {JUSK, 1, 1, 5033, ""},
    {JUSK, 1, 1, 3956, ""},
    {JUSK, 1, 1, 5088, R"(images\bttl\terrain\bttl_icon_TreeDead4Shadow.bmp)"},
    {JUSK, 1, 1, 6089, R"(images\bttl\terrain\bttl_icon_TreeDead4ShadowAlpha.bmp)"},
    {JUSK, 1, 1, 5034, ""},
    {JUSK, 1, 1, 7217, R"(images\bttl\unit sets\quesmir\bttl_anim_QuesmirElephantRiderred.bmp)"},
    {JUSK, 1, 1, 7235, R"(images\bttl\unit sets\quesmir\bttl_anim_QuesmirElephantRider.bmp)"},
    {JUSK, 1, 1, 7084, R"(images\bttl\unit sets\quesmir\bttl_anim_QuesmirHeavyInfantryGeneric.bmp)"},
    {JUSK, 1, 1, 8990, R"(images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroHeavyInfantryGeneric.bmp)"},
    {JUSK, 1, 1, 9085, R"(images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroCaptainGeneric.bmp)"},
    {JUSK, 1, 1, 9103, R"(images\bttl\unit sets\WESSVARO\bttl_anim_WessvaroCaptainGeneric.bmp)"},
    {JUSK, 1, 1, 9320, R"(images\bttl\unit sets\WESSVARO\bttl_anim_WESSVAROCaptainGeneric.bmp)"},
    {JUSK, 1, 1, 9641, R"(data\bttl\unit sets\Wessvaro\bttl_data_DROMVELRiflemanrGeneric.isd)"},
    {JUSK, 1, 1, 9343, ""},
    {JUSK, 1, 1, 10122, R"(images\bttl\bttl_anim_Arrow_Firehead.bmp)"},
    {JUSK, 1, 1, 10135, ""},
};

TEST_F(CatalogueTest, PathsOfEveryTable)
{
    for (const SPathCase& c : PATH_CASES)
    {
        // Every row sets all its inputs, so no row depends on the one before it and rows can be
        // added or moved freely.
        Use(c.dwFlags, c.bFirstWorldMap, c.bHighDetailUnits);
        // The rows have no names, so the message carries the inputs. The casts to int matter
        // because a BYTE would be streamed as a character, and the id comes before std::hex so
        // that it prints in decimal.
        EXPECT_STREQ(FILE_GetFileName(c.nFileId), c.pExpected)
            << "id " << c.nFileId << ", flags 0x" << std::hex << c.dwFlags << ", first world map "
            << int(c.bFirstWorldMap) << ", high detail " << int(c.bHighDetailUnits);
    }
}

TEST_F(CatalogueTest, IdsOutsideTheCatalogueAreUnknownInEveryTable)
{
    // Single editions only; PATH_CASES has the rows with several flags set. Five editions, two
    // world-map values and eleven ids make 110 lookups.
    const DWORD editions[] = {JUSK, YARV, BEXA, CIRN, DOLV};
    for (DWORD dwFlags : editions)
        for (BYTE bFirst : {BYTE(0), BYTE(1)})
            for (int nId : {-1, -100, 10242, 65536, INT_MAX, INT_MIN, 7083, 9485, 2330, 2917, 9767})
            {
                Use(dwFlags, bFirst);
                EXPECT_STREQ(FILE_GetFileName(nId), "") << "id " << nId << " flags 0x" << std::hex << dwFlags;
            }
}

// What each table holds, counted: a change to any range shows here.
TEST(CatalogueRanges, RangesFitAndTablesHoldTheirCounts)
{
    std::string problem;
    EXPECT_TRUE(CATALOGUE_CheckRanges(problem)) << problem;

    // Tallies for one table. Shadow entries are kept apart from nPaths and split by whether the
    // entry they are based on has a path. nHighestId stays at -1 if the table knows no id at all.
    struct SCounts
    {
        int nPaths = 0, nEmpty = 0, nShadowsWithBase = 0, nShadowsWithoutBase = 0, nHighestId = -1;
    };
    auto count = [](ECatalogueTable eTable)
    {
        SCounts counts;
        // The loop starts below 0 and runs past 10241, so an entry that strays outside the
        // catalogue changes a count or the highest id.
        for (int nId = -10; nId <= 10300; ++nId)
        {
            SCatalogueEntry entry;
            CATALOGUE_Describe(eTable, nId, entry);
            if (entry.eKind == CATENTRY_UNKNOWN)
                continue;
            // Ids rise through the loop, so the last assignment is the highest known id. It comes
            // before the kinds are told apart, so empty and shadow entries count as known too.
            counts.nHighestId = nId;
            if (entry.eKind == CATENTRY_EMPTY)
                ++counts.nEmpty;
            else if (entry.eKind != CATENTRY_SHADOW)
                ++counts.nPaths;
            else
            {
                // A shadow entry refers to another id of the same table, so that id is described
                // in turn. A base path shorter than four characters, an empty one included, counts
                // as no base.
                SCatalogueEntry base;
                CATALOGUE_Describe(eTable, entry.nShadowBaseId, base);
                // Both arms are int members, so the conditional yields the chosen member itself
                // and the increment lands in it.
                ++(strlen(base.szPath) >= 4 ? counts.nShadowsWithBase : counts.nShadowsWithoutBase);
            }
        }
        return counts;
    };
    struct SExpected
    {
        ECatalogueTable eTable;
        int nPaths, nEmpty, nHighestId;
    };
    // Exact totals, to be changed together with the ranges. An entry that moves from a path to
    // empty lowers nPaths and raises nEmpty by one, so both numbers of its row need changing.
    const SExpected expected[] = {
        // With every civilization's unit sets (2071 pictures and the 8 empty entries after them).
        // And the network army profile, kept in every edition.
        {CATALOGUE_CIRN, 5918, 20, 10241},
        {CATALOGUE_DOLV, 5918, 20, 10241},
        {CATALOGUE_BEXA, 5918, 20, 10241},
        {CATALOGUE_BEXA2, 2949, 20, 10240},
        {CATALOGUE_YARV, 577, 4, 10153},
        // 5965 fixed and formatted paths and the 266 coloured pictures of the Quesmir set.
        {CATALOGUE_DEFAULT, 6231, 993, 10134},
    };
    for (const SExpected& e : expected)
    {
        SCounts counts = count(e.eTable);
        EXPECT_EQ(counts.nPaths, e.nPaths) << "table " << e.eTable;
        EXPECT_EQ(counts.nEmpty, e.nEmpty) << "table " << e.eTable;
        EXPECT_EQ(counts.nHighestId, e.nHighestId) << "table " << e.eTable;
    }
    // Shadow entries are compared for the default table only. They add up to 80 + 1922 = 2002 ids,
    // which are in neither nPaths nor nEmpty.
    SCounts jusk = count(CATALOGUE_DEFAULT);
    EXPECT_EQ(jusk.nShadowsWithBase, 80);
    EXPECT_EQ(jusk.nShadowsWithoutBase, 1922);
}

// Both ends belong to the range; if nFirst is greater than nLast the result is false.
bool IsBetween(int nId, int nFirst, int nLast)
{
    return nId >= nFirst && nId <= nLast;
}

// The default table's paths are the Cirn table's without the root folder, except where the two
// editions ship different files.
bool DefaultDiffersFromCirn(int nId)
{
    // Ids named here are left out of the comparison in EditionTablesAgreeWithEachOther. For
    // example, 3725 has the edition's name inside the file name only in the Cirn table, and 3732
    // keeps a Yarv root in the default table. If another id is given different files in the two
    // tables, it must be added here or that test fails.
    return nId == 3725 || nId == 3732 || IsBetween(nId, 9085, 9103) || IsBetween(nId, 9123, 9141) ||
           IsBetween(nId, 9316, 9341) || IsBetween(nId, 9616, 9641) || IsBetween(nId, 9594, 9601);
}

TEST(CatalogueRanges, EditionTablesAgreeWithEachOther)
{
    DWORD dwSaved = g_dwEditionFlags;
    // Some paths take their root from the flags in force and not from the table asked. Fixing the
    // flags at CIRN gives those paths a Cirn root in the other tables too, which is how the loop
    // below recognises them.
    g_dwEditionFlags = CIRN;
    for (int nId = 0; nId <= 10241; ++nId)
    {
        SCatalogueEntry cirn, dolv, bexa, bexa2, yarv, jusk;
        CATALOGUE_Describe(CATALOGUE_CIRN, nId, cirn);
        CATALOGUE_Describe(CATALOGUE_DOLV, nId, dolv);
        CATALOGUE_Describe(CATALOGUE_BEXA, nId, bexa);
        CATALOGUE_Describe(CATALOGUE_BEXA2, nId, bexa2);
        CATALOGUE_Describe(CATALOGUE_YARV, nId, yarv);
        CATALOGUE_Describe(CATALOGUE_DEFAULT, nId, jusk);
        std::string cirnPath = cirn.szPath;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The root with its backslash is five characters long, hence substr(5). Some Cirn
        // paths have no root, such as 3764 under data\cmn, and for these the whole path is the
        // relative one.
        bool bRooted = cirnPath.rfind("Cirn\\", 0) == 0;
        std::string relative = bRooted ? cirnPath.substr(5) : cirnPath;
        // Puts another edition's root in front only where the Cirn path had one, so rootless and
        // empty paths are expected to be the same in every edition.
        auto under = [&](const char* pRoot) { return (bRooted ? std::string(pRoot) : std::string()) + relative; };

        // The kinds are compared first and for every id, unknown ones included: Dolv and Bexa must
        // know exactly the ids that Cirn knows.
        ASSERT_EQ(dolv.eKind, cirn.eKind) << nId;
        ASSERT_EQ(bexa.eKind, cirn.eKind) << nId;
        // The jump also skips the Yarv, second Bexa and default comparisons for the id. PATH_CASES
        // has rows of its own for 3725 and 2341 in these cases.
        if (nId == 3725 || std::string(dolv.szPath).rfind("Cirn\\", 0) == 0)
            continue; // the edition code in the name; the root folder of the flags in force
        EXPECT_EQ(std::string(dolv.szPath), under("Dolv\\")) << nId;
        EXPECT_EQ(std::string(bexa.szPath), under("Bexa\\")) << nId;
        // Yarv holds only part of the catalogue, so an id it does not know is no mismatch.
        if (yarv.eKind != CATENTRY_UNKNOWN)
        {
            EXPECT_EQ(std::string(yarv.szPath), under("Yarv\\")) << nId;
        }
        // The second Bexa table takes its world pictures from images\wrld2, so ids whose Cirn path
        // lies in images\wrld are left out. Id 215 is one of them, and PATH_CASES checks its wrld2
        // path.
        if (bexa2.eKind != CATENTRY_UNKNOWN && relative.find("images\\wrld\\") != 0)
        {
            EXPECT_EQ(std::string(bexa2.szPath), under("Bexa\\")) << nId;
        }
        // Only ids that both tables know are compared; id 6, for instance, has a path in the
        // default table and is unknown to Cirn. An empty default entry is not excused: if Cirn has
        // a path there, the comparison fails.
        if (cirn.eKind != CATENTRY_UNKNOWN && cirn.eKind != CATENTRY_EMPTY && jusk.eKind != CATENTRY_UNKNOWN &&
            !DefaultDiffersFromCirn(nId))
        {
            EXPECT_EQ(std::string(jusk.szPath), relative) << nId;
        }
    }
    g_dwEditionFlags = dwSaved;
}

TEST_F(CatalogueTest, FormattedPathsLiveUntilTheNextCallOfTheSameTable)
{
    Use(CIRN);
    // This path is formatted into the Cirn table's buffer, so the pointer must be checked before
    // the next lookup in that table.
    const char* pDot = FILE_GetFileName(301);
    EXPECT_STREQ(pDot, R"(Cirn\images\tctc\tctc_anim_UnitDot0.bmp)");
    // The path returned here is fixed text, yet the call still clears the buffer that pDot points
    // into. A caller that needs a path after another lookup must copy it.
    const char* pFixed = FILE_GetFileName(280);
    EXPECT_STREQ(pDot, "") << "every call clears the table's buffer";
    EXPECT_STREQ(pFixed, R"(Cirn\images\tctc\tctc_bkgnd.bmp)");
    // A formatted path refills the buffer, which shows that pFixed does not point into it.
    FILE_GetFileName(2341);
    EXPECT_STREQ(pFixed, R"(Cirn\images\tctc\tctc_bkgnd.bmp)") << "fixed paths are constant text";

    const char* pCirnDot = FILE_GetFileName(302);
    FILE_GetYarvFileName(303);
    EXPECT_STREQ(pCirnDot, R"(Cirn\images\tctc\tctc_anim_UnitDot1.bmp)") << "each table has its own buffer";
}

TEST_F(CatalogueTest, TheHighDetailSettingChoosesAtEveryCall)
{
    Use(CIRN, 1, 1);
    // The results are copied into strings, because a later lookup may overwrite what an earlier
    // pointer refers to and both are compared at the end.
    std::string high = FILE_GetFileName(9351);
    m_options.m_bHighDetailUnits = 0;
    std::string normal = FILE_GetFileName(9351);
    EXPECT_EQ(high, R"(Cirn\images\bttl\unit sets\Drovaine\bttl_anim_RedSwordmanGeneric_High.bmp)");
    EXPECT_EQ(normal, R"(Cirn\images\bttl\unit sets\Drovaine\bttl_anim_RedSwordmanGeneric.bmp)");
    // m_options still says normal detail at this point, so getting the high-detail path shows that
    // a null pointer selects the default and not the last setting. TearDown puts the saved pointer
    // back.
    g_pOptionsInfo = nullptr;
    EXPECT_EQ(std::string(FILE_GetFileName(9351)), high) << "before the options exist, a new record's setting";
}

TEST_F(CatalogueTest, EditionTablesCanBeAskedDirectly)
{
    Use(DOLV);
    // The flags say Dolv, yet this path keeps its Cirn root: asking a table directly bypasses the
    // choice by flags. Only paths built with the root in force, like the one in the next check,
    // follow the flags.
    EXPECT_STREQ(FILE_GetCirnFileName(3), R"(Cirn\data\avi\Intro.avi)");
    EXPECT_STREQ(FILE_GetCirnFileName(2341), R"(Dolv\data\wrld\CampaignLong\wrld_data_MoveCostTable0.tbl)")
        << "the move-cost tables take the root folder of the flags in force";
    EXPECT_STREQ(FILE_GetBexaFileName(4), R"(Bexa\data\avi\mission_mode_movie.avi)");
    EXPECT_STREQ(FILE_GetYarvFileName(1), R"(Yarv\data\avi\Ending Death.avi)");
    EXPECT_STREQ(FILE_GetDolvFileName(10152), R"(Dolv\data\cmn\autosave_tacticInfo.tci)");
}

struct SLogCase
{
    DWORD dwFlags;
    int nFileId;
    const char* pLog; // what reaches a log kept from level 75 on
};

// An id that falls in the unit-set range but in no set of the table gives two lines, the unit-set
// one first, as 8990 does for Yarv. Other unknown ids give one line. Known entries without a path,
// 9142 in Cirn and 3956 in the default table, give none.
const SLogCase LOG_CASES[] = {
    {CIRN, 6, "FILE_GetFileName(6) - Unknown fileid specified\n"},
    {CIRN, 9142, ""},
    {CIRN, 7083, "Unknown unitset specified\nFILE_GetFileName(7083) - Unknown fileid specified\n"},
    {CIRN, 9485, "Unknown unitset specified\nFILE_GetFileName(9485) - Unknown fileid specified\n"},
    {YARV, 8990, "Unknown unitset specified\nFILE_GetFileName(8990) - Unknown fileid specified\n"},
    {BEXA, 7083, "Unknown unitset specified\nFILE_GetFileName(7083) - Unknown fileid specified\n"},
    {DOLV, 9485, "Unknown unitset specified\nFILE_GetFileName(9485) - Unknown fileid specified\n"},
    {JUSK, 7083, "Unknown unitset specified\nFILE_GetFileName(7083) - Unknown fileid specified\n"},
    {JUSK, 9485, "Unknown unitset specified\nFILE_GetFileName(9485) - Unknown fileid specified\n"},
    {JUSK, 3956, ""},
    {JUSK, 5034, "FILE_GetFileName(5034) - Unknown fileid specified\n"},
    {JUSK, -1, "FILE_GetFileName(-1) - Unknown fileid specified\n"},
    {JUSK, 9521, "FILE_GetFileName(9521) - Unknown fileid specified\n"}, // shrink data: not the unit-set range
};

TEST_F(CatalogueTest, UnknownIdsAreLoggedAndEmptyEntriesAreNot)
{
    CTempFolder folder;
    // The threshold is global and the fixture does not save it, so the test keeps it here and puts
    // it back as its last step.
    DWORD nThreshold = LOG_GetThreshold();
    for (const SLogCase& c : LOG_CASES)
    {
        Use(c.dwFlags);
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD); // no opening and closing lines
        // Each row opens the same file name again and expects only its own text in it, so opening
        // has to begin with an empty log.
        ASSERT_EQ(LOG_Open("result.txt"), S_OK);
        // At 75 the messages about unknown ids are written while the entry lines are held back;
        // with the threshold at 0, further down, the entry lines appear as well.
        LOG_SetThreshold(75);
        EXPECT_STREQ(FILE_GetFileName(c.nFileId), "");
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        // The log is closed before it is read back, so that everything written is in the file.
        LOG_Close();
        EXPECT_EQ(folder.ReadBytes("result.txt"), c.pLog) << "id " << c.nFileId;
    }
    Use(CIRN);
    ASSERT_EQ(LOG_Open("result.txt"), S_OK);
    LOG_SetThreshold(0);
    FILE_GetFileName(3);
    FILE_GetYarvFileName(3);
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    LOG_Close();
    // The two lookups leave three entry lines between them, and the comparison fixes their number,
    // wording and order.
    EXPECT_EQ(folder.ReadBytes("result.txt"), "Entering fn: FILE_GetFileName(3)\nEntering fn: FILE_GetBexaFileName(3)\n"
                                              "Entering fn: FILE_GetYarvFileName(3)\n");
    LOG_SetThreshold(nThreshold);
}

TEST_F(CatalogueTest, OpenFileByIdOpensThePathOrFails)
{
    CTempFolder folder;
    Use(CIRN);
    // The folders are spelled differently from the catalogue's path on purpose, so opening id 5
    // works only if letter case is ignored.
    folder.WriteBytes("cirn/DATA/cmn/cmn_data_mgl_lookup.txt", "names");
    CFileStream stream;
    EXPECT_TRUE(FILE_OpenFile(stream, 5, "rb")) << "found whatever the spelling on disk";
    // Five bytes are read into six zeroed ones, which leaves a terminator for the string
    // comparison.
    char szText[6] = {};
    EXPECT_TRUE(stream.Read(szText, 5));
    EXPECT_STREQ(szText, "names");
    stream.Close();
    // Cirn does not know id 6, so opening must fail in both modes, even though "wb" would normally
    // create a missing file. Id 3 below differs: it has a path, but no such file lies in the
    // folder.
    EXPECT_FALSE(FILE_OpenFile(stream, 6, "rb"));
    EXPECT_FALSE(FILE_OpenFile(stream, 6, "wb")) << "no path, nothing written";
    EXPECT_FALSE(FILE_OpenFile(stream, 3, "rb")) << "the movie is missing";
}
} // namespace
