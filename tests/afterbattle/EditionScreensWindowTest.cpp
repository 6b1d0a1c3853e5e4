// Each edition's preparation and results screen in a real window on our tree with the other
// editions' files added: the factory builds the edition's class for the mode, the screen draws a
// picture, and the frame is kept as <build>/tests/screenshots/editions/<class>_<edition>.png for a
// person to look at. The results record is a won campaign engagement with medals to hand out, a
// fallen enemy general's items to win and a fallen own general.
#include "AfterBattleFixture.h"
#include "BuildContext.h"
#include "preparation/PreparationFixture.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/SpecialItem.h"
#include "shell/ModeFactory.h"
#include "support/GameWindowTest.h"

#include <filesystem>
#include <string>

namespace
{
constexpr DWORD EditionScreensWord(DWORD dwEdition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | dwEdition;
}

struct SEditionScreenRow
{
    const char* pEdition;
    DWORD dwEditionFlags;
    int32_t nMode;
    const char* pClassName;
};

const SEditionScreenRow EDITION_SCREENS[] = {
    {"cirn", EditionScreensWord(EDITION_FLAG_CIRN), MODE_TCTC, "CDDModeTctcBexa"},
    {"bexa", EditionScreensWord(EDITION_FLAG_BEXA), MODE_TCTC, "CDDModeTctcBexa"},
    {"dolv", EditionScreensWord(EDITION_FLAG_DOLV), MODE_TCTC, "CDDModeTctcBexa"},
    {"yarv", EditionScreensWord(EDITION_FLAG_YARV), MODE_TCTC, "CDDModeTctcYarv"},
    {"jusk", EditionScreensWord(0), MODE_TCTC, "CDDModeTctcJusk"},
    {"cirn", EditionScreensWord(EDITION_FLAG_CIRN), MODE_AFBT, "CDDModeAfbtBexa"},
    {"bexa", EditionScreensWord(EDITION_FLAG_BEXA), MODE_AFBT, "CDDModeAfbtBexa"},
    {"dolv", EditionScreensWord(EDITION_FLAG_DOLV), MODE_AFBT, "CDDModeAfbtBexa"},
    {"yarv", EditionScreensWord(EDITION_FLAG_YARV), MODE_AFBT, "CDDModeAfbtYarv"},
    {"jusk", EditionScreensWord(0), MODE_AFBT, "CDDModeAfbtJusk"},
};

// A frame holds a picture when it has at least this many colours.
constexpr size_t EDITION_SCREEN_LEAST_COLOURS = 200;

CAfbtInfo* MakeEditionResultsRecord()
{
    afbt::SRecordChoice choice;
    choice.nGameType = 1;
    choice.nMeritScore = 15000;
    choice.ownDivisions = {0, 1, 2, 3};
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = afbt::MakeRecord(choice);
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 1);
    pFallen->m_bAlive = false;
    pRecord->m_aEnemyResults[0].m_apDivisionResults[1]->m_bCommanderFallen = 1;
    pRecord->m_OwnResults.m_apDivisionResults[2]->m_bCommanderFallen = 1;
    for (int32_t i = 0; i < 5; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 40 + i;
        pItem->m_nOwnerID = pFallen->m_nID;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    return pRecord;
}

struct EditionScreensWindowTest : TGameWindowTest<prep::PreparationTest>
{
    void SetUp() override
    {
        TGameWindowTest<prep::PreparationTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
};
} // namespace

TEST_F(EditionScreensWindowTest, EachEditionsPreparationAndResultsScreenOpensAndDraws)
{
    for (const SEditionScreenRow& row : EDITION_SCREENS)
    {
        const std::string name = std::string(row.pClassName) + "_" + row.pEdition;
        SCOPED_TRACE(name);
        UseEdition(row.dwEditionFlags);
        EXPECT_STREQ(GAME_GetModeClassName(row.nMode), row.pClassName);
        if (row.nMode == MODE_TCTC)
            ASSERT_NE(Open(prep::MakeRecord()), nullptr);
        else
        {
            auto* pHandOver = new CDDInterModeData;
            pHandOver->m_nPrevMode = MODE_BTTL3D;
            pHandOver->m_pData = MakeEditionResultsRecord();
            ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
        }
        ASSERT_NE(g_pCurrentMode, nullptr);
        EXPECT_EQ(g_pCurrentMode->GetModeType(), row.nMode);
        const STestFrame frame = Play(15);
        TEST_SaveFrame(frame, "screenshots/editions", name + ".png");
        EXPECT_GE(frame.Colours(CRect2i(0, 0, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)), EDITION_SCREEN_LEAST_COLOURS);
        // Put away as the mode change puts a screen away, with the record it would hand on.
        ForgetHandOver();
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}
