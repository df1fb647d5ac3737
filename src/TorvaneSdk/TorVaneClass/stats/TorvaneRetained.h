#pragma once

/// Records the days on which the player comes back, and reports them to the retention gateway.
class TorvaneRetained {
public:
    static TorvaneRetained* getInstance();

    void init();
    void applicationOnPause();
    void applicationOnResume();

    void setGroup1_10(int group);
    void setLevelType(int type);
    void setIntSpare(int index, int value);

    /// Makes a full report due again today.
    void resetSendDay();
    /// Sends the full report if it is due.
    void handSendRequest();
};
