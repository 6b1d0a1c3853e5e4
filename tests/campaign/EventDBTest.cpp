// The campaign's story-event database: its record as saved games and the event file hold it, the
// oldest layouts it still reads, what a broken file does to it, and the event texts' placeholders.
#include "campaign/EventDB.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

namespace
{
// Pads the text with zero bytes to the field's width, or cuts it if longer: Fixed("act", 257) is
// three letters and 254 zeros. The old layouts store texts this way, so a wrong width shifts every
// value behind it.
std::string Fixed(const std::string& text, size_t nBytes)
{
    std::string field = text;
    field.resize(nBytes, '\0');
    return field;
}

// Sets just the first trigger action; the other fields keep what the constructor gave them. The
// caller owns the entry until it is moved into a list.
std::unique_ptr<CEventEntry> Entry(int32_t nID, const char* pName, int32_t nFirstAction)
{
    auto pEntry = std::make_unique<CEventEntry>();
    pEntry->m_nID = nID;
    pEntry->m_strName.SetText(pName);
    pEntry->m_anTriggerActions[0] = nFirstAction;
    return pEntry;
}

// A database with something in every block and every kind of value.
void Fill(CEventDB& db)
{
    // Several tests rely on these exact contents, such as two entries, one sub-entry, one action
    // record and the kind 4, so a change here has to be carried into their expected values.
    auto pQuestion = Entry(7, "Marriage at court", 7);
    pQuestion->m_nRef = 3;
    pQuestion->m_anRefs[9] = 44;
    pQuestion->m_nOptionCount = 2;
    pQuestion->m_anOptionActions[0][0] = 2;
    pQuestion->m_anOptionActions[1][2] = 10;
    pQuestion->m_strMainText.SetText("main");
    pQuestion->m_strMandatoryText.SetText("must");
    pQuestion->m_astrOptionTexts[2].SetText("third");
    pQuestion->m_astrResultTexts[1].SetText("result");
    pQuestion->m_anAttributes[EVENT_KIND_ATTRIBUTE] = 4;
    pQuestion->m_astrAttributes[4].SetText("attr");
    pQuestion->m_bHasOptions = true;
    db.m_lstEntries.Add(std::move(pQuestion));
    db.m_lstEntries.Add(Entry(8, "Harvest", -1));
    // Set by hand, one past the highest id used here, so the read-back can tell a stored value
    // from a default.
    db.m_lstEntries.m_nCurrentID = 9;
    auto pSub = std::make_unique<CEventSubEntry>();
    pSub->m_nID = 5;
    // The fractions 1.5 and -2.25 are exact in binary, which lets the round trip compare a double
    // with plain equality.
    pSub->m_dValue1 = 1.5;
    pSub->m_dValue3 = -2.25;
    pSub->m_anValues[3] = 12;
    pSub->m_nValue4 = 99;
    pSub->m_nValue6 = 6;
    pSub->m_strText.SetText("sub");
    db.m_lstSubEntries.Add(std::move(pSub));
    CActionFnInfo action;
    action.m_nID = 2;
    action.m_strName.SetText("Raise charisma");
    action.m_abFlags[8] = 1;
    action.m_abFlags[33] = 1;
    action.m_strDescription.SetText("adds to the person's charisma");
    // The record, the two name maps and the name list are separate containers, so each is filled
    // by hand with the same id and name. A name whose id has no record would be dropped on
    // reading.
    db.m_tblActions.m_mapInfo.Add(2, action);
    db.m_tblActions.m_mapNameToID.Set("Raise charisma", 2);
    db.m_tblActions.m_mapIDToName.Set(2, "Raise charisma");
    db.m_tblActions.m_lstNames.Add("Raise charisma");
    db.m_tblActions.m_nCurrentID = 3;
    CPrecondFnInfo precond;
    precond.m_nID = 1;
    precond.m_abFlags[27] = 1;
    precond.m_abMoreFlags[5] = 1;
    db.m_tblPreconds.m_mapInfo.Add(1, precond);
}
} // namespace

TEST(EventDBTest, EveryBlockReadsBackAsWrittenThroughAFile)
{
    CEventDB db;
    Fill(db);
    ExpectFileRoundTrip(db);
    // Besides comparing whole outputs, single fields are checked on a second copy, because a field
    // that is neither written nor read would leave the bytes equal.
    CEventDB copy;
    ASSERT_TRUE(ReadFromBytes(copy, WrittenBytes(db)));
    ASSERT_EQ(copy.m_lstEntries.GetCount(), 2);
    const CEventEntry* pQuestion = copy.m_lstEntries.FindByID(7);
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_STREQ(pQuestion->m_strName.GetText(), "Marriage at court");
    EXPECT_EQ(pQuestion->m_nVersion, 2);
    EXPECT_EQ(pQuestion->m_anRefs[9], 44);
    EXPECT_EQ(pQuestion->m_anOptionActions[1][2], 10);
    EXPECT_STREQ(pQuestion->m_astrResultTexts[1].GetText(), "result");
    EXPECT_STREQ(pQuestion->m_strMandatoryText.GetText(), "must");
    EXPECT_EQ(pQuestion->GetKind(), 4);
    EXPECT_TRUE(pQuestion->m_bHasOptions);
    EXPECT_EQ(copy.m_lstEntries.m_nCurrentID, 9);
    ASSERT_EQ(copy.m_lstSubEntries.GetCount(), 1);
    EXPECT_EQ(copy.m_lstSubEntries.GetAt(0)->m_dValue3, -2.25);
    EXPECT_EQ(copy.m_lstSubEntries.GetAt(0)->m_nValue6, 6);
    const CActionFnInfo* pAction = copy.m_tblActions.m_mapInfo.Find(2);
    ASSERT_NE(pAction, nullptr);
    // The sum is 2 only if both flags came back as set, the last of the 34 among them.
    EXPECT_EQ(pAction->m_abFlags[8] + pAction->m_abFlags[33], 2);
    EXPECT_EQ(copy.m_tblActions.m_lstNames.GetCount(), 1);
    EXPECT_EQ(copy.m_tblPreconds.m_mapInfo.Find(1)->m_abMoreFlags[5], 1);
}

TEST(EventDBTest, TheBlocksFollowInTheirOrderWithTheActionsLast)
{
    CEventDB db;
    // An empty table takes ten 32-bit values, 40 bytes, and its current id is the second of them,
    // at offset 4.
    const std::string emptyTable = Le32({1, -1, 1, 0, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(WrittenBytes(db), Le32({1, 1, -1, 0, 1, -1, 0}) + emptyTable + emptyTable);
    // Two empty tables have identical bytes, so different current ids are needed to tell which
    // comes first. The output is 28 + 2 * 40 = 108 bytes: 77 is expected at offset 72, in the last
    // table, and 66 at offset 32, in the one before it.
    db.m_tblActions.m_nCurrentID = 77;
    db.m_tblPreconds.m_nCurrentID = 66;
    const std::string bytes = WrittenBytes(db);
    EXPECT_EQ(bytes.substr(bytes.size() - emptyTable.size() + 4, 4), Le32({77}));
    EXPECT_EQ(bytes.substr(bytes.size() - 2 * emptyTable.size() + 4, 4), Le32({66}));
}

TEST(EventDBTest, AVersionOneEntryWithFixedFieldsIsWrittenAgainWithCountedTexts)
{
    // Each text takes 257 bytes whatever its length. The 3 lands in the first trigger action, and
    // the 4 opens the nine option actions, three for each of three options.
    std::string v1 = Le32({1, 12, -1}) + Fixed("Old name", 257) + Le32({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}) +
                     Le32({3, -1, -1, 1}) + Le32({4, -1, -1, -1, -1, -1, -1, -1, -1}) + Fixed("main", 257);
    // Three option texts come first and three result texts after them, so index 3 is the first
    // result.
    for (int i = 0; i < 6; ++i)
        v1 += Fixed(i == 3 ? "first result" : "", 257);
    v1 += Le32({-1, 2, -1, -1, -1});
    for (int i = 0; i < 5; ++i)
        v1 += Fixed("", 257);
    // A mandatory text that fills its field without a zero byte ends at the field's end.
    v1 += std::string(1, '\1') + std::string(257, 'm');
    CEventEntry entry;
    ASSERT_TRUE(ReadFromBytes(entry, v1));
    EXPECT_STREQ(entry.m_strName.GetText(), "Old name");
    EXPECT_EQ(entry.m_anTriggerActions[0], 3);
    EXPECT_EQ(entry.m_anOptionActions[0][0], 4);
    EXPECT_STREQ(entry.m_astrResultTexts[0].GetText(), "first result");
    EXPECT_EQ(entry.m_strMandatoryText.GetLength(), 257);
    // Writing uses the current layout whatever version was read. Three 32-bit values fill the
    // first 12 bytes, and the name then takes its eight letters and one byte more instead of 257.
    const std::string v2 = WrittenBytes(entry);
    EXPECT_EQ(v2.substr(0, 4), Le32({2}));
    EXPECT_EQ(v2.substr(12, 9), Sz("Old name"));
    CEventEntry again;
    ASSERT_TRUE(ReadFromBytes(again, v2));
    // Once converted, an entry is stable: reading the new layout and writing it again changes no
    // byte.
    EXPECT_EQ(WrittenBytes(again), v2);
    EXPECT_STREQ(again.m_astrResultTexts[0].GetText(), "first result");
}

TEST(EventDBTest, OldFunctionRecordsLeaveTheFlagsTheyLackedAtZero)
{
    // The old record splits its flags around the description: 28 bytes before it, flags 0 to 27,
    // and four after it, flags 28 to 31. Checking 25 and 31 covers both groups, while 32 and 33
    // have no bytes here and have to stay zero.
    std::string action =
        Le32({1, 4, -1}) + Fixed("act", 257) + std::string(28, '\1') + Fixed("desc", 514) + std::string(4, '\1');
    CActionFnInfo info;
    ASSERT_TRUE(ReadFromBytes(info, action));
    EXPECT_EQ(info.m_abFlags[31] + info.m_abFlags[25], 2);
    EXPECT_EQ(info.m_abFlags[32] + info.m_abFlags[33], 0);
    const std::string v3 = WrittenBytes(info);
    EXPECT_EQ(v3.substr(0, 4), Le32({3}));
    // That is 55 bytes: three 32-bit values, "act" with one extra byte, all 34 flags, and "desc"
    // with one extra byte.
    EXPECT_EQ(v3.size(), 12 + 4 + 34 + 5u);

    // The bytes have the same shape as an old action's, but the four behind the description go to
    // the separate second array, at 0 to 3, leaving 4 and 5 at zero.
    std::string precond =
        Le32({1, 4, -1}) + Fixed("pre", 257) + std::string(28, '\1') + Fixed("", 514) + std::string(4, '\1');
    CPrecondFnInfo pre;
    ASSERT_TRUE(ReadFromBytes(pre, precond));
    EXPECT_EQ(pre.m_abMoreFlags[3], 1);
    EXPECT_EQ(pre.m_abMoreFlags[4] + pre.m_abMoreFlags[5], 0);
}

TEST(EventDBTest, TheFirstEntryOfAnIdIsFoundAndARepeatedKeyKeepsTheLaterRecord)
{
    // The list accepts a repeated id and keeps both entries, and the lookup returns the one added
    // first. The map below does the opposite: a repeated key replaces the earlier record.
    CEventEntryList list;
    list.Add(Entry(3, "first", -1));
    list.Add(Entry(3, "second", -1));
    EXPECT_STREQ(list.FindByID(3)->m_strName.GetText(), "first");
    EXPECT_EQ(list.FindByID(4), nullptr);

    CLongToActionFnInfoMap map;
    CActionFnInfo info;
    info.m_strName.SetText("earlier");
    const std::string record = WrittenBytes(info);
    info.m_strName.SetText("later");
    // Version 1, a count of 2, then key 5 twice, each followed by its record. The map ends up with
    // one record, so when written again its count, at offset 4, is 1 and not the 2 that was read.
    const std::string bytes = Le32({1, 2, 5}) + record + Le32({5}) + WrittenBytes(info);
    ASSERT_TRUE(ReadFromBytes(map, bytes));
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_STREQ(map.Find(5)->m_strName.GetText(), "later");
    EXPECT_EQ(WrittenBytes(map).substr(4, 4), Le32({1}));
}

TEST(EventDBTest, AnEventWithAnUnknownActionIsRefusedAndTheOthersRead)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nTrigger;
        int32_t nOptionAction;
        int32_t nOptionCount;
        bool bKept;
    };
    // Accepted actions run from -1 to EVENT_ACTION_COUNT - 1, and option counts from 0 to 3. The
    // 500 sits in the third option although the count is 1, so actions of options beyond the count
    // are checked too.
    const SCase cases[] = {
        {"the last known action", EVENT_ACTION_COUNT - 1, 0, 3, true},
        {"an action past the known ones", EVENT_ACTION_COUNT, -1, 0, false},
        {"an action below -1", -2, -1, 0, false},
        {"an unknown answer's action", -1, 500, 1, false},
        {"four options", -1, -1, 4, false},
        {"a negative option count", -1, -1, -1, false},
    };
    for (const SCase& c : cases)
    {
        CEventDB db;
        db.m_lstEntries.Add(Entry(1, "before", 2));
        auto pOdd = Entry(2, "odd", c.nTrigger);
        pOdd->m_anOptionActions[2][1] = c.nOptionAction;
        pOdd->m_nOptionCount = c.nOptionCount;
        db.m_lstEntries.Add(std::move(pOdd));
        db.m_lstEntries.Add(Entry(3, "after", 10));
        CEventDB read;
        // Refusing an entry doesn't fail the read. Its bytes still have to be consumed in full, or
        // the entry after it would be read from the wrong place.
        ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(db))) << c.pWhat;
        EXPECT_EQ(read.m_lstEntries.GetCount(), c.bKept ? 3 : 2) << c.pWhat;
        EXPECT_EQ(read.m_lstEntries.FindByID(2) != nullptr, c.bKept) << c.pWhat;
        EXPECT_NE(read.m_lstEntries.FindByID(3), nullptr) << c.pWhat;
    }
}

TEST(EventDBTest, ANameOfAFunctionWithoutARecordIsLeftOut)
{
    CEventDB db;
    Fill(db);
    // Id 40 is put in both name maps but gets no record, so each direction of the lookup has to
    // drop it while id 2 survives.
    db.m_tblActions.m_mapNameToID.Set("Ghost", 40);
    db.m_tblActions.m_mapIDToName.Set(40, "Ghost");
    CEventDB read;
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(db)));
    int32_t nID = 0;
    EXPECT_FALSE(read.m_tblActions.m_mapNameToID.Get("Ghost", nID));
    EXPECT_EQ(read.m_tblActions.m_mapIDToName.GetText(40), nullptr);
    EXPECT_TRUE(read.m_tblActions.m_mapNameToID.Get("Raise charisma", nID));
    EXPECT_EQ(nID, 2);
}

TEST(EventDBTest, ABrokenRecordFailsCleanly)
{
    CEventDB db;
    Fill(db);
    const std::string bytes = WrittenBytes(db);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CEventDB>(); });
    struct SCase
    {
        const char* pWhat;
        size_t nOffset;
        std::string replacement;
    };
    // Offsets into the filled database's bytes: 0 is its version, 4 the entry list's version, 12
    // the entry count and 16 the first entry's version. Each replacement is four bytes long, so
    // nothing behind it moves.
    const SCase cases[] = {
        {"database version 2", 0, Le32({2})},         {"entry list version 0", 4, Le32({0})},
        {"a count past the end", 12, Le32({100000})}, {"a negative count", 12, Le32({-1})},
        {"an entry of version 3", 16, Le32({3})},
    };
    for (const SCase& c : cases)
    {
        std::string broken = bytes;
        broken.replace(c.nOffset, c.replacement.size(), c.replacement);
        CEventDB read;
        EXPECT_FALSE(ReadFromBytes(read, broken)) << c.pWhat;
        EXPECT_EQ(read.m_lstEntries.GetCount(), 0) << c.pWhat;
    }
}

TEST(EventDBTest, ClearingKeepsTheRecordsOnlyWithoutTheDeleteSwitch)
{
    CEventDB db;
    Fill(db);
    db.SetSlot(EVENT_SLOT_P1, u"Ann");
    // Without the switch the action records stay, but the entries, the name list, the current id
    // and the slot texts are reset all the same.
    db.Clear(false);
    EXPECT_EQ(db.m_lstEntries.GetCount(), 0);
    EXPECT_EQ(db.m_tblActions.m_mapInfo.GetCount(), 1);
    EXPECT_EQ(db.m_tblActions.m_lstNames.GetCount(), 0);
    EXPECT_EQ(db.m_tblActions.m_nCurrentID, -1);
    EXPECT_TRUE(db.GetSlot(EVENT_SLOT_P1).empty());
    db.Clear(true);
    EXPECT_EQ(db.m_tblActions.m_mapInfo.GetCount(), 0);
}

TEST(EventDBTest, PlaceholdersAreReplacedByTheirSlotsAndBadOnesDisappear)
{
    CEventDB db;
    db.SetSlot(EVENT_SLOT_P1, u"Ann");
    db.SetSlot(EVENT_SLOT_C1, u"Oakford");
    db.SetSlot(EVENT_SLOT_C2, u"[C1]");
    db.SetSlot(EVENT_SLOT_WSTR3, u"three");
    db.SetSlot(EVENT_SLOT_DBL2, u"0.5");
    struct SCase
    {
        std::u16string input;
        std::u16string expected;
    };
    // A name runs from an opening bracket to the first closing one, so "[[C1]]" looks up "[C1",
    // finds nothing and leaves the last bracket. Names are case-sensitive, an unclosed bracket
    // swallows the rest of the text, and inserted text isn't scanned again, which is why "[C2]"
    // yields a literal "[C1]".
    const SCase cases[] = {
        {u"Hail [P1] of [C1]!", u"Hail Ann of Oakford!"},
        {u"x[WSTR1]y", u"xy"},
        {u"[p1] and [X9]", u" and "},
        {u"[[C1]]", u"]"},
        {u"a ] b", u"a ] b"},
        {u"", u""},
        {u"no brackets", u"no brackets"},
        {u"[C2]", u"[C1]"},
        {u"[WSTR3][DBL2]", u"three0.5"},
        {u"open [P1 and on", u"open "},
        {u"[]", u""},
        {u"end [", u"end "},
        {u"[" + std::u16string(3000, u'Q') + u"]!", u"!"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(db.FormatMessage(c.input), c.expected) << std::string(c.input.begin(), c.input.end()).substr(0, 40);
}

TEST(EventDBTest, TheFormatterStaysWithinTheCallersBuffer)
{
    CEventDB db;
    db.SetSlot(EVENT_SLOT_N1, u"Kingdom of the long name");
    struct SCase
    {
        size_t nChars;
        std::u16string expected;
    };
    // The size includes the closing zero: 5 leaves room for four characters, "The ", and 8 for
    // seven, cutting the slot's text in the middle.
    const SCase cases[] = {{1, u""}, {5, u"The "}, {8, u"The Kin"}, {64, u"The Kingdom of the long name."}};
    for (const SCase& c : cases)
    {
        // One element more than the formatter is told about, filled with a marker that has to
        // survive.
        std::vector<WCHAR> buffer(c.nChars + 1, u'#');
        db.FormatMessage(u"The [N1].", buffer.data(), c.nChars);
        EXPECT_EQ(std::u16string(buffer.data()), c.expected) << c.nChars;
        EXPECT_EQ(buffer[c.nChars], u'#') << "nothing written past the buffer of " << c.nChars;
    }
    WCHAR untouched = u'#';
    // A null message gives an empty text, so the single character becomes the closing zero.
    db.FormatMessage(nullptr, &untouched, 1);
    EXPECT_EQ(untouched, 0);
}
