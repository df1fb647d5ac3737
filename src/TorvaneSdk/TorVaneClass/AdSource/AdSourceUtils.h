#pragma once

namespace adsource {

/// Attributes the install to its source.
class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();

    void requestAllSource();
};

} // namespace adsource
