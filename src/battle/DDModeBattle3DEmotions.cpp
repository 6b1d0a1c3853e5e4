// The signs of the soldiers' emotions (panic, heroism, hatred, confusion, healing, paralysis) that
// float over their heads: one picture of eight frames an emotion and one hidden billboard a unit,
// made at the start. Every pass shows a unit's sign while the battle gives it an emotion and turns
// its frames; the battle's step alone counts the emotion's time down and ends it, so the screen
// only reads it.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DTables.h"

#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"
#include "units/Unit.h"

#include <string>

namespace
{
struct SEmotionPicture
{
    const char* pWord;
    int32_t nFirstTexture;
};
// By emotion kind, 1 to 6.
constexpr SEmotionPicture EMOTION_PICTURES[] = {
    {"Panic", 32682 * 1500},    {"Heroic", 32683 * 1500}, {"Hatred", 32684 * 1500},
    {"Confused", 32685 * 1500}, {"Heal", 32686 * 1500},   {"Paralyze", 32687 * 1500},
};
constexpr int32_t EMOTION_PANIC = 1;
constexpr int32_t EMOTION_FRAMES = 8;
// The sign's picture is centred over the unit and, drawn half as large again as its picture like
// our soldiers, starts above their heads (their figures stand about 70 tall).
const CPoint2i EMOTION_ANCHOR(-12, 36);
constexpr float EMOTION_SCALE = 1.5f;
// The sign stands this far above the unit's feet.
constexpr float EMOTION_LIFT = 20.0f;
// The emotion time of a sign that never ends.
constexpr int32_t EMOTION_ENDLESS = -1;
constexpr DWORD EDITIONS_WITH_EMOTIONS = EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN;

bool HasEmotionSigns()
{
    return (g_dwEditionFlags & EDITIONS_WITH_EMOTIONS) != 0;
}

// The pictures key their background out with black: the sign's cells take it as transparent.
bool KeyOutBlack(const CMyImage& picture, CMyImage& out)
{
    if (picture.GetFormat() != IMAGE_FORMAT_B8G8R8 || !picture.GetPixels())
        return false;
    const int32_t nWidth = picture.GetWidth(), nHeight = picture.GetHeight();
    if (out.Create(nHeight, nWidth, nWidth * 4, IMAGE_FORMAT_B8G8R8A8) != S_OK || !out.GetPixels())
        return false;
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            const BYTE* pFrom = picture.GetPixels() + y * picture.GetPitch() + x * 3;
            BYTE* pTo = out.GetPixels() + y * out.GetPitch() + x * 4;
            pTo[0] = pFrom[0];
            pTo[1] = pFrom[1];
            pTo[2] = pFrom[2];
            pTo[3] = (pFrom[0] | pFrom[1] | pFrom[2]) != 0 ? 255 : 0;
        }
    return true;
}
} // namespace

void CDDModeBattle3D::InitUnitEmotionBillboards()
{
    if (!m_p3DScene || !g_pRenderer || !HasEmotionSigns())
        return;
    int32_t nKind = EMOTION_PANIC;
    for (const SEmotionPicture& picture : EMOTION_PICTURES)
    {
        const int32_t nTypeId = BTTL3D::GetEmotionTypeId(nKind++);
        if (m_p3DScene->GetBillboardType(nTypeId))
            continue;
        const std::string path =
            FILE_GetPath((std::string(GAME_GetEditionDir()) + "images\\bttl\\interface\\UnitEmotions\\UnitEmotion_" +
                          picture.pWord + ".bmp")
                             .c_str());
        CMyImage image;
        if (image.LoadBmp(path.c_str()) != S_OK)
        {
            // Units with this emotion show no sign; the battle goes on.
            LOG_Message(200, "CDDModeBattle3D: the emotion picture %s cannot be loaded\n", path.c_str());
            continue;
        }
        CBillboardType* pType = m_p3DScene->NewBillboardType(nTypeId, picture.nFirstTexture, 0);
        if (!pType)
            continue;
        pType->LoadGrid(EMOTION_FRAMES, 1, path.c_str());
        pType->m_ptPivot = EMOTION_ANCHOR;
        CMyImage keyed;
        C3DScene::CreateCellTextures(*pType, *g_pRenderer, KeyOutBlack(image, keyed) ? &keyed : &image);
    }
    const int32_t nFirstType = BTTL3D::GetEmotionTypeId(EMOTION_PANIC);
    if (!m_p3DScene->GetBillboardType(nFirstType))
        return;
    for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
            if (CBillboardInst* pInst = m_p3DScene->NewBillboardInst(GetUnitEmotionId(*pUnit), nFirstType, false))
            {
                pInst->m_fScale = EMOTION_SCALE;
                pInst->m_bVisible = 0;
            }
}

int32_t CDDModeBattle3D::GetUnitEmotionId(const CUnit& unit)
{
    return BTTL3D::GetUnitBillboardId(unit.GetArmyNo(), unit.GetDivisionNo(), unit.GetBattalionNo(), unit.GetUnitNo()) +
           BTTL3D::EMOTION_ID_OFFSET;
}

bool CDDModeBattle3D::ShowUnitEmotion(const CUnit& unit, int32_t nKind)
{
    if (!HasEmotionSigns())
        return false;
    CBillboardType* pType = m_p3DScene->GetBillboardType(BTTL3D::GetEmotionTypeId(nKind));
    CBillboardInst* pInst = m_p3DScene->GetBillboardInst(GetUnitEmotionId(unit));
    if (!pType || !pInst)
        return false;
    pInst->m_pType = pType;
    pInst->m_bVisible = 1;
    return true;
}

bool CDDModeBattle3D::HideUnitEmotion(const CUnit& unit)
{
    if (!HasEmotionSigns())
        return false;
    CBillboardInst* pInst = m_p3DScene->GetBillboardInst(GetUnitEmotionId(unit));
    if (!pInst)
        return false;
    pInst->m_bVisible = 0;
    return true;
}

void CDDModeBattle3D::UpdateUnitEmotion(const CUnit& unit)
{
    CBillboardInst* pInst = HasEmotionSigns() ? m_p3DScene->GetBillboardInst(GetUnitEmotionId(unit)) : nullptr;
    if (!pInst)
        return;
    const int32_t nKind = unit.GetEmotionKind();
    const int32_t nTime = unit.GetEmotionTime();
    // The Cirn edition shows a sign only over a unit seen whole; the others over every unit. A spent
    // time hides the sign in the editions whose step keeps the emotion's kind.
    const bool bSeen = (g_dwEditionFlags & EDITION_FLAG_CIRN) == 0 || GetShownVisibility(unit) >= 1.0f;
    const bool bShown =
        unit.IsAlive() && IsUnitOnField(unit) && nKind != 0 && (nTime > 0 || nTime == EMOTION_ENDLESS) && bSeen;
    if (!bShown)
    {
        if (pInst->m_bVisible)
            HideUnitEmotion(unit);
        return;
    }
    if ((!pInst->m_bVisible || pInst->m_pType->m_nId != BTTL3D::GetEmotionTypeId(nKind)) &&
        !ShowUnitEmotion(unit, nKind))
        return;
    pInst->m_nFrameColumn = (pInst->m_nFrameColumn + 1) % EMOTION_FRAMES;
    const CRect2i& rcField = m_p3DScene->m_rcField;
    pInst->m_vPosition = CVector3f(static_cast<float>(rcField.left + unit.GetPositionX()),
                                   static_cast<float>(unit.GetAltitude()) + EMOTION_LIFT,
                                   static_cast<float>(rcField.top + unit.GetPositionY()));
}
