/*
 * Turns a person's loyalty and popularity into the cell of a gauge picture. The row depends on the
 * row count of the sprite's image set; without a set only the column changes.
 */
#include "worldmap/PersonGauge.h"

#include "persons/Person.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

namespace
{
constexpr int32_t GAUGE_FULL_POPULARITY = 5000;
}

int32_t GAME_GetPersonGaugeColumn(int32_t nLoyalty)
{
    return nLoyalty > 80 ? 4 : nLoyalty > 60 ? 3 : nLoyalty > 40 ? 2 : nLoyalty > 20 ? 1 : 0;
}

int32_t GAME_GetPersonGaugeRow(int32_t nPercent, int32_t nRows)
{
    if (nRows != 20 && nRows != 10)
        return -1;
    // With 20 rows the step is 5: 93 is not above 95 but above 90, giving row 1.
    const int32_t nStep = 100 / nRows;
    for (int32_t nRow = 0; nRow < nRows - 1; ++nRow)
        if (nPercent > 100 - nStep * (nRow + 1))
            return nRow;
    return nRows - 1;
}

void GAME_SetPersonGaugeSprite(const CPerson* pPerson, CDDSprite* pGauge)
{
    if (!pPerson || !pGauge)
        return;
    pGauge->SetCellColumn(GAME_GetPersonGaugeColumn(pPerson->GetLoyalty()));
    const int32_t nRows = pGauge->GetImageSet() ? pGauge->GetImageSet()->GetRows() : 0;
    const int32_t nRow = GAME_GetPersonGaugeRow(pPerson->GetPopularity() * 100 / GAUGE_FULL_POPULARITY, nRows);
    if (nRow >= 0)
        pGauge->SetCellRow(nRow);
}
