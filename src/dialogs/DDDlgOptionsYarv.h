// The options dialog of the Yarv edition: the Bexa-family dialog with its own layout, the Yarv
// texts, no sound page controls, six video boxes and the two gameplay sliders.
#pragma once

#include "dialogs/DDDlgOptionsBexa.h"

class CDDDlgOptionsYarv : public CDDDlgOptionsBexa
{
public:
    CDDDlgOptionsYarv(bool bFromMainMenu, int32_t nOwnerMode)
        : CDDDlgOptionsBexa(bFromMainMenu, nOwnerMode, SOptionsLayout::Yarv())
    {
    }
};
