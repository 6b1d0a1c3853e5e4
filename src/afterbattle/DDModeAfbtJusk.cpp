/*
 * Extends the Bexa results screen with its own layout: the commander's panel in the header, the
 * other divisions in a centred row below, and figures under the portraits instead of beside them.
 * Init drives the build in a fixed order, since later steps find the sprites and texts of earlier
 * ones by ID in the shared scene, and many are created hidden until their side is shown. Fallen
 * generals' items are chosen into m_lstRewardItems first and turned into buttons afterwards. On
 * leaving, the outcome is written to a file for network games and for a return to the world map,
 * and then the next mode is signalled.
 */
#include "afterbattle/DDModeAfbtJusk.h"

#include "afterbattle/AfbtRules.h"
#include "afterbattle/AfbtScreenLayout.h"
#include "divisions/AfbtInfo.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonRecordList.h"
#include "persons/SpecialItem.h"
#include "platform/File.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MovieWindow.h"
#include "shell/MultiSetupArmy.h"
#include "ui/DDCmdBtn.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace
{
const CPoint2i JUSK_FIRST_PANEL(480, 52);
constexpr int32_t JUSK_ROW_Y = 225;
constexpr int32_t JUSK_PANEL_STEP = 77;
// An odd count leaves an even number of panels in the row: they shift half a step.
constexpr int32_t JUSK_ODD_ROW_SHIFT = 38;
// The commander's portrait is wider: his figures stand further right.
constexpr int32_t JUSK_COMMANDER_COLUMN_X = 62;
constexpr int32_t JUSK_COLUMN_X = 10;
// Below the portrait's name; the commander's beside his portrait, inside the header, clear of the
// divisions' icons under it.
constexpr int32_t JUSK_COLUMN_Y = 102;
constexpr int32_t JUSK_COMMANDER_COLUMN_Y = 38;
constexpr int32_t JUSK_FIGURE_VALUE_X = 25;
constexpr int32_t JUSK_CAPTION_GAP = 100;
constexpr int32_t JUSK_CAPTION_LEAST_COLUMN = 130;
constexpr int32_t JUSK_CAPTION_LEFT_X = 30;
const CPoint2i JUSK_REWARDS_AT(12, 690);
// Right, under the enemy's figures: the header holds the own army's totals, and a division's page
// takes the middle under the tree.
const CPoint2i JUSK_ITEMS_CAPTION_AT(720, 440);
const CPoint2i JUSK_FIRST_ITEM_AT(720, 460);
// An item's small picture holds three cells (normal, highlighted, pressed).
constexpr int32_t JUSK_ITEM_CELLS = 3;
// The order is shared with FAMILY_MARK_SETS, FAMILY_MARK_SPRITES and the family ties counted from
// FAMILY_TIE_RULER; one index serves all of them.
constexpr const char* JUSK_FAMILY_MARKS[4] = {
    "images\\cmn\\cmn_icon_bigRuler.bmp", "images\\cmn\\cmn_icon_bigSpouse.bmp", "images\\cmn\\cmn_icon_bigChild.bmp",
    "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};
const CPoint2i JUSK_FAMILY_MARK_AT(2, 2);
constexpr const char* JUSK_QUESTION_BUTTON = "images\\cmn\\cmn_btn_ok.bmp";
constexpr const char* JUSK_ITEM_FALLBACK = "images\\cmn\\cmn_specialitems_Dummy001Mini.bmp";
constexpr int32_t JUSK_ITEM_GAP = 5;
constexpr int32_t JUSK_ITEM_DEPTH = 301;
constexpr const char* JUSK_ITEMS_CAPTION = "LOCALTEXT_Jusk_AFBT_ITEMS_WON";
// The cross stands a little wider than the portrait, and above its decorations.
const CPoint2i JUSK_MARKER_OFFSET(-5, 0);
constexpr int32_t JUSK_MARKER_DEPTH = 300;
// The commander's panel stands in the middle of the header: the enemy's banner, captions and
// totals move right to leave it room.
constexpr int32_t JUSK_ENEMY_HEADER_SHIFT = 88;
constexpr int32_t JUSK_ENEMY_CAPTIONS[] = {22, 23, 24, 26};
// Caption r names value r of the array in BuildFigures, so both have to keep the same order.
constexpr const char* JUSK_FIGURE_CAPTIONS[CDDModeAfbtJusk::FIGURE_ROWS] = {
    "LOCALTEXT_Jusk_AFBT_FIGURE_MERIT", "LOCALTEXT_Jusk_AFBT_FIGURE_FLAGS", "LOCALTEXT_Jusk_AFBT_FIGURE_HEADS",
    "LOCALTEXT_Jusk_AFBT_FIGURE_CASUALTIES"};

CDDMode* BuildAfbtJusk(CDDInterModeData* pRecord)
{
    return new CDDModeAfbtJusk(pRecord);
}
// Constructing this static object hands the class name and builder to the mode registration before
// main begins, so the mode can be built by name; nothing in this file calls the builder directly.
const SModeClassRegistration s_afbtJuskRegistration("CDDModeAfbtJusk", BuildAfbtJusk);
} // namespace

CDDModeAfbtJusk::CDDModeAfbtJusk(CDDInterModeData* pRecord) : CDDModeAfbtBexa(pRecord)
{
    LOG_Message(100, "CDDModeAfbtJusk::CDDModeAfbtJusk()\n");
}

// Returns E_FAIL before anything is built if the scene cannot be opened, and 0 on success.
int32_t CDDModeAfbtJusk::Init()
{
    if (!OpenResultScene("CDDModeAfbtJusk"))
        return E_FAIL;
    CAfbtRules::ResetRewards(m_AfbtInfo);
    ApplyBattleResults();
    // Levels are settled after the results are applied and before any portrait or panel text shows
    // them.
    CheckGeneralsLevelUp();
    CreateOKButton();
    CreateTabButtons();
    CreateCaptions();
    // Moves the tab and captions made by the calls above, so it cannot come before them.
    ClearCommandersPanel();
    BuildOwnTotals(OWN_TOTALS_AT);
    BuildEnemyTotals(0, CPoint2i(ENEMY_TOTALS_AT.x + JUSK_ENEMY_HEADER_SHIFT, ENEMY_TOTALS_AT.y));
    BuildOwnDivisionConnectors();
    BuildEnemyDivisionConnectors();
    if (m_bAllyPresent)
        BuildAllyDivisionConnectors();
    if (m_bSecondEnemyPresent)
        BuildEnemy2DivisionConnectors();
    // The portraits made here are what the generals' texts are positioned by, so this must come
    // before the two generals' panels.
    BuildArmyPanels();
    PlayResultMusic();
    BuildOwnGeneralsPanel();
    BuildEnemyGeneralsPanel();
    if (m_bAllyPresent)
    {
        // The ally's totals stand on the same spot as the own ones and are hidden at once so that
        // the two do not overlap.
        BuildAllyTotals(OWN_TOTALS_AT);
        ShowAllyArmyPanel(false);
    }
    if (m_bSecondEnemyPresent)
    {
        BuildEnemyTotals(1, ENEMY_TOTALS_AT);
        ShowEnemy2ArmyPanel(false);
    }
    // The medals follow the army's merit in every battle; the fallen's items need a campaign.
    ComputeRewardButtonCount();
    // The number of medals has to be known by now, since the row is built once from
    // m_nRewardCount.
    BuildPanelButtons(JUSK_REWARDS_AT);
    if (m_AfbtInfo.m_pCampaignData)
    {
        // Choosing comes before building, because BuildRewardPanel makes one button per entry of
        // the list and does nothing for an empty one.
        ChooseRewardItems();
        BuildRewardPanel();
    }
    // Comes after all building: much of the screen was created hidden, and this picks the side to
    // start with.
    ShowOwnSideFirst();
    ShowRewardItemPanel(true);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    LogResultsShown("CDDModeAfbtJusk");
    return 0;
}

// Shifts by an amount relative to the current positions, so it is meant to run once per screen; a
// second call would move everything another 88 pixels. A missing tab or caption is passed over.
void CDDModeAfbtJusk::ClearCommandersPanel()
{
    if (CDDCmdBtn* pEnemyTab = m_apTabButtons[2])
        pEnemyTab->SetPosition(pEnemyTab->GetPosition().x + JUSK_ENEMY_HEADER_SHIFT, pEnemyTab->GetPosition().y, false);
    for (int32_t nID : JUSK_ENEMY_CAPTIONS)
        if (CTextBlock* pCaption = m_pScene->GetTextBlock(nID))
            pCaption->m_nX += JUSK_ENEMY_HEADER_SHIFT;
}

// Place 0 is the commander's fixed spot in the header; the rest form a row centred near x = 480.
// With 4 panels, 3 / 2 gives one step to the left, and places 1 to 3 stand at x = 403, 480 and
// 557. With 5 panels the shift of 38 applies, and places 1 to 4 stand at 364, 441, 518 and 595.
CPoint2i CDDModeAfbtJusk::GetJuskPanelPosition(int32_t n, int32_t nCount)
{
    if (n <= 0)
        return JUSK_FIRST_PANEL;
    const int32_t nShift = (nCount % 2 != 0) ? JUSK_ODD_ROW_SHIFT : 0;
    return CPoint2i(JUSK_FIRST_PANEL.x + nShift - ((nCount - 1) / 2) * JUSK_PANEL_STEP + (n - 1) * JUSK_PANEL_STEP,
                    JUSK_ROW_Y);
}

// n is the place on the screen, not the division's slot. The commander's portrait at (480, 52)
// puts his figures at (542, 90); a portrait in the row at (403, 225) puts them at (413, 327).
CPoint2i CDDModeAfbtJusk::GetFigureColumn(const CPoint2i& portraitAt, int32_t n)
{
    return n == 0 ? CPoint2i(portraitAt.x + JUSK_COMMANDER_COLUMN_X, portraitAt.y + JUSK_COMMANDER_COLUMN_Y)
                  : CPoint2i(portraitAt.x + JUSK_COLUMN_X, portraitAt.y + JUSK_COLUMN_Y);
}

// Keeps the captions 100 pixels left of the leftmost figures: a column at 413 gives 313. Below 130
// that would run too close to the edge, so x stays at 30, the same value that 130 itself gives,
// and there is no jump at the limit.
int32_t CDDModeAfbtJusk::GetFigureCaptionX(int32_t nLeftmostColumn)
{
    return nLeftmostColumn < JUSK_CAPTION_LEAST_COLUMN ? JUSK_CAPTION_LEFT_X : nLeftmostColumn - JUSK_CAPTION_GAP;
}

// Places four numbers by each division's portrait, then one shared column of captions left of the
// row. The portraits must exist already, as their positions fix everything here. All texts start
// hidden, and ShowFigures switches them. Each portrait found also passes its division to the
// statistics, so a second call for a side would pass it again.
void CDDModeAfbtJusk::BuildFigures(bool bOwnSide)
{
    const CBattleResultsArmy& results = bOwnSide ? m_AfbtInfo.m_OwnResults : m_AfbtInfo.m_aEnemyResults[0];
    const int32_t nFirstPortrait = SPRITE_FIRST_PORTRAIT + (bOwnSide ? 0 : 2 * PORTRAITS_PER_SIDE);
    const int32_t* pFigureIDs = bOwnSide ? OWN_FIGURE_IDS : ENEMY_FIGURE_IDS;
    const bool bStatistics = m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK && m_AfbtInfo.m_pCampaignData;
    int32_t nLeftmost = INT_MAX;
    bool bRow = false;
    int32_t n = 0;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        const CBattleResultsDiv* pResult = results.m_apDivisionResults[d];
        if (!pResult)
            continue;
        const CDDSprite* pPortrait = m_pScene->GetSprite(nFirstPortrait + d);
        // The place is counted before the portrait is checked, as BuildSidePanels does with its
        // own counter. Otherwise a missing portrait in front would make the next division pass for
        // the commander.
        const int32_t nPanel = n++;
        if (!pPortrait)
            continue;
        bRow = bRow || nPanel > 0;
        const CPoint2i column = GetFigureColumn(pPortrait->GetPosition(), nPanel);
        // With four panels the columns are 542, 413, 490 and 567, so the leftmost is 413 and the
        // captions go to 313.
        nLeftmost = std::min(nLeftmost, column.x);
        const int32_t values[FIGURE_ROWS] = {pResult->m_nScore, CAfbtRules::GetFlagsTaken(*pResult),
                                             CAfbtRules::GetSpecialMerit(*pResult),
                                             pResult->m_nKilled + pResult->m_nLost};
        for (int32_t row = 0; row < FIGURE_ROWS; ++row)
        {
            AddNumber(pFigureIDs[row] + d, values[row],
                      CPoint2i(column.x + JUSK_FIGURE_VALUE_X, column.y + row * FIGURE_ROW_STEP));
            if (CTextBlock* pValue = m_pScene->GetTextBlock(pFigureIDs[row] + d))
                pValue->SetVisible(false);
        }
        if (bStatistics)
            AddDivisionStatistics(bOwnSide, *pResult);
    }
    // A commander without other divisions gets numbers but no captions, because the captions
    // belong to the row below the header.
    if (!bRow || !g_pLocalTextManager)
        return;
    const int32_t x = GetFigureCaptionX(nLeftmost);
    const int32_t* pCaptionIDs = bOwnSide ? OWN_FIGURE_CAPTION_IDS : ENEMY_FIGURE_CAPTION_IDS;
    for (int32_t row = 0; row < FIGURE_ROWS; ++row)
    {
        const CTextBlock* pTemplate = g_pLocalTextManager->GetTextBlockByTag(JUSK_FIGURE_CAPTIONS[row]);
        // Captions and numbers use the same row step, which keeps them level with each other down
        // the four rows.
        const CPoint2i at(x, FIGURE_CAPTION_Y + row * FIGURE_ROW_STEP);
        if (CTextBlock* pCaption = pTemplate ? m_pScene->NewTextBlock(pCaptionIDs[row], pTemplate, at) : nullptr)
            pCaption->SetVisible(false);
    }
}

// Finds the texts by the IDs BuildFigures gave them and skips those that were not made. The
// captions are switched once a second division with a result exists, since the first one is the
// commander's.
void CDDModeAfbtJusk::ShowFigures(bool bOwnSide, bool bShow)
{
    const CBattleResultsArmy& results = bOwnSide ? m_AfbtInfo.m_OwnResults : m_AfbtInfo.m_aEnemyResults[0];
    const int32_t* pFigureIDs = bOwnSide ? OWN_FIGURE_IDS : ENEMY_FIGURE_IDS;
    const int32_t* pCaptionIDs = bOwnSide ? OWN_FIGURE_CAPTION_IDS : ENEMY_FIGURE_CAPTION_IDS;
    bool bRow = false;
    bool bFirst = true;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
    {
        if (!results.m_apDivisionResults[d])
            continue;
        bRow = bRow || !bFirst;
        bFirst = false;
        for (int32_t row = 0; row < FIGURE_ROWS; ++row)
            if (CTextBlock* pValue = m_pScene->GetTextBlock(pFigureIDs[row] + d))
                pValue->SetVisible(bShow);
    }
    if (!bRow)
        return;
    for (int32_t row = 0; row < FIGURE_ROWS; ++row)
        if (CTextBlock* pCaption = m_pScene->GetTextBlock(pCaptionIDs[row]))
            pCaption->SetVisible(bShow);
}

// A mission without campaign data has nothing to return to and ends in the menu. The remaining
// game types are decided by CAfbtRules from the campaign's presence and the edition flags.
int32_t CDDModeAfbtJusk::GetNextMode() const
{
    // A network game goes back to where its players met; the rest as on the Cirn screen.
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK)
        return MODE_MCONN;
    const bool bCampaign = m_AfbtInfo.m_pCampaignData != nullptr;
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION)
        return bCampaign ? MODE_MISSION : MODE_MENU;
    return CAfbtRules::GetNextMode(m_AfbtInfo.m_nGameType, bCampaign, g_dwEditionFlags);
}

// May return without leaving the screen, in which case it has to be called again later. If it goes
// on, it first saves what the next mode needs and then signals the change.
void CDDModeAfbtJusk::LeaveScreen()
{
    // A movie the screen plays is seen to its end before a mission goes on, and a campaign
    // engagement waits until it is gone.
    if (CMovieWindow* pMovie = GetMovie())
    {
        const bool bMission = m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION;
        // For a return to the world map the mere presence of the movie window holds the screen,
        // finished or not; a mission waits just for the movie to finish. In other cases a movie
        // does not hold anything up.
        if (!bMission && GetNextMode() == MODE_WRLD)
            return;
        if (bMission && !pMovie->IsFinished())
            return;
    }
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK)
        UpdateArmyProfile();
    else if (GetNextMode() == MODE_WRLD)
        SaveBattlePersons();
    // Signalled last, so that the file is written before the change to the next mode is asked for.
    SignalModeChange(GetNextMode());
}

// Reads the stored profile, merges in the battle's survivors, score and victory, and writes it
// back to the same file.
void CDDModeAfbtJusk::UpdateArmyProfile()
{
    // The generals who came through, and what the battle earned, go to the next lobby. A profile
    // that is missing or does not read is begun anew.
    auto pGenerals = std::make_unique<CPersonRecordList>();
    // The reference is taken before the pointer is moved into the profile. Moving it changes the
    // owner and not the object's address, so generals goes on naming the list the profile now
    // holds.
    CPersonList& generals = pGenerals->m_List;
    CMultiSetupArmy profile(std::move(pGenerals));
    {
        // The inner block ends the input stream's life before the same file is opened for writing
        // below.
        CFileStream in;
        // A file that does not open leaves the profile as constructed. One that opens but fails to
        // read may have filled part of it, so the fields are put back by hand.
        if (FILE_OpenFile(in, CMultiSetupArmy::FILE_ID, "rb") && !profile.Read(in))
        {
            LOG_Message(100, "CDDModeAfbtJusk: the army profile does not read; a new one is begun\n");
            generals.Clear(true);
            profile.m_nNation = profile.m_nSide = profile.m_nColour = profile.m_nGold = -1;
            profile.m_otherNations.RemoveAll();
            profile.m_anReserved[0] = profile.m_anReserved[1] = 0;
        }
    }
    const std::vector<CPerson*> survivors = CAfbtRules::GetSurvivingGenerals(m_AfbtInfo);
    CAfbtRules::UpdateArmyProfile(profile, generals, survivors, m_AfbtInfo.m_OwnResults.m_nScore,
                                  m_AfbtInfo.m_bVictory != 0);
    CFileStream out;
    // Writing is tried only after a successful opening. A failure in either is logged and nothing
    // more, so the player still gets off the screen.
    if (!FILE_OpenFile(out, CMultiSetupArmy::FILE_ID, "wb") || !profile.Write(out))
        LOG_Message(100, "CDDModeAfbtJusk: the army profile cannot be written\n");
    else
        LOG_Message(200, "CDDModeAfbtJusk: %d generals and %d bonus gold go to the army profile\n",
                    static_cast<int32_t>(survivors.size()), profile.m_nBonusGold);
    // The survivors are the battle's.
    generals.Clear(false);
}

// Gathers the battle's persons in a temporary list and writes it to the file named by
// m_nPersonListFileID. A failure is logged and does not stop the change of mode.
void CDDModeAfbtJusk::SaveBattlePersons()
{
    CPersonList persons;
    CAfbtRules::CollectBattlePersons(m_AfbtInfo, persons);
    CFileStream stream;
    // The test for -1 stands first so that no opening is tried when the battle has no person file.
    if (m_AfbtInfo.m_nPersonListFileID == -1 || !FILE_OpenFile(stream, m_AfbtInfo.m_nPersonListFileID, "wb") ||
        !persons.Write(stream, false))
        LOG_Message(100, "CDDModeAfbtJusk: the battle's persons are not written (file %d)\n",
                    m_AfbtInfo.m_nPersonListFileID);
    // Lets go of the persons before the local list is destroyed, since they were just collected
    // from m_AfbtInfo for writing.
    persons.Clear(false);
}

// Differs from the Bexa screen in two ways: a network battle or one without a campaign leaves the
// list untouched instead of emptying it, and no edition flag is needed. After a defeat the items
// are scattered in any game but a mission.
void CDDModeAfbtJusk::ChooseRewardItems()
{
    // A network battle's persons are not a campaign's: it keeps what it had.
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK || !m_AfbtInfo.m_pCampaignData)
        return;
    m_lstRewardItems.Clear(false);
    DecideFallenItems(true);
}

// Replaces the last four characters, taken to be the extension: sword.bmp becomes swordMini.bmp. A
// name shorter than that yields just Mini.bmp, and BuildRewardPanel falls back to the common
// picture if no such file exists.
std::string CDDModeAfbtJusk::GetItemButtonPicture(const std::string& iconFile)
{
    const std::string stem = iconFile.size() >= 4 ? iconFile.substr(0, iconFile.size() - 4) : std::string();
    return stem + "Mini.bmp";
}

// The first row has its own length, so later rows are counted from the items left after it. If the
// first row held 3 and the others 4, item 8 would have 8 - 3 = 5 before it in those rows: row 1 +
// 5 / 4 = 2, column 5 % 4 = 1.
CPoint2i CDDModeAfbtJusk::GetItemButtonPosition(int32_t i, int32_t nWidth, int32_t nHeight)
{
    const int32_t nRow = i < FIRST_ROW_ITEMS ? 0 : 1 + (i - FIRST_ROW_ITEMS) / ITEMS_PER_ROW;
    const int32_t nColumn = i < FIRST_ROW_ITEMS ? i : (i - FIRST_ROW_ITEMS) % ITEMS_PER_ROW;
    return CPoint2i(JUSK_FIRST_ITEM_AT.x + nColumn * (nWidth + JUSK_ITEM_GAP),
                    JUSK_FIRST_ITEM_AT.y + nRow * (nHeight + JUSK_ITEM_GAP));
}

// Makes the caption and one button per chosen item, all hidden, and the buttons inactive as well.
void CDDModeAfbtJusk::BuildRewardPanel()
{
    if (m_lstRewardItems.GetCount() == 0)
        return;
    if (const CTextBlock* pTemplate =
            g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(JUSK_ITEMS_CAPTION) : nullptr)
        if (CTextBlock* pCaption = m_pScene->NewTextBlock(TEXT_ITEMS, pTemplate, JUSK_ITEMS_CAPTION_AT))
            pCaption->SetVisible(false);
    for (int32_t i = 0; i < m_lstRewardItems.GetCount(); ++i)
    {
        CSpecialItem* pItem = m_lstRewardItems.GetAt(i);
        std::string picture = GetItemButtonPicture(pItem->GetIconFileName());
        // An item whose own picture is missing shows the common one.
        if (!PLAT_FileExists(picture.c_str()))
            picture = GAME_GetEditionPath(JUSK_ITEM_FALLBACK);
        CDDImageSet* pSet = m_pScene->NewImageSet(picture.c_str(), SET_ITEM_BUTTON, 1, JUSK_ITEM_CELLS, nullptr, true);
        // The button is created at the first item's spot and then moved, because its width and
        // height, which set the grid, are known only once it exists.
        CDDCmdBtn* pButton = pSet ? m_pScene->NewCmb1(pSet, SPRITE_FIRST_ITEM + i, JUSK_FIRST_ITEM_AT.x,
                                                      JUSK_FIRST_ITEM_AT.y, JUSK_ITEM_DEPTH)
                                  : nullptr;
        // A button that fails leaves its place empty, since the position comes from i and not from
        // the number of buttons made.
        if (!pButton)
            continue;
        const CPoint2i at = GetItemButtonPosition(i, pButton->m_nWidth, pButton->m_nHeight);
        pButton->SetPosition(at.x, at.y, false);
        pButton->SetActive(false);
        pButton->SetVisible(false);
        // The button carries its item's type, so the item can be told from the sprite.
        pButton->m_nUserData1 = pItem->m_nType;
        m_aSpriteLists[LIST_ITEMS].Add(pButton);
    }
}

// Loads the Bexa icons first and adds the family marks and the marker for the fallen, which have
// to exist before the portraits are decorated.
void CDDModeAfbtJusk::LoadPanelIconSets()
{
    CDDModeAfbtBexa::LoadPanelIconSets();
    for (int32_t i = 0; i < 4; ++i)
        m_pScene->NewImageSet(GAME_GetEditionPath(JUSK_FAMILY_MARKS[i]), FAMILY_MARK_SETS[i], 1, 1, nullptr, true);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_KILLED_MARKER), SET_KILLED_MARKER, 1, 1, nullptr, true);
}

// Puts this screen's marker on the portrait in place of the Bexa icon, five pixels further left
// than the portrait's edge.
void CDDModeAfbtJusk::MarkFallenGeneral(CDDSprite& portrait, int32_t nIndex, int32_t nList)
{
    // A child of the portrait: it shows and hides with it, and a click on it is a click on him.
    const int32_t nMarkerID = SPRITE_FIRST_KILLED_MARKER + nIndex;
    CDDSprite* pMarker = m_pScene->NewSlaveSprite1(&portrait, SET_KILLED_MARKER, nMarkerID, JUSK_MARKER_OFFSET.x,
                                                   JUSK_MARKER_OFFSET.y, JUSK_MARKER_DEPTH);
    if (!pMarker)
        return;
    m_aSpriteLists[nList].Add(pMarker);
    // The key is the marker's ID and the value the portrait's, so a click on the marker can be
    // traced to the general: the marker with index 0 leads to portrait 13.
    m_mapMarkerToPortrait.Set(static_cast<uint32_t>(nMarkerID), static_cast<uint32_t>(portrait.m_nID));
}

std::string CDDModeAfbtJusk::GetRewardQuestionButton(bool) const
{
    return GAME_GetEditionPath(JUSK_QUESTION_BUTTON);
}

// Adds the family mark to what the Bexa version draws. That version does nothing outside the own
// tab, while the mark is set on any tab. Like the other icons it is looked up by ID first, so
// repeated calls with the same nIconBase reuse it.
void CDDModeAfbtJusk::DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson,
                                              bool bShowUnitType, bool bShowGauge)
{
    CDDModeAfbtBexa::DecorateGeneralPortrait(pPortrait, nIconBase, pPerson, bShowUnitType, bShowGauge);
    // A network game's generals are nobody's family.
    if (!pPortrait || !pPerson || m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK)
        return;
    const CNation::ERulerFamilyTie tie = CNation::GetRulerFamilyTie(*pPerson, pPerson->GetNation());
    if (tie == CNation::FAMILY_TIE_NONE)
        return;
    // The ruler's tie gives index 0. The tables are read without a further check, so a new kind of
    // tie needs an entry in each of them.
    const int32_t i = tie - CNation::FAMILY_TIE_RULER;
    const int32_t nID = FAMILY_MARK_SPRITES[i] + nIconBase;
    CDDSprite* pMark = m_pScene->GetSprite(nID);
    if (!pMark)
        pMark = m_pScene->NewSlaveSprite1(pPortrait, FAMILY_MARK_SETS[i], nID, JUSK_FAMILY_MARK_AT.x,
                                          JUSK_FAMILY_MARK_AT.y, 1);
    // Set on each call, for a new mark and a reused one alike, so a mark on a hidden portrait does
    // not show by itself.
    if (pMark)
        pMark->SetVisible(pPortrait->IsVisible());
}
