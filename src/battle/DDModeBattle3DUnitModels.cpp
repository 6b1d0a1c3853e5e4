// The unit-model mode, a switch of the program's flag word: every soldier is drawn as a model (one
// mesh that all share) that stands where he stands and turns with him, instead of a billboard. The
// battle is the same in both modes; only the look differs.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"
#include "battle/DDModeBattle3DTables.h"

#include "engine3d/3DScrollScene.h"
#include "engine3d/MeshInst.h"
#include "foundation/FlagWords.h"
#include "foundation/Matrix3f.h"
#include "units/Unit.h"

namespace
{
constexpr DWORD PROGRAM_FLAG_UNIT_MODELS = 0x10000;
constexpr int32_t UNIT_MODEL_MESH_ID = 35105;
constexpr const char* UNIT_MODEL_MESH = "Tiger.obj";
constexpr const char* UNIT_MODEL_TEXTURE = "MeshTex_tiger.bmp";
// The model stands this far above the unit's feet (the billboard's lift and ten more).
constexpr float UNIT_MODEL_LIFT = 14.0f;
constexpr float UNIT_MODEL_DEGREES_TO_RADIANS = 0.0174532925f;
} // namespace

bool CDDModeBattle3D::IsUnitModelMode()
{
    return (g_dwEditionFlags & PROGRAM_FLAG_UNIT_MODELS) != 0;
}

int32_t CDDModeBattle3D::GetUnitModelId(const CUnit& unit)
{
    return BTTL3D::GetUnitBillboardId(unit.GetArmyNo(), unit.GetDivisionNo(), unit.GetBattalionNo(), unit.GetUnitNo()) +
           BTTL3D::UNIT_MODEL_ID_OFFSET;
}

CMeshInst* CDDModeBattle3D::CreateUnitModel(const CUnit& unit)
{
    m_bSpritesInitialised = true;
    // Every model shares the one mesh; a unit whose model cannot be made is not drawn.
    CMeshInst* pInst = CreateMeshInst(UNIT_MODEL_MESH_ID - BTTL3D::STRUCTURE_MESH_BASE, GetUnitModelId(unit),
                                      UNIT_MODEL_MESH, UNIT_MODEL_TEXTURE);
    if (pInst)
    {
        TurnUnitModel(unit, *pInst);
        UpdateUnitModel(unit, pInst);
    }
    return pInst;
}

void CDDModeBattle3D::TurnUnitModel(const CUnit& unit, CMeshInst& model)
{
    CMatrix3f rotation;
    MATH_EulerToMatrix(rotation, 0.0f, (360.0f - unit.GetFacing().GetAngle()) * UNIT_MODEL_DEGREES_TO_RADIANS, 0.0f);
    model.m_qRotation.SetFromMatrix(rotation);
}

void CDDModeBattle3D::UpdateUnitModel(const CUnit& unit, CMeshInst* pModel)
{
    if (!pModel)
        pModel = m_p3DScene->GetMeshInst(GetUnitModelId(unit));
    if (!pModel)
        return;
    // A model turns only once its unit has turned far enough, so that it does not tremble.
    if (!unit.GetFacing().IsNearlyEqual(unit.GetPreviousOrientation()))
        TurnUnitModel(unit, *pModel);
    const CRect2i& rcField = m_p3DScene->m_rcField;
    pModel->m_vPosition = CVector3f(static_cast<float>(rcField.left + unit.GetPositionX()),
                                    static_cast<float>(unit.GetAltitude()) + UNIT_MODEL_LIFT,
                                    static_cast<float>(rcField.top + unit.GetPositionY()));
}

void CDDModeBattle3D::UpdateUnitModelPass(const CUnit& unit)
{
    CMeshInst* pModel = m_p3DScene->GetMeshInst(GetUnitModelId(unit));
    if (!pModel)
        return;
    if (!IsUnitOnField(unit))
    {
        pModel->m_bVisible = 0;
        return;
    }
    UpdateUnitModel(unit, pModel);
    pModel->m_bVisible = 1;
}
