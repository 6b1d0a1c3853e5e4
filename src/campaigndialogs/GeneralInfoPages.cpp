/*
 * Decides which pages can be opened for a person and steps through pages and persons in a circle.
 * m_Allowed stays as the opener gave it, while ShowPerson recomputes m_Enabled from it for each
 * person. ShowPerson therefore has to run before IsPageEnabled, GetNextPage or
 * GetPageAfterBrowsing is asked about a new person.
 */
#include "campaigndialogs/GeneralInfoPages.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include <algorithm>

CGeneralInfoPages::CGeneralInfoPages(const Switches& allowed) : m_Allowed(allowed), m_Enabled(allowed) {}

int32_t CGeneralInfoPages::GetSwitchOfPage(int32_t nPage)
{
    // Pages and switches are ordered differently: page 3, generals killed, is governed by switch
    // 4, and page 4, abilities, by switch 2. Other page numbers give -1.
    constexpr int32_t SWITCHES[PAGE_COUNT] = {SWITCH_BIOGRAPHY, SWITCH_DIVISION, SWITCH_GENERALS_KILLED,
                                              SWITCH_ABILITIES, SWITCH_ITEMS,    SWITCH_LEVEL_UP};
    return nPage >= 1 && nPage <= PAGE_COUNT ? SWITCHES[nPage - 1] : -1;
}

bool CGeneralInfoPages::IsLevelUpAvailable(const CPerson* pPerson) const
{
    return pPerson && pPerson->m_bAlive && m_Allowed[SWITCH_LEVEL_UP] && pPerson->GetLevelUpPoints() > 0;
}

int32_t CGeneralInfoPages::GetNextPage(int32_t nPage, const CPerson* pPerson) const
{
    if (std::none_of(m_Allowed.begin(), m_Allowed.end(), [](bool b) { return b; }))
        return PAGE_NONE;
    for (int32_t k = 1; k <= PAGE_COUNT; ++k)
    {
        // Steps forward in a circle of 1 to 6: from page 5, k = 1 gives 6 and k = 2 gives 6 % 6 +
        // 1 = 1. From page 0 the search starts at 1.
        const int32_t nCandidate = (std::max(nPage, 0) + k - 1) % PAGE_COUNT + 1;
        if (nCandidate == nPage)
            break;
        // Level-up is asked of the person afresh instead of read from m_Enabled, so points spent
        // since ShowPerson count at once.
        const bool bAvailable = nCandidate == PAGE_LEVEL_UP
                                    ? IsLevelUpAvailable(pPerson)
                                    : m_Enabled[static_cast<size_t>(GetSwitchOfPage(nCandidate))];
        if (bAvailable)
            return nCandidate;
    }
    return nPage;
}

void CGeneralInfoPages::ShowPerson(const CPerson* pPerson)
{
    // Without a person the switches of the last one shown stay in force.
    if (!pPerson)
        return;
    const bool bAlive = pPerson->m_bAlive;
    m_Enabled[SWITCH_BIOGRAPHY] = m_Allowed[SWITCH_BIOGRAPHY];
    m_Enabled[SWITCH_DIVISION] = m_Allowed[SWITCH_DIVISION] && bAlive;
    m_Enabled[SWITCH_ABILITIES] = m_Allowed[SWITCH_ABILITIES] && bAlive;
    m_Enabled[SWITCH_ITEMS] = m_Allowed[SWITCH_ITEMS] && bAlive;
    m_Enabled[SWITCH_GENERALS_KILLED] = m_Allowed[SWITCH_GENERALS_KILLED];
    m_Enabled[SWITCH_LEVEL_UP] = m_Allowed[SWITCH_LEVEL_UP] && bAlive && IsLevelUpAvailable(pPerson);
}

bool CGeneralInfoPages::IsPageEnabled(int32_t nPage) const
{
    const int32_t nSwitch = GetSwitchOfPage(nPage);
    return nSwitch >= 0 && m_Enabled[static_cast<size_t>(nSwitch)];
}

int32_t CGeneralInfoPages::GetPageAfterBrowsing(int32_t nPage, const CPerson* pPerson) const
{
    // If no other page is enabled, GetNextPage returns the level-up page itself, so the result can
    // still be page 6.
    return nPage == PAGE_LEVEL_UP && !IsLevelUpAvailable(pPerson) ? GetNextPage(PAGE_LEVEL_UP, pPerson) : nPage;
}

namespace
{
// The 1-based place of the person in the list by id; count + 1 when he is not in it.
int32_t PlaceOf(const CPersonList& persons, const CPerson* pPerson)
{
    const int32_t nCount = persons.GetCount();
    for (int32_t n = 1; pPerson && n <= nCount; ++n)
        if (const CPerson* pEntry = persons.GetAt(n); pEntry && pEntry->GetID() == pPerson->GetID())
            return n;
    return nCount + 1;
}
} // namespace

CPerson* CGeneralInfoPages::GetNextPerson(const CPersonList& persons, const CPerson* pPerson)
{
    const int32_t nCount = persons.GetCount();
    if (nCount == 0)
        return nullptr;
    // Places count from 1. In a list of four, an unlisted person has place 5: next is 6, which
    // wraps to 1, and previous is 4, the last entry.
    const int32_t nNext = PlaceOf(persons, pPerson) + 1;
    return persons.GetAt(nNext > nCount ? 1 : nNext);
}

CPerson* CGeneralInfoPages::GetPreviousPerson(const CPersonList& persons, const CPerson* pPerson)
{
    const int32_t nCount = persons.GetCount();
    if (nCount == 0)
        return nullptr;
    const int32_t nPrevious = PlaceOf(persons, pPerson) - 1;
    return persons.GetAt(nPrevious < 1 ? nCount : nPrevious);
}
