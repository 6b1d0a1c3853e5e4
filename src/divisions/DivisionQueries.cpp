// The questions the army, the battle AI, the screen and the division's own order handling ask of a
// division: where it stands, how strong it still is, how its units feel, what its perimeters hold.
#include "divisions/Division.h"

#include "divisions/Battalion.h"

CUnit* CDivision::FindLeaderUnit() const
{
    return nullptr;
}

CRect2i CDivision::GetOwnGroundRect() const
{
    return CRect2i();
}

int32_t CDivision::GetEnemyEffectCountdown(int32_t) const
{
    return 0;
}

void CDivision::AdjustMorale(int32_t) {}

int32_t CDivision::GetUnitCount(bool, bool) const
{
    return 0;
}

void CDivision::OnObjectCollected(int32_t, int32_t) {}

int32_t CDivision::GetGroundClass() const
{
    return 1;
}

int32_t CDivision::GetFormationID() const
{
    return -1;
}

void CDivision::OnBattalionEliminated(CBattalion*) {}

CPoint2i CDivision::ComputePosition() const
{
    return m_Position;
}

CPoint2i CDivision::GetFrontPosition() const
{
    return m_Position;
}

COrientation CDivision::GetFacingToOrderTarget() const
{
    return m_Facing;
}

CRect2i CDivision::GetConcentrationRect() const
{
    return CRect2i();
}

CRect2i CDivision::GetFarFrontRect() const
{
    return CRect2i();
}

void CDivision::GetDirectionalPerimeter(CRect2i& out, const COrientation&, double, bool, CRect2i base) const
{
    out = base;
}

void CDivision::GetScaledPerimeter(CRect2i& out, double, double, double, CRect2i base) const
{
    out = base;
}

CPoint2i CDivision::GetBattalionApproachPoint(int32_t, int32_t, const COrientation&, const CPoint2i& base, bool) const
{
    return base;
}

bool CDivision::IsWellInsideBattlefield() const
{
    return false;
}

bool CDivision::IsInArmyZone4() const
{
    return false;
}

int32_t CDivision::UpdateStrength()
{
    return m_nStrength;
}

int32_t CDivision::UpdateDefenceStrength()
{
    return m_nDefenceStrength;
}

int32_t CDivision::GetStrength(bool, bool) const
{
    return 0;
}

int32_t CDivision::StoreInitialStrength()
{
    return m_nInitialStrength;
}

double CDivision::GetStrengthRatio(bool) const
{
    return 0.0;
}

bool CDivision::IsBelowStrength(double) const
{
    return false;
}

int32_t CDivision::GetCurrentUnitCount() const
{
    return 0;
}

double CDivision::GetFightingShare() const
{
    return 0.0;
}

float CDivision::GetCommandAggressiveness() const
{
    return 0.1f;
}

int32_t CDivision::CalculateMorale() const
{
    return 0;
}

int32_t CDivision::CalculateHealth() const
{
    return 0;
}

int32_t CDivision::CalculateFatigue() const
{
    return 0;
}

double CDivision::GetAverageCombatFactor() const
{
    return 0.0;
}

void CDivision::UpdateStatus() {}

void CDivision::ApplyCasualties(double, double) {}

void CDivision::ApplyCommanders(double, double) {}

void CDivision::WriteResults(CBattleResultsDiv&) {}

int32_t CDivision::CountHostilesOnOwnGround() const
{
    return 0;
}

bool CDivision::IsEngagedAround() const
{
    return false;
}

bool CDivision::IsEngagedAhead() const
{
    return false;
}

bool CDivision::IsEngagedNear() const
{
    return false;
}

bool CDivision::HasMoreHostilesAround(int32_t) const
{
    return false;
}

int32_t CDivision::GetDefaultActionType(int32_t)
{
    return ORDER_STAND_GUARD;
}

CDivFormation* CDivision::GetFormationVariant(bool, int32_t, bool) const
{
    return m_pFormation;
}

bool CDivision::CanCharge() const
{
    return false;
}

bool CDivision::CheckTypeForSide() const
{
    return false;
}

bool CDivision::NeedsWallDetour() const
{
    return false;
}

bool CDivision::HasRoomForFormation() const
{
    return false;
}

CUnit* CDivision::GetLeaderUnit(bool, bool, bool) const
{
    return nullptr;
}

CUnit* CDivision::FindLeaderUnit(bool, bool, bool) const
{
    return nullptr;
}

CDivision* CDivision::GetNearestEnemyDivision(int32_t, int32_t, int32_t) const
{
    return nullptr;
}

void CDivision::SetSoundVolume(int32_t nVolume)
{
    m_nSoundVolume = nVolume;
}

void CDivision::UpdateSprites() {}

void CDivision::UpdateWallState() {}
