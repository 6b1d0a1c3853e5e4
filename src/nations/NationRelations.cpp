// The relation of a nation toward another: war, treaties, friendliness, and the level that the
// lists and the AI select nations by.
#include "nations/Nation.h"

// Answers how this nation stands toward another by reading sets and friendliness, changing
// nothing. The answers are one-sided: they come from this nation's own records, except that
// IsFriendOfEnemy asks the other nation about its friendships. GetRelationLevel combines the
// tests, and the first that matches decides.
bool CNation::IsAtWarWith(int32_t nNationID) const
{
    return nNationID != m_nID && m_setAtWar.Contains(nNationID);
}

bool CNation::IsAtWarWithNation(const CNation* pOther) const
{
    return pOther && pOther != this && m_setAtWar.Contains(pOther->m_nID);
}

bool CNation::HasMilitaryTreatyWith(const CNation* pOther) const
{
    return pOther && m_setMilitaryTreaties.Contains(pOther->m_nID);
}

bool CNation::HasPoliticalTreatyWith(const CNation* pOther) const
{
    return pOther && m_setPoliticalTreaties.Contains(pOther->m_nID);
}

bool CNation::HasTradeTreatyWith(const CNation* pOther) const
{
    return pOther && m_setTradeTreaties.Contains(pOther->m_nID);
}

bool CNation::IsFriendlyToID(int32_t nNationID) const
{
    if (nNationID == m_nID)
        return false;
    if (m_setMilitaryTreaties.Contains(nNationID) || m_setPoliticalTreaties.Contains(nNationID))
        return true;
    // Friendliness must exceed 70, so 70 fails and 71 passes; trade treaties play no part here.
    return GetFriendlinessByID(nNationID) > 70 && !m_setAtWar.Contains(nNationID);
}

bool CNation::IsFriendOfEnemy(const CNation* pOther) const
{
    if (!pOther || IsFriendlyToID(pOther->m_nID))
        return false;
    for (int32_t nEnemyID : m_setAtWar)
        if (pOther->IsFriendlyToID(nEnemyID))
            return true;
    return false;
}

int32_t CNation::GetRelationLevel(const CNation* pOther) const
{
    if (!pOther)
        return RELATION_NONE;
    if (pOther == this)
        return RELATION_SELF;
    // War comes before the treaty tests because IsFriendlyToID accepts a treaty partner even at
    // war, and the alliance comes before friendship because an ally would pass that test too.
    if (m_setAtWar.Contains(pOther->m_nID))
        return RELATION_AT_WAR;
    if (m_setMilitaryTreaties.Contains(pOther->m_nID))
        return RELATION_MILITARY_ALLY;
    if (IsFriendlyToID(pOther->m_nID))
        return RELATION_FRIENDLY;
    if (IsFriendOfEnemy(pOther))
        return RELATION_FRIEND_OF_ENEMY;
    return RELATION_NEUTRAL;
}
