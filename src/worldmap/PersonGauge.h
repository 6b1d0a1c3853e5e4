// The gauge under a person's portrait: its column tells his loyalty, its row his popularity, read
// by every screen that shows a portrait with its gauge.
#pragma once

#include <cstdint>

class CDDSprite;
class CPerson;

// 4 above 80 loyalty, 3 above 60, 2 above 40, 1 above 20, else 0.
int32_t GAME_GetPersonGaugeColumn(int32_t nLoyalty);
// The row of a gauge picture of 20 or 10 rows for the popularity in per cent (p = popularity x 100 /
// 5000): the first row above 95 (90), one row more for every 5 (10) per cent less; -1 for a
// picture of any other number of rows, whose row is then left as it is.
int32_t GAME_GetPersonGaugeRow(int32_t nPercent, int32_t nRows);
// Sets the gauge sprite's cell from the person's loyalty and popularity; nothing for null.
void GAME_SetPersonGaugeSprite(const CPerson* pPerson, CDDSprite* pGauge);
