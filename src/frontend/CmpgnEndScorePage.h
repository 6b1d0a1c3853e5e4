// The score view of the campaign-end report, which both editions' screens lay out alike: the
// description of the reign, the scores, and two columns of labelled values (the ruler's record and
// his nation's military record). Every label is the text of its key; every value stands beside
// its label in the label's font.
#pragma once

#include "foundation/Point2i.h"

#include <string>

class CRulerReport;
class CScene;

// The text block ids of one edition's view.
struct SCmpgnEndScoreLayout
{
    static constexpr int PERSONAL_ROWS = 9;
    static constexpr int NATION_ROWS = 6;

    const char* pPrefix = "";
    int32_t nDescriptionID = -1;
    CPoint2i descriptionAt;
    // -1 keeps the template's width.
    int32_t nDescriptionWidth = -1;
    int32_t nScoreTitleID = -1;
    // -1: no total line.
    int32_t nTotalLabelID = -1;
    int32_t nTotalValueID = -1;
    int32_t anScoreLabelIDs[3] = {};
    int32_t anScoreValueIDs[3] = {};
    int32_t nPersonalTitleID = -1;
    int32_t anPersonalLabelIDs[PERSONAL_ROWS] = {};
    int32_t anPersonalValueIDs[PERSONAL_ROWS] = {};
    int32_t nNationTitleID = -1;
    int32_t anNationLabelIDs[NATION_ROWS] = {};
    int32_t anNationValueIDs[NATION_ROWS] = {};
};

class CCmpgnEndScorePage
{
public:
    static void Build(CScene& scene, const SCmpgnEndScoreLayout& layout, const CRulerReport& report,
                      const std::string& descriptionKey);
};
