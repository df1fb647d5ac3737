/*
 * Fills the colour tables once, when the single instance is created; the other lists have their
 * values in the class.
 */
#include "data/CStyle.h"

#include "framework/util/Numbers.h"

CStyle* CStyle::instance() {
    static CStyle style;
    return &style;
}

CStyle::CStyle() {
    tileColors = {
        {"1", hex2c3b(0xDC6555)}, {"2", hex2c3b(0xE76A82)},  {"3", hex2c3b(0xED954A)},  {"4", hex2c3b(0xFFC63E)},
        {"5", hex2c3b(0x5CBEE4)}, {"6", hex2c3b(0x59CB86)},  {"7", hex2c3b(0x98DC55)},  {"8", hex2c3b(0x4DD5B0)},
        {"9", hex2c3b(0x7E8ED5)}, {"10", hex2c3b(0xEEC42B)}, {"11", hex2c3b(0x23A089)}, {"12", hex2c3b(0xD34647)},
        {"s", hex2c3b(0x00C800)},
    };
    // One palette per style: loading accepts a `colorStyle` below `kStyleCount`, so the two must
    // agree.
    styleColors = {
        {{"g", hex2c3b(0xC4C4C4)}, {"back", hex2c3b(0x444444)}},
        {{"g", hex2c3b(0x808080)}, {"back", hex2c3b(0xE6E6E6)}},
    };
}
