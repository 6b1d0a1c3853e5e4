// What the load and save dialogs share: the pop-up of the five saved-game slots, one row each,
// painted from the slots' descriptions (name, when it was saved, nation, ruler with his portrait,
// campaign date; the nation's flag and a mission's name where the edition shows them), the slot
// saved last marked, a damaged slot marked as damaged; a return button, and a delete button that
// asks before it deletes the selected slot's save. A double click on a row is the variant's (load
// it, or save into it). The rows slide in from the right one after the other and out again before
// the dialog closes; in the edition without a flag the whole panel drops in from above instead.
#pragma once

#include "dialogs/SaveSlotFiles.h"
#include "ui/DDDialog.h"

#include <array>
#include <string>

class CDDCmdBtn;

class CDDDlgSaveSlots : public CDDDialog
{
public:
    // Sprite ids: background, return and delete buttons, the rows 3 + slot.
    static constexpr int32_t BACKGROUND_ID = 0;
    static constexpr int32_t RETURN_ID = 1;
    static constexpr int32_t DELETE_ID = 2;
    static constexpr int32_t FIRST_ROW_ID = 3;
    // Text blocks of slot s: latest marker 1 + s, name (or empty / damaged) 7 + s, nation 13 + s,
    // nation label 19 + s,
    // save date 25 + s, save time 31 + s, ruler 37 + s, ruler label 43 + s, campaign date 49 + s,
    // campaign date label 55 + s.
    static constexpr int32_t TEXT_LATEST = 1;
    static constexpr int32_t TEXT_NAME = 7;
    static constexpr int32_t TEXT_NATION = 13;
    static constexpr int32_t TEXT_NATION_LABEL = 19;
    static constexpr int32_t TEXT_DATE = 25;
    static constexpr int32_t TEXT_TIME = 31;
    static constexpr int32_t TEXT_RULER = 37;
    static constexpr int32_t TEXT_RULER_LABEL = 43;
    static constexpr int32_t TEXT_CAMPAIGN_DATE = 49;
    static constexpr int32_t TEXT_CAMPAIGN_DATE_LABEL = 55;
    static constexpr int32_t ROW_X = 215;
    static constexpr int32_t FIRST_ROW_Y = 73;
    static constexpr int32_t ROW_OVERLAP = 10;
    static constexpr int32_t RETURN_Y = 597;
    static constexpr int32_t DELETE_Y = 641;
    // Sprites of slot s, children of its row: the ruler's portrait 76 + s, the nation's flag on its
    // coloured ground 88 + s over 82 + s.
    static constexpr int32_t FIRST_PORTRAIT_ID = 76;
    static constexpr int32_t FIRST_FLAG_GROUND_ID = 82;
    static constexpr int32_t FIRST_FLAG_ID = 88;
    // The widths a slot's name and its campaign date are cut to.
    static constexpr int32_t NAME_FIT_WIDTH = 180;
    static constexpr int32_t CAMPAIGN_DATE_FIT_WIDTH = 115;
    // The mission's name of slot s, in the edition that plays missions.
    static constexpr int32_t TEXT_MISSION = 64;
    // Image sets: the flag grounds 5 + colour, a nation's flag 500 + nation id, a ruler's portrait
    // 1000 + person id (two slots of one ruler or nation share theirs). The three ranges stay apart,
    // so that no ruler is shown with a flag's picture.
    static constexpr int32_t FIRST_PORTRAIT_SET = 1000;
    static constexpr int32_t FIRST_FLAG_SET = 500;
    static constexpr int32_t LAST_PICTURE_OWNER = 1000000;
    static constexpr int32_t FIRST_FLAG_GROUND_SET = 5;
    static constexpr int32_t FLAG_GROUND_COUNT = 18;
    // The slide: the panel comes down in this time, then row k starts k * ROW_DELAY_MS later.
    static constexpr DWORD SLIDE_MS = 700;
    static constexpr DWORD ROW_DELAY_MS = 200;
    static constexpr int32_t SCREEN_RIGHT = 1024;

    // How an edition lays the dialog out and what it calls things.
    struct SLayout
    {
        const char* pReturnTag;
        const char* pDeleteTag;
        const char* pEmptyTag;
        const char* pLatestTag;
        const char* pDeleteQuestionTag;
        const char* pNationLabelTag;
        const char* pRulerLabelTag;
        const char* pDateLabelTag;
        const char* pOverwriteTag;
        const char* pNamePromptTag;
        // Where the rows rest, and the room between two rows (negative: they overlap).
        int32_t nRowX;
        int32_t nFirstRowY;
        int32_t nRowGap;
        // Rows and buttons hang from a panel that drops in from above (else the rows slide in).
        bool bPanelSlides;
        // The nation's flag on its coloured ground beside the portrait.
        bool bFlags;
        // The mission's name of a save made in a mission.
        bool bMissionName;
        // The questions and the name prompt: their picture (a file id), where the message (the
        // prompt's title) and the two buttons stand, and whether the buttons light up under the
        // pointer.
        int32_t nQuestionBackground;
        CPoint2i ptQuestionMessage;
        CPoint2i ptQuestionYes;
        CPoint2i ptQuestionNo;
        bool bQuestionRollover;
    };
    static const SLayout& BexaLayout();
    static const SLayout& YarvLayout();
    static const SLayout& JuskLayout();

    CDDDlgSaveSlots(int32_t nDialogID, bool bShowBackground);

    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    // Runs the slide before the roll-over, once a frame.
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Reads the five slots again and paints them, the latest marked.
    void ReadAndPaintSlots();
    // The slot whose row is under the point; -1 for none.
    int32_t GetSlotAt(const CPoint2i& point) const;
    void SelectSlot(int32_t nSlot);
    // Deletes the selected slot's save (after the player said yes).
    void DeleteSelectedSlot();
    bool IsSlotEmpty(int32_t nSlot) const;
    bool IsSlotDamaged(int32_t nSlot) const;
    // At least one slot holds a save (a damaged one too): without one no slot carries the mark.
    bool IsAnySlotUsed() const;
    // Finds the slot saved last (the lower slot among equal times), which carries the mark.
    void MarkLatestSaveSlot();
    // The image set of a ruler's portrait / a nation's flag, loaded on first use; two slots of one
    // ruler or nation share it.
    int32_t GetPortraitImageSet(const char* pPath, int32_t nPersonID);
    int32_t GetFlagImageSet(const char* pPath, int32_t nNationID);
    // Every slot's panel stands where it rests / has left the screen (true when there are none).
    bool AreSlotPanelsIn() const;
    bool AreSlotPanelsOut() const;
    // The player asked to leave: the rows (or the panel) slide out, then the dialog closes.
    void StartClosing();
    // One frame of the slide.
    void Animate();

    BYTE m_bShowBackground = 0;
    BYTE m_bOpening = 1;
    DWORD m_dwAnimStart = 0;
    int32_t m_nCloseRequest = -1;
    BYTE m_bFinishSoundPlayed = 0;
    // The rows' arrival has been logged (scripts wait for it before they click a row).
    BYTE m_bArrivalLogged = 0;
    // How far a sliding row moves in one frame.
    int32_t m_nRowStep = 55;
    int32_t m_nSelectedSlot = -1;
    int32_t m_nLatestSlot = -1;
    std::array<CSaveSlotFiles::SSlot, CSaveSlotFiles::SLOT_COUNT> m_slots;

protected:
    const SLayout* m_pLayout = &BexaLayout();
    // Builds the pop-up; the variants' constructors call it from their Init.
    void BuildSlots(const char* pTitleTag);
    // Loads the pictures of the pop-up, its buttons, the slots' panels and the flags' grounds from
    // the edition's folder (those of the edition without a flag from the game folder's images).
    void LoadImageSets();
    // A double click on a slot's row.
    virtual void OnSlotChosen(int32_t nSlot) = 0;
    // A question of the variant closed (the delete question is handled here).
    virtual void OnQuestionClosed(CDDDialog* /*pChild*/) {}
    // Opens a yes/no question as the child dialog, known again by its text's index.
    void Ask(const char* pTag, int32_t dwFlags);
    static int32_t TextIndex(const char* pTag);

private:
    void PaintSlot(int32_t nSlot);
    void RemoveSlotTexts(int32_t nSlot);
    CTextBlock* AddText(int32_t nID, const char* pTag, const std::u16string* pText, int32_t nFont,
                        const CPoint2i& position);
    // The text cut to one line of the width, its end marked with dots.
    static void FitToOneLine(CTextBlock* pBlock, int32_t nWidth, int32_t nDots);
    // The mouse moved: the row and the button under it lit (the dialogs whose rows slide in).
    void HoverAt(const CPoint2i& point);
    void PaintPictures(int32_t nSlot);
    int32_t GetPictureSet(const char* pPath, int32_t nSetID, int32_t nColumns);
    // Moves a row with its pictures and its texts.
    void MoveRow(int32_t nSlot, int32_t x, int32_t y);
    void AnimateRows(DWORD dwElapsed);
    void AnimatePanel(DWORD dwElapsed);
    void PlayFinishSound();
    // The slide has ended: the rows are in (logged once) or the dialog may close.
    void EndSlide();
    void UpdateDeleteButton();
    CDDSprite* GetRow(int32_t nSlot) const { return GetSprite(FIRST_ROW_ID + nSlot); }
    int32_t m_nPressedButton = -1;
    // The row a click chose and Return has not taken yet: Return takes it as a double click would,
    // and with none waiting Return leaves the dialog as its return button does.
    int32_t m_nSlotForReturn = -1;
    // Where each row stood when its texts were placed.
    std::array<CPoint2i, CSaveSlotFiles::SLOT_COUNT> m_aPaintedAt{};
};
