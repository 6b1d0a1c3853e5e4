/*
 * Builds and runs a pop-up options window that slides in from above with a three-button menu, each
 * button opening a page of controls that Init has already created hidden. Mouse messages go first
 * to the menu and return button, then to the handler of the page in m_nCurrentPage, and last to
 * the base class. OK applies a page and writes the options file; Cancel does neither, and both
 * lead back to the menu. Pages are shown and hidden by ranges of sprite and text ids, so a new
 * control needs an id inside its page's range. Animate moves the frame and menu by elapsed time.
 */
#include "dialogs/DDDlgOptionsJusk.h"

#include "dialogs/DialogHelpers.h"
#include "dialogs/EditionFile.h"
#include "dialogs/OptionsPopupParts.h"
#include "dialogs/OptionsSliders.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
// These number image sets, not sprites: image set 5 holds the OK picture, while sprite 5 is the
// return button.
constexpr int32_t kSetOk = 5;
constexpr int32_t kSetCancel = 6;
constexpr int32_t kIdPopup = 4;
constexpr int32_t kIdReturn = 5;
// Slider handles and button labels take one more than this, which sets them apart from the track
// or button they lie on.
constexpr int32_t kControlDepth = 10;
// Init and Animate must agree on this: with the frame at rest the buttons stand at y 169, 249 and
// 329.
constexpr int32_t kMenuButtonGap = 80;
} // namespace

CDDDlgOptionsJusk::CDDDlgOptionsJusk()
{
    // During construction virtual calls stop at this class, so a subclass overriding Init or a
    // Build method does not get its own version run from here.
    CDDDlgOptionsJusk::Init();
}

CDDDlgOptionsJusk::~CDDDlgOptionsJusk() = default;

// The frame starts OPTIONS_SLIDE_DISTANCE above its resting place, and the menu buttons with it.
// Page controls do not slide: they are put straight at their final points.
HRESULT CDDDlgOptionsJusk::Init()
{
    LOG_Message(25, "Entering CDDDlgOptionsJusk::Init\n");
    // Both points must be set before the pages are built, because GetPageOrigin adds them: (304,
    // 0) + (80, 169) = (384, 169).
    m_ptPopup = CPoint2i(304, 0);
    m_ptPageOrigin = CPoint2i(80, 169);
    NewImageSet(EditionFile("Images\\cmn\\dlgoptions_btn_checkbox.bmp").c_str(), kSetCheckbox, 1, 2, true);
    NewImageSet(EditionFile("images\\cmn\\cmn_Horizontal_sliding_bar.bmp").c_str(), kSetTrack, 1, 1, false);
    NewImageSet(EditionFile("images\\cmn\\cmn_Horizontal_Slider.BMP").c_str(), kSetHandle, 1, 1, true);
    NewImageSet(EditionFile("images\\cmn\\cmn_btn_ok.bmp").c_str(), kSetOk, 1, 2, true);
    NewImageSet(EditionFile("images\\cmn\\cmn_btn_cancel.bmp").c_str(), kSetCancel, 1, 2, true);
    CDDSprite* pPopup =
        NewImageSetSprite(EditionFile("images\\options\\options_PopUp.bmp").c_str(), kSetPopup, kIdPopup, 1, 1,
                          m_ptPopup.x, m_ptPopup.y - OPTIONS_SLIDE_DISTANCE, kPopupDepth, true);
    if (pPopup)
        if (CDDImageSet* pSet =
                NewImageSet(EditionFile("images\\cmn\\cmn_btn_Return.bmp").c_str(), kSetReturn, 1, 2, true))
        {
            // The frame is handed over as the parent, and Animate does not move this button
            // itself. Without a frame or the image set there is no return button.
            auto* pReturn = new CDDCmdBtn(kIdReturn, 310, 619, 1, pSet, pPopup);
            m_Sprites.Add(pReturn);
        }
    CDDImageSet* pMenuSet =
        NewImageSet(EditionFile("images\\options\\options_btn_MenuItem.bmp").c_str(), kSetMenuItem, 1, 2, true);
    const char* upTags[] = {"LOCALTEXT_Jusk_OPTIONMENU_SOUND_UP", "LOCALTEXT_Jusk_OPTIONMENU_VIDEO_UP",
                            "LOCALTEXT_Jusk_OPTIONMENU_GAMEPLAY_UP"};
    const char* downTags[] = {"LOCALTEXT_Jusk_OPTIONMENU_SOUND_DN", "LOCALTEXT_Jusk_OPTIONMENU_VIDEO_DN",
                              "LOCALTEXT_Jusk_OPTIONMENU_GAMEPLAY_DN"};
    // Taken from the frame's current, still raised position, so the buttons start above the screen
    // with it.
    CPoint2i frame = pPopup ? pPopup->GetPosition() : m_ptPopup;
    // The index is at once the button's sprite id and the page number, so the tags must keep the
    // order of the OPTIONS_JUSK_PAGE constants: sound, video, gameplay.
    for (int32_t i = 0; i < 3; ++i)
    {
        CDDCmdBtn* pButton = NewCmb1(pMenuSet, i, frame.x + 80, frame.y + 169 + kMenuButtonGap * i, kControlDepth);
        if (!pButton)
            continue;
        // The labels of the three buttons get ids of their own: 6 to 8 for the inactive ones, 2 to
        // 4 for the active ones.
        CTextBlock* pInactive =
            DLG_CopyTextBlock(DLG_GetTextTemplate(upTags[i]), i + 6, CPoint2i(0, 5), kControlDepth + 1);
        CTextBlock* pActive =
            DLG_CopyTextBlock(DLG_GetTextTemplate(downTags[i]), i + 2, CPoint2i(0, 5), kControlDepth + 1);
        DLG_SetButtonLabels(pButton, pActive, pInactive);
        pButton->SetActive(false);
    }
    BuildSoundPage();
    BuildVideoPage();
    BuildGameplayPage();
    // The clock starts after the images are loaded and the pages built, so that time does not cut
    // the slide short.
    m_dwAnimStart = SYS_GetTime();
    return 0;
}

// Only OK and Cancel become command buttons; boxes, tracks and handles are plain sprites. Each
// starts hidden and appears through ShowRange. The result can be null, so the page builders test a
// track before reading its x.
CDDSprite* CDDDlgOptionsJusk::NewControl(int32_t nImageSetID, int32_t nID, const CPoint2i& point, int32_t nDepth)
{
    CDDImageSet* pSet = GetImageSet(nImageSetID);
    CDDSprite* pSprite = nImageSetID == kSetOk || nImageSetID == kSetCancel
                             ? NewCmb1(pSet, nID, point.x, point.y, nDepth)
                             : NewSprite2(pSet, nID, point.x, point.y, nDepth);
    if (pSprite)
        pSprite->SetVisible(false);
    return pSprite;
}

// Each page has its own pair at the same spot, (521, 620) and (615, 620). The pairs exist side by
// side, so they are told apart by id alone.
void CDDDlgOptionsJusk::NewOkCancel(int32_t nOkID, int32_t nCancelID)
{
    NewControl(kSetOk, nOkID, m_ptPopup + CPoint2i(217, 620), kControlDepth);
    NewControl(kSetCancel, nCancelID, m_ptPopup + CPoint2i(311, 620), kControlDepth);
}

// The title takes nTitleID and the captions the ids after it: title 10 with four captions uses 10
// to 14. They must lie within the text range that the page's Show method gives to ShowRange.
void CDDDlgOptionsJusk::NewPageTexts(int32_t nTitleID, const char* pTitleTag, const CPoint2i& titlePoint,
                                     std::initializer_list<const char*> captions, bool bCaptionsInRows,
                                     std::initializer_list<CPoint2i> captionPoints)
{
    if (const CTextBlock* pTitle = DLG_GetTextTemplate(pTitleTag))
        if (CTextBlock* pBlock = NewTextBlock(nTitleID, pTitle, titlePoint))
            pBlock->SetVisible(false);
    CPoint2i O = GetPageOrigin();
    int32_t k = 1;
    auto pointIt = captionPoints.begin();
    for (const char* pTag : captions)
    {
        // In rows, caption k stands at y = O.y + 40k - 43, which for O.y = 169 gives 166, 206, 246
        // and 286. Otherwise each caption takes the next given point, or the page origin once the
        // points run out.
        CPoint2i at =
            bCaptionsInRows ? CPoint2i(O.x - 10, O.y + 40 * k - 43) : (pointIt != captionPoints.end() ? *pointIt++ : O);
        if (const CTextBlock* pCaption = DLG_GetTextTemplate(pTag))
            if (CTextBlock* pBlock = NewTextBlock(nTitleID + k, pCaption, at))
                pBlock->SetVisible(false);
        // Counted even when a text is missing, so the later captions keep their row and id.
        ++k;
    }
}

// The controls follow the caption rows, 40 apart: boxes at y 164 and 204, tracks at 254 and 294.
// Each handle stands 9 above its track, at 245 and 285.
void CDDDlgOptionsJusk::BuildSoundPage()
{
    CPoint2i O = GetPageOrigin();
    NewPageTexts(10, "LOCALTEXT_Jusk_SOUNDMENU_SOUNDTITLE", m_ptPopup + CPoint2i(150, 110),
                 {"LOCALTEXT_Jusk_SOUNDMENU_MUSIC_ON", "LOCALTEXT_Jusk_SOUNDMENU_SOUNDEFFECTS_ON",
                  "LOCALTEXT_Jusk_SOUNDMENU_MUSIC_VOL", "LOCALTEXT_Jusk_SOUNDMENU_SOUNDEFFECTS_VOL"},
                 true, {});
    NewControl(kSetCheckbox, OPTIONS_BOX_MUSIC, O + CPoint2i(225, -5), kControlDepth);
    NewControl(kSetCheckbox, OPTIONS_BOX_EFFECTS, O + CPoint2i(225, 35), kControlDepth);
    CDDSprite* pMusicTrack = NewControl(kSetTrack, OPTIONS_TRACK_MUSIC, O + CPoint2i(175, 85), kControlDepth);
    // The track's left edge is only a starting x until PlaceSliderHandle runs below.
    NewControl(kSetHandle, OPTIONS_HANDLE_MUSIC, CPoint2i(pMusicTrack ? pMusicTrack->m_nX : 0, O.y + 76),
               kControlDepth + 1);
    CDDSprite* pEffectsTrack = NewControl(kSetTrack, OPTIONS_TRACK_EFFECTS, O + CPoint2i(175, 125), kControlDepth);
    NewControl(kSetHandle, OPTIONS_HANDLE_EFFECTS, CPoint2i(pEffectsTrack ? pEffectsTrack->m_nX : 0, O.y + 116),
               kControlDepth + 1);
    NewOkCancel(16, 17);
    if (g_pOptionsInfo)
    {
        SetBoxTicked(OPTIONS_BOX_MUSIC, g_pOptionsInfo->m_bMusic != 0);
        SetBoxTicked(OPTIONS_BOX_EFFECTS, g_pOptionsInfo->m_bSoundEffects != 0);
    }
    // The levels are loaded before the handles are placed, since the handles are to show them.
    LoadVolumeLevels(m_nMusicLevel, m_nEffectsLevel);
    PlaceSliderHandle(OPTIONS_HANDLE_MUSIC);
    PlaceSliderHandle(OPTIONS_HANDLE_EFFECTS);
}

// Boxes and captions use screen points here, not the page origin. A change of m_ptPopup would move
// the title, OK and Cancel but not these.
void CDDDlgOptionsJusk::BuildVideoPage()
{
    NewPageTexts(17, "LOCALTEXT_Jusk_VIDEOMENU_VIDEOTITLE", m_ptPopup + CPoint2i(155, 110),
                 {"LOCALTEXT_Jusk_VIDEOMENU_FOG", "LOCALTEXT_Jusk_VIDEOMENU_HIGH_DETAIL_TEXTURES"}, false,
                 {CPoint2i(412, 169), CPoint2i(412, 219)});
    NewControl(kSetCheckbox, OPTIONS_BOX_FOG, CPoint2i(612, 169), kControlDepth);
    NewControl(kSetCheckbox, OPTIONS_BOX_HIGH_DETAIL_TEXTURES, CPoint2i(612, 219), kControlDepth);
    NewOkCancel(24, 25);
    // Without an options record the boxes keep the look they were created with.
    if (g_pOptionsInfo)
    {
        SetBoxTicked(OPTIONS_BOX_FOG, g_pOptionsInfo->m_bFog != 0);
        SetBoxTicked(OPTIONS_BOX_HIGH_DETAIL_TEXTURES, g_pOptionsInfo->m_bHighDetailTextures != 0);
    }
}

void CDDDlgOptionsJusk::BuildGameplayPage()
{
    CPoint2i O = GetPageOrigin();
    // Text id 24 is also the sprite id of the video page's OK. Sprites and texts are looked up
    // separately, so the two do not clash.
    NewPageTexts(24, "LOCALTEXT_Jusk_GAMEPLAYMENU_GAMEPLAYTITLE", m_ptPopup + CPoint2i(150, 110),
                 {"LOCALTEXT_Jusk_GAMEPLAYMENU_SCROLL_SPEED", "LOCALTEXT_Jusk_GAMEPLAYMENU_GAME_SPEED"}, true, {});
    CDDSprite* pScroll = NewControl(kSetTrack, OPTIONS_TRACK_SCROLL, O + CPoint2i(175, 5), kControlDepth);
    NewControl(kSetHandle, OPTIONS_HANDLE_SCROLL, CPoint2i(pScroll ? pScroll->m_nX : 0, O.y - 4), kControlDepth + 1);
    CDDSprite* pSpeed = NewControl(kSetTrack, OPTIONS_TRACK_GAME_SPEED, O + CPoint2i(175, 45), kControlDepth);
    NewControl(kSetHandle, OPTIONS_HANDLE_GAME_SPEED, CPoint2i(pSpeed ? pSpeed->m_nX : 0, O.y + 36), kControlDepth + 1);
    NewOkCancel(36, 37);
    if (g_pOptionsInfo)
    {
        m_nScrollLevel = g_pOptionsInfo->GetScrollLevel();
        // The record's step interval itself serves as the value behind the game speed slider.
        m_nGameSpeed = g_pOptionsInfo->m_nStepInterval;
    }
    PlaceSliderHandle(OPTIONS_HANDLE_SCROLL);
    PlaceSliderHandle(OPTIONS_HANDLE_GAME_SPEED);
}

// Both ends of a range are included, and a range may be wider than what exists: the sound page
// passes texts 10 to 15, though its builder stops at 14.
void CDDDlgOptionsJusk::ShowRange(int32_t nFirstSprite, int32_t nLastSprite, int32_t nFirstText, int32_t nLastText,
                                  bool bShow)
{
    for (int32_t nID = nFirstSprite; nID <= nLastSprite; ++nID)
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(bShow);
    for (int32_t nID = nFirstText; nID <= nLastText; ++nID)
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShow);
}

void CDDDlgOptionsJusk::ShowSoundPage(bool bShow)
{
    ShowRange(6, 17, 10, 15, bShow);
}
void CDDDlgOptionsJusk::ShowVideoPage(bool bShow)
{
    ShowRange(19, 25, 17, 22, bShow);
}
void CDDDlgOptionsJusk::ShowGameplayPage(bool bShow)
{
    ShowRange(27, 37, 24, 29, bShow);
}

// The frame, sprite 4, is not in the list, so it stays visible behind an open page.
void CDDDlgOptionsJusk::ShowMenu(bool bShow)
{
    for (int32_t nID : {0, 1, 2, kIdReturn})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(bShow);
}

// Each page handler calls this before anything else, so a page becomes visible with the first
// message it handles.
void CDDDlgOptionsJusk::ShowOnly(int32_t nPage)
{
    ShowMenu(false);
    ShowSoundPage(nPage == OPTIONS_JUSK_PAGE_SOUND);
    ShowVideoPage(nPage == OPTIONS_JUSK_PAGE_VIDEO);
    ShowGameplayPage(nPage == OPTIONS_JUSK_PAGE_GAMEPLAY);
}

void CDDDlgOptionsJusk::ClosePage()
{
    // With -1 the switch in SpecificHandleMessage reaches no page until a menu button is pressed.
    m_nCurrentPage = -1;
    ShowSoundPage(false);
    ShowVideoPage(false);
    ShowGameplayPage(false);
    ShowMenu(true);
}

// A release is not handled here: HandleOkCancel ends the drag, so a page with sliders must pass
// its messages to both.
void CDDDlgOptionsJusk::HandleSliders(UINT nMessage, const CPoint2i& point, int32_t nFirstTrack, int32_t nSecondTrack)
{
    if (nMessage == WM_MOUSEMOVE)
        DragSliderHandle(point);
    else if (nMessage == WM_LBUTTONDOWN)
        PressSlider(point, nFirstTrack, nSecondTrack);
}

// Column 1 is the pressed look and also the only memory of where the press began. A release counts
// only over a button in column 1, so sliding off before letting go does nothing. bOK is set only
// when the result is true.
bool CDDDlgOptionsJusk::HandleOkCancel(UINT nMessage, const CPoint2i& point, int32_t nOkID, int32_t nCancelID,
                                       bool& bOK)
{
    CDDSprite* pOk = GetSprite(nOkID);
    CDDSprite* pCancel = GetSprite(nCancelID);
    if (nMessage == WM_LBUTTONDOWN)
    {
        for (CDDSprite* pButton : {pOk, pCancel})
            if (pButton && Contains(pButton->m_nID, point))
                pButton->SetCellColumn(1);
        return false;
    }
    if (nMessage != WM_LBUTTONUP)
        return false;
    bool bDone = false;
    if (pOk && pOk->m_nColumn == 1 && Contains(nOkID, point))
    {
        bOK = true;
        bDone = true;
    }
    else if (pCancel && pCancel->m_nColumn == 1 && Contains(nCancelID, point))
    {
        bOK = false;
        bDone = true;
    }
    // Each release clears both looks wherever it lands, so an abandoned press cannot count for a
    // later release.
    for (CDDSprite* pButton : {pOk, pCancel})
        if (pButton)
            pButton->SetCellColumn(0);
    // Reached on releases away from both buttons too; this is what lets go of a slider handle.
    m_nDragHandle = -1;
    return bDone;
}

// Runs for each message while this page is current. Boxes react to the press, OK and Cancel to the
// release.
void CDDDlgOptionsJusk::HandleSoundPageMessage(UINT nMessage, const CPoint2i& point)
{
    ShowOnly(OPTIONS_JUSK_PAGE_SOUND);
    HandleSliders(nMessage, point, OPTIONS_TRACK_MUSIC, OPTIONS_TRACK_EFFECTS);
    if (nMessage == WM_LBUTTONDOWN)
        for (int32_t nBox : {OPTIONS_BOX_MUSIC, OPTIONS_BOX_EFFECTS})
            if (Contains(nBox, point))
                ToggleBox(nBox);
    bool bOK = false;
    if (!HandleOkCancel(nMessage, point, 16, 17, bOK))
        return;
    if (bOK)
    {
        // Applied before the file is written, so that the file gets the new settings.
        ApplySoundOptions();
        GAME_WriteOptions();
    }
    else // Cancel restores the levels; the boxes keep what was toggled
        LoadVolumeLevels(m_nMusicLevel, m_nEffectsLevel);
    ClosePage();
}

void CDDDlgOptionsJusk::HandleVideoPageMessage(UINT nMessage, const CPoint2i& point)
{
    ShowOnly(OPTIONS_JUSK_PAGE_VIDEO);
    if (nMessage == WM_LBUTTONDOWN)
        for (int32_t nBox : {OPTIONS_BOX_FOG, OPTIONS_BOX_HIGH_DETAIL_TEXTURES})
            if (Contains(nBox, point))
                ToggleBox(nBox);
    bool bOK = false;
    if (!HandleOkCancel(nMessage, point, 24, 25, bOK))
        return;
    if (bOK)
    {
        ApplyVideoOptions();
        GAME_WriteOptions();
    }
    else if (g_pOptionsInfo)
    {
        // Nothing has been applied, so the record still holds the old state and the toggled boxes
        // are set back from it.
        SetBoxTicked(OPTIONS_BOX_FOG, g_pOptionsInfo->m_bFog != 0);
        SetBoxTicked(OPTIONS_BOX_HIGH_DETAIL_TEXTURES, g_pOptionsInfo->m_bHighDetailTextures != 0);
    }
    ClosePage();
}

void CDDDlgOptionsJusk::HandleGameplayPageMessage(UINT nMessage, const CPoint2i& point)
{
    ShowOnly(OPTIONS_JUSK_PAGE_GAMEPLAY);
    HandleSliders(nMessage, point, OPTIONS_TRACK_GAME_SPEED, OPTIONS_TRACK_SCROLL);
    bool bOK = false;
    if (!HandleOkCancel(nMessage, point, 36, 37, bOK))
        return;
    if (bOK)
    {
        ApplyGameplayOptions();
        GAME_WriteOptions();
    }
    else if (g_pOptionsInfo)
    {
        // Only the values go back here; the handles follow when the page is next opened from the
        // menu.
        m_nScrollLevel = g_pOptionsInfo->GetScrollLevel();
        m_nGameSpeed = g_pOptionsInfo->m_nStepInterval;
    }
    ClosePage();
}

LRESULT CDDDlgOptionsJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDlgOptionsJusk::SpecificHandleMessage\n");
    // Cleared first; the base class gets the same reference at the end and can still change it.
    bPassOn = false;
    CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_MOUSEMOVE)
    {
        // The cast relies on sprites 0 to 2 being the command buttons made in Init. Hidden ones
        // are skipped, so their look does not change behind an open page.
        for (int32_t i = 0; i < 3; ++i)
            if (CDDSprite* pSprite = GetSprite(i); pSprite && pSprite->IsVisible())
                static_cast<CDDCmdBtn*>(pSprite)->SetActive(Contains(i, point));
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        for (int32_t i = 0; i < 3; ++i)
            if (Contains(i, point))
            {
                // The switch below hands this same press to the new page, so the page appears on
                // the press, not on the release.
                m_nCurrentPage = i;
                if (i == OPTIONS_JUSK_PAGE_SOUND)
                {
                    // Cancel restores the levels without moving the handles, so they are placed
                    // afresh before the page is seen again.
                    PlaceSliderHandle(OPTIONS_HANDLE_MUSIC);
                    PlaceSliderHandle(OPTIONS_HANDLE_EFFECTS);
                }
                else if (i == OPTIONS_JUSK_PAGE_GAMEPLAY)
                {
                    PlaceSliderHandle(OPTIONS_HANDLE_SCROLL);
                    PlaceSliderHandle(OPTIONS_HANDLE_GAME_SPEED);
                }
                break;
            }
        if (Contains(kIdReturn, point))
            GetSprite(kIdReturn)->SetCellColumn(1);
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        if (CDDSprite* pReturn = GetSprite(kIdReturn))
        {
            // Closing applies nothing: only a page's OK does.
            if (pReturn->m_nColumn == 1 && Contains(kIdReturn, point))
                BeginClosing();
            pReturn->SetCellColumn(0);
        }
    }
    switch (m_nCurrentPage)
    {
    case OPTIONS_JUSK_PAGE_SOUND:
        HandleSoundPageMessage(nMessage, point);
        break;
    case OPTIONS_JUSK_PAGE_VIDEO:
        HandleVideoPageMessage(nMessage, point);
        break;
    case OPTIONS_JUSK_PAGE_GAMEPLAY:
        HandleGameplayPageMessage(nMessage, point);
        break;
    default:
        break;
    }
    return CDDDlgOptions::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// The frame moves one pixel per unit of SYS_GetTime, not a fixed step per call, so the speed does
// not depend on the frame rate. With the resting place at 0, opening gives y = t -
// OPTIONS_SLIDE_DISTANCE, and closing gives y = -t: -100 after 100 units.
void CDDDlgOptionsJusk::Animate()
{
    CDDSprite* pPopup = GetSprite(kIdPopup);
    int32_t nRest = m_ptPopup.y;
    // A missing frame counts as being at rest with no height, so a slide in either direction is
    // over at once.
    int32_t nY = pPopup ? pPopup->m_nY : nRest;
    int32_t nHeight = pPopup ? pPopup->m_nHeight : 0;
    bool bArrived = m_bOpening && nY >= nRest;
    bool bGone = !m_bOpening && nY <= nRest - nHeight;
    if (bArrived || bGone)
    {
        // At either end nothing moves any more, and the close is requested only if m_nClosingState
        // is 0.
        if (m_nClosingState == 0)
            m_bCloseRequested = true;
        return;
    }
    auto t = static_cast<int32_t>(SYS_GetTime() - m_dwAnimStart);
    int32_t nNewY = nRest;
    // Once the slide time is over, y is set to the exact end, however late the call comes; the
    // next call then finds the frame there and stops.
    if (m_bOpening)
        nNewY = t < OPTIONS_SLIDE_DISTANCE ? nRest + t - OPTIONS_SLIDE_DISTANCE : nRest;
    else
        nNewY = t < OPTIONS_SLIDE_DISTANCE ? nRest - t : nRest - nHeight;
    // y equals the resting place at time 0 of closing as well, so the position alone would not
    // mark the arrival.
    if (nNewY == nRest && !m_bSoundPlayed)
        PlayArrivalSound();
    if (pPopup)
    {
        pPopup->SetY(nNewY);
        // The menu buttons are placed separately from the frame, with the same offsets 80 and 169
        // as in Init.
        for (int32_t i = 0; i < 3; ++i)
            if (CDDSprite* pButton = GetSprite(i))
                pButton->SetPosition(pPopup->m_nX + 80, nNewY + 169 + kMenuButtonGap * i, false);
    }
}
