// A special item: a unique treasure of a campaign (a weapon, a charm, a horse, a book) that lies in
// a castle, belongs to a nation or is carried by a person, and gives its carrier fixed bonuses by
// its type. The campaign's item list owns every item; other lists are views of it.
#pragma once

#include "foundation/MyString.h"
#include "platform/WinTypes.h"

class CFileStream;
class CPerson;
class CPersonCampaign;

constexpr int32_t SPECIALITEM_VERSION = 10;
constexpr int32_t SPECIALITEM_TEXT_SIZE = 1025;
constexpr int32_t SPECIALITEM_ICON_SIZE = 520;
// No person carries more items than this, whatever their categories.
constexpr int32_t SPECIALITEM_MAX_PER_PERSON = 5;

class CSpecialItem
{
public:
    CSpecialItem();

    // Reads the version and the fields that version stores; the others keep their values. False,
    // with a log line, on a version outside 1 to 10, a short record or a text longer than its field.
    bool Read(CFileStream* pStream);
    // Always the newest version.
    bool Write(CFileStream* pStream) const;

    // The icon's path; an empty one (and every one in the Yarv and Bexa editions) becomes the
    // edition's dummy icon first.
    const char* GetIconFileName();
    // 2 for a value of 0 to 3333, 1 for 3334 to 6666, 0 otherwise.
    int32_t GetValueClass() const;

    void PlaceAtCastle(int32_t nCastleID);
    // The item is lost: no owner and no nation. Returns -1.
    int32_t ClearOwner();
    // The nation holds the item at its capital (the capital needs the campaign's nation list).
    void GiveToNation(int32_t nNationID);
    // True, and the owner cleared, when the owner id names a person of the campaign.
    bool ReleaseFromOwner();
    // The most items of one category a person may carry (five of every kind in all).
    static int32_t GetCategoryLimit(int32_t nCategory);
    // Gives the item to a person who may carry it; with bPlease his satisfaction rises by a
    // hundredth of the item's value. False, and nothing changed, when he may not.
    bool GiveToPerson(CPerson* pPerson, bool bPlease);

    bool IsOwnedByNation(int32_t nNationID) const;
    bool IsUnassigned() const { return m_nOwnerID == -1 && m_nNationID == -1; }
    bool HasOwner() const { return m_nOwnerID != -1; }
    // The three pieces of the set.
    bool IsSetPiece() const { return m_nType >= 54 && m_nType <= 56; }
    // Lies unowned in a castle of the nation; with -1 in a castle of any nation of the campaign.
    bool IsInNation(int32_t nNationID) const;
    // The carrier of the item among the campaign's persons; null when none.
    CPerson* GetOwner() const;

    // Bonuses by item type; 0 for the types not listed.
    int32_t GetCombatSkillBonus() const;
    int32_t GetIntelligenceBonus() const;
    int32_t GetLeadershipBonus() const;
    int32_t GetLuckBonus() const;
    int32_t GetDivisionSkill0Bonus() const;
    int32_t GetDivisionSkill4Bonus() const;
    // The archers' bonus under the name the palace's table of skills gives it (the archers are
    // the fourth of its four division skills).
    int32_t GetDivisionSkill3Bonus() const { return GetDivisionSkill4Bonus(); }
    int32_t GetBattleBonus1(bool bFlag) const;
    int32_t GetBattleBonus2() const;
    int32_t GetBattleBonus3() const;
    int32_t GetBattleBonus4() const;

    int32_t m_nExtra1 = 0;
    int32_t m_nExtra2 = 0;
    CPersonCampaign* m_pCampaign = nullptr;
    char m_szText[SPECIALITEM_TEXT_SIZE] = {};
    char m_szIconFile[SPECIALITEM_ICON_SIZE] = {};
    CMyString m_strDescriptionKey;
    int32_t m_nType = -1;
    int32_t m_nCategory = 0;
    int32_t m_nCastleID = -1;
    int32_t m_nNationID = -1;
    CMyString m_strName;
    int32_t m_nOwnerID = -1;
    int32_t m_nValue = 0;
    bool m_bAvailable = false;
    bool m_bFlag = true;
};
