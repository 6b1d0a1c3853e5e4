/*
 * Loads and saves special items, looks up their bonuses by type and moves them between castle,
 * nation and person. Where an item is rests on three ids, for castle, nation and owner, with -1
 * for none, and the methods that hand it over change them together. The owner is kept as an id and
 * looked up through m_pCampaign, which is not part of the stored record and has to be set before
 * owners or capitals can be found.
 */
#include "persons/SpecialItem.h"

#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonCauses.h"
#include "persons/SpecialItemList.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <cstring>

namespace
{
// Field i of the record (2 to 14) is stored from this version on.
enum EItemField
{
    // The tests in Read add up: a version 7 record holds every group up to the nation and lacks
    // the value, the available flag and the second extra. Version 4 has the layout of version 3.
    SINCE_TYPE = 1,
    SINCE_CATEGORY = 2,
    SINCE_CASTLE = 3,
    SINCE_OWNER = 5,
    SINCE_ICON = 6,
    SINCE_NATION = 7,
    SINCE_VALUE = 8,
    SINCE_AVAILABLE = 9,
    SINCE_EXTRA2 = 10,
};

bool ReadText(CFileStream* pStream, char* pBuffer, DWORD nSize)
{
    // The reader takes the text whole or not at all, so a refused text leaves the field as it was.
    std::string text;
    // The size counts the closing zero, so a field of 1025 bytes takes at most 1024 characters.
    if (!pStream->ReadString(text) || text.size() >= nSize)
        return false;
    memcpy(pBuffer, text.c_str(), text.size() + 1);
    return true;
}

bool ReadMyString(CFileStream* pStream, CMyString& out)
{
    std::string text;
    if (!pStream->ReadString(text))
        return false;
    out.SetText(text.c_str());
    return true;
}

struct STypeBonus
{
    int32_t nType;
    int32_t nBonus;
};

// The first entry of the type wins, and a type in no table, such as the initial -1, gives 0. The
// array length is deduced, so a table can grow without a count to keep in step.
template <size_t N> int32_t LookUpBonus(const STypeBonus (&table)[N], int32_t nType)
{
    for (const STypeBonus& entry : table)
        if (entry.nType == nType)
            return entry.nBonus;
    return 0;
}

// A type may stand in several tables and may cost as well as give: type 18 adds 7 here and 3 to
// leadership, while type 23 takes 70 here and gives 1000 in GetBattleBonus2.
constexpr STypeBonus COMBAT_SKILL_BONUSES[] = {{0, 3},   {6, 3},   {32, 3}, {5, 5},  {8, 5},  {31, 5}, {9, 2},
                                               {11, 2},  {13, 2},  {21, 2}, {22, 2}, {33, 2}, {34, 2}, {10, 10},
                                               {12, 10}, {14, 20}, {15, 1}, {19, 1}, {18, 7}, {20, 4}, {23, -70}};
constexpr STypeBonus INTELLIGENCE_BONUSES[] = {{29, 10}, {37, 2}};
constexpr STypeBonus LEADERSHIP_BONUSES[] = {{1, 5}, {36, 5}, {2, 15}, {5, 2}, {18, 3}, {37, 3}};
constexpr STypeBonus LUCK_BONUSES[] = {{4, 100}, {7, -25}};
} // namespace

CSpecialItem::CSpecialItem() : m_strName("Unknown item") {}

bool CSpecialItem::Read(CFileStream* pStream)
{
    int32_t nVersion = 0;
    if (!pStream || !pStream->ReadValue(nVersion))
        return false;
    if (nVersion < 1 || nVersion > SPECIALITEM_VERSION)
    {
        LOG_Message(100, "Special item: unknown version %d.\n", nVersion);
        return false;
    }
    // The reads must run in the order Write uses, and bOk stops them at the first failure. Fields
    // read before that keep their new values, so an item that failed to load is partly changed.
    bool bOk = pStream->ReadValue(m_nType) && pStream->ReadValue(m_nExtra1);
    if (bOk && nVersion >= SINCE_CATEGORY)
        bOk = pStream->ReadValue(m_nCategory);
    if (bOk && nVersion >= SINCE_CASTLE)
        bOk = pStream->ReadValue(m_nCastleID) && ReadMyString(pStream, m_strName);
    if (bOk && nVersion >= SINCE_OWNER)
        bOk = pStream->ReadValue(m_nOwnerID) && ReadText(pStream, m_szText, sizeof(m_szText));
    if (bOk && nVersion >= SINCE_ICON)
        bOk = ReadText(pStream, m_szIconFile, sizeof(m_szIconFile));
    if (bOk && nVersion >= SINCE_NATION)
        bOk = ReadMyString(pStream, m_strDescriptionKey) && pStream->ReadValue(m_nNationID);
    if (bOk && nVersion >= SINCE_VALUE)
        bOk = pStream->ReadValue(m_nValue);
    if (bOk && nVersion >= SINCE_AVAILABLE)
        bOk = pStream->ReadValue(m_bAvailable);
    if (bOk && nVersion >= SINCE_EXTRA2)
        bOk = pStream->ReadValue(m_nExtra2);
    if (!bOk)
        LOG_Message(100, "Special item: record of version %d is cut short or holds an overlong text.\n", nVersion);
    return bOk;
}

bool CSpecialItem::Write(CFileStream* pStream) const
{
    if (!pStream)
        return false;
    // Texts go out verbatim: a '%' in a name is no format.
    return pStream->WriteValue(SPECIALITEM_VERSION) && pStream->WriteValue(m_nType) && pStream->WriteValue(m_nExtra1) &&
           pStream->WriteValue(m_nCategory) && pStream->WriteValue(m_nCastleID) &&
           pStream->WriteString(m_strName.GetText()) && pStream->WriteValue(m_nOwnerID) &&
           pStream->WriteString(m_szText) && pStream->WriteString(m_szIconFile) &&
           pStream->WriteString(m_strDescriptionKey.GetText()) && pStream->WriteValue(m_nNationID) &&
           pStream->WriteValue(m_nValue) && pStream->WriteValue(m_bAvailable) && pStream->WriteValue(m_nExtra2);
}

// Not const, because the dummy path replaces the stored one: a later Write saves the dummy. In the
// two named editions this happens on every call.
const char* CSpecialItem::GetIconFileName()
{
    EEdition edition = GAME_GetEdition();
    if (m_szIconFile[0] == '\0' || edition == EDITION_YARV || edition == EDITION_BEXA)
    {
        const char* pPath = GAME_GetEditionPath("images\\cmn\\cmn_specialitems_Dummy001.bmp");
        strncpy(m_szIconFile, pPath, sizeof(m_szIconFile) - 1);
        // strncpy adds no closing zero when the path fills the space, so the last byte is set by
        // hand.
        m_szIconFile[sizeof(m_szIconFile) - 1] = '\0';
    }
    return m_szIconFile;
}

int32_t CSpecialItem::GetValueClass() const
{
    if (m_nValue >= 0 && m_nValue <= 3333)
        return 2;
    if (m_nValue >= 3334 && m_nValue <= 6666)
        return 1;
    // Reached by values above 6666 and by negative ones alike.
    return 0;
}

// With the nation cleared, IsInNation is false for the item even when the castle belongs to a
// nation.
void CSpecialItem::PlaceAtCastle(int32_t nCastleID)
{
    m_nCastleID = nCastleID;
    m_nNationID = -1;
    m_nOwnerID = -1;
}

// The castle id stays, unlike the other two.
int32_t CSpecialItem::ClearOwner()
{
    m_nNationID = -1;
    m_nOwnerID = -1;
    return -1;
}

int32_t CSpecialItem::GetCombatSkillBonus() const
{
    return LookUpBonus(COMBAT_SKILL_BONUSES, m_nType);
}

int32_t CSpecialItem::GetIntelligenceBonus() const
{
    return LookUpBonus(INTELLIGENCE_BONUSES, m_nType);
}

int32_t CSpecialItem::GetLeadershipBonus() const
{
    return LookUpBonus(LEADERSHIP_BONUSES, m_nType);
}

int32_t CSpecialItem::GetLuckBonus() const
{
    return LookUpBonus(LUCK_BONUSES, m_nType);
}

int32_t CSpecialItem::GetDivisionSkill0Bonus() const
{
    return m_nType == 25 ? 5 : 0;
}

int32_t CSpecialItem::GetDivisionSkill4Bonus() const
{
    if (m_nType == 24)
        return 10;
    return m_nType == 26 ? 5 : 0;
}

int32_t CSpecialItem::GetBattleBonus1(bool bFlag) const
{
    // The flag picks between two separate sets of types: type 7 counts only with it, types 16 and
    // 28 only without it.
    if (bFlag)
        return m_nType == 7 ? 300 : 0;
    return (m_nType == 16 || m_nType == 28) ? 1 : 0;
}

int32_t CSpecialItem::GetBattleBonus2() const
{
    return m_nType == 23 ? 1000 : 0;
}

int32_t CSpecialItem::GetBattleBonus3() const
{
    return m_nType == 16 ? -200 : 0;
}

int32_t CSpecialItem::GetBattleBonus4() const
{
    return m_nType == 4 ? -100 : 0;
}

void CSpecialItem::GiveToNation(int32_t nNationID)
{
    m_nNationID = nNationID;
    m_nOwnerID = -1;
    m_nCastleID = m_pCampaign ? m_pCampaign->GetNationCapitalID(nNationID) : -1;
}

// HasOwner looks at the id alone, so it can be true while this gives null, for instance before
// m_pCampaign is set.
CPerson* CSpecialItem::GetOwner() const
{
    return (m_pCampaign && m_nOwnerID != -1) ? m_pCampaign->FindPerson(m_nOwnerID) : nullptr;
}

bool CSpecialItem::ReleaseFromOwner()
{
    if (!GetOwner())
        return false;
    // Castle and nation stay, so the item falls back to the nation it was held under; ClearOwner
    // takes the nation away too.
    m_nOwnerID = -1;
    return true;
}

int32_t CSpecialItem::GetCategoryLimit(int32_t nCategory)
{
    switch (nCategory)
    {
    case 14:
    case 17:
        return 2;
    case 15:
        return 1;
    case -1:
        return SPECIALITEM_MAX_PER_PERSON;
    default:
        // The editions with their own item kinds allow none of the others.
        return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) ? 0 : SPECIALITEM_MAX_PER_PERSON;
    }
}

bool CSpecialItem::GiveToPerson(CPerson* pPerson, bool bPlease)
{
    if (!pPerson)
        return false;
    CSpecialItemList sameCategory;
    pPerson->GetSpecialItemsOfType(&sameCategory, m_nCategory);
    // An item that has an owner is refused, so it must be released before it can pass to someone
    // else.
    if (pPerson->GetSpecialItemCount() >= SPECIALITEM_MAX_PER_PERSON ||
        sameCategory.GetCount() >= CSpecialItem::GetCategoryLimit(m_nCategory) || HasOwner())
        return false;
    // The base city and nation are copied as they are now. IsOwnedByNation asks the person
    // instead, and so follows him if his nation changes.
    m_nOwnerID = pPerson->m_nID;
    m_nCastleID = pPerson->m_nBaseCityID;
    m_nNationID = pPerson->m_nNationID;
    // The division drops the remainder: a value of 5050 gives 50, one below 100 gives 0.
    if (bPlease)
        pPerson->AdjustSatisfaction(m_nValue / 100, SATISFACTION_CAUSE_SPECIAL_ITEM);
    return true;
}

bool CSpecialItem::IsOwnedByNation(int32_t nNationID) const
{
    const CPerson* pOwner = GetOwner();
    return pOwner && pOwner->m_nNationID == nNationID;
}

bool CSpecialItem::IsInNation(int32_t nNationID) const
{
    if (HasOwner() || !m_pCampaign)
        return false;
    // Every nation tried in turn comes to the one the item names.
    if (nNationID != -1 && m_nNationID != nNationID)
        return false;
    // By now the nation asked for is either -1 or the item's own, so testing the item's own covers
    // both.
    return m_nNationID != -1 && m_pCampaign->IsCastleOfNation(m_nCastleID, m_nNationID);
}
