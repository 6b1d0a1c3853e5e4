// The thread's store of freed orders (see COrder's operator new), stocked ahead of a battle.
#pragma once

#include <cstdint>

// Tops the thread's store up to this many blocks: the way orders of the units in a battle outnumber
// the orders dropped before the armies meet, so that a battle stocked when its armies take the
// field makes its orders from the store alone. A thread that fights many battles keeps no more than
// the largest stock asked for. (Nothing under the address sanitizer.)
void ORDER_StockStore(int32_t nOrders);
