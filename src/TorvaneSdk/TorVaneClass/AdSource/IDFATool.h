#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

/// Holds work back until the Java side has stored the device's advertising id.
class IDFATool : public engine::Object {
public:
    using Callback = std::function<void(const std::string& advertisingId)>;

    static IDFATool* getInstance();

    /// Empty until the Java side has found it out.
    static std::string storedId();

    /// Callbacks run in the order of their arrival: at once when the id is known, else on the poll that finds it.
    /// After thirty polls in vain, each further call brings just one more.
    void getIdfa(Callback callback);
    void check(float dt);

private:
    IDFATool() = default;

    bool _releaseWaiting();

    std::vector<Callback> _waiting;
    int _pollsInVain = 0;
};
