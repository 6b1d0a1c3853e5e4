// The smaller signs over the generals' portraits: the order the division follows (a plate with its
// name under the big portrait, or a picture over both portraits in the editions without the plate),
// the red cross of a fallen or endangered general, the feeling of the leader or of the division,
// the general's place in his ruler's family and, in one edition, the general's own small flag.
#include "battle/BattlePortraitIcons.h"
#include "battle/DDModeBattle3D.h"

#include "army/Army.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonDisplay.h"
#include "persons/PersonList.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "units/Unit.h"

#include <string>

namespace
{
const char* const ORDER_WORDS[BTTL3D::ORDER_PICTURES] = {"Move",    "Charge",  "Attack",  "StandGround",
                                                         "Defense", "Regroup", "Retreat", "Formation"};

bool HasOrderPlate()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

std::string EditionFile(const std::string& relative)
{
    return std::string(GAME_GetEditionPath(relative.c_str()));
}

CDDSprite* GetBadge(C3DScrollScene& scene, CDDSprite& portrait, int32_t nID, int32_t nSetID, CPoint2i offset,
                    int32_t nDepth)
{
    if (CDDSprite* pBadge = scene.GetSprite(nID))
        return pBadge;
    CDDImageSet* pSet = scene.GetImageSet(nSetID);
    return pSet ? scene.NewOverlaySlaveSprite2(&portrait, pSet, nID, offset.x, offset.y, nDepth) : nullptr;
}

// Another picture of the same size in the badge's place.
void ShowSet(CDDSprite& badge, CDDImageSet& set)
{
    if (badge.GetImageSet() == &set)
        return;
    badge.m_pImageSet = &set;
    badge.m_nWidth = set.GetCellWidth();
    badge.m_nHeight = set.GetCellHeight();
}

// Our big portraits are 80 x 100: the plate stands just under the picture, right of the grade icon.
CPoint2i OrderPlateOffset()
{
    return CPoint2i(14, 103);
}

// The feeling sits in the portrait's top right corner (our portraits are too short for a place
// above them).
CPoint2i EmotionOffset(const CDDSprite& portrait, const CDDImageSet& set)
{
    return CPoint2i(portrait.m_nWidth - set.GetCellWidth() - 2, 2);
}

// The small flag's file: the general's own, else that of his nation's colour.
std::string FindSmallFlagFile(const CPerson& general)
{
    const std::string folder = "Images\\bttl\\Small Flags\\bttl_Flag_small_";
    const std::string own = folder + general.GetFamilyName() + "_" + general.GetPersonalName();
    for (const char* pExtension : {".bmp", ".mif"})
    {
        const std::string path = EditionFile(own + pExtension);
        if (PLAT_FileExists(FILE_GetPath(path.c_str()).c_str()))
            return path;
    }
    const CNation* pNation = general.GetNation();
    const char* pColour = pNation ? CNation::GetColorName(pNation->m_nColorIndex) : nullptr;
    return EditionFile(folder + "Color_" + (pColour ? pColour : "") + ".bmp");
}
} // namespace

void CDDModeBattle3D::LoadPortraitBadgeSets()
{
    C3DScrollScene& scene = *m_p3DScene;
    scene.NewImageSet(EditionFile("images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp").c_str(), BTTL3D::MINI_STAR_SET_ID, 5,
                      1, nullptr, true);
    const char* const FAMILY[4] = {"Ruler", "Spouse", "Child", "OtherRoyalFamilyMember"};
    for (int32_t k = 0; k < 4; ++k)
    {
        scene.NewImageSet(EditionFile(std::string("images\\cmn\\cmn_icon_big") + FAMILY[k] + ".bmp").c_str(),
                          BTTL3D::BIG_RELATION_SET_FIRST + k, 1, 1, nullptr, true);
        scene.NewImageSet(EditionFile(std::string("images\\cmn\\cmn_icon_mini") + FAMILY[k] + ".bmp").c_str(),
                          BTTL3D::MINI_RELATION_SET_FIRST + k, 1, 1, nullptr, true);
    }
    // The feelings over the big portraits, eight cells each, in the order of their set ids.
    const char* const FEELINGS[6] = {"Confused", "Hatred", "Heal", "Heroic", "Panic", "Paralyze"};
    for (int32_t k = 0; k < 6; ++k)
        scene.NewImageSet(
            EditionFile(std::string("images\\bttl\\interface\\UnitEmotions\\UnitEmotion_") + FEELINGS[k] + ".bmp")
                .c_str(),
            BTTL3D::EMOTION_SET_CONFUSED + k, 1, 8, nullptr, true);
    if (HasOrderPlate())
        return;
    // The editions without the order plate show the order as a picture (the small one on both
    // portraits) and frame the bars.
    for (int32_t k = 0; k < BTTL3D::ORDER_PICTURES; ++k)
    {
        const std::string base = std::string("images\\bttl\\interface\\bttl_btn_IfcDivOrders") + ORDER_WORDS[k];
        scene.NewImageSet(EditionFile(base + "Mini.bmp").c_str(), BTTL3D::MINI_ORDER_SET_FIRST + k, 1, 1, nullptr,
                          true);
    }
    scene.NewImageSet(EditionFile("images\\bttl\\interface\\bttl_icon_IfcLittleRedX.bmp").c_str(),
                      BTTL3D::MINI_RED_CROSS_SET_ID, 1, 1, nullptr, true);
    scene.NewImageSet(EditionFile("images\\bttl\\interface\\bttl_icon_IfcBigRedX.bmp").c_str(),
                      BTTL3D::BIG_RED_CROSS_SET_ID, 1, 1, nullptr, true);
    scene.NewImageSet(EditionFile("images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthPortraitFrame.bmp").c_str(),
                      BTTL3D::STRENGTH_FRAME_SET_ID, 1, 1, nullptr, false);
    scene.NewImageSet(EditionFile("images\\bttl\\interface\\bttl_icon_IfcHealthPortraitFrame.bmp").c_str(),
                      BTTL3D::HEALTH_FRAME_SET_ID, 1, 1, nullptr, false);
}

void CDDModeBattle3D::RefreshPortraitBadges(CDDSprite& portrait, int32_t nSquare, bool bBig, CDivision& division,
                                            bool bRedCross)
{
    if (!HasOrderPlate())
    {
        RefreshRedCross(portrait, nSquare, bBig, bRedCross);
        RefreshOrderPicture(portrait, nSquare, bBig, division.GetOrderType());
    }
    else if (bBig)
        RefreshOrderPlate(portrait, nSquare, division.GetOrderType());
    if (bBig && (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == EDITION_FLAG_BEXA)
        MakeSmallFlag(portrait, nSquare, division.GetGeneral());
    if (!m_pBattle->IsNetworkBattle())
        MakeRelationIcon(portrait, nSquare, bBig, division.GetGeneral());
    if (bBig)
        RefreshEmotionIcon(portrait, nSquare, division);
}

void CDDModeBattle3D::RefreshRedCross(CDDSprite& portrait, int32_t nSquare, bool bBig, bool bRedCross)
{
    const int32_t nID = (bBig ? BTTL3D::BIG_RED_CROSS_BASE : BTTL3D::MINI_RED_CROSS_BASE) + nSquare;
    const bool bNew = m_p3DScene->GetSprite(nID) == nullptr;
    CDDSprite* pCross =
        GetBadge(*m_p3DScene, portrait, nID, bBig ? BTTL3D::BIG_RED_CROSS_SET_ID : BTTL3D::MINI_RED_CROSS_SET_ID,
                 CPoint2i(0, 0), 5);
    if (!pCross)
        return;
    if (bNew)
        pCross->m_bIndependent = true;
    pCross->SetVisible(bRedCross && portrait.IsVisible());
}

void CDDModeBattle3D::RefreshOrderPicture(CDDSprite& portrait, int32_t nSquare, bool bBig, int32_t nOrderType)
{
    // Both portraits wear the small picture: our panel's big portraits are 70 pixels wide with the
    // name from y 63, and the big picture would cover the name and run onto the next portrait.
    const int32_t nSetID = BTTL3D::MINI_ORDER_SET_FIRST + BTTL3D::GetOrderPictureIndex(nOrderType);
    const int32_t nID = (bBig ? BTTL3D::BIG_ORDER_PICTURE_BASE : BTTL3D::MINI_ORDER_PICTURE_BASE) + nSquare;
    CDDImageSet* pSet = m_p3DScene->GetImageSet(nSetID);
    if (CDDSprite* pPicture = m_p3DScene->GetSprite(nID))
    {
        if (pSet)
            ShowSet(*pPicture, *pSet);
        return;
    }
    CPoint2i offset(21, 20);
    if (bBig && pSet)
        offset = BTTL3D::GetBigOrderPictureOffset(portrait.m_nWidth, pSet->GetCellWidth(), pSet->GetCellHeight());
    GetBadge(*m_p3DScene, portrait, nID, nSetID, offset, 1);
}

void CDDModeBattle3D::RefreshOrderPlate(CDDSprite& portrait, int32_t nSquare, int32_t nOrderType)
{
    C3DScrollScene& scene = *m_p3DScene;
    if (!scene.GetImageSet(BTTL3D::ORDER_LABEL_SET_ID))
        scene.NewImageSet(EditionFile("images\\bttl\\interface\\bttl_btn_IfcOrderPlate.bmp").c_str(),
                          BTTL3D::ORDER_LABEL_SET_ID, 1, 1, nullptr, true);
    CDDSprite* pPlate = GetBadge(scene, portrait, BTTL3D::ORDER_LABEL_BASE + nSquare, BTTL3D::ORDER_LABEL_SET_ID,
                                 OrderPlateOffset(), 1);
    if (!pPlate)
        return;
    auto* pLabel = static_cast<CTextBlock*>(pPlate->GetLabel());
    if (pLabel && pPlate->m_nUserData1 == nOrderType)
        return;
    // The plate's text changes only when the order does.
    const CTextBlock* pTag =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(BTTL3D::GetOrderLabelTag(nOrderType)) : nullptr;
    if (!pLabel)
    {
        pLabel = new CTextBlock;
        if (pTag)
            pLabel->CopyFrom(*pTag);
        pLabel->m_nID = nSquare + BTTL3D::ORDER_LABEL_TEXT_BASE;
        pLabel->m_nX = 0;
        pLabel->m_nY = 1;
        pLabel->m_nWidth = pPlate->m_nWidth;
        pLabel->m_nDepth = pPlate->m_nDepth + 1;
        pPlate->SetLabel(pLabel);
    }
    pLabel->SetText(pTag ? pTag->GetText() : u"");
    pPlate->m_nUserData1 = nOrderType;
}

void CDDModeBattle3D::MakeSmallFlag(CDDSprite& portrait, int32_t nSquare, const CPerson* pGeneral)
{
    const int32_t nID = BTTL3D::SMALL_FLAG_BASE + nSquare;
    const int32_t nSetID = BTTL3D::SMALL_FLAG_SET_BASE + nSquare;
    if (!pGeneral || m_p3DScene->GetSprite(nID))
        return;
    if (!m_p3DScene->GetImageSet(nSetID))
        m_p3DScene->NewImageSet(FindSmallFlagFile(*pGeneral).c_str(), nSetID, 1, 1, nullptr, true);
    if (CDDSprite* pFlag = GetBadge(*m_p3DScene, portrait, nID, nSetID, CPoint2i(50, 0), 1))
        pFlag->m_bIndependent = true;
}

void CDDModeBattle3D::MakeRelationIcon(CDDSprite& portrait, int32_t nSquare, bool bBig, const CPerson* pGeneral)
{
    // Worked out once a portrait: a general's place in the family does not change in a battle.
    const int32_t nKey = (bBig ? BTTL3D::PORTRAIT_COUNT : 0) + nSquare + portrait.m_nID * 2 * BTTL3D::PORTRAIT_COUNT;
    if (!pGeneral || !m_RelationIconsDone.insert(nKey).second)
        return;
    CPersonList family;
    const CNation* pNation = pGeneral->GetNation();
    const CPerson* pRuler = nullptr;
    if (pNation)
    {
        pNation->CollectRulerFamily(false, 0, family, true, true, true);
        pRuler = pNation->GetRuler(false);
    }
    const EPersonFamilyIcon eIcon =
        GAME_GetPersonPortraitMarks(*pGeneral, pNation ? &family : nullptr, pRuler).eFamilyIcon;
    if (eIcon == PERSON_FAMILY_ICON_NONE)
        return;
    const int32_t k = eIcon - PERSON_FAMILY_ICON_RULER;
    GetBadge(*m_p3DScene, portrait, (bBig ? BTTL3D::BIG_RELATION_BASES[k] : BTTL3D::MINI_RELATION_BASES[k]) + nSquare,
             (bBig ? BTTL3D::BIG_RELATION_SET_FIRST : BTTL3D::MINI_RELATION_SET_FIRST) + k, CPoint2i(2, 2), 1);
}

void CDDModeBattle3D::RefreshEmotionIcon(CDDSprite& portrait, int32_t nSquare, CDivision& division)
{
    const CUnit* pLeader = division.GetLeaderUnit(false, true, false);
    const int32_t nSetID = BTTL3D::GetEmotionIconSet(
        pLeader != nullptr, pLeader ? pLeader->GetEmotionTime() : 0, pLeader ? pLeader->GetEmotionKind() : 0,
        division.m_nFalseCommandTimer, division.m_nLureOutTimer, division.m_nParalyzeTimer);
    const int32_t nID = BTTL3D::EMOTION_ICON_BASE + nSquare;
    CDDSprite* pIcon = m_p3DScene->GetSprite(nID);
    CDDImageSet* pSet = nSetID ? m_p3DScene->GetImageSet(nSetID) : nullptr;
    if (!pSet)
    {
        if (pIcon)
            pIcon->SetVisible(false);
        return;
    }
    if (!pIcon)
        pIcon = GetBadge(*m_p3DScene, portrait, nID, nSetID, EmotionOffset(portrait, *pSet), 2);
    if (!pIcon)
        return;
    ShowSet(*pIcon, *pSet);
    pIcon->SetVisible(portrait.IsVisible());
    if (pIcon->IsVisible())
        pIcon->SetCellColumn(BTTL3D::StepEmotionColumn(pIcon->m_nColumn, pSet->GetColumns()));
}
