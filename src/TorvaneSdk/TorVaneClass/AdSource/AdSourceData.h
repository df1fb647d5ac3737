#pragma once

#include "TorvaneSdk/TorVaneClass/AdSource/AdSource.h"

namespace adsource {

/// What install attribution keeps in the engine's store. The keys are the storage format.
class AdSourceData : public engine::Object {
public:
    static AdSourceData* getInstance();

    /// A source that has answered for good is never asked again.
    bool isSourceRequestFinished(AdSourceFromType fromType) const;
    void setSourceReuestFinished(AdSourceFromType fromType);
    bool isIgnoreS2SRequestSent() const;
    void onIgnoreS2SRequestSent();
    /// Whether the attribution report is up to date, as it is on a fresh install.
    bool isLogSynched() const;
    void setLogSynched(bool synched);

    /// Keeps it as the last answer of its from-type.
    void saveAdSource(const AdSource* source);
    void saveMaxPrioritySource(const AdSource* source);
    /// Both give the empty record when nothing usable is stored.
    engine::Ref<AdSource> getSource(AdSourceFromType fromType) const;
    engine::Ref<AdSource> getMaxPrioritySource() const;

    /// A trace of the lookups, which stays on the device.
    std::string getSourceLogString() const;
    /// Also marks the report as out of date. Does nothing once the log is full.
    void addAndSaveLog(const std::string& entry);
    /// A long entry is cut.
    void addAndSaveLog(const std::string& tag, const std::string& text);

private:
    AdSourceData() = default;

    static std::string _key_isSourceReuestFinished(AdSourceFromType fromType);
};

} // namespace adsource
