// The preparation screen of the edition without a flag: the rules, the dialogs and the strip of the
// Cirn screen in another layout. The generals stand in two staggered rows along the top, the slots
// are plain rings (each division takes the formation's own first order), the lord stands in the
// headquarters from the start and alone may, the detachment places are always shown and refused by
// the drop rules, and there is no weather, time of day, sorting or help button. Leaving is not
// offered in a campaign battle or a mission.
#pragma once

#include "preparation/DDModeTctcBexa.h"

class CDDModeTctcJusk : public CDDModeTctcBexa
{
public:
    static const SLayout JUSK_LAYOUT;
    static constexpr int32_t GAME_TYPE_CAMPAIGN = 1;
    static constexpr int32_t GAME_TYPE_MISSION = 3;

    explicit CDDModeTctcJusk(CDDInterModeData* pRecord);
    ~CDDModeTctcJusk() override;

    void CreateDivisionSlots() override;
    CPoint2i GetGeneralEntryPosition(int32_t nEntry) override;
    // The person card, in every game.
    void OpenPersonalInfo(CPerson* pPerson) override { OpenPersonCard(pPerson); }
};
