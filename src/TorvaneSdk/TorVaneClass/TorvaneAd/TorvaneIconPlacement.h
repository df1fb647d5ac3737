#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"

#include <deque>

/// What the controllers of the two icon placements share: one list of house ads, which exists once they are set up.
class TorvaneIconPlacement {
public:
    /// Stores the device id and requests the list. Does nothing without a list, or for an empty id.
    void firstRequestAd(const std::string& deviceId);

protected:
    void _setUp(const std::string& placementId);
    /// Null before `_setUp`.
    TorvaneAd* _list() { return _lists.empty() ? nullptr : &_lists.back(); }

private:
    /// The last is the one in use. Those before it may still have replies coming.
    std::deque<TorvaneAd> _lists;
};
