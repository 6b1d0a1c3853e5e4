/*
 * Turns an edition flag word into one edition, and an edition into its flag, code and root folder.
 * The lookups go through NamesOf, whose table is indexed by the enum value, so its rows must
 * follow the order of EEdition.
 */
#include "foundation/Edition.h"

#include <iterator>

namespace
{
constexpr EEdition COMMON_ORDER[] = {EDITION_CIRN, EDITION_BEXA, EDITION_DOLV, EDITION_YARV};
constexpr EEdition FILE_TABLE_ORDER[] = {EDITION_CIRN, EDITION_DOLV, EDITION_BEXA, EDITION_YARV};

struct SEditionNames
{
    DWORD dwFlag;
    const char* pCode;
    const char* pRootFolder;
};

// Indexed by EEdition.
constexpr SEditionNames EDITION_NAMES[NUM_EDITIONS] = {
    {EDITION_FLAG_CIRN, "Cirn", "Cirn\\"},
    {EDITION_FLAG_BEXA, "Bexa", "Bexa\\"},
    {EDITION_FLAG_DOLV, "Dolv", "Dolv\\"},
    {EDITION_FLAG_YARV, "Yarv", "Yarv\\"},
    {0, "", ""},
};

const SEditionNames& NamesOf(EEdition edition)
{
    bool bKnown = edition >= EDITION_CIRN && edition < NUM_EDITIONS;
    // A value outside the enum takes the Jusk row, which keeps the index inside the table.
    return EDITION_NAMES[bKnown ? edition : EDITION_JUSK];
}
} // namespace

EEdition EDITION_FromFlags(DWORD dwFlags, EEditionOrder order)
{
    const EEdition* pOrder = order == EDITION_ORDER_FILE_TABLES ? FILE_TABLE_ORDER : COMMON_ORDER;
    // Both orders have four elements, so one length serves either. With Bexa and Dolv both set,
    // the common order gives Bexa, the file-table order Dolv.
    for (size_t i = 0; i < std::size(COMMON_ORDER); ++i)
        if (dwFlags & EDITION_GetFlag(pOrder[i]))
            return pOrder[i];
    return EDITION_JUSK;
}

DWORD EDITION_GetFlag(EEdition edition)
{
    return NamesOf(edition).dwFlag;
}

const char* EDITION_GetCode(EEdition edition)
{
    return NamesOf(edition).pCode;
}

const char* EDITION_GetRootFolder(EEdition edition)
{
    return NamesOf(edition).pRootFolder;
}
