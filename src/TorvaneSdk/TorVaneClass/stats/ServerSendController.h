#pragma once

/// Throttles the retention report and the usage sync.
class ServerSendController {
public:
    static ServerSendController* getInstance();

    /// Lets the next report of each kind through, unless it is a full-screen ad that paused the game.
    void resetAllOnPause();
};
