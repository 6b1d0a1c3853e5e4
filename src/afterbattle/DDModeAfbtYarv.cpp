/*
 * Assembles and runs the screen shown after a battle. Init opens the scene, applies the results
 * and then adds the controls, the tabs, the totals, the panels and the dialogs. Most of the data
 * comes from m_AfbtInfo, whose game type and optional campaign decide which pictures, items and
 * statistics appear. Several steps depend on earlier ones: the tabs set m_nCurrentTab before the
 * panels are built, and the reward items are chosen before their list is queued. Once the screen
 * is up, mouse moves refresh the tool-tip line, and leaving the screen asks GetNextMode where to
 * go.
 */
#include "afterbattle/DDModeAfbtYarv.h"

#include "afterbattle/AfbtScreenLayout.h"
#include "campaign/CampaignData.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "ui/DDCmdBtn.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/RenderObjFactory.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr int32_t OK_DEPTH = 1;
const CPoint2i TOOLTIP_AT(10, 710);
constexpr int32_t TOOLTIP_DEPTH = 110;
constexpr int32_t TOOLTIP_FONT = 0;
const CPoint2i YARV_OWN_TAB_AT(5, 83);
const CPoint2i YARV_ENEMY_TAB_AT(515, 83);
const CPoint2i YARV_ALLY_TAB_AT(5, 178);
const CPoint2i YARV_SECOND_ENEMY_TAB_AT(515, 178);
constexpr int32_t SET_YARV_ALLY_FLAG = 4;
constexpr int32_t SET_YARV_SECOND_ENEMY_FLAG = 5;
const CPoint2i YARV_REWARDS_AT(12, 712);
const CPoint2i YARV_FIRST_PANEL(11, 171);
constexpr int32_t SET_MOVIE_BACKGROUND = 1049;
constexpr int32_t MOVIE_BACKGROUND_DEPTH = 32667;
const CPoint2i GENERAL_PANEL_OFFSET(78, 0);
// The statistics of a mission: a title, a header, then four captions with their counts.
constexpr int32_t STATISTICS_CAPTION_X[4] = {8, 263, 520, 774};
constexpr int32_t YARV_STATISTICS_ROW = 28;
// A provisional offset only: PlaceStatisticsValue creates the count this far past its caption, and
// EndTextAt then overwrites the block's x.
constexpr int32_t STATISTICS_VALUE_X = 210;
// The least room between a caption and its count, and between a count and the next caption.
constexpr int32_t STATISTICS_GAP = 16;
// Where the fourth count ends, since no caption follows to bound it.
constexpr int32_t STATISTICS_RIGHT = 1016;

// Measures the text from character nFirst to its end, in the block's own font. Without a font the
// width is 0, so callers place the block as if it were empty.
int32_t TextWidth(const CTextBlock& block, size_t nFirst)
{
    CGameFont* pFont = UI_GetFont(block.m_nFontID);
    const std::u16string& text = block.GetTextString();
    // The clamp matters for text made only of spaces: find_first_not_of then returns npos, which
    // becomes text.size(), and the pointer lands on the terminator instead of far outside the
    // string.
    return pFont ? pFont->GetTextSize(text.c_str() + std::min(nFirst, text.size()), 1).cx : 0;
}

// The width of the block's visible text: a count's leading spaces show nothing.
int32_t InkWidth(const CTextBlock& block)
{
    return TextWidth(block, block.GetTextString().find_first_not_of(u' '));
}

// Puts the block so that its visible text ends at x, whether it is drawn from the left or from
// the right of its box; a box too narrow for the text would cut its last digits off.
void EndTextAt(CTextBlock& block, int32_t x)
{
    // The full width, leading spaces included, because they take up room when the text is drawn
    // from its left edge.
    const int32_t nWidth = TextWidth(block, 0);
    if (block.m_nAlignment == TEXT_ALIGN_RIGHT && block.m_nWidth > 0)
    {
        // Here the box moves, not the text within it. With x 504, a box 60 wide and text 40 wide,
        // the box starts at 444 and the text fills 464 to 504.
        block.m_nWidth = std::max(block.m_nWidth, nWidth);
        block.m_nX = x - block.m_nWidth;
        return;
    }
    if (block.m_nWidth > 0)
        block.m_nWidth = std::max(block.m_nWidth, nWidth);
    // Text drawn from the left must start its own width before x: 40 wide and ending at 504, it
    // starts at 464.
    block.m_nX = x - nWidth;
}

// One tool-tip for a run of sprite ids, both ends included.
struct STooltip
{
    int32_t nFirstID;
    int32_t nLastID;
    const char* pTag;
};
// UpdateTooltips walks the whole table without stopping at a match, so if two ranges overlapped
// the later entry would win.
const STooltip TOOLTIPS[] = {
    {CDDModeAfbt::SPRITE_OK, CDDModeAfbt::SPRITE_OK, "LOCALTEXT_Jusk_TOOLTIP_AFBT_OK"},
    {CDDModeAfbt::TAB_OWN, CDDModeAfbt::TAB_OWN, "LOCALTEXT_Jusk_TOOLTIP_AFBT_MY_NATION_FLAG"},
    {CDDModeAfbt::TAB_ENEMY, CDDModeAfbt::TAB_ENEMY, "LOCALTEXT_Jusk_TOOLTIP_AFBT_ENEMY_NATION_FLAG"},
    {CDDModeAfbt::SPRITE_FIRST_REWARD, CDDModeAfbt::SPRITE_FIRST_REWARD + 5,
     "LOCALTEXT_Yarv_TOOLTIP_AFBT_REWARD_MEDAL"},
    {CDDModeAfbt::SPRITE_FIRST_PORTRAIT, CDDModeAfbt::SPRITE_LAST_PORTRAIT + 1, "LOCALTEXT_Jusk_TOOLTIP_AFBT_GENERALS"},
};

// Gives -1 when the list does not hold the commander. The nation lookups in this class accept only
// ids above zero, so -1 falls through to their defaults.
int32_t CommanderNationID(const CPersonList& persons, int32_t nCommanderID)
{
    const CPerson* pPerson = persons.FindByID(nCommanderID);
    return pPerson ? pPerson->GetNationID() : -1;
}

CDDMode* BuildAfbtYarv(CDDInterModeData* pRecord)
{
    return new CDDModeAfbtYarv(pRecord);
}
// A namespace-scope object, so its constructor pairs the class name with the builder during static
// initialisation; no function here has to call it.
const SModeClassRegistration s_afbtYarvRegistration("CDDModeAfbtYarv", BuildAfbtYarv);
} // namespace

CDDModeAfbtYarv::CDDModeAfbtYarv(CDDInterModeData* pRecord) : CDDModeAfbtBexa(pRecord)
{
    LOG_Message(100, "CDDModeAfbtYarv::CDDModeAfbtYarv()\n");
    // Init loads the panel picture into m_nGeneralPanelSet, so these values have to be in place
    // before it runs.
    m_nFirstGeneralPanel = SPRITE_FIRST_GENERAL_PANEL;
    m_nGeneralPanelSet = SET_GENERAL_PANEL;
    m_GeneralPanelOffset = GENERAL_PANEL_OFFSET;
}

// Fails only when the scene cannot be opened. A picture that does not load costs its own part of
// the screen, and Init still returns 0.
int32_t CDDModeAfbtYarv::Init()
{
    if (!OpenResultScene("CDDModeAfbtYarv"))
        return E_FAIL;
    ApplyBattleResults();
    CheckGeneralsLevelUp();
    CreateControls();
    CreateTabs();
    CreateCaptions();
    BuildOwnTotals(OWN_TOTALS_AT);
    BuildEnemyTotals(0, ENEMY_TOTALS_AT);
    if (!m_pScene->NewImageSet(GAME_GetEditionPath("images\\afbt\\afbt_GeneralInfoPanel.bmp"), m_nGeneralPanelSet, 1, 1,
                               nullptr, false))
        LOG_Message(1, "CDDModeAfbtYarv: the general-info panel does not load\n");
    BuildArmyPanels();
    PlayResultMusic();
    BuildOwnGeneralsPanel();
    BuildEnemyGeneralsPanel();
    // The ally's totals stand at the same spot as the own side's, and the second enemy's at the
    // first enemy's. Each extra side is therefore hidden as soon as it is built, or the two would
    // be drawn over each other.
    if (m_bAllyPresent)
    {
        BuildAllyTotals(OWN_TOTALS_AT);
        ShowAllyArmyPanel(false);
    }
    if (m_bSecondEnemyPresent)
    {
        BuildEnemyTotals(1, ENEMY_TOTALS_AT);
        ShowEnemy2ArmyPanel(false);
    }
    // Medals are handed out after every battle; items and statistics need the campaign.
    ComputeRewardButtonCount();
    BuildPanelButtons(YARV_REWARDS_AT);
    if (m_AfbtInfo.m_pCampaignData)
    {
        ChooseRewardItems();
        if (m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION)
            ShowBattleStatistics();
    }
    ShowOwnSideFirst();
    // The order here is the order the player sees: SpecificAction takes dialogs from the front of
    // the queue, one at a time and only while none is open, so the items come before the joining
    // officers.
    QueueItemsWon();
    OfferMissionDefectors();
    // Kept hidden behind everything, for a film that may play over the screen.
    if (m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\avi_bkgrnd.bmp"), SET_MOVIE_BACKGROUND, 1, 1, nullptr,
                              false))
        if (CDDSprite* pMovie =
                m_pScene->NewSprite1(SET_MOVIE_BACKGROUND, SPRITE_MOVIE_BACKGROUND, 0, 0, MOVIE_BACKGROUND_DEPTH))
            pMovie->SetVisible(false);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    LogResultsShown("CDDModeAfbtYarv");
    return 0;
}

void CDDModeAfbtYarv::CreateControls()
{
    const char* pLabelTag = (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV))
                                ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK"
                                : "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK";
    // The edition's dialogs cut the catalogue's OK picture in two; this button takes three cells of
    // a picture of the screen's own.
    CreateLabelledOKButton(GAME_GetEditionPath("images\\afbt\\afbt_btn_ok.bmp"), pLabelTag, OK_DEPTH, CPoint2i(2, 2));
    // Starts empty; UpdateTooltips finds this block by its id and fills it. If it was not created,
    // the tool-tips do nothing.
    if (CTextBlock* pLine = m_pScene->NewTextBlockFromText(TEXT_TOOLTIP_LINE, TOOLTIP_FONT, u"", TOOLTIP_AT))
        pLine->m_nDepth = TOOLTIP_DEPTH;
}

// Goes from the commander to his nation to its colour. A missing campaign, commander or nation, or
// a negative colour, gives 0, so the result can always be used to build a picture's name.
int32_t CDDModeAfbtYarv::SideColourIndex(const CPersonList& persons, int32_t nCommanderID) const
{
    const int32_t nNationID = CommanderNationID(persons, nCommanderID);
    const CNation* pNation =
        m_AfbtInfo.m_pCampaignData && nNationID > 0 ? m_AfbtInfo.m_pCampaignData->FindNation(nNationID) : nullptr;
    return pNation && pNation->m_nColorIndex >= 0 ? pNation->m_nColorIndex : 0;
}

std::string CDDModeAfbtYarv::GetTabPicture(int32_t nColourIndex) const
{
    char path[128];
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_TOURNAMENT)
    {
        // Eight banners; another colour takes the second.
        const int32_t nBanner = nColourIndex >= 0 && nColourIndex < TOURNAMENT_BANNERS ? nColourIndex : 1;
        // The precision pads the number to three digits: colour 3 gives NationBanner003, and
        // colour 8, being out of range, gives NationBanner001.
        std::snprintf(path, sizeof(path), "images\\cmn\\yarv_cmn_btn_NationBanner%.3d.bmp", nBanner);
        return GAME_GetEditionPath(path);
    }
    // Both sides show the picture of the mission that was fought.
    const int32_t nMission = m_AfbtInfo.m_pCampaignData ? m_AfbtInfo.m_pCampaignData->m_nMissionNumber : 0;
    // Without a campaign the number is 0, which lies outside 1 to 30 and so takes the fallback
    // picture, as 31 would.
    const int32_t nPicture = nMission >= 1 && nMission <= MISSIONS ? nMission : FALLBACK_MISSION;
    std::snprintf(path, sizeof(path), "images\\afbt\\afbt_ClanInfoPanel_mission%denemy.BMP", nPicture);
    return GAME_GetEditionPath(path);
}

// Leaves the tab as it is when the nation, the picture or the tab is missing. The picture is a
// banner only in a tournament, because GetTabPicture decides by the game type.
void CDDModeAfbtYarv::SetNationBanner(int32_t nNationID)
{
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    const CNation* pNation = pCampaign && nNationID > 0 ? pCampaign->FindNation(nNationID) : nullptr;
    if (!pNation || !m_pScene)
        return;
    // One set per nation, so a banner already loaded is found again: nation 7 uses set 555.
    const int32_t nSetID = SET_FIRST_NATION_BANNER + nNationID;
    CDDImageSet* pSet = m_pScene->GetImageSet(nSetID);
    // A negative colour is raised to 0 to agree with SideColourIndex; passed on as it is,
    // GetTabPicture would choose banner 1.
    if (!pSet)
        pSet = m_pScene->NewImageSet(GetTabPicture(std::max(pNation->m_nColorIndex, 0)).c_str(), nSetID, 1, 3, nullptr,
                                     false);
    CDDSprite* pTab = m_apTabButtons[nNationID == pCampaign->GetPlayerNationID() ? 0 : 2];
    if (!pSet || !pTab)
        return;
    // Only the image set is exchanged, so the tab keeps its sprite id, and with it its tool-tip,
    // and its place.
    pTab->m_pImageSet = pSet;
    pTab->SetVisible(true);
}

// Fills m_apTabButtons by side: 0 own, 1 ally, 2 first enemy, 3 second enemy. A slot is null when
// its picture does not load, so users of the array must check.
void CDDModeAfbtYarv::CreateTabs()
{
    auto tab = [this](const std::string& path, int32_t nSet, int32_t nSprite, const CPoint2i& at)
    {
        // Three cells side by side: the states a button shows.
        CDDImageSet* pSet = m_pScene->NewImageSet(path.c_str(), nSet, 1, 3, nullptr, false);
        return pSet ? m_pScene->NewCmb1(pSet, nSprite, at.x, at.y, TAB_DEPTH) : nullptr;
    };
    m_apTabButtons[0] = tab(GetTabPicture(SideColourIndex(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_nOwnCommanderID)),
                            SET_OWN_TAB, TAB_OWN, YARV_OWN_TAB_AT);
    m_apTabButtons[2] =
        tab(GetTabPicture(SideColourIndex(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyCommanderIDs[0])),
            SET_ENEMY_TAB, TAB_ENEMY, YARV_ENEMY_TAB_AT);
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_TOURNAMENT && m_AfbtInfo.m_pCampaignData)
    {
        SetNationBanner(m_AfbtInfo.m_pCampaignData->GetPlayerNationID());
        SetNationBanner(CommanderNationID(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyCommanderIDs[0]));
    }
    // The ally and the second enemy carry their nation's flag in every kind of battle, not the
    // picture GetTabPicture chooses.
    auto flag = [](int32_t nColourIndex)
    {
        char path[128];
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nColourIndex);
        return GAME_GetEditionPath(path);
    };
    if (m_bAllyPresent)
        m_apTabButtons[1] = tab(flag(SideColourIndex(m_AfbtInfo.m_aAllyPersons[0], m_AfbtInfo.m_aAllyCommanderIDs[0])),
                                SET_YARV_ALLY_FLAG, TAB_ALLY, YARV_ALLY_TAB_AT);
    if (m_bSecondEnemyPresent)
        m_apTabButtons[3] =
            tab(flag(SideColourIndex(m_AfbtInfo.m_aEnemyPersons[1], m_AfbtInfo.m_aEnemyCommanderIDs[1])),
                SET_YARV_SECOND_ENEMY_FLAG, TAB_SECOND_ENEMY, YARV_SECOND_ENEMY_TAB_AT);
    // Set even if the tab's button is missing, because DecorateGeneralPortrait adds its extras
    // only while this is TAB_OWN, and AnimateLevelUpArrows derives the sprite list from it.
    m_nCurrentTab = TAB_OWN;
    m_pCurrentTabButton = m_apTabButtons[0];
    if (m_pCurrentTabButton)
        m_pCurrentTabButton->SetActive(true);
}

// Walks panel by panel from the first. With three to a row, n = 4 takes two steps right, wraps to
// the second row at i = 3, then takes one step right: second row, second column. Zero gives the
// first place.
CPoint2i CDDModeAfbtYarv::GetYarvPanelPosition(int32_t n)
{
    CPoint2i at = YARV_FIRST_PANEL;
    for (int32_t i = 1; i <= n; ++i)
    {
        if (i % CAfbtRules::PANELS_PER_ROW == 0)
        {
            at.y += PANEL_STEP_Y;
            at.x = YARV_FIRST_PANEL.x;
        }
        else
            at.x += PANEL_STEP_X;
    }
    return at;
}

// The number of panels is ignored: a panel's place depends on its index alone.
CPoint2i CDDModeAfbtYarv::GetPanelPosition(int32_t n, int32_t)
{
    return GetYarvPanelPosition(n);
}

LRESULT CDDModeAfbtYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_MOUSEMOVE && m_pScene)
        UpdateTooltips(CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))));
    // The move is passed on as well, so the inherited handling still sees every message.
    return CDDModeAfbtBexa::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeAfbtYarv::UpdateTooltips(const CPoint2i& point)
{
    CTextBlock* pLine = m_pScene->GetTextBlock(TEXT_TOOLTIP_LINE);
    if (!pLine)
        return;
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, true, nullptr, false, false);
    const char* pTag = nullptr;
    for (const STooltip& tip : TOOLTIPS)
        if (pHit && pHit->m_nID >= tip.nFirstID && pHit->m_nID <= tip.nLastID)
            pTag = tip.pTag;
    // Nothing under the mouse, or a sprite outside the table, clears the line.
    if (!pTag)
    {
        pLine->SetText(std::u16string());
        return;
    }
    // A dimmed sprite, or a tag the text file lacks, leaves the line as it was.
    const CTextBlock* pText = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(pTag) : nullptr;
    // pHit needs no null check here, since a tag is found only when a sprite was hit.
    if (pText && !pHit->IsTranslucent())
        pLine->SetText(pText->GetTextString());
}

void CDDModeAfbtYarv::ChooseRewardItems()
{
    // Emptied before any return, so a network battle, a missing campaign or a defeat leaves no
    // items to show as won.
    m_lstRewardItems.Clear(false);
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK || !m_AfbtInfo.m_pCampaignData)
        return;
    // A victory with a division still standing takes the fallen enemies' items, at most five.
    if (m_AfbtInfo.m_OwnResults.m_bArmyFlag)
    {
        CSpecialItemList collection = CollectEnemySideItems();
        CAfbtRules::ChooseRewardItems(collection, m_lstRewardItems);
        const int32_t nNationID = CommanderNationID(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_nOwnCommanderID);
        // The chosen items change hands here, not when the player closes the list that shows them.
        for (int32_t i = 0; i < m_lstRewardItems.GetCount(); ++i)
            m_lstRewardItems.GetAt(i)->GiveToNation(nNationID);
        return;
    }
    // Without that victory the player gains nothing, and the items of both sides' fallen are
    // gathered. Missions and tournaments lose them; other battles scatter them, starting from the
    // castle found around the own army.
    CSpecialItemList fallen = CollectEnemySideItems();
    fallen.Append(CollectOwnSideItems());
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION || m_AfbtInfo.m_nGameType == GAME_TYPE_TOURNAMENT)
        CAfbtRules::LoseItems(fallen);
    else
        CAfbtRules::ScatterItems(fallen, FindCastleAroundOwnArmy());
}

void CDDModeAfbtYarv::ShowBattleStatistics()
{
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return;
    AddText(TEXT_STATISTICS_HEADER, STATISTICS_HEADER_TEXT, CPoint2i(STATISTICS_CAPTION_X[0], 5));
    if (g_pLocalTextManager)
        if (const CTextBlock* pTitle = g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_Yarv_AFBT_BATTLE_STATISTICS"))
            m_pScene->NewTextBlock(TEXT_STATISTICS_TITLE, pTitle, CPoint2i(STATISTICS_CAPTION_X[0], 59));
    // The order must match the four texts from FIRST_STATISTICS_TEXT on, as caption and count are
    // paired by index alone.
    const SNationBattleStats& player = m_Statistics.m_Player;
    const int32_t values[4] = {player.m_nSpecialMeritsAgainst, player.m_nUnitsLost, player.m_nSpecialMerit,
                               player.m_nUnitsKilled};
    // Captions keep their places and each count ends a little before the next caption (the last
    // one before the screen's edge); a caption too wide for its place pushes its count, and what
    // follows, to the right, so no count ever runs into a caption.
    int32_t nFreeX = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        // Normally nFreeX equals the caption's own place: a first count ending at 247 plus the gap
        // of 16 gives 263. Only an overflowing count makes it larger.
        const int32_t x = std::max(STATISTICS_CAPTION_X[i], nFreeX);
        const CTextBlock* pCaption =
            AddText(TEXT_FIRST_STATISTICS_CAPTION + i, FIRST_STATISTICS_TEXT + i, CPoint2i(x, YARV_STATISTICS_ROW));
        const int32_t nLimit = i < 3 ? STATISTICS_CAPTION_X[i + 1] - STATISTICS_GAP : STATISTICS_RIGHT;
        // If the caption is missing its place counts as its end, so the number is still shown.
        nFreeX = PlaceStatisticsValue(i, pCaption ? x + InkWidth(*pCaption) : x, nLimit, values[i]) + STATISTICS_GAP;
    }
}

int32_t CDDModeAfbtYarv::PlaceStatisticsValue(int32_t i, int32_t nCaptionEnd, int32_t nLimit, int32_t nValue)
{
    AddNumber(TEXT_FIRST_STATISTIC + i, nValue, CPoint2i(nCaptionEnd + STATISTICS_VALUE_X, YARV_STATISTICS_ROW));
    CTextBlock* pValue = m_pScene->GetTextBlock(TEXT_FIRST_STATISTIC + i);
    // With no count made, the next caption has only to clear this caption.
    if (!pValue)
        return nCaptionEnd;
    // Say the limit is 247 and the count 40 wide. A caption ending at 108 needs 164, so the count
    // ends at 247; one ending at 228 needs 284, so the count ends there and the next caption moves
    // to 300.
    const int32_t nEnd = std::max(nLimit, nCaptionEnd + STATISTICS_GAP + InkWidth(*pValue));
    EndTextAt(*pValue, nEnd);
    return nEnd;
}

void CDDModeAfbtYarv::QueueItemsWon()
{
    // The list in the frame our pictures are drawn for: the Cirn screen's.
    QueueRewardItemsList();
}

int32_t CDDModeAfbtYarv::GetNextMode() const
{
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    switch (m_AfbtInfo.m_nGameType)
    {
    case GAME_TYPE_MISSION:
        // The missions need their campaign; the last one ends it.
        if (!pCampaign)
            return MODE_MENU;
        // Mission 30 leads to the campaign's end, any other number to the mission screen. The
        // number is only read here, not advanced.
        return pCampaign->m_nMissionNumber == LAST_MISSION ? MODE_CMPGNEND : MODE_MISSION;
    case GAME_TYPE_TOURNAMENT:
        return pCampaign ? MODE_TOURNAMENT : MODE_MENU;
    case GAME_TYPE_NETWORK:
        return MODE_MENU;
    default:
        // A quick battle returns to the menu and a campaign engagement to the world map, so that
        // OK never leaves the player on this screen.
        return CAfbtRules::GetNextMode(m_AfbtInfo.m_nGameType, pCampaign != nullptr, g_dwEditionFlags);
    }
}

void CDDModeAfbtYarv::LeaveScreen()
{
    SignalModeChange(GetNextMode());
}
