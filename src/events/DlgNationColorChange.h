// A nation took a new colour: its name, castles and people, and its banner on the new colour.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CNation;

class CDlgNationColorChange : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 43;
    static constexpr int32_t TEXT_NAME = 5;
    static constexpr int32_t TEXT_CASTLES = 7;
    static constexpr int32_t TEXT_POPULATION = 6;
    static constexpr int32_t BACKING_ID = 0;

    explicit CDlgNationColorChange(CNation* pNation);

    CNation* m_pNation = nullptr;

private:
    void BuildContents();
};
