// The command panels' buttons per edition, apart from any window: the army order panel (orders
// to the player's whole army) and the division order panel (orders and stances for the selected
// divisions). Labelled editions use roll-over buttons with a text; the edition without a flag uses
// icon buttons with a tool tip.
#pragma once

#include "foundation/Edition.h"
#include "foundation/Point2i.h"

#include <string>
#include <vector>

namespace BTTL3D
{
// Image sets of the labelled panels: the order buttons, the stances, the menu and help.
constexpr int32_t PANEL_ORDER_SET_ID = 851;
constexpr int32_t PANEL_STANCE_SET_ID = 852;
constexpr int32_t PANEL_MENU_SET_ID = 853;
constexpr int32_t PANEL_NO_GROUP = -1;
constexpr int32_t PANEL_STANCE_GROUP = 0;
constexpr int32_t PANEL_ORDER_GROUP = 1;
constexpr int32_t PANEL_MENU_BUTTON = 15;
constexpr int32_t PANEL_HELP_BUTTON = 14;
// The tool tips of the icon panels stand here on the screen.
const CPoint2i PANEL_TOOLTIP_POINT(28, 744);

struct SPanelButton
{
    int32_t nID = 0;
    // Labelled: the label's text tag; icon: the tool tip's.
    std::string strTag;
    CPoint2i offset;
    int32_t nLabelID = -1;
    int32_t nGroup = PANEL_NO_GROUP;
    // Labelled: the image set; icon: its own set and picture (a path under the edition folder).
    int32_t nImageSetID = PANEL_ORDER_SET_ID;
    const char* pImage = nullptr;
};

// The panels' builder families.
enum EPanelFamily : int32_t
{
    PANEL_FAMILY_YARV,
    PANEL_FAMILY_BEXA,
    PANEL_FAMILY_CIRN,
    PANEL_FAMILY_ICONS,
};
// The family of the flag word: Cirn first, then Bexa, then Dolv (the Cirn family), then Yarv,
// else the icons.
EPanelFamily GetPanelFamily(DWORD dwEditionFlags);
// The panels' origin on a display of the width.
CPoint2i GetPanelOrigin(DWORD dwEditionFlags, int32_t nDisplayWidth);
// Layout B of the labelled division panel: none of the Yarv, Bexa and Cirn flags.
bool IsBasicPanelLayout(DWORD dwEditionFlags);
// The buttons in building order, offsets from the origin; the labelled army panel ends with the
// menu and help buttons.
std::vector<SPanelButton> GetArmyPanelButtons(EPanelFamily eFamily);
std::vector<SPanelButton> GetDivisionPanelButtons(EPanelFamily eFamily, bool bBasicLayout);
} // namespace BTTL3D
