#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceData.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"

using namespace engine;
using json11::Json;

namespace adsource {
namespace {

constexpr const char* kIgnoreNoticeSentKey = "asd213_a1";
constexpr const char* kSourceKeyStem = "asd213_b1";
constexpr const char* kFinishedKeyStem = "asd213_c1";
constexpr const char* kReportSynchedKey = "asd213_d1";
constexpr const char* kCurrentSourceKey = "asd213_z1";
constexpr const char* kLogKey = "adsource_logs2";

constexpr std::size_t kFullLogBytes = 2000;
constexpr std::size_t kLongestEntryBytes = 500;

std::string keyFor(const char* stem, AdSourceFromType fromType) {
    return format("%s_%d", stem, static_cast<int>(fromType));
}

void saveSource(const std::string& key, const AdSource& source) {
    store().setString(key, Json(source.toJson()).dump());
}

Ref<AdSource> loadSource(const std::string& key) {
    const auto source = make<AdSource>();
    source->initWithJsonObject(Json::parse(store().getString(key, "{}")).object_items());
    return source;
}

} // namespace

AdSourceData* AdSourceData::getInstance() {
    static auto* const instance = new AdSourceData;
    return instance;
}

std::string AdSourceData::_key_isSourceReuestFinished(AdSourceFromType fromType) {
    return keyFor(kFinishedKeyStem, fromType);
}

bool AdSourceData::isSourceRequestFinished(AdSourceFromType fromType) const {
    return store().getBool(_key_isSourceReuestFinished(fromType));
}

void AdSourceData::setSourceReuestFinished(AdSourceFromType fromType) {
    store().setBool(_key_isSourceReuestFinished(fromType), true);
}

bool AdSourceData::isIgnoreS2SRequestSent() const {
    return store().getBool(kIgnoreNoticeSentKey);
}

void AdSourceData::onIgnoreS2SRequestSent() {
    store().setBool(kIgnoreNoticeSentKey, true);
}

bool AdSourceData::isLogSynched() const {
    return store().getBool(kReportSynchedKey, true);
}

void AdSourceData::setLogSynched(bool synched) {
    store().setBool(kReportSynchedKey, synched);
}

void AdSourceData::saveAdSource(const AdSource* source) {
    saveSource(keyFor(kSourceKeyStem, source->fromType()), *source);
}

void AdSourceData::saveMaxPrioritySource(const AdSource* source) {
    saveSource(kCurrentSourceKey, *source);
}

Ref<AdSource> AdSourceData::getSource(AdSourceFromType fromType) const {
    return loadSource(keyFor(kSourceKeyStem, fromType));
}

Ref<AdSource> AdSourceData::getMaxPrioritySource() const {
    return loadSource(kCurrentSourceKey);
}

std::string AdSourceData::getSourceLogString() const {
    return store().getString(kLogKey);
}

void AdSourceData::addAndSaveLog(const std::string& entry) {
    const std::string log = getSourceLogString();
    if (log.size() >= kFullLogBytes)
        return;
    store().setString(kLogKey, log + "@@_@@" + entry);
    setLogSynched(false);
}

void AdSourceData::addAndSaveLog(const std::string& tag, const std::string& text) {
    const std::string entry = tag + "@_@" + text;
    if (entry.size() <= kLongestEntryBytes)
        return addAndSaveLog(entry);
    addAndSaveLog(std::string(leadingCharacters(entry, kLongestEntryBytes - 1)) + "_cutted");
}

} // namespace adsource
