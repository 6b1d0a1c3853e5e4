// One special item on a plain picture: its icon, its name and its whole description. The list of
// items won in a battle opens it for the item clicked.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CSpecialItem;

class CDlgSpecialItemInfo : public CDDDlgClickableImage
{
public:
    static constexpr int32_t ICON_ID = 0;
    static constexpr int32_t TEXT_NAME = 0;
    static constexpr int32_t TEXT_DESCRIPTION = 1;

    explicit CDlgSpecialItemInfo(CSpecialItem* pItem);
    HRESULT Init() override;

    CSpecialItem* m_pSpecialItem = nullptr;

private:
    void BuildContents();
};
