// Do-nothing bodies of the formation-type plans until each is written.
#include "army/Army.h"

void CArmy::DoFormationType7Plan() {}
void CArmy::DoFormationType10Plan() {}
void CArmy::DoFormationType3Plan() {}
