// What the load and save dialogs share: the pop-up of the five saved-game slots, one row each,
// painted from the slots' descriptions (name, when it was saved, nation, ruler, campaign date), the
// slot saved last marked, a damaged slot marked as damaged; a return button, and a delete button
// that asks before it deletes the selected slot's save. A double click on a row is the variant's
// (load it, or save into it).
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

    CDDDlgSaveSlots(int32_t nDialogID, bool bShowBackground);

    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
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

    BYTE m_bShowBackground = 0;
    int32_t m_nSelectedSlot = -1;
    int32_t m_nLatestSlot = -1;
    std::array<CSaveSlotFiles::SSlot, CSaveSlotFiles::SLOT_COUNT> m_slots;

protected:
    // Builds the pop-up; the variants' constructors call it from their Init.
    void BuildSlots(const char* pTitleTag);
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
    void AddText(int32_t nID, const char* pTag, const std::u16string* pText, int32_t nFont, const CPoint2i& position);
    void UpdateDeleteButton();
    CDDSprite* GetRow(int32_t nSlot) const { return GetSprite(FIRST_ROW_ID + nSlot); }
    int32_t m_nPressedButton = -1;
};
