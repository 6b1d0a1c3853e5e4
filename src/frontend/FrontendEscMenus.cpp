// The Esc menu of the Cirn, Bexa and Dolv editions, made known to the mode framework with the
// front-end screens, which open it with their Esc key.
#include "dialogs/DDDlgEscMenu.h"
#include "shell/ModeFactory.h"

namespace
{
const SEscMenuClassRegistration s_registration("CDDDlgEscMenuBexa", DLG_BuildEscMenuBexa);
} // namespace
