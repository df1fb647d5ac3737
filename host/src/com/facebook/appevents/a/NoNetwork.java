package com.facebook.appevents.a;

import picturewall.host.MainThread;

/** The desktop's default: every load fails, and the game plays without ads. */
final class NoNetwork implements AdNetwork {
    @Override
    public void load(String key) {
        MainThread.post(() -> AdJniHelper.nativeOnAdLoadError(key, true, "no ad network"));
    }
}
