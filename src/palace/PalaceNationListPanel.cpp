// The nations tab's panel beside the person list: the diplomacy tab's messenger panel without the
// messenger's part. It holds the row of nation flags and the chosen nation's castles; the person
// list, the armies, the action buttons and OK belong to the diplomacy tab alone. Every tab that
// can follow the nations tab hides this panel when it is entered.
#include "palace/DDDlgPalace.h"

#include "ui/TextBlock.h"

void CDDDlgPalace::ShowNationListPanel(bool bShow, bool bToggle)
{
    if (CDDSprite* pPanel = GetSprite(MESSENGER_PANEL_SPRITE))
        pPanel->SetVisible(bShow);
    ShowNationFlagRow(bShow);
    // With the toggle the map's relations overlay follows the chosen nation while it is pressed.
    if (bShow && bToggle)
        ShowMapOverlays(true, true);
    UpdateNationCastleRows(bShow);
    if (bShow)
        return;
    // The choice itself stays: a refresh of the tab shows the same nation again.
    for (const int32_t nID : {TARGET_KIND_TEXT, TARGET_NAME_TEXT})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(false);
    UpdateMapHighlight(false);
}
