// The division panels of the results screen, the generals' text panels, the portraits'
// decorations, the reward medals and items, the captives and the battle statistics.
#include "afterbattle/DDModeAfbtBexa.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"

#include "afterbattle/AfbtScreenLayout.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/GradeIcon.h"
#include "ui/DDCmdBtn.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr const char* CAPTURED_QUESTION_TAG = "LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_QUESTION";
// Option 1 kills, 2 hires, 3 releases.
constexpr const char* CAPTURED_OPTION_TAGS[] = {"LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_KILL",
                                                "LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_HIRE",
                                                "LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_RELEASE"};
const CPoint2i CAPTURED_OPTIONS_AT(515, 255);
const CPoint2i CAPTURED_OK_AT(488, 290);
const CPoint2i ITEMS_LIST_AT(213, 171);
const CPoint2i ITEMS_TITLE_AT(65, 35);
constexpr int32_t FILE_REWARD_BUTTON = 138;
constexpr int32_t SET_REWARD_BUTTON = 530;
constexpr int32_t SET_UNIT_TYPES = 531;
constexpr int32_t SET_STARS = 532;
const CPoint2i STARS_AT(5, 73);
constexpr int32_t REWARD_DEPTH = 301;
constexpr int32_t REWARD_GAP = 5;
constexpr int32_t PORTRAIT_DEPTH = 1;
constexpr int32_t INFO_PANEL_DEPTH = 2;
constexpr int32_t PANEL_TEXT_DEPTH = 3;
constexpr int32_t ICON_DEPTH = 300;
const CPoint2i PANEL_TEXT_OFFSET(6, 3);
constexpr int32_t PANEL_VALUE_X = 195;
constexpr int32_t PANEL_ROW_STEP = 20;
constexpr int32_t FONT_PORTRAIT_NAME = 30;
// The portrait of division d of side s has id 13 + 25 s + d and image set id - 7.
constexpr int32_t PORTRAIT_SET_OFFSET = 7;
// The captions of the generals panel's rows 2 to 5, and the tag of row 1.
constexpr int32_t ROW_CAPTIONS[4] = {4233, 4235, 4236, 4238};
constexpr const char* LEVEL_CAPTION = "LOCALTEXT_STD_AFBT_GENERAL_INFO_CURRENT_DIV_GENERALS_LEVEL";
constexpr const char* LEVEL_CAPTION_BEXA = "LOCALTEXT_Bexa_GENERAL_INFO_CURRENT_DIV_GENERALS_LEVEL";
// The statistics line: a title, four captions and four numbers.
constexpr int32_t TEXT_FIRST_STATISTICS_CAPTION = 1854;
const CPoint2i STATISTICS_AT(202, 0);
// Four columns across the screen, the captions and numbers in the row below the titles.
constexpr int32_t STATISTICS_COLUMNS[4] = {0, 252, 505, 758};
constexpr int32_t STATISTICS_MARGIN = 10;
constexpr int32_t STATISTICS_NUMBER_X = 170;
constexpr int32_t STATISTICS_HEADER_X = 320;
constexpr int32_t STATISTICS_ROW = 24;

// The %5d format pads with leading blanks to five characters, so 42 becomes three blanks and 42,
// while a longer number keeps its digits. An int32_t needs at most 11 characters with its sign, so
// 16 bytes hold it with the terminator. The result is plain ASCII, which is why copying char by
// char into UTF-16 is enough.
std::u16string Number(int32_t nValue)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%5d", nValue);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}
} // namespace

// Lays out m_nRewardCount medals from left to right, 20 pixels below the given point. The count
// must be settled before the call, because it fixes how many buttons there are. They start
// inactive and are collected in LIST_REWARDS.
void CDDModeAfbtBexa::BuildPanelButtons(const CPoint2i& point)
{
    CDDImageSet* pSet =
        m_pScene->NewImageSet(FILE_GetFileName(FILE_REWARD_BUTTON), SET_REWARD_BUTTON, 1, 3, nullptr, true);
    if (!pSet)
        return;
    int32_t x = point.x;
    for (int32_t i = 0; i < m_nRewardCount; ++i)
    {
        CDDRolloverCmdBtn* pMedal = m_pScene->NewRolloverCmb(pSet, SPRITE_FIRST_REWARD + i, x, point.y + 20,
                                                             REWARD_DEPTH, false, CPoint2i(0, 0));
        // A medal that could not be made takes up no room, because x moves on only behind one that
        // exists. Its sprite ID is still skipped, so the ID of a medal keeps telling its index.
        if (!pMedal)
            continue;
        pMedal->SetActive(false);
        m_aSpriteLists[LIST_REWARDS].Add(pMedal);
        // The step uses the width of the medal just made: medals 40 wide starting at x = 12 stand
        // at 12, 57 and 102.
        x += REWARD_GAP + pMedal->m_nWidth;
    }
}

// Gives each side a fixed block of PORTRAITS_PER_SIDE sprite IDs: own 0, ally 1, enemy 2, second
// enemy 3. A block stays reserved when its side is absent, so an ID tells side and division by
// arithmetic alone. Division 3 of the enemy, for example, has portrait 13 + 50 + 3 = 66 and image
// set 59.
void CDDModeAfbtBexa::BuildArmyPanels()
{
    // The icon sets come first, since the icons made while the sides are built refer to these sets
    // by number.
    LoadPanelIconSets();
    BuildSidePanels(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_aOwnDivGeneralIDs, m_AfbtInfo.m_OwnResults,
                    SPRITE_FIRST_PORTRAIT, LIST_OWN_SIDE);
    if (m_bAllyPresent)
        BuildSidePanels(m_AfbtInfo.m_aAllyPersons[0], m_AfbtInfo.m_aAllyDivGeneralIDs[0], m_AfbtInfo.m_aAllyResults[0],
                        SPRITE_FIRST_PORTRAIT + PORTRAITS_PER_SIDE, LIST_ALLY_SIDE);
    BuildSidePanels(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyDivGeneralIDs[0], m_AfbtInfo.m_aEnemyResults[0],
                    SPRITE_FIRST_PORTRAIT + 2 * PORTRAITS_PER_SIDE, LIST_ENEMY_SIDE);
    if (m_bSecondEnemyPresent)
        BuildSidePanels(m_AfbtInfo.m_aEnemyPersons[1], m_AfbtInfo.m_aEnemyDivGeneralIDs[1],
                        m_AfbtInfo.m_aEnemyResults[1], SPRITE_FIRST_PORTRAIT + 3 * PORTRAITS_PER_SIDE,
                        LIST_SECOND_ENEMY_SIDE);
}

void CDDModeAfbtBexa::LoadPanelIconSets()
{
    m_pScene->NewImageSet(GAME_GetEditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_dead.bmp"), SET_DEAD_ICON,
                          1, 6, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_capture.bmp"),
                          SET_HIRED_ICON, 1, 6, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_unit_types.bmp"), SET_UNIT_TYPES, 5, 4, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), SET_STARS, 1, 5, nullptr,
                          true);
}

// Two counters run here. d is the division's slot and goes into the sprite IDs; n is the place on
// the screen and counts just the slots that have a result. With slots 0, 2 and 5 filled, the
// panels take places 0, 1 and 2 of 3, while their IDs end in 0, 2 and 5.
void CDDModeAfbtBexa::BuildSidePanels(const CPersonList& persons, const int32_t (&aGeneralIDs)[CAfbtInfo::DIVISIONS],
                                      const CBattleResultsArmy& results, int32_t nFirstPortrait, int32_t nList)
{
    // The total is needed before the first panel is placed, because a panel's position depends on
    // how many there are as well as on its own place.
    const int32_t nCount = static_cast<int32_t>(
        std::count_if(std::begin(results.m_apDivisionResults), std::end(results.m_apDivisionResults),
                      [](const CBattleResultsDiv* pResult) { return pResult != nullptr; }));
    int32_t n = 0;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        const CBattleResultsDiv* pResult = results.m_apDivisionResults[d];
        if (!pResult)
            continue;
        // The place is used up before the general is looked up, so a division whose general is not
        // found leaves a gap and the panels after it stay where they belong.
        const CPoint2i at = GetPanelPosition(n++, nCount);
        CPerson* pGeneral = persons.FindByID(aGeneralIDs[d]);
        if (!pGeneral)
            continue;
        const int32_t nPortrait = nFirstPortrait + d;
        // This index runs through all sides, 0 for the first own portrait and 50 for the first
        // enemy one, so panels and icons numbered by it do not clash between sides.
        const int32_t nIndex = nPortrait - SPRITE_FIRST_PORTRAIT;
        CDDImageSet* pSet = m_pScene->NewImageSet(pGeneral->GetPortraitFileName(), nPortrait - PORTRAIT_SET_OFFSET, 1,
                                                  1, nullptr, false);
        CDDSprite* pPortrait =
            pSet ? m_pScene->NewPortraitSprite(pSet, nPortrait, pGeneral->GetName(), FONT_PORTRAIT_NAME, at.x, at.y,
                                               PORTRAIT_DEPTH, CPoint2i(-1, -1), true)
                 : nullptr;
        if (!pPortrait)
            continue;
        // The portrait carries its general's ID, which leads from the sprite back to the person.
        pPortrait->m_nUserData1 = pGeneral->m_nID;
        AddToolTip(pPortrait, "LOCALTEXT_STD_AFBT_TOOLTIP_PORTRAIT");
        // The portrait goes into two lists: that of its side, and one shared by the portraits of
        // all sides built here.
        m_aSpriteLists[nList].Add(pPortrait);
        m_aSpriteLists[LIST_PORTRAITS].Add(pPortrait);
        DecorateGeneralPortrait(pPortrait, nPortrait - PORTRAIT_SET_OFFSET, pGeneral, true, false);
        if (CDDSprite* pPanel = NewRewardPanel(nIndex, at))
            m_aSpriteLists[nList].Add(pPanel);
        // n was already advanced when the position was taken, so n - 1 is this panel's place.
        AddPanelExtras(pGeneral, nIndex, n - 1, nList);
        if (pResult->m_bCommanderFallen)
            MarkFallenGeneral(*pPortrait, nIndex, nList);
    }
}

// Hangs the icon on the portrait as a slave sprite at offset (0, 0). DecideCaptive numbers the
// icons of killed captives from the same SPRITE_FIRST_DEAD_ICON base.
void CDDModeAfbtBexa::MarkFallenGeneral(CDDSprite& portrait, int32_t nIndex, int32_t nList)
{
    if (CDDSprite* pDead =
            m_pScene->NewSlaveSprite1(&portrait, SET_DEAD_ICON, SPRITE_FIRST_DEAD_ICON + nIndex, 0, 0, ICON_DEPTH))
    {
        // Columns count from 0, so this picks the last one; taking the count from the set keeps it
        // right if the picture gets more or fewer columns.
        if (CDDImageSet* pDeadSet = m_pScene->GetImageSet(SET_DEAD_ICON))
            pDead->SetCellColumn(pDeadSet->GetColumns() - 1);
        m_aSpriteLists[nList].Add(pDead);
    }
}

// BuildGeneralsPanel finds this sprite again by the same sum, m_nFirstGeneralPanel + nIndex. The
// panel set, the first ID and the offset therefore have to be set before BuildArmyPanels runs and
// must not change between the two.
CDDSprite* CDDModeAfbtBexa::NewRewardPanel(int32_t nIndex, const CPoint2i& panelAt)
{
    return m_pScene->NewSprite1(m_nGeneralPanelSet, m_nFirstGeneralPanel + nIndex, panelAt.x + m_GeneralPanelOffset.x,
                                panelAt.y + m_GeneralPanelOffset.y, INFO_PANEL_DEPTH);
}

void CDDModeAfbtBexa::BuildOwnGeneralsPanel()
{
    BuildGeneralsPanel(true);
}

void CDDModeAfbtBexa::BuildEnemyGeneralsPanel()
{
    BuildGeneralsPanel(false);
}

// Writes five rows of caption and number over the info panel of each division that has a result, a
// panel sprite and a general. BuildArmyPanels must have run, as a division without a panel sprite
// is skipped. The texts are created hidden, and ShowGeneralsPanel switches them later by the same
// IDs.
void CDDModeAfbtBexa::BuildGeneralsPanel(bool bOwnSide)
{
    const CPersonList& persons = bOwnSide ? m_AfbtInfo.m_OwnPersons : m_AfbtInfo.m_aEnemyPersons[0];
    const auto& aGeneralIDs = bOwnSide ? m_AfbtInfo.m_aOwnDivGeneralIDs : m_AfbtInfo.m_aEnemyDivGeneralIDs[0];
    const CBattleResultsArmy& results = bOwnSide ? m_AfbtInfo.m_OwnResults : m_AfbtInfo.m_aEnemyResults[0];
    // The first enemy owns the third block of IDs, after the own side and the ally, hence twice
    // PORTRAITS_PER_SIDE.
    const int32_t nFirstPanel = m_nFirstGeneralPanel + (bOwnSide ? 0 : 2 * PORTRAITS_PER_SIDE);
    const int32_t nCaptionOffset = bOwnSide ? 0 : ENEMY_CAPTION_OFFSET;
    const int32_t* pValueIDs = bOwnSide ? OWN_VALUE_IDS : ENEMY_VALUE_IDS;
    const char* pLevelTag = (g_dwEditionFlags & EDITION_FLAG_BEXA) ? LEVEL_CAPTION_BEXA : LEVEL_CAPTION;
    // AddDivisionStatistics dereferences the campaign data without a check of its own, so this
    // test has to hold before it is called.
    const bool bStatistics = m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK && m_AfbtInfo.m_pCampaignData;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        const CBattleResultsDiv* pResult = results.m_apDivisionResults[d];
        const CDDSprite* pPanel = pResult ? m_pScene->GetSprite(nFirstPanel + d) : nullptr;
        CPerson* pGeneral = pPanel ? persons.FindByID(aGeneralIDs[d]) : nullptr;
        if (!pGeneral)
            continue;
        // The order is that of the rows: entry r belongs to OWN_CAPTION_IDS[r] and pValueIDs[r].
        // DecorateGeneralPortrait relies on it too, rewriting row 0 as the level and row 1 as the
        // reward score. Moving an entry means moving it in those tables and there as well.
        const int32_t values[5] = {pGeneral->GetLevel(), pGeneral->GetReward().GetScore(true),
                                   CAfbtRules::GetFlagsTaken(*pResult), CAfbtRules::GetSpecialMerit(*pResult),
                                   pResult->m_nKilled + pResult->m_nLost};
        // For a panel at (100, 50) the captions start at x = 106 and the numbers at x = 301, on
        // rows y = 53, 73, 93, 113 and 133.
        CPoint2i at = pPanel->GetPosition() + PANEL_TEXT_OFFSET;
        for (int32_t row = 0; row < 5; ++row, at.y += PANEL_ROW_STEP)
        {
            const int32_t nCaptionID = OWN_CAPTION_IDS[row] + nCaptionOffset + d;
            // Row 0 has its caption looked up by tag, because the tag depends on the edition; rows
            // 1 to 4 use the numbers in ROW_CAPTIONS, shifted by one. Without a text manager the
            // numbers still appear, just without captions.
            const CTextBlock* pTemplate = !g_pLocalTextManager ? nullptr
                                          : row == 0           ? g_pLocalTextManager->GetTextBlockByTag(pLevelTag)
                                                     : g_pLocalTextManager->GetTextBlock(ROW_CAPTIONS[row - 1]);
            if (CTextBlock* pCaption = pTemplate ? m_pScene->NewTextBlock(nCaptionID, pTemplate, at) : nullptr)
            {
                pCaption->m_nDepth = PANEL_TEXT_DEPTH;
                pCaption->SetVisible(false);
            }
            AddNumber(pValueIDs[row] + d, values[row], CPoint2i(at.x + PANEL_VALUE_X, at.y));
            // AddNumber is given an ID and its result is not used, so the block is fetched back by
            // that ID to set its depth and hide it.
            if (CTextBlock* pValue = m_pScene->GetTextBlock(pValueIDs[row] + d))
            {
                pValue->m_nDepth = PANEL_TEXT_DEPTH;
                pValue->SetVisible(false);
            }
        }
        // The division is counted while its texts are built, so building the same side's panel a
        // second time would hand its figures to the statistics again.
        if (bStatistics)
            AddDivisionStatistics(bOwnSide, *pResult);
    }
}

// The nations are looked up when the first division arrives; -1 marks that this has not happened
// yet. Later divisions of either side reuse the stored pair. m_pCampaignData must not be null,
// which the callers test first.
void CDDModeAfbtBexa::AddDivisionStatistics(bool bOwnSide, const CBattleResultsDiv& result)
{
    CCampaignData& campaign = *m_AfbtInfo.m_pCampaignData;
    if (m_Statistics.m_nPlayerNationID == -1)
        CAfbtRules::GetStatisticsNations(campaign, m_Statistics.m_nPlayerNationID, m_Statistics.m_nOpponentNationID);
    m_Statistics.AddDivision(bOwnSide, result.m_nKilled, CAfbtRules::GetSpecialMerit(result));
}

// Rebuilds the IDs that BuildGeneralsPanel gave out and switches whichever of those blocks exist.
// A division whose panel or general was missing has no texts and is passed over, so this can be
// called whatever was built.
void CDDModeAfbtBexa::ShowGeneralsPanel(bool bOwnSide, bool bShow)
{
    const CBattleResultsArmy& results = bOwnSide ? m_AfbtInfo.m_OwnResults : m_AfbtInfo.m_aEnemyResults[0];
    const int32_t nCaptionOffset = bOwnSide ? 0 : ENEMY_CAPTION_OFFSET;
    const int32_t* pValueIDs = bOwnSide ? OWN_VALUE_IDS : ENEMY_VALUE_IDS;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        if (!results.m_apDivisionResults[d])
            continue;
        for (int32_t row = 0; row < 5; ++row)
            for (int32_t nID : {OWN_CAPTION_IDS[row] + nCaptionOffset + d, pValueIDs[row] + d})
                if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
                    pText->SetVisible(bShow);
    }
}

void CDDModeAfbtBexa::ShowOwnSidePanel(bool bShow)
{
    ShowGeneralsPanel(true, bShow);
}

void CDDModeAfbtBexa::ShowEnemySidePanel(bool bShow)
{
    ShowGeneralsPanel(false, bShow);
}

CPoint2i CDDModeAfbtBexa::GetStarsOffset(const CDDSprite& portrait) const
{
    // The stars stand at (5, 73) of the portrait unless that would cross the top of its name, which
    // the portrait's height sets: then just above the name.
    const CDDImageSet* pSet = m_pScene->GetImageSet(SET_STARS);
    const CRenderObj* pName = portrait.GetLabel();
    // Without the star set the height counts as 0, and the stars are then kept just one pixel
    // above the name.
    const int32_t nHeight = pSet ? pSet->GetCellHeight() : 0;
    // With a name at y = 80 and stars 16 high, the limit is 80 - 16 - 1 = 63, so they move up from
    // 73 to 63. With a name at y = 100 the limit is 83 and 73 stands. The max below keeps a very
    // low portrait from pushing them above its top edge.
    const int32_t y = pName ? std::min(STARS_AT.y, pName->m_nY - nHeight - 1) : STARS_AT.y;
    return CPoint2i(STARS_AT.x, std::max(y, 0));
}

// Works on the own tab only and returns at once on the others. It may be called repeatedly for one
// portrait: icons are found by ID and reused, so a further call after a medal refreshes them
// instead of stacking new ones. nIconBase must be the same in those calls, or a second set of
// icons appears.
void CDDModeAfbtBexa::DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson,
                                              bool bShowUnitType, bool)
{
    if (!pPortrait || !pPerson || m_nCurrentTab != TAB_OWN)
        return;
    // Created once, then only their cells change.
    auto icon = [this, pPortrait](int32_t nSet, int32_t nID, const CPoint2i& at)
    {
        // The offset counts only when the icon is created; one that is already there keeps its
        // place.
        CDDSprite* pIcon = m_pScene->GetSprite(nID);
        return pIcon ? pIcon : m_pScene->NewSlaveSprite1(pPortrait, nSet, nID, at.x, at.y, 1);
    };
    const int32_t nStars = pPerson->GetRewardStars();
    if (nStars > 0)
        if (CDDSprite* pStars = icon(SET_STARS, SPRITE_FIRST_STARS + nIconBase, GetStarsOffset(*pPortrait)))
            pStars->SetCellColumn(std::min(nStars, CAfbtRules::MAX_REWARD_STARS) - 1);
    if (m_pRewardedPerson == pPerson)
    {
        // The panel's level and merit follow the medal at once.
        const int32_t d = pPortrait->m_nID - SPRITE_FIRST_PORTRAIT;
        // This difference is a division slot for own portraits only, whose IDs start at
        // SPRITE_FIRST_PORTRAIT. If the text blocks do not exist yet, as while the portraits are
        // first being built, nothing is rewritten.
        if (CTextBlock* pLevel = m_pScene->GetTextBlock(OWN_VALUE_IDS[0] + d))
            pLevel->SetText(Number(pPerson->GetLevel()));
        if (CTextBlock* pMerit = m_pScene->GetTextBlock(OWN_VALUE_IDS[1] + d))
            pMerit->SetText(Number(pPerson->GetReward().GetScore(true)));
    }
    // A negative unit type has no cell in the picture, so such a person gets no icon.
    if (bShowUnitType && pPerson->m_nUnitType >= 0)
        if (CDDSprite* pType = icon(SET_UNIT_TYPES, SPRITE_FIRST_UNIT_TYPE + nIconBase, GetPanelOffset()))
        {
            // Column by kind, row by his skill with it, as on the other screens; a kind the picture
            // has no column for shows its last one.
            const CPoint2i cell =
                GAME_GetGradeIconCell(pPerson->m_nUnitType, pPerson->GetDivisionTypeSkill(pPerson->m_nUnitType));
            // In a picture of 4 columns, for instance, a cell.x of 4 or more becomes 3. The row is
            // limited in the same way.
            pType->SetCellColumn(std::min(cell.x, pType->GetImageSet()->GetColumns() - 1));
            pType->SetCellRow(std::min(cell.y, pType->GetImageSet()->GetRows() - 1));
        }
}

// Belongs after the battle's results are applied and before the panels are built, because
// BuildGeneralsPanel reads the level just once while making its texts.
void CDDModeAfbtBexa::CheckGeneralsLevelUp()
{
    auto check =
        [](const CPersonList& persons, const int32_t(&aIDs)[CAfbtInfo::DIVISIONS], const CBattleResultsArmy& results)
    {
        for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
            if (results.m_apDivisionResults[d])
                if (CPerson* pGeneral = persons.FindByID(aIDs[d]))
                    pGeneral->CheckLevelUp();
    };
    // Levels are the campaign's: a battle without it only shows.
    if (!m_AfbtInfo.m_pCampaignData)
        return;
    check(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_aOwnDivGeneralIDs, m_AfbtInfo.m_OwnResults);
    // The ally and the second enemy are passed without asking whether they took part: a slot
    // without a division result is skipped, so an absent side changes nothing.
    check(m_AfbtInfo.m_aAllyPersons[0], m_AfbtInfo.m_aAllyDivGeneralIDs[0], m_AfbtInfo.m_aAllyResults[0]);
    check(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyDivGeneralIDs[0], m_AfbtInfo.m_aEnemyResults[0]);
    check(m_AfbtInfo.m_aEnemyPersons[1], m_AfbtInfo.m_aEnemyDivGeneralIDs[1], m_AfbtInfo.m_aEnemyResults[1]);
}

// The list is emptied before the tests, so a battle that awards nothing leaves no earlier items
// behind. Items need a campaign, a game that is not a network one, and the CIRN edition flag.
void CDDModeAfbtBexa::ChooseRewardItems()
{
    m_lstRewardItems.Clear(false);
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK || !m_AfbtInfo.m_pCampaignData)
        return;
    if ((g_dwEditionFlags & EDITION_FLAG_CIRN) == 0)
        return;
    DecideFallenItems(m_AfbtInfo.m_nGameType == GAME_TYPE_CAMPAIGN || m_AfbtInfo.m_nGameType == GAME_TYPE_TOURNAMENT);
}

// Settles the items in one of two ways. With m_bArmyFlag set, the enemy's items are the pool from
// which m_lstRewardItems is filled, and the own side's are scattered. Otherwise both sides' items
// are pooled: a mission loses them, and other games scatter them if the caller asks for it and
// else leave them as they are.
void CDDModeAfbtBexa::DecideFallenItems(bool bScatterAfterDefeat)
{
    // Only a victory with a division still standing takes the fallen enemies' items; the own
    // fallen's items are lost or stay where the army stands.
    if (m_AfbtInfo.m_OwnResults.m_bArmyFlag)
    {
        CSpecialItemList collection = CollectEnemySideItems();
        CAfbtRules::ChooseRewardItems(collection, m_lstRewardItems);
        // The chosen items pass to the commander's nation. If he is not among the own persons they
        // stay in the reward list but change no nation here.
        if (const CPerson* pCommander = m_AfbtInfo.m_OwnPersons.FindByID(m_AfbtInfo.m_nOwnCommanderID))
            for (int32_t i = 0; i < m_lstRewardItems.GetCount(); ++i)
                m_lstRewardItems.GetAt(i)->GiveToNation(pCommander->GetNationID());
        CAfbtRules::ScatterItems(CollectOwnSideItems(), FindCastleAroundOwnArmy());
        return;
    }
    CSpecialItemList fallen = CollectEnemySideItems();
    fallen.Append(CollectOwnSideItems());
    // The mission is tested first, so it loses the items even when the caller passes true for
    // scattering.
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION)
        CAfbtRules::LoseItems(fallen);
    else if (bScatterAfterDefeat)
        CAfbtRules::ScatterItems(fallen, FindCastleAroundOwnArmy());
}

// Returns -1 when there is no campaign, no such commander in it, or no world army of his;
// DecideFallenItems hands that value on to ScatterItems unchanged.
int32_t CDDModeAfbtBexa::FindCastleAroundOwnArmy() const
{
    // The castle whose area holds the own commander's world army: the battle was fought there.
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    const CPerson* pCommander = pCampaign ? pCampaign->FindPerson(m_AfbtInfo.m_nOwnCommanderID) : nullptr;
    const CWorldArmy* pArmy = pCommander ? pCommander->FindWorldArmy() : nullptr;
    // An army can be found only through the campaign and its commander, so pCampaign is not null
    // when pArmy is set.
    return pArmy ? pCampaign->GetCastleAt(pArmy->GetPosition(true)) : -1;
}

int32_t CDDModeAfbtBexa::GetCapturedQuestionIndex()
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(CAPTURED_QUESTION_TAG) : -1;
}

// Asks about captives from the first enemy's persons only. m_CaptivesAsked keeps them in the order
// in which their dialogs are queued.
void CDDModeAfbtBexa::AskCapturedPersonnel()
{
    m_CaptivesAsked = CAfbtRules::SelectCapturedPersons(m_AfbtInfo.m_aEnemyPersons[0]);
    LOG_Message(100, "CDDModeAfbtBexa: %d captured persons to decide about\n",
                static_cast<int32_t>(m_CaptivesAsked.size()));
    CIntList options;
    // The order of the tags decides the number of each answer, and DecideCaptive acts on that
    // number, so the two must be changed together.
    for (const char* pTag : CAPTURED_OPTION_TAGS)
        options.Add(g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : -1);
    // One question per captive, opened one after the other.
    for (CPerson* pPerson : m_CaptivesAsked)
    {
        auto* pDialog =
            new CDDDlgCapturedCityPersonnelChoice(CAPTURED_QUESTION_TAG, pPerson, &options, false, CAPTURED_OPTIONS_AT,
                                                  CAPTURED_OK_AT, true, CDDDlgCapturedCityPersonnelChoice::STYLE_STAMP);
        pDialog->m_nTextID = GetCapturedQuestionIndex();
        m_DialogQueue.Add(pDialog);
    }
}

// An empty list queues no dialog, so ChooseRewardItems has to run first.
void CDDModeAfbtBexa::QueueRewardItemsList()
{
    if (m_lstRewardItems.GetCount() == 0)
        return;
    char background[256];
    // No separator is written between directory and path, so GAME_GetEditionDir has to supply its
    // own. A result longer than 255 characters would be cut.
    std::snprintf(background, sizeof(background), "%sImages\\wrld\\dlgEngageArmy_bkgnd.bmp", GAME_GetEditionDir());
    m_DialogQueue.Add(new CDDDlgSpecialItemsList(ITEMS_LIST_AT, m_lstRewardItems, background, "",
                                                 "LOCALTEXT_Yarv_DIALOG_SPECIALITEMS_LIST_LABEL_FROM_ENEMY",
                                                 ITEMS_TITLE_AT));
}

// Notes the decision in one of three lists and, for a killed or hired captive, marks his portrait;
// nothing else happens to the person here. A null person or an unknown choice leaves the lists as
// they are.
void CDDModeAfbtBexa::DecideCaptive(CPerson* pPerson, int32_t nChoice)
{
    if (!pPerson)
        return;
    switch (nChoice)
    {
    case CAPTIVE_KILL:
        m_lstKilledCaptives.Add(pPerson);
        // The last two arguments are the first and last ID open to these icons: dead ones end
        // right before the hired ones, and those right before the info panels. The three bases
        // must therefore stay in that order.
        AddPortraitStatusIcons(pPerson, SET_DEAD_ICON, SPRITE_FIRST_DEAD_ICON, SPRITE_FIRST_HIRED_ICON - 1);
        break;
    case CAPTIVE_HIRE:
        m_lstHiredCaptives.Add(pPerson);
        AddPortraitStatusIcons(pPerson, SET_HIRED_ICON, SPRITE_FIRST_HIRED_ICON, SPRITE_FIRST_INFO_PANEL - 1);
        break;
    case CAPTIVE_RELEASE:
        m_lstReleasedCaptives.Add(pPerson);
        break;
    default:
        break;
    }
}

// Shows the totals gathered by AddDivisionStatistics, so it belongs after the generals' texts are
// built. Without any of the edition flags in the mask the line is left out.
void CDDModeAfbtBexa::ShowBattleStatistics()
{
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return;
    if (g_pLocalTextManager)
        if (const CTextBlock* pTitle = g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_Yarv_AFBT_BATTLE_STATISTICS"))
            m_pScene->NewTextBlock(TEXT_STATISTICS_TITLE, pTitle, STATISTICS_AT);
    AddText(TEXT_STATISTICS_HEADER, STATISTICS_HEADER_TEXT, CPoint2i(STATISTICS_AT.x + STATISTICS_HEADER_X, 0));
    const SNationBattleStats& player = m_Statistics.m_Player;
    // Value i stands beside caption FIRST_STATISTICS_TEXT + i, so this order has to follow that of
    // the texts.
    const int32_t values[4] = {player.m_nSpecialMeritsAgainst, player.m_nUnitsLost, player.m_nSpecialMerit,
                               player.m_nUnitsKilled};
    for (int32_t i = 0; i < 4; ++i)
    {
        // For i = 2 the caption starts at 505 + 10 = 515 and its number at 515 + 170 = 685, both
        // at y = 24.
        const int32_t x = STATISTICS_COLUMNS[i] + STATISTICS_MARGIN;
        AddText(TEXT_FIRST_STATISTICS_CAPTION + i, FIRST_STATISTICS_TEXT + i, CPoint2i(x, STATISTICS_ROW));
        AddNumber(TEXT_FIRST_STATISTIC + i, values[i], CPoint2i(x + STATISTICS_NUMBER_X, STATISTICS_ROW));
    }
}
