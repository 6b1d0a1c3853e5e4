// The score view of the campaign-end report, which both editions' screens lay out alike: the
// description of the reign, the scores, and two columns of labelled values (the ruler's record and
// his nation's military record). Every label is the text of its key; every value stands beside
// its label in the label's font.
#pragma once

#include "foundation/Point2i.h"

#include <array>
#include <cstdint>
#include <string>

class CRulerReport;
class CScene;

// The text block ids of one edition's view.
struct SCmpgnEndScoreLayout
{
    static constexpr int PERSONAL_ROWS = 9;
    static constexpr int NATION_ROWS = 6;
    using ScoreRows = std::array<int32_t, 3>;
    using PersonalRows = std::array<int32_t, PERSONAL_ROWS>;
    using NationRows = std::array<int32_t, NATION_ROWS>;

    const char* pPrefix = "";
    int32_t nDescriptionID = -1;
    CPoint2i descriptionAt;
    // -1 keeps the template's width.
    int32_t nDescriptionWidth = -1;
    int32_t nScoreTitleID = -1;
    // -1: no total line.
    int32_t nTotalLabelID = -1;
    int32_t nTotalValueID = -1;
    ScoreRows anScoreLabelIDs = {};
    ScoreRows anScoreValueIDs = {};
    int32_t nPersonalTitleID = -1;
    PersonalRows anPersonalLabelIDs = {};
    PersonalRows anPersonalValueIDs = {};
    int32_t nNationTitleID = -1;
    NationRows anNationLabelIDs = {};
    NationRows anNationValueIDs = {};
};

class CCmpgnEndScorePage
{
public:
    static void Build(CScene& scene, const SCmpgnEndScoreLayout& layout, const CRulerReport& report,
                      const std::string& descriptionKey);
};
