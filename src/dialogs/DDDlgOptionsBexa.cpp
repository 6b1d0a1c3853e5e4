/*
 * Builds and runs an options dialog whose three pages slide in from the right edge, with a return
 * button and, from the main menu, a frame that drops from above. The constructor stores a layout
 * table and calls Init, which creates image sets and page sprites first, then fills the pages from
 * the table's rows and the options record. Mouse messages reach the move, press and release
 * handlers; releasing on the pressed return button applies the dialog's state, writes the file and
 * begins closing. Animate places the moving sprites and finally requests the close. Builders,
 * handlers and apply steps find controls by sprite id, so ids must not clash within a layout.
 */
#include "dialogs/DDDlgOptionsBexa.h"

#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/EditionFile.h"
#include "dialogs/OptionsPopupParts.h"
#include "dialogs/OptionsSliders.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "foundation/WideFormat.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
// Image sets.
constexpr int32_t kSetResetHelp = 8;
constexpr int32_t kSetPage = 10;
constexpr int32_t kSetArrowRight = 11;
constexpr int32_t kSetArrowLeft = 12;
constexpr int32_t kSetResolution = 13;

// Depths: the frame at the bottom, pages above it, each page's controls and captions above the
// page, handles above their tracks, the return button on top.
constexpr int32_t kPageDepth = 10;
constexpr int32_t kReturnDepth = 30;

// Page i starts at 48 + i * (page height + 17). With pages 200 high, for example, the tops are 48,
// 265 and 482.
constexpr int32_t kPagesTop = 48;
constexpr int32_t kPageGap = 17;
const CPoint2i kReturnLabel(50, 12);
const CPoint2i kReturnLabelPressed(52, 14);
const CPoint2i kCaptionOffset(31, 4);
const CPoint2i kTitleOffset(-50, 14);

using O = COptionsInfo;
} // namespace

// Box rows hold control id, place in the page, caption sprite id, text id, text tag and record
// member. The sound rows and gameplay boxes are not assigned here, so they keep what
// SOptionsLayout gives them. Box 68 has the id that BuildGameplayPage uses for the reset-help
// caption, so turning bResetHelp on in this layout would need another id for one of them.
SOptionsLayout SOptionsLayout::Yarv()
{
    SOptionsLayout l;
    l.pPrefix = "Yarv";
    l.nReturnY = 646;
    l.bResetHelp = false;
    l.nPrevModeArrowID = 53;
    l.prevModeArrowPoint = CPoint2i(675, 130);
    l.nNextModeArrowID = 54;
    l.nextModeArrowPoint = CPoint2i(475, 130);
    l.nResolutionID = 55;
    l.resolutionPoint = CPoint2i(500, 130);
    l.videoBoxes = {
        {68, CPoint2i(26, 96), 47, 37, "VIDEOMENU_FIRE", &O::m_bFire},
        {69, CPoint2i(26, 130), 48, 38, "VIDEOMENU_DUST", &O::m_bDust},
        {70, CPoint2i(246, 62), 49, 39, "VIDEOMENU_PRECIPITATION", &O::m_bPrecipitation},
        {19, CPoint2i(246, 96), 46, 18, "VIDEOMENU_FOG", &O::m_bFog},
        {20, CPoint2i(246, 130), 50, 19, "VIDEOMENU_HIGH_DETAIL_TEXTURES", &O::m_bHighDetailTextures},
        {21, CPoint2i(475, 62), 51, 20, "VIDEOMENU_HIGH_DETAIL_UNITS", &O::m_bHighDetailUnits},
    };
    // Slider rows hold track id, handle id, track place, handle y, caption sprite id, text id, tag
    // and caption place. The handle's y is 8 less than its track's: 72 against 80. Its x is not in
    // the table, since it follows from the slider's value.
    l.gameplaySliders = {
        {28, 31, CPoint2i(26, 80), 72, 66, 25, "GAMEPLAYMENU_SCROLL_SPEED", CPoint2i(26, 55)},
        {27, 30, CPoint2i(350, 80), 72, 65, 26, "GAMEPLAYMENU_GAME_SPEED", CPoint2i(350, 55)},
    };
    // The boxes ApplyVideoOptions of this class copies itself. 19 and 20 are left out because the
    // base version handles them. A new video box must be listed here as well as in videoBoxes, or
    // its state never reaches the record through this class.
    l.ownVideoBoxes = {68, 69, 70, 21};
    // Pressing one of these while a battle owns the dialog opens a message instead of toggling the
    // box.
    l.lockedInBattle = {8, 21};
    return l;
}

// Unlike the layout above, this one turns on the reset-help button, which takes (42, 45) on the
// gameplay page; the gameplay boxes therefore start one row lower, at y 79. The rows are 34 pixels
// apart.
SOptionsLayout SOptionsLayout::Bexa()
{
    SOptionsLayout l;
    l.pPrefix = "Bexa";
    l.nReturnY = 656;
    l.bResetHelp = true;
    l.nPrevModeArrowID = 54;
    l.prevModeArrowPoint = CPoint2i(675, 10);
    l.nNextModeArrowID = 55;
    l.nextModeArrowPoint = CPoint2i(475, 10);
    l.nResolutionID = 56;
    l.resolutionPoint = CPoint2i(500, 10);
    l.videoBoxes = {
        {22, CPoint2i(42, 45), 53, 22, "VIDEOMENU_HIGH_DETAIL_BASE_TEXTURE", &O::m_bHighDetailBaseTexture},
        {72, CPoint2i(42, 79), 47, 37, "VIDEOMENU_FIRE", &O::m_bFire},
        {73, CPoint2i(42, 113), 48, 38, "VIDEOMENU_DUST", &O::m_bDust},
        {74, CPoint2i(262, 45), 49, 39, "VIDEOMENU_PRECIPITATION", &O::m_bPrecipitation},
        {19, CPoint2i(262, 79), 46, 18, "VIDEOMENU_FOG", &O::m_bFog},
        {20, CPoint2i(262, 113), 50, 19, "VIDEOMENU_HIGH_DETAIL_TEXTURES", &O::m_bHighDetailTextures},
        {21, CPoint2i(475, 45), 51, 20, "VIDEOMENU_HIGH_DETAIL_UNITS", &O::m_bHighDetailUnits},
    };
    l.soundBoxes = {
        {6, CPoint2i(42, 45), 59, 11, "SOUNDMENU_MUSIC_ON", &O::m_bMusic},
        {8, CPoint2i(42, 79), 60, 12, "SOUNDMENU_HIGH_QUALITY_MUSIC_ON", &O::m_bHighQualityMusic},
        {7, CPoint2i(42, 113), 61, 13, "SOUNDMENU_SOUNDEFFECTS_ON", &O::m_bSoundEffects},
    };
    l.soundSliders = {
        {10, 13, CPoint2i(388, 58), 50, 62, 14, "SOUNDMENU_MUSIC_VOL", CPoint2i(388, 33)},
        {11, 14, CPoint2i(388, 126), 118, 63, 15, "SOUNDMENU_SOUNDEFFECTS_VOL", CPoint2i(388, 101)},
    };
    l.gameplaySliders = {
        {28, 31, CPoint2i(388, 58), 50, 67, 25, "GAMEPLAYMENU_SCROLL_SPEED", CPoint2i(388, 33)},
        {27, 30, CPoint2i(388, 126), 118, 66, 26, "GAMEPLAYMENU_GAME_SPEED", CPoint2i(388, 101)},
    };
    l.gameplayBoxes = {
        {34, CPoint2i(42, 79), 69, 28, "LOCALTEXT_STD_GAMEPLAYMENU_SCROLL_SCREEN_ARMY_TO_ARMY_MSG",
         &O::m_bScrollArmyToArmy},
        {35, CPoint2i(42, 113), 70, 29, "LOCALTEXT_STD_GAMEPLAYMENU_AUTO_SAVE", &O::m_bAutoSave},
    };
    l.ownVideoBoxes = {72, 73, 74, 21, 22};
    l.lockedInBattle = {8, 21, 22};
    return l;
}

CDDDlgOptionsBexa::CDDDlgOptionsBexa(bool bFromMainMenu, int32_t nOwnerMode)
    : CDDDlgOptionsBexa(bFromMainMenu, nOwnerMode, SOptionsLayout::Bexa())
{
}

// Takes the layout by value and moves it into the member, which must be filled before Init reads
// it. The base constructor has already run by then, so the boxes and sliders start from the record
// it loaded.
CDDDlgOptionsBexa::CDDDlgOptionsBexa(bool bFromMainMenu, int32_t nOwnerMode, SOptionsLayout layout)
    : m_bFromMainMenu(bFromMainMenu ? 1 : 0), m_nOwnerMode(nOwnerMode), m_layout(std::move(layout))
{
    // During construction virtual calls stop at this class, so the page builders that Init calls
    // are the ones here. Overrides in a class derived from this one would not run.
    CDDDlgOptionsBexa::Init();
}

CDDDlgOptionsBexa::~CDDDlgOptionsBexa() = default;

// Completes a short tag with the layout's prefix: with "Bexa", "VIDEOMENU_FIRE" becomes
// "LOCALTEXT_Bexa_VIDEOMENU_FIRE". A tag that already begins with "LOCALTEXT_" is returned
// unchanged, which lets rows name texts shared between layouts. Null is treated as an empty tag.
std::string CDDDlgOptionsBexa::Tag(const char* pTag) const
{
    std::string tag = pTag ? pTag : "";
    if (tag.rfind("LOCALTEXT_", 0) == 0)
        return tag;
    return std::string("LOCALTEXT_") + m_layout.pPrefix + "_" + tag;
}

// The right edge that pages and return button are placed against. A battle runs at the chosen
// display mode's width, other owners at the fixed screen width. Init, ArePagesOut and Animate must
// all use this same value, or pages would stop short of the edge or never count as out.
int32_t CDDDlgOptionsBexa::GetScreenWidth() const
{
    return m_nOwnerMode == OPTIONS_OWNER_BATTLE ? OPTIONS_GetDisplayModeSize().x : GAME_SCREEN_WIDTH;
}

HRESULT CDDDlgOptionsBexa::Init()
{
    LOG_Message(25, "Entering CDDDlgOptionsBexa::Init\n");
    m_ptPopup = CPoint2i(0, 0);
    m_ptPageOrigin = CPoint2i(362, 169);
    // The sets must exist before any control is made, because NewPageChild looks them up by id and
    // makes nothing when one is missing. The checkbox set has two columns, matching the unticked
    // and ticked states.
    NewImageSet(EditionFile("Images\\cmn\\dlgoptions_btn_checkbox.bmp").c_str(), kSetCheckbox, 1, 2, true);
    NewImageSet(EditionFile("images\\cmn\\cmn_Horizontal_sliding_bar.bmp").c_str(), kSetTrack, 1, 1, false);
    NewImageSet(EditionFile("images\\cmn\\cmn_Horizontal_Slider.BMP").c_str(), kSetHandle, 1, 1, true);
    if (m_layout.bResetHelp)
        NewImageSet(EditionFile("images\\cmn\\dlgoptions_cmd_btn.jpg").c_str(), kSetResetHelp, 1, 3, false);
    CDDImageSet* pPageSet =
        NewImageSet(EditionFile("images\\options\\options_options_bkgnd.bmp").c_str(), kSetPage, 1, 1, false);

    // From the main menu the frame starts 700 pixels above its rest place, at y -700. Otherwise it
    // starts at rest and is hidden below, so Animate sees it as arrived on the first call.
    CPoint2i popup = m_bFromMainMenu ? m_ptPopup - CPoint2i(0, OPTIONS_SLIDE_DISTANCE) : m_ptPopup;
    CDDSprite* pPopup = NewImageSetSprite(EditionFile("images\\options\\options_PopUp.bmp").c_str(), kSetPopup,
                                          OPTIONS_ID_POPUP, 1, 1, popup.x, popup.y, kPopupDepth, true);
    int32_t W = GetScreenWidth();

    CDDImageSet* pReturnSet =
        NewImageSet(EditionFile("images\\options\\options_btn_default.bmp").c_str(), kSetReturn, 1, 3, false);
    // Created with its left edge at W, just outside the screen; Animate brings it in later.
    if (CDDCmdBtn* pReturn = NewCmb1(pReturnSet, OPTIONS_ID_RETURN, W, m_layout.nReturnY, kReturnDepth))
    {
        std::string tag = Tag("BUTTON_LABEL_RETURN_TO_GAME");
        CTextBlock* pLabel =
            DLG_CopyTextBlock(DLG_GetTextTemplate(tag.c_str()), OPTIONS_TEXT_RETURN, kReturnLabel, kReturnDepth + 1);
        // One text block serves both label states, so the pressed look comes from
        // SetReturnLabelPressed moving that block.
        DLG_SetButtonLabels(pReturn, pLabel, pLabel);
        pReturn->SetRefPoint(kReturnLabel);
    }

    NewImageSet(EditionFile("images\\options\\options_btn_MenuItem.bmp").c_str(), kSetMenuItem, 1, 2, true);
    int32_t nPageHeight = pPageSet ? pPageSet->GetCellHeight() : 0;
    const char* titles[] = {"OPTIONMENU_VIDEO_DN", "OPTIONMENU_SOUND_DN", "OPTIONMENU_GAMEPLAY_DN"};
    // The page ids are consecutive, in the order video, sound, gameplay. The titles array and the
    // loop in ArePagesOut depend on that order. Pages start at x = W, outside the right edge.
    for (int32_t i = 0; i < 3; ++i)
    {
        CDDSprite* pPage =
            NewSprite2(pPageSet, OPTIONS_ID_PAGE_VIDEO + i, W, kPagesTop + i * (nPageHeight + kPageGap), kPageDepth);
        if (!pPage)
            continue;
        // The title sprites take the ids 0 to 2 and their texts 32 to 34, so no other control may
        // use those.
        NewPageChild(pPage, kSetMenuItem, i, CPoint2i(9, 9), 1, false);
        std::string tag = Tag(titles[i]);
        pPage->SetLabel(DLG_CopyTextBlock(DLG_GetTextTemplate(tag.c_str()), 32 + i, kTitleOffset, kPageDepth + 2));
    }
    if (pPopup)
        pPopup->SetVisible(m_bFromMainMenu != 0);

    // The page sprites must exist by now: each builder fetches its page by id, and without it no
    // controls are made.
    BuildSoundPage();
    BuildVideoPage();
    BuildGameplayPage();

    // All three pages share this rest place, taken from the gameplay page's width, so they are
    // expected to be equally wide. For example, W 1024 and a width of 600 give x 424.
    CDDSprite* pGameplay = GetSprite(OPTIONS_ID_PAGE_GAMEPLAY);
    m_nPagesRestX = W - (pGameplay ? pGameplay->m_nWidth : 0);
    // Both clocks start together. Animate times the frame and pages by m_dwAnimStart and the
    // return button by m_dwInitTime.
    m_dwAnimStart = m_dwInitTime = SYS_GetTime();
    return 0;
}

// Makes a plain sprite or a command button as a child of the page and adds it to the dialog's
// sprite list, where GetSprite can find it by id. Returns null when the page or image set is
// missing, so callers must check before using the result.
CDDSprite* CDDDlgOptionsBexa::NewPageChild(CDDSprite* pPage, int32_t nImageSetID, int32_t nID, const CPoint2i& point,
                                           int32_t nDDepth, bool bButton)
{
    CDDImageSet* pSet = GetImageSet(nImageSetID);
    if (!pPage || !pSet)
        return nullptr;
    CDDSprite* pChild = bButton ? new CDDCmdBtn(nID, point.x, point.y, nDDepth, pSet, pPage)
                                : new CDDSprite(nID, point.x, point.y, nDDepth, pSet, pPage);
    // The child takes over the page's current visibility. The qualified call runs the CRenderObj
    // version directly, not an override.
    pChild->CRenderObj::SetVisible(pPage->IsVisible());
    m_Sprites.Add(pChild);
    return pChild;
}

// A caption is a sprite of its own that carries the text as its label, one depth above it. The tag
// goes through Tag, so both short and complete tags work.
void CDDDlgOptionsBexa::NewCaption(CDDSprite* pPage, int32_t nCaptionID, int32_t nTextID, const char* pTag,
                                   const CPoint2i& point)
{
    CDDSprite* pCaption = NewPageChild(pPage, kSetMenuItem, nCaptionID, point, 1, false);
    if (!pCaption)
        return;
    std::string tag = Tag(pTag);
    pCaption->SetLabel(
        DLG_CopyTextBlock(DLG_GetTextTemplate(tag.c_str()), nTextID, CPoint2i(0, 0), pCaption->m_nDepth + 1));
}

// Creates each box with its caption 31 pixels right and 4 down: a box at (42, 79) gets its caption
// at (73, 83). The box has to exist before SetBoxTicked looks it up by id. Without a record or a
// member, it keeps the look it was created with.
void CDDDlgOptionsBexa::BuildBoxes(CDDSprite* pPage, const std::vector<SOptionsRow>& rows)
{
    for (const SOptionsRow& row : rows)
    {
        NewPageChild(pPage, kSetCheckbox, row.nControlID, row.point, 1, false);
        NewCaption(pPage, row.nCaptionID, row.nTextID, row.pTag, row.point + kCaptionOffset);
        if (g_pOptionsInfo && row.pMember)
            SetBoxTicked(row.nControlID, g_pOptionsInfo->*row.pMember != 0);
    }
}

// The handle is created at the track's left end and then moved by PlaceSliderHandle to the x of
// its value. The caller must therefore load the slider values first, or the handles show the
// defaults.
void CDDDlgOptionsBexa::BuildSliders(CDDSprite* pPage, const std::vector<SOptionsSliderRow>& rows)
{
    for (const SOptionsSliderRow& row : rows)
    {
        NewPageChild(pPage, kSetTrack, row.nTrackID, row.trackPoint, 1, false);
        NewPageChild(pPage, kSetHandle, row.nHandleID, CPoint2i(row.trackPoint.x, row.nHandleY), 2, false);
        NewCaption(pPage, row.nCaptionID, row.nTextID, row.pTag, row.captionPoint);
        PlaceSliderHandle(row.nHandleID);
    }
}

void CDDDlgOptionsBexa::BuildSoundPage()
{
    // A music volume that is none of the ten levels starts at 5; an effects volume at 10.
    LoadVolumeLevels(5, OPTIONS_LEVEL_MAX);
    CDDSprite* pPage = GetSprite(OPTIONS_ID_PAGE_SOUND);
    BuildBoxes(pPage, m_layout.soundBoxes);
    BuildSliders(pPage, m_layout.soundSliders);
}

void CDDDlgOptionsBexa::BuildVideoPage()
{
    CDDSprite* pPage = GetSprite(OPTIONS_ID_PAGE_VIDEO);
    NewImageSet(EditionFile("images\\options\\dlgoptions_btn_arrow_right.BMP").c_str(), kSetArrowRight, 1, 3, true);
    NewImageSet(EditionFile("images\\options\\dlgoptions_btn_arrow_left.BMP").c_str(), kSetArrowLeft, 1, 3, true);
    NewImageSet(EditionFile("images\\options\\dlgoptions_btn_resolution.BMP").c_str(), kSetResolution, 1, 1, true);
    // The previous-mode arrow stands to the right of the size field and the next-mode arrow to its
    // left, as the layouts place them: x 675 and 475, with the field at 500.
    CDDSprite* pPrev =
        NewPageChild(pPage, kSetArrowRight, m_layout.nPrevModeArrowID, m_layout.prevModeArrowPoint, 1, true);
    CDDSprite* pNext =
        NewPageChild(pPage, kSetArrowLeft, m_layout.nNextModeArrowID, m_layout.nextModeArrowPoint, 1, true);
    CDDSprite* pResolution =
        NewPageChild(pPage, kSetResolution, m_layout.nResolutionID, m_layout.resolutionPoint, 1, false);
    BuildBoxes(pPage, m_layout.videoBoxes);
    // The display size cannot change while a battle runs.
    if (m_nOwnerMode == OPTIONS_OWNER_BATTLE)
    {
        if (pPrev)
            pPrev->SetVisible(false);
        if (pNext)
            pNext->SetVisible(false);
    }
    // The label starts without text and must be attached before UpdateResolutionText runs, since
    // that returns early when it finds no text label.
    if (pResolution)
    {
        auto* pLabel = new CTextBlock;
        pLabel->m_nID = OPTIONS_TEXT_RESOLUTION;
        pLabel->m_nFontID = 0;
        pLabel->m_nX = 41;
        pLabel->m_nY = 3;
        pLabel->m_nDepth = pResolution->m_nDepth + 1;
        pResolution->SetLabel(pLabel);
    }
    UpdateResolutionText();
}

void CDDDlgOptionsBexa::BuildGameplayPage()
{
    // The sliders work on the dialog's own copies, so moving one leaves the record alone until the
    // options are applied. The speed value is the step interval exactly as stored. Without a
    // record, the defaults of 20 and 0 stay.
    if (g_pOptionsInfo)
    {
        m_nScrollLevel = g_pOptionsInfo->GetScrollLevel();
        m_nGameSpeed = g_pOptionsInfo->m_nStepInterval;
    }
    CDDSprite* pPage = GetSprite(OPTIONS_ID_PAGE_GAMEPLAY);
    BuildSliders(pPage, m_layout.gameplaySliders);
    // The button needs both the layout flag and its image set, which Init loads under the same
    // flag. It takes the place of the first box row, and its caption uses the same offset as the
    // boxes.
    if (m_layout.bResetHelp && pPage)
        if (CDDImageSet* pSet = GetImageSet(kSetResetHelp))
        {
            NewSlaveRolloverCmb(pPage, pSet, OPTIONS_ID_RESET_HELP, 42, 45, 1, false, CPoint2i(0, 0));
            NewCaption(pPage, 68, 27, "LOCALTEXT_STD_GAMEPLAYMENU_RESET_HELP_MSG", CPoint2i(42, 45) + kCaptionOffset);
        }
    BuildBoxes(pPage, m_layout.gameplayBoxes);
}

// Shows the current mode's size, such as "1024 x 768". The IsText test guards the cast to
// CTextBlock below. Call this after every step of the display mode.
void CDDDlgOptionsBexa::UpdateResolutionText()
{
    CDDSprite* pResolution = GetSprite(m_layout.nResolutionID);
    if (!pResolution || !pResolution->GetLabel() || !pResolution->GetLabel()->IsText())
        return;
    CPoint2i size = OPTIONS_GetDisplayModeSize();
    WCHAR szText[MAX_PATH];
    STR_PrintWide(szText, MAX_PATH, u"%d x %d", size.x, size.y);
    static_cast<CTextBlock*>(pResolution->GetLabel())->SetText(szText);
}

// Shifts the label 2 pixels right and down while pressed, from (50, 12) to (52, 14), and back
// again.
void CDDDlgOptionsBexa::SetReturnLabelPressed(bool bPressed)
{
    if (CDDSprite* pReturn = GetSprite(OPTIONS_ID_RETURN))
        if (CRenderObj* pLabel = pReturn->GetLabel())
        {
            const CPoint2i& at = bPressed ? kReturnLabelPressed : kReturnLabel;
            pLabel->m_nX = at.x;
            pLabel->m_nY = at.y;
        }
}

// Sets the buttons to column 0 and the return label to its normal place. Buttons the layout does
// not have are skipped.
void CDDDlgOptionsBexa::ResetButtonLooks()
{
    for (int32_t nID : {OPTIONS_ID_RETURN, m_layout.nPrevModeArrowID, m_layout.nNextModeArrowID, OPTIONS_ID_RESET_HELP})
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetCellColumn(0);
    SetReturnLabelPressed(false);
}

// True once each page's left edge has reached the screen width. A missing page counts as out, so
// it cannot hold up the closing.
bool CDDDlgOptionsBexa::ArePagesOut() const
{
    int32_t W = GetScreenWidth();
    for (int32_t nID = OPTIONS_ID_PAGE_VIDEO; nID <= OPTIONS_ID_PAGE_GAMEPLAY; ++nID)
        if (CDDSprite* pPage = GetSprite(nID); pPage && pPage->m_nX < W)
            return false;
    return true;
}

bool CDDDlgOptionsBexa::IsIn(const std::vector<int32_t>& ids, int32_t nID) const
{
    return std::find(ids.begin(), ids.end(), nID) != ids.end();
}

// The reset-help button counts only when the layout has one. The arrows' ids differ between
// layouts, hence the comparison with m_layout.
bool CDDDlgOptionsBexa::IsHoverButton(int32_t nID) const
{
    return nID == OPTIONS_ID_RETURN || nID == m_layout.nPrevModeArrowID || nID == m_layout.nNextModeArrowID ||
           (m_layout.bResetHelp && nID == OPTIONS_ID_RESET_HELP);
}

// Searches the box rows of all three pages, so a box added to a layout table can be toggled
// without further code.
bool CDDDlgOptionsBexa::IsToggleBox(int32_t nID) const
{
    for (const auto* pRows : {&m_layout.videoBoxes, &m_layout.soundBoxes, &m_layout.gameplayBoxes})
        for (const SOptionsRow& row : *pRows)
            if (row.nControlID == nID)
                return true;
    return false;
}

// Buttons use column 0 at rest, 1 under the cursor and 2 while pressed. Moving off a pressed
// button resets it to 0, and coming back gives 1, not 2. For the return button this cancels the
// press, because OnRelease asks for column 2.
void CDDDlgOptionsBexa::OnMouseMove(const CPoint2i& point)
{
    CDDSprite* pTop = GetSpriteAtPoint(point, false, false, false);
    for (int32_t nID : {OPTIONS_ID_RETURN, m_layout.nPrevModeArrowID, m_layout.nNextModeArrowID, OPTIONS_ID_RESET_HELP})
        if (CDDSprite* pButton = GetSprite(nID); pButton && pButton != pTop && IsHoverButton(nID))
        {
            pButton->SetCellColumn(0);
            if (nID == OPTIONS_ID_RETURN)
                SetReturnLabelPressed(false);
        }
    if (pTop && IsHoverButton(pTop->m_nID) && pTop->m_nColumn != 2)
        pTop->SetCellColumn(1);
    DragSliderHandle(point);
}

void CDDDlgOptionsBexa::OpenOptionLockedMessage()
{
    CSize2i screen = GAME_GetScreenSize();
    // Centres a 554 x 139 box and lifts it by 100 pixels. On a 1024 x 768 screen this gives (235,
    // 214).
    CPoint2i position((screen.cx - 554) / 2, (screen.cy - 139) / 2 - 100);
    std::string background = GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp");
    std::string tag = Tag("OPTIONMENU_OPTION_UNTOGGABLE");
    SetSubDialog(new CDDDlgClickableMessage(position, tag.c_str(), background.c_str(), CPoint2i(65, 27)));
}

void CDDDlgOptionsBexa::OnPress(const CPoint2i& point)
{
    // The sliders are tried first, on every press, since PressSlider does its own test against the
    // tracks and handles.
    PressSlider(point, OPTIONS_TRACK_GAME_SPEED, OPTIONS_TRACK_SCROLL);
    PressSlider(point, OPTIONS_TRACK_MUSIC, OPTIONS_TRACK_EFFECTS);
    CDDSprite* pTop = GetSpriteAtPoint(point, false, false, false);
    if (!pTop)
        return;
    int32_t nID = pTop->m_nID;
    if (nID == OPTIONS_ID_RETURN)
    {
        pTop->SetCellColumn(2);
        SetReturnLabelPressed(true);
    }
    else if (nID == m_layout.nPrevModeArrowID || nID == m_layout.nNextModeArrowID)
        pTop->SetCellColumn(2);
    else if (IsIn(m_layout.lockedInBattle, nID) && IsToggleBox(nID))
    {
        if (m_nOwnerMode == OPTIONS_OWNER_BATTLE)
            OpenOptionLockedMessage();
        else
            ToggleBox(nID);
    }
    else if (IsToggleBox(nID))
        ToggleBox(nID);
}

// Acts on the sprite under the cursor at release, with -1 standing for none. Whatever was hit, the
// buttons then return to their resting look and any slider drag ends.
void CDDDlgOptionsBexa::OnRelease(const CPoint2i& point)
{
    CDDSprite* pTop = GetSpriteAtPoint(point, false, false, false);
    int32_t nID = pTop ? pTop->m_nID : -1;
    if (pTop && nID == OPTIONS_ID_RETURN)
    {
        // Column 2 means the press began on this button and the cursor has not left it since.
        if (pTop->m_nColumn == 2)
        {
            // All three apply steps must precede the write, or the file would get the old values.
            // Closing begins last.
            ApplySoundOptions();
            ApplyVideoOptions();
            ApplyGameplayOptions();
            GAME_WriteOptions();
            BeginClosing();
        }
    }
    else if (pTop && nID == OPTIONS_ID_RESET_HELP && m_layout.bResetHelp)
    {
        // Clears the shown tips and writes the file at once, without waiting for the return
        // button. Box and slider changes not yet applied are not part of this write.
        if (g_pOptionsInfo)
        {
            g_pOptionsInfo->ClearShownTips();
            GAME_WriteOptions();
        }
    }
    else if (pTop && nID == m_layout.nPrevModeArrowID)
    {
        // This changes the program-wide mode index straight away, not a copy in the dialog. The
        // options record receives the index in ApplyVideoOptions.
        OPTIONS_StepDisplayMode(-1);
        UpdateResolutionText();
    }
    else if (pTop && nID == m_layout.nNextModeArrowID)
    {
        OPTIONS_StepDisplayMode(1);
        UpdateResolutionText();
    }
    ResetButtonLooks();
    m_nDragHandle = -1;
}

LRESULT CDDDlgOptionsBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDlgOptionsBexa::SpecificHandleMessage\n");
    bPassOn = false;
    CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_MOUSEMOVE)
        OnMouseMove(point);
    else if (nMessage == WM_LBUTTONDOWN)
        OnPress(point);
    else if (nMessage == WM_LBUTTONUP)
        OnRelease(point);
    // The base sees every message too, after the handlers here, and can still change bPassOn.
    return CDDDlgOptions::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// Copies this class's own boxes and the display-mode index, then lets the base handle boxes 19 and
// 20. A listed box whose sprite is missing is stored as 1.
void CDDDlgOptionsBexa::ApplyVideoOptions()
{
    if (g_pOptionsInfo)
    {
        for (const SOptionsRow& row : m_layout.videoBoxes)
            if (row.pMember && IsIn(m_layout.ownVideoBoxes, row.nControlID))
                g_pOptionsInfo->*row.pMember = TickedOrMissing(row.nControlID);
        g_pOptionsInfo->m_nDisplayMode = OPTIONS_GetDisplayModeIndex();
    }
    CDDDlgOptions::ApplyVideoOptions();
}

// Box 8 is stored here, with a missing box counting as ticked; the base then applies volumes and
// the music and effects switches.
void CDDDlgOptionsBexa::ApplySoundOptions()
{
    if (g_pOptionsInfo)
        g_pOptionsInfo->m_bHighQualityMusic = TickedOrMissing(OPTIONS_BOX_HIGH_QUALITY_MUSIC);
    CDDDlgOptions::ApplySoundOptions();
}

// Moves everything one step per call. The tests use the positions left by the previous call, and
// the new frame and button positions are set at the end, so an arrival takes effect on the call
// after it happens. Missing sprites are tolerated throughout.
void CDDDlgOptionsBexa::Animate()
{
    CDDSprite* pPopup = GetSprite(OPTIONS_ID_POPUP);
    CDDSprite* pReturn = GetSprite(OPTIONS_ID_RETURN);
    CDDSprite* pages[] = {GetSprite(OPTIONS_ID_PAGE_VIDEO), GetSprite(OPTIONS_ID_PAGE_SOUND),
                          GetSprite(OPTIONS_ID_PAGE_GAMEPLAY)};
    int32_t W = GetScreenWidth();
    int32_t nRest = m_ptPopup.y;
    int32_t nPopupY = pPopup ? pPopup->m_nY : nRest;
    int32_t nPopupHeight = pPopup ? pPopup->m_nHeight : 0;

    // Arrived means opening with the frame at its rest place. Gone means closing with the frame
    // raised by its full height.
    bool bArrived = m_bOpening && nPopupY >= nRest;
    bool bGone = !m_bOpening && nPopupY <= nRest - nPopupHeight;
    bool bPagesIn = true;
    for (CDDSprite* pPage : pages)
        if (pPage && pPage->m_nX > m_nPagesRestX)
            bPagesIn = false;
    // Nothing is left to move: opening is complete, the frame has gone, or, without a visible
    // frame, the pages are out. The close is requested only in closing state 0, so a dialog that
    // has merely finished opening stays open.
    if ((bArrived && bPagesIn) || bGone || (!m_bFromMainMenu && !m_bOpening && ArePagesOut()))
    {
        if (m_nClosingState == 0)
            m_bCloseRequested = true;
        return;
    }

    DWORD dwNow = SYS_GetTime();
    // The unsigned subtraction gives the right elapsed time even when the clock wraps past its
    // maximum.
    auto t = static_cast<int32_t>(dwNow - m_dwAnimStart);
    auto t1 = static_cast<int32_t>(dwNow - m_dwInitTime);
    int32_t nNewPopupY = nRest;
    if (m_bOpening)
    {
        // From the main menu the frame drops a pixel per millisecond: at t = 250 it is at -450,
        // and from 700 on it rests at 0.
        nNewPopupY = (t < OPTIONS_SLIDE_DISTANCE && m_bFromMainMenu) ? nRest + t - OPTIONS_SLIDE_DISTANCE : nRest;
        if (bArrived)
        {
            // Pages start 100 ms apart, even when the frame was at rest from the beginning. Each
            // then moves by OPTIONS_PAGE_STEP per call, not per millisecond, so its speed depends
            // on how often Animate runs. std::max stops it exactly at the rest place.
            const int32_t starts[] = {700, 800, 900}; // video, sound, gameplay
            for (int32_t i = 0; i < 3; ++i)
                if (pages[i] && t >= starts[i])
                    pages[i]->SetX(std::max(pages[i]->m_nX - OPTIONS_PAGE_STEP, m_nPagesRestX));
        }
    }
    else
    {
        if (m_bFromMainMenu)
        {
            // The frame rises at the same speed. After 700 ms it is put fully above its rest place
            // and the pages are set outside the edge, so the next call finds it gone.
            if (t < OPTIONS_SLIDE_DISTANCE)
                nNewPopupY = nRest - t;
            else
            {
                nNewPopupY = nRest - nPopupHeight;
                for (CDDSprite* pPage : pages)
                    if (pPage)
                        pPage->SetX(W);
            }
        }
        else
            nNewPopupY = 0;
        for (CDDSprite* pPage : pages)
            if (pPage && pPage->m_nX < W)
                pPage->SetX(std::min(pPage->m_nX + OPTIONS_PAGE_STEP, W));
    }
    int32_t nReturnWidth = pReturn ? pReturn->m_nWidth : 0;
    int32_t nNewReturnX = W;
    // The button does not slide visibly. With W 1024 and a width of 200, t1 = 300 gives x 1624,
    // outside the screen; from t1 = 700 it stands at 824. While closing it is back at W.
    if (bArrived)
        nNewReturnX = t1 < OPTIONS_SLIDE_DISTANCE ? W + nReturnWidth + OPTIONS_SLIDE_DISTANCE - t1 : W - nReturnWidth;
    // Tests the new position, so the sound comes on the call that brings the frame to rest.
    // m_bSoundPlayed keeps it from repeating on later calls.
    if (nNewPopupY == nRest && !m_bSoundPlayed)
        PlayArrivalSound();
    if (pPopup)
        pPopup->SetY(nNewPopupY);
    if (pReturn)
        pReturn->SetX(nNewReturnX);
}
