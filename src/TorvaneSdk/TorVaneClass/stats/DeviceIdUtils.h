#pragma once

#include <string>

/// The device id under which the usage statistics know this install.
class DeviceIdUtils {
public:
    DeviceIdUtils() = delete;

    /// The first real id that the Java side delivered; empty until there is one.
    static std::string getDeviceId();
};
