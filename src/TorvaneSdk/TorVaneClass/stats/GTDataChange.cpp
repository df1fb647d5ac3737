#include "TorvaneSdk/TorVaneClass/stats/GTDataChange.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/DeviceIdUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "engine/store/Store.h"

using engine::Ref;
using json11::Json;

namespace gtuser2 {
namespace {

constexpr int kSecondsPerMinute = 60;

constexpr std::pair<const char*, int GTDataChange::*> kIntegers[] = {
    {"pid", &GTDataChange::id},
    {"pltid", &GTDataChange::platformId},
    {"ci1", &GTDataChange::custom1},
    {"ci2", &GTDataChange::custom2},
    {"lsl", &GTDataChange::levelValue},
    {"cml", &GTDataChange::maxLevel},
    {"cdi", &GTDataChange::dayIndex},
    {"ptm", &GTDataChange::playMinutes},
    {"lth", &GTDataChange::timeZoneHour},
    {"ai", &GTDataChange::autoIndex},
};
constexpr std::pair<const char*, std::int64_t GTDataChange::*> kTimes[] = {
    {"flt", &GTDataChange::firstLoginTime},
    {"pt", &GTDataChange::time},
};

/// A stored index beyond any count of records is damage, after which the numbering starts again.
int takeNextIndex(const std::string& key) {
    const int last = engine::store().getInt(key);
    const int index = (last >= 0 && last < stats::kMostCount ? last : 0) + 1;
    engine::store().setInt(key, index);
    return index;
}

} // namespace

void GTDataChange::_fill(const ChangeContext& context, int changeId, std::vector<int> related) {
    id = changeId;
    platformId = context.platformId;
    custom1 = context.custom1;
    custom2 = context.custom2;
    firstLoginTime = context.firstLoginTime;
    levelValue = context.levelValue;
    maxLevel = TorvaneUserData::getInstance()->getMaxLevel();
    dayIndex = context.dayIndex;
    playMinutes = context.totalPlaySeconds / kSecondsPerMinute;
    timeZoneHour = TorvanePlatform::getInstance()->getLocalTimeZoneHour();
    time = nowSeconds();
    relatedIndices = std::move(related);
}

void GTDataChange::_read(const Json& record) {
    for (const auto& [key, field] : kIntegers)
        this->*field = record[key].int_value();
    for (const auto& [key, field] : kTimes)
        this->*field = record[key].int64_value();
    for (const Json& index : record["gais"].array_items())
        relatedIndices.push_back(index.int_value());
}

Json::object GTDataChange::_members() const {
    Json::object members{
        {"gais", relatedIndices},
        {"deviceId", DeviceIdUtils::getDeviceId()},
        {"randomUUID", TorvaneFile::getInstance()->getRandomUUID()},
    };
    for (const auto& [key, field] : kIntegers)
        members[key] = this->*field;
    for (const auto& [key, field] : kTimes)
        members[key] = this->*field;
    return members;
}

Ref<GTDataProp> GTDataProp::create(const ChangeContext& context, int propId, int count, std::vector<int> related) {
    auto prop = engine::make<GTDataProp>();
    prop->init(context, propId, count, std::move(related));
    return prop;
}

Ref<GTDataProp> GTDataProp::create(const std::string& text) {
    const Json record = Json::parse(text);
    auto prop = engine::make<GTDataProp>();
    prop->_read(record);
    prop->count = record["pc"].int_value();
    return prop;
}

void GTDataProp::init(const ChangeContext& context, int propId, int added, std::vector<int> related) {
    _fill(context, propId, std::move(related));
    count = added;
    autoIndex = _newAutoIndex();
}

int GTDataProp::_newAutoIndex() {
    return takeNextIndex("user_data_gt_autIndex_prop_202");
}

Json GTDataProp::toJson() const {
    Json::object members = _members();
    members["pc"] = count;
    return members;
}

Ref<GTDataPurchase> GTDataPurchase::create(const ChangeContext& context, int purchaseId, float price,
                                           std::vector<int> related) {
    auto purchase = engine::make<GTDataPurchase>();
    purchase->init(context, purchaseId, price, std::move(related));
    return purchase;
}

Ref<GTDataPurchase> GTDataPurchase::create(const std::string& text) {
    const Json record = Json::parse(text);
    auto purchase = engine::make<GTDataPurchase>();
    purchase->_read(record);
    purchase->price = record["pm"].float_value();
    return purchase;
}

void GTDataPurchase::init(const ChangeContext& context, int purchaseId, float paid, std::vector<int> related) {
    _fill(context, purchaseId, std::move(related));
    price = paid;
    autoIndex = _newAutoIndex();
}

int GTDataPurchase::_newAutoIndex() {
    return takeNextIndex("user_data_gt_autIndex_purchase_202");
}

Json GTDataPurchase::toJson() const {
    Json::object members = _members();
    members["pm"] = price;
    return members;
}

} // namespace gtuser2
