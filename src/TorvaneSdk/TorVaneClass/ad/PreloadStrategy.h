#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <set>
#include <string>

namespace ad {

/// One ad key of a strategy, and where each answer to its load leads.
struct Preload_Strategy_Item {
    std::string key;
    std::string name;
    std::string platform;
    bool suc = false;
    bool fail = false;
    std::string suc_next;
    std::string fail_next;
};

/// The order in which ad keys are loaded: a small graph, and the place that a walk through it has reached.
/// A walk ends at a link to an unknown node, and at the first node that it would visit twice.
class PreloadStrategy : public engine::Object {
public:
    /// `suffix` is appended to each node's name to make its ad key.
    void init(const json11::Json& config, const std::string& suffix = {});
    /// By node name.
    const std::map<std::string, Preload_Strategy_Item>& items() const { return _items; }

    void start();
    void onAdPreloadSuccess(const std::string& adId);
    void onAdPreloadFailed(const std::string& adId);

    bool isActive() const { return _active; }
    const std::string& getCurrentAdKey() const { return _current.key; }
    const std::string& getCurrentPlatform() const { return _current.platform; }

private:
    bool _moveTo(const std::string& name);

    std::string _root;
    Preload_Strategy_Item _current;
    bool _active = false;
    std::map<std::string, Preload_Strategy_Item> _items;
    std::set<std::string> _visited;
};

} // namespace ad
