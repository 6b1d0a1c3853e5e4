// The Esc menu of the Cirn, Bexa and Dolv editions, made known to the mode framework: the battle
// screen opens it with Esc, and every other screen of those editions with its own Esc key.
#include "dialogs/DDDlgEscMenu.h"
#include "shell/ModeFactory.h"

namespace
{
CDDDialog* BuildEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind)
{
    auto* pMenu = new CDDDlgEscMenuBexa(bSaveAllowed, bLoadAllowed, pData, nContext);
    pMenu->m_nLoadKind = nLoadKind;
    return pMenu;
}
const SEscMenuClassRegistration s_registration("CDDDlgEscMenuBexa", BuildEscMenuBexa);
} // namespace
