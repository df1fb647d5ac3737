package a.a.a;

import com.sun.management.OperatingSystemMXBean;
import java.lang.management.ManagementFactory;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;
import java.util.Random;
import java.util.UUID;
import picturewall.host.Host;

/** What a desktop can answer when it is asked about the phone. */
final class Device {
    private static final String ID_KEY = "platform.deviceId";
    private static final int MEGABYTE = 1 << 20;

    private Device() {}

    /** Drawn once per data folder, so that it tells nothing about the machine. */
    static String id() {
        String id = Host.store().getString(ID_KEY, "");
        if (id.isEmpty()) {
            id = drawId().toString();
            Host.store().put(ID_KEY, id);
        }
        return id;
    }

    static int memoryMegabytes() {
        var system = ManagementFactory.getPlatformMXBean(OperatingSystemMXBean.class);
        return (int) (system.getTotalMemorySize() / MEGABYTE);
    }

    /** A script must not depend on the machine's cables, and a gateway on loopback needs none. */
    static boolean isOnline() {
        if (Host.options().script() || Host.options().localServices()) {
            return true;
        }
        try {
            for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (link.isUp() && !link.isLoopback()) {
                    return true;
                }
            }
            return false;
        } catch (SocketException noInterfaces) {
            return false;
        }
    }

    private static UUID drawId() {
        Long seed = Host.options().seed();
        if (seed == null) {
            return UUID.randomUUID();
        }
        Random seeded = new Random(seed);
        return new UUID(seeded.nextLong(), seeded.nextLong());
    }
}
