// The Esc menus of every edition, made known to the mode framework with the
// front-end screens, which open it with their Esc key.
#include "dialogs/DDDlgEscMenu.h"
#include "shell/ModeFactory.h"

namespace
{
const SEscMenuClassRegistration s_registrationBexa("CDDDlgEscMenuBexa", DLG_BuildEscMenuBexa);
const SEscMenuClassRegistration s_registrationYarv("CDDDlgEscMenuYarv", DLG_BuildEscMenuYarv);
const SEscMenuClassRegistration s_registrationJusk("CDDDlgEscMenuJusk", DLG_BuildEscMenuJusk);
} // namespace
