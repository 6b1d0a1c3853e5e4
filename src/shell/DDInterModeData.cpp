/*
 * Frees the payload with its record, unless TakeData has already emptied it.
 */
#include "shell/DDInterModeData.h"

CDDInterModeData::~CDDInterModeData()
{
    delete m_pData;
    m_pData = nullptr;
}

CDDInterModeDataObj* CDDInterModeData::TakeData()
{
    CDDInterModeDataObj* pData = m_pData;
    m_pData = nullptr;
    return pData;
}
