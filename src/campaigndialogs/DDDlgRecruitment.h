// Recruiting with gold: the player picks one of five division types and, on a slider, the number
// of soldiers a general leads; every soldier costs gold by type and civilization, the soldiers he
// gives up are refunded, and what cannot be paid is refused. OK writes the type and count into the
// person and the balance back to the caller's gold; Cancel leaves the person as he was.
#pragma once

#include "campaigndialogs/RecruitmentGold.h"
#include "ui/DDDialog.h"

class CPerson;

class CDDDlgRecruitment : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 36;
    static constexpr int32_t ID_OK = 0;
    static constexpr int32_t ID_CANCEL = 1;
    static constexpr int32_t FIRST_TYPE_BUTTON = 2;
    static constexpr int32_t TYPE_BUTTONS = 5;
    static constexpr int32_t SPRITE_BAR = 8;
    static constexpr int32_t SPRITE_KNOB = 11;
    static constexpr int32_t TEXT_COUNT = 17;
    static constexpr int32_t TEXT_GOLD = 21;
    static constexpr int32_t FIRST_COST_TEXT = 25;

    // The gold mode: the person's type and count to start from, the caller's gold (may be null: no
    // gold), the civilization of the prices, and whether Cancel still charges the soldiers he holds.
    CDDDlgRecruitment(const char* pBackground, const CPoint2i& position, const CPoint2i& ptOk, const CPoint2i& ptCancel,
                      CPerson* pPerson, int32_t* pGold, int32_t nCivilization, bool bChargeOnCancel);

    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The division type of a type button (1 for any other id).
    static int32_t GetDivTypeOfButton(int32_t nID);
    const CRecruitmentGold& GetGold() const { return m_Gold; }
    bool m_bResult = false;

private:
    void BuildDialog(const char* pBackground, const CPoint2i& ptOk, const CPoint2i& ptCancel);
    void BuildTypeButtons();
    void PlaceSliderKnob();
    void HighlightDivTypeButton();
    void ShowValues();
    void DragKnob(const CPoint2i& point);
    void Leave(bool bOk);

    CPerson* m_pPerson = nullptr;
    int32_t* m_pGold = nullptr;
    int32_t m_nCivilization = 0;
    bool m_bChargeOnCancel = false;
    bool m_bDragging = false;
    CRecruitmentGold m_Gold;
};
