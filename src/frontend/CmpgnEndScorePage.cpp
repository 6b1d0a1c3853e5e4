/*
 * Lays the score view out from top to bottom in one pass: description, score title, optional
 * total, three scores side by side, then the ruler's and the nation's columns. From the title
 * down, the y of a part comes from the measured bottom of the part above, so the order of the
 * steps in Build is the order on the page. CScorePageWriter creates the blocks in the scene and
 * returns those bottoms, while Build turns the report's numbers into texts. Labels, values and ids
 * are matched by array index.
 */
#include "frontend/CmpgnEndScorePage.h"

#include "dialogs/DialogHelpers.h"
#include "frontend/RulerReport.h"
#include "shell/TextFitting.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
const CPoint2i SCORE_PAGE_TITLE_AT(488, 312);
constexpr int32_t SCORE_PAGE_TOTAL_X = 458;
// Left edges for bravery, honour and achievement; the keys below and the scores in Build use the
// same order.
constexpr int32_t SCORE_PAGE_SCORE_XS[3] = {136, 458, 762};
constexpr int32_t SCORE_PAGE_PERSONAL_TITLE_X = 200;
constexpr int32_t SCORE_PAGE_PERSONAL_X = 225;
constexpr int32_t SCORE_PAGE_NATION_TITLE_X = 620;
constexpr int32_t SCORE_PAGE_NATION_X = 645;
constexpr int32_t SCORE_PAGE_VALUE_GAP = 10;
constexpr int32_t SCORE_PAGE_LINE_GAP = 5;
constexpr int32_t SCORE_PAGE_COLUMNS_GAP = 65;

const char* const SCORE_PAGE_SCORE_KEYS[3] = {"BRAVERY_SCORE", "HONOUR_SCORE", "ACHIEVEMENT_SCORE"};
// Row order of the ruler's column. The texts in Build and the ids in the layout must follow it, or
// values land beside the wrong labels.
const char* const SCORE_PAGE_PERSONAL_KEYS[SCmpgnEndScoreLayout::PERSONAL_ROWS] = {
    "PERSONALINFO_NAME_TITLE",         "PERSONALINFO_AGE_TITLE",
    "PERSONALINFO_NATIONNAME_TITLE",   "PERSONALINFO_YEARSINTHRONE_TITLE",
    "PERSONALINFO_BATTLES_TITLE",      "PERSONALINFO_BATTLESWONLOST_TITLE",
    "PERSONALINFO_POPULARITY_TITLE",   "PERSONALINFO_NOASSASSINATIONS_TITLE",
    "PERSONALINFO_SPECIALITEMS_TITLE",
};
// Row order of the nation's column, tied in the same way to its texts and ids.
const char* const SCORE_PAGE_NATION_KEYS[SCmpgnEndScoreLayout::NATION_ROWS] = {
    "NATIONINFO_MIL_TOTALMILITARY_TITLE",  "NATIONINFO_MIL_TOTALBATTLES_TITLE",
    "NATIONINFO_MIL_BATTLESWONLOST_TITLE", "NATIONINFO_MIL_NATIONSELIMINATED_TITLE",
    "NATIONINFO_MIL_CITIESTAKEN_TITLE",    "NATIONINFO_MIL_CITIESCONVERTED_TITLE",
};

// Places labels and values for one page. It holds the scene by reference, so it must not outlive
// it. Label keys are the prefix joined to a suffix: prefix "A_" and suffix "SCORE" look up
// "A_SCORE".
class CScorePageWriter
{
public:
    CScorePageWriter(CScene& scene, const char* pPrefix) : m_scene(scene), m_prefix(pPrefix) {}
    // The label of the key's suffix at the point; null when the text file lacks the key.
    CTextBlock* Label(int32_t nID, const char* pSuffix, const CPoint2i& at)
    {
        // A negative id asks for no label.
        return nID < 0 ? nullptr : m_scene.NewTextBlock(nID, DLG_GetTextTemplate((m_prefix + pSuffix).c_str()), at);
    }
    // A null block measures 0 by 0, so a missing label takes no room and needs no special case in
    // the layout.
    static CSize2i Size(CTextBlock* pBlock) { return pBlock ? GAME_GetTextBlockSize(pBlock, -1) : CSize2i(0, 0); }
    // The value beside its label; the bottom of the line.
    int32_t Value(CTextBlock* pLabel, int32_t nID, const std::u16string& text, const CPoint2i& at)
    {
        const CSize2i label = Size(pLabel);
        // The value starts after the measured label: at x 225 with a label 120 wide it stands at
        // 225 + 120 + 10 = 355. Without a label it uses font 0 and starts 10 right of the line's
        // x.
        CTextBlock* pValue = m_scene.NewTextBlockFromText(nID, pLabel ? pLabel->m_nFontID : 0, text.c_str(),
                                                          CPoint2i(at.x + label.cx + SCORE_PAGE_VALUE_GAP, at.y));
        // The taller of the two sets the bottom: at y 400 with heights 16 and 20 it is 420.
        return at.y + std::max(label.cy, Size(pValue).cy);
    }
    // A titled column of labelled values.
    void Column(int32_t nTitleID, const char* pTitle, const CPoint2i& titleAt, int32_t x, const int32_t* pLabels,
                const int32_t* pValues, const char* const* pKeys, const std::u16string* pTexts, int32_t nRows)
    {
        CTextBlock* pTitleBlock = Label(nTitleID, pTitle, titleAt);
        int32_t y = titleAt.y + Size(pTitleBlock).cy + SCORE_PAGE_VALUE_GAP;
        for (int32_t i = 0; i < nRows; ++i)
        {
            const CPoint2i at(x, y);
            // The label is made first because Value needs its width and font. The returned bottom
            // plus the gap is the next row's top, so a bottom of 420 puts that row at 425.
            y = Value(Label(pLabels[i], pKeys[i], at), pValues[i], pTexts[i], at) + SCORE_PAGE_LINE_GAP;
        }
    }

private:
    CScene& m_scene;
    std::string m_prefix;
};
} // namespace

void CCmpgnEndScorePage::Build(CScene& scene, const SCmpgnEndScoreLayout& layout, const CRulerReport& report,
                               const std::string& descriptionKey)
{
    CScorePageWriter writer(scene, layout.pPrefix);
    if (CTextBlock* pDescription = scene.NewTextBlock(
            layout.nDescriptionID, DLG_GetTextTemplate(descriptionKey.c_str()), layout.descriptionAt))
        if (layout.nDescriptionWidth > 0)
        {
            // A wider or narrower description does not move the scores, since they start from the
            // fixed title position.
            pDescription->m_nWidth = layout.nDescriptionWidth;
            GAME_GetTextBlockSize(pDescription, layout.nDescriptionWidth);
        }
    CTextBlock* pTitle = writer.Label(layout.nScoreTitleID, "SCORE", SCORE_PAGE_TITLE_AT);
    // With a title 20 high this is 312 + 20 + 10 = 342.
    int32_t y = SCORE_PAGE_TITLE_AT.y + CScorePageWriter::Size(pTitle).cy + SCORE_PAGE_VALUE_GAP;
    // Without a total the scores move up into its place.
    if (layout.nTotalLabelID >= 0)
    {
        const CPoint2i at(SCORE_PAGE_TOTAL_X, y);
        y = writer.Value(writer.Label(layout.nTotalLabelID, "TOTAL_SCORE", at), layout.nTotalValueID,
                         CRulerReport::Format("%d", report.m_nTotal), at) +
            SCORE_PAGE_VALUE_GAP;
    }
    const int32_t scores[3] = {report.m_nBravery, report.m_nHonour, report.m_nAchievement};
    // Starts at the scores' own top, so nBottom is sound even if nothing below has a height.
    int32_t nBottom = y;
    for (int32_t i = 0; i < 3; ++i)
    {
        const CPoint2i at(SCORE_PAGE_SCORE_XS[i], y);
        // The three scores share one y, and the tallest line decides where the columns may begin.
        nBottom = std::max(
            nBottom,
            writer.Value(writer.Label(layout.anScoreLabelIDs[static_cast<size_t>(i)], SCORE_PAGE_SCORE_KEYS[i], at),
                         layout.anScoreValueIDs[static_cast<size_t>(i)], CRulerReport::Format("%d", scores[i]), at));
    }
    const int32_t nColumnsY = nBottom + SCORE_PAGE_COLUMNS_GAP;
    // Texts in the order of SCORE_PAGE_PERSONAL_KEYS. The battle count is the sum of both
    // outcomes: 7 won and 2 lost show as 9, followed by the won and lost text.
    const std::u16string personal[SCmpgnEndScoreLayout::PERSONAL_ROWS] = {
        report.m_name,
        CRulerReport::Format("%d", report.m_nAge),
        report.m_nationName,
        CRulerReport::Format("%d", report.m_nYearsOnThrone),
        CRulerReport::Format("%d", report.m_nBattlesWon + report.m_nBattlesLost),
        CRulerReport::FormatWonLost(report.m_nBattlesWon, report.m_nBattlesLost),
        CRulerReport::Format("%d", report.m_nPopularity),
        CRulerReport::Format("%d", report.m_nAssassinations),
        CRulerReport::Format("%d", report.m_nSpecialItems),
    };
    // Texts in the order of SCORE_PAGE_NATION_KEYS, with battles summed as above.
    const std::u16string nation[SCmpgnEndScoreLayout::NATION_ROWS] = {
        CRulerReport::Format("%d", report.m_nNationTroops),
        CRulerReport::Format("%d", report.m_nNationBattlesWon + report.m_nNationBattlesLost),
        CRulerReport::FormatWonLost(report.m_nNationBattlesWon, report.m_nNationBattlesLost),
        CRulerReport::Format("%d", report.m_nNationsEliminated),
        CRulerReport::Format("%d", report.m_nCitiesTaken),
        CRulerReport::Format("%d", report.m_nCitiesConverted),
    };
    // Both columns start at nColumnsY and then grow independently, so a tall row in one does not
    // shift the other.
    writer.Column(layout.nPersonalTitleID, "PERSONALINFO_TITLE", CPoint2i(SCORE_PAGE_PERSONAL_TITLE_X, nColumnsY),
                  SCORE_PAGE_PERSONAL_X, layout.anPersonalLabelIDs.data(), layout.anPersonalValueIDs.data(),
                  SCORE_PAGE_PERSONAL_KEYS, personal, SCmpgnEndScoreLayout::PERSONAL_ROWS);
    writer.Column(layout.nNationTitleID, "NATIONINFO_MIL_TITLE", CPoint2i(SCORE_PAGE_NATION_TITLE_X, nColumnsY),
                  SCORE_PAGE_NATION_X, layout.anNationLabelIDs.data(), layout.anNationValueIDs.data(),
                  SCORE_PAGE_NATION_KEYS, nation, SCmpgnEndScoreLayout::NATION_ROWS);
}
