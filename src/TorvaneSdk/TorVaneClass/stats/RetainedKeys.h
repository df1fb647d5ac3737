// Where `TorvaneRetained` keeps its state in the Java side's store.
#pragma once

namespace stats::retained {

// A value is found again only under the same string, so a renamed key loses what an install has
// stored. This one and the next three are read and written as longs.
inline constexpr const char* kServerLoginDateKey = "ReturnServerLoginDate2";
inline constexpr const char* kSendDayKey = "ReturnIntervalSendDay2";
inline constexpr const char* kLastLoginDayKey = "ReturnLastLoginDay";
inline constexpr const char* kExitSecKey = "ReturnExitGameSec";
inline constexpr const char* kLastMarkedDayKey = "ReturnIntervalLoginDay2";
inline constexpr const char* kDeviceInfoSentKey = "c01_sdi";
inline constexpr const char* kDeviceIdSentKey = "c0_isgif";
inline constexpr const char* kLevelTypeKey = "return_levelType";
// The login counts and use seconds are JSON objects keyed by day number, such as {"120":3}.
inline constexpr const char* kLoginCountsKey = "c1_nfd";
inline constexpr const char* kUseSecondsKey = "c2_sfd";
// The bitmap and the int spares are comma-joined decimals, the string spares a JSON array.
inline constexpr const char* kReturnBitmapKey = "MOSKReturnArray";
inline constexpr const char* kIntSparesKey = "MOSKIntSpare";
inline constexpr const char* kStringSparesKey = "MOSKStringSpare";
inline constexpr const char* kImportedKey = "c999_ifod";

} // namespace stats::retained
