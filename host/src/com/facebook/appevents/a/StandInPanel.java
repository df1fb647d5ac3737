package com.facebook.appevents.a;

import picturewall.host.MainThread;
import picturewall.host.Overlay;

/** One full-screen ad of the stand-in network. A video that has run to its end pays its reward when it is closed. */
final class StandInPanel {
    private static final int VIDEO_SECONDS = 5;
    private static final Overlay view = new Overlay("standInPanel", "standInPanel.ccbi", true);

    private final String key;
    private boolean rewardEarned;
    private boolean closed;

    private StandInPanel(String key) {
        this.key = key;
    }

    /** False when another is still up. */
    static boolean open(String key, boolean isVideo) {
        StandInPanel panel = new StandInPanel(key);
        if (view.isShown() || !view.show(panel::onAction)) {
            return false;
        }
        view.setText("lbAdUnit", key);
        if (isVideo) {
            view.setText("lbAdKind", "Rewarded video");
            panel.countDown(VIDEO_SECONDS);
        }
        AdJniHelper.nativeOnAdShow(key);
        return true;
    }

    private void countDown(int secondsLeft) {
        if (closed) {
            return;
        }
        rewardEarned = secondsLeft == 0;
        view.setText("lbAdStatus", rewardEarned ? "Reward earned. Close to collect it." : "Reward in " + secondsLeft + " s");
        if (!rewardEarned) {
            MainThread.postDelayed(1, () -> countDown(secondsLeft - 1));
        }
    }

    private void onAction(String action) {
        if (action.equals("click")) {
            view.setText("lbAdClicked", "Click counted");
            AdJniHelper.nativeOnAdClicked(key);
        } else {
            close();
        }
    }

    private void close() {
        closed = true;
        view.hide();
        if (rewardEarned) {
            AdJniHelper.nativeOnVideoAdRewardGot(key);
        }
        AdJniHelper.nativeOnAdClosed(key);
    }
}
