/*
 * Returns freed heap memory to the system through glibc's malloc_trim.
 */
#include "core/runtime/FreedMemory.h"

#include <malloc.h>

void giveBackFreedMemory() {
    malloc_trim(0);
}
