// The formation source of the data tree: ranges of negative ids, parent chains paired by range,
// readiness shares, the twelve slots' values and battle conditions read into the set, the army
// formations' child lists filled; every line or set the battle AI could not use refused with its
// line number.
#include "FormationSource.h"

#include "divisions/FormationSet.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Two division formations and a three-step chain of battle formations for types -9 and -8.
const char* const GOOD_SOURCE =
    "div 1 \"Line\" line 100\n"
    "div 6 \"Wedge\" wedge 100\r\n"
    "# a comment\n"
    "army -9--8 \"Type %d\" line 450\n"
    "army 108-109 \"Opening %d\" line 450 size=2 parent=-8--9 units=000ff000\n"
    "cond 108-109 \"Close\" to=208-209 frontgap=2400 share01min=0.6\n"
    "army 208-209 \"Battle %d\" wedge 400 size=4 parent=108-109 ready=0.7\n"
    "    divs=6,1,1,1,1,1,1,6,1,1,1,6 orders=128,512,512,512,512,512,512,16,512,512,512,16\n"
    "\tengage=0,6,6,7,7,8,8,3,9,9,10,3 reach=1200\n";

// Feeds the text through a string stream, so a test needs no file on disk. On success the set
// holds the formations; on refusal the reason is left in error.
bool Read(const std::string& source, CFormationSet& set, std::string& error)
{
    std::istringstream in(source);
    return DT_ReadFormationSource(in, set, error);
}

// Gives the refusal's message, or the word "read" when the source was accepted. No expected
// fragment in the table below occurs in "read", so a source accepted by mistake fails its case.
std::string ErrorOf(const std::string& source)
{
    // A new set for each source, so ids made by one case can't clash with those of the next.
    CFormationSet set;
    std::string error;
    return Read(source, set, error) ? "read" : error;
}
} // namespace

TEST(FormationSourceTest, BattleFormationsReadWithTheirChainsSlotsAndConditions)
{
    CFormationSet set;
    std::string error;
    // Success here also covers the layout of the sample: a line ending in CR LF, a comment line,
    // and continuation lines indented by spaces or by a tab.
    ASSERT_TRUE(Read(GOOD_SOURCE, set, error)) << error;
    const CArmyFormationList& list = set.m_ArmyFormations;
    // Three army lines, each with a range of two ids, make six; the div lines don't count here.
    ASSERT_EQ(list.GetCount(), 6);

    const CArmyFormation* pRoot = list.GetFormation(-9);
    const CArmyFormation* pOpening = list.GetFormation(109);
    const CArmyFormation* pBattle = list.GetFormation(209);
    // The fatal assertion ends the test before a missing formation is dereferenced below.
    ASSERT_TRUE(pRoot && pOpening && pBattle);
    // The %d of a name is filled with each id of the range, sign included.
    EXPECT_STREQ(pRoot->GetName(), "Type -9");
    EXPECT_EQ(pOpening->m_nParentID, -9) << "a descending parent range pairs 108 with -8 and 109 with -9";
    EXPECT_EQ(list.GetFormation(108)->m_nParentID, -8);
    EXPECT_EQ(pBattle->m_nParentID, 109);
    // The type is the root of the parent chain: 209 leads to 109, and 109 to -9, which has no
    // parent.
    EXPECT_EQ(list.GetFormationType(pBattle), -9);
    EXPECT_EQ(pBattle->m_nSizeClass, 4);
    EXPECT_FLOAT_EQ(pBattle->m_fFactor, 0.7f);
    EXPECT_FLOAT_EQ(pOpening->m_fFactor, 1.0f) << "an army formation's own share when none is given";
    // The units mask is written in hexadecimal without a 0x prefix.
    EXPECT_EQ(pOpening->m_dwUnitTypeMask, 0x000ff000u);

    const int32_t anDivs[CArmyFormation::SLOT_COUNT] = {6, 1, 1, 1, 1, 1, 1, 6, 1, 1, 1, 6};
    const int32_t anEngage[CArmyFormation::SLOT_COUNT] = {0, 6, 6, 7, 7, 8, 8, 3, 9, 9, 10, 3};
    for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
    {
        EXPECT_EQ(pBattle->m_anSlotValueA[i], anDivs[i]) << i;
        EXPECT_EQ(pBattle->m_anSlotOrderFlags[i], i == 0 ? 128 : (i == 7 || i == 11) ? 16 : 512) << i;
        EXPECT_EQ(pBattle->m_anSlotValueC[i], anEngage[i]) << i;
        EXPECT_EQ(pBattle->m_anSlotValueD[i], 1200) << "one value stands for all twelve slots";
        EXPECT_EQ(pBattle->m_abySlotDivision[i], i);
        EXPECT_EQ(pRoot->m_anSlotValueA[i], 1) << "slots left out keep the formation's defaults";
        EXPECT_EQ(pRoot->m_anSlotOrderFlags[i], 512);
    }

    // Each formation lists the one derived from it; the battle formations have none.
    int32_t nChild = 0;
    // The source never writes child lists; they follow from the parent options. Only 109 names -9
    // as its parent, so 109 is the entry at position 1.
    ASSERT_TRUE(pRoot->m_ChildIDs.GetAt(1, nChild));
    EXPECT_EQ(nChild, 109);
    ASSERT_TRUE(pOpening->m_ChildIDs.GetAt(1, nChild));
    EXPECT_EQ(nChild, 209);
    EXPECT_TRUE(pBattle->m_ChildIDs.IsEmpty());

    // The cond line covers 108 and 109, and its targets pair up in step, so 109 gets one
    // condition, leading to 209.
    ASSERT_EQ(pOpening->m_BattleConditions.GetCount(), 1);
    const CBattleConditionFormation& condition = **pOpening->m_BattleConditions.begin();
    EXPECT_EQ(condition.m_nTargetFormationID, 209);
    EXPECT_EQ(condition.m_nSourceFormationID, 109);
    EXPECT_EQ(condition.m_nMaxValueG, 2400);
    EXPECT_FLOAT_EQ(condition.m_fMinRatioA, 0.6f);
    EXPECT_EQ(condition.m_nMaxDistance, -1) << "limits left out stay off";
    EXPECT_EQ(condition.m_nID, 1);
}

TEST(FormationSourceTest, RefusesWhatTheBattleAICouldNotUseAndNamesTheLine)
{
    const std::string divs = "div 1 \"Line\" line 100\n";
    const struct
    {
        std::string source;
        // Matched anywhere in the message, so only cases that spell out "line N" check the number.
        std::string expected; // a part of the error
    } cases[] = {
        {"army 1x \"A\" line 100\n", "line 1: bad ids"},
        {"army 1-1001 \"A\" line 100\n", "bad ids"},
        {"army 100001 \"A\" line 100\n", "bad ids"},
        {"army 1 A line 100\n", "double quotes"},
        {"army 1 \"A\" ring 100\n", "unknown shape"},
        {"army 1 \"A\" line 0\n", "bad spacing"},
        {"army 1 \"A\" line 100 size=5\n", "size"},
        {"army 1 \"A\" line 100 speed=3\n", "unknown option"},
        {"army 1 \"A\" line 100 ready=0\n", "ready"},
        {"army 1 \"A\" line 100 ready=1.5\n", "ready"},
        {"army 1 \"A\" line 100 orders=3\n", "orders"},
        {"army 1 \"A\" line 100 engage=11\n", "engage"},
        {"army 1 \"A\" line 100 reach=-2\n", "reach"},
        {"army 1 \"A\" line 100 divs=1,1,1\n", "divs"},
        {"div 1 \"A\" line 100 ready=0.5\n", "unknown option ready for a div"},
        {"army 1-3 \"A\" line 100 size=2 parent=4-5\n", "parent"},
        {"troop 1 \"A\" line 100\n", "unknown kind"},
        {"  size=2\n", "line 1: a continuation"},
        {"# a comment\narmy 1 \"A\" line 100\n  divs=1\n  reach=-1,900\n", "line 2: bad value of reach"},
        {divs + "army 1 \"A\" line 100\narmy 1 \"B\" line 100\n", "made twice"},
        {divs + "army 1 \"A\" line 100 size=2 parent=7\n", "parent 7 is not in the set"},
        {divs + "army 1 \"A\" line 100 parent=2\narmy 2 \"B\" line 100\n", "size class 0"},
        {divs + "army 1 \"A\" line 100 size=3\n", "size class 0"},
        {divs + "army 1 \"A\" line 100 size=2 parent=2\narmy 2 \"B\" line 100 size=2 parent=1\n", "loop"},
        {divs + "army 1 \"A\" line 100 divs=2\n", "division formation 2"},
        {divs + "cond 1 \"C\" to=1\n", "line 2: a condition for army formation 1"},
        {divs + "army 1 \"A\" line 100\ncond 1 \"C\" to=5\n", "condition target 5"},
        {divs + "army 1 \"A\" line 100\ncond 1 \"C\" to=1 nearness=3\n", "unknown condition limit"},
        {divs + "army 1 \"A\" line 100\ncond 1 \"C\" to=1 share01min=1.5\n", "share01min"},
        {divs + "army 1 \"A\" line 100\ncond 1 \"C\" to=1 frontgap=-5\n", "frontgap"},
        {divs + "army 1 \"A\" line 100\ncond 1 \"C\" frontgap=500\n", "target formation"},
        {divs + "army 1-2 \"A\" line 100\ncond 1-2 \"C\" to=1-3\n", "bad targets"},
    };
    // The streamed message is evaluated only when the expectation fails, so a passing source is
    // parsed once.
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.source).find(c.expected), std::string::npos) << c.source << " gave: " << ErrorOf(c.source);
}
