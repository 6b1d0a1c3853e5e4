// The end dialogs' rules: what each answer does per dialog id, which options each edition offers,
// and where the dialogs stand.
#include "battle/BattleEndDialogRules.h"

#include <gtest/gtest.h>

using namespace BTTL3D;

TEST(BattleEndDialogRulesTest, EachAnswerOfEachEndDialogHasItsOutcome)
{
    struct SCase
    {
        int32_t nID, nAnswer, nOptions, nKind;
        EEndAnswer eExpected;
    };
    const SCase cases[] = {
        // One option (or none) ends the battle whatever the answer, cancelling included.
        {END_DIALOG_ID, -1, 1, 0, END_ANSWER_END},
        {END_DIALOG_ID, 1, 1, 0, END_ANSWER_END},
        {END_DIALOG_VICTORY_ID, -1, 0, 0, END_ANSWER_END},
        // Two options: the first (or cancelling) keeps the battle running, the second ends it.
        {END_DIALOG_ID, 1, 2, 0, END_ANSWER_CONTINUE},
        {END_DIALOG_ID, -1, 2, 0, END_ANSWER_CONTINUE},
        {END_DIALOG_ID, 2, 2, 0, END_ANSWER_END},
        {END_DIALOG_VICTORY_ID, 1, 2, 0, END_ANSWER_CONTINUE},
        {END_DIALOG_VICTORY_ID, 2, 2, 0, END_ANSWER_END},
        // The Yarv defeat in a battle of kind 4 offers to fight on; elsewhere it asks retry or menu.
        {END_DIALOG_DEFEAT_ID, 1, 2, 4, END_ANSWER_CONTINUE},
        {END_DIALOG_DEFEAT_ID, 2, 2, 4, END_ANSWER_END},
        {END_DIALOG_DEFEAT_ID, -1, 2, 4, END_ANSWER_NONE},
        {END_DIALOG_DEFEAT_ID, 1, 2, 3, END_ANSWER_RETRY},
        {END_DIALOG_DEFEAT_ID, 2, 2, 3, END_ANSWER_TO_MENU},
        {END_DIALOG_DEFEAT_ID, 3, 2, 3, END_ANSWER_NONE},
        // A defeat dialog without options never traps the battle: its OK retries.
        {END_DIALOG_DEFEAT_ID, -1, 0, 3, END_ANSWER_RETRY},
        // Other dialogs change nothing.
        {38, 2, 2, 0, END_ANSWER_NONE},
        {78, 1, 1, 0, END_ANSWER_NONE},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GetEndDialogAnswer(c.nID, c.nAnswer, c.nOptions, c.nKind), c.eExpected)
            << "dialog " << c.nID << " answer " << c.nAnswer << " of " << c.nOptions << ", kind " << c.nKind;
}

TEST(BattleEndDialogRulesTest, TheOptionsFollowEditionOutcomeAndArmy)
{
    const CIntList both = []
    {
        CIntList list;
        list.Add(END_OPTION_CONTINUE_TEXT);
        list.Add(END_OPTION_LEAVE_TEXT);
        return list;
    }();
    const CIntList leave = []
    {
        CIntList list;
        list.Add(END_OPTION_LEAVE_TEXT);
        return list;
    }();
    auto same = [](const CIntList& a, const CIntList& b)
    {
        if (a.GetCount() != b.GetCount())
            return false;
        for (int32_t n = 1; n <= a.GetCount(); ++n)
        {
            int32_t x = 0, y = 0;
            a.GetAt(n, x);
            b.GetAt(n, y);
            if (x != y)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(GetEndDialogOptions(EDITION_CIRN, true, false, 0, 0), both));
    // An army that may not stay on the field is offered only to leave.
    EXPECT_TRUE(same(GetEndDialogOptions(EDITION_CIRN, true, false, UNIT_GROUP_NO_CONTINUE, 0), leave));
    EXPECT_TRUE(same(GetEndDialogOptions(EDITION_BEXA, false, false, 0, 0), both));
    EXPECT_TRUE(same(GetEndDialogOptions(EDITION_YARV, false, false, 0, 4), both));
    EXPECT_EQ(GetEndDialogOptions(EDITION_YARV, false, false, 0, 3).GetCount(), 0);
    EXPECT_TRUE(same(GetEndDialogOptions(EDITION_JUSK, true, true, 0, 0), leave));
    EXPECT_EQ(GetEndDialogOptions(EDITION_JUSK, false, true, 0, 0).GetCount(), 0);
}

TEST(BattleEndDialogRulesTest, EachEditionLaysItsDialogOut)
{
    const CPoint2i screen(1024, 768);
    const SEndDialogLayout cirn = GetEndDialogLayout(EDITION_CIRN, true, screen);
    EXPECT_EQ(cirn.position, CPoint2i(256, 128));
    EXPECT_EQ(cirn.ptOptions, CPoint2i(358, 478));
    EXPECT_EQ(cirn.nColumnStep, 125);
    EXPECT_EQ(cirn.nDialogID, END_DIALOG_ID);
    const SEndDialogLayout bexa = GetEndDialogLayout(EDITION_BEXA, false, screen);
    EXPECT_EQ(bexa.position, CPoint2i(200, 75));
    EXPECT_EQ(bexa.ptMessage, CPoint2i(160, 430));
    const SEndDialogLayout yarv = GetEndDialogLayout(EDITION_YARV, false, screen);
    EXPECT_EQ(yarv.position, CPoint2i(262, 54));
    EXPECT_EQ(yarv.nDialogID, END_DIALOG_DEFEAT_ID);
    EXPECT_EQ(GetEndDialogLayout(EDITION_YARV, true, screen).nDialogID, END_DIALOG_VICTORY_ID);
    EXPECT_EQ(GetEndDialogLayout(EDITION_JUSK, true, screen).position, CPoint2i(0, 0));
}
