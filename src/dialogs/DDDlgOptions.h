// The base of the three options dialogs (one per edition family). Opening reads the options file
// into the program's options record. While open, the boxes and sliders change only the dialog's
// own state; the apply operations copy them into the options record and the sound manager when
// the player confirms, and the variant then writes the options file once (GAME_WriteOptions).
// Deleting the dialog writes nothing.
//
// Controls are sprites with fixed ids, the same in every variant (OptionsSliders.h for the
// sliders, whose dragging the base handles for every variant). A box is ticked when its sprite
// shows cell column 1.
#pragma once

#include "ui/DDDialog.h"

// Boxes and the options-record member each one feeds.
constexpr int32_t OPTIONS_BOX_MUSIC = 6;
constexpr int32_t OPTIONS_BOX_EFFECTS = 7;
constexpr int32_t OPTIONS_BOX_HIGH_QUALITY_MUSIC = 8;
constexpr int32_t OPTIONS_BOX_FOG = 19;
constexpr int32_t OPTIONS_BOX_HIGH_DETAIL_TEXTURES = 20;
constexpr int32_t OPTIONS_BOX_HIGH_DETAIL_UNITS = 21;
constexpr int32_t OPTIONS_BOX_HIGH_DETAIL_BASE_TEXTURE = 22;
constexpr int32_t OPTIONS_BOX_SCROLL_ARMY_TO_ARMY = 34;
constexpr int32_t OPTIONS_BOX_AUTO_SAVE = 35;

// The pop-up frame drops from this far above its rest place, one pixel a millisecond.
constexpr int32_t OPTIONS_SLIDE_DISTANCE = 700;
constexpr const char* OPTIONS_POPUP_SOUND = "sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav";

class CDDDlgOptions : public CDDDialog
{
public:
    // Reads the options file into the options record (a missing or unreadable file leaves the
    // record as it is).
    CDDDlgOptions();
    ~CDDDlgOptions() override;

    HRESULT Init() override = 0;
    // The variant's slide, then the base's roll-over update.
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    virtual void BuildVideoPage() = 0;
    virtual void BuildSoundPage() = 0;
    virtual void BuildGameplayPage() = 0;
    virtual void Animate() = 0;
    // Boxes 19 and 20 (a missing box counts as ticked); box 20 sets both texture-detail switches.
    virtual void ApplyVideoOptions();
    // The slider levels into the volumes, boxes 6 and 7 into the switches (missing sliders or
    // boxes leave their volumes or switches as they are).
    virtual void ApplySoundOptions();
    // Game speed and scroll level; boxes 34 and 35 (a missing box leaves its option as it is).
    virtual void ApplyGameplayOptions();
    // Both levels to 10, applied and written.
    virtual void ResetVolumes();
    virtual void SetSpareValues();
    virtual void BeginClosing();

    // When x of the point lies beyond the handle range of the track, the nearer end into
    // out.x and true; false (out untouched) inside it or without the track.
    bool ClampToTrack(const CPoint2i& point, CPoint2i& out, int32_t nTrackID) const;
    // The value of handle 13, 14, 30 or 31 from its x.
    void UpdateSliderValue(int32_t nHandleID);
    // Handle 13, 14, 30 or 31 to the x of its value (children move with it).
    void PlaceSliderHandle(int32_t nHandleID);
    // A press on the sliders of two tracks: inside a track its handle jumps to the cursor (and
    // the value follows); on a handle, dragging starts.
    void PressSlider(const CPoint2i& point, int32_t nFirstTrack, int32_t nSecondTrack);
    // The dragged handle follows the cursor's x, kept within its track's range.
    void DragSliderHandle(const CPoint2i& point);
    // The music and effects levels of the record's volumes; a volume that is none of the ten
    // levels gives the fallback level.
    void LoadVolumeLevels(int32_t nMusicFallback, int32_t nEffectsFallback);

    // Box states: column 1 is ticked.
    bool IsBoxTicked(int32_t nBoxID) const;
    bool HasSprite(int32_t nID) const { return GetSprite(nID) != nullptr; }
    void SetBoxTicked(int32_t nBoxID, bool bTicked);
    void ToggleBox(int32_t nBoxID);
    // The slider value a handle drives; null for other ids.
    int32_t* GetSliderValue(int32_t nHandleID);

    DWORD m_dwAnimStart = 0;
    BYTE m_bOpening = 1;
    int32_t m_nClosingState = -1;
    int32_t m_nDragHandle = -1;
    int32_t m_nCurrentPage = -1;
    int32_t m_nMusicLevel = 10;
    int32_t m_nEffectsLevel = 10;
    int32_t m_nGameSpeed = 20;
    int32_t m_nScrollLevel = 0;
    int32_t m_nSpare1 = 0;
    int32_t m_nSpare2 = 0;
    BYTE m_bSoundPlayed = 0;
    CPoint2i m_ptPopup;
    CPoint2i m_ptPageOrigin;

protected:
    // Loads and plays the finish-moving sound once, centred at full volume.
    void PlayArrivalSound();
    // Box-state value for a record member: missing counts as ticked.
    BYTE TickedOrMissing(int32_t nBoxID) const { return !HasSprite(nBoxID) || IsBoxTicked(nBoxID) ? 1 : 0; }
    // A visible sprite of the id lies under the point.
    bool Contains(int32_t nID, const CPoint2i& point) const;
};

// The program-wide display-mode list, as the options dialogs step through it.
int32_t OPTIONS_GetDisplayModeCount();
int32_t OPTIONS_GetDisplayModeIndex();
// Steps the current index by one, wrapping at both ends; nothing without modes.
void OPTIONS_StepDisplayMode(int32_t nStep);
// The current mode's size; 1024 x 768 without a list.
CPoint2i OPTIONS_GetDisplayModeSize();
