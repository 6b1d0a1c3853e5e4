/*
 * Lays out a results screen on the shared base and runs it until the player leaves. Init opens the
 * scene, applies the battle to the persons, builds both sides and queues follow-up dialogs, which
 * SpecificAction opens one at a time. A dragged medal passes from the release of the mouse to
 * DropReward, which asks the player, and from the closing question to ConfirmReward, which gives
 * it or puts it back. The two are linked by m_nDraggedRewardID, m_pRewardedPerson and
 * m_nRewardQuestionID. On the way to the world map SignalModeChange packs the campaign, the
 * results and the decisions about captives into one record.
 */
#include "afterbattle/DDModeAfbtBexa.h"

#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"

#include "afterbattle/AfbtScreenLayout.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonRecordList.h"
#include "platform/File.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupArmy.h"
#include "ui/DDCmdBtn.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/WorldInfo.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace
{
constexpr int32_t FILE_OK_BUTTON = 215;
// Where every opener places the general-info pop-up.
const CPoint2i GENERAL_INFO_AT(162, 88);
const CPoint2i OK_AT(922, 720);
constexpr int32_t TEXT_STATUS_LINE = 2423;
const CPoint2i STATUS_LINE_AT(24, 740);
constexpr int32_t BUTTON_DEPTH = 100;
// The side tabs: own and enemy banners, ally and second-enemy flags.
constexpr int32_t AFBT_DEFECTOR_CASTLES[] = {16, 23};
const CPoint2i AFBT_DEFECTORS_AT(72, 211);
const CPoint2i AFBT_DEFECTORS_TITLE_AT(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y);
constexpr int32_t SET_OWN_BANNER = 547;
constexpr int32_t SET_ENEMY_BANNER = 548;
constexpr int32_t SET_ALLY_FLAG = 549;
constexpr int32_t SET_SECOND_ENEMY_FLAG = 550;
const CPoint2i OWN_TAB_AT(20, 90);
const CPoint2i ENEMY_TAB_AT(530, 90);
const CPoint2i ALLY_TAB_AT(20, 185);
const CPoint2i SECOND_ENEMY_TAB_AT(530, 185);
constexpr int32_t CAPTION_X = 10;
constexpr int32_t ROW_STEP = 15;
const CPoint2i REWARDS_AT(12, 690);
// The captions of the totals: army size, killed, lost, merit (and unhurt for the second army).
constexpr int32_t CAPTION_SIZE = 4232;
constexpr int32_t CAPTION_KILLED = 4237;
constexpr int32_t CAPTION_LOST = 4234;
constexpr int32_t CAPTION_UNHURT = 4239;
constexpr int32_t CAPTION_MERIT = 4233;
constexpr int32_t ENEMY_CAPTIONS = 22;
constexpr int32_t OWN_CAPTIONS = 2;
constexpr int32_t FILE_QUESTION_BACKGROUND = 3457;
constexpr int32_t FILE_CANCEL_BUTTON = 216;
constexpr int32_t FILE_MESSAGE_BACKGROUND = 3723;
const CPoint2i DIALOG_AT(213, 171);
// The question starts right of the stamp the dialog puts in its corner.
const CPoint2i QUESTION_TEXT_AT(104, 27);

// pPattern must hold exactly one integer conversion. With the "%.3d" of the tab pictures nation 7
// becomes 007 and nation 0 becomes 000. A path longer than 127 characters would be cut off.
std::string BannerPath(const char* pPattern, int32_t nIndex)
{
    char path[128];
    std::snprintf(path, sizeof(path), pPattern, nIndex);
    return GAME_GetEditionPath(path);
}

// The banner of a lobby colour; the colours no player can take show red.
std::string ColourBannerPath(int32_t nColour)
{
    static constexpr const char* apWords[] = {"Red", "Orange",    "Red",      "GreenCyan", "Blue", "Purple",
                                              "Red", "Brown",     "Cyan",     "Black",     "Red",  "Green",
                                              "Red", "Turquoise", "RustyRed", "PaleGreen", "Red",  "PaleBlue"};
    // Any number outside the table falls back to red as well: 4 gives Blue, while -1 and 18 give
    // Red.
    const char* pWord = nColour >= 0 && nColour < static_cast<int32_t>(std::size(apWords)) ? apWords[nColour] : "Red";
    return GAME_GetEditionPath(
        (std::string("images\\afbt\\COLORFLAGS\\multiplayer_btn_NationBanner_") + pWord + ".bmp").c_str());
}

// Returns 0 both for a person who is not found and for one without a nation. TakeProfileNations
// treats that 0 as a nation still to be filled in.
int32_t NationOf(const CPersonList& persons, int32_t nPersonID)
{
    const CPerson* pPerson = persons.FindByID(nPersonID);
    return pPerson && pPerson->GetNationID() > 0 ? pPerson->GetNationID() : 0;
}

CDDMode* BuildAfbtBexa(CDDInterModeData* pRecord)
{
    return new CDDModeAfbtBexa(pRecord);
}
// Nothing here reads this object; constructing it at program start is what registers the builder
// under the class name.
const SModeClassRegistration s_afbtBexaRegistration("CDDModeAfbtBexa", BuildAfbtBexa);
} // namespace

CDDModeAfbtBexa::CDDModeAfbtBexa(CDDInterModeData* pRecord) : CDDModeAfbt(pRecord)
{
    LOG_Message(100, "CDDModeAfbtBexa::CDDModeAfbtBexa()\n");
}

CDDModeAfbtBexa::~CDDModeAfbtBexa()
{
    // The medals of this battle are counted in the stars now; the next battle starts from none.
    auto reset =
        [](const CPersonList& persons, const int32_t(&aIDs)[CAfbtInfo::DIVISIONS], const CBattleResultsArmy& results)
    {
        // Only divisions that have a result took part, and only their generals are touched. A
        // general who is no longer in the list is passed over.
        for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
            if (results.m_apDivisionResults[d])
                if (CPerson* pGeneral = persons.FindByID(aIDs[d]))
                {
                    pGeneral->SetLevelUpNotice(false);
                    pGeneral->GetReward().SetBattleStars(0);
                }
    };
    if (m_AfbtInfo.m_pCampaignData)
    {
        reset(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_aOwnDivGeneralIDs, m_AfbtInfo.m_OwnResults);
        reset(m_AfbtInfo.m_aAllyPersons[0], m_AfbtInfo.m_aAllyDivGeneralIDs[0], m_AfbtInfo.m_aAllyResults[0]);
        reset(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyDivGeneralIDs[0], m_AfbtInfo.m_aEnemyResults[0]);
        reset(m_AfbtInfo.m_aEnemyPersons[1], m_AfbtInfo.m_aEnemyDivGeneralIDs[1], m_AfbtInfo.m_aEnemyResults[1]);
    }
    // Has to come last: it frees the campaign, and the resets above still test that pointer and
    // write to the persons.
    CDDModeAfbtBexa::Release();
}

void CDDModeAfbtBexa::Release()
{
    // Dialogs that were never opened are still queued. They go first, while the campaign whose
    // persons they were made for still exists.
    m_DialogQueue.DeleteAll(true);
    CDDModeAfbt::Release();
}

// Returns true with the wait cursor still on, which Init changes back at its end. On failure it
// restores the pointer itself, because Init then returns at once.
bool CDDModeAfbtBexa::OpenResultScene(const char* pScreenName)
{
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    // A commander id of -1 means that there is no such army. The tabs, captions, panels and
    // GetTabButton all go by these two flags, so they are set before anything is built.
    m_bAllyPresent = m_AfbtInfo.m_aAllyCommanderIDs[0] != -1 ? 1 : 0;
    m_bSecondEnemyPresent = m_AfbtInfo.m_aEnemyCommanderIDs[1] != -1 ? 1 : 0;
    auto* pScene = new CDDStaticScene;
    // Stored before the background loads, so that Release frees the scene even when loading fails.
    m_pScene = pScene;
    const int32_t nBackground = m_AfbtInfo.m_bVictory ? FILE_BKGND_VICTORY : FILE_BKGND_DEFEAT;
    if (pScene->NewBackground(FILE_GetFileName(nBackground)))
        return true;
    LOG_Message(1, "%s::Init- the background %d does not load\n", pScreenName, nBackground);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    return false;
}

// The builders leave both first armies visible, so one has to be hidden here; Init has already
// hidden the second armies. The state matches m_nCurrentTab, which CreateTabButtons set to
// TAB_OWN.
void CDDModeAfbtBexa::ShowOwnSideFirst()
{
    ShowOwnArmyPanel(true);
    ShowEnemyArmyPanel(false);
    ShowEnemySidePanel(false);
    ShowOwnSidePanel(true);
    ShowRewardButtons(true);
}

void CDDModeAfbtBexa::LogResultsShown(const char* pScreenName) const
{
    LOG_Message(200, "%s: the results of a %s, %d own and %d enemy divisions, %d medals\n", pScreenName,
                m_AfbtInfo.m_bVictory ? "victory" : "defeat", m_aSpriteLists[LIST_OWN_SIDE].GetCount(),
                m_aSpriteLists[LIST_ENEMY_SIDE].GetCount(), m_nRewardCount);
}

int32_t CDDModeAfbtBexa::Init()
{
    // A missing background ends the set-up before the battle has been applied to any person.
    if (!OpenResultScene("CDDModeAfbtBexa"))
        return E_FAIL;
    // The results are applied before the level check and before any panel is built, so that these
    // steps see the persons as they are after the battle.
    ApplyBattleResults();
    CheckGeneralsLevelUp();
    CreateOKButton();
    CreateTabButtons();
    CreateCaptions();
    BuildOwnTotals(OWN_TOTALS_AT);
    BuildEnemyTotals(0, ENEMY_TOTALS_AT);
    // Loaded once and ahead of the panel builders called below.
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\afbt\\afbt_GeneralInfoPanel.bmp"), m_nGeneralPanelSet, 1, 1,
                          nullptr, false);
    BuildArmyPanels();
    PlayResultMusic();
    BuildOwnGeneralsPanel();
    BuildEnemyGeneralsPanel();
    // The second armies are built now but hidden at once, since the screen opens on the own side;
    // their tabs show them later.
    if (m_bAllyPresent)
    {
        BuildAllyGeneralsPanel();
        BuildAllyTotals(OWN_TOTALS_AT);
        ShowAllyArmyPanel(false);
    }
    if (m_bSecondEnemyPresent)
    {
        BuildSecondEnemyGeneralsPanel();
        BuildEnemyTotals(1, ENEMY_TOTALS_AT);
        ShowEnemy2ArmyPanel(false);
    }
    // Medals, items and statistics belong to a campaign engagement, and need its campaign.
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_CAMPAIGN && m_AfbtInfo.m_pCampaignData)
    {
        // Sets m_nRewardCount, and so has to come before the medal buttons are built.
        ComputeRewardButtonCount();
        BuildPanelButtons(REWARDS_AT);
        ChooseRewardItems();
        CAfbtRules::AbsorbCapturedTroops(m_AfbtInfo);
        ShowBattleStatistics();
    }
    ShowOwnSideFirst();
    // Comes before the officers' dialog below, and SpecificAction takes dialogs from the front of
    // the queue.
    QueueRewardItemsList();
    // Two castles of the world map have officers who go over to a victor.
    if (m_AfbtInfo.m_nCastleID == AFBT_DEFECTOR_CASTLES[0] || m_AfbtInfo.m_nCastleID == AFBT_DEFECTOR_CASTLES[1])
        OfferCastleDefectors();
    // The last test leaves out a quick battle that kept no campaign, which could otherwise pass
    // the others.
    if ((g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) && m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK &&
        m_AfbtInfo.m_bVictory && m_AfbtInfo.m_pCampaignData)
        AskCapturedPersonnel();
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    LogResultsShown("CDDModeAfbtBexa");
    return 0;
}

// Lets officers of the castle join the player and queues a dialog that names them. Without a
// campaign, after a defeat or with an unknown castle, pCastle is null and nothing happens.
void CDDModeAfbtBexa::OfferCastleDefectors()
{
    CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    const CCastle* pCastle =
        pCampaign && m_AfbtInfo.m_bVictory ? pCampaign->FindCastle(m_AfbtInfo.m_nCastleID) : nullptr;
    // A castle that already belongs to the player has no officers to win over, so a successful
    // defence ends here.
    if (!pCastle || pCastle->GetNationID() == pCampaign->GetPlayerNationID())
        return;
    CIntList joined;
    CIntList secondList;
    pCampaign->SetUpMissionGenerals(m_AfbtInfo.m_nCastleID, true, &joined, &secondList);
    CPersonList persons;
    // The call above delivers ids, while the dialog wants persons; an id the campaign does not
    // know is dropped.
    for (int32_t nID : joined)
        if (CPerson* pPerson = pCampaign->FindPerson(nID))
            persons.Add(pPerson);
    LOG_Message(100, "CDDModeAfbtBexa: %d officers of castle %d join the victor\n", persons.GetCount(),
                m_AfbtInfo.m_nCastleID);
    // No dialog opens for an empty list.
    if (persons.GetCount() == 0)
        return;
    char background[256];
    char upperLayer[256];
    // No separator is put between the two parts, so the edition directory has to bring its own.
    std::snprintf(background, sizeof(background), "%sImages\\wrld\\dlg_bkgnd_default.bmp", GAME_GetEditionDir());
    std::snprintf(upperLayer, sizeof(upperLayer), "%sImages\\cmn\\dlg_special_items_upper_layer_big.bmp",
                  GAME_GetEditionDir());
    // Queued and not opened directly, because the scene is still being built and another dialog
    // may be waiting.
    m_DialogQueue.Add(new CDDDlgPersonsList(AFBT_DEFECTORS_AT, persons, background, upperLayer,
                                            "LOCALTEXT_Bexa_DIALOG_PERSON_LIST_LABEL_ENEMY_JOIN_US",
                                            AFBT_DEFECTORS_TITLE_AT));
}

// Makes the button from a picture with three cells side by side and then lays the word over it. If
// the picture does not load, m_pOKButton stays null, which the rest of the code tests for.
void CDDModeAfbtBexa::CreateLabelledOKButton(const std::string& picture, const char* pLabelTag, int32_t nDepth,
                                             const CPoint2i& pressOffset)
{
    // The plate's corners are the key colour, not to be drawn.
    CDDImageSet* pSet = m_pScene->NewImageSet(picture.c_str(), FILE_OK_BUTTON, 1, 3, nullptr, true);
    m_pOKButton =
        pSet ? m_pScene->NewRolloverCmb(pSet, SPRITE_OK, OK_AT.x, OK_AT.y, nDepth, false, pressOffset) : nullptr;
    LabelOKButton(pLabelTag, nDepth);
}

// Gives the word the button's width and centres it, so it stays in the middle whatever its length.
// Without a button, a text manager or the tagged text the button simply has no word.
void CDDModeAfbtBexa::LabelOKButton(const char* pLabelTag, int32_t nDepth)
{
    if (m_pOKButton && g_pLocalTextManager)
        if (const CTextBlock* pLabel = g_pLocalTextManager->GetTextBlockByTag(pLabelTag))
            if (CTextBlock* pText = m_pScene->NewTextBlock(TEXT_OK_LABEL, pLabel, CPoint2i(OK_AT.x, OK_AT.y + 3)))
            {
                pText->m_nWidth = m_pOKButton->m_nWidth;
                // The text starts 3 pixels below the button's top, so its height is limited to
                // what is left: a button 30 pixels high allows 27.
                pText->m_nHeight = std::min(pText->m_nHeight, m_pOKButton->m_nHeight - 3);
                pText->m_nAlignment = TEXT_ALIGN_CENTRE;
                // One step away from the button's own depth, 101 for a button at 100, so that the
                // two do not share a layer.
                pText->m_nDepth = nDepth + 1;
            }
}

void CDDModeAfbtBexa::CreateOKButton()
{
    if (GAME_GetEdition() == EDITION_JUSK)
    {
        // That edition's small OK is a plain button of two cells (normal, pressed), its word laid
        // over it as on the other editions' buttons.
        CDDImageSet* pSet =
            m_pScene->NewImageSet(FILE_GetFileName(FILE_OK_BUTTON), FILE_OK_BUTTON, 1, 2, nullptr, true);
        m_pOKButton = pSet ? m_pScene->NewCmb1(pSet, SPRITE_OK, OK_AT.x, OK_AT.y, BUTTON_DEPTH) : nullptr;
        LabelOKButton("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", BUTTON_DEPTH);
    }
    else
        CreateLabelledOKButton(FILE_GetFileName(FILE_OK_BUTTON), "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", BUTTON_DEPTH,
                               CPoint2i(0, 0));
    // Stands at the point where AddToolTip places its tips.
    m_pScene->NewTextBlockFromText(TEXT_STATUS_LINE, FONT_NUMBERS, u"", STATUS_LINE_AT);
}

// Accepts a null sprite, so callers can pass a tab whose picture did not load without testing it
// first.
void CDDModeAfbtBexa::AddToolTip(CDDSprite* pSprite, const char* pTag)
{
    // The tip shows on the status line along the bottom; a tag the text file lacks gives none.
    if (const CTextBlock* pTip = pSprite ? DLG_GetTextTemplate(pTag) : nullptr)
        m_pScene->NewToolTip(pSprite, pTip, STATUS_LINE_AT.x, STATUS_LINE_AT.y);
}

// Builds the banners in three steps whose order matters: the commanders' nations, then the
// profile's nations where one is missing, then the lobby colours, which replace the finished
// paths. Each tab's sprite id is also its tab number.
void CDDModeAfbtBexa::CreateTabButtons()
{
    const char* pBanner = "images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner%.3d.bmp";
    const char* pFlag = "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp";
    auto tab = [this](const std::string& path, int32_t nSet, int32_t nSprite, const CPoint2i& at)
    {
        // Three cells side by side, the states a button shows.
        CDDImageSet* pSet = m_pScene->NewImageSet(path.c_str(), nSet, 1, 3, nullptr, false);
        return pSet ? m_pScene->NewCmb1(pSet, nSprite, at.x, at.y, TAB_DEPTH) : nullptr;
    };
    int32_t nOwnNation = NationOf(m_AfbtInfo.m_OwnPersons, m_AfbtInfo.m_nOwnCommanderID);
    int32_t nEnemyNation = NationOf(m_AfbtInfo.m_aEnemyPersons[0], m_AfbtInfo.m_aEnemyCommanderIDs[0]);
    TakeProfileNations(nOwnNation, nEnemyNation);
    std::string ownBanner = BannerPath(pBanner, nOwnNation);
    std::string enemyBanner = BannerPath(pBanner, nEnemyNation);
    TakeColourBanners(ownBanner, enemyBanner);
    m_apTabButtons[0] = tab(ownBanner, SET_OWN_BANNER, TAB_OWN, OWN_TAB_AT);
    m_apTabButtons[2] = tab(enemyBanner, SET_ENEMY_BANNER, TAB_ENEMY, ENEMY_TAB_AT);
    AddToolTip(m_apTabButtons[0], "LOCALTEXT_STD_AFBT_TOOLTIP_OWN_SIDE");
    AddToolTip(m_apTabButtons[2], "LOCALTEXT_STD_AFBT_TOOLTIP_ENEMY_SIDE");
    if (m_bAllyPresent)
        m_apTabButtons[1] =
            tab(BannerPath(pFlag, NationOf(m_AfbtInfo.m_aAllyPersons[0], m_AfbtInfo.m_aAllyCommanderIDs[0])),
                SET_ALLY_FLAG, TAB_ALLY, ALLY_TAB_AT);
    if (m_bSecondEnemyPresent)
        m_apTabButtons[3] =
            tab(BannerPath(pFlag, NationOf(m_AfbtInfo.m_aEnemyPersons[1], m_AfbtInfo.m_aEnemyCommanderIDs[1])),
                SET_SECOND_ENEMY_FLAG, TAB_SECOND_ENEMY, SECOND_ENEMY_TAB_AT);
    m_nCurrentTab = TAB_OWN;
    m_pCurrentTabButton = m_apTabButtons[0];
    // The active state marks the side being shown. It is set here because no click has chosen a
    // tab yet.
    if (m_pCurrentTabButton)
        m_pCurrentTabButton->SetActive(true);
}

void CDDModeAfbtBexa::TakeColourBanners(std::string& ownBanner, std::string& enemyBanner) const
{
    // A network battle of the flagged editions shows each side in the colour its player took in
    // the lobby, once the player has an army profile: the colour of the battle slot the side's
    // commander leads.
    if (m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK || !(g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY))
        return;
    CMultiSetupArmy profile(std::make_unique<CPersonRecordList>());
    if (!LoadMultiSetupArmy(profile))
        return;
    // A commander who does not lead slot 0 is taken to lead slot 1; there is no third case.
    const auto colourOf = [this](int32_t nCommanderID)
    { return m_AfbtInfo.m_aNationColor[m_AfbtInfo.m_aLordID[0] == nCommanderID ? 0 : 1]; };
    const std::string own = ColourBannerPath(colourOf(m_AfbtInfo.m_nOwnCommanderID));
    const std::string enemy = ColourBannerPath(colourOf(m_AfbtInfo.m_aEnemyCommanderIDs[0]));
    // An edition whose tree lacks the colour banners keeps the nations'.
    if (!PLAT_FileExists(FILE_GetPath(own.c_str()).c_str()) || !PLAT_FileExists(FILE_GetPath(enemy.c_str()).c_str()))
        return;
    // Both banners change together or not at all, so a colour banner does not end up facing a
    // nation's.
    ownBanner = own;
    enemyBanner = enemy;
}

// Changes only a nation that is 0 or less. With own 0, enemy 5 and a profile of nation 3, the own
// side becomes 3 and the enemy stays 5. If the profile does not load, both values stay as they
// came.
void CDDModeAfbtBexa::TakeProfileNations(int32_t& nOwnNation, int32_t& nEnemyNation) const
{
    // In a network game of the edition without a flag a commander of no nation flies his player's
    // colours: the own side the nation of the player's army profile, the enemy the first nation
    // the profile holds on the other side.
    if (m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK || GAME_GetEdition() != EDITION_JUSK ||
        (nOwnNation > 0 && nEnemyNation > 0))
        return;
    CMultiSetupArmy profile(std::make_unique<CPersonRecordList>());
    if (!LoadMultiSetupArmy(profile))
        return;
    int32_t nFirstOpponent = -1;
    if (nOwnNation <= 0 && profile.m_nNation > 0)
        nOwnNation = profile.m_nNation;
    // The value is used only when the list delivers one and it is above 0; otherwise the enemy
    // keeps the banner of nation 0.
    if (nEnemyNation <= 0 && profile.m_otherNations.GetAt(1, nFirstOpponent) && nFirstOpponent > 0)
        nEnemyNation = nFirstOpponent;
}

// Caption ids must keep clear of the totals' number ids in the same scene. Own captions use 2 to 6
// and numbers 7 to 11, the ally 12 to 16 and 17 to 21. The first enemy's captions use 22 to 26 and
// the second's 27 to 31, with the enemy numbers from 32 to 41.
void CDDModeAfbtBexa::CreateCaptions()
{
    const int32_t x = GetPanelSpacing().x + CAPTION_X;
    const int32_t captions[] = {CAPTION_SIZE, CAPTION_KILLED, CAPTION_LOST, CAPTION_MERIT};
    // The same gaps as the ids in ShowArmyTotals: the fourth caption takes id +4, yet stands in
    // the row right after the third.
    const int32_t offsets[] = {0, 1, 2, 4};
    for (int32_t i = 0; i < 4; ++i)
    {
        AddText(OWN_CAPTIONS + offsets[i], captions[i], CPoint2i(OWN_TOTALS_AT.x + x, OWN_TOTALS_AT.y + i * ROW_STEP));
        AddText(ENEMY_CAPTIONS + offsets[i], captions[i],
                CPoint2i(ENEMY_TOTALS_AT.x + x, ENEMY_TOTALS_AT.y + i * ROW_STEP));
    }
    const int32_t secondCaptions[] = {CAPTION_SIZE, CAPTION_KILLED, CAPTION_LOST, CAPTION_UNHURT, CAPTION_MERIT};
    for (int32_t i = 0; i < 5; ++i)
    {
        // The merit caption of the second armies stands 10 pixels further left.
        const int32_t dx = i == 4 ? -10 : 0;
        if (m_bAllyPresent)
            AddText(12 + i, secondCaptions[i], CPoint2i(ALLY_TAB_AT.x + x + dx, ALLY_TAB_AT.y + i * ROW_STEP));
        if (m_bSecondEnemyPresent)
            AddText(27 + i, secondCaptions[i],
                    CPoint2i(SECOND_ENEMY_TAB_AT.x + x + dx, SECOND_ENEMY_TAB_AT.y + i * ROW_STEP));
    }
}

CPoint2i CDDModeAfbtBexa::GetPanelOffset()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) ? CPoint2i(-4, 104) : CPoint2i(54, 92);
}

int32_t CDDModeAfbtBexa::SpecificAction()
{
    // The next dialog waits until the current one has closed, so queued dialogs follow each other
    // in the order they were added.
    if (!m_pDialog && !m_DialogQueue.IsEmpty())
        NewDialog(m_DialogQueue.PopFront());
    ++m_nFrameCounter;
    return CDDModeAfbt::SpecificAction();
}

// Opens in a network game too, unlike the base version; there the pages offered differ. A person
// found in none of the three lists searched opens nothing.
void CDDModeAfbtBexa::OpenGeneralInfo(CPerson* pPerson)
{
    if (!pPerson)
        return;
    const CPersonList* pSide = nullptr;
    // Compares the object and not just the id, so another person with the same id in a different
    // list does not count as a match.
    for (const CPersonList* pList :
         {&m_AfbtInfo.m_OwnPersons, &m_AfbtInfo.m_aEnemyPersons[0], &m_AfbtInfo.m_aAllyPersons[0]})
        if (!pSide && pList->FindByID(pPerson->GetID()) == pPerson)
            pSide = pList;
    if (!pSide)
        return;
    using Pages = CGeneralInfoPages;
    const bool bOwn = pSide == &m_AfbtInfo.m_OwnPersons;
    const bool bNetwork = m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK;
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    CDDDlgYarvGeneralInfo::SOptions options;
    options.pages = {true, false, !bNetwork, bOwn, true, false};
    // Decided by nation and not by list: an ally's general of the player's nation gets this page,
    // an own-side general of another nation does not. Without a campaign nobody gets it.
    options.pages[Pages::SWITCH_LEVEL_UP] = pCampaign && pPerson->GetNationID() == pCampaign->GetPlayerNationID();
    options.bMultiPlay = bNetwork;
    if ((g_dwEditionFlags & EDITION_FLAG_BEXA) != 0)
        NewDialog(
            new CDDDlgBexaGeneralInfo(GENERAL_INFO_AT, pPerson, *pSide, m_AfbtInfo.m_pCampaignData, options.pages));
    else
        NewDialog(new CDDDlgYarvGeneralInfo(GENERAL_INFO_AT, pPerson, *pSide, m_AfbtInfo.m_pCampaignData, options));
}

LRESULT CDDModeAfbtBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeAfbtYarv::SpecificHandleMessage\n");
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    // The highlight follows the mouse only while the button is not pressed.
    if (nMessage == WM_MOUSEMOVE && m_pOKButton && !m_pOKButton->IsActive())
        m_pOKButton->SetHighlight(m_pOKButton->ContainsPoint(point, true, false, false));
    else if (nMessage == WM_RBUTTONDOWN && m_pScene)
    {
        // A click on a sprite attached to a portrait, such as a status icon, counts for the
        // portrait. Portraits of hidden sides lie at the same places, so only visible ones are
        // considered.
        if (CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, true, nullptr, false, false))
            for (CDDSprite* pPortrait : m_aSpriteLists[LIST_PORTRAITS])
                if (pPortrait->IsVisible() && (pHit == pPortrait || pHit->IsDescendantOf(pPortrait)))
                    OpenGeneralInfo(GetPortraitPerson(*pPortrait));
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // Comes before the tab and OK handling, while the dragged medal's id is still set.
        if (m_nDraggedRewardID != -1)
            DropReward(point);
        CDDCmdBtn* pPressed = GetTabButton(m_nPressedTab);
        // The release must still be over the tab that was pressed, and that tab must not be the
        // current one. Otherwise the branch below only switches the pressed tab off again.
        if (pPressed && m_nPressedTab != m_nCurrentTab && pPressed->ContainsPoint(point, true, false, false))
        {
            // The old side is hidden before the new one is shown, since both occupy the same part
            // of the screen.
            ShowTab(m_nCurrentTab, false);
            ShowTab(m_nPressedTab, true);
            if (m_pCurrentTabButton)
                m_pCurrentTabButton->SetActive(false);
            m_nCurrentTab = m_nPressedTab;
            m_pCurrentTabButton = pPressed;
        }
        else if (pPressed && pPressed != m_pCurrentTabButton)
            pPressed->SetActive(false);
        // The press switched all tabs off, so the current one has to be switched on again even
        // when the side did not change.
        if (m_pCurrentTabButton)
            m_pCurrentTabButton->SetActive(true);
        m_nPressedTab = -1;
        // The button counts as clicked only if the press was on it, which set it active, and the
        // release is on it too.
        if (m_pOKButton && m_pOKButton->IsActive() && m_pOKButton->ContainsPoint(point, true, false, false))
        {
            m_pOKButton->SetActive(false);
            LeaveScreen();
        }
    }
    return CDDModeAfbt::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// The next mode depends on the game type, on whether a campaign is present and on the edition. The
// campaign test must therefore come before SignalModeChange gives the campaign away.
void CDDModeAfbtBexa::LeaveScreen()
{
    SignalModeChange(
        CAfbtRules::GetNextMode(m_AfbtInfo.m_nGameType, m_AfbtInfo.m_pCampaignData != nullptr, g_dwEditionFlags));
}

int32_t CDDModeAfbtBexa::HandleDialogClosing(CDDDialog* pDialog)
{
    // The id tells the medal question from other confirmations, and m_pRewardedPerson must be set,
    // since it names the general concerned. Both are prepared by DropReward.
    if (auto* pConfirm = dynamic_cast<CDDDlgConfirm*>(pDialog);
        pConfirm && pConfirm->m_nDialogID == m_nRewardQuestionID && m_pRewardedPerson)
        ConfirmReward(pConfirm->m_bYes != 0);
    else if (auto* pChoice = dynamic_cast<CDDDlgCapturedCityPersonnelChoice*>(pDialog);
             pChoice && pChoice->m_nTextID == GetCapturedQuestionIndex() && pChoice->m_bAccepted)
        DecideCaptive(pChoice->GetPerson(), pChoice->m_nChosenOption);
    // Called last, after the answers have been read from the dialog, because the base class
    // completes the closing.
    return CDDModeAfbt::HandleDialogClosing(pDialog);
}

// Leaving for the menu passes no campaign on, so it stays with the screen and is freed by Release.
int32_t CDDModeAfbtBexa::HandleMovieFinished()
{
    SignalModeChange(MODE_MENU);
    return 0;
}

// Tries each own portrait under the mouse. A living general who may take the medal leads to a
// question; any other outcome sends the medal back where it came from.
void CDDModeAfbtBexa::DropReward(const CPoint2i& point)
{
    for (CDDSprite* pPortrait : m_aSpriteLists[LIST_PORTRAITS])
    {
        // Only the own generals take medals; the other sides' portraits share their places.
        if (pPortrait->m_nID >= SPRITE_FIRST_PORTRAIT + PORTRAITS_PER_SIDE)
            continue;
        CPerson* pPerson = GetPortraitPerson(*pPortrait);
        if (!pPerson || !pPerson->m_bAlive || !pPortrait->GetRect().Contains(point))
            continue;
        if (MayOfferMedal(*pPerson))
        {
            // The question's text index doubles as the dialog's id, by which HandleDialogClosing
            // recognises the answer.
            m_nRewardQuestionID = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(REWARD_QUESTION) : 0;
            CDDDialog* pQuestion = NewRewardQuestion();
            pQuestion->m_nDialogID = m_nRewardQuestionID;
            // Kept until the question closes. m_nDraggedRewardID also stays set, so that
            // ConfirmReward can still find the medal.
            m_pRewardedPerson = pPerson;
            m_pRewardedPortrait = pPortrait;
            MedalOffered(*pPerson);
            NewDialog(pQuestion);
            return;
        }
        // Five stars, or a medal of this battle already: the player is told, the medal goes back.
        NewDialog(NewRewardRefusal());
        break;
    }
    // Reached after a refusal and also when the medal was dropped on no suitable portrait.
    ReturnDraggedReward();
}

// The caller sets the dialog's id; an override only has to supply the dialog.
CDDDialog* CDDModeAfbtBexa::NewRewardQuestion()
{
    const std::string yes = GetRewardQuestionButton(true);
    const std::string no = GetRewardQuestionButton(false);
    return new CDDDlgConfirm(DIALOG_AT, FILE_GetFileName(FILE_QUESTION_BACKGROUND), yes.c_str(), no.c_str(),
                             QUESTION_TEXT_AT, CPoint2i(333, 298), CPoint2i(433, 298), REWARD_QUESTION, false,
                             QUESTION_STYLE, true);
}

std::string CDDModeAfbtBexa::GetRewardQuestionButton(bool bYes) const
{
    return FILE_GetFileName(bYes ? FILE_OK_BUTTON : FILE_CANCEL_BUTTON);
}

CDDDialog* CDDModeAfbtBexa::NewRewardRefusal()
{
    return new CDDDlgClickableMessage(DIALOG_AT, NO_MORE_MEDALS, FILE_GetFileName(FILE_MESSAGE_BACKGROUND),
                                      CPoint2i(65, 27));
}

void CDDModeAfbtBexa::ConfirmReward(bool bYes)
{
    if (!bYes || !m_pRewardedPerson)
    {
        // A refusal leaves no trace: the medal is back in its place and can be dragged again.
        ReturnDraggedReward();
        m_pRewardedPerson = nullptr;
        m_pRewardedPortrait = nullptr;
        return;
    }
    GiveMedalTo(*m_pRewardedPerson);
    if (CDDSprite* pMedal = m_aSpriteLists[LIST_REWARDS].FindById(m_nDraggedRewardID))
    {
        pMedal->SetVisible(false);
        // Taken off the list so that ShowRewardButtons does not show it again when the player
        // returns to the own tab.
        m_aSpriteLists[LIST_REWARDS].Remove(pMedal);
    }
    m_nDraggedRewardID = -1;
    // Checked again because the medal just given may have changed what the general is entitled to.
    CheckGeneralsLevelUp();
    // Redraws the portrait's decorations with the medal counted. The icon ids start 7 below the
    // portrait's own: portrait 15, division 2 of the own side, gives 8.
    if (m_pRewardedPortrait)
        DecorateGeneralPortrait(m_pRewardedPortrait, m_pRewardedPortrait->m_nID - 7, m_pRewardedPerson, true, false);
}

// Adds the way to the world map to the base version's hand-overs. Nothing is packed while the mode
// does not accept a change, so the campaign stays where it is.
void CDDModeAfbtBexa::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    if (nMode == MODE_WRLD && m_AfbtInfo.m_pCampaignData)
    {
        if (m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK)
            CollectCaptiveDecisions();
        auto* pWorld = CWorldInfo::AfterBattle(m_AfbtInfo.m_pCampaignData, nullptr);
        // The campaign now belongs to the world record. Clearing the pointer keeps Release from
        // freeing it, and the results filled in next come from a record without a campaign.
        m_AfbtInfo.m_pCampaignData = nullptr;
        pWorld->m_pBattleResult->FillFromAfbtInfo(m_AfbtInfo);
        pWorld->m_pBattleResult->SetCaptiveDecisions(m_lstKilledCaptiveIDs, m_lstHiredCaptiveIDs);
        if (m_pInterModeData)
        {
            // The data already waiting there is replaced, so it has to be freed first. If there is
            // nowhere to put the new record, it is deleted below and does not leak.
            delete m_pInterModeData->m_pData;
            m_pInterModeData->m_pData = pWorld;
        }
        else
            delete pWorld;
    }
    CDDModeAfbt::SignalModeChange(nMode);
}

// Turns the two lists of persons into lists of ids for the world map's record. Both are cleared
// first, so a second call does not enter anybody twice.
void CDDModeAfbtBexa::CollectCaptiveDecisions()
{
    m_lstKilledCaptiveIDs.Clear();
    m_lstHiredCaptiveIDs.Clear();
    for (const CPerson* pPerson : m_lstKilledCaptives)
        m_lstKilledCaptiveIDs.Add(pPerson->m_nID);
    for (const CPerson* pPerson : m_lstHiredCaptives)
        m_lstHiredCaptiveIDs.Add(pPerson->m_nID);
}
