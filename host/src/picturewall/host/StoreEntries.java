package picturewall.host;

import java.io.IOException;
import java.util.Arrays;
import java.util.List;
import java.util.function.Predicate;

/**
 * The entries of the Java store, each held as its line of the store's file (the key as the file writes it, the
 * separator, the value). A hash table of such lines costs little more than the file itself, where a map of key and
 * value objects would cost some hundred bytes more an entry, and a save only copies the lines.
 */
final class StoreEntries {
    private static final byte SEPARATOR = StoreFile.SEPARATOR;
    private static final int FIRST_CAPACITY = 16;

    private final int mostEntries;
    private final long mostBytes;
    /** Open addressing with linear probing; a table is at most half full. */
    private byte[][] lines = new byte[FIRST_CAPACITY][];
    private int[] hashes = new int[FIRST_CAPACITY];
    /**
     * A bit for each slot, set when the run has read or written its entry: what the game uses is kept when room is
     * made. Bits, since a table of a few hundred thousand entries has a million slots.
     */
    private long[] used = bits(FIRST_CAPACITY);
    private int count;
    /** Of the file that the lines make, with their line ends. */
    private long bytes;

    StoreEntries(int mostEntries, long mostBytes) {
        this.mostEntries = mostEntries;
        this.mostBytes = mostBytes;
    }

    int size() {
        return count;
    }

    long bytes() {
        return bytes;
    }

    /** The line whose key is the first {@code keyLength} bytes of {@code key}, followed by the separator; or null. */
    byte[] find(byte[] key, int keyLength) {
        int slot = slotOf(key, keyLength, hash(key, keyLength));
        return slot < 0 ? null : lines[slot];
    }

    /** As {@link #find}, and counts the entry as one that the run uses. */
    byte[] use(byte[] key, int keyLength) {
        int slot = slotOf(key, keyLength, hash(key, keyLength));
        if (slot < 0) {
            return null;
        }
        setUsed(used, slot, true);
        return lines[slot];
    }

    /** Whether putting the line would keep the entries within their bounds. */
    boolean fits(byte[] line, int keyLength) {
        byte[] before = find(line, keyLength);
        long after = bytes + line.length + 1 - (before == null ? 0 : before.length + 1);
        return after <= mostBytes && (before != null || count < mostEntries);
    }

    /**
     * Puts the line in place of the one with the same key, whether it fits or not, and counts it as used when
     * {@code inUse}; true when the key is new.
     */
    boolean put(byte[] line, int keyLength, boolean inUse) {
        int hash = hash(line, keyLength);
        int slot = slotOf(line, keyLength, hash);
        if (slot >= 0) {
            bytes += line.length - lines[slot].length;
            lines[slot] = line;
            if (inUse) {
                setUsed(used, slot, true);
            }
            return false;
        }
        if (2 * (count + 1) > lines.length) {
            grow();
        }
        add(line, hash, inUse);
        return true;
    }

    /**
     * Keeps at most {@code keptEntries} entries in {@code keptBytes}, with room beside them for {@code line}, whose
     * key's entry goes: in the order of the file, first those that the run has used or whose lines are
     * {@code keptFirst}, then the others, each while it fits. Gives how many were left out.
     */
    int makeRoom(byte[] line, int keyLength, int keptEntries, long keptBytes, Predicate<byte[]> keptFirst) {
        long roomyBytes = Math.min(keptBytes, mostBytes - line.length - 1);
        int roomyEntries = Math.min(keptEntries, mostEntries - 1);
        byte[][] oldLines = lines;
        int[] oldHashes = hashes;
        long[] oldUsed = used;
        int before = count;
        long[] first = bits(oldLines.length);
        for (int index = 0; index < oldLines.length; ++index) {
            if (oldLines[index] != null && (isUsed(oldUsed, index) || keptFirst.test(oldLines[index]))) {
                setUsed(first, index, true);
            }
        }
        lines = new byte[oldLines.length][];
        hashes = new int[oldLines.length];
        used = bits(oldLines.length);
        count = 0;
        bytes = 0;
        int replaced = 0;
        for (boolean isFirst : new boolean[] {true, false}) {
            for (int index = 0; index < oldLines.length; ++index) {
                byte[] kept = oldLines[index];
                if (kept == null || isUsed(first, index) != isFirst) {
                    continue;
                }
                if (kept.length > keyLength && kept[keyLength] == SEPARATOR
                        && Arrays.equals(kept, 0, keyLength, line, 0, keyLength)) {
                    replaced = 1;
                } else if (count < roomyEntries && bytes + kept.length + 1 <= roomyBytes) {
                    add(kept, oldHashes[index], isUsed(oldUsed, index));
                }
            }
        }
        return before - replaced - count;
    }

    /**
     * Removes the entries of the lines in {@code added}, from its end, until at most {@code keptEntries} entries in
     * {@code keptBytes} are left: first those that are not {@code keptFirst}, then the others.
     */
    void removeLastAdded(List<byte[]> added, int keptEntries, long keptBytes, Predicate<byte[]> keptFirst) {
        for (boolean isFirst : new boolean[] {false, true}) {
            for (int index = added.size() - 1; index >= 0 && (count > keptEntries || bytes > keptBytes); --index) {
                byte[] line = added.get(index);
                if (keptFirst.test(line) == isFirst) {
                    remove(line, StoreFile.keyLength(line));
                }
            }
        }
    }

    /** False when no line had that key. */
    boolean remove(byte[] key, int keyLength) {
        int slot = slotOf(key, keyLength, hash(key, keyLength));
        if (slot < 0) {
            return false;
        }
        --count;
        bytes -= lines[slot].length + 1;
        // Lines further on in the run move back into the hole, so that every line stays reachable from its home.
        int hole = slot;
        for (int later = next(hole); lines[later] != null; later = next(later)) {
            int mask = lines.length - 1;
            if (((later - home(hashes[later])) & mask) >= ((later - hole) & mask)) {
                lines[hole] = lines[later];
                hashes[hole] = hashes[later];
                setUsed(used, hole, isUsed(used, later));
                hole = later;
            }
        }
        lines[hole] = null;
        setUsed(used, hole, false);
        return true;
    }

    /** What is done with each line in turn. */
    @FunctionalInterface
    interface LineAction {
        void take(byte[] line) throws IOException;
    }

    void forEach(LineAction action) throws IOException {
        for (byte[] line : lines) {
            if (line != null) {
                action.take(line);
            }
        }
    }

    void clear() {
        lines = new byte[FIRST_CAPACITY][];
        hashes = new int[FIRST_CAPACITY];
        used = bits(FIRST_CAPACITY);
        count = 0;
        bytes = 0;
    }

    private int slotOf(byte[] key, int keyLength, int hash) {
        for (int slot = home(hash); lines[slot] != null; slot = next(slot)) {
            byte[] line = lines[slot];
            if (hashes[slot] == hash && line.length > keyLength && line[keyLength] == SEPARATOR
                    && Arrays.equals(line, 0, keyLength, key, 0, keyLength)) {
                return slot;
            }
        }
        return -1;
    }

    private void grow() {
        byte[][] oldLines = lines;
        int[] oldHashes = hashes;
        long[] oldUsed = used;
        lines = new byte[oldLines.length * 2][];
        hashes = new int[oldLines.length * 2];
        used = bits(oldLines.length * 2);
        for (int index = 0; index < oldLines.length; ++index) {
            if (oldLines[index] != null) {
                place(oldLines[index], oldHashes[index], isUsed(oldUsed, index));
            }
        }
    }

    /** Adds a line whose key the table does not hold; the table has room for it. */
    private void add(byte[] line, int hash, boolean inUse) {
        place(line, hash, inUse);
        ++count;
        bytes += line.length + 1;
    }

    private void place(byte[] line, int hash, boolean inUse) {
        int slot = home(hash);
        while (lines[slot] != null) {
            slot = next(slot);
        }
        lines[slot] = line;
        hashes[slot] = hash;
        setUsed(used, slot, inUse);
    }

    private static long[] bits(int slots) {
        return new long[(slots + Long.SIZE - 1) / Long.SIZE];
    }

    private static boolean isUsed(long[] bits, int slot) {
        return (bits[slot / Long.SIZE] & 1L << slot) != 0;
    }

    private static void setUsed(long[] bits, int slot, boolean isUsed) {
        if (isUsed) {
            bits[slot / Long.SIZE] |= 1L << slot;
        } else {
            bits[slot / Long.SIZE] &= ~(1L << slot);
        }
    }

    private int home(int hash) {
        return hash & (lines.length - 1);
    }

    private int next(int slot) {
        return (slot + 1) & (lines.length - 1);
    }

    private static int hash(byte[] key, int keyLength) {
        int hash = 1;
        for (int index = 0; index < keyLength; ++index) {
            hash = 31 * hash + key[index];
        }
        // Spread, so that keys that differ in their last bytes do not make long runs in the low bits.
        hash *= 0x9E3779B9;
        return hash ^ (hash >>> 16);
    }
}
