#pragma once

#include "engine/core/Object.h"

#include <string>

namespace gtuser2 {

/// Keeps the per-day usage record of this install and mirrors it to the statistics gateway.
class GTUser : public engine::Object {
public:
    static GTUser* getInstance();

    void setup(int userGroup);
    void onPause();
    void onResume();

    /// Sets a numbered counter. The value 0 is not recorded.
    void updateCustomIntDic(int number, int value);
    void shouldDisplayPlacement(const std::string& placement);
    void clickPlacement(const std::string& placement);

    /// 0 without a record for today.
    int getTodayPlaySeconds();
};

} // namespace gtuser2
