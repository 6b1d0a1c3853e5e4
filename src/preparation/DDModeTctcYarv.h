// The preparation screen of the Yarv edition: the rules, the dialogs and the strip of the Cirn
// screen in another layout. The battle map's picture stands lower and further left, every
// detachment place is always shown (the drop rules refuse a forbidden one), there is no weather
// report, time of day, sorting or tip bar: a status line in the top-left corner names whatever
// lies under the mouse instead. The portraits' decorations are numbered by the general's record,
// and carry no health or fatigue bar.
#pragma once

#include "preparation/DDModeTctcBexa.h"

class CDDModeTctcYarv : public CDDModeTctcBexa
{
public:
    static constexpr int32_t SPRITE_BEHAVIOUR_BUTTON = 555485;
    static constexpr int32_t SPRITE_HELP_BUTTON = 555486;
    static constexpr int32_t SPRITE_FIRST_COVER = 555384;
    static constexpr int32_t TEXT_STATUS_LINE = 14;
    static constexpr int32_t TEXT_HELP_BUTTON_LABEL = 20;
    static inline const CPoint2i STATUS_LINE_AT = CPoint2i(10, 10);
    // The slot icons' pictures: five ids below the first layout's.
    static constexpr int32_t SLOT_PICTURE_SHIFT = -5;
    static constexpr int32_t SET_STANDARD_AGGRESSIVE_HERE = SET_STANDARD_AGGRESSIVE + SLOT_PICTURE_SHIFT;
    static constexpr int32_t SET_PORTRAIT_COVER = 2140;
    static constexpr int32_t SET_HELP_PLATE = 2158;
    // The decorations of general record i are these plus i.
    static constexpr int32_t STARS_BASE = 154192;
    static constexpr int32_t RULER_BASE = 254225;
    static constexpr int32_t STRENGTH_BASE = 455377;
    static constexpr int32_t UNIT_TYPE_BASE = 54132;
    static const SLayout YARV_LAYOUT;

    explicit CDDModeTctcYarv(CDDInterModeData* pRecord);
    ~CDDModeTctcYarv() override;

    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void CreateScene() override;
    void CreateDivisionSlots() override;
    CPoint2i GetGeneralEntryPosition(int32_t nEntry) override;
    void SelectArmyFormation(int32_t nFormationID) override;
    void UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool bFlag) override;
    // The opponent's generals show their person card in a network game, the pop-up otherwise.
    void OpenPersonalInfo(CPerson* pPerson) override;

    // The status line's text for the element under the point (DDModeTctcYarvStatusLine.cpp).
    void UpdateStatusLine(const CPoint2i& ptMouse);
    // The tag the status line shows for the sprite; null to empty the line, "" to keep it.
    const char* GetStatusTag(const CDDSprite& sprite, const CPoint2i& ptMouse) const;
    std::u16string GetStatusLine() const;

private:
    // The detachments take the aggressive picture (strikes) and the defending one (delays).
    void SetDetachmentIcons();
    void AddPortraitCovers();
};
