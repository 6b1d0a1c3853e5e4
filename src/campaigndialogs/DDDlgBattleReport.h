// The report the world map shows after an engagement of the player's nation: who won, each side's
// soldiers at the beginning and the end, and for the leading army of each side its nation, its
// marshal, its soldiers before the battle and its losses. Passive: built whole, it closes on a left
// click or Esc, and the world map then reads its lists and values to finish the engagement.
#pragma once

#include "campaign/WorldArmyList.h"
#include "foundation/UIntMap.h"
#include "ui/DDDialog.h"

class CNation;

class CWorldArmy;

class CDDDlgBattleReport : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 3;
    // A close on a left click or Esc.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    // Adds one army's summary at the position (relative to the dialog); nothing for a null army.
    virtual void AddArmySummary(CWorldArmy* pArmy, const CPoint2i& position) = 0;
    // True when an army of the same id stands on the winning side.
    virtual bool ContainsArmy(const CWorldArmy* pArmy) const = 0;

    bool m_bOwnSideWon = false;
    int32_t m_nBattleType = 0;
    int32_t m_nPersonID = -1;
    int32_t m_nCastleID = -1;
    CWorldArmyList m_lstOwnArmies;
    CWorldArmyList m_lstOtherArmies;
    CWorldArmy* m_pFirstOwnArmy = nullptr;
    CUIntMap m_mapLosses;

protected:
    CDDDlgBattleReport(const CPoint2i& position, const char* pBackground);
};

// What the world map hands in: the sides' armies (sorted by strength), the losses of each army by
// its id, and the four strength totals.
struct SBattleReportInput
{
    bool bOwnSideWon = false;
    double dOwnFactor = 0.0;
    double dOtherFactor = 0.0;
    CWorldArmy* pFirstOwnArmy = nullptr;
    const CWorldArmyList* pOwnArmies = nullptr;
    const CWorldArmyList* pOtherArmies = nullptr;
    const CUIntMap* pLosses = nullptr;
    int32_t nBattleType = 0;
    int32_t nCastleID = -1;
    int32_t nPersonID = -1;
    int32_t nOwnBefore = 0;
    int32_t nOtherBefore = 0;
    int32_t nOwnAfter = 0;
    int32_t nOtherAfter = 0;
    int32_t nBackgroundFileID = 0;
};

class CDDDlgBattleReportJusk : public CDDDlgBattleReport
{
public:
    static constexpr int32_t TEXT_TITLE = 13021;
    static constexpr int32_t TEXT_DEFEAT_LABEL = 13022;
    static constexpr int32_t TEXT_OWN_BEFORE = 13015;
    static constexpr int32_t TEXT_OTHER_BEFORE = 13016;
    static constexpr int32_t TEXT_OWN_AFTER = 13019;
    static constexpr int32_t TEXT_OTHER_AFTER = 13020;
    static constexpr int32_t SPRITE_PANEL = 53015;
    // The army kind whose defeat the report tells without title and panel.
    static constexpr int32_t KIND_WITHOUT_TITLE = 2;
    // The ids of summary n (0 = the first added) start here, SUMMARY_STRIDE apart: an allocator per
    // dialog, so that no army or person id meets another sprite's id.
    static constexpr int32_t SUMMARY_FIRST_ID = 20000;
    static constexpr int32_t SUMMARY_STRIDE = 20;
    enum ESummaryPart
    {
        PART_FLAG_BACK,
        PART_NATION_LABEL,
        PART_NATION_NAME,
        PART_MARSHAL_LABEL,
        PART_MARSHAL_NAME,
        PART_MARSHAL_PORTRAIT,
        PART_TOTAL_LABEL,
        PART_TOTAL,
        PART_KILLED_LABEL,
        PART_KILLED,
        PART_FLAG,
    };

    CDDDlgBattleReportJusk(const CPoint2i& position, const SBattleReportInput& input);

    HRESULT Init() override;
    void AddArmySummary(CWorldArmy* pArmy, const CPoint2i& position) override;
    bool ContainsArmy(const CWorldArmy* pArmy) const override;

    // The id of a part of summary n.
    static int32_t GetSummaryID(int32_t nSummary, ESummaryPart ePart)
    {
        return SUMMARY_FIRST_ID + nSummary * SUMMARY_STRIDE + ePart;
    }
    // The soldiers an army lost (0 when the map does not name it).
    int32_t GetLosses(const CWorldArmy& army) const;
    int32_t GetSummaryCount() const { return m_nSummaries; }

    double m_dOwnFactor = 0.0;
    double m_dOtherFactor = 0.0;
    int32_t m_nOwnStrengthBefore = 0;
    int32_t m_nOtherStrengthBefore = 0;
    int32_t m_nOwnStrengthAfter = 0;
    int32_t m_nOtherStrengthAfter = 0;

private:
    void AddTitleAndPanel();
    void AddStrengthRows();
    void AddNumber(int32_t nID, int32_t nValue, const CPoint2i& point);
    void AddLabel(int32_t nID, const char* pTag, const CPoint2i& point);
    // The nation's flag over its coloured ground, its picture an image set of the same id.
    void AddFlag(const CNation* pNation, int32_t nID, const CPoint2i& position);

    int32_t m_nSummaries = 0;
};
