// The troops a person leads: their strength by unit type, their split into unit kinds when an army
// is raised, whether he can lead a unit type, and the choice of his best unit type.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonEditions.h"
#include "persons/PersonWorld.h"

#include "foundation/MathHelpers.h"
#include "units/UnitType.h"

#include <algorithm>

namespace
{
constexpr int32_t SPECIAL_UNIT_TYPE = 8;
// The most troops of the general's own kind in a raised army; the rest are of a second kind.
constexpr int32_t MAIN_KIND_SHARE = 59;

// The unit kind of a type as the skill tables hold it; -1 for a type without one.
int32_t TableKindOfType(int32_t nUnitType)
{
    switch (nUnitType)
    {
    case 0:
    case 1:
    case 2:
        return nUnitType;
    case 3:
        return 6;
    case 4:
        return 3;
    case 6:
        return 4;
    case 8:
        return 5;
    default:
        return -1;
    }
}

// The division type of the castle stock whose soldiers decide whether a person can lead a unit
// type; -1 for a type that no stock stands for. Light foot are judged by the cavalry stock, as the
// cavalry are.
int32_t LeadStockTypeOf(int32_t nUnitType)
{
    switch (nUnitType)
    {
    case 0:
    case 2:
        return 2;
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
        return nUnitType;
    default:
        return -1;
    }
}
} // namespace

int32_t CPerson::GetUnitValueOfType(int32_t nUnitType) const
{
    const int32_t nKind = TableKindOfType(nUnitType);
    if (nKind < 0)
        return 0;
    // The value passes through single precision, which rounds large values; the largest would
    // round past the int range.
    const float fValue = static_cast<float>(m_tblSkills.GetUnitValue(nKind));
    return fValue >= 2147483648.0f ? INT32_MAX : static_cast<int32_t>(fValue);
}

float CPerson::SkillToFactor(int32_t nSkill)
{
    return nSkill * 0.01f + 0.5f;
}

double CPerson::GetUnitTypeStrength(int32_t nUnitType, int32_t nTroops) const
{
    if (PERSON_IsBexaEdition())
    {
        nTroops = m_nTroops;
        if (nUnitType == 2)
            nTroops = std::min(m_nTroopsType2, m_nTroops);
        else if (nUnitType == 3)
            nTroops = std::min(m_nTroopsType3, m_nTroops);
    }
    else if (nTroops < 0)
        nTroops = m_nTroops;
    else if (nTroops == 0)
        return 0.0;
    float fCastleFactor = 1.0f;
    SPersonCastleInfo info;
    if (m_pCampaign && m_pBaseCity && m_pCampaign->GetCastleInfo(*m_pBaseCity, info))
        fCastleFactor = UNIT_GetKindBonusFactor(nUnitType, info.nCulture);
    const int32_t e = MATH_RoundFloat(static_cast<float>(UNIT_GetTypeFactor(nUnitType) * fCastleFactor * nTroops));
    // A type without a kind of the skill tables fights with no skill at all.
    const int32_t nKind = TableKindOfType(nUnitType);
    int32_t s = 0;
    if (nUnitType == SPECIAL_UNIT_TYPE)
        s = m_nSpecialUnitSkill;
    else if (nKind >= 0)
        s = m_tblSkills.GetUnitValue(nKind);
    const double dStrength = SkillToFactor(s) * e * 3 * 0.85 + e * 0.15;
    return std::max(dStrength, 1.0);
}

int32_t CPerson::GetTroopsOfUnitKind(int32_t nUnitKind) const
{
    if (nUnitKind == -1)
        return m_nTroops;
    const int32_t u = std::max(m_nTroops - 1, 0);
    const int32_t nMain = std::min(u, MAIN_KIND_SHARE);
    int32_t nMainKind = -1;
    int32_t nRestKind = 0;
    switch (m_nUnitType)
    {
    case 0:
        nMainKind = 0, nRestKind = 3;
        break;
    case 1:
        nMainKind = 1;
        break;
    case 2:
        return nUnitKind == 2 ? u : 0;
    case 3:
        nMainKind = 6;
        break;
    case 4:
        nMainKind = 3;
        break;
    default:
        return 0;
    }
    if (nUnitKind == nMainKind)
        return nMain;
    return nUnitKind == nRestKind ? u - nMain : 0;
}

int32_t CPerson::GetUnitTroopCount(int32_t nUnitType) const
{
    if (!PERSON_IsBexaEdition())
        return nUnitType == m_nUnitType ? m_nTroops : 0;
    if (nUnitType > 4)
        return -1;
    const int32_t nFull = nUnitType == 2 ? m_nTroopsType2 : (nUnitType == 3 ? m_nTroopsType3 : m_nTroops);
    return std::min(m_nTroops + 1, nFull);
}

bool CPerson::CanLeadUnitType(int32_t nUnitType, double dFraction, int32_t nMinimum) const
{
    if (nUnitType == m_nUnitType || !m_pCampaign)
        return true;
    CPersonWorld* pWorld = GetWorld();
    if (PERSON_IsBexaEdition())
    {
        if (nUnitType > 4)
            return false;
        const int32_t nFull = pWorld ? pWorld->GetDivisionFullStrength(m_nBaseCityID, nUnitType) : -1;
        int32_t c = m_nTroops;
        if (nUnitType == 2)
            c = std::min(m_nTroopsType2 + 1, m_nTroops);
        else if (nUnitType == 3)
            c = std::min(m_nTroopsType3 + 1, m_nTroops);
        return c >= nMinimum && c > dFraction * nFull;
    }
    const int32_t t = m_nTroops;
    const double x = std::max(1.0, t * dFraction);
    if (t < nMinimum || nMinimum > x)
        return false;
    // The castle's soldiers of the type decide, not its soldiers of all types.
    const int32_t nStockType = LeadStockTypeOf(nUnitType);
    if (nStockType < 0)
        return false;
    const int32_t nSoldiers = m_pCampaign->GetCastleSoldiersOfType(*this, nStockType);
    return nSoldiers >= t || nSoldiers > x;
}

void CPerson::ChooseBestUnitType()
{
    const int32_t nLast = PERSON_IsBexaEdition() ? 4 : 8;
    int32_t nBest = 0;
    int32_t nBestStrength = -1;
    for (int32_t nType = 0; nType <= nLast; ++nType)
    {
        int32_t nTroops = m_nTroops;
        if (nType == 2)
            nTroops = std::min(m_nTroops, m_nTroopsType2);
        else if (nType == 3)
            nTroops = std::min(m_nTroops, m_nTroopsType3);
        const int32_t nStrength = static_cast<int32_t>(GetUnitTypeStrength(nType, nTroops));
        if (nStrength > nBestStrength)
            nBest = nType, nBestStrength = nStrength;
    }
    m_nUnitType = nBest;
    MarkChanged();
}

void CPerson::SetTroopCount(int32_t nTroops)
{
    m_nTroops = nTroops;
    MarkChanged();
}

void CPerson::SetUnitType(int32_t nUnitType)
{
    m_nUnitType = nUnitType;
    MarkChanged();
}

void CPerson::MarkChanged()
{
    // The campaign notes the change in its world-map mode only.
    if (m_pCampaign)
        m_pCampaign->MarkPersonChanged(*this);
}

int32_t CPerson::GetPreferredArmyType() const
{
    int32_t dwType = 0;
    const struct
    {
        int32_t dwFlag, dwType;
    } personal[] = {{0x4000, 0x20}, {0x8000, 0x10}, {0x10000, 0x40}, {0x20000, 0x2000}, {0x40000, 0x100}};
    for (const auto& entry : personal)
        if (m_dwPersonalityFlagsInit & entry.dwFlag)
            dwType |= entry.dwType;
    SPersonCastleInfo info;
    if (!m_pCampaign || !m_pBaseCity || !m_pCampaign->GetCastleInfo(*m_pBaseCity, info))
        return dwType;
    static constexpr int32_t BY_CIVILIZATION[] = {0, 0x410, 0x410, 0x40, 0x20, 0x1080, 0x20, 0x60, 0x20, 0x6430};
    if (info.nCulture >= 1 && info.nCulture <= 9)
        dwType |= BY_CIVILIZATION[info.nCulture];
    return dwType;
}

double CPerson::GetUnitPower(int32_t nUnitKind, int32_t nTroops) const
{
    if (nTroops < 0)
        nTroops = m_nTroops;
    int32_t nCount = nUnitKind > 7 ? 0 : nTroops;
    int32_t nMultiplier = 1;
    if (nUnitKind == 2 || nUnitKind == 6)
    {
        nCount = std::min(m_nTroopsType2, nTroops);
        nMultiplier = 3;
    }
    const int32_t nAttributes = m_tblAttributes.GetUnitValue(nUnitKind);
    if (nTroops == 0)
        return std::max(static_cast<double>(nMultiplier * nAttributes), 1.0);
    const double dPower = (0.7 * m_tblSkills.GetUnitValue(nUnitKind) + 0.3 * nAttributes) * nCount * nMultiplier;
    return std::max(dPower, 1.0);
}
