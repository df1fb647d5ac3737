#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {

int liveObjects = 0;

// A destructor may put `this` into a handle for a moment; from this count it cannot fall to zero a second time.
constexpr int kDying = 1 << 30;

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (_alive)
        *_alive = false;
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}

std::string Object::className() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Object::dropReference() const {
    if (--_references > 0)
        return;
    _references = kDying;
    if (_alive)
        *_alive = false;
    delete this;
}

std::shared_ptr<const bool> Object::aliveFlag() const {
    if (!_alive)
        _alive = std::make_shared<bool>(_references < kDying / 2);
    return _alive;
}

} // namespace engine
