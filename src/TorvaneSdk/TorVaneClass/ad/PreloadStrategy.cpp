/*
 * Walks a configured graph of ad keys, one step for each answer to a load. init must fill the
 * nodes first; start then enters at the root, and a success or failure follows the matching link
 * until no move is possible.
 */
#include "TorvaneSdk/TorVaneClass/ad/PreloadStrategy.h"

using json11::Json;

namespace ad {

void PreloadStrategy::init(const Json& config, const std::string& suffix) {
    // A configuration without a root leaves no nodes, so start ends inactive at once.
    _items.clear();
    if (config["root"].is_null())
        return;
    _root = config["root"].string_value();
    for (const auto& [name, node] : config["strategy"].object_items()) {
        _items[name] = {.key = name + suffix,
                        .name = name,
                        .platform = node["platform"].string_value(),
                        .suc = node["suc"].int_value() == 1,
                        .fail = node["fail"].int_value() == 1,
                        .suc_next = node["suc_next"].string_value(),
                        .fail_next = node["fail_next"].string_value()};
    }
}

void PreloadStrategy::start() {
    _visited.clear();
    _active = _moveTo(_root);
}

void PreloadStrategy::onAdPreloadSuccess(const std::string&) {
    // The flag gates the link: a node with suc 0 ends the walk here even if it names a suc_next.
    _active = _current.suc && _moveTo(_current.suc_next);
}

void PreloadStrategy::onAdPreloadFailed(const std::string&) {
    _active = _current.fail && _moveTo(_current.fail_next);
}

bool PreloadStrategy::_moveTo(const std::string& name) {
    const auto node = _items.find(name);
    // The insert tests and marks in one step. After a refusal _current still holds the last node,
    // so only isActive tells that the walk is over.
    if (node == _items.end() || !_visited.insert(name).second)
        return false;
    _current = node->second;
    return true;
}

} // namespace ad
