// The general's special abilities and the computer side's choice among them.
#include "divisions/Division.h"

int32_t CDivision::GetAbilityRange(DWORD) const
{
    return 0;
}

bool CDivision::UseAbility(DWORD, CPoint2i, const CVector2d&)
{
    return false;
}

void CDivision::UseWind(CPoint2i, const CVector2d&) {}
void CDivision::UseFire(CPoint2i) {}
CPerson* CDivision::UseWater(CPoint2i)
{
    return nullptr;
}
CPerson* CDivision::UseRocks(CPoint2i)
{
    return nullptr;
}
void CDivision::UseMorale(CPoint2i) {}
void CDivision::UseGodOfWar(CPoint2i) {}
void CDivision::UseHeal(CPoint2i) {}
void CDivision::UseFear(CPoint2i) {}
void CDivision::UseFalseCommand(CPoint2i) {}
void CDivision::UseLureOut(CPoint2i) {}
void CDivision::UseParalyze(CPoint2i) {}
void CDivision::UseSpecialAbilityAI() {}
