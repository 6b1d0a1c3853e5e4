/*
 * Holds the working state of the options dialog and carries it to and from the shared options in
 * g_pOptionsInfo. The slider values live in members and the tick boxes keep their state in their
 * sprites, so a change reaches the shared options only through the Apply methods or ResetVolumes.
 * Pressing or dragging moves a slider's handle first and then derives the value from its position;
 * PlaceSliderHandle goes the other way. The display mode functions work apart from the dialog, on
 * a global index into the mode table.
 */
#include "dialogs/DDDlgOptions.h"

#include "dialogs/DialogHelpers.h"
#include "dialogs/OptionsSliders.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/Renderer.h"

// Without a mode table the count is 0 whatever the stored number says, which also keeps the
// functions below from indexing a null table.
int32_t OPTIONS_GetDisplayModeCount()
{
    return g_ppDisplayModes ? g_nNumDisplayModes : 0;
}

int32_t OPTIONS_GetDisplayModeIndex()
{
    return g_nDisplayModeIndex;
}

// Changes the chosen index only; no mode is switched here. Stepping past an end lands on the
// opposite end rather than wrapping by the remainder: with 5 modes, index 4 and step 1 give 0,
// index 0 and step -1 give 4, and index 3 and step 4 also give 0.
void OPTIONS_StepDisplayMode(int32_t nStep)
{
    int32_t nCount = OPTIONS_GetDisplayModeCount();
    if (nCount <= 0)
        return;
    int32_t nIndex = g_nDisplayModeIndex + nStep;
    if (nIndex < 0)
        nIndex = nCount - 1;
    else if (nIndex >= nCount)
        nIndex = 0;
    g_nDisplayModeIndex = nIndex;
}

// Falls back to the game's standard screen size when the index is outside the table or its entry
// is null, so callers always get a size.
CPoint2i OPTIONS_GetDisplayModeSize()
{
    int32_t nIndex = g_nDisplayModeIndex;
    if (nIndex >= 0 && nIndex < OPTIONS_GetDisplayModeCount() && g_ppDisplayModes[nIndex])
        return CPoint2i(g_ppDisplayModes[nIndex]->nWidth, g_ppDisplayModes[nIndex]->nHeight);
    return CPoint2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
}

// The file is read only when there is an options object to hold the result. A failed read is
// logged and does not stop the dialog from being built.
CDDDlgOptions::CDDDlgOptions() : CDDDialog(CPoint2i(0, 0), DIALOG_TYPE_OPTIONS, false)
{
    if (g_pOptionsInfo && !GAME_ReadOptions())
        LOG_Message(75, "The options file %s could not be read; the options in memory stay.\n",
                    GAME_GetOptionsFileName());
}

// What the player applied was written when it was applied.
CDDDlgOptions::~CDDDlgOptions() = default;

HRESULT CDDDlgOptions::UpdateRollover()
{
    Animate();
    return CDDDialog::UpdateRollover();
}

LRESULT CDDDlgOptions::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering DDDlgOptions::HandleMessage\n");
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// Cell column 1 is the ticked picture and the only record of the state. A box this dialog lacks
// counts as unticked, and setting or toggling it does nothing.
bool CDDDlgOptions::IsBoxTicked(int32_t nBoxID) const
{
    CDDSprite* pBox = GetSprite(nBoxID);
    return pBox && pBox->m_nColumn == 1;
}

void CDDDlgOptions::SetBoxTicked(int32_t nBoxID, bool bTicked)
{
    if (CDDSprite* pBox = GetSprite(nBoxID))
        pBox->SetCellColumn(bTicked ? 1 : 0);
}

void CDDDlgOptions::ToggleBox(int32_t nBoxID)
{
    SetBoxTicked(nBoxID, !IsBoxTicked(nBoxID));
}

// Gives the member behind a handle so that one routine can serve all four sliders; null for any
// other id, which callers must check.
int32_t* CDDDlgOptions::GetSliderValue(int32_t nHandleID)
{
    switch (nHandleID)
    {
    case OPTIONS_HANDLE_MUSIC:
        return &m_nMusicLevel;
    case OPTIONS_HANDLE_EFFECTS:
        return &m_nEffectsLevel;
    case OPTIONS_HANDLE_GAME_SPEED:
        return &m_nGameSpeed;
    case OPTIONS_HANDLE_SCROLL:
        return &m_nScrollLevel;
    default:
        return nullptr;
    }
}

// Writes out.x and returns true only when the point lies beyond an end of the track's range.
// Otherwise, or with no track, out stays untouched, so the caller must fill it beforehand.
bool CDDDlgOptions::ClampToTrack(const CPoint2i& point, CPoint2i& out, int32_t nTrackID) const
{
    CDDSprite* pTrack = GetSprite(nTrackID);
    if (!pTrack)
        return false;
    SSliderRange range(pTrack->m_nX, pTrack->m_nWidth);
    if (point.x < range.nLow)
    {
        out.x = range.nLow;
        return true;
    }
    if (point.x > range.nHigh)
    {
        out.x = range.nHigh;
        return true;
    }
    return false;
}

void CDDDlgOptions::UpdateSliderValue(int32_t nHandleID)
{
    int32_t* pValue = GetSliderValue(nHandleID);
    CDDSprite* pHandle = GetSprite(nHandleID);
    CDDSprite* pTrack = GetSprite(OPTIONS_GetTrackOfHandle(nHandleID));
    if (!pValue || !pHandle || !pTrack)
        return;
    OPTIONS_SliderValueFromX(nHandleID, pHandle->m_nX, SSliderRange(pTrack->m_nX, pTrack->m_nWidth), *pValue);
}

// The inverse of UpdateSliderValue: the value is kept and the handle moves to match it. If no
// position can be worked out for the value, the handle stays where it is.
void CDDDlgOptions::PlaceSliderHandle(int32_t nHandleID)
{
    int32_t* pValue = GetSliderValue(nHandleID);
    CDDSprite* pHandle = GetSprite(nHandleID);
    CDDSprite* pTrack = GetSprite(OPTIONS_GetTrackOfHandle(nHandleID));
    if (!pValue || !pHandle || !pTrack)
        return;
    int32_t x = pHandle->m_nX;
    if (OPTIONS_SliderXForValue(nHandleID, *pValue, SSliderRange(pTrack->m_nX, pTrack->m_nWidth), x))
        pHandle->SetX(x);
}

// A hidden sprite never counts as hit, even when the point lies inside it.
bool CDDDlgOptions::Contains(int32_t nID, const CPoint2i& point) const
{
    CDDSprite* pSprite = GetSprite(nID);
    return pSprite && pSprite->IsVisible() && pSprite->ContainsPoint(point, false, false, false);
}

// A handle's id is its track's id + 3 (10/13, 11/14, 27/30, 28/31).
void CDDDlgOptions::PressSlider(const CPoint2i& point, int32_t nFirstTrack, int32_t nSecondTrack)
{
    // A press on a track brings its handle to the pointer and updates the value; at most one of
    // the two tracks reacts.
    for (int32_t nTrack : {nFirstTrack, nSecondTrack})
        if (Contains(nTrack, point))
        {
            if (CDDSprite* pHandle = GetSprite(nTrack + 3))
            {
                pHandle->SetX(point.x);
                UpdateSliderValue(nTrack + 3);
            }
            break;
        }
    // Tested after the jump above, so a handle that has just moved under the pointer can be
    // dragged within the same press.
    for (int32_t nTrack : {nFirstTrack, nSecondTrack})
        if (Contains(nTrack + 3, point))
            m_nDragHandle = nTrack + 3;
}

void CDDDlgOptions::DragSliderHandle(const CPoint2i& point)
{
    CDDSprite* pHandle = m_nDragHandle != -1 ? GetSprite(m_nDragHandle) : nullptr;
    if (!pHandle)
        return;
    // Starts from the pointer's own x, which ClampToTrack replaces only outside the range: with a
    // range of 100 to 200, a pointer at 250 gives 200 and one at 150 stays. The height is the
    // handle's own, so it moves sideways only.
    CPoint2i at(point.x, pHandle->m_nY);
    ClampToTrack(point, at, OPTIONS_GetTrackOfHandle(m_nDragHandle));
    pHandle->SetX(at.x);
    UpdateSliderValue(m_nDragHandle);
}

void CDDDlgOptions::LoadVolumeLevels(int32_t nMusicFallback, int32_t nEffectsFallback)
{
    if (!g_pOptionsInfo)
        return;
    m_nMusicLevel = OPTIONS_LevelForMusicVolume(g_pOptionsInfo->m_nMusicVolume, nMusicFallback);
    m_nEffectsLevel = OPTIONS_LevelForEffectsVolume(g_pOptionsInfo->m_nEffectsVolume, nEffectsFallback);
}

void CDDDlgOptions::ApplyVideoOptions()
{
    if (!g_pOptionsInfo)
        return;
    g_pOptionsInfo->m_bFog = TickedOrMissing(OPTIONS_BOX_FOG);
    BYTE bTextures = TickedOrMissing(OPTIONS_BOX_HIGH_DETAIL_TEXTURES);
    g_pOptionsInfo->m_bHighDetailTextures = bTextures;
    g_pOptionsInfo->m_bSortBillboardsByView = bTextures; // the second texture-detail switch
}

void CDDDlgOptions::ApplySoundOptions()
{
    if (!g_pOptionsInfo)
        return;
    // A variant without the volume sliders leaves the volumes as they are.
    if (HasSprite(OPTIONS_HANDLE_MUSIC) || HasSprite(OPTIONS_HANDLE_EFFECTS))
        OPTIONS_ApplyVolumeLevels(g_pSoundManager, *g_pOptionsInfo, m_nMusicLevel, m_nEffectsLevel);
    // A variant without the switch boxes leaves the switches as they are.
    bool bMusicOn = HasSprite(OPTIONS_BOX_MUSIC) ? IsBoxTicked(OPTIONS_BOX_MUSIC) : g_pOptionsInfo->m_bMusic != 0;
    // Both switches are applied in one call, so a missing box must supply the stored value. With
    // only the music box present, the effects switch is passed on unchanged.
    bool bEffectsOn =
        HasSprite(OPTIONS_BOX_EFFECTS) ? IsBoxTicked(OPTIONS_BOX_EFFECTS) : g_pOptionsInfo->m_bSoundEffects != 0;
    if (HasSprite(OPTIONS_BOX_MUSIC) || HasSprite(OPTIONS_BOX_EFFECTS))
        OPTIONS_ApplySoundSwitches(g_pSoundManager, *g_pOptionsInfo, bMusicOn, bEffectsOn);
}

// The speed slider's value is stored directly as the step interval. The scroll level goes through
// its setter only when it differs, and a box missing from this variant leaves its option alone.
void CDDDlgOptions::ApplyGameplayOptions()
{
    if (!g_pOptionsInfo)
        return;
    g_pOptionsInfo->m_nStepInterval = m_nGameSpeed;
    if (m_nScrollLevel != g_pOptionsInfo->GetScrollLevel())
        g_pOptionsInfo->SetScrollLevel(m_nScrollLevel);
    if (HasSprite(OPTIONS_BOX_SCROLL_ARMY_TO_ARMY))
        g_pOptionsInfo->m_bScrollArmyToArmy = IsBoxTicked(OPTIONS_BOX_SCROLL_ARMY_TO_ARMY) ? 1 : 0;
    if (HasSprite(OPTIONS_BOX_AUTO_SAVE))
        g_pOptionsInfo->m_bAutoSave = IsBoxTicked(OPTIONS_BOX_AUTO_SAVE) ? 1 : 0;
}

// Unlike the Apply methods, this writes the options file at once. The members are set even without
// an options object; the handles are not moved here, so PlaceSliderHandle has to follow for them
// to show the new levels.
void CDDDlgOptions::ResetVolumes()
{
    if (g_pOptionsInfo)
    {
        OPTIONS_ApplyVolumeLevels(g_pSoundManager, *g_pOptionsInfo, OPTIONS_LEVEL_MAX, OPTIONS_LEVEL_MAX);
        GAME_WriteOptions();
    }
    m_nMusicLevel = OPTIONS_LEVEL_MAX;
    m_nEffectsLevel = OPTIONS_LEVEL_MAX;
}

void CDDDlgOptions::SetSpareValues()
{
    m_nSpare1 = 2;
    m_nSpare2 = 2;
}

// Only sets the state for closing: no current page, no longer opening, and the animation clock
// restarted from now. It removes nothing itself.
void CDDDlgOptions::BeginClosing()
{
    m_nCurrentPage = -1;
    m_bOpening = 0;
    m_dwAnimStart = SYS_GetTime();
    m_nClosingState = 0;
}

// Plays at most once per dialog. The flag is set even when there is no sound manager, so one that
// appears later does not trigger a late sound.
void CDDDlgOptions::PlayArrivalSound()
{
    if (m_bSoundPlayed)
        return;
    if (g_pSoundManager)
    {
        // The sound has to be registered under its id before Play can refer to it.
        g_pSoundManager->NewSound(FILE_GetPath(OPTIONS_POPUP_SOUND).c_str(), SOUNDID_POPUP_FINISHED);
        g_pSoundManager->Play(SOUNDID_POPUP_FINISHED, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i(0, 0));
    }
    m_bSoundPlayed = 1;
}
