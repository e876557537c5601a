#pragma once

namespace platform {

// Makes every large block of memory come from the system and go back to it when freed. By
// default the C library raises that limit after each large block it frees, and then keeps
// freed histories of many megabytes in its own heap, where they add to the program's memory
// until it ends.
void returnLargeBlocksToTheSystem();

}  // namespace platform
