#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"

#include "engine/file/Files.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace sdk {
namespace {

/// A second screen inside the first would swallow the touches of its buttons.
class SingleUseLoader : public NodeLoader {
public:
    explicit SingleUseLoader(NodeLoader* loader) : _loader(loader) {}

    Ref<Node> createNode() const override {
        const auto loader = std::exchange(_loader, nullptr);
        return loader ? loader->createNode() : nullptr;
    }

private:
    mutable Ref<NodeLoader> _loader;
};

/// The scales at which `node` is as wide, and as tall, as the window; the smaller one first.
std::pair<float, float> scalesToWindow(const Node& node) {
    const Size window = director().windowSize();
    const Size size = node.size();
    if (size.width <= 0 || size.height <= 0)
        return {1, 1};
    return std::minmax({window.width / size.width, window.height / size.height});
}

} // namespace

Ref<Node> loadScreenLayout(const std::string& file, const std::string& className, NodeLoader* loader) {
    if (!files().exists(file))
        return nullptr;
    const auto classes = make<NodeLoaderLibrary>();
    classes->add(className, make<SingleUseLoader>(loader));
    return loadLayout(file, *classes);
}

void scaleToWindow(Node* backdrop, Node* content) {
    if (backdrop)
        backdrop->setScale(scalesToWindow(*backdrop).second);
    if (content)
        content->setScale(scalesToWindow(*content).first);
}

} // namespace sdk
