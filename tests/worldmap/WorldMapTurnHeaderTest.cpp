// The header of the turn in the game-status area: the month's season shown alone, the player's
// learning toward his next technology point and the points he has to spend, and the warning of an
// old ruler, given once a campaign and only when its three conditions hold.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
using WorldMapTurnHeaderTest = WorldMapTest;

// A sprite the scene does not have counts as hidden, so a season expected to show fails the test
// if its sprite is missing, without a null pointer being followed.
bool Shown(CDDModeWrld& map, int32_t nSpriteID)
{
    const CDDSprite* pSprite = map.GetScrollScene()->GetSprite(nSpriteID);
    return pSprite && pSprite->IsVisible();
}

TEST_F(WorldMapTurnHeaderTest, EachMonthShowsItsSeasonAlone)
{
    CDDModeWrld* pMap = OpenQuietCampaign();
    ASSERT_NE(pMap, nullptr);
    ASSERT_NE(pMap->GetScrollScene()->GetSprite(CDDModeWrld::GAME_STATUS_SPRITE), nullptr);
    const int32_t seasons[] = {CDDModeWrld::FALL_SPRITE, CDDModeWrld::WINTER_SPRITE, CDDModeWrld::SPRING_SPRITE,
                               CDDModeWrld::SUMMER_SPRITE};
    // Months count from 0, and the cases take the first and last month of each season: 0 and 2 for
    // winter, 3 and 5 for spring, 6 and 8 for summer, 9 and 11 for fall. A boundary moved by one
    // month fails at least one of them.
    const struct
    {
        int32_t nMonth;
        int32_t nSeason;
    } cases[] = {{0, CDDModeWrld::WINTER_SPRITE}, {2, CDDModeWrld::WINTER_SPRITE}, {3, CDDModeWrld::SPRING_SPRITE},
                 {5, CDDModeWrld::SPRING_SPRITE}, {6, CDDModeWrld::SUMMER_SPRITE}, {8, CDDModeWrld::SUMMER_SPRITE},
                 {9, CDDModeWrld::FALL_SPRITE},   {11, CDDModeWrld::FALL_SPRITE}};
    CCampaignData* pCampaign = pMap->GetCampaignData();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMonth);
        pCampaign->m_Date.SetMonth(c.nMonth);
        // The date alone changes no sprite the test can count on; the header is refreshed after
        // each new month. The same scene serves all the cases, so the sprite of the season before
        // must be hidden again.
        pMap->UpdateTurnHeader();
        for (int32_t nSeason : seasons)
            EXPECT_EQ(Shown(*pMap, nSeason), nSeason == c.nSeason) << nSeason;
    }
}

TEST_F(WorldMapTurnHeaderTest, TheTechnologyIndicatorsShowTheProgressAndThePointsToSpend)
{
    CDDModeWrld* pMap = OpenQuietCampaign();
    ASSERT_NE(pMap, nullptr);
    CNation* pNation = pMap->GetCampaignData()->FindNation(pMap->GetPlayerNationID());
    ASSERT_NE(pNation, nullptr);
    // The row is the progress toward the next point, the column the whole points to spend. Fine
    // points of 0, 1 and 30 expect rows 0, 2 and 31, so once anything is earned the row is one
    // more than the fine points; the three whole points of the last case go to the column and not
    // to the row.
    const struct
    {
        int32_t nExperience;
        DWORD dwLearned;
        int32_t nRow;
        int32_t nColumn;
    } cases[] = {
        {0, NATION_ABILITY_NONE_BOUGHT, 0, 0},
        // A fine point earned: the bar's first step, no point yet.
        {CNation::TECH_EXPERIENCE_PER_FINE_POINT, NATION_ABILITY_NONE_BOUGHT, 2, 0},
        // Three points and a third of the fourth.
        {3 * CNation::TECH_EXPERIENCE_PER_POINT + 30 * CNation::TECH_EXPERIENCE_PER_FINE_POINT,
         NATION_ABILITY_NONE_BOUGHT, 31, 3},
    };
    CDDScrollScene* pScene = pMap->GetScrollScene();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nExperience);
        pNation->m_nTechExperience = c.nExperience;
        pNation->m_dwLearnedAbilities = c.dwLearned;
        pMap->UpdateTurnHeader();
        EXPECT_EQ(pScene->GetSprite(CDDModeWrld::TECH_POINTS_SPRITE)->m_nRow, c.nRow);
        EXPECT_EQ(pScene->GetSprite(CDDModeWrld::TECH_NUMBER_SPRITE)->m_nColumn, c.nColumn);
    }
    // What is spent is no longer to spend, and a debt shows none.
    EXPECT_EQ(CDDModeWrld::GetTechPointsCells(200, 2, 1), CPoint2i(1, 21));
    EXPECT_EQ(CDDModeWrld::GetTechPointsCells(200, 2, 5), CPoint2i(0, 21));
}

TEST_F(WorldMapTurnHeaderTest, AnOldRulerIsWarnedOnceFromTheThirdYearOfTheCalendar)
{
    // Each refused case differs from the warned one in a single value: 1550 is a year too early,
    // 45 a year too young. The third condition, that no warning was given yet, is set up in the
    // loop.
    const struct
    {
        int32_t nYear;
        int32_t nAge;
        bool bWarned;
    } cases[] = {{1551, 46, true}, {1550, 46, false}, {1551, 45, false}};
    for (const auto& c : cases)
    {
        // Year and age share one number, 155146 for the first case, because neither alone tells
        // the three cases apart.
        SCOPED_TRACE(c.nYear * 100 + c.nAge);
        CDDModeWrld* pMap = OpenQuietCampaign();
        ASSERT_NE(pMap, nullptr);
        pMap->CloseDialog();
        // The queue holds plain pointers, so clearing it alone would leak the dialogs. It has to
        // be empty before the call, since the check below looks only at its front.
        for (CDDDialog* pDialog : pMap->m_DialogQueue)
            delete pDialog;
        pMap->m_DialogQueue.clear();
        CCampaignData* pCampaign = pMap->GetCampaignData();
        pCampaign->m_bOldAgeWarningShown = false;
        pCampaign->m_Date.SetYear(c.nYear);
        CPerson* pRuler = pCampaign->FindNation(pMap->GetPlayerNationID())->GetRuler(false);
        ASSERT_NE(pRuler, nullptr);
        // The age comes from the calendar year set above: 1551 less 46 gives a birth in 1505. Both
        // must be taken from the same case.
        pRuler->m_nBirthYear = c.nYear - c.nAge;
        EXPECT_EQ(pMap->ShowOldAgeWarning(), c.bWarned);
        EXPECT_EQ(pCampaign->m_bOldAgeWarningShown, c.bWarned);
        const auto* pWarning = pMap->m_DialogQueue.empty()
                                   ? nullptr
                                   : dynamic_cast<const CDDDlgClickableMessage*>(pMap->m_DialogQueue.front());
        EXPECT_EQ(pWarning != nullptr, c.bWarned);
        if (pWarning)
        {
            EXPECT_STREQ(pWarning->m_strName.GetText(), "LOCALTEXT_JUSK_WRLD_OLDAGE_WARNING");
            // The frame pass opens it next.
            Pass();
            // The open dialog is the very object that stood in the queue, so the pointer taken
            // before the pass is compared after it.
            EXPECT_EQ(pMap->GetDialog(), static_cast<const CDDDialog*>(pWarning));
        }
        // The second call must refuse in every case: after a warning because the flag is now set,
        // in the other two because the year or the age still falls short.
        pMap->CloseDialog();
        // Once a campaign.
        EXPECT_FALSE(pMap->ShowOldAgeWarning());
    }
}
} // namespace
