/*
 * Exercises a queue of dialog pointers: dialogs added at the back leave from the front in the
 * order they came, PopBack takes from the other end, and an empty queue answers null instead of
 * failing. A small dialog class raises a shared counter in its destructor, so a test can tell an
 * entry taken out from a dialog deleted. The last test checks the pop helper on a plain list of
 * pointers.
 */
#include "dialogs/DDDialogList.h"
#include "ui/DDDialog.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace
{
// A dialog that counts its deletions.
class CCountedDialog : public CDDDialog
{
public:
    explicit CCountedDialog(int* pDeleted) : CDDDialog(CPoint2i(0, 0), 2, false), m_pDeleted(pDeleted) {}
    // Writes through the pointer, so the counter must outlive the dialog; the tests declare
    // nDeleted first because locals die in reverse order.
    ~CCountedDialog() override { ++*m_pDeleted; }
    HRESULT Init() override { return 0; }
    int* m_pDeleted;
};
} // namespace

TEST(DDDialogList, DialogsComeOutInQueueOrder)
{
    int nDeleted = 0;
    CCountedDialog a(&nDeleted), b(&nDeleted), c(&nDeleted);
    CDDDialogList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.PopFront(), nullptr);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // The holder's frame: when nothing is open, the first one is taken out and opened.
    CDDDialog* pOpen = nullptr;
    std::vector<CDDDialog*> shown;
    // Six frames serve three dialogs: frames 0, 2 and 4 open a, b and c, while frames 1, 3 and 5
    // take the else branch and close them.
    for (int nFrame = 0; nFrame < 6; ++nFrame)
    {
        if (!pOpen && !list.IsEmpty())
        {
            // The first one is looked at without being taken out, and is the one taken out next.
            const int32_t nQueued = list.GetCount();
            CDDDialog* pFirst = list.GetFirst();
            EXPECT_EQ(list.GetCount(), nQueued);
            pOpen = list.PopFront();
            EXPECT_EQ(pOpen, pFirst);
            EXPECT_EQ(list.GetCount(), nQueued - 1);
            shown.push_back(pOpen);
        }
        else
            pOpen = nullptr; // closed on the next frame
    }
    EXPECT_EQ(shown, (std::vector<CDDDialog*>{&a, &b, &c}));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nDeleted, 0);
}

TEST(DDDialogList, RemoveTakesEveryEntryOfADialogAndDeletesNothing)
{
    int nDeleted = 0;
    {
        CCountedDialog a(&nDeleted), b(&nDeleted);
        CDDDialogList list;
        list.Add(&a);
        list.Add(&b);
        list.Add(&a);
        // The dialog was queued before and after b. One call takes both entries, so the count
        // falls from 3 to 1.
        EXPECT_TRUE(list.Remove(&a));
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetFirst(), &b);
        EXPECT_EQ(list.PopBack(), &b);
        EXPECT_EQ(list.PopBack(), nullptr);
        EXPECT_EQ(list.GetCount(), 0);
        // One dialog is still queued when the block ends. The list, declared last, dies first, and
        // the count of 2 comes from a and b alone.
        list.Add(&a);
    }
    EXPECT_EQ(nDeleted, 2); // only the stack objects themselves
}

TEST(DDDialogList, DeleteAllDeletesOnlyWhenAsked)
{
    int nDeleted = 0;
    CDDDialogList list;
    list.Add(new CCountedDialog(&nDeleted));
    list.Add(new CCountedDialog(&nDeleted));
    list.DeleteAll(true);
    EXPECT_EQ(nDeleted, 2);
    EXPECT_TRUE(list.IsEmpty());
    CCountedDialog kept(&nDeleted);
    list.Add(&kept);
    list.DeleteAll(false);
    // Still 2: kept was dropped from the list, not deleted, and lives until the test ends.
    EXPECT_EQ(nDeleted, 2);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(DDDialogList, PopBackOfAPointerList)
{
    std::list<int*> values;
    EXPECT_EQ(PtrList_PopBack(values), nullptr);
    EXPECT_TRUE(values.empty());
    int a = 1, b = 2;
    values = {&a, &b};
    EXPECT_EQ(PtrList_PopBack(values), &b);
    EXPECT_EQ(values.size(), 1u);
}
