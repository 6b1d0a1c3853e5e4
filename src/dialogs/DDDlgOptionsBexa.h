// The options dialog of the Cirn, Bexa and Dolv editions: three pages (video, sound, gameplay)
// stacked at the right edge of the screen that slide in from the right, and a return button at
// the bottom right. Opened from the main menu it shows a pop-up frame that drops in from above
// first; opened from an Esc menu it shows only the pages and the button over the running screen.
// Nothing is applied until the return button is released over itself; then everything is applied
// and the options file written once.
//
// The Yarv edition's dialog is the same dialog with another layout (DDDlgOptionsYarv.h); both
// are built from an SOptionsLayout.
#pragma once

#include "dialogs/DDDlgOptions.h"

#include <vector>

class COptionsInfo;

// Sprite ids of the frame and pages.
constexpr int32_t OPTIONS_ID_POPUP = 4;
constexpr int32_t OPTIONS_ID_RETURN = 5;
constexpr int32_t OPTIONS_ID_RESET_HELP = 33;
constexpr int32_t OPTIONS_ID_PAGE_VIDEO = 40;
constexpr int32_t OPTIONS_ID_PAGE_SOUND = 41;
constexpr int32_t OPTIONS_ID_PAGE_GAMEPLAY = 42;
constexpr int32_t OPTIONS_TEXT_RETURN = 36;
constexpr int32_t OPTIONS_TEXT_RESOLUTION = 40;
// Pages and the frame move this far each frame while sliding.
constexpr int32_t OPTIONS_PAGE_STEP = 75;
// The mode number of the 3-D battle: in it the display mode is not changed.
constexpr int32_t OPTIONS_OWNER_BATTLE = 4;

// A box (or slider) row of a page: the control at a point of its page and a caption sprite with
// its text. A tag starting "LOCALTEXT_" is taken as it is, else the edition's prefix goes before.
struct SOptionsRow
{
    int32_t nControlID = 0;
    CPoint2i point;
    int32_t nCaptionID = 0;
    int32_t nTextID = 0;
    const char* pTag = nullptr;
    BYTE COptionsInfo::*pMember = nullptr; // boxes: the record member shown and fed
};

struct SOptionsSliderRow
{
    int32_t nTrackID = 0;
    int32_t nHandleID = 0;
    CPoint2i trackPoint;
    int32_t nHandleY = 0;
    int32_t nCaptionID = 0;
    int32_t nTextID = 0;
    const char* pTag = nullptr;
    CPoint2i captionPoint; // where the caption stands on its page
};

struct SOptionsLayout
{
    const char* pPrefix = "Bexa"; // of the edition's text tags
    int32_t nReturnY = 656;
    bool bResetHelp = true;
    int32_t nPrevModeArrowID = 54; // the right-hand arrow steps back through the display modes
    CPoint2i prevModeArrowPoint;
    int32_t nNextModeArrowID = 55;
    CPoint2i nextModeArrowPoint;
    int32_t nResolutionID = 56;
    CPoint2i resolutionPoint;
    std::vector<SOptionsRow> videoBoxes;
    std::vector<SOptionsRow> soundBoxes;
    std::vector<SOptionsSliderRow> soundSliders;
    std::vector<SOptionsSliderRow> gameplaySliders;
    std::vector<SOptionsRow> gameplayBoxes;
    // Video boxes the variant applies itself before the base's boxes 19 and 20.
    std::vector<int32_t> ownVideoBoxes;
    // Boxes that cannot change in battle: there they open the option-locked message instead.
    std::vector<int32_t> lockedInBattle;

    static SOptionsLayout Bexa();
    static SOptionsLayout Yarv();
};

class CDDDlgOptionsBexa : public CDDDlgOptions
{
public:
    // From the main menu: (true, 0); from an Esc menu: (false, the mode number of its screen).
    CDDDlgOptionsBexa(bool bFromMainMenu, int32_t nOwnerMode);
    ~CDDDlgOptionsBexa() override;

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void BuildVideoPage() override;
    void BuildSoundPage() override;
    void BuildGameplayPage() override;
    void Animate() override;
    void ApplyVideoOptions() override;
    // Box 8 into the high-quality music switch (a missing box counts as ticked), then the base's.
    void ApplySoundOptions() override;

    // The current display mode as "%d x %d" into the resolution box's label.
    void UpdateResolutionText();
    // The buttons back to their normal cell, the return button's label to its place.
    void ResetButtonLooks();
    // Each page is missing or at x >= W.
    bool ArePagesOut() const;
    // W: the display mode's width in battle, else 1024.
    int32_t GetScreenWidth() const;

    DWORD m_dwInitTime = 0;
    BYTE m_bFromMainMenu = 0;
    int32_t m_nOwnerMode = 0;
    int32_t m_nPagesRestX = 0;

protected:
    CDDDlgOptionsBexa(bool bFromMainMenu, int32_t nOwnerMode, SOptionsLayout layout);

private:
    std::string Tag(const char* pTag) const;
    CDDSprite* NewPageChild(CDDSprite* pPage, int32_t nImageSetID, int32_t nID, const CPoint2i& point, int32_t nDDepth,
                            bool bButton);
    // A caption sprite at the point with the tag's text as its label.
    void NewCaption(CDDSprite* pPage, int32_t nCaptionID, int32_t nTextID, const char* pTag, const CPoint2i& point);
    void BuildBoxes(CDDSprite* pPage, const std::vector<SOptionsRow>& rows);
    void BuildSliders(CDDSprite* pPage, const std::vector<SOptionsSliderRow>& rows);
    void SetReturnLabelPressed(bool bPressed);
    void OnMouseMove(const CPoint2i& point);
    void OnPress(const CPoint2i& point);
    void OnRelease(const CPoint2i& point);
    void OpenOptionLockedMessage();
    bool IsHoverButton(int32_t nID) const;
    bool IsIn(const std::vector<int32_t>& ids, int32_t nID) const;
    bool IsToggleBox(int32_t nID) const;

    SOptionsLayout m_layout;
};
