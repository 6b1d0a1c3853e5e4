/*
 * Runs the tournament screen, on which the player picks a nation, then an opponent, and fights
 * until one side is out. The constructor settles the campaign: one coming back from a battle is
 * replenished and saved, otherwise the saved or a fresh one is taken. Init builds the panels,
 * which also counts the beaten nations, and then checks for the end. Clicks on flags go through
 * ClickNation, and leaving goes through SignalModeChange, which decides whether the campaign is
 * deleted or handed on. All methods share the campaign in m_Info, which may be null and is
 * replaced by a reset.
 */
#include "frontend/DDModeTournament.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/CodePage1252.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "frontend/DDModeMenu.h"
#include "frontend/NationNameText.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/TextStartup.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace
{
// The image sets of the screen's own buttons; a flag button's set is its sprite id.
constexpr int32_t TOURNAMENT_OK_SET = 2;
// The base of the banners' image sets: ShowNationBanner adds the nation id, so nation 5 uses set
// 1011.
constexpr int32_t TOURNAMENT_BANNER_SET = 1006;
constexpr int32_t TOURNAMENT_FLAG_DEPTH = 10;
constexpr int32_t TOURNAMENT_POP_UP_MS = 700;
// The nation that never takes part (the editions with the basic panels also leave out two more).
constexpr int32_t TOURNAMENT_LEFT_OUT_NATION = 9;
constexpr int32_t TOURNAMENT_BEXA_LEFT_OUT_A = 8;
constexpr int32_t TOURNAMENT_BEXA_LEFT_OUT_B = 12;
// The places in the tables below are shifted by this for the flag, and the texts stand 160 pixels
// under the flag. Nation 5 at (150, 450) gets its flag at (104, 432) and its first row at (104,
// 592).
const CPoint2i TOURNAMENT_PANEL_SHIFT(-46, -18);
const CPoint2i TOURNAMENT_TEXT_SHIFT(0, 160);
constexpr int32_t TOURNAMENT_VALUE_X = 92;
constexpr int32_t TOURNAMENT_ROW_STEP = 20;
const CPoint2i TOURNAMENT_TOOLTIP_AT(10, 710);
// The notice that a saved tournament was lost: the common message background, in mid-screen.
constexpr int32_t TOURNAMENT_NOTICE_BACKGROUND_FILE_ID = 3723;
const CPoint2i TOURNAMENT_NOTICE_AT(213, 171);
const CPoint2i TOURNAMENT_NOTICE_TEXT_AT(65, 27);
const CPoint2i TOURNAMENT_PLAYER_BANNER_AT(5, 83);
const CPoint2i TOURNAMENT_OPPONENT_BANNER_AT(515, 83);
const CPoint2i TOURNAMENT_LABEL_OFFSET(0, 3);

// Ties a nation to a fixed panel place, so that it keeps the place whatever its position in the
// campaign's nation list.
struct STournamentPanelPlace
{
    int32_t nNationID;
    int32_t x;
    int32_t y;
};
const STournamentPanelPlace TOURNAMENT_PLACES[] = {{1, 150, 200}, {2, 350, 200}, {3, 550, 200}, {4, 750, 200},
                                                   {5, 150, 450}, {6, 350, 450}, {7, 550, 450}, {8, 750, 450}};
// Nations 8 and 12 have no entry, in line with the two that GetParticipatingNations leaves out in
// this edition.
const STournamentPanelPlace TOURNAMENT_BEXA_PLACES[] = {
    {1, 50, 200}, {2, 200, 200},  {3, 350, 200},  {4, 500, 200},  {5, 650, 200},  {6, 800, 200}, {7, 950, 200},
    {9, 50, 450}, {10, 200, 450}, {11, 350, 450}, {13, 500, 450}, {14, 650, 450}, {15, 800, 450}};

bool TournamentIsBexa()
{
    return GAME_GetEdition() == EDITION_BEXA;
}

std::string TournamentPath(const char* pRelative)
{
    return GAME_GetEditionPath(pRelative);
}

// The flag number is padded to three digits: kind NationFlag with flag 7 ends in
// NationFlag007.bmp. Covers, flags and banners differ in the kind alone.
std::string TournamentFlagPath(const char* pKind, int32_t nFlag)
{
    char relative[128];
    std::snprintf(relative, sizeof(relative), "images\\cmn\\nationflags\\%s_cmn_btn_%s%.3d.bmp",
                  TournamentIsBexa() ? "bexa" : "yarv", pKind, nFlag);
    return TournamentPath(relative);
}

std::u16string TournamentWide(const char* pText)
{
    std::u16string text;
    // A null pointer is read as an empty text. The cast to unsigned char keeps characters above
    // 127 from turning negative before the table lookup.
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += CP1252_ToWide(static_cast<unsigned char>(*p));
    return text;
}

std::u16string TournamentNumber(int32_t nValue)
{
    return TournamentWide(std::to_string(nValue).c_str());
}

// The wide text of a tag's block; an empty text when the text file lacks the tag.
std::u16string TournamentTagText(const char* pTag)
{
    const CTextBlock* pBlock = DLG_GetTextTemplate(pTag);
    // A block whose text is just a question mark is treated like an absent one, so the player sees
    // an empty line instead of the mark.
    return pBlock && pBlock->GetTextString() != u"?" ? pBlock->GetTextString() : std::u16string();
}

CCastle* TournamentCapital(const CCampaignData& campaign, int32_t nNationID)
{
    const CNation* pNation = campaign.FindNation(nNationID);
    return pNation ? pNation->GetCapital() : nullptr;
}
} // namespace

// Takes what it needs out of the record and then deletes it, so the caller must not use the record
// afterwards. A payload of another type is logged, and the screen goes on with the default m_Info.
CDDModeTournament::CDDModeTournament(CDDInterModeData* pRecord)
{
    SetModeType(MODE_TOURNAMENT);
    auto* pInfo = pRecord ? dynamic_cast<CTournamentInfo*>(pRecord->m_pData) : nullptr;
    if (pInfo)
        m_Info.TakeFrom(*pInfo);
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    // The battlefield named by the payload belongs to the battle that used it.
    m_Info.m_pBattlefield = nullptr;
    delete pRecord;
    if (CCampaignData* pCampaign = m_Info.m_pCampaignData)
    {
        // Back from a battle: the round's soldiers, the computer's training and the persons of a
        // beaten capital who go over to the player; then the tournament is saved as it stands.
        pCampaign->ReplenishTournamentCapitals(false);
        pCampaign->PrepareNewGame(false, true);
        // Saved after both steps above, so that a tournament taken up later already has the
        // replenished capitals.
        SaveTournament();
        return;
    }
    TakeStartCampaign(m_Info.m_bRestart);
}

CDDModeTournament::~CDDModeTournament()
{
    DeleteScene();
}

// Unlike the destructor, which removes just the scene, this also deletes the campaign still held.
// A campaign already handed on has left m_Info and is not touched.
void CDDModeTournament::Release()
{
    DeleteScene();
    delete m_Info.TakeCampaignData();
}

void CDDModeTournament::DeleteScene()
{
    delete m_pScene;
    // Cleared so that a second call, as when the destructor follows Release, deletes nothing.
    m_pScene = nullptr;
}

std::string CDDModeTournament::GetSaveListPath()
{
    // Written and read at the one place, so that a saved tournament is taken up again.
    return TournamentPath("data\\cmn\\Profile1\\wrld_data_CampaignTournamentSaveList.ste");
}

// Sets m_Info's campaign to the saved one or to a fresh one, without deleting what was there:
// ResetTournament does that first. With bRestart the save is not even opened. The campaign can
// still be null afterwards.
void CDDModeTournament::TakeStartCampaign(bool bRestart)
{
    CCampaignData* pCampaign = nullptr;
    if (!bRestart)
    {
        // The list is read for campaign 0 alone, the same id that is looked up and removed below.
        CIntSet wanted;
        wanted.insert(0);
        CCampaignDataList saved;
        const std::string path = GetSaveListPath();
        std::error_code error;
        // No tournament saved yet is no fault: a new one begins.
        const bool bSaved = std::filesystem::exists(FILE_GetPath(path.c_str()), error);
        if (bSaved && saved.ReadFile(path.c_str(), &wanted) && saved.Find(0))
        {
            pCampaign = saved.Find(0);
            // Released from the local list without being deleted, because m_Info keeps the
            // campaign after the list is gone.
            saved.Remove(0, false);
        }
        // A saved tournament that cannot be taken up is lost to the player: he is told so.
        m_bSaveListDamaged = bSaved && !pCampaign;
    }
    // A saved campaign is taken as it stands; the preparation below is for a fresh one and would
    // otherwise wipe the player's choice of nation.
    const bool bFresh = pCampaign == nullptr;
    if (bFresh)
        pCampaign = FRONTEND_TakeStartCampaign(0);
    m_Info.m_pCampaignData = pCampaign;
    if (!pCampaign)
    {
        LOG_Message(75, "CDDModeTournament: the start list holds no campaign 0; no tournament can be played\n");
        return;
    }
    if (bFresh)
    {
        // -1 marks that no nation is chosen yet. ClickNation takes the next flag as the player's
        // own as long as this holds.
        pCampaign->m_nPlayerNationID = pCampaign->m_nCurrentNationID = -1;
        pCampaign->ReplenishTournamentCapitals(true);
        pCampaign->PrepareNewGame(true, true);
    }
    LOG_Message(100, "CDDModeTournament: %s tournament, the player's nation %d\n", bFresh ? "a new" : "the saved",
                pCampaign->m_nPlayerNationID);
}

void CDDModeTournament::ShowSaveListDamaged()
{
    LOG_Message(75, "CDDModeTournament: the saved tournament cannot be read; a new one begins\n");
    const std::string background = FILE_GetFileName(TOURNAMENT_NOTICE_BACKGROUND_FILE_ID);
    NewDialog(new CDDDlgClickableMessage(TOURNAMENT_NOTICE_AT, "LOCALTEXT_Yarv_TOURNAMENT_SAVE_LIST_DAMAGED",
                                         background.c_str(), TOURNAMENT_NOTICE_TEXT_AT));
}

// Puts the campaign into a list just for the writing. The campaign stays m_Info's, so it must come
// out of the list again on a failed write too, which is why there is no early return after Add.
void CDDModeTournament::SaveTournament()
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign)
        return;
    CCampaignDataList list;
    list.Add(pCampaign);
    const std::string path = GetSaveListPath();
    // The player's profile folder may not be there yet.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(FILE_GetPath(path.c_str())).parent_path(), error);
    // Clears the cached path lookups after the folder may have been created and before the file in
    // it is opened.
    PLAT_ClearPathCache();
    if (!list.WriteFile(path.c_str()))
        LOG_Message(75, "CDDModeTournament: the tournament could not be saved to %s\n", path.c_str());
    // The list lets the campaign go without deleting it.
    list.Remove(pCampaign->GetCampaignID(), false);
}

int32_t CDDModeTournament::Init()
{
    // The opponent is not carried over: after each battle the player has to pick one again.
    m_nOpponentNationID = -1;
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(TournamentPath("images\\tournament\\tournament_bkgnd.BMP").c_str()))
        return E_FAIL;
    // Buttons and banners come first, because the reset hides the Attack button and the panels
    // replace the player's banner.
    CreateButtons();
    CreateBanners();
    // Tries once more for a fresh campaign. If there is still none, the panels and the end check
    // do nothing and the screen opens empty.
    if (!m_Info.m_pCampaignData)
        ResetTournament();
    else
        m_Info.m_pCampaignData->DisbandAllWorldArmies();
    BuildNationPanels();
    ShowJoinedEnemies();
    // The block must exist before SetTooltip, which looks it up by its id. It borrows the font of
    // the first hint and keeps it for all later ones.
    if (CTextBlock* pTip = m_pScene->NewTextBlockFromText(TEXT_TOOLTIP, 0, u"", TOURNAMENT_TOOLTIP_AT))
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_SELECT_PLAYER_NATION"))
            pTip->m_nFontID = pTemplate->m_nFontID;
    SetTooltip("LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_SELECT_PLAYER_NATION");
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    LOG_Message(200, "CDDModeTournament: the tournament opens, %d nations out\n", m_nEliminatedNations);
    // Comes after BuildNationPanels, which counts the nations that are out.
    CheckTournamentEnd();
    if (m_bSaveListDamaged)
        ShowSaveListDamaged();
    return 0;
}

CDDRolloverCmdBtn* CDDModeTournament::CreateButton(int32_t nID, const char* pImage, int32_t nImageSet,
                                                   const CPoint2i& at, const char* pLabelTag)
{
    // The set is loaded by the first button that asks for it and shared by the rest, since all
    // four buttons name the same set.
    CDDImageSet* pSet = m_pScene->GetImageSet(nImageSet);
    if (!pSet)
        pSet = m_pScene->NewImageSet(TournamentPath(pImage).c_str(), nImageSet, 1, 3, nullptr, true);
    CDDRolloverCmdBtn* pButton =
        pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y, -1, false, CPoint2i(2, 2)) : nullptr;
    // The result may be null, and the callers store it as it is; that is why the button members
    // are tested before each use.
    if (!pButton)
        return nullptr;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pLabelTag))
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nID, TOURNAMENT_LABEL_OFFSET, pButton->m_nDepth + 1);
        pLabel->m_nWidth = pButton->m_nWidth;
        pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
        pButton->SetRefPoint(TOURNAMENT_LABEL_OFFSET);
    }
    return pButton;
}

void CDDModeTournament::CreateButtons()
{
    // Our tree's Return picture is the arrow of two looks that other screens use; the tournament's
    // Return is a labelled button of three looks like its others.
    m_pReturnBtn = CreateButton(BUTTON_RETURN, "images\\cmn\\cmn_btn_ok.bmp", TOURNAMENT_OK_SET, CPoint2i(895, 735),
                                "LOCALTEXT_Yarv_BUTTON_LABEL_RETURN_TO_GAME");
    m_pResetBtn = CreateButton(BUTTON_RESET, "images\\cmn\\cmn_btn_ok.bmp", TOURNAMENT_OK_SET, CPoint2i(785, 735),
                               "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_RESET");
    m_pAttackBtn = CreateButton(BUTTON_ATTACK, "images\\cmn\\cmn_btn_ok.bmp", TOURNAMENT_OK_SET, CPoint2i(565, 735),
                                "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_ATTACK");
    m_pRestBtn = CreateButton(BUTTON_REST, "images\\cmn\\cmn_btn_ok.bmp", TOURNAMENT_OK_SET, CPoint2i(675, 735),
                              "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_REST");
    // Attack waits until ClickNation has an opponent, and Rest is offered once the player has a
    // nation, as after a battle or with a saved tournament.
    if (m_pAttackBtn)
        m_pAttackBtn->SetVisible(false);
    if (m_pRestBtn)
        m_pRestBtn->SetVisible(m_Info.m_pCampaignData && m_Info.m_pCampaignData->m_nPlayerNationID != -1);
}

void CDDModeTournament::CreateBanners()
{
    // Both banners begin hidden with the picture of flag 0. ShowNationBanner replaces each by a
    // sprite with the chosen nation's picture.
    CDDImageSet* pSet = m_pScene->NewImageSet(TournamentFlagPath("NationBanner", 0).c_str(), TOURNAMENT_BANNER_SET, 1,
                                              3, nullptr, true);
    m_pPlayerBanner = pSet ? m_pScene->NewSprite2(pSet, PLAYER_BANNER, TOURNAMENT_PLAYER_BANNER_AT.x,
                                                  TOURNAMENT_PLAYER_BANNER_AT.y, 1)
                           : nullptr;
    m_pOpponentBanner = pSet ? m_pScene->NewSprite2(pSet, OPPONENT_BANNER, TOURNAMENT_OPPONENT_BANNER_AT.x,
                                                    TOURNAMENT_OPPONENT_BANNER_AT.y, 1)
                             : nullptr;
    for (CDDSprite* pBanner : {m_pPlayerBanner, m_pOpponentBanner})
        if (pBanner)
            pBanner->SetVisible(false);
}

// Gives the ids in the order of the campaign's nation list, or an empty list without a campaign.
// Panels, texts and the end check all go by this list, so a nation left out here also does not
// count as an opponent.
std::vector<int32_t> CDDModeTournament::GetParticipatingNations() const
{
    std::vector<int32_t> nations;
    const CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign)
        return nations;
    const bool bBexa = TournamentIsBexa();
    for (const CNation* pNation : pCampaign->m_NationList)
    {
        // A null entry becomes -1 and is dropped by the range test below.
        const int32_t nID = pNation ? pNation->GetID() : -1;
        const bool bLeftOut = bBexa ? nID == TOURNAMENT_BEXA_LEFT_OUT_A || nID == TOURNAMENT_BEXA_LEFT_OUT_B
                                    : nID == TOURNAMENT_LEFT_OUT_NATION;
        // Ids beyond the flag buttons' range would take the covers' sprite ids.
        if (nID >= 0 && !bLeftOut && FIRST_FLAG_BUTTON + nID <= LAST_FLAG_BUTTON)
            nations.push_back(nID);
    }
    return nations;
}

// A nation without a capital counts as out even if the campaign does not mark it so, and without a
// campaign every nation is out.
bool CDDModeTournament::IsNationOut(int32_t nNationID) const
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    return !pCampaign || pCampaign->IsNationOutOfTournament(nNationID) || !TournamentCapital(*pCampaign, nNationID);
}

// Looks up the fixed place and falls back to the running one. The running place moves on with
// every panel, also when the table had an entry, so the caller must keep it between calls and
// number the panels from 1.
CPoint2i CDDModeTournament::GetPanelOrigin(int32_t nNationID, CPoint2i& running, int32_t nPanel) const
{
    const bool bBexa = TournamentIsBexa();
    const STournamentPanelPlace* pBegin = bBexa ? std::begin(TOURNAMENT_BEXA_PLACES) : std::begin(TOURNAMENT_PLACES);
    const STournamentPanelPlace* pEnd = bBexa ? std::end(TOURNAMENT_BEXA_PLACES) : std::end(TOURNAMENT_PLACES);
    CPoint2i place = running;
    const auto* pFound =
        std::find_if(pBegin, pEnd, [nNationID](const STournamentPanelPlace& p) { return p.nNationID == nNationID; });
    if (pFound != pEnd)
        place = CPoint2i(pFound->x, pFound->y);
    // A nation without a place of its own takes the next free one of a running row.
    running.x += 150;
    if (nPanel == 3 && !bBexa)
        running = CPoint2i(550, 200);
    else if (nPanel == 6 && !bBexa)
        running = CPoint2i(350, 450);
    else if (nPanel == 7 && bBexa)
        running = CPoint2i(800, 200);
    return CPoint2i(place.x + TOURNAMENT_PANEL_SHIFT.x, place.y + TOURNAMENT_PANEL_SHIFT.y);
}

void CDDModeTournament::BuildNationPanels()
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign || !m_pScene)
        return;
    if (pCampaign->m_nPlayerNationID != -1)
        ShowNationBanner(pCampaign->m_nPlayerNationID);
    // Each panel of a beaten nation adds one, so the count has to start from 0 or a rebuild would
    // count them twice.
    m_nEliminatedNations = 0;
    CPoint2i running(0, 0);
    int32_t nPanel = 0;
    for (int32_t nNationID : GetParticipatingNations())
        BuildNationPanel(nNationID, GetPanelOrigin(nNationID, running, ++nPanel));
}

// Needs both campaign and scene, which BuildNationPanels has checked. Every id is a base plus the
// nation's id, which is how the later lookups and clicks find the nation again.
void CDDModeTournament::BuildNationPanel(int32_t nNationID, const CPoint2i& origin)
{
    const CNation* pNation = m_Info.m_pCampaignData->FindNation(nNationID);
    const int32_t nFlag = pNation ? pNation->m_nNationFlagID : 0;
    const int32_t nCover = FIRST_FLAG_COVER + nNationID;
    const int32_t nButton = FIRST_FLAG_BUTTON + nNationID;
    CDDSprite* pCover = m_pScene->NewImageSetSprite(TournamentFlagPath("NationFlagCover", nFlag).c_str(), nCover,
                                                    nCover, 1, 1, origin.x, origin.y, TOURNAMENT_FLAG_DEPTH, true);
    CDDImageSet* pFlagSet =
        m_pScene->NewImageSet(TournamentFlagPath("NationFlag", nFlag).c_str(), nButton, 1, 3, nullptr, true);
    CDDRolloverCmdBtn* pFlag = pFlagSet ? m_pScene->NewRolloverCmb(pFlagSet, nButton, origin.x, origin.y,
                                                                   TOURNAMENT_FLAG_DEPTH, false, CPoint2i(0, 0))
                                        : nullptr;
    // Flag and cover lie at the same place and depth, and exactly one is shown. A beaten nation's
    // hidden flag button cannot be chosen as an opponent.
    const bool bOut = IsNationOut(nNationID);
    if (bOut)
        m_nEliminatedNations = std::min<int32_t>(m_nEliminatedNations + 1, TournamentIsBexa() ? 13 : 7);
    if (pFlag)
        pFlag->SetVisible(!bOut);
    if (pCover)
        pCover->SetVisible(bOut);
    const CPoint2i text(origin.x + TOURNAMENT_TEXT_SHIFT.x, origin.y + TOURNAMENT_TEXT_SHIFT.y);
    const struct
    {
        int32_t nBase;
        const char* pTag;
        int32_t nRow;
    } labels[] = {{TEXT_NAME_LABEL, "LOCALTEXT_Yarv_TOURNAMENT_NATION_NAME", 0},
                  {TEXT_LEADER_LABEL, "LOCALTEXT_Yarv_TOURNAMENT_NATION_LEADER", 1},
                  {TEXT_GENERALS_LABEL, "LOCALTEXT_Yarv_TOURNAMENT_NATION_GENERALS", 2},
                  {TEXT_SOLDIERS_LABEL, "LOCALTEXT_Yarv_TOURNAMENT_NATION_SOLDIERS", 3}};
    // Indexed by nRow, so the order must match the rows of the labels above: name, leader,
    // generals, soldiers.
    const int32_t nValueBases[] = {TEXT_NAME, TEXT_LEADER, TEXT_GENERALS, TEXT_SOLDIERS};
    for (const auto& label : labels)
    {
        const CTextBlock* pTemplate = DLG_GetTextTemplate(label.pTag);
        const CPoint2i at(text.x, text.y + label.nRow * TOURNAMENT_ROW_STEP);
        m_pScene->NewTextBlock(label.nBase + nNationID, pTemplate, at);
        // The value block starts empty, 92 pixels right of its label. In the example of nation 5
        // the soldiers' row lies at 592 + 3 * 20 = 652, with its value at x = 196.
        if (CTextBlock* pValue = m_pScene->NewTextBlockFromText(nValueBases[label.nRow] + nNationID, 0, u"",
                                                                CPoint2i(at.x + TOURNAMENT_VALUE_X, at.y)))
            if (pTemplate)
                pValue->m_nFontID = pTemplate->m_nFontID;
    }
    // Comes last because it fills the value blocks by their ids and hides label and value together
    // when the nation is out.
    RefreshNationTexts(nNationID);
}

// Writes the current numbers into existing blocks, so it can be called after any change to the
// campaign. It leaves flags, covers and the count of beaten nations alone.
void CDDModeTournament::RefreshNationTexts(int32_t nNationID)
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    const CNation* pNation = pCampaign ? pCampaign->FindNation(nNationID) : nullptr;
    if (!pNation || !m_pScene)
        return;
    const CCastle* pCapital = pNation->GetCapital();
    const std::u16string name = FRONTEND_GetNationNameText(*pNation);
    CPerson* pRuler = pNation->GetRulerNoCheck();
    const WCHAR* pRulerName = pRuler ? pRuler->GetName() : nullptr;
    // Without a capital both numbers are 0, and a ruler without a name leaves an empty line.
    const int32_t nGenerals = pCapital ? pCapital->m_PersonList.CountCommandersWithTroops(0, true) : 0;
    const int32_t nSoldiers = pCapital ? pCapital->GetTotalSoldiers(false) : 0;
    const std::pair<int32_t, std::u16string> values[] = {
        {TEXT_NAME, name},
        {TEXT_LEADER, pRulerName ? std::u16string(pRulerName) : std::u16string()},
        {TEXT_GENERALS, TournamentNumber(nGenerals)},
        {TEXT_SOLDIERS, TournamentNumber(nSoldiers)}};
    for (const auto& [nBase, value] : values)
        if (CTextBlock* pBlock = m_pScene->GetTextBlock(nBase + nNationID))
            pBlock->SetText(value);
    const bool bOut = IsNationOut(nNationID);
    for (int32_t nBase : {TEXT_NAME_LABEL, TEXT_NAME, TEXT_LEADER_LABEL, TEXT_LEADER, TEXT_GENERALS_LABEL,
                          TEXT_GENERALS, TEXT_SOLDIERS_LABEL, TEXT_SOLDIERS})
        if (CTextBlock* pBlock = m_pScene->GetTextBlock(nBase + nNationID))
            pBlock->SetVisible(!bOut);
}

void CDDModeTournament::UpdateNationPanels()
{
    for (int32_t nNationID : GetParticipatingNations())
        RefreshNationTexts(nNationID);
}

// Meant for a freshly reset tournament: it shows every flag without asking whether the nation is
// out.
void CDDModeTournament::ShowAllNationButtons()
{
    if (!m_pScene)
        return;
    for (int32_t nNationID : GetParticipatingNations())
    {
        if (CDDSprite* pFlag = m_pScene->GetSprite(FIRST_FLAG_BUTTON + nNationID))
            pFlag->SetVisible(true);
        if (CDDSprite* pCover = m_pScene->GetSprite(FIRST_FLAG_COVER + nNationID))
            pCover->SetVisible(false);
    }
}

void CDDModeTournament::ShowNationBanner(int32_t nNationID)
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    const CNation* pNation = pCampaign ? pCampaign->FindNation(nNationID) : nullptr;
    if (!pNation || !m_pScene)
        return;
    const int32_t nSet = TOURNAMENT_BANNER_SET + nNationID;
    CDDImageSet* pSet = m_pScene->GetImageSet(nSet);
    if (!pSet)
        pSet = m_pScene->NewImageSet(TournamentFlagPath("NationBanner", pNation->m_nNationFlagID).c_str(), nSet, 1, 3,
                                     nullptr, true);
    // Which side the banner goes to depends on the player's nation in the campaign, so ClickNation
    // has to set that before it calls this.
    const bool bPlayer = nNationID == pCampaign->m_nPlayerNationID;
    const int32_t nSprite = bPlayer ? PLAYER_BANNER : OPPONENT_BANNER;
    const CPoint2i at = bPlayer ? TOURNAMENT_PLAYER_BANNER_AT : TOURNAMENT_OPPONENT_BANNER_AT;
    // The banner takes the nation's picture: a sprite of the same id on the nation's image set.
    m_pScene->RemoveSprite(nSprite, true);
    CDDSprite* pBanner = pSet ? m_pScene->NewSprite2(pSet, nSprite, at.x, at.y, 1) : nullptr;
    (bPlayer ? m_pPlayerBanner : m_pOpponentBanner) = pBanner;
    if (pBanner)
        pBanner->SetVisible(true);
}

// A null tag clears the line, and so does a tag without a text. Does nothing before the tooltip
// block is created.
void CDDModeTournament::SetTooltip(const char* pTag)
{
    if (CTextBlock* pTip = m_pScene ? m_pScene->GetTextBlock(TEXT_TOOLTIP) : nullptr)
        pTip->SetText(pTag ? TournamentTagText(pTag) : std::u16string());
}

void CDDModeTournament::UpdateTooltip(const CPoint2i& point)
{
    if (!m_pScene)
        return;
    // Read with the button's sprite id as the index, so the order here must follow the ids:
    // Return, Attack, Rest, Reset.
    static const char* const s_buttonTips[] = {
        "LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_RETURN_TO_MAIN_MENU", "LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_PROCEED_TO_BATTLE",
        "LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_REST_ARMY", "LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_RESET_TOURNAMENT"};
    const CDDSprite* pUnder = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
    const int32_t nID = pUnder ? pUnder->m_nID : -1;
    const CCampaignData* pCampaign = m_Info.m_pCampaignData;
    const int32_t nPlayer = pCampaign ? pCampaign->m_nPlayerNationID : -1;
    // The tests run from the most to the least pressing hint: the button under the mouse, then the
    // nation still to choose, then the opponent, and last the flags. With both chosen, the
    // player's own flag and the bare background clear the line, and any other sprite leaves it as
    // it was.
    if (nID >= BUTTON_RETURN && nID <= BUTTON_RESET)
        SetTooltip(s_buttonTips[nID]);
    else if (pCampaign && nPlayer == -1)
        SetTooltip("LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_SELECT_PLAYER_NATION");
    else if (m_nOpponentNationID == -1)
        SetTooltip("LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_SELECT_OPPONENT_NATION");
    else if (nID >= FIRST_FLAG_BUTTON && nID <= LAST_FLAG_BUTTON)
        SetTooltip(nID - FIRST_FLAG_BUTTON != nPlayer ? "LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_CLICK_TO_SELECT_NEW_OPPONENT"
                                                      : nullptr);
    else if (!pUnder && nPlayer != -1)
        SetTooltip(nullptr);
}

// Swaps the campaign for a fresh one and forgets the opponent. It writes nothing, so the saved
// list on disk stays as it was, and the callers have to bring the panels up to date.
void CDDModeTournament::ResetTournament()
{
    delete m_Info.TakeCampaignData();
    TakeStartCampaign(true);
    m_nOpponentNationID = -1;
    if (m_pAttackBtn)
        m_pAttackBtn->SetVisible(false);
}

void CDDModeTournament::ShowJoinedEnemies()
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign || pCampaign->m_TransferredPersonIDs.IsEmpty())
        return;
    CPersonList joined;
    for (int32_t nID : pCampaign->m_TransferredPersonIDs)
        if (CPerson* pPerson = pCampaign->FindPerson(nID))
            joined.Add(pPerson);
    // Emptied before the dialog opens, so the same persons are not announced again the next time
    // the screen is built with this campaign.
    pCampaign->m_TransferredPersonIDs.Clear();
    if (joined.GetCount(false, false) == 0)
        return;
    const std::string background = TournamentPath("Images\\wrld\\dlg_bkgnd_default.bmp");
    const std::string upper = TournamentPath("Images\\cmn\\dlg_special_items_upper_layer_big.bmp");
    NewDialog(new CDDDlgPersonsList(CPoint2i(72, 211), joined, background.c_str(), upper.c_str(),
                                    "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_ENEMY_JOIN_US",
                                    CPoint2i(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y)));
    // The persons still belong to the campaign, so the local list lets them go without deleting
    // them.
    joined.Clear(false);
}

void CDDModeTournament::CheckTournamentEnd()
{
    const CCampaignData* pCampaign = m_Info.m_pCampaignData;
    const int32_t nPlayer = pCampaign ? pCampaign->m_nPlayerNationID : -1;
    if (nPlayer == -1)
        return;
    // Every nation but the player's out wins the tournament, however many take part.
    const int32_t nOpponents = static_cast<int32_t>(GetParticipatingNations().size()) - 1;
    // The player's own loss is tested first, because a beaten player is also in the count and
    // could otherwise pass for the winner.
    if (IsNationOut(nPlayer))
        m_bTournamentWon = false;
    else if (nOpponents > 0 && m_nEliminatedNations >= nOpponents)
        m_bTournamentWon = true;
    else
        return;
    LOG_Message(100, "CDDModeTournament: the tournament is %s\n", m_bTournamentWon ? "won" : "lost");
    SignalModeChange(MODE_CMPGNEND);
}

void CDDModeTournament::StartPopUpAnimation()
{
    m_bPopUpFinished = false;
    std::fill(std::begin(m_aPopUpDurations), std::end(m_aPopUpDurations), TOURNAMENT_POP_UP_MS);
    m_dwPopUpStartTime = SYS_GetTime();
}

void CDDModeTournament::HandlePopUpFinished()
{
    if (m_nPendingAction == ACTION_MAIN_MENU)
        SignalModeChange(MODE_MENU);
}

int32_t CDDModeTournament::SpecificAction()
{
    HandlePopUpFinished();
    return CDDMode::SpecificAction();
}

// The first click picks the player's nation and all later ones an opponent, until a reset. The
// banner and the texts follow at once.
void CDDModeTournament::ClickNation(int32_t nNationID)
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (!pCampaign)
        return;
    if (pCampaign->m_nPlayerNationID == -1)
    {
        pCampaign->m_nPlayerNationID = pCampaign->m_nCurrentNationID = nNationID;
        if (m_pRestBtn)
            m_pRestBtn->SetVisible(true);
        ShowNationBanner(nNationID);
        LOG_Message(200, "CDDModeTournament: the player takes nation %d\n", nNationID);
    }
    else
    {
        m_nOpponentNationID = nNationID;
        const bool bOwn = nNationID == pCampaign->m_nPlayerNationID;
        // Clicking the own nation also becomes the stored opponent, so hiding Attack is what keeps
        // a battle against oneself from starting.
        if (m_pAttackBtn)
            m_pAttackBtn->SetVisible(!bOwn);
        if (!bOwn)
        {
            ShowNationBanner(nNationID);
            LOG_Message(200, "CDDModeTournament: nation %d is the opponent\n", nNationID);
        }
    }
    UpdateNationPanels();
}

LRESULT CDDModeTournament::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeTournament::HandleMessage\n");
    if (!m_pScene)
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    const CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_MOUSEMOVE)
        UpdateTooltip(point);
    else if (nMessage == WM_LBUTTONUP)
    {
        CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        const int32_t nID = pHit ? pHit->m_nID : -1;
        // A press counts when the button is the topmost sprite hit, is active, and contains the
        // point by its own test. A button that could not be created is null and never pressed.
        const auto pressed = [&](CDDRolloverCmdBtn* pButton) {
            return pButton && pHit == pButton && pButton->IsActive() &&
                   pButton->ContainsPoint(point, false, false, false);
        };
        // Read before the branches below. Return and Reset delete the campaign, so this pointer
        // must not be used after either of them.
        CCampaignData* pCampaign = m_Info.m_pCampaignData;
        if (pressed(m_pReturnBtn))
        {
            StartPopUpAnimation();
            // Goes without saving: what is on disk stays the state written after the last battle.
            // The change to the menu follows in the next SpecificAction.
            delete m_Info.TakeCampaignData();
            m_nPendingAction = ACTION_MAIN_MENU;
        }
        else if (pressed(m_pAttackBtn))
            SignalModeChange(MODE_TCTC);
        else if (pressed(m_pRestBtn))
        {
            if (pCampaign && pCampaign->m_nPlayerNationID != -1)
                pCampaign->ReplenishTournamentCapitals(false);
            UpdateNationPanels();
            // Resting is possible once; the button comes back when the screen is built anew after
            // a battle, or when a nation is chosen after a reset.
            m_pRestBtn->SetVisible(false);
        }
        else if (pressed(m_pResetBtn))
        {
            // The reset comes first, so that the flags and texts below are brought up from the new
            // campaign and not from the deleted one.
            ResetTournament();
            ShowAllNationButtons();
            UpdateNationPanels();
            for (CDDSprite* pSprite : {m_pPlayerBanner, m_pOpponentBanner, static_cast<CDDSprite*>(m_pRestBtn)})
                if (pSprite)
                    pSprite->SetVisible(false);
        }
        else if (nID >= FIRST_FLAG_BUTTON && nID <= LAST_FLAG_BUTTON)
            ClickNation(nID - FIRST_FLAG_BUTTON);
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeTournament::BuildCampaignEndPayload()
{
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    if (pCampaign)
        pCampaign->DisbandAllWorldArmies();
    LOG_Message(100, "CDDModeTournament: the tournament ends (%s)\n", m_bTournamentWon ? "victory" : "defeat");
    // The report speaks of the player's nation: without its capital there is nothing to report,
    // and the campaign goes with this screen.
    const CNation* pPlayer = pCampaign ? pCampaign->FindNation(pCampaign->m_nPlayerNationID) : nullptr;
    // On this return no payload is set, and the campaign is still in m_Info.
    if (!pPlayer || !pPlayer->GetCapital())
        return;
    auto* pInfo = new CCmpgnEndInfo;
    pInfo->m_nGameKind = CCmpgnEndInfo::GAME_KIND_TOURNAMENT;
    pInfo->m_bVictory = m_bTournamentWon ? 1 : 0;
    // Takes the campaign out of m_Info, so it belongs to the payload from here on; the checks
    // above have to be finished by then.
    pInfo->m_pCampaignData = m_Info.TakeCampaignData();
    HandOver(pInfo);
}

void CDDModeTournament::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    GAME_SetCursorStyle(2, true);
    // Without the campaign-end screen (an edition that builds none) the tournament ends on the
    // main menu.
    if (nMode == MODE_CMPGNEND && !CDDModeMenu::IsModeAvailable(MODE_CMPGNEND))
        nMode = MODE_MENU;
    // The campaign's fate is settled before the base class signals the change: a battle gets its
    // data, the menu needs no campaign, and the end screen receives it in its payload.
    if (nMode == MODE_TCTC)
        HandleEngagementData();
    else if (nMode == MODE_MENU)
        delete m_Info.TakeCampaignData();
    else if (nMode == MODE_CMPGNEND)
        BuildCampaignEndPayload();
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

namespace
{
CDDMode* BuildTournament(CDDInterModeData* pRecord)
{
    return new CDDModeTournament(pRecord);
}
SModeClassRegistration s_tournamentRegistration("CDDModeTournament", BuildTournament);
} // namespace
