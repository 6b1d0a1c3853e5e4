// A computer nation broke its treaties with the player: its flag and name, and a line for each
// kind of treaty it broke (military, political, trade).
#pragma once

#include "dialogs/DDDlgClickableImage.h"
#include "foundation/IntList.h"

class CNation;

class CDlgBreakTreaty : public CDDDlgClickableImage
{
public:
    static constexpr int32_t FIRST_KIND_TEXT = 2;

    CDlgBreakTreaty(CNation* pNation, const CIntList& kinds);

    CIntList m_BrokenTreatyKinds;
    CNation* m_pNation = nullptr;
};
