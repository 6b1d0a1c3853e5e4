// The preparation screen of the Cirn, Bexa and Dolv editions. This first build of it lays out what
// the shared screen needs to deploy and to start the battle: the background, the map preview with
// the formation's division slots and unit dots, the roster of the player's generals (his
// commander and his followers), dropping a dragged general into a slot, the on-map handles of a
// division (right click on its slot), and the OK, leave and automatic deployment buttons.
#pragma once

#include "preparation/DDModeTctc.h"

class CDDModeTctcBexa : public CDDModeTctc
{
public:
    // Sprite ids of this layout (the base's ids are in DDModeTctc.h).
    static constexpr int32_t SPRITE_OK = 2;
    static constexpr int32_t SPRITE_LEAVE = 3;
    static constexpr int32_t SPRITE_FIRST_ROSTER = 40;
    static constexpr int32_t SPRITE_FIRST_SLOT_ICON = 200;
    static constexpr int32_t SPRITE_FIRST_DOT = 1000;
    // Where the map preview stands.
    static constexpr int32_t PREVIEW_X = 256;
    static constexpr int32_t PREVIEW_Y = 52;

    explicit CDDModeTctcBexa(CDDInterModeData* pRecord);
    ~CDDModeTctcBexa() override;

    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    CPoint2i GetGeneralEntryPosition(int32_t nEntry) override;
    void CreateDivisionSlots() override;
    void CreateInterface() override;
    void CreateScene() override;
    void LoadArmySetup() override;
    void OpenPersonalInfo(CPerson* pPerson) override;
    std::u16string GetFormationDescription(int32_t nFormationID) override;
    void UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool bFlag) override;
    CPoint2i ComputeDeploymentPosition(const CPoint2i& ptMouse, bool* pbFlag) override;
    CPoint2i GetDivisionPosition(int32_t nSlot) override;

    // The dragged general goes into the slot under the point when the rules let him, else back to
    // the roster; true when he was placed.
    bool DropGeneral(const CPoint2i& ptMouse);
    // Whether a general may be placed in the slot now.
    bool CanDropInSlot(int32_t nSlot) const;

private:
    // The army the local human player commands (the first human one, else slot 0).
    int32_t FindOwnArmy() const;
    // The formation the screen opens with: the map's prescribed one, else the first of the set.
    int32_t ChooseStartFormation() const;
    void CreateRosterEntry(int32_t nEntry);
    void PlaceDetachmentIcon(int32_t nSlot);
};
