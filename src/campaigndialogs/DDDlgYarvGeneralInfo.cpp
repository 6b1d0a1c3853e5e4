/*
 * Supplies the frame of the general-info pop-up and answers its buttons; CGeneralInfoPopup is
 * handed the ids, text tags and layouts and calls back through the overrides. Plus and minus
 * buttons take effect through ApplyStep, the type and personnel buttons through Release, and the
 * texts concerned are refilled after a change to the division or the skills. A personnel button
 * changes nothing by itself: Ask opens a question and keeps the button in m_nQuestion, and
 * HandleDialogClosing acts on it once the question is closed with yes. Which personnel buttons
 * exist is fixed by m_Options when they are built, while m_Actions decides for the current person
 * whether they show.
 */
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "events/DDDlgConfirmWithPortrait.h"

#include "campaigndialogs/ButtonCells.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <string>
#include <tuple>

namespace
{
constexpr int32_t BUTTON_DEPTH = 6;
const CPoint2i EXECUTE_AT(240, 500);
const CPoint2i FIRE_AT(350, 500);
// The ruler's button takes the place of fire: no person shows both.
const CPoint2i RETIRE_AT(350, 500);
const CPoint2i QUESTION_AT(213, 171);
// The personnel question's portrait on its left, the question beside it.
const CPoint2i QUESTION_PORTRAIT_AT(36, 65);
const CPoint2i QUESTION_MESSAGE_AT(150, 40);

// GetFrame copies entry i to slot i of the frame, so the order here decides which category gets
// which label. If PAGE_COUNT grows without a new tag, the last entry is silently a null pointer.
constexpr const char* CATEGORY_LABELS[CGeneralInfoPages::PAGE_COUNT] = {
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_BIOGRAPHY",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_DIVISION_TYPE",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_GENERALS_KILLED",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_SPECIAL_ABILITIES",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_SPECIAL_ITEMS",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_LABEL_LEVEL_UP"};
// Kept in the order of the labels above, since one index walks both arrays.
constexpr const char* CATEGORY_DESCRIPTIONS[CGeneralInfoPages::PAGE_COUNT] = {
    "LOCALTEXT_Yarv_GENERAL_INFO_CATEGORY_DESCRIPTION_BIOGRAPHY",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_DIVISION_TYPE",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_GENERALS_KILLED",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_SPECIAL_ABILITIES",
    "LOCALTEXT_Cirn_GENERAL_INFO_CATEGORY_DESCRIPTION_SPECIAL_ITEMS",
    "LOCALTEXT_Yarv_GENERAL_INFO_CATEGORY_DESCRIPTION_LEVEL_UP"};

// The buttons that repeat their step while held.
constexpr int32_t REPEATING[] = {
    CDDDlgYarvGeneralInfo::SPRITE_TROOPS_PLUS,       CDDDlgYarvGeneralInfo::SPRITE_TROOPS_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_COMBAT_PLUS,       CDDDlgYarvGeneralInfo::SPRITE_COMBAT_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_INTELLIGENCE_PLUS, CDDDlgYarvGeneralInfo::SPRITE_INTELLIGENCE_MINUS,
    CDDDlgYarvGeneralInfo::SPRITE_LEADERSHIP_PLUS,   CDDDlgYarvGeneralInfo::SPRITE_LEADERSHIP_MINUS};

// This one list answers both IsRepeating and ReleasesOnItself. A button added to it also needs a
// case in ApplyStep, or holding it does nothing.
bool IsYarvRepeating(int32_t nID)
{
    for (int32_t n : REPEATING)
        if (n == nID)
            return true;
    return false;
}
} // namespace

// GetFrame, GetAbilityIDs and GetItemsLayout are called while the base is still unconstructed,
// which works because they are static and touch no member.
CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                                             CCampaignData* pCampaign, const SOptions& options)
    : CGeneralInfoPopup(position, pPerson, persons, pCampaign, options.pages, CGeneralInfoScroll::PIXELS_PER_FRAME,
                        GetFrame(), GetAbilityIDs(), GetItemsLayout()),
      m_Options(options), m_Actions(pCampaign, options.bMultiPlay)
{
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo\n");
    LOG_Message(100, options.bMultiPlay ? "bMultiPlay is TRUE\n" : "bMultiPlay is FALSE\n");
    // m_Options and m_Actions are set by now, and the hooks that read them, such as
    // BuildFrameButtons, can run. From the base constructor a virtual call would not reach this
    // class's overrides; for the same reason, overrides in a class derived from this one are not
    // reached from here.
    Init();
    LOG_Message(100, "Exiting CDDDlgYarvGeneralInfo::CDDDlgYarvGeneralInfo\n");
}

CDDDlgYarvGeneralInfo::~CDDDlgYarvGeneralInfo() = default;

// Reads the global edition flags, so these must be set before a pop-up is constructed; a later
// change does not alter a frame already made.
CGeneralInfoPopup::SFrame CDDDlgYarvGeneralInfo::GetFrame()
{
    SFrame frame;
    frame.pBackground = "general_info_popup_bkgnd.bmp";
    frame.nFirstCategory = SPRITE_FIRST_CATEGORY;
    frame.nOk = SPRITE_OK;
    frame.nNext = SPRITE_NEXT;
    frame.nPrevious = SPRITE_PREVIOUS;
    frame.nOkLabel = 50111;
    // Any one of the three bits is enough for the standard OK label; with none of them set the
    // Yarv label is used.
    const bool bFlagged = (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV)) != 0;
    frame.okLabelTag = bFlagged ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK";
    // The bound comes from the frame's array while the tags have PAGE_COUNT entries, so the
    // frame's array must not be the longer one.
    for (size_t i = 0; i < frame.categoryLabelTags.size(); ++i)
    {
        frame.categoryLabelTags[i] = CATEGORY_LABELS[i];
        frame.categoryDescriptionTags[i] = CATEGORY_DESCRIPTIONS[i];
    }
    frame.nLevelUpArrow = SPRITE_LEVEL_UP_ARROW;
    frame.nLevelUpArrowSet = SET_LEVEL_UP_ARROW;
    frame.pLogLine = "CDDDlgYarvGeneralInfo::SpecificHandleMessage\n";
    // In the Cirn edition the box keeps its own font for every description but the abilities';
    // in the Bexa edition for the abilities' alone.
    frame.dwOwnFontEditions = EDITION_FLAG_CIRN;
    frame.dwOwnAbilityFontEditions = EDITION_FLAG_BEXA;
    return frame;
}

CGeneralInfoPopup::SAbilityIDs CDDDlgYarvGeneralInfo::GetAbilityIDs()
{
    SAbilityIDs ids;
    ids.nFirstSet = 50015;
    ids.nFirstIcon = FIRST_ABILITY_ICON;
    ids.nFirstName = 61;
    ids.nFirstDescription = 72;
    ids.nNone = 60;
    ids.pNoneTag = "LOCALTEXT_Yarv_GENERAL_INFO_SPECIAL_ABILITIES_NONE";
    ids.noneAt = CPoint2i(244, 140);
    return ids;
}

HRESULT CDDDlgYarvGeneralInfo::Init()
{
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::Init\n");
    const HRESULT nResult = CGeneralInfoPopup::Init();
    LOG_Message(100, "Entering CDDDlgYarvGeneralInfo::Init\n");
    return nResult;
}

// Each page's show method is told whether its page is the chosen one, so a single pass both hides
// the page left and shows the page entered. A new page needs its call here, or it would stay as it
// was on a switch.
void CDDDlgYarvGeneralInfo::ShowPage(int32_t nPage)
{
    BeginPage(nPage);
    // The division's type buttons and the items' grid rows are the pages' rows.
    int32_t nRows = 0;
    int32_t nRowHeight = 0;
    if (nPage == CGeneralInfoPages::PAGE_DIVISION)
        nRows = 4;
    else if (nPage == CGeneralInfoPages::PAGE_ITEMS)
    {
        nRows = m_ItemsPage.GetRowCount();
        nRowHeight = m_ItemsPage.GetRowHeight();
    }
    // Comes before the pages are shown because the items page is handed m_Scroll. A page that set
    // no rows above passes 0, which replaces the count of the page before.
    m_Scroll.SetRows(nRows, CGeneralInfoScroll::GetVisibleRowsOfPage(nPage), nRowHeight);
    // A glide left over from the previous page must not shift the new one.
    m_nGlide = 0;
    ShowText(TEXT_BIOGRAPHY, nPage == CGeneralInfoPages::PAGE_BIOGRAPHY);
    ShowDivisionPage(nPage == CGeneralInfoPages::PAGE_DIVISION);
    ShowLevelUpPage(nPage == CGeneralInfoPages::PAGE_LEVEL_UP);
    m_ItemsPage.Show(nPage == CGeneralInfoPages::PAGE_ITEMS, m_Scroll);
    ShowKilledPage(nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ShowAbilitiesPage(nPage == CGeneralInfoPages::PAGE_ABILITIES);
    // On a list page the count set above is replaced by the number of rows in m_lstRows, and only
    // then are the rows placed, starting without a glide.
    if (IsListPage(nPage))
    {
        m_Scroll.SetRows(static_cast<int32_t>(m_lstRows.size()), CGeneralInfoScroll::GetVisibleRowsOfPage(nPage),
                         GetListRowHeight());
        PlaceListRows(0);
    }
    EndPage();
}

bool CDDDlgYarvGeneralInfo::IsRepeating(int32_t nSpriteID) const
{
    return IsYarvRepeating(nSpriteID);
}

// Every sprite pressed shows pressed; only the repeating buttons go back on their own release.
void CDDDlgYarvGeneralInfo::Press(int32_t nSpriteID)
{
    m_nPressedSprite = nSpriteID;
    SetCell(nSpriteID, CELL_PRESSED);
}

bool CDDDlgYarvGeneralInfo::ReleasesOnItself(int32_t nSpriteID) const
{
    return IsYarvRepeating(nSpriteID);
}

// Handles the personnel and type buttons only; the plus and minus buttons match neither branch, as
// their work is done in ApplyStep.
void CDDDlgYarvGeneralInfo::Release(int32_t nSpriteID)
{
    if (nSpriteID == SPRITE_EXECUTE || nSpriteID == SPRITE_FIRE || nSpriteID == SPRITE_RETIRE)
        Ask(nSpriteID);
    else if (nSpriteID >= SPRITE_FIRST_TYPE_BUTTON && nSpriteID < SPRITE_FIRST_TYPE_BUTTON + 4 && m_pPerson)
    {
        // Buttons 38 to 41: light infantry, heavy infantry, archers, cavalry.
        constexpr int32_t TYPES[] = {0, 1, 4, 2};
        // The types do not follow the buttons' order: button 40 is index 2 and gives type 4,
        // button 41 is index 3 and gives type 2. When the division is not editable the click
        // changes nothing, yet the values are still refilled and the type described.
        if (m_Options.bDivisionEditable)
            CGeneralInfoEdits::ChangeDivisionType(*m_pPerson, TYPES[nSpriteID - SPRITE_FIRST_TYPE_BUTTON]);
        FillDivisionValues();
        // The chosen type stays described, whether or not the person's type changed.
        DescribeSprite(nSpriteID);
    }
}

// Makes one step of plus or minus 1 per call. Troop steps refill the division values and return;
// the three skills break out to share the level-up refill at the end, which a sprite without a
// case never reaches.
void CDDDlgYarvGeneralInfo::ApplyStep(int32_t nSpriteID)
{
    if (!m_pPerson)
        return;
    switch (nSpriteID)
    {
    case SPRITE_TROOPS_PLUS:
    case SPRITE_TROOPS_MINUS:
        CGeneralInfoEdits::AdjustTroops(*m_pPerson, nSpriteID == SPRITE_TROOPS_PLUS ? 1 : -1);
        FillDivisionValues();
        return;
    case SPRITE_COMBAT_PLUS:
    case SPRITE_COMBAT_MINUS:
        m_Edits.SpendPointsOnCombatSkill(*m_pPerson, nSpriteID == SPRITE_COMBAT_PLUS ? 1 : -1);
        break;
    case SPRITE_INTELLIGENCE_PLUS:
    case SPRITE_INTELLIGENCE_MINUS:
        m_Edits.SpendPointsOnIntelligence(*m_pPerson, nSpriteID == SPRITE_INTELLIGENCE_PLUS ? 1 : -1);
        break;
    case SPRITE_LEADERSHIP_PLUS:
    case SPRITE_LEADERSHIP_MINUS:
        m_Edits.SpendPointsOnLeadership(*m_pPerson, nSpriteID == SPRITE_LEADERSHIP_PLUS ? 1 : -1);
        break;
    default:
        return;
    }
    FillLevelUpValues();
}

void CDDDlgYarvGeneralInfo::BuildFrameButtons()
{
    const struct
    {
        bool bAsked;
        int32_t nSprite;
        CPoint2i at;
        int32_t nLabel;
        const char* pLabelTag;
    } buttons[] = {
        {m_Options.bExecuteButton, SPRITE_EXECUTE, EXECUTE_AT, 50112,
         "LOCALTEXT_STD_GENERAL_INFO_EXECUTE_GENERAL_LABEL"},
        {m_Options.bFireButton, SPRITE_FIRE, FIRE_AT, 50113, "LOCALTEXT_STD_GENERAL_INFO_FIRE_GENERAL_LABEL"},
        {m_Options.bRetireButton, SPRITE_RETIRE, RETIRE_AT, 50114, "LOCALTEXT_STD_GENERAL_INFO_RETIRE_RULER_LABEL"}};
    // A button not asked for is never created, which is why ShowActionButtons has to test for a
    // missing sprite. Labels sit 8 right and 7 down of their button: execute at (240, 500) has its
    // label at (248, 507).
    for (const auto& button : buttons)
    {
        if (!button.bAsked)
            continue;
        BuildButton("general_info_btn_ok.bmp", 50007, button.nSprite, button.at, BUTTON_DEPTH);
        if (CTextBlock* pLabel =
                NewTextBlock(button.nLabel, DLG_GetTextTemplate(button.pLabelTag), button.at + CPoint2i(8, 7)))
            pLabel->m_nDepth = LABEL_DEPTH;
    }
}

// Execute and fire share one condition, retire has its own. Without a person the buttons keep the
// visibility they had.
void CDDDlgYarvGeneralInfo::ShowActionButtons()
{
    if (!m_pPerson)
        return;
    const bool bExecute = m_Actions.ShowsFireAndExecute(*m_pPerson);
    const bool bRetire = m_Actions.ShowsRetire(*m_pPerson);
    for (const auto& [nSprite, nLabel, bShow] :
         {std::tuple{SPRITE_EXECUTE, 50112, bExecute}, std::tuple{SPRITE_FIRE, 50113, bExecute},
          std::tuple{SPRITE_RETIRE, 50114, bRetire}})
    {
        if (CDDSprite* pButton = GetSprite(nSprite))
            pButton->SetVisible(bShow);
        // The label follows its button, so no text is shown where the button was not built.
        if (CTextBlock* pLabel = GetTextBlock(nLabel))
            pLabel->SetVisible(bShow && GetSprite(nSprite));
    }
}

void CDDDlgYarvGeneralInfo::Ask(int32_t nButton)
{
    // Remembered until the question closes, because HandleDialogClosing takes from the question
    // only whether it was answered yes, not which action it was about.
    m_nQuestion = nButton;
    // Any button other than execute and fire gets the retirement question, so a fourth action
    // needs its own branch here.
    const char* pTag = nButton == SPRITE_EXECUTE ? "LOCALTEXT_STD_PERSONNEL_EXECUTE_QUESTION"
                       : nButton == SPRITE_FIRE  ? "LOCALTEXT_STD_PERSONNEL_FIRE_QUESTION"
                                                 : "LOCALTEXT_STD_PERSONNEL_RETIRE_QUESTION";
    // The question shows whom it is about: the player sees the face of the man he sends away.
    auto* pQuestion = new CDDDlgConfirmWithPortrait(
        m_pPerson, QUESTION_AT, QUESTION_PORTRAIT_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
        QUESTION_MESSAGE_AT, CPoint2i(333, 298), CPoint2i(433, 298), pTag, CONFIRM_FLAGS_YES_NO, true, true);
    pQuestion->m_nTextID = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : -1;
    SetSubDialog(pQuestion);
    // The personnel buttons are not among those that release on themselves, so this takes the
    // button out of the pressed cell that Press gave it.
    SetCell(nButton, CELL_HIGHLIGHTED);
}

HRESULT CDDDlgYarvGeneralInfo::HandleDialogClosing(CDDDialog* pChild)
{
    // A child of another kind, or none at all, gives null here and leads to no action.
    const auto* pQuestion = dynamic_cast<const CDDDlgConfirmWithPortrait*>(pChild);
    // Copied and cleared before anything else, so a no also forgets the question and a later
    // closing cannot repeat the action.
    const int32_t nQuestion = m_nQuestion;
    m_nQuestion = -1;
    // Below this test an action that returns false leaves the pop-up open. Nothing may use
    // m_pPerson after Execute or Fire has run, as the pointer may no longer be valid.
    if (!pQuestion || !pQuestion->m_bYes || !m_pPerson)
        return 0;
    // The person may be gone after the nation's verdict: the pop-up closes either way.
    if (nQuestion == SPRITE_EXECUTE && m_Actions.Execute(*m_pPerson))
        m_bCloseRequested = true;
    else if (nQuestion == SPRITE_FIRE && m_Actions.Fire(*m_pPerson))
        m_bCloseRequested = true;
    else if (nQuestion == SPRITE_RETIRE && m_Actions.ConfirmRetire())
        m_bCloseRequested = true;
    return 0;
}
