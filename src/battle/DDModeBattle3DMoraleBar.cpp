// The morale balance bar of the Bexa edition: a frame with the two sides' crests over 200 cells
// that show the local side's share of the armies' morale from the left and the hostile side's from
// the right, and go dark at night. It only reads the battle.
#include "battle/DDModeBattle3D.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "units/Player.h"

#include <string>

namespace
{
// Draws the morale bar from sprites that the scene keeps and that are found again by ID, so no
// pointers are stored here. Each cell is a stack of three sprites in one place, for the hostile,
// local and dark rows. CreateMoraleBalanceBar must run first and leaves every cell hidden;
// UpdateMoraleBalanceBar then chooses the row of each cell from the share and the light. Show and
// hide act on the sprites' visibility alone, and an update is needed after a show to bring the
// cells back.
constexpr int32_t FRAME_SET = 864;
constexpr int32_t HOSTILE_SET = 865;
constexpr int32_t LOCAL_SET = 866;
constexpr int32_t DARK_SET = 867;
constexpr int32_t LOCAL_CREST_SPRITE_ID = 23117;
constexpr int32_t HOSTILE_CREST_SPRITE_ID = 23118;
// A cell's sprite changes depth along with its visibility: the shown one lies at the frame's
// depth, the hidden ones at a lower number.
constexpr int32_t SHOWN_DEPTH = 5;
constexpr int32_t HIDDEN_DEPTH = 3;
// The frame's corner; the cells start (17, 5) inside it, two pixels apart.
constexpr int32_t FRAME_X = 180;
constexpr int32_t FRAME_Y = 40;
// The first cell lies at 180 + 17 = 197 across and 40 + 5 = 45 down. Moving the frame moves the
// cells with it, but the crests have their own fixed places.
constexpr int32_t CELLS_X = FRAME_X + 17;
constexpr int32_t CELLS_Y = FRAME_Y + 5;
constexpr int32_t LOCAL_CREST_X = 200;
constexpr int32_t HOSTILE_CREST_X = 560;
constexpr int32_t CREST_Y = 5;
constexpr int32_t DEFAULT_DEPTH = -1;

std::string MoraleBarInterfacePath(const char* szFile)
{
    return GAME_GetEditionPath((std::string("images\\bttl\\interface\\") + szFile).c_str());
}

// A missing sprite is passed over, so an update before the bar exists changes nothing.
void ShowCell(CDDSprite* pSprite, bool bShow)
{
    if (!pSprite)
        return;
    pSprite->SetVisible(bShow);
    pSprite->m_nDepth = bShow ? SHOWN_DEPTH : HIDDEN_DEPTH;
}
} // namespace

uint32_t CDDModeBattle3D::GetLocalMoraleShare() const
{
    const CArmy* pArmy = m_pBattle ? m_pBattle->GetLocalArmy() : nullptr;
    // The share becomes a whole percentage with the fraction cut off: 0.567 gives 56. Without a
    // battle or a local army the bar stands even at 50.
    return pArmy ? static_cast<uint32_t>(pArmy->GetAlliedMoraleShare() * 100.0) : 50;
}

bool CDDModeBattle3D::CreateMoraleBalanceBar()
{
    if (!(g_dwEditionFlags & EDITION_FLAG_BEXA) || !m_p3DScene)
        return false;
    m_p3DScene->NewImageSetSprite(MoraleBarInterfacePath("ki_indicator_bar.BMP").c_str(), FRAME_SET,
                                  MORALE_FRAME_SPRITE_ID, 1, 1, FRAME_X, FRAME_Y, SHOWN_DEPTH, true);
    // The crests: the player's nation and the last hostile army's.
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    // Stays -1 when no army is hostile or there is no local army. Each hostile army found
    // overwrites the one before it.
    int32_t nHostileNation = -1;
    for (const CArmy* pArmy : m_pBattle->GetArmyList())
        if (pLocal && pLocal->GetRelation(pArmy->m_nArmyIndex) == CPlayer::RELATION_HOSTILE)
            nHostileNation = pArmy->m_nNationID;
    const int32_t nLocalNation = pLocal ? pLocal->m_nNationID : -1;
    const struct
    {
        int32_t nNation;
        int32_t nSprite;
        int32_t x;
    } crests[] = {{nLocalNation, LOCAL_CREST_SPRITE_ID, LOCAL_CREST_X},
                  {nHostileNation, HOSTILE_CREST_SPRITE_ID, HOSTILE_CREST_X}};
    for (const auto& crest : crests)
    {
        const int32_t nSet = BTTL3D::GetNationCrestImageSet(crest.nNation);
        // The crests' sets come with the edition's pictures; without them the bar has no crests.
        if (m_p3DScene->GetImageSet(nSet))
            m_p3DScene->NewSprite1(nSet, crest.nSprite, crest.x, CREST_Y, DEFAULT_DEPTH);
    }
    for (int32_t k = 0; k < BTTL3D::MORALE_BAR_CELLS; ++k)
    {
        // Cell 0 lies at 197, cell 1 at 199 and cell 199 at 197 + 398 = 595.
        const int32_t x = CELLS_X + 2 * k;
        // The file's colour goes with the side: blue for the hostile row, red for the local one,
        // white for the dark one. The three sprites of cell k differ by their ID base, which the
        // update uses to find them.
        const struct
        {
            const char* szFile;
            int32_t nSet;
            int32_t nSprite;
        } cells[] = {{"ki_indicator_blue.BMP", HOSTILE_SET, MORALE_HOSTILE_SPRITE_BASE + k},
                     {"ki_indicator_red.BMP", LOCAL_SET, MORALE_LOCAL_SPRITE_BASE + k},
                     {"ki_indicator_white.BMP", DARK_SET, MORALE_DARK_SPRITE_BASE + k}};
        for (const auto& cell : cells)
            if (CDDSprite* pCell = m_p3DScene->NewImageSetSprite(MoraleBarInterfacePath(cell.szFile).c_str(), cell.nSet,
                                                                 cell.nSprite, 1, 1, x, CELLS_Y, SHOWN_DEPTH, false))
                pCell->SetVisible(false);
    }
    return true;
}

bool CDDModeBattle3D::UpdateMoraleBalanceBar(uint32_t nShare)
{
    if (!(g_dwEditionFlags & EDITION_FLAG_BEXA) || !m_p3DScene || !m_pBattle)
        return false;
    // Read once, so that all cells of one update are judged by the same light.
    const int32_t nLight = m_pBattle->GetBattlefield()->GetWeather().GetLightLevel();
    for (int32_t k = 0; k < BTTL3D::MORALE_BAR_CELLS; ++k)
    {
        // The row is worked out for each cell by itself. If there is none, the update stops there:
        // the cells before k already have their new look, the others keep the old one.
        const int32_t nRow = BTTL3D::GetMoraleBarRow(nShare, nLight, k);
        if (nRow == BTTL3D::MORALE_ROW_NONE)
            return false;
        // The three calls compare against one row, so at most one sprite of the stack shows and
        // the other two are hidden in the same pass.
        ShowCell(m_p3DScene->GetSprite(MORALE_HOSTILE_SPRITE_BASE + k), nRow == BTTL3D::MORALE_ROW_HOSTILE);
        ShowCell(m_p3DScene->GetSprite(MORALE_LOCAL_SPRITE_BASE + k), nRow == BTTL3D::MORALE_ROW_LOCAL);
        ShowCell(m_p3DScene->GetSprite(MORALE_DARK_SPRITE_BASE + k), nRow == BTTL3D::MORALE_ROW_DARK);
    }
    return true;
}

void CDDModeBattle3D::ShowMoraleBalanceBar()
{
    if (!m_p3DScene)
        return;
    // The cells come back with the next update.
    for (int32_t nID : {MORALE_FRAME_SPRITE_ID, LOCAL_CREST_SPRITE_ID, HOSTILE_CREST_SPRITE_ID})
        if (CDDSprite* pSprite = m_p3DScene->GetSprite(nID))
            pSprite->SetVisible(true);
}

void CDDModeBattle3D::HideMoraleBalanceBar()
{
    if (!m_p3DScene)
        return;
    // The whole ID range is hidden, cells included. A later UpdateMoraleBalanceBar would show
    // cells again, since it does not ask whether the bar is hidden.
    for (int32_t nID = MORALE_BAR_FIRST_SPRITE_ID; nID <= MORALE_BAR_LAST_SPRITE_ID; ++nID)
        if (CDDSprite* pSprite = m_p3DScene->GetSprite(nID))
            pSprite->SetVisible(false);
}
