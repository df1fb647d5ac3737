/*
 * Fills the global pointers from each class's `instance()`; code that reads them must run
 * afterwards.
 */
#include "framework/BaseSingletons.h"

#include "framework/CGConst.h"
#include "framework/CGString.h"
#include "framework/PzCoreAudio.h"

void initBaseDef() {
    g_str = CGString::instance();
    g_snd = PzCoreAudio::instance();
}

void initBaseDefMosk() {
    initBaseDef();
    g_const = CGConst::instance();
}
