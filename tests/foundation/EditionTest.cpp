/*
 * Checks how a word of flag bits is turned into one edition, and what bit, code and root folder
 * belong to each edition. When several edition bits are set, a priority order decides, and there
 * are two such orders. The running word is tested through a scope object that puts a flag word in
 * force for one case.
 */
#include "foundation/FlagWords.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD YARV = EDITION_FLAG_YARV;
constexpr DWORD BEXA = EDITION_FLAG_BEXA;
constexpr DWORD CIRN = EDITION_FLAG_CIRN;
constexpr DWORD DOLV = EDITION_FLAG_DOLV;
} // namespace

TEST(Edition, OneEditionPerFlagWordInEitherOrder)
{
    struct SCase
    {
        DWORD dwFlags;
        EEdition common;
        EEdition fileTables;
    };
    // The common order is Cirn, Bexa, Dolv, Yarv; the file table order swaps Bexa and Dolv. So
    // BEXA | DOLV gives Bexa in one and Dolv in the other, and adding YARV changes nothing. Bits
    // that name no edition are ignored, and a word without an edition bit gives EDITION_JUSK.
    const SCase cases[] = {
        {0, EDITION_JUSK, EDITION_JUSK},
        {EDITION_FLAG_TEXT_VARIANTS | 0x8000, EDITION_JUSK, EDITION_JUSK}, // no edition bit among them
        {GAME_EDITION_FLAGS, EDITION_CIRN, EDITION_CIRN},
        {CIRN, EDITION_CIRN, EDITION_CIRN},
        {BEXA, EDITION_BEXA, EDITION_BEXA},
        {DOLV, EDITION_DOLV, EDITION_DOLV},
        {YARV, EDITION_YARV, EDITION_YARV},
        {CIRN | BEXA | DOLV | YARV, EDITION_CIRN, EDITION_CIRN},
        {BEXA | DOLV, EDITION_BEXA, EDITION_DOLV}, // the one pair the two orders tell apart
        {BEXA | DOLV | YARV, EDITION_BEXA, EDITION_DOLV},
        {BEXA | YARV, EDITION_BEXA, EDITION_BEXA},
        {DOLV | YARV, EDITION_DOLV, EDITION_DOLV},
        {0xFFFFFFFFu & ~CIRN, EDITION_BEXA, EDITION_DOLV},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.dwFlags);
        EXPECT_EQ(EDITION_FromFlags(c.dwFlags), c.common);
        // The order argument defaults to the common order, so this must agree with the call above.
        EXPECT_EQ(EDITION_FromFlags(c.dwFlags, EDITION_ORDER_COMMON), c.common);
        EXPECT_EQ(EDITION_FromFlags(c.dwFlags, EDITION_ORDER_FILE_TABLES), c.fileTables);
        // Declared inside the loop, so the scope of one case ends before the next case sets its
        // own word.
        CEditionScope running(c.dwFlags);
        EXPECT_EQ(GAME_GetEdition(), c.common) << "the running word, in the common order";
    }
}

TEST(Edition, BitsCodesAndRootFolders)
{
    struct SCase
    {
        EEdition edition;
        DWORD dwFlag;
        const char* pCode;
        const char* pRootFolder;
    };
    // Values outside the list, NUM_EDITIONS and -1, must give no bit and an empty text. A null
    // pointer would fail, since EXPECT_STREQ tells null from "".
    const SCase cases[] = {
        {EDITION_CIRN, CIRN, "Cirn", "Cirn\\"},
        {EDITION_BEXA, BEXA, "Bexa", "Bexa\\"},
        {EDITION_DOLV, DOLV, "Dolv", "Dolv\\"},
        {EDITION_YARV, YARV, "Yarv", "Yarv\\"},
        {EDITION_JUSK, 0, "", ""},
        {static_cast<EEdition>(NUM_EDITIONS), 0, "", ""},
        {static_cast<EEdition>(-1), 0, "", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.edition));
        EXPECT_EQ(EDITION_GetFlag(c.edition), c.dwFlag);
        EXPECT_STREQ(EDITION_GetCode(c.edition), c.pCode);
        EXPECT_STREQ(EDITION_GetRootFolder(c.edition), c.pRootFolder);
        // Editions without a bit are skipped: a word of 0 gives EDITION_JUSK and could not lead
        // back to the out-of-range values.
        if (c.dwFlag)
        {
            EXPECT_EQ(EDITION_FromFlags(c.dwFlag), c.edition) << "each bit selects its own edition";
        }
    }
    // Written as numbers so that a changed bit is noticed. The rooted mask is the first one plus
    // 0x2000000, and the family mask is the rooted one without 0x100000.
    EXPECT_EQ(EDITION_MASK_OWN_FEATURES, 0x700000u);
    EXPECT_EQ(EDITION_MASK_ROOTED, 0x2700000u);
    EXPECT_EQ(EDITION_MASK_BEXA_FAMILY, 0x2600000u);
}
