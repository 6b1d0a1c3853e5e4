#include "ui/Scene.h"

#include "ui/DDDialog.h"

CScene::~CScene()
{
    delete m_pDialog;
}

CDDDialog* CScene::FindCoveringDialog() const
{
    for (CDDDialog* pDialog = m_pDialog; pDialog; pDialog = pDialog->m_pSubDialog)
        if (pDialog->m_bCoversScreen)
            return pDialog;
    return nullptr;
}
