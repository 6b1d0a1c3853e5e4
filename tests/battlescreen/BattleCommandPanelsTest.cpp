// The command panels' buttons per edition: ids, places and groups.
#include "battle/BattleCommandPanels.h"
#include "foundation/Edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace BTTL3D;

namespace
{
const SPanelButton* Find(const std::vector<SPanelButton>& buttons, int32_t nID)
{
    auto it = std::find_if(buttons.begin(), buttons.end(), [nID](const SPanelButton& b) { return b.nID == nID; });
    return it == buttons.end() ? nullptr : &*it;
}
std::set<int32_t> Ids(const std::vector<SPanelButton>& buttons)
{
    std::set<int32_t> ids;
    for (const SPanelButton& b : buttons)
        ids.insert(b.nID);
    return ids;
}
} // namespace

TEST(BattleCommandPanelsTest, TheFlagWordChoosesTheBuildersCirnFirst)
{
    EXPECT_EQ(GetPanelFamily(EDITION_FLAG_CIRN | EDITION_FLAG_BEXA), PANEL_FAMILY_CIRN);
    EXPECT_EQ(GetPanelFamily(EDITION_FLAG_BEXA), PANEL_FAMILY_BEXA);
    EXPECT_EQ(GetPanelFamily(EDITION_FLAG_DOLV), PANEL_FAMILY_CIRN);
    EXPECT_EQ(GetPanelFamily(EDITION_FLAG_YARV), PANEL_FAMILY_YARV);
    EXPECT_EQ(GetPanelFamily(0), PANEL_FAMILY_ICONS);
    // The Dolv edition alone lays its division panel out as B, at the bottom right.
    EXPECT_TRUE(IsBasicPanelLayout(EDITION_FLAG_DOLV));
    EXPECT_FALSE(IsBasicPanelLayout(EDITION_FLAG_CIRN));
    EXPECT_EQ(GetPanelOrigin(EDITION_FLAG_DOLV, 1024), CPoint2i(896, 644));
    EXPECT_EQ(GetPanelOrigin(EDITION_FLAG_CIRN, 1024), CPoint2i(645, 6));
    EXPECT_EQ(GetPanelOrigin(EDITION_FLAG_YARV, 1280), CPoint2i(901, 6));
}

TEST(BattleCommandPanelsTest, EachEditionHasItsButtonsPlacesAndGroups)
{
    // The labelled army panel has no retreat; the icons have no menu and help.
    const std::vector<SPanelButton> cirnArmy = GetArmyPanelButtons(PANEL_FAMILY_CIRN);
    EXPECT_EQ(Ids(cirnArmy), (std::set<int32_t>{5, 6, 7, 8, 9, 11, 12, 14, 15}));
    EXPECT_EQ(Ids(GetArmyPanelButtons(PANEL_FAMILY_ICONS)), (std::set<int32_t>{5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_NE(Find(cirnArmy, 7), nullptr);
    EXPECT_EQ(Find(cirnArmy, 7)->offset, CPoint2i(0, 11));
    EXPECT_EQ(Find(cirnArmy, 7)->strTag, "LOCALTEXT_Bexa_BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_LEFT");
    EXPECT_EQ(Find(cirnArmy, 15)->nImageSetID, PANEL_MENU_SET_ID);
    // The Bexa layout has buttons left of the origin.
    const std::vector<SPanelButton> bexaArmy = GetArmyPanelButtons(PANEL_FAMILY_BEXA);
    EXPECT_EQ(Find(bexaArmy, 7)->offset, CPoint2i(-5, 23));
    EXPECT_EQ(GetArmyPanelButtons(PANEL_FAMILY_YARV)[0].strTag,
              "LOCALTEXT_Yarv_BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_FORWARD");

    // Division panel: three stances in group 0, nine orders in group 1; layout B moves them.
    const std::vector<SPanelButton> cirnDiv = GetDivisionPanelButtons(PANEL_FAMILY_CIRN, false);
    EXPECT_EQ(cirnDiv.size(), 12u);
    EXPECT_EQ(std::count_if(cirnDiv.begin(), cirnDiv.end(), [](const SPanelButton& b) { return b.nGroup == 0; }), 3);
    EXPECT_EQ(std::count_if(cirnDiv.begin(), cirnDiv.end(), [](const SPanelButton& b) { return b.nGroup == 1; }), 9);
    EXPECT_EQ(Find(cirnDiv, 129)->offset, CPoint2i(121, 66));
    EXPECT_EQ(Find(GetDivisionPanelButtons(PANEL_FAMILY_CIRN, true), 129)->offset, CPoint2i(121, 88));
    EXPECT_EQ(Find(GetDivisionPanelButtons(PANEL_FAMILY_BEXA, false), 129)->offset, CPoint2i(124, 46));
    // Only the Cirn builders take layout B.
    EXPECT_EQ(Find(GetDivisionPanelButtons(PANEL_FAMILY_YARV, true), 129)->offset, CPoint2i(121, 66));
    const std::vector<SPanelButton> icons = GetDivisionPanelButtons(PANEL_FAMILY_ICONS, true);
    EXPECT_EQ(Ids(icons), (std::set<int32_t>{123, 124, 125, 126, 127, 128, 129, 131}));
    EXPECT_EQ(Find(icons, 126)->nImageSetID, 249);
}
