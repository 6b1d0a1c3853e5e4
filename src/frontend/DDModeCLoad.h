// The campaign load screen: the five saved-game slots of the player's profile, the slot written
// last marked; a slot is chosen with a click, then loaded onto the world map or deleted after a
// question; Back returns to the main menu. The screen reads only the slots' descriptions (a slot
// whose campaign does not read is shown damaged and cannot be chosen); the world map reads the
// campaign.
#pragma once

#include "dialogs/SaveSlotFiles.h"
#include "shell/DDMode.h"

#include <array>

class CDDCmdBtn;
class CDDInterModeData;

class CDDModeCLoad : public CDDMode
{
public:
    // Sprites: the load and back buttons, the delete button, the slot frames 3 + slot, and per slot
    // the portrait 9 + slot, the flag's ground 15 + slot and the flag 21 + slot.
    static constexpr int32_t LOAD_ID = 0;
    static constexpr int32_t BACK_ID = 1;
    static constexpr int32_t DELETE_ID = 2;
    static constexpr int32_t FIRST_FRAME_ID = 3;
    static constexpr int32_t FIRST_PORTRAIT_ID = 9;
    static constexpr int32_t FIRST_GROUND_ID = 15;
    static constexpr int32_t FIRST_FLAG_ID = 21;
    // Text blocks: a slot's texts at slot + 1 + 6 k (name, save date, save time, nation label,
    // nation, ruler label, ruler, date label, campaign date); the latest mark 55.
    static constexpr int32_t TEXT_LATEST = 55;
    static constexpr int32_t FIRST_FRAME_X = 178;
    static constexpr int32_t FIRST_FRAME_Y = 92;

    explicit CDDModeCLoad(CDDInterModeData* pRecord);
    ~CDDModeCLoad() override;

    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;

    // Shows the mark on the slot whose description was written last (hidden when none is).
    void MarkLatestSlot();
    // Deletes both files of the slot and shows it empty.
    void DeleteSlot(int32_t nSlot);
    bool IsSlotChoosable(int32_t nSlot) const;

    int32_t m_nProfile = 1;
    std::array<BYTE, CSaveSlotFiles::SLOT_COUNT> m_abSlotEmpty{1, 1, 1, 1, 1};
    CDDCmdBtn* m_pLoadButton = nullptr;
    CDDCmdBtn* m_pBackButton = nullptr;
    int32_t m_nSelectedSlot = -1;
    // The slot the mark stands on, -1 for none.
    int32_t m_nLatestSlot = -1;

private:
    void BuildSlot(int32_t nSlot);
    void PaintSlot(int32_t nSlot, const CSaveSlotFiles::SSlot& slot);
    void PaintPictures(int32_t nSlot, const CSavedGameSlotInfo& info);
    void SetText(int32_t nID, const char16_t* pText, const char* pTag, int32_t nFont, const CPoint2i& at);
    void BuildButtons();
    void EnableButtons();
    void OnButtonUp(const CPoint2i& point);
    void LoadChosenSlot();
    std::array<CSaveSlotFiles::ESlotState, CSaveSlotFiles::SLOT_COUNT> m_aStates{};
};
