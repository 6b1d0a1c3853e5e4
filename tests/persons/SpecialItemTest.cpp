// Special items: the record in every version, refused versions and cut records, the list in both
// forms, the random pick, the sorted orders, the bonuses and the rules of giving.
#include "GenerationCampaign.h"

#include "foundation/FileStream.h"
#include "foundation/RandStream.h"
#include "persons/SpecialItem.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

namespace
{
// Returns the raw record, so tests can compare the layout byte by byte.
std::string ItemBytes(const CSpecialItem& item)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    EXPECT_TRUE(item.Write(&stream));
    return std::string(stream.GetMemory().begin(), stream.GetMemory().end());
}

bool ReadItem(CSpecialItem& item, const std::string& bytes)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    // A read counts as good only if it also ends exactly at the last byte. A record with unread
    // bytes left over fails, which catches a version that stops too early.
    return item.Read(&stream) && stream.GetPosition() == bytes.size();
}

std::string ListBytes(const CSpecialItemList& list, bool bReferences)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    EXPECT_TRUE(list.Write(&stream, bReferences));
    return std::string(stream.GetMemory().begin(), stream.GetMemory().end());
}

// Unlike ReadItem, this does not check where the read ended, so leftover bytes go unnoticed.
bool ReadList(CSpecialItemList& list, const std::string& bytes, bool bReferences)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    return list.Read(&stream, bReferences);
}

// The record helpers read through a reference; items and lists read through a pointer.
struct SItemReader
{
    CSpecialItem item;
    bool Read(CFileStream& stream) { return item.Read(&stream); }
};
struct SListReader
{
    CSpecialItemList list;
    // A cut record may already have put items into the list before it fails, and they are freed
    // here along with those of a complete read.
    ~SListReader() { list.Clear(true); }
    bool Read(CFileStream& stream) { return list.Read(&stream, false); }
};

// The item is allocated with new and nothing here frees it. It has to end up in a list that is
// later emptied with Clear(true). The default of -1 stands for no owner and no category.
CSpecialItem* MakeItem(int32_t nType, const char* pName, int32_t nOwner = -1, int32_t nCategory = -1)
{
    auto* pItem = new CSpecialItem;
    pItem->m_nType = nType;
    pItem->m_strName.SetText(pName);
    pItem->m_nOwnerID = nOwner;
    pItem->m_nCategory = nCategory;
    return pItem;
}
} // namespace

TEST(SpecialItemTest, VersionTenRoundTripsEveryStoredMember)
{
    CSpecialItem item;
    // The numbers differ from one another, so two members swapped in the record would show up. The
    // name holds a percent sequence, which has to pass through as plain text.
    item.m_nType = 14;
    item.m_nExtra1 = 3;
    item.m_nCategory = 17;
    item.m_nCastleID = 40;
    item.m_strName.SetText("Sword of 100%d");
    item.m_nOwnerID = 9;
    CPerson::SetText(item.m_szText, "a text");
    CPerson::SetText(item.m_szIconFile, "images\\icon.bmp");
    item.m_strDescriptionKey.SetText("LOCALTEXT_SWORD");
    item.m_nNationID = 2;
    item.m_nValue = 4000;
    item.m_bAvailable = true;
    item.m_nExtra2 = 11;
    std::string bytes = ItemBytes(item);
    // The leading 10 is the version, followed by type, first extra, category and castle. The
    // available flag takes a single byte, so the last number does not start on a multiple of four
    // after it.
    EXPECT_EQ(bytes, Le32({10, 14, 3, 17, 40}) + Sz("Sword of 100%d") + Le32({9}) + Sz("a text") +
                         Sz("images\\icon.bmp") + Sz("LOCALTEXT_SWORD") + Le32({2, 4000}) + std::string(1, '\1') +
                         Le32({11}));
    CSpecialItem copy;
    ASSERT_TRUE(ReadItem(copy, bytes));
    // Writing the copy again and comparing the bytes covers each stored member at once, without
    // naming them one by one.
    EXPECT_EQ(ItemBytes(copy), bytes);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<SItemReader>(); });
}

TEST(SpecialItemTest, OlderVersionsReadTheirFieldsAndKeepTheRest)
{
    // Version 3: type, extra, category, castle, name; version 4 the same.
    for (int32_t nVersion : {3, 4})
    {
        CSpecialItem item;
        // The record ends after the name, and ReadItem insists on that end. Owner and flag
        // therefore keep the values a new item has.
        ASSERT_TRUE(ReadItem(item, Le32({nVersion, 5, 1, 15, 40}) + Sz("Horse")));
        EXPECT_EQ(item.m_nType, 5);
        EXPECT_EQ(item.m_nCategory, 15);
        EXPECT_STREQ(item.m_strName.GetText(), "Horse");
        EXPECT_EQ(item.m_nOwnerID, -1);
        EXPECT_TRUE(item.m_bFlag);
    }
    CSpecialItem first;
    // Version 1 stops after the type and one extra number, so the item keeps its default name.
    ASSERT_TRUE(ReadItem(first, Le32({1, 7, 2})));
    EXPECT_EQ(first.m_nType, 7);
    EXPECT_STREQ(first.m_strName.GetText(), "Unknown item");
    // 0 and -1 lie below the known versions and 11 above them. The type still being -1 shows that
    // the version is judged before a field is stored.
    for (int32_t nVersion : {0, 11, -1})
    {
        CSpecialItem item;
        EXPECT_FALSE(ReadItem(item, Le32({nVersion, 5, 1, 15, 40}) + Sz("Horse")));
        EXPECT_EQ(item.m_nType, -1) << "nothing more is read";
    }
}

TEST(SpecialItemTest, OverlongTextIsRefused)
{
    // Version 5 continues after the name with the owner and the text. The text may have 1024
    // characters and one more fails the whole read, so the limit is refused, not cut to size.
    std::string bytes = Le32({5, 1, 0, 0, 0}) + Sz("n") + Le32({-1}) + Sz(std::string(1025, 'x'));
    CSpecialItem item;
    EXPECT_FALSE(ReadItem(item, bytes));
    EXPECT_STREQ(item.m_szText, "");
    CSpecialItem fits;
    EXPECT_TRUE(ReadItem(fits, Le32({5, 1, 0, 0, 0}) + Sz("n") + Le32({-1}) + Sz(std::string(1024, 'x'))));
}

TEST(SpecialItemTest, ListRoundTripsInBothForms)
{
    CSpecialItemList list;
    list.Add(MakeItem(3, "Charm"));
    list.Add(MakeItem(29, "Book"));
    std::string full = ListBytes(list, false);
    CSpecialItemList copy;
    ASSERT_TRUE(ReadList(copy, full, false));
    EXPECT_EQ(ListBytes(copy, false), full);
    ExpectEveryPrefixFails(full, [] { return std::make_unique<SListReader>(); });

    std::string references = ListBytes(list, true);
    // The reference form holds the list's version 1, the count 2, and then just the types 3 and
    // 29.
    EXPECT_EQ(references, Le32({1, 2, 3, 29}));
    CSpecialItemList refs;
    ASSERT_TRUE(ReadList(refs, references, true));
    // After reading, the types wait as plain numbers and no items exist yet. Writing the list in
    // this state gives the same bytes back, so unresolved references are not lost on saving.
    EXPECT_EQ(refs.GetUnresolvedTypes(), (std::vector<int32_t>{3, 29}));
    EXPECT_EQ(ListBytes(refs, true), references);
    // Resolving looks the types up in the other list and takes over its pointers. Both lists then
    // share the same items, and one of them alone may delete them.
    refs.ResolveReferences(copy);
    ASSERT_EQ(refs.GetCount(), 2);
    EXPECT_EQ(refs.GetAt(1), copy.FindByType(29));

    CSpecialItemList bad;
    // Version 2 is refused. The million entries in the next line are refused because a single
    // number follows the count, while an empty list of version 1 is valid.
    EXPECT_FALSE(ReadList(bad, Le32({2, 0}), false));
    EXPECT_FALSE(ReadList(bad, Le32({1, 1000000, 1}), true)) << "a count beyond what is left";
    EXPECT_TRUE(ReadList(bad, Le32({1, 0}), false));
    copy.Clear(true);
    list.Clear(true);
    // These items belonged to copy and are already deleted, so false is needed here: true would
    // free them a second time.
    refs.Clear(false);
}

TEST(SpecialItemTest, RandomPickNeverLoopsOnAListWithoutTypes)
{
    CSpecialItemList list;
    EXPECT_EQ(list.GetRandom(), nullptr);
    // Type -1 makes an item ineligible, but that is checked only when there is more than one to
    // choose from.
    list.Add(MakeItem(-1, "blank"));
    EXPECT_EQ(list.GetRandom(), list.GetAt(0)) << "one item is taken whatever its type";
    list.Add(MakeItem(-1, "blank too"));
    EXPECT_EQ(list.GetRandom(), nullptr) << "no eligible item: none, not an endless draw";
    list.Add(MakeItem(8, "spear"));
    // The spear is the one eligible item of three, so it must come out whatever the seed.
    for (DWORD nSeed = 1; nSeed < 10; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(list.GetRandom(), list.GetAt(2));
    }
    list.Clear(true);
}

TEST(SpecialItemTest, SortedOrdersAreStableAndPlaceTheUnowned)
{
    CGenerationCampaign campaign;
    CPerson* pA = campaign.AddPerson(1);
    CPerson* pB = campaign.AddPerson(2);
    CPerson::SetText(pA->m_szCommonName, "Anna");
    CPerson::SetText(pB->m_szCommonName, "Bert");
    for (CPerson* p : {pA, pB})
        p->MakeShortName();
    CSpecialItemList list;
    CSpecialItem* items[] = {MakeItem(1, "b", 2), MakeItem(2, "a"), MakeItem(3, "b", 1), MakeItem(4, "c", 1)};
    for (CSpecialItem* p : items)
    {
        // An item stores just its owner's ID. The campaign is what leads from there to the owner's
        // name.
        p->m_pCampaign = &campaign;
        list.Add(p);
    }
    auto types = [&]
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(list.GetAt(i)->m_nType);
        return out;
    };
    // Each sort starts from the order the previous one left, so these calls cannot be rearranged
    // without changing the results.
    list.SortByNameAscending();
    EXPECT_EQ(types(), (std::vector<int32_t>{2, 1, 3, 4}));
    list.SortByNameDescending();
    // The two items named b stay as 1, 3 in both directions. Descending order is therefore not the
    // ascending list reversed, which would give 3, 1.
    EXPECT_EQ(types(), (std::vector<int32_t>{4, 1, 3, 2}));
    list.SortByOwnerNameAscending();
    // From 4, 1, 3, 2 Anna's items come first and keep their order, 4 before 3. Bert's item 1
    // follows, then item 2, which nobody owns.
    EXPECT_EQ(types(), (std::vector<int32_t>{4, 3, 1, 2})) << "unowned last";
    list.SortByOwnerNameDescending();
    EXPECT_EQ(types(), (std::vector<int32_t>{2, 1, 4, 3})) << "unowned first";
    list.Clear(true);
}

TEST(SpecialItemTest, TheUnownedKeepTheirOrderAtEitherEndOfTheOwnerSorts)
{
    CGenerationCampaign campaign;
    CPerson* pA = campaign.AddPerson(1);
    CPerson::SetText(pA->m_szCommonName, "Anna");
    pA->MakeShortName();
    CSpecialItemList list;
    for (CSpecialItem* p : {MakeItem(1, "x"), MakeItem(2, "y"), MakeItem(3, "z", 1), MakeItem(4, "w")})
    {
        p->m_pCampaign = &campaign;
        list.Add(p);
    }
    auto types = [&]
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(list.GetAt(i)->m_nType);
        return out;
    };
    list.SortByOwnerNameDescending();
    // Items 1, 2 and 4 have no owner and move as a block, in front when descending and behind when
    // ascending. Sorting back and forth must not shuffle them.
    EXPECT_EQ(types(), (std::vector<int32_t>{1, 2, 4, 3}));
    list.SortByOwnerNameAscending();
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 1, 2, 4}));
    list.SortByOwnerNameDescending();
    EXPECT_EQ(types(), (std::vector<int32_t>{1, 2, 4, 3}));
    list.Clear(true);
}

TEST(SpecialItemTest, BonusesValueClassesAndLimits)
{
    CSpecialItem item;
    item.m_nType = 14;
    EXPECT_EQ(item.GetCombatSkillBonus(), 20);
    item.m_nType = 23;
    EXPECT_EQ(item.GetCombatSkillBonus(), -70);
    EXPECT_EQ(item.GetBattleBonus2(), 1000);
    item.m_nType = 4;
    EXPECT_EQ(item.GetLuckBonus(), 100);
    EXPECT_EQ(item.GetBattleBonus4(), -100);
    item.m_nType = 7;
    // For type 7 this bonus depends on the argument: true gives 300 and false gives nothing.
    EXPECT_EQ(item.GetBattleBonus1(true), 300);
    EXPECT_EQ(item.GetBattleBonus1(false), 0);
    item.m_nType = 55;
    EXPECT_TRUE(item.IsSetPiece());
    // Class 0 is the highest. The steps fall between 3333 and 3334 and by 6667 at the latest, and
    // a negative value counts as class 0, not as the lowest.
    for (auto [nValue, nClass] : {std::pair{3333, 2}, {3334, 1}, {6667, 0}, {-1, 0}, {0, 2}})
    {
        item.m_nValue = nValue;
        EXPECT_EQ(item.GetValueClass(), nClass) << nValue;
    }
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(14), 2);
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(15), 1);
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(17), 2);
    // No category at all, -1, has a limit of its own, 5. Category 3 allows none here, but 5 in the
    // edition without a flag.
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(-1), 5);
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(3), 0);
    CEditionScope jusk(0);
    EXPECT_EQ(CSpecialItem::GetCategoryLimit(3), 5);
}

TEST(SpecialItemTest, GivingFollowsTheLimitsAndPleases)
{
    CGenerationCampaign campaign;
    CPerson* pPerson = campaign.AddPerson(6);
    pPerson->m_nSatisfaction = 50;
    pPerson->m_nBaseCityID = 40;
    pPerson->m_nNationID = 3;
    auto give = [&](int32_t nCategory, int32_t nValue = 0)
    {
        // The current count serves as the type, so each item gets its own: 0 for the first, 1 for
        // the next. A refused item has already been added and stays in the campaign's list without
        // an owner.
        CSpecialItem* pItem = MakeItem(campaign.m_items.GetCount(), "i", -1, nCategory);
        pItem->m_pCampaign = &campaign;
        pItem->m_nValue = nValue;
        campaign.m_items.Add(pItem);
        return pItem->GiveToPerson(pPerson, true);
    };
    EXPECT_TRUE(give(14, 250));
    // The gift worth 250 raises satisfaction from 50 to 52.
    EXPECT_EQ(pPerson->m_nSatisfaction, 52);
    EXPECT_TRUE(give(14));
    EXPECT_FALSE(give(14)) << "two of category 14";
    EXPECT_TRUE(give(15));
    EXPECT_FALSE(give(15));
    EXPECT_FALSE(give(3)) << "none of another category in this edition";
    EXPECT_TRUE(give(-1));
    EXPECT_TRUE(give(-1));
    // The person holds two of category 14, one of 15 and two without category. A third without
    // category would fit that category's limit of 5, so it is the total that refuses it.
    EXPECT_FALSE(give(-1)) << "five in all";
    EXPECT_EQ(pPerson->GetSpecialItemCount(), 5);
    CSpecialItem* pFirst = campaign.m_items.GetAt(0);
    // The item takes over its new owner's base city and nation.
    EXPECT_EQ(pFirst->m_nCastleID, 40);
    EXPECT_EQ(pFirst->m_nNationID, 3);
    EXPECT_TRUE(pFirst->IsOwnedByNation(3));
    EXPECT_FALSE(pFirst->GiveToPerson(pPerson, false)) << "it has an owner";
    EXPECT_TRUE(pFirst->ReleaseFromOwner());
    // Releasing reports whether there was an owner to part from, so the second call is false.
    EXPECT_FALSE(pFirst->ReleaseFromOwner());

    // The third value, 77, is the capital, where GiveToNation puts the item. The castles 40 and 41
    // are what IsInNation goes by.
    campaign.AddNation(3, {-1, 0, 77, {40, 41}});
    pFirst->GiveToNation(3);
    EXPECT_EQ(pFirst->m_nCastleID, 77);
    EXPECT_FALSE(pFirst->IsInNation(3)) << "the capital is not listed among its castles";
    pFirst->m_nCastleID = 41;
    EXPECT_TRUE(pFirst->IsInNation(3));
    // Asking with -1 does not narrow the search to a nation, so it matches.
    EXPECT_TRUE(pFirst->IsInNation(-1));
    EXPECT_FALSE(pFirst->IsInNation(4));
    // The four refused gifts are unowned too, but were never assigned to nation 3, so just the
    // first item counts.
    EXPECT_EQ(campaign.m_items.CountUnownedOfNation(3), 1);
    pFirst->PlaceAtCastle(12);
    EXPECT_TRUE(pFirst->IsUnassigned());
}
