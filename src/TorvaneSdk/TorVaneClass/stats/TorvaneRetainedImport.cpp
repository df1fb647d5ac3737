// Takes over, once, the retention data that older versions kept under other keys.
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/Days.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "TorvaneSdk/TorVaneClass/stats/RetainedKeys.h"

using json11::Json;
using namespace stats::retained;

namespace {

// Today counts as the first of these days: with today at 20000, the import reads days 20000 down
// to 19601.
constexpr int kImportedDayCount = 400;

/// Fills `values` from the keys made of `prefix` and each index.
template <class Array, class Read>
void readNumberedKeys(const std::string& prefix, Array& values, Read read) {
    // An array of five slots reads the prefix followed by 0 to 4, so the length of the array
    // decides how many old keys are looked at.
    for (int index = 0; index < std::ssize(values); ++index)
        values[index] = read(prefix + int2String(index));
}

/// The other platform stored its figures as texts.
void importDayTexts(const std::string& text, Json::object& figures) {
    // The named value keeps the parsed object alive while the loop walks a reference into it. Text
    // that does not parse gives a null value, which has no items, so nothing is taken over.
    const Json stored = Json::parse(text);
    for (const auto& [day, figure] : stored.object_items()) {
        if (stats::isDayName(day))
            figures[day] = stats::storedCount(string2Int(figure.string_value()));
    }
}

} // namespace

void TorvaneRetained::initRetainedFromPlatformDataAndroid() {
    if (const int version = getIntForKey("ReturnFirstVersionCode"); version >= 1) {
        _firstVersionCode = version;
        _clientLoginDay = stats::storedDay(getLongForKey("ReturnClientLoginDay2"));
    } else {
        _startWithoutOlderData();
    }

    // An install without older data returns here as well, because _startWithoutOlderData has just
    // set this flag. The version and the first day above are read again at each call; only the
    // daily figures and lists are copied once.
    if (getBoolForKey(kImportedKey))
        return;
    // A second run would put the old figures back over whatever has been counted for the same days
    // since.
    setBoolForKey(kImportedKey, true);
    _importOlderDays();
    _importOlderLists();
}

void TorvaneRetained::initRetainedFromPlatformDataIOS() {
    if (const int version = getIntForKey("MOSKFirstVersion"); version >= 1) {
        TorvanePlatform* platform = TorvanePlatform::getInstance();
        _firstVersionCode = version;
        _clientLoginDay = platform->getIOSDateForKey("MOSKFirstDate");
        const int sendDay = platform->getIOSDateForKey("MOSKSendedDate");
        // A date of 0 means that none was stored. The member then stays unset, and the send day
        // comes from the store on first use.
        _sendDay = sendDay == 0 ? std::nullopt : std::optional(sendDay);
    } else {
        _startWithoutOlderData();
    }

    if (getBoolForKey(kImportedKey))
        return;
    setBoolForKey(kImportedKey, true);
    importDayTexts(getStringForKey("MOSKSecForDays"), _useSeconds);
    importDayTexts(getStringForKey("MOSKNumForDays"), _loginCounts);
    _saveUseSeconds();
    _saveLoginCounts();
}

void TorvaneRetained::_startWithoutOlderData() {
    setBoolForKey(kImportedKey, true);
    _firstVersionCode = TorvaneFile::getInstance()->getFirstVersionCode();
    // A first day that is already known is kept; 0 stands for unknown.
    if (_clientLoginDay == 0)
        _clientLoginDay = stats::dayOf(storedSecond(TorvaneFile::getInstance()->getFirstLaunchSec()));
}

void TorvaneRetained::_importOlderDays() {
    const int today = stats::today();
    // A day without an old key reads as 0 and is passed over, so the maps gain entries only for
    // days with a figure.
    for (int day = today; day > today - kImportedDayCount; --day) {
        const std::string name = int2String(day);
        if (const int seconds = getIntForKey("ReturnUseTime_" + name); seconds > 0)
            _useSeconds[name] = stats::storedCount(seconds);
        if (const int logins = getIntForKey("ReturnLoginDay_" + name); logins > 0)
            _loginCounts[name] = stats::storedCount(logins);
    }
}

// `init` goes on to load these lists from their present keys, so they have to be there to survive.
void TorvaneRetained::_importOlderLists() {
    // The default value of getIntForKey is lost when the function is passed as an argument, so a
    // lambda supplies it. getStringForKey takes the key alone and can be handed over as it is.
    const auto readInt = [](const std::string& key) { return getIntForKey(key); };
    readNumberedKeys("ReturnUnitLoginDay2_", _returnBitmap, readInt);
    readNumberedKeys("Return_IntSpareList_", _intSpares, readInt);
    readNumberedKeys("Return_StringSpareList_", _stringSpares, getStringForKey);

    // The older list is written only where the present key is still empty, so a list already saved
    // under that key wins.
    if (getStringForKey(kReturnBitmapKey).empty())
        saveReturnArray();
    if (getStringForKey(kIntSparesKey).empty())
        saveIntSpareList();
    if (getStringForKey(kStringSparesKey).empty())
        saveStringSpareList();
}
