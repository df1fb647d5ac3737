// Keeps the skeleton animations of the wall's pictures loaded, a few at a time.
#pragma once

class CSpinePoolSync2 {
public:
    /// After start-up, use `g_spinePool`.
    static CSpinePoolSync2* instance() {
        static CSpinePoolSync2 pool;
        return &pool;
    }
};

inline CSpinePoolSync2* g_spinePool = nullptr;
