/*
 * Adapts the Bexa preparation screen to another layout by handing it a table of positions,
 * pictures and switches and by overriding a few steps. Most overrides let the base do its work
 * first and then add to it or correct it: covers over the portraits, detachment icons, a status
 * line that follows the mouse. The base therefore has to run before each of these additions, which
 * rely on the scene, sprites and hover states it leaves behind. A registration object at the end
 * makes the screen available to the mode factory.
 */
#include "preparation/DDModeTctcYarv.h"

#include "foundation/Log.h"
#include "platform/VirtualKeys.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/EditionPaths.h"
#include "shell/ModeFactory.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t YARV_STATUS_FONT = 0;
constexpr int32_t YARV_STATUS_DEPTH = 110;
constexpr int32_t YARV_PORTRAIT_WIDTH = 80;
constexpr int32_t YARV_STRIP_STEP = 5;
// The later portraits count from this x and not from the first one's, which leaves a wider gap
// after the first.
constexpr int32_t YARV_STRIP_NEXT_X = 57;
const CPoint2i YARV_STRIP_FIRST(40, 35);
const CPoint2i YARV_COVER_OFFSET(2, 104);
} // namespace

// The picture sits lower and further left than in the first layout; the page arrows stand under
// the strip, the buttons along the bottom right.
const CDDModeTctcBexa::SLayout CDDModeTctcYarv::YARV_LAYOUT = {
    .ptPreview = {22, 187},
    .nDetachmentTopY = 217,
    .bHideForbiddenDetachments = false,
    .ptOK = {895, 735},
    .ptLeave = {695, 735},
    .ptHelp = {795, 735},
    .ptAutoDeploy = {863, 166},
    .ptNextFormation = {585, 416},
    .ptPreviousFormation = {585, 177},
    .ptBehaviour = {798, 410},
    .ptNextPage = {744, 166},
    .ptPreviousPage = {625, 166},
    .pNextPageFile = "images\\cmn\\general_info_btn_next.bmp",
    .pPreviousPageFile = "images\\cmn\\general_info_btn_prev.bmp",
    .nBehaviourSprite = SPRITE_BEHAVIOUR_BUTTON,
    .nHelpSprite = SPRITE_HELP_BUTTON,
    .nHelpSet = SET_HELP_PLATE,
    .pHelpFile = "images\\tctc\\tctc_btn_plain.bmp",
    .nHelpLabelText = TEXT_HELP_BUTTON_LABEL,
    .pHelpLabelTag = "LOCALTEXT_Yarv_BTTL_BUTTON_LABEL_HELP",
    .nSlotPictureShift = SLOT_PICTURE_SHIFT,
    .nStrengthBarRows = 20,
    .bWeatherAndTime = false,
    .bSortButtons = false,
    .bToolTips = false,
    .bHealthBars = false,
    .bStrongestFirst = false,
    .ptToolTip = TOOLTIP_AT,
    .bBehaviourPictures = true,
    .bHelpButton = true,
    .bLordHoldsHQ = false,
};

CDDModeTctcYarv::CDDModeTctcYarv(CDDInterModeData* pRecord) : CDDModeTctcBexa(pRecord)
{
    LOG_Message(100, "CDDModeTctcYarv::CDDModeTctcYarv()\n");
    // Set in the body, so the base constructor has already run without it; code that depends on
    // the layout must come later, as CreateScene does. The table is static and outlives every
    // screen.
    m_pLayout = &YARV_LAYOUT;
}

CDDModeTctcYarv::~CDDModeTctcYarv() = default;

void CDDModeTctcYarv::CreateScene()
{
    CDDModeTctcBexa::CreateScene();
    // The line starts empty and is filled by mouse moves alone.
    if (CTextBlock* pLine = m_pScene->NewTextBlockFromText(TEXT_STATUS_LINE, YARV_STATUS_FONT, u"", STATUS_LINE_AT))
        pLine->m_nDepth = YARV_STATUS_DEPTH;
}

void CDDModeTctcYarv::CreateDivisionSlots()
{
    // The covers' image set is loaded before AddPortraitCovers uses it, and the covers come after
    // the base call because they attach to the portraits.
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_portraits_cover.bmp"), SET_PORTRAIT_COVER, 1, 1,
                          nullptr, true);
    CDDModeTctcBexa::CreateDivisionSlots();
    AddPortraitCovers();
}

// Each cover is a slave of its portrait and starts with the portrait's visibility. Its id is the
// first cover's plus the roster entry, so entry 3 gets 555387. Entries without a portrait are
// skipped.
void CDDModeTctcYarv::AddPortraitCovers()
{
    for (int32_t nEntry = 0; nEntry < ROSTER_SIZE; ++nEntry)
        if (CDDSprite* pPortrait = m_aGeneralEntries[nEntry].m_pRosterSprite)
            if (CDDSprite* pCover =
                    m_pScene->NewSlaveSprite1(pPortrait, SET_PORTRAIT_COVER, SPRITE_FIRST_COVER + nEntry,
                                              YARV_COVER_OFFSET.x, YARV_COVER_OFFSET.y, 1))
                pCover->SetVisible(pPortrait->IsVisible());
}

// With the portrait set loaded the entries lie 85 apart after the first: entry 0 at x 40, entry 1
// at 142, entry 2 at 227. Without it a width of 8 is used, and entry 1 lies at 70.
CPoint2i CDDModeTctcYarv::GetGeneralEntryPosition(int32_t nEntry)
{
    const int32_t w = m_pScene && m_pScene->GetImageSet(SET_FIRST_BIG_PORTRAIT) ? YARV_PORTRAIT_WIDTH : 8;
    if (nEntry <= 0)
        return YARV_STRIP_FIRST;
    return CPoint2i((w + YARV_STRIP_STEP) * nEntry + YARV_STRIP_NEXT_X, YARV_STRIP_FIRST.y);
}

void CDDModeTctcYarv::SelectArmyFormation(int32_t nFormationID)
{
    // The base goes first, so that the icons set afterwards have the last word.
    CDDModeTctcBexa::SelectArmyFormation(nFormationID);
    SetDetachmentIcons();
}

// Relies on the slot numbering: all strikes come before LEFT_DELAY, and the delays run from there
// to RIGHT_DELAY. If a picture set is missing, the icon keeps the one it has.
void CDDModeTctcYarv::SetDetachmentIcons()
{
    if (!m_pScene)
        return;
    CDDImageSet* pStrike = m_pScene->GetImageSet(SlotPictureOfBehaviour(BEHAVIOUR_AGGRESSIVE, 1));
    CDDImageSet* pDelay = m_pScene->GetImageSet(SlotPictureOfBehaviour(BEHAVIOUR_DEFEND, 1));
    for (int32_t s = FIRST_LEFT_STRIKE; s <= RIGHT_DELAY; ++s)
    {
        CDDImageSet* pSet = s < LEFT_DELAY ? pStrike : pDelay;
        if (CDDSprite* pIcon = m_aDivisionSlots[s].m_pIconSprite; pIcon && pSet)
            pIcon->m_pImageSet = pSet;
    }
}

void CDDModeTctcYarv::OpenPersonalInfo(CPerson* pPerson)
{
    if (m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK)
        OpenPersonCard(pPerson);
    else
        CDDModeTctcBexa::OpenPersonalInfo(pPerson);
}

LRESULT CDDModeTctcYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The line reads the hover looks the move gives (a placed general's portrait lights up under
    // the mouse), so it follows them.
    const LRESULT nResult = CDDModeTctcBexa::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    // Frozen input leaves the line's text standing.
    if (nMessage == WM_MOUSEMOVE && !m_bInputFrozen && m_pScene)
        UpdateStatusLine(CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))));
    return nResult;
}

namespace
{
CDDMode* BuildTctcYarv(CDDInterModeData* pRecord)
{
    return new CDDModeTctcYarv(pRecord);
}
// Built during static initialisation, it gives the factory the class name together with the
// function that creates the screen.
const SModeClassRegistration s_yarvRegistration("CDDModeTctcYarv", BuildTctcYarv);
} // namespace
