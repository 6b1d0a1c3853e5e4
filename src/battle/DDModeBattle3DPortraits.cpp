// The generals' portraits along the bottom of the battle screen: a big portrait with the general's
// name for every division of the player's army (the reserves' start hidden), raised while its
// division is selected; a click on one selects its division (Part of the input). Over each portrait
// its status icons follow the division every pass: the general's reward stars, the strength bar in
// the colour of the division's morale, the leader's health bar and, once the general has fallen,
// the dead marker.
#include "battle/BattlePortraitIcons.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "castles/Castle.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/GradeIcon.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Renderer.h"
#include "units/Player.h"
#include "units/Unit.h"

#include <string>

namespace
{
// Any one of these editions has its health bar cells side by side instead of stacked, and shows
// the fatigue bar. The loader and the refresh both test this mask and must agree on it.
constexpr DWORD BY_MORALE = EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV;

// No own-feature flag is set. HasOrderPlate in the badge code tests the opposite, so the bar
// frames, which are loaded only without the plate, exist exactly where this returns true.
bool IsBasic()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0;
}

// The icon of the id over the portrait: made on first use from the set, afterwards the same.
CDDSprite* GetIcon(C3DScrollScene& scene, CDDSprite& portrait, int32_t nID, int32_t nSetID, CPoint2i offset,
                   int32_t nDepth)
{
    // An existing sprite comes back untouched: set, offset and depth count only on the call that
    // makes it, so passing another offset later does not move the icon.
    if (CDDSprite* pIcon = scene.GetSprite(nID))
        return pIcon;
    // An unknown set id gives nullptr instead of a sprite, so callers test the result before
    // choosing a cell.
    CDDImageSet* pSet = scene.GetImageSet(nSetID);
    return pSet ? scene.NewOverlaySlaveSprite2(&portrait, pSet, nID, offset.x, offset.y, nDepth) : nullptr;
}

// On the basic panel's portraits the general's name runs from y 63, where the bars of the Cirn
// place (23 and 19 above the portrait's foot) would cross it: in Dolv the strength and fatigue
// bars sit in the two frames under the name, each in the middle of its frame.
const CPoint2i DOLV_STRENGTH_BAR(8, 81);
const CPoint2i DOLV_FATIGUE_BAR(8, 90);

// Dolv is tested before Cirn, so its fixed place wins if both flags are set. In Cirn the bar hangs
// from the foot: a portrait 100 high puts it at y 77.
CPoint2i StrengthBarOffset(int32_t nPortraitHeight)
{
    if (g_dwEditionFlags & EDITION_FLAG_DOLV)
        return DOLV_STRENGTH_BAR;
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return CPoint2i(25, nPortraitHeight - 23);
    return IsBasic() ? CPoint2i(2, 79) : CPoint2i(2, 99);
}

// Called only for the BY_MORALE editions, so Bexa shares the foot-based place with Cirn. A
// portrait 100 high gives y 81, four pixels below Cirn's strength bar.
CPoint2i FatigueBarOffset(int32_t nPortraitHeight)
{
    return (g_dwEditionFlags & EDITION_FLAG_DOLV) ? DOLV_FATIGUE_BAR : CPoint2i(25, nPortraitHeight - 19);
}

// Negative values place the icon beyond the portrait's left or top edge: the basic one starts 10
// pixels left of it and 23 above it.
CPoint2i GradeIconOffset()
{
    if (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_DOLV))
        return CPoint2i(-4, 104);
    return IsBasic() ? CPoint2i(-10, -23) : CPoint2i(54, 92);
}

CPoint2i SkillIndicatorOffset()
{
    return (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA)) ? CPoint2i(0, -15) : CPoint2i(-5, -5);
}

// Dolv's upright health bar (50 high) ends above the name (from y 63), which it would cross at
// the Cirn place.
const CPoint2i DOLV_HEALTH_BAR(1, 12);

// The basic place lies one pixel below the top of the health frame, which stands at y 88; moving
// one means moving the other.
CPoint2i HealthBarOffset()
{
    if (g_dwEditionFlags & EDITION_FLAG_DOLV)
        return DOLV_HEALTH_BAR;
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return CPoint2i(1, 24);
    return IsBasic() ? CPoint2i(2, 89) : CPoint2i(2, 106);
}
} // namespace

// Must run before the first icon is asked for, because GetIcon makes nothing from a set that is
// not loaded. The two numbers after each set id are its rows and columns.
void CDDModeBattle3D::LoadPortraitIconSets()
{
    const bool bColumns = (g_dwEditionFlags & BY_MORALE) != 0;
    // Only Yarv as the sole own-feature flag has 20 strength steps; the others have 30. The
    // refresh reads the row count back from the set, so this is the one place that knows the
    // difference.
    const int32_t nStrengthRows = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == EDITION_FLAG_YARV ? 20 : 30;
    m_p3DScene->NewImageSet(
        std::string(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp")).c_str(),
        BTTL3D::STRENGTH_BAR_SET_ID, nStrengthRows, 5, nullptr, false);
    // Twenty health steps lie along one axis and the other has a single cell.
    // RefreshIconsOnPanelPortrait picks the axis with the same mask; a mismatch would move the bar
    // along the axis that has one cell.
    m_p3DScene->NewImageSet(
        std::string(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcHealthBar.bmp")).c_str(),
        BTTL3D::HEALTH_BAR_SET_ID, bColumns ? 1 : 20, bColumns ? 20 : 1, nullptr, false);
    m_p3DScene->NewImageSet(std::string(GAME_GetEditionPath("images\\cmn\\cmn_icon_BigGoldRewardStar.bmp")).c_str(),
                            BTTL3D::STAR_SET_ID, 5, 1, nullptr, true);
    // These three sets serve RefreshGeneralMarkers, which the basic editions do not call.
    if (!IsBasic())
    {
        m_p3DScene->NewImageSet(
            std::string(GAME_GetEditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_dead.bmp")).c_str(),
            BTTL3D::DEAD_MARKER_SET_ID, 1, 6, nullptr, true);
        m_p3DScene->NewImageSet(
            std::string(GAME_GetEditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_hurt.bmp")).c_str(),
            BTTL3D::WOUNDED_MARKER_SET_ID, 1, 6, nullptr, true);
        m_p3DScene->NewImageSet(
            std::string(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_sp_skill_indicator.bmp")).c_str(),
            BTTL3D::SKILL_INDICATOR_SET_ID, 1, 16, nullptr, true);
    }
    // Loaded in every edition, though only the BY_MORALE ones make a sprite from it.
    m_p3DScene->NewImageSet(
        std::string(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcFatigueBar.BMP")).c_str(),
        BTTL3D::FATIGUE_BAR_SET_ID, 29, 1, nullptr, false);
    m_p3DScene->NewImageSet(std::string(GAME_GetEditionPath(IsBasic() ? "images\\cmn\\cmn_icon_DivType.bmp"
                                                                      : "images\\cmn\\cmn_unit_types.bmp"))
                                .c_str(),
                            BTTL3D::GRADE_SET_ID, 5, IsBasic() ? 5 : 4, nullptr, true);
}

// Basic editions use a separate picture beside the general's file: "Face.bmp" becomes
// "FaceBttl.bmp". The last four characters are taken to be the extension, and a name of four
// characters or fewer is returned unchanged.
std::string CDDModeBattle3D::GetPanelPortraitFile(CPerson& general) const
{
    std::string file = general.GetPortraitFileName(true);
    if (IsBasic() && file.size() > 4)
        file = file.substr(0, file.size() - 4) + "Bttl.bmp";
    return file;
}

void CDDModeBattle3D::InitPortraits()
{
    CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy || !m_p3DScene)
        return;
    // Both loads come before the loop, since the loop already makes the icons and badges of each
    // new portrait.
    LoadPortraitIconSets();
    LoadPortraitBadgeSets();
    const bool bBasic = IsBasic();
    const int32_t nScreenHeight =
        g_pRenderer && g_pRenderer->GetHeight() > 0 ? g_pRenderer->GetHeight() : GAME_SCREEN_HEIGHT;
    const int32_t nTop = BTTL3D::GetPortraitTop(bBasic, nScreenHeight);
    int32_t x = 10;
    for (int32_t n = 0; n < BTTL3D::PORTRAIT_COUNT; ++n)
    {
        CDivision* pDivision = pArmy->GetDivision(n, false);
        // A division that never comes, or has no general to show, gets no portrait.
        if (!BTTL3D::HasBigPortrait(n) || !pDivision || pDivision->GetArrivalFrame() == CDivision::ARRIVAL_RETREAT ||
            !pDivision->GetGeneral())
            continue;
        CPerson* pGeneral = pDivision->GetGeneral();
        const std::string file = GetPanelPortraitFile(*pGeneral);
        // The set id is derived from the file, so generals who share a picture share one set and
        // it is loaded once.
        const int32_t nSetID = GetImageId(file.c_str()) + BTTL3D::PORTRAIT_SET_OFFSET;
        if (!m_p3DScene->GetImageSet(nSetID))
            m_p3DScene->NewImageSet(file.c_str(), nSetID, 1, 1, nullptr, false);
        // The sprite id is the base plus the division number. The pop-ups, UpdatePortraits and
        // CloseLostReserveDivisions find the portrait again by this sum.
        CDDSprite* pPortrait = m_p3DScene->NewPortraitSprite2(
            nSetID, BTTL3D::PORTRAIT_SPRITE_BASE + n, pGeneral->GetName(), BTTL3D::PORTRAIT_FONT, x, nTop,
            BTTL3D::PORTRAIT_DEPTH, BTTL3D::GetPortraitLabelOffset(bBasic), true);
        // Skipped divisions have not reached this step, so the row closes up without gaps. It
        // comes before the null test, so a sprite that could not be made still uses up its place,
        // as does a portrait that starts hidden.
        x += BTTL3D::GetPortraitStep(bBasic);
        if (!pPortrait)
            continue;
        pPortrait->m_dwFlags |= RENDER_FLAG_OVERLAY;
        // Set before the icons are made, because several badges copy the portrait's visibility
        // when they are refreshed.
        pPortrait->SetVisible(n <= BTTL3D::PORTRAIT_LAST_SHOWN);
        // Holds the resting height, not the raised one, and also serves as the list of portraits
        // UpdatePortraits walks. Erasing an entry, as CloseLostReserveDivisions does, ends the
        // updates of that portrait.
        m_PortraitTops[n] = nTop;
        // The red cross starts off; the first UpdatePortraits pass works out its real state.
        RefreshIconsOnPanelPortrait(pPortrait, n, pGeneral, true, m_pBattle->m_nLocalArmyIndex, false);
    }
    if (!bBasic)
        InitHostilePortraits(*pArmy);
    InitFriendPortraits();
}

void CDDModeBattle3D::InitHostilePortraits(const CArmy& local)
{
    // The hostile generals' medium portraits wait hidden at the top right, one per division number
    // (the first hostile army's where two armies share a number).
    const int32_t nScreenWidth =
        g_pRenderer && g_pRenderer->GetWidth() > 0 ? g_pRenderer->GetWidth() : GAME_SCREEN_WIDTH;
    // Armies are taken in list order and a portrait is made only while its id is free. If two
    // hostile armies both have a division 3, the first one's general gets the portrait and the
    // second one's is skipped.
    for (CArmy* pHostile : m_pBattle->GetArmyList())
    {
        if (!pHostile || local.GetRelation(pHostile->m_nArmyIndex) != CPlayer::RELATION_HOSTILE)
            continue;
        for (int32_t n = 0; n < BTTL3D::PORTRAIT_COUNT; ++n)
        {
            CDivision* pDivision = pHostile->GetDivision(n, false);
            if (!BTTL3D::HasBigPortrait(n) || !pDivision || !pDivision->GetGeneral() ||
                pDivision->GetArrivalFrame() == CDivision::ARRIVAL_RETREAT ||
                m_p3DScene->GetSprite(BTTL3D::HOSTILE_PORTRAIT_BASE + n))
                continue;
            CPerson* pGeneral = pDivision->GetGeneral();
            std::string file = pGeneral->GetPortraitFileName(true);
            // Unlike MediumPortrait, this adds the ending to a short name too: "abc" becomes
            // "abcMedium.bmp".
            file = (file.size() > 4 ? file.substr(0, file.size() - 4) : file) + "Medium.bmp";
            const int32_t nSetID = GetImageId(file.c_str()) + BTTL3D::PORTRAIT_SET_OFFSET;
            if (!m_p3DScene->GetImageSet(nSetID))
                m_p3DScene->NewImageSet(file.c_str(), nSetID, 1, 1, nullptr, false);
            CDDSprite* pPortrait = m_p3DScene->NewPortraitSprite2(nSetID, BTTL3D::HOSTILE_PORTRAIT_BASE + n,
                                                                  pGeneral->GetName(), BTTL3D::PORTRAIT_FONT, 0, 0,
                                                                  BTTL3D::PORTRAIT_DEPTH, CPoint2i(4, 63), true);
            if (!pPortrait)
                continue;
            pPortrait->m_dwFlags |= RENDER_FLAG_OVERLAY;
            pPortrait->SetVisible(false);
            const CDDImageSet* pSet = pPortrait->GetImageSet();
            // Placed only now because the picture's width comes from the loaded set. A screen 1024
            // wide and a cell 80 wide give x 919, a margin of 25 on the right. These portraits
            // share one corner, so two shown together would overlap.
            pPortrait->SetPosition(nScreenWidth - (pSet ? pSet->GetCellWidth() : 0) - 25, 25, false);
        }
    }
}

// Runs over the portraits recorded by InitPortraits. The hostile ones are not in that record and
// are left alone here.
void CDDModeBattle3D::UpdatePortraits()
{
    CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy || !m_p3DScene)
        return;
    for (const auto& [n, nTop] : m_PortraitTops)
    {
        CDDSprite* pPortrait = m_p3DScene->GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + n);
        CDivision* pDivision = pArmy->GetDivision(n, false);
        if (!pPortrait || !pDivision)
            continue;
        // The selected divisions' portraits stand raised; a division gone from the field keeps its
        // icons as they were.
        const bool bSelected = m_pInput && m_pInput->GetSelection().Contains(n);
        // Worked out from the resting top on each pass, not from the present position, so a
        // portrait that stays selected does not climb further. A top of 500 and a raise of 10
        // would give 490 every time.
        const int32_t y = bSelected ? nTop - BTTL3D::PORTRAIT_RAISE : nTop;
        if (pPortrait->GetPosition().y != y)
            pPortrait->SetPosition(pPortrait->GetPosition().x, y, false);
        // Only the icons stop for an eliminated division; its portrait still rises and falls with
        // the selection above.
        if (!pDivision->m_bEliminated)
            RefreshIconsOnPanelPortrait(pPortrait, n, pDivision->GetGeneral(), true, m_pBattle->m_nLocalArmyIndex,
                                        GetRedCrossState(*pDivision, false));
    }
    UpdateFriendPortraits();
}

// With no leader unit, health and danger go in as zeros and the separate flag tells this apart
// from a leader at zero health. A missing general counts as not alive. The clock goes in too, so
// the answer may depend on the moment. Only editions without the order plate draw the result.
bool CDDModeBattle3D::GetRedCrossState(const CDivision& division, bool bFriendArmy) const
{
    const CPerson* pGeneral = division.GetGeneral();
    const CUnit* pLeader = division.GetLeaderUnit(false, true, false);
    return BTTL3D::IsRedCrossOn(pGeneral && pGeneral->m_bAlive, pLeader != nullptr, pLeader ? pLeader->GetHealth() : 0,
                                pLeader ? pLeader->GetDangerValue() : 0.0, bFriendArmy, SYS_GetTime());
}

// Makes missing icons and sets the existing ones to the division's present state, so the same call
// serves both set-up and every later pass. A small portrait gets its stars and badges and then
// stops; bars, markers and grade belong to the big one.
void CDDModeBattle3D::RefreshIconsOnPanelPortrait(CDDSprite* pPortrait, int32_t nSquare, CPerson* pGeneral, bool bBig,
                                                  int32_t nArmy, bool bRedCross)
{
    CArmy* pArmy = m_pBattle->GetArmy(nArmy);
    if (!pPortrait || !pArmy)
        return;
    CDivision* pDivision = nullptr;
    // Both general and number must match, so a portrait whose general no longer leads that
    // division is left as it was. A null general matches a division that has none, which is why
    // pGeneral is tested again below.
    for (CDivision* pCandidate : pArmy->m_DivList)
        if (pCandidate && pCandidate->GetGeneral() == pGeneral && pCandidate->GetDivisionNo() == nSquare)
            pDivision = pCandidate;
    if (!pDivision)
        return;
    C3DScrollScene& scene = *m_p3DScene;
    // A row of -1 means there are no stars to show, and then no sprite is made.
    const int32_t nStarRow = pGeneral ? BTTL3D::GetStarRow(pGeneral->GetRewardStars()) : -1;
    if (nStarRow >= 0)
        if (CDDSprite* pStars = bBig ? GetIcon(scene, *pPortrait, BTTL3D::STAR_ICON_BASE + nSquare, BTTL3D::STAR_SET_ID,
                                               IsBasic() ? CPoint2i(5, 53) : CPoint2i(5, 73), 1)
                                     : GetIcon(scene, *pPortrait, BTTL3D::MINI_STAR_ICON_BASE + nSquare,
                                               BTTL3D::MINI_STAR_SET_ID, CPoint2i(1, 26), 1))
            pStars->SetCellRow(nStarRow);
    // Has to stay above the return for small portraits, which wear badges as well.
    RefreshPortraitBadges(*pPortrait, nSquare, bBig, *pDivision, bRedCross);
    if (!bBig)
        return;
    if (IsBasic())
    {
        // The bars of these editions sit in frames of their own.
        GetIcon(scene, *pPortrait, BTTL3D::STRENGTH_FRAME_BASE + nSquare, BTTL3D::STRENGTH_FRAME_SET_ID,
                CPoint2i(0, 79), 1);
        GetIcon(scene, *pPortrait, BTTL3D::HEALTH_FRAME_BASE + nSquare, BTTL3D::HEALTH_FRAME_SET_ID, CPoint2i(0, 88),
                1);
    }
    // Two scales in one picture: the row tells how full the division is, the column its morale.
    // The depth of 2 sets the bar apart from its frame at 1.
    if (CDDSprite* pBar = GetIcon(scene, *pPortrait, BTTL3D::STRENGTH_BAR_BASE + nSquare, BTTL3D::STRENGTH_BAR_SET_ID,
                                  StrengthBarOffset(pPortrait->m_nHeight), 2))
    {
        const int32_t nRows = pBar->GetImageSet()->GetRows();
        // Without a general the full strength is 0, so GetStrengthRow must be able to take a zero
        // there.
        const int32_t nFull = pGeneral ? CCastle::GetDivisionFullStrength(pGeneral->GetUnitType()) : 0;
        pBar->SetCellRow(BTTL3D::GetStrengthRow(pDivision->GetUnitCount(false, true), nFull, nRows));
        // The units keep no morale factor of their own: every edition grades by the morale.
        pBar->SetCellColumn(BTTL3D::GetMoraleColumn(true, pDivision->CalculateMorale(), 0.0));
    }
    if (CDDSprite* pHealth = GetIcon(scene, *pPortrait, BTTL3D::HEALTH_BAR_BASE + nSquare, BTTL3D::HEALTH_BAR_SET_ID,
                                     HealthBarOffset(), 2))
    {
        const CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
        const bool bColumns = (g_dwEditionFlags & BY_MORALE) != 0;
        const CDDImageSet* pSet = pHealth->GetImageSet();
        // The number of steps is read along the axis this edition uses, so the cell stays within
        // the set that was loaded.
        const int32_t nCell = BTTL3D::GetHealthCell(bColumns, pLeader != nullptr, pLeader ? pLeader->GetHealth() : 0,
                                                    bColumns ? pSet->GetColumns() : pSet->GetRows());
        if (bColumns)
            pHealth->SetCellColumn(nCell);
        else
            pHealth->SetCellRow(nCell);
    }
    if (g_dwEditionFlags & BY_MORALE)
        if (CDDSprite* pFatigue = GetIcon(scene, *pPortrait, BTTL3D::FATIGUE_BAR_BASE + nSquare,
                                          BTTL3D::FATIGUE_BAR_SET_ID, FatigueBarOffset(pPortrait->m_nHeight), 2))
            pFatigue->SetCellRow(BTTL3D::GetFatigueRow(pDivision->m_nFatigue, pFatigue->GetImageSet()->GetRows()));
    if (!IsBasic())
        RefreshGeneralMarkers(*pPortrait, nSquare, *pDivision);
    if (pGeneral && pGeneral->IsGeneralWithUnit())
        if (CDDSprite* pGrade = GetIcon(scene, *pPortrait, BTTL3D::GRADE_ICON_BASE + nSquare, BTTL3D::GRADE_SET_ID,
                                        GradeIconOffset(), 1))
        {
            // Looked up anew on each pass, so a change in the general's unit type or skill shows
            // at once. x is the column and y the row.
            const CPoint2i cell =
                GAME_GetGradeIconCell(pGeneral->GetUnitType(), pGeneral->GetDivisionTypeSkill(pGeneral->GetUnitType()));
            pGrade->SetCellColumn(cell.x);
            pGrade->SetCellRow(cell.y);
        }
}

// Low health alone is not enough: the leader must also be in danger at this moment. A division
// without a leader unit gives false.
bool CDDModeBattle3D::IsDivLeaderUnderAttack(CDivision& division)
{
    const CUnit* pLeader = division.GetLeaderUnit(false, true, false);
    return pLeader && pLeader->GetHealth() < BTTL3D::WOUNDED_HEALTH && pLeader->GetDangerValue() > 0.0;
}

// A division without a general counts as down too, so it gets the dead marker.
bool CDDModeBattle3D::IsDivGeneralDown(CDivision& division)
{
    const CPerson* pGeneral = division.GetGeneral();
    return !pGeneral || !pGeneral->m_bAlive;
}

void CDDModeBattle3D::RefreshGeneralMarkers(CDDSprite& portrait, int32_t nSquare, CDivision& division)
{
    C3DScrollScene& scene = *m_p3DScene;
    CPerson* pGeneral = division.GetGeneral();
    const bool bAlive = !IsDivGeneralDown(division);
    // Made while the general still lives and kept hidden, so his fall only has to show it and
    // start its steps.
    if (CDDSprite* pDead =
            GetIcon(scene, portrait, BTTL3D::DEAD_MARKER_BASE + nSquare, BTTL3D::DEAD_MARKER_SET_ID, CPoint2i(2, 2), 5))
    {
        // The marker falls into place over a few passes and stays.
        pDead->SetVisible(!bAlive && portrait.IsVisible());
        // One column a pass, stopping at the last but one: with the six columns loaded, a marker
        // at 0 goes through 1, 2 and 3 and rests at 4.
        if (!bAlive && pDead->m_nColumn < pDead->GetImageSet()->GetColumns() - 2)
            pDead->SetCellColumn(pDead->m_nColumn + 1);
    }
    // Shares place and depth with the dead marker; bAlive in the test below keeps the two from
    // showing together.
    if (CDDSprite* pWounded = GetIcon(scene, portrait, BTTL3D::WOUNDED_MARKER_BASE + nSquare,
                                      BTTL3D::WOUNDED_MARKER_SET_ID, CPoint2i(2, 2), 5))
    {
        // A threatened, badly hurt leader: the cross pulses back and forth over the portrait.
        const bool bWounded = bAlive && IsDivLeaderUnderAttack(division);
        pWounded->SetVisible(bWounded && portrait.IsVisible());
        // The pulse moves only while the threat lasts. When it ends the column is left where it
        // was, and a new threat goes on from there.
        if (bWounded)
            pWounded->SetCellColumn(BTTL3D::StepBackAndForth(pWounded->m_nColumn, pWounded->m_nUserData1,
                                                             pWounded->GetImageSet()->GetColumns()));
    }
    // The special skill's readiness, for a general who has one; a network battle shows none.
    if (!pGeneral || (pGeneral->GetAbilityFlags() & BTTL3D::SKILL_INDICATOR_MASK) == 0 || m_pBattle->IsNetworkBattle())
        return;
    // Must be asked before GetIcon, which makes the sprite and would leave nothing to tell new
    // from old.
    const bool bNew = scene.GetSprite(BTTL3D::SKILL_INDICATOR_BASE + nSquare) == nullptr;
    CDDSprite* pSkill = GetIcon(scene, portrait, BTTL3D::SKILL_INDICATOR_BASE + nSquare, BTTL3D::SKILL_INDICATOR_SET_ID,
                                SkillIndicatorOffset(), 6);
    if (!pSkill)
        return;
    // A new indicator starts at the ready column. Starting lower would look like a skill that had
    // just recovered and refresh the order panels for nothing.
    if (bNew)
        pSkill->SetCellColumn(BTTL3D::SKILL_READY_COLUMN);
    // The column before this pass's step is kept, because the test below needs it to notice that
    // the skill was not yet shown as ready.
    const int32_t nShown = pSkill->m_nColumn;
    // This is the column the timers call for; StepSkillIndicator decides from it and the shown one
    // what appears in this pass, so the two may differ.
    const int32_t nColumn = BTTL3D::GetSkillIndicatorColumn(pGeneral->m_nSkillTimer2, pGeneral->m_nSkillTimer4);
    pSkill->SetCellColumn(BTTL3D::StepSkillIndicator(nShown, nColumn, pSkill->m_nUserData2));
    // The skill's command becomes available the pass it is ready again.
    if (nColumn == BTTL3D::SKILL_READY_COLUMN && nShown < BTTL3D::SKILL_READY_COLUMN && m_pInput &&
        m_pInput->m_bHudPanelsOn)
        m_pInput->RefreshOrderPanels();
}
