// Recruiting with gold: the player picks one of five division types and, on a slider, the number
// of soldiers a general leads; every soldier costs gold by type and civilization, the soldiers he
// gives up are refunded, and what cannot be paid is refused. OK writes the type and count into the
// person and the balance back to the caller's gold; Cancel leaves the person as he was.
#pragma once

#include "campaigndialogs/RecruitmentGold.h"
#include "campaigndialogs/RecruitmentStock.h"
#include "ui/DDDialog.h"

#include <optional>

class CCastle;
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

    // The stock mode: the soldiers come from the castle's stock and go back to it; OK writes the
    // stock into the castle.
    CDDDlgRecruitment(const char* pBackground, const CPoint2i& position, const CPoint2i& ptOk, const CPoint2i& ptCancel,
                      CPerson* pPerson, CCastle* pCastle);

    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The division type of a type button (1 for any other id).
    static int32_t GetDivTypeOfButton(int32_t nID);
    const CRecruitmentGold& GetGold() const { return m_Gold; }
    // The stock model in the stock mode, null in the gold mode.
    const CRecruitmentStock* GetStock() const { return m_Stock ? &*m_Stock : nullptr; }
    int32_t GetType() const { return m_Stock ? m_Stock->GetType() : m_Gold.GetType(); }
    int32_t GetCount() const { return m_Stock ? m_Stock->GetCount() : m_Gold.GetCount(); }
    bool m_bResult = false;

private:
    void BuildDialog(const char* pBackground, const CPoint2i& ptOk, const CPoint2i& ptCancel);
    void BuildTypeButtons();
    // Moves the answer buttons apart when their pictures are wider than their places allow.
    static void SeparateAnswerButtons(CDDSprite* pOk, CDDSprite* pCancel, int32_t nSheetRight);
    // Stock mode: a type button is usable when the castle allows the type and keeps soldiers of
    // it, and none while the general's army is on the move.
    void EnableStockButtons();
    bool IsArmyBusy() const;
    // Another division type: from the castle's stock, or bought with the general's gold (the
    // difference in price charged or refunded; nothing changes when the gold cannot pay it).
    void SwitchType(int32_t nType);
    void SwitchDivTypeWithGold(int32_t nType);
    void ShowSwitchedType();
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
    CCastle* m_pCastle = nullptr;
    std::optional<CRecruitmentStock> m_Stock;
    CPoint2i m_ptSlider = CPoint2i(110, 110);
};
