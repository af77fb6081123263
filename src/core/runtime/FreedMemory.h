#pragma once

// Hands the memory of freed blocks back to the system. A run without a window keeps freed blocks
// for reuse, which suits a file read in one go but not a large buffer replaced by another.
void giveBackFreedMemory();
