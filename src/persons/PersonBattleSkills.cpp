// The recharge of a person's battle skills: how long each takes, its restart after a use and its
// running down during the battle.
#include "persons/Person.h"
#include "persons/PersonBattleSides.h"
#include "persons/PersonTalkText.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>
#include <string>

namespace
{
// Skills usable once in a battle.
constexpr int32_t RECHARGE_ONCE = 9999;
// Intelligence above this shortens the recharge.
constexpr int32_t RECHARGE_INTELLIGENCE_BASE = 30;

int32_t IntelligenceWithItems(const CPerson& person)
{
    CSpecialItemList items;
    person.GetSpecialItems(&items);
    int32_t nIntelligence = person.m_nIntelligence;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const CSpecialItem* pItem = items.GetAt(i))
            nIntelligence += pItem->GetIntelligenceBonus();
    return nIntelligence;
}

// The word of a battle skill in its message keys; null for a bit that is no battle skill.
const char* SkillWord(int32_t nSkillBit)
{
    switch (nSkillBit)
    {
    case 0x1:
        return "CHANGE_WIND";
    case 0x2:
        return "CREATE_FIRE";
    case 0x4:
        return "CONTROL_WATER_CURRENT";
    case 0x8:
        return "DROP_ROCKS";
    case 0x10:
        return "RAISE_MORALE";
    case 0x20:
        return "DECREASE_MORALE";
    case 0x40:
        return "UNLIMITED_DRUMS";
    case 0x80:
        return "CAUSE_ENEMY_DIV_TO_RETREAT";
    case 0x100:
        return "CONTROL_ENEMY_DIV";
    case 0x200:
        return "STOP_ENEMY_COMMUNICATION";
    case 0x10000:
        return "RAISE_HEALTH";
    default:
        return nullptr;
    }
}

// Only the two skills that hold an enemy division for a while say when they end.
const char* MessageWord(int32_t nSkillBit, int32_t nMessage)
{
    switch (nMessage)
    {
    case 0:
        return "USE";
    case 1:
        return "SUCCESS";
    case 2:
        return "FAILURE";
    case 3:
        return nSkillBit == 0x100 || nSkillBit == 0x200 ? "END" : nullptr;
    default:
        return nullptr;
    }
}

// The person whose own words lower the enemy's morale.
constexpr int32_t OWN_WORDS_PERSON = 10173;
// The relation of an army to the player's whose generals' skills read in the third person.
constexpr int32_t THIRD_PERSON_RELATION = 3;

// Which wording of a message: nobody in particular, the one person with his own, an army of the
// relation, or any other.
int32_t MessageVariant(int32_t nSkillBit, const CPersonBattleSides* pSides, const CPerson* pAbout)
{
    if (!pAbout)
        return 2;
    if (pAbout->m_nID == OWN_WORDS_PERSON && nSkillBit == 0x20)
        return 3;
    return pSides && pSides->HasCommanderWithRelation(pAbout, THIRD_PERSON_RELATION) ? 1 : 0;
}
} // namespace

int32_t CPerson::GetSkillRechargeTime(int32_t nSkillBit) const
{
    const int32_t b = std::max(IntelligenceWithItems(*this) - RECHARGE_INTELLIGENCE_BASE, 0);
    switch (nSkillBit)
    {
    case 0x1:
    case 0x4:
        return RECHARGE_ONCE;
    case 0x2:
        return 220 - 3 * b;
    case 0x8:
    case 0x10:
    case 0x20:
    case 0x40:
    case 0x100:
        return 800 - 6 * b;
    case 0x80:
    case 0x200:
        return 2000 - 12 * b;
    case 0x10000:
        return 3000 - 15 * b;
    default:
        return 0;
    }
}

void CPerson::ResetSkillTimer(int32_t nSkillBit, bool bFull)
{
    const int32_t nTime = GetSkillRechargeTime(nSkillBit);
    m_nSkillTimer2 = bFull ? nTime : static_cast<int32_t>(nTime * (300 - 2 * IntelligenceWithItems(*this)) / 400.0);
    m_nSkillTimer4 = m_nSkillTimer2;
}

void CPerson::AddToSkillTimer2(int32_t nAmount)
{
    m_nSkillTimer2 = std::max(m_nSkillTimer2 + nAmount, 0);
}

int32_t CPerson::GetSkillMessageText(int32_t nSkillBit, int32_t nMessage, const CPersonBattleSides* pSides,
                                     const CPerson* pAbout)
{
    const char* pSkill = SkillWord(nSkillBit);
    const char* pMessage = pSkill ? MessageWord(nSkillBit, nMessage) : nullptr;
    if (!pMessage)
        return -1;
    const std::string key = std::string("LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_") + pSkill + "_" + pMessage + "_" +
                            std::to_string(MessageVariant(nSkillBit, pSides, pAbout));
    const int32_t nText = PERSON_GetTextIndex(key.c_str());
    return nText != 0 ? nText : -1;
}
