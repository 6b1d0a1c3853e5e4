// Where the question before an engagement puts each army's panel: the flagged editions lay a
// side's armies at one place, the edition without a flag stacks them down the side.
#include "campaigndialogs/DDDlgWrldCommandBttle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

namespace
{
struct SCommandPanelCase
{
    DWORD dwEdition;
    bool bPlayersSide;
    int32_t nIndex;
    CPoint2i expected;
};

struct CommandBattlePanelsTest : ::testing::Test
{
    void TearDown() override { g_dwEditionFlags = m_dwSaved; }
    DWORD m_dwSaved = g_dwEditionFlags;
};
} // namespace

TEST_F(CommandBattlePanelsTest, EachArmyStandsWhereItsEditionPutsItsSide)
{
    const DWORD dwPlain = g_dwEditionFlags & ~(EDITION_MASK_ROOTED | EDITION_FLAG_TEXT_VARIANTS);
    const SCommandPanelCase cases[] = {
        {EDITION_FLAG_CIRN, true, 0, {43, 149}},
        {EDITION_FLAG_CIRN, true, 2, {43, 149}},
        {EDITION_FLAG_YARV, false, 1, {332, 149}},
        {0, true, 0, {60, 90}},
        {0, true, 2, {60, 270}},
        {0, false, 1, {340, 180}},
        {EDITION_FLAG_TEXT_VARIANTS, false, 0, {320, 90}},
    };
    for (const SCommandPanelCase& c : cases)
    {
        g_dwEditionFlags = dwPlain | c.dwEdition;
        EXPECT_EQ(CDDDlgWrldCommandBttleJusk::GetPanelAnchor(c.bPlayersSide, c.nIndex), c.expected)
            << std::hex << c.dwEdition << " " << c.bPlayersSide << " " << c.nIndex;
    }
}
