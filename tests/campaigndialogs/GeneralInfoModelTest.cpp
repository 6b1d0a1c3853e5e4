// The general-info pop-up's page model, browsing, row scrolling and button repeat, without a window:
// the next page with wrap and its level-up condition, browsing past either end of the list, the
// scroll's clamps and the frames its glide takes, and the repeat timing on a set clock.
#include "campaigndialogs/GeneralInfoPages.h"
#include "campaigndialogs/GeneralInfoRepeat.h"
#include "campaigndialogs/GeneralInfoScroll.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Pages = CGeneralInfoPages;

std::unique_ptr<CPerson> MakePerson(int32_t nID, bool bAlive, int32_t nPoints)
{
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_nID = nID;
    pPerson->m_bAlive = bAlive;
    pPerson->SetLevelUpPoints(nPoints);
    return pPerson;
}
} // namespace

TEST(GeneralInfoPagesTest, TheNextPageWrapsAndSkipsWhatThePersonCannotTake)
{
    const auto alive = MakePerson(1, true, 3);
    const auto noPoints = MakePerson(2, true, 0);
    const auto dead = MakePerson(3, false, 3);
    const Pages::Switches all = {true, true, true, true, true, true};
    const struct
    {
        const char* pCase;
        Pages::Switches allowed;
        const CPerson* pPerson;
        int32_t nFrom;
        int32_t nNext;
    } cases[] = {
        {"from none: the first", all, alive.get(), 0, 1},
        {"in order", all, alive.get(), 2, 3},
        {"after the last comes the first", all, alive.get(), 6, 1},
        {"level-up needs points: wraps past it", all, noPoints.get(), 5, 1},
        {"only level-up, with points", {false, false, false, false, false, true}, alive.get(), 0, 6},
        {"only level-up, without points: stays", {false, false, false, false, false, true}, noPoints.get(), 6, 6},
        {"nothing allowed: no page", {false, false, false, false, false, false}, alive.get(), 3, 0},
        {"page 3 is the generals killed switch", {false, false, false, false, true, false}, alive.get(), 1, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pCase);
        Pages pages(c.allowed);
        pages.ShowPerson(c.pPerson);
        EXPECT_EQ(pages.GetNextPage(c.nFrom, c.pPerson), c.nNext);
    }
    // A dead person keeps his biography and generals killed, nothing else.
    Pages pages(all);
    pages.ShowPerson(dead.get());
    const bool expected[] = {true, false, true, false, false, false};
    for (int32_t nPage = 1; nPage <= Pages::PAGE_COUNT; ++nPage)
        EXPECT_EQ(pages.IsPageEnabled(nPage), expected[nPage - 1]) << nPage;
    EXPECT_EQ(pages.GetNextPage(1, dead.get()), 3);
    // Browsing onto a person without points leaves the level-up page for the next one there is.
    pages.ShowPerson(noPoints.get());
    EXPECT_EQ(pages.GetPageAfterBrowsing(Pages::PAGE_LEVEL_UP, noPoints.get()), Pages::PAGE_BIOGRAPHY);
    EXPECT_EQ(pages.GetPageAfterBrowsing(Pages::PAGE_DIVISION, noPoints.get()), Pages::PAGE_DIVISION);
}

TEST(GeneralInfoPagesTest, BrowsingWrapsAtBothEndsAndAStrangerStandsAfterTheLast)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    CPersonList persons;
    for (int32_t nID : {10, 20, 30})
    {
        owned.push_back(MakePerson(nID, true, 0));
        persons.Add(owned.back().get());
    }
    const auto stranger = MakePerson(99, true, 0);
    EXPECT_EQ(Pages::GetNextPerson(persons, owned[0].get())->GetID(), 20);
    EXPECT_EQ(Pages::GetNextPerson(persons, owned[2].get())->GetID(), 10);
    EXPECT_EQ(Pages::GetPreviousPerson(persons, owned[0].get())->GetID(), 30);
    EXPECT_EQ(Pages::GetPreviousPerson(persons, owned[1].get())->GetID(), 10);
    EXPECT_EQ(Pages::GetNextPerson(persons, stranger.get())->GetID(), 10);
    EXPECT_EQ(Pages::GetPreviousPerson(persons, stranger.get())->GetID(), 30);
    // One person pages onto himself; an empty list onto nobody.
    CPersonList one;
    one.Add(owned[1].get());
    EXPECT_EQ(Pages::GetNextPerson(one, owned[1].get()), owned[1].get());
    EXPECT_EQ(Pages::GetPreviousPerson(one, owned[1].get()), owned[1].get());
    EXPECT_EQ(Pages::GetNextPerson(CPersonList(), owned[1].get()), nullptr);
}

TEST(GeneralInfoScrollTest, ScrollsGlideFortyPixelsAFrameAndStopAtTheEnds)
{
    EXPECT_EQ(CGeneralInfoScroll::GetVisibleRowsOfPage(3), 5);
    EXPECT_EQ(CGeneralInfoScroll::GetVisibleRowsOfPage(4), 5);
    EXPECT_EQ(CGeneralInfoScroll::GetVisibleRowsOfPage(5), 3);
    EXPECT_EQ(CGeneralInfoScroll::GetVisibleRowsOfPage(2), 4);

    // Rows of 90 pixels: a scroll of one row takes ceil(90 / 40) = 3 frames: 40, 40, 10.
    CGeneralInfoScroll scroll;
    scroll.SetRows(7, 4, 90);
    EXPECT_TRUE(scroll.CanScroll());
    scroll.Scroll(+1);
    EXPECT_TRUE(scroll.IsScrolling());
    EXPECT_EQ(scroll.GetTargetRow(), 1);
    EXPECT_EQ(scroll.Step(), -40);
    EXPECT_EQ(scroll.Step(), -40);
    EXPECT_EQ(scroll.GetFirstRow(), 0);
    EXPECT_EQ(scroll.Step(), -10);
    EXPECT_FALSE(scroll.IsScrolling());
    EXPECT_EQ(scroll.GetFirstRow(), 1);
    EXPECT_EQ(scroll.GetTargetRow(), -1);
    EXPECT_EQ(scroll.Step(), 0);
    EXPECT_EQ(scroll.GetRowOffset(3), 180);
    // Up glides the other way.
    scroll.Scroll(-1);
    EXPECT_EQ(scroll.Step(), 40);
    // At the top, up only records the target; at the last first row, down does.
    CGeneralInfoScroll top;
    top.SetRows(7, 4, 80);
    top.Scroll(-1);
    EXPECT_FALSE(top.IsScrolling());
    EXPECT_EQ(top.GetTargetRow(), 0);
    top.LayoutRows(99);
    EXPECT_EQ(top.GetFirstRow(), 3);
    top.Scroll(+1);
    EXPECT_FALSE(top.IsScrolling());
    EXPECT_EQ(top.GetTargetRow(), 3);
    top.LayoutRows(-5);
    EXPECT_EQ(top.GetFirstRow(), 0);
    // Rows that fit: down leaves them where they are.
    CGeneralInfoScroll fits;
    fits.SetRows(3, 4, 80);
    EXPECT_FALSE(fits.CanScroll());
    fits.Scroll(+1);
    EXPECT_FALSE(fits.IsScrolling());
    EXPECT_EQ(fits.GetFirstRow(), 0);
}

TEST(GeneralInfoRepeatTest, HeldButtonsRepeatOnlyAfterThreeQuartersOfASecond)
{
    CGeneralInfoRepeat repeat;
    repeat.Press(10000);
    int32_t nTicks = 0;
    for (uint32_t dwNow = 10000; dwNow <= 10750; dwNow += 5)
    {
        repeat.Update(dwNow);
        nTicks += repeat.IsRepeatTick() ? 1 : 0;
    }
    EXPECT_EQ(nTicks, 0) << "nothing repeats in the first 750 ms";
    const struct
    {
        uint32_t dwHeld;
        bool bTick;
    } cases[] = {{751, true}, {799, true}, {800, false}, {824, false}, {825, true}, {874, true}, {875, false}};
    for (const auto& c : cases)
    {
        repeat.Update(10000 + c.dwHeld);
        EXPECT_EQ(repeat.IsRepeatTick(), c.bTick) << c.dwHeld;
    }
    EXPECT_TRUE(repeat.IsClick(10000 + 749));
    EXPECT_FALSE(repeat.IsClick(10000 + 751)) << "a long hold's release is no extra step";
}
