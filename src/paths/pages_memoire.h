// Pages of a big block taken from the system before it is first written:
// each page costs a fault at its first touch, which on a virtual machine
// costs far more than writing the page. Asked in huge pages and touched by
// several threads at once, a block of hundreds of megabytes comes in a
// fraction of the time one thread takes page by page.
#pragma once

#include <cstddef>

// Touches every page of [debut, debut + octets) once, writing a zero byte:
// the range must be writable storage whose contents do not matter yet.
// Blocks under a few megabytes are left as they are.
void PrepareBlocAEcrire(void* debut, std::size_t octets);
