// The records that tell the statistics gateway of one change of the player's props, or of one purchase.
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gtuser2 {

/// What all the records of one event share.
struct ChangeContext {
    int platformId = 0;
    int custom1 = 0;
    int custom2 = 0;
    int levelValue = 0;
    int dayIndex = 0;
    int totalPlaySeconds = 0;
    std::int64_t firstLoginTime = 0;
};

/// The fields that both kinds of record have.
class GTDataChange : public engine::Object {
public:
    int id = 0; ///< Of the prop or the purchase.
    int platformId = 0;
    int custom1 = 0;
    int custom2 = 0;
    std::int64_t firstLoginTime = 0; ///< Unix seconds, as is `time`.
    int levelValue = 0;
    int maxLevel = 0;
    int dayIndex = 0;
    int playMinutes = 0;
    int timeZoneHour = 0;
    std::int64_t time = 0;
    int autoIndex = 0;               ///< Unique on this device, within its kind.
    std::vector<int> relatedIndices; ///< Of the prop records that came with this one.

protected:
    void _fill(const ChangeContext& context, int changeId, std::vector<int> related);
    void _read(const json11::Json& record);
    json11::Json::object _members() const;
};

class GTDataProp : public GTDataChange {
public:
    static engine::Ref<GTDataProp> create(const ChangeContext& context, int propId, int count,
                                          std::vector<int> related = {});
    /// From the text of `toJson`.
    static engine::Ref<GTDataProp> create(const std::string& text);

    json11::Json toJson() const;

    int count = 0;

private:
    void init(const ChangeContext& context, int propId, int added, std::vector<int> related);
    static int _newAutoIndex();
};

class GTDataPurchase : public GTDataChange {
public:
    static engine::Ref<GTDataPurchase> create(const ChangeContext& context, int purchaseId, float price,
                                              std::vector<int> related);
    /// From the text of `toJson`.
    static engine::Ref<GTDataPurchase> create(const std::string& text);

    json11::Json toJson() const;

    float price = 0;

private:
    void init(const ChangeContext& context, int purchaseId, float paid, std::vector<int> related);
    static int _newAutoIndex();
};

} // namespace gtuser2
