// The question before an engagement of the player's armies: does he command the battle himself?
// It shows both sides, for each army its nation and flag, its marshal with his portrait, its
// soldiers, the marshal's leadership, its morale and its overall strength; on his own side the
// player may click another army's flag (his own or an ally's) to have it lead. The world map opens
// it (kind 8) and reads the answer when it closes.
#pragma once

#include "campaign/WorldArmyList.h"
#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldBattleHooks.h"

#include <string>

class CCastle;
class CNation;
class CWorldArmy;

class CDDDlgWrldCommandBttle : public CDDDlgConfirm, public CWrldCommandBattleAnswer
{
public:
    static constexpr int32_t DIALOG_KIND = 8;

    // The confirmation on the engagement's background, its message by text index, then the two
    // empty army lists.
    CDDDlgWrldCommandBttle(const CPoint2i& position, CNation* pPlayerNation, const CWorldArmyList* pFirstArmies,
                           const CWorldArmyList* pSecondArmies, int32_t nMessageTextID, CCastle* pCastle,
                           int32_t nCommanderID, int32_t nButtonStyle, int32_t nFlag);
    ~CDDDlgWrldCommandBttle() override;

    // One army's panel at the anchor.
    virtual void BuildSidesPanel(CWorldArmy* pArmy, const CPoint2i& anchor) = 0;

    bool PlayerCommands() const override { return m_bYes != 0; }
    int32_t GetSelectedArmyID() const override { return m_nSelectedArmyID; }

    int32_t m_nSelectedArmyID = -1;
    CWorldArmyList m_FirstArmies;
    CWorldArmyList m_SecondArmies;
};

class CDDDlgWrldCommandBttleJusk : public CDDDlgWrldCommandBttle
{
public:
    static constexpr int32_t INFO_BOX_SET = 51529;
    static constexpr int32_t INFO_BOX_SPRITE = 53011;
    static constexpr int32_t FLAG_BACKGROUND_SET_FIRST = 8;
    static constexpr int32_t NATION_COLOURS = 18;
    // Ids by the army's id a and its commander's person id c.
    static constexpr int32_t FLAG_SET_BASE = 27;      // a + 27
    static constexpr int32_t FLAG_SPRITE_BASE = 1509; // a + 1509, up to 3009
    static constexpr int32_t FLAG_SPRITE_LAST = 3009;
    static constexpr int32_t FLAG_BACKGROUND_SPRITE_BASE = 8; // a + 8
    static constexpr int32_t PORTRAIT_SET_BASE = 1528;        // c + 1528
    static constexpr int32_t PORTRAIT_SPRITE_BASE = 3010;     // c + 3010
    static constexpr int32_t TEXT_NATION_LABEL = 15021, TEXT_NATION_NAME = 16522;
    static constexpr int32_t TEXT_MARSHAL_LABEL = 10, TEXT_MARSHAL_NAME = 1511;
    static constexpr int32_t TEXT_UNITS_LABEL = 3012, TEXT_UNITS = 4513;
    static constexpr int32_t TEXT_LEADERSHIP_LABEL = 6014, TEXT_LEADERSHIP = 7515;
    static constexpr int32_t TEXT_MORALE_LABEL = 9016, TEXT_MORALE = 10517;
    static constexpr int32_t TEXT_STRENGTH_LABEL = 12018, TEXT_STRENGTH = 13519;

    CDDDlgWrldCommandBttleJusk(const CPoint2i& position, CNation* pPlayerNation, const CWorldArmyList* pFirstArmies,
                               const CWorldArmyList* pSecondArmies, int32_t nMessageTextID, CCastle* pCastle,
                               int32_t nCommanderID, int32_t nButtonStyle, int32_t nFlag);

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void BuildSidesPanel(CWorldArmy* pArmy, const CPoint2i& anchor) override;
    int32_t GetCommanderID() const override { return m_nCommanderID; }

    // The player's side: the first list when its first army is his nation's or a friend's.
    const CWorldArmyList& GetPlayerSide() const;
    const CWorldArmyList& GetOtherSide() const;
    // The army of either list whose flag (or flag background) the sprite is; null for another
    // sprite.
    CWorldArmy* FindArmyOfSprite(int32_t nSpriteID) const;
    // The army leads the player's side when it is his own or a friend's: its flag shows it.
    bool SelectArmy(CWorldArmy& army);
    // Where army i (from 0) of a side stands: at one anchor per side in the flagged editions,
    // stacked down the side in the edition without a flag.
    static CPoint2i GetPanelAnchor(bool bPlayersSide, int32_t nIndex);
    // The nation's name as the texts give it, else as it stands.
    static std::u16string GetNationNameText(const CNation& nation);

    int32_t m_nCommanderID = 0;
    CNation* m_pPlayerNation = nullptr;
    CCastle* m_pCastle = nullptr;

private:
    bool IsPlayersSide(const CWorldArmy& army) const;
    void ShowSelection(int32_t nArmyID, int32_t nCell);
    void AddLabel(int32_t nID, const char* pTag, const CPoint2i& point);
    void AddValue(int32_t nID, int32_t nValue, const CPoint2i& point);
    void AddText(int32_t nID, const WCHAR* pText, const CPoint2i& point);
};
