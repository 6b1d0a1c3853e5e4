// The options dialog of the edition without an edition flag: a pop-up frame with a menu of three
// page buttons (sound, video, gameplay) and a return button. Each page opens on its own with OK
// and Cancel, and OK applies that page alone and writes the options file; the return button only
// closes.
#pragma once

#include "dialogs/DDDlgOptions.h"

constexpr int32_t OPTIONS_JUSK_PAGE_SOUND = 0;
constexpr int32_t OPTIONS_JUSK_PAGE_VIDEO = 1;
constexpr int32_t OPTIONS_JUSK_PAGE_GAMEPLAY = 2;

class CDDDlgOptionsJusk : public CDDDlgOptions
{
public:
    CDDDlgOptionsJusk();
    ~CDDDlgOptionsJusk() override;

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void BuildVideoPage() override;
    void BuildSoundPage() override;
    void BuildGameplayPage() override;
    void Animate() override;

    virtual void ShowSoundPage(bool bShow);
    virtual void ShowVideoPage(bool bShow);
    virtual void ShowGameplayPage(bool bShow);
    virtual void ShowMenu(bool bShow);
    virtual void HandleVideoPageMessage(UINT nMessage, const CPoint2i& point);
    virtual void HandleSoundPageMessage(UINT nMessage, const CPoint2i& point);
    virtual void HandleGameplayPageMessage(UINT nMessage, const CPoint2i& point);

private:
    // Shows sprites and text blocks of id ranges; missing ones are skipped.
    void ShowRange(int32_t nFirstSprite, int32_t nLastSprite, int32_t nFirstText, int32_t nLastText, bool bShow);
    // Only the current page shown, menu hidden.
    void ShowOnly(int32_t nPage);
    void ClosePage();
    void NewPageTexts(int32_t nTitleID, const char* pTitleTag, const CPoint2i& titlePoint,
                      std::initializer_list<const char*> captions, bool bCaptionsInRows,
                      std::initializer_list<CPoint2i> captionPoints);
    CDDSprite* NewControl(int32_t nImageSetID, int32_t nID, const CPoint2i& point, int32_t nDepth);
    void NewOkCancel(int32_t nOkID, int32_t nCancelID);
    // The sliders' share of a message on a page with these two tracks.
    void HandleSliders(UINT nMessage, const CPoint2i& point, int32_t nFirstTrack, int32_t nSecondTrack);
    // OK and Cancel of a page: pressed on a press; on a release over a pressed one, true and which.
    bool HandleOkCancel(UINT nMessage, const CPoint2i& point, int32_t nOkID, int32_t nCancelID, bool& bOK);
    CPoint2i GetPageOrigin() const { return m_ptPopup + m_ptPageOrigin; }
};
