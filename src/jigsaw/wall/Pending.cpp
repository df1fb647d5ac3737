/*
 * Supplies one shared pool, built on first use; a strong definition elsewhere replaces this weak
 * one at link time.
 */
#include "jigsaw/wall/CSpinePoolSync2.h"

[[gnu::weak]] CSpinePoolSync2* CSpinePoolSync2::instance() {
    static CSpinePoolSync2 pool;
    return &pool;
}
