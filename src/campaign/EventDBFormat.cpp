// The event texts' placeholders: [C1] and [C2] castles, [P1] and [P2] persons, [N1] and [N2]
// nations, [T1], [T2], [INT1], [INT2] numbers, [DBL1], [DBL2] reals, [A1] and [A2] the commanders
// of armies, [WSTR1] to [WSTR3] free texts.
#include "campaign/EventDB.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::u16string_view PLACEHOLDERS[EVENT_SLOT_COUNT] = {u"C1", u"C2", u"P1",    u"P2",    u"N1",   u"N2",
                                                                u"T1", u"T2", u"DBL1",  u"DBL2",  u"INT1", u"INT2",
                                                                u"A1", u"A2", u"WSTR1", u"WSTR2", u"WSTR3"};

int32_t FindPlaceholder(std::u16string_view name)
{
    for (int32_t i = 0; i < EVENT_SLOT_COUNT; ++i)
        if (PLACEHOLDERS[i] == name)
            return i;
    return -1;
}
} // namespace

std::u16string CEventDB::FormatMessage(const std::u16string& input) const
{
    std::u16string output;
    size_t nPos = 0;
    while (nPos < input.size())
    {
        const size_t nOpen = input.find(u'[', nPos);
        output.append(input, nPos, nOpen == std::u16string::npos ? std::u16string::npos : nOpen - nPos);
        if (nOpen == std::u16string::npos)
            break;
        const size_t nClose = input.find(u']', nOpen + 1);
        // A bracket never closed opens a name that runs to the end: nothing of it is shown.
        if (nClose == std::u16string::npos)
            break;
        const int32_t nSlot = FindPlaceholder(std::u16string_view(input).substr(nOpen + 1, nClose - nOpen - 1));
        if (nSlot >= 0)
            output += m_astrSlots[nSlot].GetStdString();
        nPos = nClose + 1;
    }
    return output;
}

void CEventDB::FormatMessage(const WCHAR* pInput, WCHAR* pOutput, size_t nOutputChars) const
{
    if (!pOutput || nOutputChars == 0)
        return;
    const std::u16string output = FormatMessage(std::u16string(pInput ? pInput : u""));
    const size_t nChars = std::min(output.size(), nOutputChars - 1);
    std::copy_n(output.data(), nChars, pOutput);
    pOutput[nChars] = 0;
}
